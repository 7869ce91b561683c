#include "ComboBox/ComboBox.h"

#include "Table/AbstractItemViewDelegate.h"
#include "Table/ListView.h"

namespace kelui {

ComboBox::ComboBox(QWidget* parent)
    : QComboBox(parent)
{
    setView(new ListView);
    setItemDelegate(new AbstractItemViewDelegate(this));
}

ComboBox::~ComboBox() = default;

void ComboBox::AddItem(const QString& text, const QString& toolTip, const QVariant& userData)
{
    const int countBefore = count();
    addItem(text, userData);
    // Without this check a refusing model would hand the tool tip to the item that was last before.
    if (count() > countBefore)
        setItemData(count() - 1, toolTip, Qt::ToolTipRole);
}

}
