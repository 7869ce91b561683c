#ifndef QUILLON_PICTURELIST_PICDATAMODEL_H
#define QUILLON_PICTURELIST_PICDATAMODEL_H

#include "quillon_export.h"

#include "Core/PairData.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QStringList>

namespace kelui {

/** What an application keeps per picture of a picture list: pairs of its own choosing. */
class QUILLON_EXPORT DataItem : public MultiPairData {
public:
    DataItem() = default;
    DataItem(const DataItem& other) = default;
    DataItem& operator=(const DataItem& other) = default;
    ~DataItem() override;
};

/**
 * A map from picture serial to the application's item for that picture. The model does not own
 * the items: removing an entry or clearing the map leaves them alive, and copies share them.
 */
class QUILLON_EXPORT PicDataModel {
public:
    PicDataModel() = default;
    PicDataModel(const PicDataModel& other) = default;
    PicDataModel& operator=(const PicDataModel& other) = default;
    virtual ~PicDataModel();

    /** Stores pNewItem (not null) under uLsh, replacing an entry without deleting its item. */
    void AddItem(uint uLsh, DataItem* pNewItem);
    /** Null when no item is stored under uLsh. */
    DataItem* GetItem(uint uLsh) const;
    /** As AddItem(). */
    void ModifyItem(uint uLsh, DataItem* pNewItem);
    /** Removes the entry, leaving its item alive; an unknown serial changes nothing. */
    void DelItem(uint uLsh);
    int GetItemNum() const;
    void ClearAll();

private:
    QMap<uint, DataItem*> m_mapItems;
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
