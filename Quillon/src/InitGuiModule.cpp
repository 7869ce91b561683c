/*
 * Holds one text codec and one locale for the whole process, which the Init functions replace and
 * the Get functions read without a lock. The same file implements the event that carries a user's
 * choice and the two date format strings.
 */
#include "InitGuiModule.h"

#include <QTextCodec>

namespace kelui {

namespace {

    struct GuiSettings {
        QTextCodec* textCodec;
        QLocale locale;
    };

    // A function-local static, so that another unit's static initialisation can use the
    // settings safely; the touch below still takes the defaults when the library loads.
    GuiSettings& guiSettings()
    {
        static GuiSettings settings { QTextCodec::codecForLocale(), QLocale::system() };
        return settings;
    }

    // The comma operator discards the returned reference and yields true; the constant exists for
    // the sake of that call.
    [[maybe_unused]] const bool defaultsTakenAtLoad = (guiSettings(), true);

}

GUIToolkEvent::GUIToolkEvent(UserEventType state)
    : QEvent(QEvent::User)
    , m_state(state)
{
}

GUIToolkEvent::GUIToolkEvent(const GUIToolkEvent& other) = default;

GUIToolkEvent& GUIToolkEvent::operator=(const GUIToolkEvent& other) = default;

GUIToolkEvent::~GUIToolkEvent() = default;

GUIToolkEvent::UserEventType GUIToolkEvent::GetStateType() const { return m_state; }

void InitGuiTextCodec(QTextCodec* textCodec)
{
    Q_ASSERT_X(textCodec, "InitGuiTextCodec", "pTextCodec");
    // The assertion above is compiled out of release builds, so this test is what keeps a null
    // codec out of the settings there.
    if (!textCodec)
        return;
    guiSettings().textCodec = textCodec;
}

void InitGuiLocale(const QLocale& locale) { guiSettings().locale = locale; }

QTextCodec* GetGuiTextCodec() { return guiSettings().textCodec; }

QLocale GetGuiLocale() { return guiSettings().locale; }

QString GetGuiDateFormat() { return QStringLiteral("yyyy.MM.dd"); }

QString GetGuiDateTimeFormat() { return GetGuiDateFormat() + QStringLiteral(" hh:mm:ss"); }

}
