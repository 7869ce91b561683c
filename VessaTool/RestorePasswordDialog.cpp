/*
 * Takes a security code from the user and sends it with the device id to the device handler to
 * bring back the default password. The form is laid out in its own widget, which becomes the
 * dialog's centre. Confirm runs onRestorePassword, which turns away an empty or non-Latin-1 code
 * before anything is sent, and accepts the dialog only after the handler reports success. The two
 * local refusals pass the field and its hint label to the message; a mouse press in the field
 * resets both.
 */
#include "RestorePasswordDialog.h"
#include "ui_RestorePasswordDialog.h"

#include "VessaDeviceInfo.h"
#include "VessaHandler.h"
#include "WarningDialog.h"

#include "LineEdit/MultiStateLineEdit.h"

#include <QEvent>

namespace VessaTool {

namespace {
    constexpr int SecurityCodeCharacters = 32;
}

RestorePasswordDialog::RestorePasswordDialog(QWidget* parent, const QString& deviceId)
    : kelui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_ui(new ::Ui::ResrotePasswordDialog)
    , m_centerWidget(new QWidget(this))
    , m_deviceId(deviceId)
{
    m_ui->setupUi(m_centerWidget);
    setCenterWidget(m_centerWidget);
    resize(500, 280);
    setTitle(tr("Reset Default Password"));
    // A wrong code must leave the dialog open for another try.
    setConfirmButtonBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &RestorePasswordDialog::onRestorePassword, Qt::DirectConnection);

    m_ui->m_lineEditSecurityCode->installEventFilter(this);
    m_ui->m_lineEditSecurityCode->setContextMenuPolicy(Qt::NoContextMenu);
    // The field cuts typed or pasted text at this length, so onRestorePassword checks no upper
    // limit; a shorter code is still sent.
    m_ui->m_lineEditSecurityCode->setMaxLength(SecurityCodeCharacters);
    m_ui->m_lineEditSecurityCode->setFocus();
}

RestorePasswordDialog::~RestorePasswordDialog() = default;

void RestorePasswordDialog::onRestorePassword()
{
    const QString code = m_ui->m_lineEditSecurityCode->text();
    if (code.isEmpty()) {
        WarningDialog::showMessage(
            messagePosition(), WarningDialog::Error, tr("Please input security code."), this, m_ui->m_lineEditSecurityCode, m_ui->m_labelHintSecurityCode);
        return;
    }
    // The code goes as Latin-1: a character outside it would reach the device as "?" and cost
    // an attempt with a code the user never typed.
    if (!isLatin1Text(code)) {
        WarningDialog::showMessage(messagePosition(), WarningDialog::Error, tr("The security code holds characters the device cannot take."), this,
            m_ui->m_lineEditSecurityCode, m_ui->m_labelHintSecurityCode);
        return;
    }
    // Both toLatin1() temporaries live until the end of this full expression, so their pointers
    // are valid for the call and no longer.
    if (!Vessa::VessaHandler::Instance()->resetDefaultPasswd(m_deviceId.toLatin1().constData(), code.toLatin1().constData())) {
        WarningDialog::showMessage(messagePosition(), WarningDialog::Error, tr("Restore password failed."), this);
        return;
    }
    WarningDialog::showMessage(messagePosition(), WarningDialog::Success, tr("Restore password succeed."), this);
    accept();
}

void RestorePasswordDialog::onClearWarningInfo()
{
    m_ui->m_lineEditSecurityCode->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
    m_ui->m_labelHintSecurityCode->clear();
}

bool RestorePasswordDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->m_lineEditSecurityCode && event->type() == QEvent::MouseButtonPress)
        onClearWarningInfo();
    return BaseDialog::eventFilter(watched, event);
}

// A point 155 left of and 60 above the dialog's centre: at 500 by 280 it is pos() + (95, 80).
QPoint RestorePasswordDialog::messagePosition() const { return pos() + QPoint(width() / 2 - 155, height() / 2 - 60); }

}
