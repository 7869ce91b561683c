#include "ElidedLineEdit.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace VessaTool {

ElidedLineEdit::ElidedLineEdit(Qt::TextElideMode mode, QWidget* parent)
    : kelui::MultiStateLineEdit(parent)
    , m_mode(mode)
{
}

ElidedLineEdit::~ElidedLineEdit() = default;

// Scrolled to its cursor, a line edit cuts the text at its edge through a character.
void ElidedLineEdit::paintEvent(QPaintEvent* event)
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // Where QLineEdit lays out its text: the contents, less the text margins and its own two pixels a side.
    constexpr int LineEditMargin = 2;
    const QRect room
        = style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins()).adjusted(LineEditMargin, 0, -LineEditMargin, 0);
    if (hasFocus() || fontMetrics().horizontalAdvance(displayText()) <= room.width()) {
        kelui::MultiStateLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(room, int(Qt::AlignLeft | Qt::AlignVCenter), fontMetrics().elidedText(displayText(), m_mode, room.width()));
}

}
