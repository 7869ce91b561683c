#include "Label/Label.h"

#include <QEvent>

namespace kelui {

Label::Label(QWidget* parent)
    : QLabel(parent)
{
}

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
    return QLabel::event(event);
}

} // namespace kelui
