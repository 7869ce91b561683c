/*
 * Fits the toolkit's scroll bars at construction and signals after each setModel() call, even one
 * passing the model already set.
 */
#include "Table/ListView.h"

#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"

namespace kelui {

ListView::ListView(QWidget* parent)
    : QListView(parent)
{
    setHorizontalScrollBar(new HorScrollBar);
    setVerticalScrollBar(new VerScrollBar);
    ensurePolished();
}

ListView::~ListView() = default;

void ListView::setModel(QAbstractItemModel* model)
{
    QListView::setModel(model);
    Q_EMIT SignalModelChanged();
}

}
