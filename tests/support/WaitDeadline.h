#ifndef TESTS_SUPPORT_WAITDEADLINE_H
#define TESTS_SUPPORT_WAITDEADLINE_H

#include <QApplication>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <thread>

// A deadline for a wait that the test cannot bound itself: a modal exec(), a nested event loop, a
// blocking call into the code under test. If it is still armed when its time is up, it prints what
// the test waited for and ends the process as a failed test: a wait that never ends fails within
// seconds, with a message, instead of hanging until CI's time-out. It keeps time on a thread of its
// own, since a GUI thread that hangs may run no timer any more.
class WaitDeadline {
public:
    static constexpr std::chrono::seconds defaultLimit { 20 };

    WaitDeadline() = default;
    explicit WaitDeadline(const QByteArray& what, std::chrono::seconds limit = defaultLimit) { arm(what, limit); }

    ~WaitDeadline()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    WaitDeadline(const WaitDeadline&) = delete;
    WaitDeadline& operator=(const WaitDeadline&) = delete;

    // Starts the time again, for what; called on the test's thread, which names the test function.
    void arm(const QByteArray& what, std::chrono::seconds limit = defaultLimit)
    {
        QByteArray function = QCoreApplication::applicationName().toUtf8()
            + "::" + (QTest::currentTestFunction() ? QByteArray(QTest::currentTestFunction()) : QByteArray("initialisation"));
        if (QTest::currentDataTag())
            function += '(' + QByteArray(QTest::currentDataTag()) + ')';
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_message = "FAIL!  : " + function + ": " + what + " did not end within " + QByteArray::number(qint64(limit.count())) + " s\n";
            m_due = std::chrono::steady_clock::now() + limit;
            m_armed = true;
        }
        if (!m_thread.joinable())
            m_thread = std::thread([this] { watch(); });
        m_changed.notify_all();
    }

    void disarm()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_armed = false;
        }
        m_changed.notify_all();
    }

private:
    void watch()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stopping) {
            if (!m_armed) {
                m_changed.wait(lock);
                continue;
            }
            const auto due = m_due;
            if (m_changed.wait_until(lock, due) == std::cv_status::timeout && m_armed && !m_stopping && m_due == due) {
                std::fputs(m_message.constData(), stderr);
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::thread m_thread;
    QByteArray m_message;
    std::chrono::steady_clock::time_point m_due;
    bool m_armed = false;
    bool m_stopping = false;
};

// While it lives, a modal dialog or pop-up menu that stays open past the limit fails the test as
// WaitDeadline does: one that its answer did not end, and one that nobody answers. The deadline ends
// when that window hides or goes, not at the next poll: a test may run on without an event loop.
class ModalDeadline : public QObject {
public:
    explicit ModalDeadline(std::chrono::seconds limit = WaitDeadline::defaultLimit)
        : m_limit(limit)
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { watch(); });
        m_poll.start();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_open && event->type() == QEvent::Hide)
            forget();
        return false;
    }

private:
    void watch()
    {
        QWidget* open = QApplication::activeModalWidget();
        if (!open)
            open = QApplication::activePopupWidget();
        if (open == m_open)
            return;
        forget();
        if (!open)
            return;
        m_open = open;
        open->installEventFilter(this);
        m_gone = QObject::connect(open, &QObject::destroyed, this, [this] { forget(); });
        const QByteArray title = open->windowTitle().toUtf8();
        m_deadline.arm(QByteArray("the modal ") + open->metaObject()->className() + (title.isEmpty() ? QByteArray() : " \"" + title + '"'), m_limit);
    }

    void forget()
    {
        m_deadline.disarm();
        QObject::disconnect(m_gone);
        if (m_open)
            m_open->removeEventFilter(this);
        m_open = nullptr;
    }

    std::chrono::seconds m_limit;
    QTimer m_poll;
    QPointer<QWidget> m_open;
    QMetaObject::Connection m_gone;
    WaitDeadline m_deadline;
};

// Runs the event loop one turn at a time until the condition holds; false when the deadline came
// first. QTRY_VERIFY looks only between waits of 50 ms, in which many turns may run: this looks
// after every turn, so a test can act between two of the handler's slices.
inline bool turnUntil(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

#endif
