/*
 * Applies the popup's plain look once, at construction, on top of TreeView's own setup.
 */
#include "ComboBox/ComboBoxTreeView.h"

#include <QHeaderView>

namespace kelui {

ComboBoxTreeView::ComboBoxTreeView(QWidget* parent)
    : TreeView(parent)
{
    setRootIsDecorated(false);
    ShowGridLine(false);
    header()->hide();
}

ComboBoxTreeView::~ComboBoxTreeView() = default;

}
