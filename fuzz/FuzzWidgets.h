#ifndef VESSA_FUZZ_FUZZWIDGETS_H
#define VESSA_FUZZ_FUZZWIDGETS_H

// The inner parts of a form, found by object name as a user's eye finds them; a form that lost
// one is a broken property of the target.

#include "FuzzCheck.h"

#include "InitGuiModule.h"
#include "PublicControlFunc.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>

#include <functional>

// The set-up of a target that drives the tool's forms: the application, a program folder of its own
// (also the working folder, where the discovery handler starts the library's log) and the codec
// the devices' byte fields are written in. Neither is ever destroyed: the font cache the
// application keeps would otherwise be reported as a leak.
inline QTemporaryDir* startFormFuzzing(int* argc, char*** argv, const QString& logRules)
{
    QLoggingCategory::setFilterRules(logRules);
    new QApplication(*argc, *argv);
    static QTemporaryDir programFolder;
    FUZZ_CHECK(programFolder.isValid());
    kelui::SetTargetPath(programFolder.path());
    FUZZ_CHECK(QDir::setCurrent(programFolder.path()));
    kelui::InitGuiTextCodec(QTextCodec::codecForName("GB2312"));
    return &programFolder;
}

template <typename T> T* part(const QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    FUZZ_CHECK(found);
    return found;
}

inline void setText(const QObject& parent, const char* name, const QString& text) { part<QLineEdit>(parent, name)->setText(text); }

// Answers each dialog a form runs modally, from inside its exec(), as soon as it shows: through
// answer when it is set, and a dialog still shown after that is rejected, as a user closing it
// would. Polled at every pass of the event loop, so that a target is not held to a fixed pace.
class FuzzModalAnswers : public QObject {
public:
    std::function<void(QDialog*)> answer;

    FuzzModalAnswers()
    {
        m_poll.setInterval(0);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || dialog == m_answered)
                return;
            m_answered = dialog;
            connect(dialog, &QDialog::finished, this, [this] { m_answered = nullptr; });
            if (answer)
                answer(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        m_poll.start();
    }

private:
    QTimer m_poll;
    QPointer<QDialog> m_answered;
};

#endif
