#ifndef QTSINGLEAPPLICATION_H
#define QTSINGLEAPPLICATION_H

#include "qtsingleapplication_export.h"

#include <QApplication>

#include <memory>

/**
 * A QApplication of which one instance per user and application id runs at a time.
 *
 * The first instance holds a lock file in the user's runtime folder (the temporary folder when
 * there is none) and listens on a local socket beside it; later instances see isRunning() and
 * may hand the first one a text with sendMessage(). The lock of an instance that died is taken
 * over by the next one to start. A folder whose name is no text in the system's encoding is found
 * by the bytes the environment names it by; where it cannot be found, no instance is checked for.
 */
class QTSINGLEAPPLICATION_EXPORT QtSingleApplication : public QApplication {
    Q_OBJECT

public:
    QtSingleApplication(int& argc, char** argv, const QString& appId);
    ~QtSingleApplication() override;

    /** True when another instance with this id held the lock when this one was built. */
    bool isRunning() const;
    QString id() const;

    /**
     * Hands the message to the running instance and waits up to timeout milliseconds for its
     * receipt; false when this is the running instance, none answers or the time runs out.
     */
    bool sendMessage(const QString& message, int timeout = 5000);

Q_SIGNALS:
    /** In the running instance: a message that a later instance sent. */
    void messageReceived(const QString& message);

private:
    class Private;
    std::unique_ptr<Private> d;
};

#endif
