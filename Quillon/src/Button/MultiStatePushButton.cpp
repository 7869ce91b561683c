/*
 * Passes state changes through their text: setButtonState() converts the enum to a key, and
 * setState() looks it up, stores the state and emits stateChanged(). The look is refreshed only
 * after that signal's direct receivers have run.
 */
#include "Button/MultiStatePushButton.h"

#include "Widgets/MultiStateText.h"

#include <QPointer>

namespace kelui {

MultiStatePushButton::MultiStatePushButton(QWidget* parent)
    : QPushButton(parent)
    , m_stateKeys(multiStateKeys<State>())
{
    // Registered under the qualified name the slot's signature uses, so that queued connections
    // can carry the argument.
    qRegisterMetaType<State>("kelui::MultiStatePushButton::State");
}

void MultiStatePushButton::setButtonState(State state)
{
    // A receiver of the state's signal may delete the widget.
    const QPointer<MultiStatePushButton> alive(this);
    setState(multiStateText(state));
    if (alive)
        repolishForState(this, m_state, m_lookState);
}

bool MultiStatePushButton::event(QEvent* event)
{
    noteLookOnPolish(event, m_state, m_lookState);
    return QPushButton::event(event);
}

QString MultiStatePushButton::state() const { return multiStateText(m_state); }

// Writing the "state" property enters here directly and so skips the repolish in setButtonState().
void MultiStatePushButton::setState(const QString& key)
{
    m_state = multiStateFromName(m_stateKeys, key, "MultiStatePushButton::setState");
    Q_EMIT stateChanged(multiStateText(m_state));
}

} // namespace kelui
