#ifndef QUILLON_COMBOBOX_COMBOBOXTREEVIEW_H
#define QUILLON_COMBOBOX_COMBOBOXTREEVIEW_H

#include "Table/TreeView.h"

namespace kelui {

/** The plain tree of the location combo boxes' popups: no root decoration, grid lines or header. */
class ComboBoxTreeView : public TreeView {
    Q_OBJECT

public:
    explicit ComboBoxTreeView(QWidget* parent = nullptr);
    ~ComboBoxTreeView() override;
};

}

#endif
