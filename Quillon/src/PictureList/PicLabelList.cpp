/*
 * Keeps an ordered list of picture records and shows one page of them at a time as labels in a
 * grid layout. Adding or deleting pictures changes the records and calls Paging(), which just cuts
 * the serials into pages; ShowPage() then builds fresh labels for one page, so a caller must show
 * a page to see the change. The serial ties together a record, its data item in the model and its
 * label. Labels are held through QPointer, and m_uShownPageNumber tells a running loop that a
 * signal handler has replaced the page under it. Selection and check marks live in the shown
 * labels and go with them.
 */
#include "PictureList/PicLabelList.h"

#include "PictureList/PicLabel.h"

#include <QDebug>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPainter>

#include <limits>

namespace kelui {

namespace {

    // Returned where there is no picture to name: a bad insert position, an empty list or the end
    // of the list. Real serials count up from 1.
    constexpr uint noSerial = std::numeric_limits<uint>::max();

    void reportUnknown(uint uLsh) { qDebug() << "PicLsh " << uLsh << "is not existed."; }

    // Rounds up for a divisor above 0: 7 pictures in 3 columns need (7 + 2) / 3 = 3 rows.
    int ceilDivide(int value, int divisor) { return (value + divisor - 1) / divisor; }

    // The plain pointers are good until the next call that may delete a label, so take a new list
    // after emitting signals.
    QList<PicBaseLabel*> alive(const QList<QPointer<PicBaseLabel>>& labels)
    {
        QList<PicBaseLabel*> result;
        for (PicBaseLabel* label : labels) {
            if (label)
                result << label;
        }
        return result;
    }

}

// Splits the serials row by row. With pictures of 100 × 100, a gap of 10 and an area of 340 × 250
// there are 340 / 110 = 3 columns and 250 / 110 = 2 rows, so 7 pictures make a page of 6 and a
// page of 1. In scroll mode they make one page 3 rows high, 330 pixels. A result with paged still
// false means that the area has no room for a label.
PicPaging PagePictures(const QList<unsigned int>& serials, bool scrollMode, int width, int height, int picWidth, int picHeight, int gap)
{
    PicPaging paging;
    const int count = serials.size();
    if (count == 0) {
        paging.paged = true;
        return paging;
    }
    // A size that leaves no room per label would divide by zero: no pages.
    if (picWidth + gap <= 0 || picHeight + gap <= 0 || width < picWidth + 2 * gap)
        return paging;
    const int columns = width / (picWidth + gap);
    // A negative gap can pass the width test above and still give no column: width 80, picture 100
    // and gap -10 give 80 / 90 = 0.
    if (columns <= 0)
        return paging;
    const int rowsNeeded = ceilDivide(count, columns);

    tagPicGroupInfo page;
    page.iHGap = gap;
    page.iVGap = gap;
    page.iColumnCount = columns;
    if (scrollMode) {
        page.iPageNo = 1;
        page.iPicCount = count;
        page.iRowCount = rowsNeeded;
        page.listPicLsh = serials;
        paging.pages << page;
        paging.scrollHeight = (picHeight + gap) * rowsNeeded;
        paging.paged = true;
        return paging;
    }
    // Also ensures at least one row per page, so the divisions by rowsPerPage below are defined.
    if (height < picHeight + gap)
        return paging;
    const int rowsPerPage = height / (picHeight + gap);
    const int perPage = rowsPerPage * columns;
    const int pageCount = ceilDivide(rowsNeeded, rowsPerPage);
    for (int number = 1; number <= pageCount; ++number) {
        const int first = (number - 1) * perPage;
        const int last = qMin(count, number * perPage);
        page.iPageNo = number;
        page.iPicCount = last - first;
        // The last page may be short, so its rows are counted from its own pictures.
        page.iRowCount = number < pageCount ? rowsPerPage : ceilDivide(page.iPicCount, columns);
        page.listPicLsh = serials.mid(first, last - first);
        paging.pages << page;
    }
    paging.paged = true;
    return paging;
}

PicLabelList::PicLabelList(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("CPicLabelList"));
}

PicLabelList::PicLabelList(uint picWidth, uint picHeight, QWidget* parent)
    : PicLabelList(parent)
{
    m_uPicWidth = picWidth;
    m_uPicHeight = picHeight;
}

PicLabelList::~PicLabelList()
{
    // Gives back the references the list took in AppendRecord().
    for (DataItem* item : qAsConst(m_mapOwnedItems))
        DataItem::Release(item);
}

void PicLabelList::SetPictureSize(uint width, uint height)
{
    m_uPicWidth = width;
    m_uPicHeight = height;
    RefreshCurrentPage();
}

void PicLabelList::SetPicLabelGap(int gap)
{
    m_iGap = gap;
    RefreshCurrentPage();
}

void PicLabelList::SetPictureMargin(int left, int top, int right, int bottom)
{
    m_iMarginLeft = left;
    m_iMarginTop = top;
    m_iMarginRight = right;
    m_iMarginBottom = bottom;
    // From now on MakePageLabel() passes these margins to its labels; until then the labels keep
    // the defaults of PicLabel.
    m_bOwnMargins = true;
    RefreshCurrentPage();
}

// Takes effect at the next Paging(); the page on screen stays as it is.
void PicLabelList::SetShowMode(ShowMode mode) { m_eShowMode = mode; }

void PicLabelList::SetBoxSelColor(const QColor& color) { m_colorBoxSel = color; }

QColor PicLabelList::GetBoxSelColor() const { return m_colorBoxSel; }

// Read when a label is made, so labels already shown keep the background they have.
void PicLabelList::SetPicLabelBackground(const QPixmap& pixmap) { m_pixmapLabelBackground = pixmap; }

void PicLabelList::SetPicLabelBroadColor(const QColor& color) { m_colorLabelBorder = color; }

void PicLabelList::SetModel(PicDataModel* picDataModel)
{
    Q_ASSERT_X(picDataModel, "PicLabelList::SetModel", "picDataModel != NULL");
    if (!picDataModel)
        return;
    m_pModelPicData = picDataModel;
    // The token tells whether the model still exists, so AttachedModel() does not hand out a
    // pointer to a deleted one. Pictures added before a model was attached get no data item
    // afterwards.
    m_modelAlive = picDataModel->LifeToken();
}

PicDataModel* PicLabelList::AttachedModel() const { return m_modelAlive.expired() ? nullptr : m_pModelPicData; }

uint PicLabelList::AppendRecord(tagPicInfo record, int index)
{
    // Counting up first makes 1 the first serial and leaves 0 free to mean none, as
    // mouseReleaseEvent() uses it. Paging is left to the caller, so a batch is paged once.
    record.uLsh = ++m_uLastLsh;
    m_listPicInfo.insert(index, record);
    if (PicDataModel* model = AttachedModel()) {
        DataItem* item = DataItem::MakeShared();
        // The list takes its own reference before the model sees the item, and m_mapOwnedItems
        // remembers it until ForgetRecord() or the destructor releases it.
        DataItem::Hold(item);
        m_mapOwnedItems.insert(record.uLsh, item);
        model->AddItem(record.uLsh, item);
    }
    return record.uLsh;
}

void PicLabelList::ForgetRecord(int index)
{
    const uint serial = m_listPicInfo.takeAt(index).uLsh;
    if (PicDataModel* model = AttachedModel())
        model->DelItem(serial);
    // Freed only here when no model holds the item any more.
    DataItem::Release(m_mapOwnedItems.take(serial));
    // Called last, when the record and its item are already gone, so an override can drop what it
    // keeps under this serial but can no longer look the picture up.
    PictureRemoved(serial);
}

void PicLabelList::PictureRemoved(uint) { }

int PicLabelList::PageSpacing() const { return m_iGap; }

PicBaseLabel* PicLabelList::MakePageLabel(const tagPicInfo& record)
{
    auto* label = m_bOwnMargins ? new PicLabel(m_iMarginLeft, m_iMarginTop, m_iMarginRight, m_iMarginBottom, this) : new PicLabel(this);
    label->SetSelColor(m_colorBoxSel);
    if (!m_pixmapLabelBackground.isNull())
        label->SetBackgroundPixmap(m_pixmapLabelBackground);
    // The clicks are passed on as signals of the list. The press itself also reaches
    // mousePressEvent() below, because the label leaves it unaccepted; that is where the selection
    // changes.
    connect(label, &PicLabel::SignalPicLabelClicked, this, &PicLabelList::SignalLabelClicked);
    connect(label, &PicLabel::SignalDoubleClicked, this, &PicLabelList::SignalLabelDbClicked);
    connect(label, &PicLabel::SignalPicCheckStateChanged, this, &PicLabelList::SignalPicCheckStateChanged);
    if (record.bIsPixmap)
        label->PutPicture(record.uLsh, record.pixmap);
    else
        label->PutPicture(record.uLsh, record.strPicturePath);
    // The tip goes before the caption: a caption that is not empty becomes the tooltip and
    // replaces the tip, while an empty one leaves the tip alone.
    label->SetTips(record.strTips);
    label->SetText(record.strText);
    return label;
}

QList<unsigned int> PicLabelList::AddPics(const QList<QString>& listPicturePath)
{
    Q_ASSERT_X(!listPicturePath.isEmpty(), "PicLabelList::AddPics", "!listPicturePath.isEmpty()");
    QList<unsigned int> serials;
    for (const QString& path : listPicturePath) {
        tagPicInfo record;
        record.strPicturePath = path;
        // Unlike AddPic(), this does not look for a path that is already listed, so a repeated
        // path gets a second record and serial.
        serials << AppendRecord(record, m_listPicInfo.size());
    }
    if (!serials.isEmpty())
        Paging();
    return serials;
}

QList<unsigned int> PicLabelList::AddPics(const QList<QPixmap>& listPicture)
{
    Q_ASSERT_X(!listPicture.isEmpty(), "PicLabelList::AddPics", "!listPicture.isEmpty()");
    QList<unsigned int> serials;
    for (const QPixmap& pixmap : listPicture) {
        tagPicInfo record;
        record.pixmap = pixmap;
        record.bIsPixmap = 1;
        serials << AppendRecord(record, m_listPicInfo.size());
    }
    if (!serials.isEmpty())
        Paging();
    return serials;
}

uint PicLabelList::AddPic(const QString& strPicturePath)
{
    // Records made from an image have an empty path. Without the test for an empty path, adding
    // one would return the serial of such a record.
    const int existing = strPicturePath.isEmpty() ? -1 : IsContain(strPicturePath);
    if (existing >= 0)
        return m_listPicInfo.at(existing).uLsh;
    tagPicInfo record;
    record.strPicturePath = strPicturePath;
    const uint serial = AppendRecord(record, m_listPicInfo.size());
    Paging();
    return serial;
}

uint PicLabelList::InsertPic(int index, const QString& strPicturePath)
{
    // An index equal to the size is allowed and appends.
    if (index < 0 || index > m_listPicInfo.size())
        return noSerial;
    // Only the first record with this path counts, and only when it sits at this very index. With
    // the path at 0, inserting it at 2 adds a second record.
    if (!strPicturePath.isEmpty() && IsContain(strPicturePath) == index)
        return m_listPicInfo.at(index).uLsh;
    tagPicInfo record;
    record.strPicturePath = strPicturePath;
    const uint serial = AppendRecord(record, index);
    Paging();
    return serial;
}

bool PicLabelList::UpdatePic(uint uLsh, const QString& strPicturePath)
{
    Q_ASSERT_X(!strPicturePath.isEmpty(), "PicLabelList::UpdatePic", "!strPicturePath.isEmpty()");
    if (strPicturePath.isEmpty())
        return false;
    const int index = IsContain(uLsh);
    if (index < 0) {
        reportUnknown(uLsh);
        return false;
    }
    m_listPicInfo[index].strPicturePath = strPicturePath;
    // The stored image stays in the record, but with the flag cleared MakePageLabel() uses the
    // path. A label already shown keeps its picture until its page is shown again.
    m_listPicInfo[index].bIsPixmap = 0;
    return true;
}

void PicLabelList::SetPicText(uint uLsh, const QString& text)
{
    const int index = IsContain(uLsh);
    if (index < 0) {
        reportUnknown(uLsh);
        return;
    }
    // Changes the record only; the caption appears when a label is next made for it.
    m_listPicInfo[index].strText = text;
}

void PicLabelList::SetLabelTips(const QList<QString>& listStrTips)
{
    Q_ASSERT_X(m_listPicInfo.size() == listStrTips.size(), "PicLabelList::SetLabelTips", "m_listPicInfo.size() == listStrTips.size()");
    if (m_listPicInfo.size() != listStrTips.size())
        return;
    // Tips match records by position in the list, while the shown labels, which cover just one
    // page, find theirs by serial.
    for (int i = 0; i < listStrTips.size(); ++i)
        m_listPicInfo[i].strTips = listStrTips.at(i);
    ForEachShownLabel([this](PicBaseLabel* label) {
        const int index = IsContain(label->GetLsh());
        if (index >= 0)
            label->SetTips(m_listPicInfo.at(index).strTips);
    });
}

bool PicLabelList::DelPics(uint uLsh)
{
    const int index = IsContain(uLsh);
    if (index < 0) {
        reportUnknown(uLsh);
        return false;
    }
    ForgetRecord(index);
    // The labels go before the pages are cut anew. No page is shown afterwards; the caller picks
    // one with ShowPage().
    ClearShownPage();
    Paging();
    return true;
}

bool PicLabelList::DelPics(const QList<unsigned int>& listLsh)
{
    if (listLsh.isEmpty())
        return true;
    for (uint serial : listLsh) {
        const int index = IsContain(serial);
        // An unknown serial is reported and passed over; the others are still deleted and the
        // result is still true.
        if (index < 0)
            reportUnknown(serial);
        else
            ForgetRecord(index);
    }
    ClearShownPage();
    Paging();
    return true;
}

bool PicLabelList::DelAllPics()
{
    while (!m_listPicInfo.isEmpty())
        ForgetRecord(0);
    if (PicDataModel* model = AttachedModel())
        model->ClearAll();
    ClearShownPage();
    // Numbering starts at 1 again, so a serial kept from before this call may come to name a
    // different picture.
    m_uLastLsh = 0;
    Paging();
    return true;
}

int PicLabelList::IsContain(uint uLsh) const
{
    for (int i = 0; i < m_listPicInfo.size(); ++i) {
        if (m_listPicInfo.at(i).uLsh == uLsh)
            return i;
    }
    return -1;
}

int PicLabelList::IsContain(const QString& strPicturePath) const
{
    for (int i = 0; i < m_listPicInfo.size(); ++i) {
        if (m_listPicInfo.at(i).strPicturePath == strPicturePath)
            return i;
    }
    return -1;
}

uint PicLabelList::GetFirstPicLsh() const { return m_listPicInfo.isEmpty() ? noSerial : m_listPicInfo.first().uLsh; }

uint PicLabelList::GetNextPicLsh(uint uLsh) const
{
    // Walk the list by starting at GetFirstPicLsh() and stopping at the largest uint, which comes
    // back for the last picture and for an unknown serial.
    const int index = IsContain(uLsh);
    return index < 0 || index + 1 >= m_listPicInfo.size() ? noSerial : m_listPicInfo.at(index + 1).uLsh;
}

uint PicLabelList::GetPageCount() const { return m_uPageCount; }

uint PicLabelList::GetCurrentPage() const { return m_uCurPage; }

// Cuts the records into pages for the current size and reports the page count; labels on screen
// are not touched. When there is no room for a label, m_listPages stays empty while the count and
// current page keep their earlier values.
void PicLabelList::Paging()
{
    m_listPages.clear();
    QList<unsigned int> serials;
    for (const tagPicInfo& record : qAsConst(m_listPicInfo))
        serials << record.uLsh;
    if (serials.isEmpty()) {
        m_uPageCount = 0;
        Q_EMIT SignalSetPageInfo(0, 0);
        return;
    }
    m_iPagedWidth = width();
    const PicPaging paging = PagePictures(serials, m_eShowMode == ScrollMode, width(), height(), int(m_uPicWidth), int(m_uPicHeight), m_iGap);
    if (!paging.paged)
        return;
    m_listPages = paging.pages;
    if (m_eShowMode == ScrollMode) {
        // The height only grows here. The resize may call Paging() again at once, and that nested
        // call finds the height sufficient and goes no further.
        if (paging.scrollHeight > height())
            setFixedHeight(paging.scrollHeight);
        m_uPageCount = 1;
        m_uCurPage = 1;
        return;
    }
    m_iPagedHeight = height();
    m_uPageCount = uint(m_listPages.size());
    // Keeps the current page within range: on page 3 when 2 pages remain, it becomes 2.
    m_uCurPage = qBound(1u, m_uCurPage, m_uPageCount);
    Q_EMIT SignalSetPageInfo(m_uPageCount, m_uCurPage);
}

void PicLabelList::ClearShownPage()
{
    // Counted up before anything else, so that loops further up the call stack notice that their
    // page is gone.
    ++m_uShownPageNumber;
    const QList<PicBaseLabel*> labels = alive(m_pListPic);
    // The members are emptied before any label is hidden, so a handler that runs meanwhile finds
    // no page instead of half of one. The selection is lost here too.
    m_pListPic.clear();
    m_listSelected.clear();
    m_pPressedLabel = nullptr;
    // Image pictures stay in their records, so a page shows them again when it is revisited.
    for (PicBaseLabel* label : labels) {
        label->hide();
        // Later: the label may be the one whose signal led here.
        label->deleteLater();
    }
    if (m_pGrid) {
        // Taken off the list and deleted later: this may run inside the grid's own layout pass (a
        // handler of the resize it makes), which goes on with the grid when the handler returns.
        // The hidden widget that takes it goes with the list at the latest.
        auto* retired = new QWidget(this);
        retired->setLayout(m_pGrid);
        retired->deleteLater();
        m_pGrid = nullptr;
    }
}

bool PicLabelList::ShowPage(uint page)
{
    // The count alone is not enough: after a Paging() that found no room it may still be above 0
    // with no pages behind it.
    if (page == 0 || page > m_uPageCount || int(page) > m_listPages.size())
        return false;
    // Showing a label on screen lays the list out at once, and the layout may resize the list (labels
    // that just fill its width leave no room for the layout's margins). The paging that resize asks
    // for waits for the end of the outermost call: it would cut the pages anew under the page being
    // laid out and report them while that page is half made.
    const bool outermost = !m_bShowingPage;
    m_bShowingPage = true;
    LayOutPage(page);
    if (outermost) {
        m_bShowingPage = false;
        if (m_bPagingPending) {
            m_bPagingPending = false;
            Paging();
        }
    }
    return true;
}

void PicLabelList::LayOutPage(uint page)
{
    ClearShownPage();
    const quint64 shown = m_uShownPageNumber;
    m_uCurPage = page;
    // Copies: a call made inside this one may page the list again or change its pictures.
    const tagPicGroupInfo info = m_listPages.at(int(page) - 1);
    // A widget takes one layout at a time; ClearShownPage() has moved the earlier grid to another
    // widget, which makes room for this one.
    m_pGrid = new QGridLayout(this);
    m_pGrid->setSpacing(PageSpacing());
    const int columns = qMax(1, info.iColumnCount);
    for (int i = 0; i < info.listPicLsh.size(); ++i) {
        // A page can list a serial whose record has since been removed. It is skipped, and its
        // place in the grid stays empty.
        const int index = IsContain(info.listPicLsh.at(i));
        if (index < 0)
            continue;
        const tagPicInfo record = m_listPicInfo.at(index);
        PicBaseLabel* label = MakePageLabel(record);
        // An override may have shown another page, cleared this one or deleted the grid: that call
        // has the last word, and the label, which has no place left, goes.
        if (m_uShownPageNumber != shown || !m_pGrid) {
            label->hide();
            label->deleteLater();
            return;
        }
        m_pListPic << label;
        label->setFixedSize(int(m_uPicWidth), int(m_uPicHeight));
        // With 3 columns, label 4 goes to row 1, column 1.
        const int row = i / columns;
        const int column = i % columns;
        m_pGrid->addWidget(label, row, column, Qt::AlignLeft | Qt::AlignTop);
        // The stretching spacer after the last label of a row takes up the spare width and keeps
        // the labels to the left.
        if (column == columns - 1 || i == info.listPicLsh.size() - 1)
            m_pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), row, column + 1);
        label->show();
        // Showing it may have resized the list, and a handler of that resize may have shown another
        // page or cleared this one: that call has the last word.
        if (m_uShownPageNumber != shown || !m_pGrid)
            return;
    }
    // Takes up the spare height below the labels. For 7 labels in 3 columns, rows 0 to 2 are used
    // and this goes into row 7 / 3 + 1 = 3.
    m_pGrid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), info.listPicLsh.size() / columns + 1, 0);
}

void PicLabelList::ForEachShownLabel(const std::function<void(PicBaseLabel*)>& action)
{
    // A signal that the action sets off may clear the page or delete a label: the walk ends with the
    // page it began on and passes over a label that is gone.
    const quint64 shown = m_uShownPageNumber;
    const QList<QPointer<PicBaseLabel>> labels = m_pListPic;
    for (const QPointer<PicBaseLabel>& label : labels) {
        if (m_uShownPageNumber != shown)
            return;
        if (label)
            action(label);
    }
}

void PicLabelList::OnShowPage(uint page) { ShowPage(page); }

void PicLabelList::RefreshCurrentPage()
{
    Paging();
    // Paging() may have lowered m_uCurPage. If it made no pages, ShowPage() returns false and the
    // labels on screen stay.
    ShowPage(m_uCurPage);
}

// Counts the labels on the shown page, not the pictures in the list.
int PicLabelList::GetPictureCount() const { return alive(m_pListPic).size(); }

bool PicLabelList::GetPicLabels(QList<PicBaseLabel*>* labels) const
{
    if (!labels)
        return false;
    *labels = alive(m_pListPic);
    return true;
}

// Finds labels of the shown page only; a picture on another page gives a null pointer, so
// selecting or checking it has no effect.
PicBaseLabel* PicLabelList::GetPicLabel(uint uLsh) const
{
    for (PicBaseLabel* label : alive(m_pListPic)) {
        if (label->GetLsh() == uLsh)
            return label;
    }
    return nullptr;
}

void PicLabelList::SetPicSelected(uint uLsh, bool selected)
{
    PicBaseLabel* label = GetPicLabel(uLsh);
    if (!label)
        return;
    label->SetSelected(selected);
    // Removed first, so that a label selected twice is listed once.
    m_listSelected.removeAll(label);
    if (selected)
        m_listSelected << label;
}

void PicLabelList::SetNoSelectedPic()
{
    ForEachShownLabel([](PicBaseLabel* label) { label->SetSelected(false); });
    m_listSelected.clear();
}

void PicLabelList::SelectAllPics()
{
    ForEachShownLabel([](PicBaseLabel* label) { label->SetSelected(true); });
    m_listSelected = m_pListPic;
}

QList<unsigned int> PicLabelList::SerialsOf(bool checked) const
{
    QList<unsigned int> serials;
    for (PicBaseLabel* label : alive(m_pListPic)) {
        // The flag picks what is collected: ticked labels when true, selected ones when false.
        if (checked ? label->GetChckBoxState() : label->IsSelected())
            serials << label->GetLsh();
    }
    return serials;
}

int PicLabelList::GetSelectedPicCount() const { return SerialsOf(false).size(); }

int PicLabelList::GetCheckedPicCount() const { return SerialsOf(true).size(); }

namespace {

    QList<unsigned int> withItems(const QList<unsigned int>& serials, const PicDataModel* source, PicDataModel* out)
    {
        if (!out)
            return serials;
        Q_ASSERT_X(source, "PicLabelList::GetSelectedPics", "NULL != m_pModelPicData");
        // Read all before writing: out may be the source itself.
        PicDataModel picked;
        for (uint serial : serials) {
            // A picture without a data item is left out of the model but stays in the returned
            // serials.
            if (DataItem* item = source ? source->GetItem(serial) : nullptr)
                picked.AddItem(serial, item);
        }
        *out = picked;
        return serials;
    }

}

QList<unsigned int> PicLabelList::GetSelectedPics(PicDataModel* pOutModel) const { return withItems(SerialsOf(false), AttachedModel(), pOutModel); }

QList<unsigned int> PicLabelList::GetCheckedPics(PicDataModel* pOutModel) const { return withItems(SerialsOf(true), AttachedModel(), pOutModel); }

void PicLabelList::SetAllCheckBoxState(bool checked)
{
    ForEachShownLabel([checked](PicBaseLabel* label) { label->SetChckBoxState(checked); });
}

void PicLabelList::SetCheckBoxVisible(bool visible)
{
    ForEachShownLabel([visible](PicBaseLabel* label) { label->SetCheckBoxVisible(visible); });
}

bool PicLabelList::IsAllChecked() const
{
    for (PicBaseLabel* label : alive(m_pListPic)) {
        if (!label->GetChckBoxState())
            return false;
    }
    // Also true when no label is shown.
    return true;
}

void PicLabelList::SetPicChecked(uint uLsh, bool checked)
{
    if (PicBaseLabel* label = GetPicLabel(uLsh))
        label->SetChckBoxState(checked);
}

void PicLabelList::mousePressEvent(QMouseEvent* event)
{
    m_bBandActive = true;
    m_ptBandStart = m_ptBandEnd = event->pos();
    // Ctrl must be the sole modifier; Ctrl with Shift counts as a plain press.
    m_bCtrl = event->modifiers() == Qt::ControlModifier;
    m_pPressedLabel = nullptr;
    for (PicBaseLabel* label : alive(m_pListPic)) {
        if (!label->geometry().contains(event->pos()))
            continue;
        const QPointer<PicBaseLabel> pressed = label;
        if (m_bCtrl) {
            label->SetSelected(!label->IsSelected());
        } else {
            // This also empties m_listSelected, so the release finds a difference and reports a
            // click even on the picture that was already selected alone. A Ctrl press leaves that
            // list as it was, for the drag to compare with.
            SetNoSelectedPic();
            // Deselecting may run handlers that delete the label, hence the check before using it
            // again.
            if (pressed)
                pressed->SetSelected(true);
        }
        m_pPressedLabel = pressed;
        break;
    }
}

void PicLabelList::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bBandActive)
        return;
    const QRect band = QRect(m_ptBandStart, event->pos()).normalized();
    ForEachShownLabel([this, &band](PicBaseLabel* label) {
        // The press has already settled this label's state; the band must not undo it.
        if (label == m_pPressedLabel)
            return;
        bool selected = band.intersects(label->geometry());
        // A Ctrl-drag inverts the earlier selection inside the band and keeps it outside.
        if (m_bCtrl && m_listSelected.contains(label))
            selected = !selected;
        label->SetSelected(selected);
    });
    // Keeps the drawn corner inside the list while the mouse is outside: at width 300, x = 320 is
    // drawn at 298. The selection above uses the unclipped position.
    m_ptBandEnd = QPoint(event->pos().x() < 0 ? 0
            : event->pos().x() > width()      ? width() - 2
                                              : event->pos().x(),
        event->pos().y() < 0              ? 0
            : event->pos().y() > height() ? height() - 2
                                          : event->pos().y());
    update();
}

void PicLabelList::mouseReleaseEvent(QMouseEvent*)
{
    const bool banded = m_bBandActive;
    m_bBandActive = false;
    update();
    if (!banded)
        return;
    QList<QPointer<PicBaseLabel>> selected;
    for (PicBaseLabel* label : alive(m_pListPic)) {
        if (label->IsSelected())
            selected << label;
    }
    // Equal lists mean that the press and drag changed nothing, so no signal is sent.
    if (alive(selected) == alive(m_listSelected))
        return;
    m_listSelected = selected;
    // Read before the first signal: its handlers may delete the label, or the list itself.
    const uint first = selected.isEmpty() ? 0 : selected.first()->GetLsh();
    const QPointer<PicLabelList> listAlive(this);
    Q_EMIT SignalPicSelectChanged();
    // A serial of 0 stands for an empty selection, which sends the first signal but not this one.
    if (listAlive && first)
        Q_EMIT SignalPicLabelClickedWithLsh(first);
}

void PicLabelList::paintEvent(QPaintEvent* event)
{
    if (m_bBandActive) {
        // The painter ends with this block, before QFrame::paintEvent() opens its own on the same
        // widget.
        QPainter painter(this);
        painter.setPen(QPen(m_colorBoxSel, 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(m_ptBandStart, m_ptBandEnd));
    }
    QFrame::paintEvent(event);
}

void PicLabelList::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    if (m_bShowingPage) {
        // ShowPage() does the paging when its outermost call ends.
        m_bPagingPending = true;
        return;
    }
    Paging();
}

}
