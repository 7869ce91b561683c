/*
 * Maps picture serials to items and counts the holders of shared ones. A model holds an item for
 * each entry that points to it and releases it when the entry is replaced or removed, or the model
 * is destroyed. Hold and Release skip items whose count is -1, so the same paths serve both kinds
 * of ownership.
 */
#include "PictureList/PicDataModel.h"

namespace kelui {

// m_iHolders is left out on purpose: it keeps its default of -1, so a copy of a shared item is not
// itself shared.
DataItem::DataItem(const DataItem& other)
    : MultiPairData(other)
{
}

DataItem& DataItem::operator=(const DataItem& other)
{
    // The pairs only: who holds this item does not change with its contents.
    MultiPairData::operator=(other);
    return *this;
}

DataItem::~DataItem() = default;

DataItem* DataItem::MakeShared()
{
    auto* item = new DataItem;
    item->m_iHolders = 0;
    return item;
}

void DataItem::Hold(DataItem* item)
{
    if (item && item->m_iHolders >= 0)
        ++item->m_iHolders;
}

void DataItem::Release(DataItem* item)
{
    // With two holders the first call leaves 1 and the second reaches 0 and deletes. An item still
    // at 0 has not been held yet and is left alone.
    if (item && item->m_iHolders > 0 && --item->m_iHolders == 0)
        delete item;
}

PicDataModel::PicDataModel()
    : m_lifeToken(std::make_shared<char>())
{
}

PicDataModel::PicDataModel(const PicDataModel& other)
    : m_mapItems(other.m_mapItems)
    , m_lifeToken(std::make_shared<char>())
{
    for (DataItem* item : qAsConst(m_mapItems))
        DataItem::Hold(item);
}

PicDataModel& PicDataModel::operator=(const PicDataModel& other)
{
    // Hold the new items before letting go of the old ones: the two maps may share them.
    for (DataItem* item : other.m_mapItems)
        DataItem::Hold(item);
    const QMap<uint, DataItem*> old = m_mapItems;
    m_mapItems = other.m_mapItems;
    for (DataItem* item : old)
        DataItem::Release(item);
    // m_lifeToken is not assigned, because it stands for this object's lifetime and not for its
    // contents.
    return *this;
}

PicDataModel::~PicDataModel()
{
    for (DataItem* item : qAsConst(m_mapItems))
        DataItem::Release(item);
}

std::weak_ptr<void> PicDataModel::LifeToken() const { return m_lifeToken; }

void PicDataModel::AddItem(uint uLsh, DataItem* pNewItem)
{
    Q_ASSERT_X(pNewItem, "PicDataModel::AddItem", "NULL != pNewItem");
    if (!pNewItem)
        return;
    // Held before the old entry is released: storing the same shared item again under its serial
    // goes 1, 2, 1, whereas releasing first would reach 0 and delete it.
    DataItem::Hold(pNewItem);
    DataItem* replaced = m_mapItems.value(uLsh, nullptr);
    m_mapItems.insert(uLsh, pNewItem);
    DataItem::Release(replaced);
}

DataItem* PicDataModel::GetItem(uint uLsh) const { return m_mapItems.value(uLsh, nullptr); }

void PicDataModel::ModifyItem(uint uLsh, DataItem* pNewItem) { AddItem(uLsh, pNewItem); }

// For an unknown serial take() yields null, which Release ignores.
void PicDataModel::DelItem(uint uLsh) { DataItem::Release(m_mapItems.take(uLsh)); }

int PicDataModel::GetItemNum() const { return m_mapItems.size(); }

void PicDataModel::ClearAll()
{
    const QMap<uint, DataItem*> old = m_mapItems;
    m_mapItems.clear();
    for (DataItem* item : old)
        DataItem::Release(item);
}
}
