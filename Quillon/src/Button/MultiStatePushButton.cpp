#include "Button/MultiStatePushButton.h"

#include "Widgets/MultiStateText.h"

namespace kelui {

MultiStatePushButton::MultiStatePushButton(QWidget* parent)
    : QPushButton(parent)
    , m_stateKeys(multiStateKeys<State>())
{
    qRegisterMetaType<State>("kelui::MultiStatePushButton::State");
}

void MultiStatePushButton::setButtonState(State state)
{
    setState(multiStateText(state));
    repolishForState(this);
}

QString MultiStatePushButton::state() const { return multiStateText(m_state); }

void MultiStatePushButton::setState(const QString& key)
{
    m_state = multiStateFromName(m_stateKeys, key, "MultiStatePushButton::setState");
    Q_EMIT stateChanged(multiStateText(m_state));
}

} // namespace kelui
