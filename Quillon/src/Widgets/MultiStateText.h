#ifndef QUILLON_WIDGETS_MULTISTATETEXT_H
#define QUILLON_WIDGETS_MULTISTATETEXT_H

// Library-internal: the state table that the edit and the button with a style-sheet state share.

#include <QEvent>
#include <QMap>
#include <QString>

class QWidget;

namespace kelui {

/** Writes a state's text to the toolkit's debug output after the function's name. */
void logMultiState(const char* function, const QString& text);

/** The keys that a state name is looked up by, after upper-casing. */
template <typename State> QMap<QString, State> multiStateKeys()
{
    return {
        { QStringLiteral("NORMAL"), State::NORMAL },
        { QStringLiteral("3"), State::NORMAL },
        { QStringLiteral("ERROR"), State::ERROR },
        { QStringLiteral("1"), State::ERROR },
        { QStringLiteral("TIP"), State::TIP },
        { QStringLiteral("2"), State::TIP },
    };
}

/** The state's text for style sheets; "Error" for every value that is not a state. */
template <typename State> QString multiStateText(State state)
{
    switch (state) {
    case State::TIP:
        return QStringLiteral("Tip");
    case State::NORMAL:
        return QStringLiteral("Normal");
    default:
        return QStringLiteral("Error");
    }
}

/**
 * The state a name gives, written to the debug output after function: unknown names, in any
 * case, give ERROR.
 */
template <typename State> State multiStateFromName(const QMap<QString, State>& keys, const QString& name, const char* function)
{
    const State state = keys.value(name.toUpper(), State::ERROR);
    logMultiState(function, multiStateText(state));
    return state;
}

/** Re-applies style-sheet rules that select on a property that has just changed. */
void repolishForState(QWidget* widget);

/**
 * Re-applies them for @p state unless @p lookState, the state the style sheet last applied, is
 * that state already: a form that resets its fields to the state they show repolishes nothing.
 */
template <typename State> void repolishForState(QWidget* widget, State state, State& lookState)
{
    if (state == lookState)
        return;
    lookState = state;
    repolishForState(widget);
}

/**
 * Called from the widget's event(): Qt polishes a widget by itself (when it is first shown, when
 * a style sheet changes), and then applies its current state, which may have been set by name
 * without a repolish.
 */
template <typename State> void noteLookOnPolish(const QEvent* event, State state, State& lookState)
{
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        lookState = state;
}

} // namespace kelui

#endif
