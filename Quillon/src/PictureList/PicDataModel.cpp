#include "PictureList/PicDataModel.h"

namespace kelui {

DataItem::~DataItem() = default;

PicDataModel::~PicDataModel() = default;

void PicDataModel::AddItem(uint uLsh, DataItem* pNewItem)
{
    Q_ASSERT_X(pNewItem, "PicDataModel::AddItem", "NULL != pNewItem");
    if (pNewItem)
        m_mapItems.insert(uLsh, pNewItem);
}

DataItem* PicDataModel::GetItem(uint uLsh) const { return m_mapItems.value(uLsh, nullptr); }

void PicDataModel::ModifyItem(uint uLsh, DataItem* pNewItem) { AddItem(uLsh, pNewItem); }

void PicDataModel::DelItem(uint uLsh) { m_mapItems.remove(uLsh); }

int PicDataModel::GetItemNum() const { return m_mapItems.size(); }

void PicDataModel::ClearAll() { m_mapItems.clear(); }

}
