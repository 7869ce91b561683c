#ifndef QUILLON_TABBAR_TABSCENE_H
#define QUILLON_TABBAR_TABSCENE_H

#include "quillon_export.h"

#include <QColor>
#include <QGraphicsScene>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QVariant>

namespace kelui {

class ArrowItem;
class Menu;
class TabBarBackgroundItem;
class TabItem;

/**
 * A skinnable tab strip drawn in a graphics scene, shown by a TabView.
 *
 * Tabs are laid out in a row (or a column) from 5 pixels in; a tab never shrinks, so the first tab
 * that does not fit is hidden with all after it, and an arrow at the far end opens a menu that lists
 * every tab. Fixed tabs stand at the front and never move. Nothing is laid out until the scene
 * rectangle first changes (the view's first resize). A new strip has no current tab (-1) until a tab
 * is clicked or SetCurrentIndex() is called.
 *
 * The current tab follows the mouse along the strip and passes its neighbours at half their length;
 * pulled out of the strip it leaves at once and travels as a drag that any strip of this process can
 * take in front of or behind a tab, or after the last shown one.
 */
class QUILLON_EXPORT TabScene : public QGraphicsScene {
    Q_OBJECT

public:
    enum LayoutDirect { LayoutHorizontal = 0, LayoutVertical = 1 };
    Q_ENUM(LayoutDirect)
    /** What a newly inserted tab keeps of the icon and text it is given. */
    enum TabStyle { TabIconText = 0, TabIconOnly = 1, TabTextOnly = 2 };
    Q_ENUM(TabStyle)

    explicit TabScene(QObject* parent = nullptr);
    ~TabScene() override;

    int AddTab(const QString& text);
    int AddTab(const QIcon& icon, const QString& text);
    int InsertTab(int index, const QString& text);
    int InsertTab(int index, const QIcon& icon, const QString& text);
    /**
     * Inserts a tab at index (appends for an invalid index) and lays out; returns its final index,
     * which differs from index when the tab is fixed. The current index is not adjusted.
     */
    int InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data, bool fixed);
    /** Takes the tab out of the strip at once and frees it later; the tab before it becomes current. */
    void RemoveTab(int index);

    int Count() const;
    /** The current tab; -1 for none. */
    int CurrentIndex() const;
    /** The number of tabs the last layout showed; -1 before the first layout. */
    int CurrentShowTabNum() const;
    /** Makes a tab current; a hidden tab is first moved to the front of the unfixed tabs. */
    void SetCurrentIndex(int index);

    void SetTabData(int index, const QVariant& data);
    QVariant TabData(int index) const;
    QString TabText(int index) const;
    QIcon TabIcon(int index) const;
    /** The tool-tip text travels with a dragged tab; the strip never shows it. */
    QString TabToolTip(int index) const;
    void SetTabToolTip(int index, const QString& tip);
    /** Fixing moves the tab to the end of the fixed block; releasing leaves it where it is. */
    void SetTabFixed(int index, bool fixed);
    void SetCloseBtnVisiable(int index, bool visible);

    void SetLayoutDirect(LayoutDirect direct);
    LayoutDirect GetLayoutDirect() const;
    void SetTabStyle(TabStyle style);
    TabStyle GetTabStyle() const;

    /** With dragging off, tabs neither move nor leave the strip; drops are still taken. On by default. */
    void SetDragEnable(bool enable);
    /** The picture under the cursor while a tab is dragged out; none when null. */
    void SetDragOutImage(const QPixmap& pixmap);
    /** The data of the last tab dragged out of this strip. */
    QVariant GetDragOutTabData() const;
    /** The tab a drag that entered this strip carries; null when there is none. */
    const TabItem* GetDragOutTab() const;

    // The pictures and colour below reach the tabs at the next layout.
    void SetArrowPixmap(const QPixmap& pixmap);
    void SetArrowItemSelPixmap(const QPixmap& pixmap);
    void SetArrowItemHoverPixmap(const QPixmap& pixmap);
    void SetArrowItemUnselPixmap(const QPixmap& pixmap);
    void SetSelPixmap(const QPixmap& pixmap);
    void SetUnSelPixmap(const QPixmap& pixmap);
    void SetClosePixmap(const QPixmap& pixmap);
    void SetCloseHoverPixmap(const QPixmap& pixmap);
    void SetTabLinePixmap(const QPixmap& pixmap);
    void SetTabTextColor(const QColor& color);

Q_SIGNALS:
    /** At every click on a tab that reaches the strip, with the current index, even when unchanged. */
    void SignalCurrentChanged(int index);
    void SignalTabDuplicateSelected(int index);
    /** A tab's close button was clicked; the strip leaves removing the tab to the receiver. */
    void SignalTabAboutToClose(int index);
    void SignalTabMoved(int from, int to);
    /** A tab has just left the strip to be dragged. */
    void SignalDragLeaveTabBar();
    /** A tab dragged out of this strip was taken by no strip; GetDragOutTabData() tells which. */
    void SignalDragOutTabBar();
    void SignalTabDragAdded(int index);
    /** Declared for receivers; the strip never emits it. */
    void SignalBeginDrag(int index);

protected:
    bool event(QEvent* event) override;
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
    void wheelEvent(QGraphicsSceneWheelEvent* event) override;

private Q_SLOTS:
    void OnItemSelected();
    void OnTabItemClosed();
    void OnArrowClicked();
    void OnMenuItemClicked();
    void OnSceneRectChanged(const QRectF& rect);
    void OnDragDropItem(int index, bool dropLeft);
    void OnDragEnterHideItem();
    void OnDropAtHideItem();

private:
    bool ValidIndex(int index) const;
    void InitScene();
    void LayoutItems();
    void LayoutItemsHorizontal();
    void LayoutItemsVertical();
    void ClickItem(int index);
    bool IsExistDragTab();
    int GetNextMoveItemIndex(bool backward);
    void MoveCurItem(int delta);
    void DragDropItem();

    void layoutAlong(bool vertical);
    void clearMenu();
    void addMenuEntry(int index);
    void bringForward(int index);
    void discardTab(TabItem* tab);
    TabItem* lastShownTab() const;
    bool dragOut(QGraphicsSceneMouseEvent* event);

    QRectF m_rectScene;
    QList<TabItem*> m_listTabItems;
    QList<int> m_listShowIndex;
    TabItem* m_pDragTabItem = nullptr;
    int m_iCurrentIndex = -1;
    int m_iShowTabNum = -1;
    int m_iFixedTabNum = 0;
    bool m_bDragOut = false;
    bool m_bLeftPressed = false;
    bool m_bMoving = false;
    bool m_bDropped = false;
    TabBarBackgroundItem* m_pBackgroundItem = nullptr;
    ArrowItem* m_pArrowItem = nullptr;
    Menu* m_pMenu = nullptr;
    QPixmap m_pmDragOut;
    QVariant m_varDragOutData;
    bool m_bDragEnable = true;
    LayoutDirect m_eLayoutDirect = LayoutHorizontal;
    TabStyle m_eTabStyle = TabIconText;
    QPixmap m_pmArrow;
    QPixmap m_pmArrowSelected;
    QPixmap m_pmArrowHover;
    QPixmap m_pmArrowUnselected;
    QPixmap m_pmSelected;
    QPixmap m_pmUnselected;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmTabLine;
    QColor m_colorText;
};

}

#endif
