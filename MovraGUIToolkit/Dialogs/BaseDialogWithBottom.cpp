#include "MovraGUIToolkit/Dialogs/BaseDialogWithBottom.h"

#include "ui_BaseDialog.h"
#include "ui_BaseDialogBottom.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QStyle>

namespace {

bool isConfirmKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select; }

// Hands Return, Enter and Select pressed on a bottom button to the dialog. A push button in a
// dialog is auto-default and clicks itself on Return, and any button presses itself on Select:
// with the focus on Cancel the key would reject the dialog, and with Confirm hidden it would
// still end it, where the dialog's rule clicks Confirm only while Confirm is visible.
class ConfirmKeyFilter : public QObject {
public:
    explicit ConfirmKeyFilter(QWidget* dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress || !isConfirmKey(static_cast<QKeyEvent*>(event)->key()))
            return QObject::eventFilter(watched, event);
        QCoreApplication::sendEvent(m_dialog, event);
        return true;
    }

private:
    QWidget* const m_dialog;
};

void renameInnerWidget(QWidget* widget, const QString& name)
{
    widget->setObjectName(name);
    // Style sheets choose the inner widget's look by its name; a widget already polished keeps
    // the old look until polished again.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

}

namespace MovraGUIToolkit {

CBaseDialogWithBottom::CBaseDialogWithBottom(QWidget* parent)
    : CBaseDialog(parent)
    , m_bottomUi(new Ui::BaseDialogBottomUi)
{
    renameInnerWidget(m_ui->m_pNoBottomWidget, QStringLiteral("m_pWithBottomWidget"));
    m_bottomUi->setupUi(this);
    m_ui->m_pGridBaseDialog->addWidget(m_bottomUi->m_pBottomFrame, 2, 0);
    m_bottomUi->m_pLeftBtn->hide();
    auto* keyFilter = new ConfirmKeyFilter(this);
    for (QPushButton* button : { m_bottomUi->m_pLeftBtn, m_bottomUi->m_pConfirmBtn, m_bottomUi->m_pCancelBtn }) {
        button->setAutoDefault(false);
        button->installEventFilter(keyFilter);
    }

    connect(m_bottomUi->m_pConfirmBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_bottomUi->m_pCancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

CBaseDialogWithBottom::~CBaseDialogWithBottom() = default;

QPushButton* CBaseDialogWithBottom::GetLeftBtn() const { return m_bottomUi->m_pLeftBtn; }

QPushButton* CBaseDialogWithBottom::GetConfirmBtn() const { return m_bottomUi->m_pConfirmBtn; }

QPushButton* CBaseDialogWithBottom::GetCancelBtn() const { return m_bottomUi->m_pCancelBtn; }

void CBaseDialogWithBottom::SetLeftBtnVisible(bool visible) { m_bottomUi->m_pLeftBtn->setVisible(visible); }

void CBaseDialogWithBottom::SetConfirmBtnVisible(bool visible) { m_bottomUi->m_pConfirmBtn->setVisible(visible); }

void CBaseDialogWithBottom::SetCancelBtnVisible(bool visible) { m_bottomUi->m_pCancelBtn->setVisible(visible); }

void CBaseDialogWithBottom::SetConfirmBtnText(const QString& text) { m_bottomUi->m_pConfirmBtn->setText(text); }

void CBaseDialogWithBottom::SetCancelBtnText(const QString& text) { m_bottomUi->m_pCancelBtn->setText(text); }

void CBaseDialogWithBottom::SetYesAndNoText()
{
    SetConfirmBtnText(tr("Yes"));
    SetCancelBtnText(tr("No"));
}

bool CBaseDialogWithBottom::ReConnect(const QObject* sender, const char* signal, const QObject* receiver, const char* member, Qt::ConnectionType type)
{
    QObject::disconnect(sender, signal, nullptr, nullptr);
    return QObject::connect(sender, signal, receiver, member, type);
}

void CBaseDialogWithBottom::HideBottom()
{
    renameInnerWidget(m_ui->m_pNoBottomWidget, QStringLiteral("m_pNoBottomWidget"));
    m_bottomUi->m_pBottomFrame->hide();
}

void CBaseDialogWithBottom::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        if (m_bottomUi->m_pConfirmBtn->isVisible())
            m_bottomUi->m_pConfirmBtn->click();
        event->accept();
        break;
    default:
        CBaseDialog::keyPressEvent(event);
    }
}

}
