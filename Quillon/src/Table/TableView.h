#ifndef QUILLON_TABLE_TABLEVIEW_H
#define QUILLON_TABLE_TABLEVIEW_H

#include "quillon_export.h"

#include "Table/AbstractItemView.h"

namespace kelui {

/**
 * The toolkit's flat table: an AbstractItemView without indentation, root decoration or
 * expansion on double click, whose cells edit through a TableDelegate. A cell whose ItemFlagsRole
 * holds Qt::ItemIsEditable opens its editor on a single left press (when the view's edit triggers
 * include double clicks, as by default); other cells edit as Qt's triggers say.
 */
class QUILLON_EXPORT TableView : public AbstractItemView {
    Q_OBJECT

public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    using AbstractItemView::edit;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
};

}

#endif
