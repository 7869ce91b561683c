#ifndef TESTS_SUPPORT_CHILDPROCESS_H
#define TESTS_SUPPORT_CHILDPROCESS_H

#include <QByteArray>
#include <QFile>
#include <QProcess>

#include <cstring>

// A process a test starts. It keeps what the child writes on its standard error as it comes, so
// that a test can wait for a line of it, and describe() tells in one text what became of the child
// and everything it wrote there: a child that fails says why only on its standard error (under
// the sanitizers it ends with 1 after a report), and a failure that shows only an exit code cannot
// be read from the log. A child still running when its test is over is killed with it.
class ChildProcess : public QProcess {
public:
    ChildProcess()
    {
        connect(this, &QProcess::readyReadStandardError, this, [this] { m_errors += readAllStandardError(); });
    }

    ~ChildProcess() override
    {
        if (state() != NotRunning) {
            kill();
            waitForFinished();
        }
    }

    // Everything the child wrote on its standard error so far.
    const QByteArray& errors()
    {
        m_errors += readAllStandardError();
        return m_errors;
    }

    // Forgets what the child wrote, before it is started again.
    void clearErrors()
    {
        readAllStandardError();
        m_errors.clear();
        m_killedAfterMs = -1;
    }

    // Waits up to @p timeoutMs for the child to end by itself. One that does not is killed, and
    // describe() says so.
    bool finish(int timeoutMs)
    {
        if (waitForFinished(timeoutMs))
            return true;
        if (state() != NotRunning) {
            m_killedAfterMs = timeoutMs;
            kill();
            waitForFinished();
        }
        return false;
    }

    // Waits up to @p timeoutMs for the child to end by itself with @p code. When it does not, warns
    // with describe(), so that the test's output shows why: for a helper that returns what the
    // child wrote and leaves the verdict to its caller.
    bool ranToEnd(int timeoutMs, int code = 0)
    {
        if (finish(timeoutMs) && exitedWith(code))
            return true;
        qWarning("%s", describe().constData());
        return false;
    }

    bool exitedWith(int code) const { return state() == NotRunning && exitStatus() == NormalExit && exitCode() == code && m_killedAfterMs < 0; }

    // "<program> <arguments>: <how it ended>".
    QByteArray fate() const
    {
        QByteArray text = QFile::encodeName(program());
        for (const QString& argument : arguments())
            text += ' ' + argument.toLocal8Bit();
        text += ": ";
        if (m_killedAfterMs >= 0)
            return text + "did not end within " + QByteArray::number(m_killedAfterMs / 1000.0) + " s and was killed";
        if (error() == FailedToStart)
            return text + "did not start (" + errorString().toLocal8Bit() + ')';
        if (state() != NotRunning)
            return text + "is still running";
        // Qt gives the number of the signal that ended the child as its exit code.
        if (exitStatus() == CrashExit)
            return text + "ended by signal " + QByteArray::number(exitCode()) + " (" + QByteArray(strsignal(exitCode())) + ')';
        return text + "ended with exit code " + QByteArray::number(exitCode());
    }

    // Its fate, then everything it wrote on its standard error.
    QByteArray describe()
    {
        const QByteArray& written = errors();
        if (written.isEmpty())
            return fate() + ", with nothing on its standard error";
        const QByteArray text = fate() + "; its standard error:\n" + written;
        return text.endsWith('\n') ? text : text + '\n';
    }

private:
    QByteArray m_errors;
    int m_killedAfterMs = -1;
};

// In a test function, or a helper of one (with QTest included): fails the test unless the
// condition holds. A failure message holds a kilobyte at the most, so the child's fate and all it
// wrote on its standard error go to the test's output as a warning first, and the failure names
// its fate.
#define VERIFY_CHILD(condition, child)                                                                                                                         \
    do {                                                                                                                                                       \
        const bool childConditionHolds = bool(condition);                                                                                                      \
        if (!childConditionHolds)                                                                                                                              \
            qWarning("%s", (child).describe().constData());                                                                                                    \
        if (!QTest::qVerify(childConditionHolds, #condition, childConditionHolds ? "" : ((child).fate() + ", as the warning above shows").constData(),         \
                __FILE__, __LINE__))                                                                                                                           \
            return;                                                                                                                                            \
    } while (false)
// The same, once the condition holds or @p timeoutMs have passed.
#define TRY_VERIFY_CHILD(condition, child, timeoutMs)                                                                                                          \
    do {                                                                                                                                                       \
        static_cast<void>(QTest::qWaitFor([&] { return bool(condition); }, timeoutMs));                                                                        \
        VERIFY_CHILD(condition, child);                                                                                                                        \
    } while (false)
// The child ended by itself with this exit code.
#define VERIFY_CHILD_EXIT(child, code) VERIFY_CHILD((child).exitedWith(code), child)

#endif
