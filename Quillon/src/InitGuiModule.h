#ifndef QUILLON_INITGUIMODULE_H
#define QUILLON_INITGUIMODULE_H

#include "quillon_export.h"

#include <QEvent>
#include <QLocale>
#include <QString>

class QTextCodec;

namespace kelui {

/**
 * The event through which a toolkit window tells the application about a user choice that
 * outlives the window. Its type is always QEvent::User; it is posted to the application object,
 * and nothing in the toolkit consumes it.
 */
class QUILLON_EXPORT GUIToolkEvent : public QEvent {
public:
    enum UserEventType {
        PSWTipShow = 0, ///< the password tip is to be shown again
        PSWTipHide = 1, ///< the password tip is to be hidden
    };

    explicit GUIToolkEvent(UserEventType state);
    GUIToolkEvent(const GUIToolkEvent& other);
    GUIToolkEvent& operator=(const GUIToolkEvent& other);
    ~GUIToolkEvent() override;

    UserEventType GetStateType() const;

private:
    UserEventType m_state;
};

/**
 * Replaces the toolkit's text codec, in which byte lengths are counted and 8-bit text is
 * converted. The default, taken when the library loads, is QTextCodec::codecForLocale().
 * A null codec is refused and the previous codec kept. Call on the GUI thread before other
 * threads convert text.
 */
QUILLON_EXPORT void InitGuiTextCodec(QTextCodec* textCodec);

/**
 * Replaces the toolkit's locale, from which calendar-like widgets take their conventions.
 * The default, taken when the library loads, is QLocale::system(). Widgets built earlier keep
 * the locale they copied.
 */
QUILLON_EXPORT void InitGuiLocale(const QLocale& locale);

/** The toolkit's text codec; never null. */
QUILLON_EXPORT QTextCodec* GetGuiTextCodec();

/** A copy of the toolkit's locale. */
QUILLON_EXPORT QLocale GetGuiLocale();

/**
 * The one form in which every date field of the toolkit shows a date: "yyyy.MM.dd". It names no
 * month, so it reads alike in every language of the tool.
 */
QUILLON_EXPORT QString GetGuiDateFormat();

/** The date form with the time of day: "yyyy.MM.dd hh:mm:ss". */
QUILLON_EXPORT QString GetGuiDateTimeFormat();

}

#endif
