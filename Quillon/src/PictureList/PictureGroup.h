#ifndef QUILLON_PICTURELIST_PICTUREGROUP_H
#define QUILLON_PICTURELIST_PICTUREGROUP_H

#include "quillon_export.h"

#include "PictureList/PicDataModel.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>

class QHBoxLayout;
class QLabel;

namespace kelui {

class PicBaseLabel;
class PicLabelList;
class PageInfo;
class PushButton;

/** A group as the paging sees it. */
struct QUILLON_EXPORT PicGroupRun {
    uint uGroupLsh = 0;
    QStringList listPicPath;
    bool bFolded = false;
};

/** The layout of grouped pictures; paged false leaves the caller's old layout in place. */
struct QUILLON_EXPORT GroupPaging {
    bool paged = false;
    uint pageCount = 0;
    QList<tagGroupPicInfo> layout;
};

/**
 * Cuts groups into pages of area size: each group a title of titleHeight and rows of cells, as
 * many per row as fit right of indent; a group that does not fit on the rest of a page goes on
 * over the next pages without a title. With currentGroup set, every other group gets an entry of
 * page 0. An area too small for one cell, or too low for a row on a page of its own, gives no paging.
 */
QUILLON_EXPORT GroupPaging PageGroups(const QList<PicGroupRun>& groups, uint currentGroup, QSize area, QSize cell, int titleHeight, int indent);

/** The title bar of a picture group: the name, application buttons and a fold button. */
class QUILLON_EXPORT TitleBar : public QFrame {
    Q_OBJECT

public:
    TitleBar(const QString& name, uint groupLsh, QWidget* parent = nullptr);
    ~TitleBar() override;

    /** A second button with the same number takes the number over; the first stays on the bar. */
    void AddButton(int id, const QString& text, const QString& tips, const QIcon& icon);
    void SetButtonEnabled(int id, bool enabled);
    void SetExpandState(bool expanded);
    void SetExInfoVisible(bool visible);
    uint GetGroupLsh() const;

public Q_SLOTS:
    void OnBtnClicked();

Q_SIGNALS:
    void SignalBtnClicked(int id, uint groupLsh);
    void SignalDbClicked(uint groupLsh);
    void SignalEnter();
    void SignalLeave();
    void SignalExpandBtnClicked();
    void SignalShowExInfo();
    void SignalHideExInfo();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    uint m_uGroupLsh = 0;
    QLabel* label = nullptr;
    QHBoxLayout* m_pLayout = nullptr;
    PushButton* m_pExpandButton = nullptr;
    PushButton* m_pExInfoButton = nullptr;
    QMap<int, PushButton*> m_mapButtons;
};

/**
 * Named groups of pictures one below the other, each under a title bar, cut into pages that fit
 * the view and chosen with a page strip below. Groups fold to their title bar, one group can be
 * shown alone, and the pictures of each group run on a page are a thumbnail grid of their own.
 * Title bars and grids exist only for the shown page.
 */
class QUILLON_EXPORT PictureGroup : public QFrame {
    Q_OBJECT

public:
    explicit PictureGroup(QWidget* parent = nullptr);
    ~PictureGroup() override;

    void Init(uint titleHeight, uint picWidth, uint picHeight, uint indent);
    uint AddPicGroup(const QString& strGroupName, const QList<QString>& pictures);
    void AddPicList(uint groupLsh, const QList<QString>& pictures);
    bool ModifyPicGroup(uint groupLsh, const QString& name, const QList<QString>& pictures);
    /**
     * Removes the group's name and pictures. Its folding, disabled title buttons and its being the
     * only group shown stay with its serial, which AddPicGroup() issues again after the last
     * group is deleted: the new group inherits them.
     */
    bool DelPicGroup(uint groupLsh);
    /** Takes effect with the next title bars. */
    void AddButtoninTitle(QList<tagTitleBtnInfo>* buttons);
    /** groupLsh 0: for every group. Takes effect with the next title bars. */
    void UpdateTitleBtn(int btnId, bool enable, uint groupLsh);
    /** False for a page outside, and when the page is the last. */
    bool ShowGroupPage(uint page);
    /** 0 shows every group. */
    bool ShowCurGroup(uint groupLsh);
    void ExpandAllPicList();
    void FoldAllPicList();
    uint GetPageNO() const;
    uint GetPageCtrlHeiht() const;
    bool GetSelectedPics(QList<PicBaseLabel*>* out) const;
    /** Positions from 1 within each shown group's pictures. */
    bool GetSelectedPics(QMap<unsigned int, QList<unsigned int>>* out) const;
    bool GetPicListbyLsh(uint groupLsh, PicLabelList** out) const;

public Q_SLOTS:
    void OnShowPage(uint page);
    void OnMoveToNext();
    void OnLabelClicked();
    void OnTitleBarDbClicked(uint groupLsh);
    void OnExpandBtnClicked();
    void OnShowTitleExInfo();
    void OnHideTitleExInfo();

Q_SIGNALS:
    void SignalPicClicked();
    void SignalPicDbClicked(uint uLsh);
    void SignalTitleBtnClicked(int id, uint groupLsh);
    void SignalTitleBarDbClicked(uint groupLsh);
    void SignalEnterTitleBar();
    void SignalLeaveTitleBar();
    void SignalShowTitleExInfo(uint groupLsh, QPoint pos, bool show);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    bool PagingByGroup();
    void ClearShownPage();
    void MakeTitleBar(const tagGroupPicInfo& entry);
    void MakePicList(tagGroupPicInfo& entry);
    int PicturesBefore(int entryIndex) const;

    // Children of the group box, but handed out by GetPicListbyLsh(): one deleted elsewhere drops out.
    QMap<uint, QPointer<PicLabelList>> m_mapShownLists;
    QMap<uint, int> m_mapShownEntries;
    QMap<uint, QStringList> m_mapGroupPics;
    QMap<uint, QList<int>> m_mapDisabledBtns;
    QList<TitleBar*> m_listShownBars;
    QList<tagTitleBtnInfo> m_listTitleBtns;
    QList<tagGroupPicInfo> m_listLayout;
    QList<unsigned int> m_listGroupLsh;
    QStringList m_listGroupNames;
    QList<unsigned int> m_listFolded;
    QFrame* m_pGroupBox = nullptr;
    PageInfo* m_pPageInfo = nullptr;
    uint m_uPageCount = 0;
    int m_iAreaWidth = 0;
    int m_iAreaHeight = 0;
    int m_iCellWidth = 0;
    int m_iCellHeight = 0;
    int m_iTitleHeight = 0;
    int m_iIndent = 8;
    uint m_uCurPage = 1;
    uint m_uCurGroup = 0;
};

}

#endif
