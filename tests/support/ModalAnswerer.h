#ifndef TESTS_SUPPORT_MODALANSWERER_H
#define TESTS_SUPPORT_MODALANSWERER_H

#include "WaitDeadline.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>

// Runs answer each time a dialog of type T (a QDialog) runs modally and is visible; the code under test
// blocks in exec() meanwhile. The count says how many runs were seen. A modal dialog that stays open
// past WaitDeadline's limit, answered or not, fails the test with its name.
template <typename T> class ModalAnswerer {
public:
    explicit ModalAnswerer(std::function<void(T*, int run)> answer)
        : m_answer(std::move(answer))
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || m_answered)
                return;
            m_answered = true;
            // A dialog run again without the event loop turning in between counts as a new run.
            QObject::connect(dialog, &QDialog::finished, &m_poll, [this] { m_answered = false; });
            m_answer(dialog, ++runs);
        });
        m_poll.start();
    }

    int runs = 0;

private:
    std::function<void(T*, int)> m_answer;
    QTimer m_poll;
    bool m_answered = false;
    ModalDeadline m_deadline;
};

// What a test does to a dialog's parent while the dialog runs: deletes it at once, or through the
// event loop, as a window that closes with WA_DeleteOnClose does.
inline void deleteNowOrLater(QObject* object, bool later)
{
    if (later)
        object->deleteLater();
    else
        delete object;
}

#endif
