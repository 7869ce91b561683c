/*
 * Routes state changes through text: setLineEditState() turns the enum into its name, setState()
 * looks the name up and emits the signal, and the look is refreshed last.
 */
#include "LineEdit/MultiStateLineEdit.h"

#include "Widgets/MultiStateText.h"

#include <QPointer>

namespace kelui {

MultiStateLineEdit::MultiStateLineEdit(QWidget* parent)
    : LineEdit(parent)
    , m_stateNames(multiStateKeys<State>())
{
    // Registered under the qualified name that the slot's signature uses, because queued
    // connections look the type up by name.
    qRegisterMetaType<State>("kelui::MultiStateLineEdit::State");
}

void MultiStateLineEdit::setLineEditState(State state)
{
    // A receiver of the state's signal may delete the widget.
    const QPointer<MultiStateLineEdit> alive(this);
    setState(getStringFromEnum(state));
    if (alive)
        repolishForState(this, m_state, m_lookState);
}

bool MultiStateLineEdit::event(QEvent* event)
{
    noteLookOnPolish(event, m_state, m_lookState);
    return LineEdit::event(event);
}

QString MultiStateLineEdit::state() const { return getStringFromEnum(m_state); }

void MultiStateLineEdit::setState(const QString& name)
{
    m_state = multiStateFromName(m_stateNames, name, "MultiStateLineEdit::setState");
    Q_EMIT stateChanged(getStringFromEnum(m_state));
}

QString MultiStateLineEdit::getStringFromEnum(State state) { return multiStateText(state); }

} // namespace kelui
