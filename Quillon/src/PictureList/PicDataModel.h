#ifndef QUILLON_PICTURELIST_PICDATAMODEL_H
#define QUILLON_PICTURELIST_PICDATAMODEL_H

#include "quillon_export.h"

#include "Core/PairData.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QStringList>

#include <memory>

namespace kelui {

/**
 * What an application keeps per picture of a picture list: pairs of its own choosing.
 *
 * Ownership: an item the application makes is the application's; no model or list ever frees it.
 * An item a picture list makes for its attached model is shared: it lives as long as that list holds
 * the picture or any PicDataModel (the attached one, a copy of it, or a model filled by
 * GetSelectedPics()/GetCheckedPics()) holds the item, and is freed when the last of them lets go.
 * A copy of an item is a new item of the application's.
 */
class QUILLON_EXPORT DataItem : public MultiPairData {
public:
    DataItem() = default;
    DataItem(const DataItem& other);
    DataItem& operator=(const DataItem& other);
    ~DataItem() override;

private:
    friend class PicDataModel;
    friend class PicLabelList;

    /** A shared item with no holder yet; the first Hold() keeps it. */
    static DataItem* MakeShared();
    static void Hold(DataItem* item);
    /** Lets go of a shared item, freeing it when nobody holds it any more; the application's items stay. */
    static void Release(DataItem* item);

    // Lists and models holding a shared item; -1 for the application's own items.
    int m_iHolders = -1;
};

/**
 * A map from picture serial to the application's item for that picture. Copies share the items.
 * Removing an entry, clearing the map or destroying the model leaves the application's own items
 * alive; an item made by a picture list lives while the list or any model holds it (see DataItem).
 */
class QUILLON_EXPORT PicDataModel {
public:
    PicDataModel();
    PicDataModel(const PicDataModel& other);
    PicDataModel& operator=(const PicDataModel& other);
    virtual ~PicDataModel();

    /** Stores pNewItem (not null) under uLsh, replacing an entry without deleting the application's item. */
    void AddItem(uint uLsh, DataItem* pNewItem);
    /** Null when no item is stored under uLsh. */
    DataItem* GetItem(uint uLsh) const;
    /** As AddItem(). */
    void ModifyItem(uint uLsh, DataItem* pNewItem);
    /** Removes the entry, leaving the application's item alive; an unknown serial changes nothing. */
    void DelItem(uint uLsh);
    int GetItemNum() const;
    void ClearAll();

private:
    friend class PicLabelList;

    /** Expires when this model is destroyed, so that a list it is attached to can tell. */
    std::weak_ptr<void> LifeToken() const;

    QMap<uint, DataItem*> m_mapItems;
    std::shared_ptr<void> m_lifeToken;
};

/** A picture of a picture list. bIsPixmap 1: pixmap is shown; 0: the file strPicturePath. */
struct QUILLON_EXPORT tagPicInfo {
    uint uLsh = 0;
    QString strPicturePath;
    QString strTips;
    QString strText;
    QPixmap pixmap;
    qint32 bIsPixmap = 0;
};

/** A page of a picture list as the last paging cut it. */
struct QUILLON_EXPORT tagPicGroupInfo {
    int iPageNo = -1;
    int iHGap = 0;
    int iVGap = 0;
    int iPicCount = 0;
    int iColumnCount = 0;
    int iRowCount = 0;
    QList<unsigned int> listPicLsh;
};

/** One entry of a grouped picture view's layout: a group's title bar and a run of its pictures on one page. */
struct QUILLON_EXPORT tagGroupPicInfo {
    bool bShowTitle = true;
    uint uGroupLsh = 0;
    int iPageNo = -1;
    int iX = 0;
    int iY = 0;
    int iHeight = 0;
    QList<unsigned int> listPicLsh;
    QStringList listPicPath;
};

/** A button put on every group title bar of a grouped picture view; empty texts and a null icon mean none. */
struct QUILLON_EXPORT tagTitleBtnInfo {
    int iBtnId = 0;
    QString strText;
    QString strTips;
    QIcon icon;
    bool bEnable = true;
};

}

#endif
