#ifndef TESTS_SUPPORT_URLCATCHER_H
#define TESTS_SUPPORT_URLCATCHER_H

#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop's browser: register it with QDesktopServices::setUrlHandler(scheme,
// &catcher, "open") and read what was opened.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }
};

#endif
