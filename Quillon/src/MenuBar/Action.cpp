/*
 * Keeps a linked tool button in step with an action. Each constructor runs InitAction, which
 * routes QAction::changed to OnChanged, and that copies the action's properties to the button;
 * clicks travel the other way through QAction::trigger.
 */
#include "MenuBar/Action.h"

#include <QMenu>

namespace kelui {

Action::Action(QObject* parent)
    : QAction(parent)
{
    InitAction();
}

Action::Action(const QString& text, QObject* parent)
    : QAction(text, parent)
{
    InitAction();
}

Action::Action(const QIcon& icon, const QString& text, QObject* parent)
    : QAction(icon, text, parent)
{
    InitAction();
}

Action::~Action() { ClearLinkButton(); }

void Action::InitAction()
{
    m_linkButton.clear();
    connect(this, &QAction::changed, this, &Action::OnChanged);
}

void Action::SetLinkButton(QToolButton* button)
{
    Q_ASSERT_X(button, "Action::SetLinkButton", "NULL != pLinkButton");
    if (!button)
        return;
    // Unlinking first cuts the old button's clicked connection; otherwise two buttons would
    // trigger the action, and relinking the same button would trigger it twice per click.
    ClearLinkButton();
    m_linkButton = button;
    connect(button, &QAbstractButton::clicked, this, &QAction::trigger);
    OnChanged();
}

void Action::ClearLinkButton()
{
    // The guarded pointer is null once the button is destroyed, so this also holds when the button
    // dies before the action.
    if (m_linkButton)
        disconnect(m_linkButton, nullptr, this, nullptr);
    m_linkButton.clear();
}

void Action::OnChanged()
{
    if (m_linkButton) {
        m_linkButton->setText(text());
        m_linkButton->setIcon(icon());
        m_linkButton->setToolTip(toolTip());
        m_linkButton->setStatusTip(statusTip());
        m_linkButton->setWhatsThis(whatsThis());
        m_linkButton->setCheckable(isCheckable());
        m_linkButton->setChecked(isChecked());
        m_linkButton->setEnabled(isEnabled());
        m_linkButton->setVisible(isVisible());
    }
    if ((!isVisible() || !isEnabled()) && menu())
        menu()->setVisible(false);
}

}
