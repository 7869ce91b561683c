/*
 * Provides the default delegate of the item views and the option type that carries the grid-line
 * settings to it. The view fills such an option for each row and calls PaintOther() once the row
 * is painted. The hover and mouse slots are neutral hooks for derived delegates.
 */
#include "Table/AbstractItemViewDelegate.h"

#include "PublicControlFunc.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace kelui {

StyleOptionViewItemV5::StyleOptionViewItemV5() { version = Version; }

StyleOptionViewItemV5::StyleOptionViewItemV5(const QStyleOptionViewItem& other)
    : QStyleOptionViewItem(other)
{
    version = Version;
}

AbstractItemViewDelegate::AbstractItemViewDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

AbstractItemViewDelegate::~AbstractItemViewDelegate() = default;

void AbstractItemViewDelegate::PaintOther(QPainter* painter, const StyleOptionViewItemV5& option, const QModelIndex&) const
{
    if (!option.showGridLine)
        return;
    // The caller goes on painting with the same painter, so the changed pen must not outlast this
    // call.
    painter->save();
    painter->setPen(option.gridLineColor);
    // QRect::bottom() is top + height - 1: a row at y 40 with height 20 gets its line at 59, its
    // own last pixel row.
    painter->drawLine(option.rect.left(), option.rect.bottom(), option.rect.right(), option.rect.bottom());
    painter->restore();
}

bool AbstractItemViewDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!event || !view || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    // Without a tool tip the model gives an invalid QVariant, which does not convert, and the
    // display text is tried next. An empty but valid string does convert and ends the search.
    for (const int role : { int(Qt::ToolTipRole), int(Qt::DisplayRole) }) {
        const QVariant text = index.data(role);
        if (text.canConvert<QString>()) {
            // Cell texts come from devices and files: never let Qt take them for markup.
            QToolTip::showText(event->globalPos(), PlainTextForDisplay(text.toString()), view, option.rect);
            return true;
        }
    }
    return false;
}

void AbstractItemViewDelegate::OnHoverEvent(QHoverEvent*, QAbstractItemView*, const QStyleOptionViewItem&, const QModelIndex&) { }

ItemDataRole AbstractItemViewDelegate::OnMouseEvent(QMouseEvent*, QAbstractItemView*, const QStyleOptionViewItem&, const QModelIndex&) { return NoPixmapRole; }

}
