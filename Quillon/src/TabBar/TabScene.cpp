/*
 * Lays tabs out in a row or column, tracks the current one and moves tabs within and between
 * strips. LayoutItems() places the tabs, rebuilds the menu and ends in ClickItem(), where the
 * current index is clamped and announced. While a tab is dragged along the strip only
 * m_listShowIndex is reordered; the release writes that order into m_listTabItems. Past the
 * strip's edge event() starts dragOut(), and a receiving strip holds the carried tab in
 * m_pDragTabItem from the drag's entry on. Receivers of the signals may delete the strip, so a
 * QPointer is checked before members are touched again.
 */
#include "TabBar/TabScene.h"

#include "MenuBar/Menu.h"
#include "TabBar/ArrowItem.h"
#include "TabBar/TabBarBackgroundItem.h"
#include "TabBar/TabItem.h"
#include "TabBar/TabStripShared.h"

#include <QAction>
#include <QDrag>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QGraphicsView>
#include <QMimeData>
#include <QPointer>
#include <QStyle>

namespace kelui {

namespace {
    constexpr int startMargin = 5;
    constexpr int arrowLength = 17;
    constexpr int arrowEndMargin = 5;
    // Room for tabs: the strip less the first tab's margin and the arrow with its margins.
    constexpr int reservedLength = arrowLength + 15;
    constexpr qreal backgroundHeight = 39;
    constexpr qreal movingZValue = 65535;
}

TabScene::TabScene(QObject* parent)
    : QGraphicsScene(parent)
{
    InitScene();
}

TabScene::~TabScene()
{
    // Neither object belongs to the scene: the menu has no parent, and the pending drag tab is
    // never added with addItem(). The items that were added are freed by QGraphicsScene.
    delete m_pMenu;
    delete m_pDragTabItem;
}

void TabScene::InitScene()
{
    // Tabs move at every step of a drag and change size with the direction; an index would only
    // have to be kept up to date for a handful of items.
    setItemIndexMethod(QGraphicsScene::NoIndex);

    // m_rectScene is still empty here, so the background starts with width 0 and gets its real
    // width in OnSceneRectChanged().
    m_pBackgroundItem = new TabBarBackgroundItem(m_rectScene.width(), backgroundHeight);
    addItem(m_pBackgroundItem);
    connect(m_pBackgroundItem, &TabBarBackgroundItem::SignalDragEnter, this, &TabScene::OnDragEnterHideItem);
    connect(m_pBackgroundItem, &TabBarBackgroundItem::SignalDrop, this, &TabScene::OnDropAtHideItem);

    m_pArrowItem = new ArrowItem;
    addItem(m_pArrowItem);
    connect(m_pArrowItem, &ArrowItem::SignalArrowClicked, this, &TabScene::OnArrowClicked);
    m_pArrowItem->hide();

    m_pMenu = new Menu;
    connect(m_pMenu, &QMenu::aboutToHide, m_pArrowItem, &ArrowItem::OnMenuHide);

    // Connected after the first rectangle is set, so nothing is laid out before the view sizes the scene.
    setSceneRect(0, 0, 1, 1);
    connect(this, &QGraphicsScene::sceneRectChanged, this, &TabScene::OnSceneRectChanged);
}

// -1 is never a valid index, which makes InsertTab() append.
int TabScene::AddTab(const QString& text) { return InsertTab(-1, QIcon(), text); }

int TabScene::AddTab(const QIcon& icon, const QString& text) { return InsertTab(-1, icon, text); }

int TabScene::InsertTab(int index, const QString& text) { return InsertTab(index, QIcon(), text); }

int TabScene::InsertTab(int index, const QIcon& icon, const QString& text) { return InsertTab(index, icon, text, QVariant(), false); }

int TabScene::InsertTab(int index, const QIcon& icon, const QString& text, const QVariant& data, bool fixed)
{
    TabItem* tab = nullptr;
    // The style is applied once, by leaving out the icon or the text at construction. The omitted
    // part is not stored, so a later SetTabStyle() cannot bring it back to this tab.
    switch (m_eTabStyle) {
    case TabIconText:
        tab = new TabItem(icon, text);
        break;
    case TabIconOnly:
        tab = new TabItem(icon, QString());
        break;
    case TabTextOnly:
        tab = new TabItem(QIcon(), text);
        break;
    }
    if (!tab)
        return -1;

    addItem(tab);
    connect(tab, &TabItem::SignalItemSelected, this, &TabScene::OnItemSelected);
    connect(tab, &TabItem::SignalCloseTabItem, this, &TabScene::OnTabItemClosed);
    connect(tab, &TabItem::SignalDragDropItem, this, &TabScene::OnDragDropItem);
    tab->setData(TabStrip::DataKey, data);

    // Count() itself is not a valid index, so inserting right behind the last tab takes the append
    // branch and ends in the same place.
    if (ValidIndex(index)) {
        m_listTabItems.insert(index, tab);
    } else {
        index = Count();
        m_listTabItems.append(tab);
    }
    // Fixing and laying out report to receivers, which may delete the strip: then nothing was inserted that lives.
    QPointer<TabScene> self(this);
    // The tab has to be in the list already, because fixing works by index and may move it to the
    // end of the fixed block.
    SetTabFixed(index, fixed);
    if (!self)
        return -1;
    LayoutItems();
    if (!self)
        return -1;
    // Looked up again because fixing may have moved the tab: with 2 fixed tabs, a fixed tab
    // inserted at 5 ends at 2.
    return m_listTabItems.indexOf(tab);
}

void TabScene::RemoveTab(int index)
{
    if (!ValidIndex(index))
        return;
    // The list and the fixed count are corrected before the tab is discarded and before anything
    // is emitted, so receivers see a consistent strip.
    TabItem* tab = m_listTabItems.takeAt(index);
    if (index < m_iFixedTabNum)
        --m_iFixedTabNum;
    discardTab(tab);

    if (m_listTabItems.isEmpty()) {
        // An empty strip has no current tab: a press on it must not drag out a tab that is gone.
        m_iCurrentIndex = -1;
        LayoutItems();
        return;
    }
    // Computed before the layout, which may clamp m_iCurrentIndex itself. With tab 3 current,
    // removing tab 1 gives 2, removing tab 5 keeps 3 and removing tab 3 itself gives 2. The lower
    // bound 0 covers removing the first tab while it is current.
    const int current = qMax(m_iCurrentIndex < index ? m_iCurrentIndex : m_iCurrentIndex - 1, 0);
    QPointer<TabScene> self(this);
    LayoutItems();
    if (self)
        ClickItem(current);
}

void TabScene::discardTab(TabItem* tab)
{
    // The tab may be the item Qt is delivering a press or a drag to right now (a receiver of
    // SignalTabAboutToClose removes the tab inside its own press), so it leaves the scene at once
    // and is freed once that delivery is over.
    tab->disconnect(this);
    removeItem(tab);
    tab->deleteLater();
}

int TabScene::Count() const { return m_listTabItems.size(); }

int TabScene::CurrentIndex() const { return m_iCurrentIndex; }

int TabScene::CurrentShowTabNum() const { return m_iShowTabNum; }

void TabScene::SetCurrentIndex(int index)
{
    if (!ValidIndex(index) || index == m_iCurrentIndex)
        return;
    // A tab counts as hidden only when the last layout showed at least one tab but not all. Before
    // the first layout m_iShowTabNum is -1, and ClickItem() just records the index.
    if (m_iShowTabNum >= 1 && m_iShowTabNum < Count() && index >= m_iShowTabNum)
        bringForward(index);
    else
        ClickItem(index);
}

// Moves a hidden tab to the first place behind the fixed ones. With 2 fixed tabs, tab 7 goes to 2
// and SignalTabMoved(7, 2) is emitted; the layout then selects 2, since m_iCurrentIndex was set
// beforehand, and announces it through ClickItem().
void TabScene::bringForward(int index)
{
    m_iCurrentIndex = m_iFixedTabNum;
    m_listTabItems.move(index, m_iFixedTabNum);
    QPointer<TabScene> self(this);
    emit SignalTabMoved(index, m_iFixedTabNum);
    if (self)
        LayoutItems();
}

void TabScene::SetTabData(int index, const QVariant& data)
{
    if (ValidIndex(index))
        m_listTabItems.at(index)->setData(TabStrip::DataKey, data);
}

QVariant TabScene::TabData(int index) const { return ValidIndex(index) ? m_listTabItems.at(index)->data(TabStrip::DataKey) : QVariant(); }

QString TabScene::TabText(int index) const { return ValidIndex(index) ? m_listTabItems.at(index)->GetText() : QString(); }

QIcon TabScene::TabIcon(int index) const { return ValidIndex(index) ? m_listTabItems.at(index)->GetIcon() : QIcon(); }

QString TabScene::TabToolTip(int index) const { return ValidIndex(index) ? m_listTabItems.at(index)->GetToolTip() : QString(); }

void TabScene::SetTabToolTip(int index, const QString& tip)
{
    if (ValidIndex(index))
        m_listTabItems.at(index)->SetToolTip(tip);
}

// Keeps the fixed tabs in one block at the front, with m_iFixedTabNum as its length. Fixing tab 5
// while 2 are fixed raises the count to 3 and moves the tab to 2. A tab already at that place is
// not moved, so no signal and no layout follow.
void TabScene::SetTabFixed(int index, bool fixed)
{
    if (!ValidIndex(index) || m_listTabItems.at(index)->IsFixed() == fixed)
        return;
    m_iFixedTabNum += fixed ? 1 : -1;
    m_listTabItems.at(index)->SetFixed(fixed);
    if (fixed && index > m_iFixedTabNum - 1) {
        m_listTabItems.move(index, m_iFixedTabNum - 1);
        QPointer<TabScene> self(this);
        emit SignalTabMoved(index, m_iFixedTabNum - 1);
        if (self)
            LayoutItems();
    }
}

void TabScene::SetCloseBtnVisiable(int index, bool visible)
{
    if (ValidIndex(index))
        m_listTabItems.at(index)->SetCloseVisible(visible);
}

// Calls no layout itself: positions follow the new direction at the next LayoutItems().
void TabScene::SetLayoutDirect(LayoutDirect direct)
{
    if (m_eLayoutDirect == direct)
        return;
    m_eLayoutDirect = direct;
    // A column takes other pictures than a row: the views' style sheets choose them by direction.
    const QList<QGraphicsView*> shownIn = views();
    for (QGraphicsView* view : shownIn) {
        view->style()->unpolish(view);
        view->style()->polish(view);
    }
}

TabScene::LayoutDirect TabScene::GetLayoutDirect() const { return m_eLayoutDirect; }

void TabScene::SetTabStyle(TabStyle style) { m_eTabStyle = style; }

TabScene::TabStyle TabScene::GetTabStyle() const { return m_eTabStyle; }

void TabScene::SetDragEnable(bool enable) { m_bDragEnable = enable; }

void TabScene::SetDragOutImage(const QPixmap& pixmap) { m_pmDragOut = pixmap; }

QVariant TabScene::GetDragOutTabData() const { return m_varDragOutData; }

const TabItem* TabScene::GetDragOutTab() const { return m_pDragTabItem; }

void TabScene::SetArrowPixmap(const QPixmap& pixmap) { m_pmArrow = pixmap; }

void TabScene::SetArrowItemSelPixmap(const QPixmap& pixmap) { m_pmArrowSelected = pixmap; }

void TabScene::SetArrowItemHoverPixmap(const QPixmap& pixmap) { m_pmArrowHover = pixmap; }

void TabScene::SetArrowItemUnselPixmap(const QPixmap& pixmap) { m_pmArrowUnselected = pixmap; }

void TabScene::SetSelPixmap(const QPixmap& pixmap) { m_pmSelected = pixmap; }

void TabScene::SetUnSelPixmap(const QPixmap& pixmap) { m_pmUnselected = pixmap; }

void TabScene::SetClosePixmap(const QPixmap& pixmap) { m_pmClose = pixmap; }

void TabScene::SetCloseHoverPixmap(const QPixmap& pixmap) { m_pmCloseHover = pixmap; }

void TabScene::SetTabLinePixmap(const QPixmap& pixmap) { m_pmTabLine = pixmap; }

void TabScene::SetTabTextColor(const QColor& color) { m_colorText = color; }

bool TabScene::ValidIndex(int index) const { return index >= 0 && index < Count(); }

// Null before the first layout, when nothing fits, or when the count of shown tabs exceeds the
// tabs left.
TabItem* TabScene::lastShownTab() const { return m_iShowTabNum > 0 && ValidIndex(m_iShowTabNum - 1) ? m_listTabItems.at(m_iShowTabNum - 1) : nullptr; }

// Ending in ClickItem() restores the selection marks after tabs were shown, hidden or moved. It
// also emits SignalCurrentChanged at every layout with a valid current tab, even if the index is
// the same, so callers must expect receivers to run.
void TabScene::LayoutItems()
{
    if (m_eLayoutDirect == LayoutHorizontal)
        LayoutItemsHorizontal();
    else if (m_eLayoutDirect == LayoutVertical)
        LayoutItemsVertical();
    ClickItem(m_iCurrentIndex);
}

void TabScene::LayoutItemsHorizontal() { layoutAlong(false); }

void TabScene::LayoutItemsVertical() { layoutAlong(true); }

void TabScene::layoutAlong(bool vertical)
{
    // Room for the arrow is kept back even if every tab fits. A strip 500 long leaves 500 - 32 =
    // 468: of tabs 100 long four are shown with 68 to spare, and the fifth brings room to -32 and
    // is hidden. A strip shorter than 32 returns here and leaves the previous layout, its counts
    // and the menu as they were.
    int room = int((vertical ? m_rectScene.height() : m_rectScene.width()) - reservedLength);
    if (room < 0)
        return;
    clearMenu();
    m_listShowIndex.clear();

    // A column has no direction; a row follows its first view.
    const QList<QGraphicsView*> sceneViews = views();
    const bool rightToLeft = !vertical && !sceneViews.isEmpty() && sceneViews.first()->layoutDirection() == Qt::RightToLeft;
    // Right to left, along is the right edge of the next tab, so the length is subtracted before
    // placing: at width 500 tabs 100 wide land at 395 and 295. Left to right it is the near edge
    // and grows after placing, giving 5 and 105.
    int along = rightToLeft ? int(sceneRect().width() - startMargin) : startMargin;
    int shown = 0;
    for (int index = 0; index < Count(); ++index) {
        TabItem* tab = m_listTabItems.at(index);
        const QRectF bounds = tab->boundingRect();
        const qreal length = vertical ? bounds.height() : bounds.width();
        // Once negative, room is never changed again, so a shorter tab further on stays hidden too
        // and the shown tabs are always the first ones of the list. The cast truncates towards
        // zero, so a shortfall of less than one pixel still fits.
        if (room >= 0)
            room = int(room - length);
        if (room < 0) {
            tab->hide();
            addMenuEntry(index);
            continue;
        }
        tab->SetSelPixmap(m_pmSelected);
        tab->SetUnSelPixmap(m_pmUnselected);
        tab->SetClosePixmap(m_pmClose);
        tab->SetCloseHoverPixmap(m_pmCloseHover);
        if (!vertical) {
            tab->SetTabLinePixmap(m_pmTabLine);
            tab->SetTextColor(m_colorText);
            tab->SetDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        }
        // Undoes the raised value that MoveCurItem() gives a dragged tab.
        tab->setZValue(0);
        tab->show();
        if (rightToLeft)
            along = int(along - length);
        tab->setPos(vertical ? QPointF(2, along) : QPointF(along, 2));
        if (!rightToLeft)
            along = int(along + length);
        // After a layout position and index are equal in this list; only a drag along the strip
        // makes them differ until the release.
        m_listShowIndex.append(index);
        addMenuEntry(index);
        ++shown;
    }
    m_iShowTabNum = shown;

    if (room >= 0) {
        m_pArrowItem->hide();
        return;
    }
    // 17 + 5 = 22 from the far edge. In a strip 500 wide the arrow stands at 478, while the tabs
    // end at 5 + 468 = 473 at the latest.
    const qreal arrowOffset = arrowLength + arrowEndMargin;
    if (vertical)
        m_pArrowItem->setPos(2, m_rectScene.height() - arrowOffset);
    else if (rightToLeft)
        m_pArrowItem->setPos(m_rectScene.left() + arrowEndMargin, 2);
    else
        m_pArrowItem->setPos(m_rectScene.right() - arrowOffset, 2);
    m_pArrowItem->show();
    m_pArrowItem->SetArrowPixmap(m_pmArrow);
    m_pArrowItem->SetSelPixmap(m_pmArrowSelected);
    m_pArrowItem->SetHoverPixmap(m_pmArrowHover);
    m_pArrowItem->SetUnSelPixmap(m_pmArrowUnselected);
}

void TabScene::clearMenu()
{
    // A layout may run inside the triggered() of one of these entries (a hidden tab chosen from the
    // menu is brought forward), so the entries are freed once that emission is over.
    const QList<QAction*> entries = m_pMenu->actions();
    for (QAction* entry : entries) {
        m_pMenu->removeAction(entry);
        entry->deleteLater();
    }
}

void TabScene::addMenuEntry(int index)
{
    const TabItem* tab = m_listTabItems.at(index);
    QAction* entry = m_pMenu->addAction(tab->GetIcon(), tab->GetText());
    // The index is right only for the current order, which is why each completed layout builds the
    // entries anew.
    entry->setData(index);
    connect(entry, &QAction::triggered, this, &TabScene::OnMenuItemClicked);
}

// Makes a tab current and always announces it, even if it was current already. An index past the
// shown tabs falls back to the last shown one: with 4 shown, 6 becomes 3. An invalid index, such
// as -1 for no current tab, does nothing and emits nothing.
void TabScene::ClickItem(int index)
{
    if (!ValidIndex(index))
        return;
    if (m_iShowTabNum > 0 && index >= m_iShowTabNum)
        index = m_iShowTabNum - 1;
    m_iCurrentIndex = index;
    // Both bounds are needed: a strip too short to lay out keeps its old m_iShowTabNum even after
    // tabs were removed.
    for (int shown = 0; shown < m_iShowTabNum && shown < Count(); ++shown)
        m_listTabItems.at(shown)->SetSelected(shown == m_iCurrentIndex);
    // Must stay the last statement, since a receiver may delete the strip.
    emit SignalCurrentChanged(m_iCurrentIndex);
}

void TabScene::OnItemSelected()
{
    // The cast pointer is only compared with the list, so a sender that is no longer in the strip
    // yields -1 and is ignored.
    const int index = m_listTabItems.indexOf(static_cast<TabItem*>(sender()));
    if (index < 0)
        return;
    if (index == m_iCurrentIndex)
        emit SignalTabDuplicateSelected(index);
    else
        ClickItem(index);
}

void TabScene::OnTabItemClosed()
{
    const int index = m_listTabItems.indexOf(static_cast<TabItem*>(sender()));
    if (index >= 0)
        emit SignalTabAboutToClose(index);
}

void TabScene::OnArrowClicked()
{
    const QList<QGraphicsView*> sceneViews = views();
    if (sceneViews.isEmpty())
        return;
    // For a column the menu opens past the strip's right edge. For a row it opens below: the arrow
    // stands at y 2, so the menu's corner comes to y 43, under the background of height 39.
    const QPointF offset = m_eLayoutDirect == LayoutVertical ? QPointF(int(sceneRect().width()), 0) : QPointF(2, 41);
    QGraphicsView* view = sceneViews.first();
    m_pMenu->popup(view->viewport()->mapToGlobal(view->mapFromScene(m_pArrowItem->scenePos() + offset)));
}

void TabScene::OnMenuItemClicked()
{
    const QAction* entry = qobject_cast<QAction*>(sender());
    if (!entry)
        return;
    m_pArrowItem->ResetMenuOpen();
    // Read before either branch below, as both emit signals and bringForward() also has the menu's
    // entries replaced.
    const int index = entry->data().toInt();
    if (!ValidIndex(index))
        return;
    if (index < m_iShowTabNum)
        ClickItem(index);
    else
        bringForward(index);
}

// The first change of the rectangle triggers the first real layout; until then m_rectScene is
// empty and layoutAlong() returns early.
void TabScene::OnSceneRectChanged(const QRectF& rect)
{
    m_rectScene = rect;
    m_pBackgroundItem->SetWidth(rect.width());
    LayoutItems();
}

void TabScene::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // Steps through the shown tabs without wrapping. On the last of 4 shown tabs the target 4
    // becomes 3, which is announced again; on the first, scrolling back gives -1, which
    // ClickItem() ignores.
    int target = event->delta() <= 0 ? m_iCurrentIndex + 1 : m_iCurrentIndex - 1;
    if (target >= m_iShowTabNum)
        target = m_iShowTabNum - 1;
    QPointer<TabScene> self(this);
    ClickItem(target);
    if (self)
        QGraphicsScene::wheelEvent(event);
}

// Dragging along the strip, out of it and into it.

void TabScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    if (m_bDragEnable) {
        // Only a press away from the background and the arrow arms a drag. The flags are set
        // before the base class delivers the press, because receivers reached from there may
        // delete the strip.
        const QGraphicsItem* item = itemAt(event->scenePos(), QTransform());
        if (item != m_pBackgroundItem && item != m_pArrowItem) {
            m_bLeftPressed = event->buttons().testFlag(Qt::LeftButton);
            m_bDropped = false;
            m_bDragOut = false;
        }
    }
    QGraphicsScene::mousePressEvent(event);
}

void TabScene::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (!event->buttons().testFlag(Qt::LeftButton)) {
        QGraphicsScene::mouseMoveEvent(event);
        return;
    }
    // Fixed tabs stay put, and after a drop or a drag out nothing moves until the next press
    // clears those flags. These moves are not passed on to the items.
    if (!m_bLeftPressed || m_bDragOut || m_bDropped || m_listTabItems.isEmpty() || !ValidIndex(m_iCurrentIndex) || m_iCurrentIndex < m_iFixedTabNum)
        return;

    const bool vertical = m_eLayoutDirect == LayoutVertical;
    auto along = [vertical](const QPointF& point) { return vertical ? point.y() : point.x(); };
    const int delta = int(along(event->scenePos()) - along(event->lastScenePos()));
    MoveCurItem(delta);

    // Movement below zero looks at the previous position in m_listShowIndex, other movement at the
    // next.
    const int next = GetNextMoveItemIndex(delta < 0);
    if (!ValidIndex(next))
        return;
    TabItem* current = m_listTabItems.at(m_iCurrentIndex);
    TabItem* neighbour = m_listTabItems.at(next);
    const QRectF neighbourBounds = neighbour->boundingRect();
    const qreal neighbourLength = vertical ? neighbourBounds.height() : neighbourBounds.width();
    // The pass happens at half the neighbour's length. A tab 100 wide dragged from 5 towards a
    // neighbour 80 wide at 105 passes it at 66, where the distance is 39; the neighbour then jumps
    // by the dragged tab's length, from 105 to 5.
    if (qAbs(along(current->scenePos()) - along(neighbour->scenePos())) < neighbourLength / 2) {
        const QRectF currentBounds = current->boundingRect();
        const int step = int(vertical ? currentBounds.height() : currentBounds.width());
        const int jump = delta < 0 ? step : -step;
        neighbour->moveBy(vertical ? 0 : jump, vertical ? jump : 0);
        // Only the display order changes here. m_listTabItems and m_iCurrentIndex keep the old
        // order until the release, so indices stay valid during the drag.
        m_listShowIndex.swapItemsAt(m_listShowIndex.indexOf(m_iCurrentIndex), m_listShowIndex.indexOf(next));
    }
    QGraphicsScene::mouseMoveEvent(event);
}

void TabScene::MoveCurItem(int delta)
{
    if (!ValidIndex(m_iCurrentIndex))
        return;
    // Set even if the tab cannot move any further, so that the release always runs a layout and
    // snaps it into place.
    m_bMoving = true;
    TabItem* current = m_listTabItems.at(m_iCurrentIndex);
    current->setZValue(movingZValue);

    const QRectF bounds = current->boundingRect();
    const bool vertical = m_eLayoutDirect == LayoutVertical;
    const qreal arrowRoom = m_pArrowItem->isVisible() ? 22 : 0;
    // The limits apply to the tab's near corner. In a row 500 wide with the arrow visible, a tab
    // 100 wide may stand from 5 to 500 - 100 - 5 - 22 = 373. A step that would leave this range is
    // dropped whole, not shortened.
    const QRectF allowed = vertical ? m_rectScene.adjusted(0, startMargin, 0, -bounds.height() - startMargin - arrowRoom)
                                    : m_rectScene.adjusted(startMargin, 0, -bounds.width() - startMargin - arrowRoom, 0);
    const QPointF moved = current->pos() + (vertical ? QPointF(0, delta) : QPointF(delta, 0));
    if (allowed.contains(moved))
        current->setPos(moved);
}

// Positions below m_iFixedTabNum are refused, so a dragged tab never passes into the fixed block.
// Returns the neighbour's index in m_listTabItems, or -1 if there is none to pass.
int TabScene::GetNextMoveItemIndex(bool backward)
{
    const int position = m_listShowIndex.indexOf(m_iCurrentIndex) + (backward ? -1 : 1);
    if (position >= m_iFixedTabNum && position < m_iShowTabNum && position >= 0 && position < m_listShowIndex.size())
        return m_listShowIndex.at(position);
    return -1;
}

void TabScene::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    QPointer<TabScene> self(this);
    if (m_bMoving) {
        const int current = m_iCurrentIndex;
        // Turns the display order into single moves, pulling forward each tab whose old index lies
        // behind its position. Tab A of A B C D dragged to place 2 leaves the list 1 2 0 3:
        // move(1, 0) gives B A C D, move(2, 1) gives B C A D, and the rest already fit.
        for (int position = 0; position < m_listShowIndex.size(); ++position) {
            const int from = m_listShowIndex.at(position);
            if (position < from) {
                m_listTabItems.move(from, position);
                emit SignalTabMoved(from, position);
                if (!self)
                    return;
            }
        }
        // The current tab's new index is its position in the display order, read before the layout
        // clears that list; in the example above, 0 becomes 2.
        m_iCurrentIndex = m_listShowIndex.indexOf(current);
        m_bMoving = false;
        LayoutItems();
        if (!self)
            return;
    }
    m_bLeftPressed = false;
    QGraphicsScene::mouseReleaseEvent(event);
}

bool TabScene::event(QEvent* event)
{
    if (event->type() == QEvent::GraphicsSceneMouseMove) {
        auto* mouseEvent = static_cast<QGraphicsSceneMouseEvent*>(event);
        // Checked ahead of mouseMoveEvent(), so leaving the strip turns the move into a drag out.
        // Fixed tabs never leave this way, and m_bDragOut keeps a second drag from starting within
        // the same press.
        if (m_bLeftPressed && ValidIndex(m_iCurrentIndex) && m_iCurrentIndex >= m_iFixedTabNum && !m_bDragOut
            && !m_rectScene.contains(mouseEvent->scenePos())) {
            if (dragOut(mouseEvent))
                return true;
        }
    } else if (event->type() == QEvent::GraphicsSceneDragLeave) {
        // Takes back the mark that OnDragEnterHideItem() put on the last shown tab.
        if (TabItem* last = lastShownTab())
            last->SetDragOver(false);
    }
    return QGraphicsScene::event(event);
}

// Removes the current tab and runs it as a drag until it is dropped. Returns true if the move
// event is finished with, which includes the strip having been deleted, and false if a strip took
// the tab.
bool TabScene::dragOut(QGraphicsSceneMouseEvent* event)
{
    if (TabItem* last = lastShownTab())
        last->SetDragOver(false);
    m_bDragOut = true;
    // The tab leaves, so there is nothing left to settle at the release.
    m_bMoving = false;
    m_varDragOutData = TabData(m_iCurrentIndex);

    const TabItem* tab = m_listTabItems.at(m_iCurrentIndex);
    // Everything is copied before RemoveTab(), after which the tab must not be used.
    TabStrip::TabRecord record;
    record.text = tab->GetText();
    record.data = m_varDragOutData;
    record.index = m_iCurrentIndex;
    record.toolTip = tab->GetToolTip();
    record.icon = tab->GetIcon();
    QMimeData* payload = TabStrip::CreatePayload(record);

    // Receivers of the removal, of the leave and of anything during the drag's own event loop may
    // delete the strip; a deleted strip reports the event handled and touches nothing more.
    QPointer<TabScene> self(this);
    const QPointer<QWidget> source = event->widget();
    // Until setMimeData() hands the payload to the drag nobody else owns it, so an early exit has
    // to free it.
    const auto gone = [&self, payload] {
        if (self)
            return false;
        delete payload;
        return true;
    };
    RemoveTab(m_iCurrentIndex);
    if (gone())
        return true;
    emit SignalDragLeaveTabBar();
    if (gone())
        return true;
    if (event->widget() && !source) {
        // The view the drag started in went with those receivers: the drag ends where it began,
        // taken by nobody.
        delete payload;
        m_bLeftPressed = false;
        emit SignalDragOutTabBar();
        return true;
    }

    // The platform may free the drag and its payload before exec() returns (a cancelled drag).
    QPointer<QDrag> drag = new QDrag(event->widget());
    QPointer<QMimeData> sent = payload;
    drag->setMimeData(payload);
    if (!m_pmDragOut.isNull())
        drag->setPixmap(m_pmDragOut);
    const Qt::DropAction result = drag->exec(Qt::MoveAction);
    // Both pointers are read through QPointer after exec(). If the drag is already gone, the tab
    // counts as not taken.
    const bool taken = drag && drag->target();
    if (!self)
        return true;

    if (sent && TabStrip::IsRefused(sent)) {
        // The strip it was dropped on already holds an equal tab: the tab comes back where it was.
        m_bLeftPressed = false;
        // If the tab was the last of 4, its index 3 is now equal to Count(), so it is appended and
        // lands at 3 again.
        const int index = InsertTab(record.index, record.icon, record.text, record.data, false);
        if (!self)
            return true;
        if (index >= 0) {
            // InsertTab() takes no tool tip and selects by the old current index, so both are put
            // right here and laid out once more.
            SetTabToolTip(index, record.toolTip);
            m_iCurrentIndex = index;
            LayoutItems();
            if (self)
                emit SignalTabDragAdded(index);
        }
        return true;
    }
    if (result == Qt::IgnoreAction || (result == Qt::MoveAction && !taken)) {
        m_bLeftPressed = false;
        emit SignalDragOutTabBar();
        return true;
    }
    return false;
}

void TabScene::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    QGraphicsScene::dragEnterEvent(event);
    const QMimeData* payload = event->mimeData();
    if (!TabStrip::IsValidPayload(payload)) {
        event->ignore();
        return;
    }
    for (int shown = 0; shown < m_iShowTabNum && shown < Count(); ++shown)
        m_listTabItems.at(shown)->update();
    m_pBackgroundItem->update();

    const TabStrip::TabRecord record = TabStrip::ReadPayload(payload);
    // Replaces the tab left by an earlier drag that entered without dropping. The new one stays
    // outside the scene and only carries the values for DragDropItem().
    delete m_pDragTabItem;
    m_pDragTabItem = new TabItem(record.icon, record.text);
    m_pDragTabItem->SetToolTip(record.toolTip);
    m_pDragTabItem->setData(TabStrip::DataKey, record.data);
}

void TabScene::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    // Decided before the items see the drop: an item that takes it inserts the pending tab.
    const bool refused = IsExistDragTab();
    QGraphicsScene::dropEvent(event);
    if (!refused)
        return;
    // Taking an equal tab would leave the dragged one in no strip at all: the drop is refused and
    // the source is told, so that it can put the tab back.
    if (TabItem* last = lastShownTab())
        last->SetDragOver(false);
    TabStrip::MarkRefused(event->mimeData());
    event->setDropAction(Qt::IgnoreAction);
    event->ignore();
    delete m_pDragTabItem;
    m_pDragTabItem = nullptr;
}

void TabScene::OnDragDropItem(int, bool dropLeft)
{
    const int index = m_listTabItems.indexOf(static_cast<TabItem*>(sender()));
    if (index < 0 || IsExistDragTab())
        return;
    // m_iCurrentIndex doubles as the insertion place for DragDropItem(), so the dropped tab also
    // becomes current. The fixed block is kept whole: with 2 fixed tabs, a drop in front of tab 0
    // goes to 2.
    m_iCurrentIndex = qMax(dropLeft ? index : index + 1, m_iFixedTabNum);
    DragDropItem();
}

void TabScene::OnDragEnterHideItem()
{
    if (TabItem* last = lastShownTab())
        last->SetDragOver(true);
}

void TabScene::OnDropAtHideItem()
{
    if (IsExistDragTab())
        return;
    if (TabItem* last = lastShownTab())
        last->SetDragOver(false);
    // With 4 of 6 tabs shown the new tab takes place 3, because 4 would lie behind the last one
    // that fits. With all 4 of 4 shown it gets 4 and is appended.
    m_iCurrentIndex = qMax(m_iShowTabNum < Count() ? m_iShowTabNum - 1 : m_iShowTabNum, m_iFixedTabNum);
    DragDropItem();
}

void TabScene::DragDropItem()
{
    // Stops mouseMoveEvent() from moving tabs until the next press.
    m_bDropped = true;
    m_bLeftPressed = false;
    if (!m_pDragTabItem)
        return;
    QPointer<TabScene> self(this);
    const int index = InsertTab(m_iCurrentIndex, m_pDragTabItem->GetIcon(), m_pDragTabItem->GetText(), m_pDragTabItem->data(TabStrip::DataKey), false);
    if (!self)
        return;
    if (index >= 0) {
        m_listTabItems.at(index)->SetToolTip(m_pDragTabItem->GetToolTip());
        emit SignalTabDragAdded(index);
        if (!self)
            return;
        LayoutItems();
        if (!self)
            return;
    }
    // Freed only after the receivers of SignalTabDragAdded have run, so GetDragOutTab() still
    // answers them. If one of them deleted the strip, the destructor has freed it already, hence
    // the returns above.
    delete m_pDragTabItem;
    m_pDragTabItem = nullptr;
}

// Tabs are equal if data and text match; icon and tool tip do not count. Two tabs without data are
// therefore equal by text alone. A tab dropped back on its own strip does not meet itself, since
// dragOut() has already removed it from the list.
bool TabScene::IsExistDragTab()
{
    if (!m_pDragTabItem)
        return false;
    const QVariant data = m_pDragTabItem->data(TabStrip::DataKey);
    const QString text = m_pDragTabItem->GetText();
    for (const TabItem* tab : qAsConst(m_listTabItems)) {
        if (tab->data(TabStrip::DataKey) == data && tab->GetText() == text)
            return true;
    }
    return false;
}

}
