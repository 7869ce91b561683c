#ifndef QUILLON_TABLE_PAGERCTRL_H
#define QUILLON_TABLE_PAGERCTRL_H

#include "quillon_export.h"

#include <QFrame>
#include <QStringList>

class QLabel;

namespace kelui {

class IntValidator;
class LineEdit;
class PushButton;
class SelfDrawnButton;

/** The nine segment texts of a pager at page current (from 1) of count pages, and the index to select. */
struct QUILLON_EXPORT PagerSegments {
    QStringList texts;
    int selected = -1;
};

/**
 * The segments of a pager: with up to nine pages every page; with more, the first and last page,
 * the pages around the current one and "..." segments standing for the pages skipped.
 */
QUILLON_EXPORT PagerSegments PagerSegmentsFor(uint current, uint count);

/**
 * A pager of nine page segments with previous and next buttons and a go-to-page edit; pages count
 * from 1. A "..." segment steps past the shown window. SignalShowPage() reports every page shown,
 * at times twice for one change; receivers ignore a page that is already current.
 */
class QUILLON_EXPORT PagerCtrl : public QFrame {
    Q_OBJECT

public:
    explicit PagerCtrl(QWidget* parent = nullptr);
    ~PagerCtrl() override;

    /** Stores the count (ignored when unchanged), resets the go-to edit to 1 .. count, shows min(count, 9) segments. */
    void SetPageCount(uint count);
    /** Shows page (refused for 0 or past the count) and emits SignalShowPage(), also for the current page. */
    void ShowSelectedPage(uint page);
    /** Rebuilds the segment texts around the current page and selects its segment. */
    void ChangePager();

    /** 0 until a page is shown. */
    uint GetCurrentPage() const;
    uint GetPageCount() const;

Q_SIGNALS:
    void SignalShowPage(uint page);

private Q_SLOTS:
    void OnBtnPreviousClicked();
    void OnBtnNextClicked();
    void OnBtnGotoPageClicked();
    void OnPageClicked();

private:
    void ShowStepButtons();

    PushButton* m_pBtnPrevious = nullptr;
    SelfDrawnButton* m_pPageBtn = nullptr;
    PushButton* m_pBtnNext = nullptr;
    QLabel* label = nullptr;
    LineEdit* m_pEditPage = nullptr;
    PushButton* m_pBtnGotoPage = nullptr;
    IntValidator* m_pValidator = nullptr;
    int m_iShownSegments = 9;
    uint m_uCurPage = 0;
    uint m_uPageCount = 0;
};

/**
 * A strip of up to ten page numbers in groups of ten, with "Previous" and "Next" buttons that jump a
 * whole group. Hidden until a page is shown.
 */
class QUILLON_EXPORT PageInfo : public QFrame {
    Q_OBJECT

public:
    explicit PageInfo(QWidget* parent = nullptr);
    ~PageInfo() override;

    /** Stores the count (ignored when unchanged) and shows min(count, 10) segments. */
    void SetPageInfo(uint count);
    /** Shows page's group with page selected (a page past the count shows the last); page 0 hides everything. */
    void ShowSelectedPage(uint page);
    void HideAllPage();

    uint GetCurrentPage() const;
    uint GetPageCount() const;

Q_SIGNALS:
    void SignalShowPage(uint page);

private Q_SLOTS:
    void OnClickPage();
    void OnClickedNext();
    void OnClickedPrior();

private:
    SelfDrawnButton* m_pPageBtn = nullptr;
    PushButton* m_pBtnPrior = nullptr;
    PushButton* m_pBtnNext = nullptr;
    uint m_uPageCount = 0;
    uint m_uCurPage = 0;
};

}

#endif
