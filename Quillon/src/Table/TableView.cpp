#include "Table/TableView.h"

#include "Table/TableDelegate.h"

#include <QMouseEvent>

namespace kelui {

TableView::TableView(QWidget* parent)
    : AbstractItemView(parent)
{
    QAbstractItemDelegate* const baseDelegate = itemDelegate();
    setItemDelegate(new TableDelegate(this));
    delete baseDelegate;
    setIndentation(0);
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(false);
}

TableView::~TableView() = default;

bool TableView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    // Qt reports a press as NoEditTriggers; an editable cell takes it as the trigger that opens editors.
    if (event && event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && trigger == NoEditTriggers
        && (index.data(ItemFlagsRole).toInt() & Qt::ItemIsEditable))
        trigger = DoubleClicked;
    return QAbstractItemView::edit(index, trigger, event);
}

}
