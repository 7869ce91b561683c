/*
 * Keeps a text and a trailing mark apart and shows them joined, so "Name" and ":" appear as
 * "Name:". Pointer events are emitted as signals first and then go on to QLabel.
 */
#include "Label/Label.h"

#include <QEvent>
#include <QPointer>

namespace kelui {

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

// QLabel can take the text as it is, because the mark is still empty and the joined form equals
// the text.
Label::Label(const QString& text, QWidget* parent)
    : QLabel(text, parent)
    , strText(text)
{
}

Label::~Label() = default;

void Label::SetText(const QString& text)
{
    strText = text;
    showJoinedText();
}

void Label::SetPunctuation(const QString& mark)
{
    strPunctuation = mark;
    showJoinedText();
}

QString Label::GetText() const { return strText; }

QString Label::GetPunctuation() const { return strPunctuation; }

void Label::showJoinedText() { QLabel::setText(strText + strPunctuation); }

bool Label::event(QEvent* event)
{
    // A receiver may delete the label: QLabel's own handling must not run on it then.
    const QPointer<Label> alive(this);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        Q_EMIT SignalMouseClicked();
        break;
    case QEvent::MouseButtonDblClick:
        Q_EMIT SignalDoubleClicked();
        break;
    case QEvent::Enter:
        Q_EMIT SignalMouseEnter();
        break;
    case QEvent::Leave:
        Q_EMIT SignalMouseLeave();
        break;
    default:
        break;
    }
    // If the label is gone, the left side is true and the event counts as handled without a member
    // being touched.
    return !alive || QLabel::event(event);
}

} // namespace kelui
