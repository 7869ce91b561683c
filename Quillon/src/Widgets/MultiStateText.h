#ifndef QUILLON_WIDGETS_MULTISTATETEXT_H
#define QUILLON_WIDGETS_MULTISTATETEXT_H

// Library-internal: the state table that the edit and the button with a style-sheet state share.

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

} // namespace kelui

#endif
