/*
 * Two page selectors built on a strip of segments: PagerCtrl moves a window of nine segments along
 * with the current page, while PageInfo pages through fixed groups of ten. In both, a change of
 * the strip's selection comes back to a slot that reads the selected text as a page number and
 * emits SignalShowPage(). That slot can run while ShowSelectedPage() is still busy with the strip,
 * so ShowSelectedPage() checks afterwards that its page still stands before it emits. The page
 * count has to be set before a page is shown, because pages are refused or cut down against the
 * stored count.
 */
#include "Table/PagerCtrl.h"

#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"
#include "LineEdit/IntValidator.h"
#include "LineEdit/LineEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

#include <limits>

namespace kelui {

namespace {

    // The indexes 1, 4, 7 and 8 used in PagerSegmentsFor() and PagerCtrl::OnPageClicked() follow
    // from nine segments, so a change here needs those changed as well.
    constexpr int pagerSegmentCount = 9;
    constexpr uint groupSize = 10;

    // Used both to build the segments for skipped pages and to recognise a click on one, so the
    // two must share this text.
    const QString ellipsis() { return QStringLiteral("..."); }

    // Both ends are included, and a first above last gives an empty list. For a first above 0, the
    // second condition ends the loop when last is the largest uint: ++page then wraps to 0, which
    // is still <= last but below first.
    QStringList numbers(uint first, uint last)
    {
        QStringList texts;
        for (uint page = first; page <= last && page >= first; ++page)
            texts << QString::number(page);
        return texts;
    }

}

// Each branch yields nine texts and the index at which the current page's own number stands. A
// current of 0 (no page shown yet) gives -1, which ChangePager() takes as nothing to select.
PagerSegments PagerSegmentsFor(uint current, uint count)
{
    PagerSegments segments;
    if (count <= pagerSegmentCount) {
        // Nine numbers even for a smaller count; the surplus is kept out of sight by
        // SetCurShowCount() in SetPageCount().
        segments.texts = numbers(1, pagerSegmentCount);
        segments.selected = int(current) - 1;
    } else if (current <= 5) {
        // Page 3 of 20 gives 1 to 7, "...", 20 and index 2.
        segments.texts = numbers(1, 7) << ellipsis() << QString::number(count);
        segments.selected = int(current) - 1;
    } else if (current < count - 4) {
        // Page 10 of 20 gives 1, "...", 8 to 12, "...", 20, with the current page in the middle at
        // index 4. The count is at least 10 here, so count - 4 in the condition cannot wrap.
        segments.texts
            = QStringList { QStringLiteral("1"), ellipsis() } + numbers(current - 2, current + 2) + QStringList { ellipsis(), QString::number(count) };
        segments.selected = 4;
    } else {
        // Page 17 of 20 gives 1, "...", 14 to 20; the index is 17 - 20 + 8 = 5, where 17 stands.
        segments.texts = QStringList { QStringLiteral("1"), ellipsis() } + numbers(count - 6, count);
        segments.selected = int(current) - int(count) + 8;
    }
    return segments;
}

PagerCtrl::PagerCtrl(QWidget* parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("PagerCtrl"));
    setWindowTitle(QStringLiteral("PagerCtrl"));
    resize(536, 46);
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);

    auto* gridLayout_4 = new QGridLayout(this);
    gridLayout_4->setObjectName(QStringLiteral("gridLayout_4"));
    const QMargins margins = gridLayout_4->contentsMargins();
    // Top and bottom margins stay as the style sets them; only the sides are closed up.
    gridLayout_4->setContentsMargins(0, margins.top(), 0, margins.bottom());
    auto* gridLayout_3 = new QGridLayout;
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(0);
    gridLayout_4->addLayout(gridLayout_3, 0, 0);

    auto* gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(6);
    gridLayout->setVerticalSpacing(0);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    m_pBtnPrevious = new PushButton(this);
    m_pBtnPrevious->setObjectName(QStringLiteral("m_pBtnPrevious"));
    m_pBtnPrevious->setFixedSize(30, 24);
    gridLayout->addWidget(m_pBtnPrevious, 0, 1);
    m_pPageBtn = new SelfDrawnButton(pagerSegmentCount, this, SelfDrawnButton::SINGLE_SELECT);
    m_pPageBtn->setObjectName(QStringLiteral("m_pPageBtn"));
    m_pPageBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pPageBtn->setFixedHeight(22);
    gridLayout->addWidget(m_pPageBtn, 0, 2);
    m_pBtnNext = new PushButton(this);
    m_pBtnNext->setObjectName(QStringLiteral("m_pBtnNext"));
    m_pBtnNext->setFixedSize(30, 24);
    gridLayout->addWidget(m_pBtnNext, 0, 3);
    gridLayout_3->addLayout(gridLayout, 0, 0);

    auto* gridLayout_2 = new QGridLayout;
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    // Left alone it takes the spacing 0 of the layout it sits in, and "Page", its field and "Go" touch.
    gridLayout_2->setHorizontalSpacing(6);
    label = new QLabel(tr("Page"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setMinimumWidth(40);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_2->addWidget(label, 0, 0);
    m_pEditPage = new LineEdit(this);
    m_pEditPage->setObjectName(QStringLiteral("m_pEditPage"));
    m_pEditPage->setFixedSize(42, 22);
    gridLayout_2->addWidget(m_pEditPage, 0, 1);
    m_pBtnGotoPage = new PushButton(tr("Go"), this);
    m_pBtnGotoPage->setObjectName(QStringLiteral("m_pBtnGotoPage"));
    m_pBtnGotoPage->setFixedSize(40, 24);
    gridLayout_2->addWidget(m_pBtnGotoPage, 0, 2);
    gridLayout_3->addLayout(gridLayout_2, 0, 1);

    // Filled before the signal is connected, so this cannot run OnPageClicked() during
    // construction.
    m_pPageBtn->SetTextList(numbers(1, pagerSegmentCount));
    connect(m_pPageBtn, &SelfDrawnButton::SignalCurChanged, this, &PagerCtrl::OnPageClicked);
    connect(m_pBtnPrevious, &QPushButton::clicked, this, &PagerCtrl::OnBtnPreviousClicked);
    connect(m_pBtnNext, &QPushButton::clicked, this, &PagerCtrl::OnBtnNextClicked);
    connect(m_pBtnGotoPage, &QPushButton::clicked, this, &PagerCtrl::OnBtnGotoPageClicked);
    // With a validator set, QLineEdit sends returnPressed only for acceptable text; a click on
    // "Go" has no such check, so the slot has to cope with any text.
    connect(m_pEditPage, &QLineEdit::returnPressed, this, &PagerCtrl::OnBtnGotoPageClicked);
}

PagerCtrl::~PagerCtrl() = default;

uint PagerCtrl::GetCurrentPage() const { return m_uCurPage; }

uint PagerCtrl::GetPageCount() const { return m_uPageCount; }

// Leaves the current page, the segment texts and the step buttons alone; the ShowSelectedPage()
// call that follows brings them in line with the new count.
void PagerCtrl::SetPageCount(uint count)
{
    if (count == m_uPageCount)
        return;
    m_uPageCount = count;
    m_pEditPage->clear();
    // One validator at a time: a new count replaces the range rather than stacking validators.
    delete m_pValidator;
    // The validator works on int, so a larger count is cut to the largest int instead of turning
    // negative.
    m_pValidator = new IntValidator(1, int(qMin<uint>(count, uint(std::numeric_limits<int>::max()))), this);
    m_pEditPage->setValidator(m_pValidator);
    const int shown = int(qMin<uint>(count, pagerSegmentCount));
    if (shown != m_iShownSegments) {
        m_iShownSegments = shown;
        m_pPageBtn->SetCurShowCount(shown);
    }
}

// Previous is hidden on the first page and next on the last, so this has to run after each change
// of m_uCurPage that stays.
void PagerCtrl::ShowStepButtons()
{
    m_pBtnPrevious->setVisible(m_uCurPage != 1);
    m_pBtnNext->setVisible(m_uCurPage != m_uPageCount);
}

// The page is stored before the strip is rebuilt, because ChangePager() builds the texts from
// m_uCurPage. The emission at the end does not rely on the strip having reported the selection
// itself.
void PagerCtrl::ShowSelectedPage(uint page)
{
    if (page == 0 || page > m_uPageCount)
        return;
    m_uCurPage = page;
    ShowStepButtons();
    // Moving the strip's selection reports the page through OnPageClicked(), whose receivers may
    // delete the pager, or show another page, which has been reported then.
    QPointer<PagerCtrl> self(this);
    ChangePager();
    if (self && m_uCurPage == page)
        Q_EMIT SignalShowPage(page);
}

// The texts go in before the index: selecting can run OnPageClicked(), which reads the text at the
// selected index and would otherwise find an old page number there.
void PagerCtrl::ChangePager()
{
    const PagerSegments segments = PagerSegmentsFor(m_uCurPage, m_uPageCount);
    m_pPageBtn->SetTextList(segments.texts);
    if (segments.selected >= 0)
        m_pPageBtn->SetCurIndex(segments.selected);
}

// Handles clicks and selections made by code alike. A number becomes the current page and the
// strip is rebuilt around it: with 20 pages, clicking 9 in 1, "...", 8 to 12, "...", 20 gives 1,
// "...", 7 to 11, "...", 20. An ellipsis only moves the window.
void PagerCtrl::OnPageClicked()
{
    const int index = m_pPageBtn->GetCurIndex();
    const QString text = m_pPageBtn->GetCurSelText();
    bool isNumber = false;
    const uint page = text.toUInt(&isNumber);
    if (isNumber) {
        m_uCurPage = page;
        ShowStepButtons();
        QPointer<PagerCtrl> self(this);
        ChangePager();
        if (self && m_uCurPage == page)
            Q_EMIT SignalShowPage(page);
        return;
    }
    if (text != ellipsis())
        return;
    // The rebuilt strip selects a number, which brings this slot back with that page.
    bool neighbourIsNumber = false;
    // The left ellipsis leads to the page just before the window: with 8 at index 2, page 7 is
    // shown.
    if (index == 1) {
        const uint next = m_pPageBtn->GetButtonText(2).toUInt(&neighbourIsNumber);
        if (neighbourIsNumber) {
            m_uCurPage = next - 1;
            ChangePager();
        }
    } else if (index == 7) {
        // The right ellipsis leads to the page just after the window: with 12 at index 6, page 13
        // is shown.
        const uint previous = m_pPageBtn->GetButtonText(6).toUInt(&neighbourIsNumber);
        if (neighbourIsNumber) {
            m_uCurPage = previous + 1;
            ChangePager();
        }
    }
}

// Moves the strip's selection and leaves the page change to OnPageClicked(). In every layout the
// segment left of the current page, if there is one, is the page before it and not an ellipsis.
void PagerCtrl::OnBtnPreviousClicked()
{
    const int index = m_pPageBtn->GetCurIndex() - 1;
    if (index >= 0)
        m_pPageBtn->SetCurIndex(index);
}

void PagerCtrl::OnBtnNextClicked()
{
    // Bounded by the segments shown, not by nine: with 4 pages the strip still holds the texts 1
    // to 9, and index 4 would select page 5.
    const int index = m_pPageBtn->GetCurIndex() + 1;
    if (index < m_iShownSegments)
        m_pPageBtn->SetCurIndex(index);
}

void PagerCtrl::OnBtnGotoPageClicked()
{
    const QString text = m_pEditPage->text().trimmed();
    if (text.isEmpty())
        return;
    // Text that is no number gives 0, which ShowSelectedPage() refuses, as it does a page past the
    // count.
    const uint page = text.toUInt();
    if (page != m_uCurPage)
        ShowSelectedPage(page);
}

PageInfo::PageInfo(QWidget* parent)
    : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pBtnPrior = new PushButton(tr("Previous"), this);
    m_pBtnPrior->setObjectName(QStringLiteral("m_pBtnPrior"));
    m_pBtnPrior->setFixedHeight(22);
    layout->addWidget(m_pBtnPrior);
    m_pPageBtn = new SelfDrawnButton(int(groupSize), this, SelfDrawnButton::SINGLE_SELECT);
    m_pPageBtn->setObjectName(QStringLiteral("m_pPageBtn"));
    m_pPageBtn->setFixedHeight(22);
    m_pPageBtn->SetTextList(numbers(0, groupSize - 1));
    layout->addWidget(m_pPageBtn);
    m_pBtnNext = new PushButton(tr("Next"), this);
    m_pBtnNext->setObjectName(QStringLiteral("m_pBtnNext"));
    m_pBtnNext->setFixedHeight(22);
    layout->addWidget(m_pBtnNext);
    resize(464, 32);

    connect(m_pPageBtn, &SelfDrawnButton::SignalCurChanged, this, &PageInfo::OnClickPage);
    connect(m_pBtnPrior, &QPushButton::clicked, this, &PageInfo::OnClickedPrior);
    connect(m_pBtnNext, &QPushButton::clicked, this, &PageInfo::OnClickedNext);
    HideAllPage();
}

PageInfo::~PageInfo() = default;

uint PageInfo::GetCurrentPage() const { return m_uCurPage; }

uint PageInfo::GetPageCount() const { return m_uPageCount; }

// Only the count and the number of segments change here; texts, selection and the two buttons wait
// for the next ShowSelectedPage().
void PageInfo::SetPageInfo(uint count)
{
    if (count == m_uPageCount)
        return;
    m_uPageCount = count;
    m_pPageBtn->SetCurShowCount(int(qMin(count, groupSize)));
}

void PageInfo::HideAllPage()
{
    m_pPageBtn->hide();
    m_pBtnPrior->hide();
    m_pBtnNext->hide();
}

// Page 37 of 42 lies in group 3 of 0 to 4, so the strip holds 31 to 40 with index 6 selected and
// both buttons show. Page 42 gives 41 and 42 without "Next". Page 0 emits nothing and leaves the
// current page as it was.
void PageInfo::ShowSelectedPage(uint page)
{
    if (page == 0) {
        HideAllPage();
        return;
    }
    page = qMin(page, m_uPageCount);
    m_pPageBtn->hide();
    // Unsigned throughout: with no pages the group lies past every number and no segment is shown.
    const uint group = (page - 1) / groupSize;
    const uint lastGroup = (m_uPageCount - 1) / groupSize;
    m_pBtnNext->setVisible(group < lastGroup);
    m_pBtnPrior->setVisible(group > 0);
    const uint first = group * groupSize + 1;
    const QStringList texts = m_uPageCount == 0 ? QStringList() : numbers(first, qMin(group * groupSize + groupSize, m_uPageCount));
    m_pPageBtn->SetCurShowCount(texts.size());
    m_pPageBtn->SetTextList(texts);
    if (!texts.isEmpty()) {
        // The strip reports its new selection through OnClickPage(), whose receivers may delete
        // this, or show another page, which has been reported then.
        QPointer<PageInfo> self(this);
        m_pPageBtn->SetCurIndex(int(page - first));
        if (!self || m_pPageBtn->GetCurSelText().toUInt() != page)
            return;
    }
    m_pPageBtn->show();
    // Taken from the strip, so the current page is right even if selecting the segment reported
    // nothing.
    m_uCurPage = m_pPageBtn->GetCurSelText().toUInt();
    Q_EMIT SignalShowPage(page);
}

// A repeated selection of the current page is dropped, so it is not reported again.
void PageInfo::OnClickPage()
{
    const uint page = m_pPageBtn->GetCurSelText().toUInt();
    if (page == m_uCurPage)
        return;
    m_uCurPage = page;
    Q_EMIT SignalShowPage(page);
}

// Goes to the first page of the next group: from 37, (36 / 10 + 1) * 10 + 1 = 41.
void PageInfo::OnClickedNext() { ShowSelectedPage(((m_uCurPage - 1) / groupSize + 1) * groupSize + 1); }

// Goes to the first page of the group before: from 37, 36 / 10 * 10 - 9 = 21. It needs a current
// page above 10, as the unsigned subtraction would wrap in the first group.
void PageInfo::OnClickedPrior() { ShowSelectedPage((m_uCurPage - 1) / groupSize * groupSize - 9); }

}
