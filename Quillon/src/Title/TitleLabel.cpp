/*
 * Paints a pixmap or, without one, a title centred on the parent widget rather than on the label
 * itself, so that neighbours of unequal width do not push it off centre. The title is kept apart
 * from QLabel's own text, which is why SetTitleText has to ask for the repaint.
 */
#include "Title/TitleLabel.h"

#include <QPainter>
#include <QStyle>

namespace kelui {

TitleLabel::TitleLabel(QWidget* parent)
    : QLabel(parent)
{
    setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
}

TitleLabel::~TitleLabel() = default;

void TitleLabel::SetTitleText(const QString& text)
{
    m_title = text;
    setToolTip(text);
    update();
}

QString TitleLabel::GetTitleText() const { return m_title; }

void TitleLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pixmap = this->pixmap(Qt::ReturnByValue);
    const bool hasPixmap = !pixmap.isNull();
    if (!hasPixmap && m_title.isEmpty())
        return;
    const int contentWidth = hasPixmap ? pixmap.width() : fontMetrics().horizontalAdvance(m_title);

    QPainter painter(this);
    drawFrame(&painter);
    const int labelMargin = margin();
    QRect rect = contentsRect().adjusted(labelMargin, labelMargin, -labelMargin, -labelMargin);

    const bool rightToLeft = m_title.isRightToLeft();
    int align = int(QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, alignment()));
    align |= rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;

    const QWidget* parent = parentWidget();
    Q_ASSERT_X(parent, "TitleLabel::paintEvent", "parentWidget()");
    if (parent && (align & Qt::AlignHCenter) && contentWidth < rect.width()) {
        // The parent's centre in label coordinates. With that centre at 200, the label at x = 50
        // and content 100 wide, centre is 150 and the content needs 100 to 200. If rect ends at
        // 179 it is right-aligned instead, and left-aligned if it would start before rect.
        const int centre = parent->rect().center().x() - x();
        const int half = contentWidth / 2;
        if (centre > rect.right() || centre + half > rect.right()) {
            align = (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight;
        } else if (centre - half < rect.left()) {
            align = (align & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        } else {
            rect.setLeft(centre - half);
            rect.setRight(centre + half);
        }
    }

    if (hasPixmap)
        style()->drawItemPixmap(&painter, rect, align, pixmap);
    else
        style()->drawItemText(&painter, rect, align, palette(), isEnabled(), m_title, foregroundRole());
}

}
