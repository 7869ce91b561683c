#ifndef TESTS_SUPPORT_CODEDIALOGANSWERER_H
#define TESTS_SUPPORT_CODEDIALOGANSWERER_H

#include "OrvantConnectWidget.h"
#include "WaitDeadline.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Answers the cloud verification-code dialog as a user would, once it runs modally: types the
// code into both fields and presses confirm, or presses cancel when the code is empty. A modal dialog
// that stays open past WaitDeadline's limit fails the test.
class CodeDialogAnswerer : public QObject {
public:
    explicit CodeDialogAnswerer(const QString& code)
        : m_code(code)
    {
        connect(&m_poll, &QTimer::timeout, this, &CodeDialogAnswerer::answer);
        m_poll.start(10);
    }

    int answered() const { return m_answered; }

private:
    void answer()
    {
        auto* dialog = qobject_cast<VessaTool::OrvantConnectWidget*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ++m_answered;
        if (m_code.isEmpty()) {
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
            return;
        }
        for (const char* field : { "m_lineEditVerCode", "m_lineEditConfirmVerCode" })
            QTest::keyClicks(dialog->findChild<QLineEdit*>(QLatin1String(field)), m_code);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
    }

    QString m_code;
    QTimer m_poll;
    int m_answered = 0;
    ModalDeadline m_deadline;
};

#endif
