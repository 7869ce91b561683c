/*
 * Shows named groups of pictures page by page, each group under a title bar that can fold it.
 * PictureGroup keeps names, picture paths and folded state by group serial. When groups or folding
 * change, or the widget is resized, PagingByGroup() has PageGroups() cut the groups into a flat
 * list of entries; a group that runs over several pages has one entry on each. No widgets are made
 * at that point: the page strip's SignalShowPage, or a direct call, leads to ShowGroupPage(),
 * which drops the old page and builds title bars and picture lists from the entries of the new
 * one. Selection queries therefore cover the shown page only.
 */
#include "PictureList/PictureGroup.h"

#include "Button/PushButton.h"
#include "PictureList/PicLabel.h"
#include "PictureList/PicLabelList.h"
#include "Table/PagerCtrl.h"

#include <QApplication>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QStyle>

#include <algorithm>

namespace kelui {

namespace {

    void reportUnknown(uint groupLsh) { qDebug() << "GroupLsh " << groupLsh << "is not existed."; }

    const int kRowGap = 5;

    // The shown lists that still exist, in ascending group serial.
    QList<PicLabelList*> aliveLists(const QMap<uint, QPointer<PicLabelList>>& lists)
    {
        QList<PicLabelList*> alive;
        for (PicLabelList* list : lists) {
            if (list)
                alive << list;
        }
        return alive;
    }

}

// Walks the groups from top to bottom, using up the height left on the current page, and opens a
// new page when a title plus one row no longer fits. Example used below: area 440 × 300, cell 102
// × 102, title 30, indent 20, and a group of 10 pictures.
GroupPaging PageGroups(const QList<PicGroupRun>& groups, uint currentGroup, QSize area, QSize cell, int titleHeight, int indent)
{
    const int aw = area.width();
    const int ah = area.height();
    const int cw = cell.width();
    const int ch = cell.height();
    GroupPaging result;
    // Guarantees at least one column, so that the row filling below always makes progress. The
    // early return leaves paged unset, and PagingByGroup() then keeps its previous layout.
    if (aw < indent + cw + 3 || ah < ch)
        return result;
    // Each column takes the cell plus 3 pixels: (440 - 20) / 105 gives 4 columns. A row takes 102
    // + 5 = 107 pixels.
    const int columns = (aw - indent) / (cw + 3);
    const int rowHeight = ch + kRowGap;
    int page = 1;
    int room = ah;
    for (const PicGroupRun& group : groups) {
        // A group filtered out still gets an entry, on page 0. ShowGroupPage() refuses page 0, so
        // the entry is never built, and being below every real page number it does not end that
        // method's scan early.
        if (currentGroup != 0 && group.uGroupLsh != currentGroup) {
            tagGroupPicInfo hidden;
            hidden.uGroupLsh = group.uGroupLsh;
            hidden.iPageNo = 0;
            result.layout << hidden;
            continue;
        }
        if (room < titleHeight + rowHeight) {
            ++page;
            room = ah;
        }
        // The title is charged before the pictures are placed: 300 - 35 leaves 265. A folded group
        // uses up this much and nothing more.
        room -= titleHeight + kRowGap;
        tagGroupPicInfo entry;
        entry.uGroupLsh = group.uGroupLsh;
        entry.iPageNo = page;
        entry.iX = indent - 3;
        // This is the top of the picture area, not of the title: 300 - 265 + 5 = 40.
        // MakeTitleBar() puts the bar titleHeight above it, here at 10.
        entry.iY = ah - room + kRowGap;
        if (group.bFolded) {
            result.layout << entry;
            continue;
        }
        const int count = group.listPicPath.size();
        int left = count;
        int rows = 0;
        // Places whole rows while they fit and updates room, left and rows together. With 265
        // pixels and 10 pictures it places 2 rows of 4, leaving room 51 and left 2. A last row
        // that is only partly filled still costs a full row, and left stops at 0.
        auto fillRows = [&] {
            for (; left > 0 && room >= rowHeight; ++rows) {
                room -= rowHeight;
                left = std::max(0, left - columns);
            }
        };
        fillRows();
        // Also taken by a group without pictures: its entry has no paths, so ShowGroupPage()
        // builds just the title bar.
        if (left == 0) {
            entry.iHeight = rowHeight * rows + kRowGap;
            entry.listPicPath = group.listPicPath;
            result.layout << entry;
            continue;
        }
        // The group goes on, so its list takes all the remaining height: 214 + 51 = 265. It ends
        // at 40 + 265 = 305, which is 5 below the area but inside the group box, as
        // PagingByGroup() keeps 16 pixels back.
        entry.iHeight = rowHeight * rows + room;
        entry.listPicPath = group.listPicPath.mid(0, count - left);
        result.layout << entry;
        while (left > 0) {
            // Pictures already put on earlier pages, 8 in the example. It has to be read before
            // fillRows() lowers left, because it is the start of the next slice; that slice then
            // holds 10 - 0 - 8 = 2 paths.
            const int placed = count - left;
            ++page;
            // A continuation page has no title, so its list starts at y 8 and only those 8 pixels
            // are lost. In the example 292 pixels take the last row, and the 185 left over serve
            // the next group on the same page.
            room = ah - 8;
            rows = 0;
            fillRows();
            // A page that holds no row would be followed by endless such pages.
            if (rows == 0)
                return GroupPaging();
            tagGroupPicInfo next;
            next.bShowTitle = false;
            next.uGroupLsh = group.uGroupLsh;
            next.iPageNo = page;
            next.iX = indent - 3;
            next.iY = 8;
            next.iHeight = rowHeight * rows + kRowGap;
            next.listPicPath = group.listPicPath.mid(placed, count - left - placed);
            result.layout << next;
        }
    }
    // Set only after every group has been placed. The page count is at least 1, even without
    // groups.
    result.paged = true;
    result.pageCount = uint(page);
    return result;
}

TitleBar::TitleBar(const QString& name, uint groupLsh, QWidget* parent)
    : QFrame(parent)
    , m_uGroupLsh(groupLsh)
{
    setObjectName(QStringLiteral("CTitleBar"));
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(3);
    m_pLayout->setContentsMargins(6, 0, 6, 0);

    m_pExInfoButton = new PushButton(this);
    m_pExInfoButton->setObjectName(QStringLiteral("m_pExInfoButton"));
    m_pExInfoButton->setFixedSize(24, 24);
    m_pExInfoButton->hide();
    m_pLayout->addWidget(m_pExInfoButton);

    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    // Keeps a group name that contains markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(name);
    label->setToolTip(name);
    m_pLayout->addWidget(label);
    // The stretching spacer pushes the expand button, and the buttons that AddButton() puts before
    // it, to the right edge.
    m_pLayout->addItem(new QSpacerItem(6, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    m_pExpandButton = new PushButton(this);
    m_pExpandButton->setObjectName(QStringLiteral("m_pExpandButton"));
    m_pExpandButton->setFixedSize(22, 22);
    m_pLayout->addWidget(m_pExpandButton);
    SetExpandState(true);

    connect(m_pExInfoButton, &PushButton::SignalMouseEnter, this, &TitleBar::SignalShowExInfo);
    connect(m_pExInfoButton, &PushButton::SignalMouseLeave, this, &TitleBar::SignalHideExInfo);
    connect(m_pExpandButton, &QPushButton::clicked, this, &TitleBar::SignalExpandBtnClicked);
}

TitleBar::~TitleBar() = default;

// Adds a button left of the expand button, which stays last. If an id is used again,
// SetButtonEnabled() reaches the newer button.
void TitleBar::AddButton(int id, const QString& text, const QString& tips, const QIcon& icon)
{
    auto* button = new PushButton(this);
    button->setFixedSize(32, 24);
    if (!icon.isNull())
        button->setIcon(icon);
    if (!text.isEmpty())
        button->setText(text);
    if (!tips.isEmpty())
        button->setToolTip(tips);
    m_pLayout->insertWidget(m_pLayout->indexOf(m_pExpandButton), button);
    m_mapButtons.insert(id, button);
    connect(button, &QPushButton::clicked, this, &TitleBar::OnBtnClicked);
}

void TitleBar::SetButtonEnabled(int id, bool enabled)
{
    // An unknown id yields a null pointer and is ignored.
    if (PushButton* button = m_mapButtons.value(id))
        button->setEnabled(enabled);
}

void TitleBar::SetExpandState(bool expanded)
{
    m_pExpandButton->setObjectName(expanded ? QStringLiteral("m_pExpandButton") : QStringLiteral("m_pFoldButton"));
    m_pExpandButton->setToolTip(expanded ? tr("Shrink") : tr("Expand"));
    // A skin's style sheet tells the two looks apart by object name; the arrow serves without one.
    m_pExpandButton->setIcon(style()->standardIcon(expanded ? QStyle::SP_TitleBarShadeButton : QStyle::SP_TitleBarUnshadeButton));
    // Changing the object name does not make Qt match the style sheet rules again; unpolishing and
    // polishing does, and it has to follow the renaming.
    m_pExpandButton->style()->unpolish(m_pExpandButton);
    m_pExpandButton->style()->polish(m_pExpandButton);
}

void TitleBar::SetExInfoVisible(bool visible) { m_pExInfoButton->setVisible(visible); }

uint TitleBar::GetGroupLsh() const { return m_uGroupLsh; }

void TitleBar::OnBtnClicked()
{
    // The button that took a number over answers for it; an overridden one still reports its old number.
    auto* button = qobject_cast<PushButton*>(sender());
    // The clicked signal carries no id, so the sender is searched for among the map's values. A
    // button the map does not hold ends the loop without a signal.
    for (auto it = m_mapButtons.cbegin(); it != m_mapButtons.cend(); ++it) {
        if (it.value() == button) {
            Q_EMIT SignalBtnClicked(it.key(), m_uGroupLsh);
            return;
        }
    }
}

void TitleBar::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Accepting the event keeps it from going on to the parent widget.
    event->accept();
    Q_EMIT SignalDbClicked(m_uGroupLsh);
}

void TitleBar::enterEvent(QEvent* event)
{
    QFrame::enterEvent(event);
    Q_EMIT SignalEnter();
}

void TitleBar::leaveEvent(QEvent* event)
{
    QFrame::leaveEvent(event);
    Q_EMIT SignalLeave();
}

PictureGroup::PictureGroup(QWidget* parent)
    : QFrame(parent)
{
    m_pGroupBox = new QFrame(this);
    m_pGroupBox->setObjectName(QStringLiteral("m_pGroupBox"));
    m_pGroupBox->show();
    m_pPageInfo = new PageInfo(this);
    m_pPageInfo->show();
    connect(m_pPageInfo, &PageInfo::SignalShowPage, this, &PictureGroup::OnShowPage);
}

PictureGroup::~PictureGroup() = default;

// Cells are 2 pixels larger than the pictures in both directions. The sizes are only stored and
// take effect at the next paging, so they belong before the first group is added.
void PictureGroup::Init(uint titleHeight, uint picWidth, uint picHeight, uint indent)
{
    m_iTitleHeight = int(titleHeight);
    m_iCellWidth = int(picWidth) + 2;
    m_iCellHeight = int(picHeight) + 2;
    m_iIndent = int(indent);
}

uint PictureGroup::AddPicGroup(const QString& strGroupName, const QList<QString>& pictures)
{
    Q_ASSERT_X(!strGroupName.isEmpty(), "PictureGroup::AddPicGroup", "!strGroupName.isEmpty()");
    // Counting on from the last serial keeps the list ascending, so map order by serial matches
    // display order. With groups 1, 2, 3, deleting 2 makes the next one 4, while deleting 3 makes
    // it 3 again.
    const uint serial = m_listGroupLsh.isEmpty() ? 1 : m_listGroupLsh.last() + 1;
    m_listGroupLsh << serial;
    m_listGroupNames << strGroupName;
    m_mapGroupPics.insert(serial, pictures);
    PagingByGroup();
    return serial;
}

void PictureGroup::AddPicList(uint groupLsh, const QList<QString>& pictures)
{
    if (!m_listGroupLsh.contains(groupLsh)) {
        qDebug() << "The group is not existed.";
        return;
    }
    // Replaces the group's pictures; the old ones are not kept.
    m_mapGroupPics.insert(groupLsh, pictures);
    PagingByGroup();
}

bool PictureGroup::ModifyPicGroup(uint groupLsh, const QString& name, const QList<QString>& pictures)
{
    const int index = m_listGroupLsh.indexOf(groupLsh);
    if (index < 0) {
        reportUnknown(groupLsh);
        return false;
    }
    m_listGroupNames[index] = name;
    m_mapGroupPics.insert(groupLsh, pictures);
    PagingByGroup();
    return true;
}

bool PictureGroup::DelPicGroup(uint groupLsh)
{
    const int index = m_listGroupLsh.indexOf(groupLsh);
    if (index < 0) {
        reportUnknown(groupLsh);
        return false;
    }
    // Serials and names are parallel lists, so both must lose the same index.
    m_listGroupLsh.removeAt(index);
    m_listGroupNames.removeAt(index);
    m_mapGroupPics.remove(groupLsh);
    // The serial's folded state, disabled title buttons and place as the one group shown stay:
    // a caller that deletes the last group and adds one again gets the serial back with them.
    PagingByGroup();
    return true;
}

// Replaces the whole set of title buttons with a copy of the list. Bars already shown are not
// touched; MakeTitleBar() reads the set for each new bar.
void PictureGroup::AddButtoninTitle(QList<tagTitleBtnInfo>* buttons)
{
    if (buttons)
        m_listTitleBtns = *buttons;
}

// Serial 0 changes the default state for all groups; any other serial changes that group's own
// list of disabled ids. Both are read when title bars are made, so a bar on screen keeps its look
// until its page is built again.
void PictureGroup::UpdateTitleBtn(int btnId, bool enable, uint groupLsh)
{
    if (groupLsh == 0) {
        for (tagTitleBtnInfo& button : m_listTitleBtns) {
            if (button.iBtnId == btnId) {
                button.bEnable = enable;
                break;
            }
        }
        return;
    }
    if (!m_listGroupLsh.contains(groupLsh))
        return;
    if (enable)
        m_mapDisabledBtns[groupLsh].removeOne(btnId);
    else
        m_mapDisabledBtns[groupLsh] << btnId;
}

// Builds the page from its entries. The result is true when an entry of a later page follows, and
// false on the last page as well as for a page out of range.
bool PictureGroup::ShowGroupPage(uint page)
{
    if (page == 0 || page > m_uPageCount)
        return false;
    ClearShownPage();
    m_uCurPage = page;
    for (int i = 0; i < m_listLayout.size(); ++i) {
        tagGroupPicInfo& entry = m_listLayout[i];
        // Entries stand in ascending page order apart from those on page 0, so the first one
        // beyond the page ends the work.
        if (entry.iPageNo > int(page))
            return true;
        if (entry.iPageNo != int(page))
            continue;
        if (entry.bShowTitle)
            MakeTitleBar(entry);
        if (!entry.listPicPath.isEmpty()) {
            MakePicList(entry);
            // Remembers the entry's index in m_listLayout, from which GetSelectedPics() works out
            // how many of the group's pictures come earlier. The index holds only for the layout
            // this page was built from.
            m_mapShownEntries.insert(entry.uGroupLsh, i);
        }
    }
    return false;
}

void PictureGroup::OnShowPage(uint page) { ShowGroupPage(page); }

// Limits the display to one group; 0 shows all of them. Asking again for the same single group
// succeeds without a new paging.
bool PictureGroup::ShowCurGroup(uint groupLsh)
{
    if (groupLsh != 0 && !m_listGroupLsh.contains(groupLsh))
        return false;
    if (groupLsh != 0 && groupLsh == m_uCurGroup)
        return true;
    m_uCurGroup = groupLsh;
    PagingByGroup();
    return true;
}

void PictureGroup::ExpandAllPicList()
{
    if (m_listFolded.isEmpty())
        return;
    m_listFolded.clear();
    PagingByGroup();
}

void PictureGroup::FoldAllPicList()
{
    // Folds the groups present now; one added later under a new serial starts expanded.
    m_listFolded = m_listGroupLsh;
    PagingByGroup();
}

uint PictureGroup::GetPageNO() const { return m_uCurPage; }

uint PictureGroup::GetPageCtrlHeiht() const { return m_pPageInfo ? uint(m_pPageInfo->height()) : 0; }

bool PictureGroup::GetSelectedPics(QList<PicBaseLabel*>* out) const
{
    if (!out)
        return false;
    for (PicLabelList* list : aliveLists(m_mapShownLists)) {
        QList<PicBaseLabel*> labels;
        list->GetPicLabels(&labels);
        for (PicBaseLabel* label : qAsConst(labels)) {
            if (label->IsSelected())
                *out << label;
        }
    }
    return true;
}

// Gives positions within the whole group, counted from 1, for the groups with a list on the shown
// page. A group with nothing selected gets an empty list, and keys already in out for other groups
// stay.
bool PictureGroup::GetSelectedPics(QMap<unsigned int, QList<unsigned int>>* out) const
{
    if (!out)
        return false;
    for (auto it = m_mapShownLists.cbegin(); it != m_mapShownLists.cend(); ++it) {
        if (!it.value())
            continue;
        // List serials restart at 1 on every page. If 8 pictures of the group stand on the first
        // page, the second picture on the next page has serial 2 and is reported as 10.
        const int before = PicturesBefore(m_mapShownEntries.value(it.key()));
        QList<unsigned int> positions;
        const QList<unsigned int> selected = it.value()->GetSelectedPics(nullptr);
        for (uint serial : selected)
            positions << serial + uint(before);
        out->insert(it.key(), positions);
    }
    return true;
}

// Finds a list only while its group has pictures on the shown page. On failure out is left as it
// was.
bool PictureGroup::GetPicListbyLsh(uint groupLsh, PicLabelList** out) const
{
    if (!m_listGroupLsh.contains(groupLsh)) {
        qDebug() << "The group is not existed.";
        return false;
    }
    PicLabelList* list = m_mapShownLists.value(groupLsh);
    if (!list || !out)
        return false;
    *out = list;
    return true;
}

// Moves the selection from the first selected label to the one after it, going on to the next list
// that has labels. At the last label of the page nothing changes, and the page is not turned.
void PictureGroup::OnMoveToNext()
{
    const QList<PicLabelList*> lists = aliveLists(m_mapShownLists);
    for (int i = 0; i < lists.size(); ++i) {
        QList<PicBaseLabel*> labels;
        lists[i]->GetPicLabels(&labels);
        const auto selected = std::find_if(labels.cbegin(), labels.cend(), [](PicBaseLabel* label) { return label->IsSelected(); });
        if (selected == labels.cend())
            continue;
        if (selected + 1 != labels.cend()) {
            (*selected)->SetSelected(false);
            (*(selected + 1))->SetSelected(true);
            return;
        }
        for (int j = i + 1; j < lists.size(); ++j) {
            QList<PicBaseLabel*> nextLabels;
            lists[j]->GetPicLabels(&nextLabels);
            if (!nextLabels.isEmpty()) {
                (*selected)->SetSelected(false);
                nextLabels.first()->SetSelected(true);
                return;
            }
        }
        return;
    }
}

void PictureGroup::OnLabelClicked()
{
    // The comparison is exact: Ctrl alone keeps the selections of the other lists, while Ctrl
    // together with Shift clears them like a plain click.
    if (QApplication::keyboardModifiers() == Qt::ControlModifier)
        return;
    for (PicLabelList* list : aliveLists(m_mapShownLists))
        list->SetNoSelectedPic();
}

void PictureGroup::OnTitleBarDbClicked(uint groupLsh)
{
    // A folded group, or one without pictures on this page, has no list here, so the double click
    // does nothing.
    if (PicLabelList* list = m_mapShownLists.value(groupLsh))
        list->SelectAllPics();
}

void PictureGroup::OnExpandBtnClicked()
{
    auto* bar = qobject_cast<TitleBar*>(sender());
    if (!bar)
        return;
    const uint groupLsh = bar->GetGroupLsh();
    if (m_listFolded.contains(groupLsh))
        m_listFolded.removeAll(groupLsh);
    else
        m_listFolded << groupLsh;
    PagingByGroup();
}

void PictureGroup::OnShowTitleExInfo()
{
    if (auto* bar = qobject_cast<TitleBar*>(sender()))
        Q_EMIT SignalShowTitleExInfo(bar->GetGroupLsh(), mapToGlobal(bar->pos()), true);
}

void PictureGroup::OnHideTitleExInfo()
{
    if (auto* bar = qobject_cast<TitleBar*>(sender()))
        Q_EMIT SignalShowTitleExInfo(bar->GetGroupLsh(), bar->pos(), false);
}

void PictureGroup::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    const int w = event->size().width();
    const int h = event->size().height();
    const int stripHeight = m_pPageInfo->height();
    m_pGroupBox->setGeometry(0, 0, w, h - stripHeight);
    // Right below the group box: the strip is 32 pixels high, so a fixed 30 from the bottom would
    // cut its last two rows off and lay it over the box.
    m_pPageInfo->setGeometry(0, h - stripHeight, w, stripHeight);
    PagingByGroup();
}

bool PictureGroup::PagingByGroup()
{
    // The margins kept back here leave space for the offsets added in the layout, such as the 5
    // pixels by which a full list passes the area's height.
    const int aw = m_pGroupBox->width() - 8;
    const int ah = m_pGroupBox->height() - 16;
    QList<PicGroupRun> groups;
    for (uint serial : qAsConst(m_listGroupLsh)) {
        PicGroupRun run;
        run.uGroupLsh = serial;
        run.listPicPath = m_mapGroupPics.value(serial);
        run.bFolded = m_listFolded.contains(serial);
        groups << run;
    }
    const GroupPaging paging = PageGroups(groups, m_uCurGroup, QSize(aw, ah), QSize(m_iCellWidth, m_iCellHeight), m_iTitleHeight, m_iIndent);
    // Too small an area leaves the layout, page count and area sizes as they were, so they still
    // belong together.
    if (!paging.paged)
        return false;
    m_iAreaWidth = aw;
    m_iAreaHeight = ah;
    m_listLayout = paging.layout;
    m_uPageCount = paging.pageCount;
    // Folding or deleting can shorten the layout; the last page is then taken. As the count is at
    // least 1, this never gives 0.
    if (m_uCurPage > m_uPageCount)
        m_uCurPage = m_uPageCount;
    m_pPageInfo->SetPageInfo(m_uPageCount);
    m_pPageInfo->ShowSelectedPage(m_uCurPage);
    // Without groups the count is still 1, so the strip has to be told to hide its pages.
    if (m_listGroupLsh.isEmpty())
        m_pPageInfo->HideAllPage();
    return true;
}

void PictureGroup::ClearShownPage()
{
    // A bar or list may be the sender of the signal that led here: delete them later.
    for (TitleBar* bar : qAsConst(m_listShownBars)) {
        // Hidden at once, because deletion waits for the event loop and the old widgets would
        // otherwise lie among the new ones.
        bar->hide();
        bar->deleteLater();
    }
    for (PicLabelList* list : aliveLists(m_mapShownLists)) {
        list->hide();
        list->deleteLater();
    }
    m_listShownBars.clear();
    m_mapShownLists.clear();
    m_mapShownEntries.clear();
}

void PictureGroup::MakeTitleBar(const tagGroupPicInfo& entry)
{
    const QString name = m_listGroupNames.value(m_listGroupLsh.indexOf(entry.uGroupLsh));
    auto* bar = new TitleBar(name, entry.uGroupLsh, m_pGroupBox);
    for (const tagTitleBtnInfo& button : qAsConst(m_listTitleBtns)) {
        bar->AddButton(button.iBtnId, button.strText, button.strTips, button.icon);
        bar->SetButtonEnabled(button.iBtnId, button.bEnable);
    }
    // Applied after the defaults, so a button disabled for this group stays disabled even if its
    // default is enabled.
    for (int id : m_mapDisabledBtns.value(entry.uGroupLsh))
        bar->SetButtonEnabled(id, false);
    bar->SetExpandState(!m_listFolded.contains(entry.uGroupLsh));
    connect(bar, &TitleBar::SignalBtnClicked, this, &PictureGroup::SignalTitleBtnClicked);
    connect(bar, &TitleBar::SignalDbClicked, this, &PictureGroup::OnTitleBarDbClicked);
    connect(bar, &TitleBar::SignalEnter, this, &PictureGroup::SignalEnterTitleBar);
    connect(bar, &TitleBar::SignalLeave, this, &PictureGroup::SignalLeaveTitleBar);
    connect(bar, &TitleBar::SignalExpandBtnClicked, this, &PictureGroup::OnExpandBtnClicked);
    connect(bar, &TitleBar::SignalShowExInfo, this, &PictureGroup::OnShowTitleExInfo);
    connect(bar, &TitleBar::SignalHideExInfo, this, &PictureGroup::OnHideTitleExInfo);
    // PageGroups() sets iX to the indent minus 3, so every bar starts at x = 5, whatever the
    // indent is.
    bar->setGeometry(entry.iX - m_iIndent + 8, entry.iY - m_iTitleHeight, m_iAreaWidth, m_iTitleHeight);
    bar->show();
    m_listShownBars << bar;
}

void PictureGroup::MakePicList(tagGroupPicInfo& entry)
{
    auto* list = new PicLabelList(uint(m_iCellWidth), uint(m_iCellHeight), m_pGroupBox);
    // Connected before OnLabelClicked(), and Qt runs slots in the order of connection, so direct
    // receivers of SignalPicClicked still see the selection as it was before the click cleared it.
    connect(list, &PicLabelList::SignalLabelClicked, this, &PictureGroup::SignalPicClicked, Qt::DirectConnection);
    connect(list, &PicLabelList::SignalLabelClicked, this, &PictureGroup::OnLabelClicked);
    // Queued, so receivers run from the event loop after the list has returned from emitting the
    // signal.
    connect(list, &PicLabelList::SignalLabelDbClicked, this, &PictureGroup::SignalPicDbClicked, Qt::QueuedConnection);
    list->setGeometry(entry.iX, entry.iY, m_pGroupBox->width() - m_iIndent, entry.iHeight);
    // The entry is a reference into m_listLayout, so the serials given by the new list are kept
    // there.
    entry.listPicLsh = list->AddPics(entry.listPicPath);
    list->ShowPage(1);
    list->show();
    m_mapShownLists.insert(entry.uGroupLsh, list);
}

// Adds up the pictures in the group's earlier entries, which are its earlier pages. For entries of
// 8, 8 and 3 pictures, the third one gives 16.
int PictureGroup::PicturesBefore(int entryIndex) const
{
    int count = 0;
    const uint groupLsh = m_listLayout.value(entryIndex).uGroupLsh;
    for (int i = 0; i < entryIndex && i < m_listLayout.size(); ++i) {
        if (m_listLayout[i].uGroupLsh == groupLsh)
            count += m_listLayout[i].listPicPath.size();
    }
    return count;
}

}
