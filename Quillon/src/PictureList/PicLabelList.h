#ifndef QUILLON_PICTURELIST_PICLABELLIST_H
#define QUILLON_PICTURELIST_PICLABELLIST_H

#include "quillon_export.h"

#include "PictureList/PicDataModel.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QPointer>

#include <functional>

class QGridLayout;

namespace kelui {

class PicBaseLabel;

/** How a picture list cuts its pictures into pages. */
struct QUILLON_EXPORT PicPaging {
    /** False when the list is too small for one label (or the picture size leaves no room): no pages. */
    bool paged = false;
    QList<tagPicGroupInfo> pages;
    /** In scroll mode, the height the list needs for all its rows. */
    int scrollHeight = 0;
};

/**
 * Cuts serials into pages for a list of width × height with labels of picWidth × picHeight and gap
 * between them: as many columns as fit, and in paging mode as many rows per page as fit; in scroll
 * mode one page holding everything.
 */
QUILLON_EXPORT PicPaging PagePictures(const QList<unsigned int>& serials, bool scrollMode, int width, int height, int picWidth, int picHeight, int gap);

/**
 * A thumbnail grid: an ordered list of pictures (files or images), cut into pages that fit the
 * list and shown one page at a time as picture labels. Clicking, Ctrl-clicking and dragging a band
 * select labels; labels can show check boxes, captions and tooltips. Every picture gets a serial
 * (1, 2, 3 ... in the order of adding, 0 naming none). The list reports its page count and current
 * page with SignalSetPageInfo() and shows a page only when asked.
 */
class QUILLON_EXPORT PicLabelList : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QColor m_colorBoxSel READ GetBoxSelColor WRITE SetBoxSelColor)

public:
    enum ShowMode {
        PagingMode = 0,
        ScrollMode = 1,
    };
    Q_ENUM(ShowMode)

    explicit PicLabelList(QWidget* parent = nullptr);
    PicLabelList(uint picWidth, uint picHeight, QWidget* parent = nullptr);
    ~PicLabelList() override;

    void SetPictureSize(uint width, uint height);
    void SetPicLabelGap(int gap);
    void SetPictureMargin(int left, int top, int right, int bottom);
    /** Takes effect at the next paging. */
    void SetShowMode(ShowMode mode);
    void SetBoxSelColor(const QColor& color);
    QColor GetBoxSelColor() const;
    void SetPicLabelBackground(const QPixmap& pixmap);
    void SetPicLabelBroadColor(const QColor& color);
    /**
     * Mirrors the pictures into model (not null, not owned): one new empty item per new picture. The
     * items are shared with the model and every model they are handed to (see DataItem); a model
     * destroyed before the list is simply forgotten.
     */
    void SetModel(PicDataModel* picDataModel);

    QList<unsigned int> AddPics(const QList<QString>& listPicturePath);
    QList<unsigned int> AddPics(const QList<QPixmap>& listPicture);
    /** The serial of an equal non-empty path already listed, or of the new picture. */
    uint AddPic(const QString& strPicturePath);
    /** Inserts at index (0 to the picture count); 4294967295 for an index outside. */
    uint InsertPic(int index, const QString& strPicturePath);
    bool UpdatePic(uint uLsh, const QString& strPicturePath);
    void SetPicText(uint uLsh, const QString& text);
    /** One tooltip per picture, in order. */
    void SetLabelTips(const QList<QString>& listStrTips);
    bool DelPics(uint uLsh);
    bool DelPics(const QList<unsigned int>& listLsh);
    bool DelAllPics();
    int IsContain(uint uLsh) const;
    int IsContain(const QString& strPicturePath) const;
    uint GetFirstPicLsh() const;
    uint GetNextPicLsh(uint uLsh) const;

    /** Shows page (1 to the page count); false otherwise. */
    bool ShowPage(uint page);
    void RefreshCurrentPage();
    int GetPictureCount() const;
    /** The labels of the shown page; the list owns them, and one deleted elsewhere is forgotten. */
    bool GetPicLabels(QList<PicBaseLabel*>* labels) const;
    PicBaseLabel* GetPicLabel(uint uLsh) const;
    uint GetPageCount() const;
    uint GetCurrentPage() const;

    void SetPicSelected(uint uLsh, bool selected);
    void SetNoSelectedPic();
    void SelectAllPics();
    int GetSelectedPicCount() const;
    int GetCheckedPicCount() const;
    /** With pOutModel (which may be the attached model), it receives the attached model's items of the serials returned. */
    QList<unsigned int> GetSelectedPics(PicDataModel* pOutModel) const;
    QList<unsigned int> GetCheckedPics(PicDataModel* pOutModel) const;
    void SetAllCheckBoxState(bool checked);
    void SetCheckBoxVisible(bool visible);
    bool IsAllChecked() const;
    void SetPicChecked(uint uLsh, bool checked);

public Q_SLOTS:
    void OnShowPage(uint page);

Q_SIGNALS:
    void SignalLabelDbClicked(uint uLsh);
    void SignalLabelClicked();
    void SignalSetPageInfo(uint pageCount, uint currentPage);
    void SignalPicSelectChanged();
    void SignalPicLabelClickedWithLsh(uint uLsh);
    void SignalPicCheckStateChanged();

protected:
    /** Makes the label of a picture on the shown page, a child of the list; ShowPage() sizes and places it. */
    virtual PicBaseLabel* MakePageLabel(const tagPicInfo& record);
    /** Space between the labels of a shown page. */
    virtual int PageSpacing() const;
    /** Called after a picture's record is gone. */
    virtual void PictureRemoved(uint uLsh);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Paging();
    void ClearShownPage();
    void LayOutPage(uint page);
    void ForEachShownLabel(const std::function<void(PicBaseLabel*)>& action);
    uint AppendRecord(tagPicInfo record, int index);
    void ForgetRecord(int index);
    PicDataModel* AttachedModel() const;
    QList<unsigned int> SerialsOf(bool checked) const;

    // The labels are children of the list but handed out: one deleted elsewhere drops out.
    QList<QPointer<PicBaseLabel>> m_pListPic;
    QList<tagPicInfo> m_listPicInfo;
    QList<tagPicGroupInfo> m_listPages;
    QList<QPointer<PicBaseLabel>> m_listSelected;
    ShowMode m_eShowMode = PagingMode;
    int m_iGap = 5;
    int m_iMarginLeft = 0;
    int m_iMarginTop = 0;
    int m_iMarginRight = 0;
    int m_iMarginBottom = 0;
    bool m_bOwnMargins = false;
    uint m_uPageCount = 0;
    uint m_uCurPage = 1;
    int m_iPagedWidth = 0;
    int m_iPagedHeight = 0;
    uint m_uPicWidth = 0;
    uint m_uPicHeight = 0;
    uint m_uLastLsh = 0;
    bool m_bBandActive = false;
    bool m_bCtrl = false;
    QPoint m_ptBandStart;
    QPoint m_ptBandEnd;
    QPointer<QGridLayout> m_pGrid;
    PicDataModel* m_pModelPicData = nullptr;
    std::weak_ptr<void> m_modelAlive;
    // The list's hold on the items it made, by serial.
    QMap<uint, DataItem*> m_mapOwnedItems;
    QPointer<PicBaseLabel> m_pPressedLabel;
    QColor m_colorBoxSel = Qt::yellow;
    QPixmap m_pixmapLabelBackground;
    QColor m_colorLabelBorder;
    // Counts the pages shown, so that a call walking the shown page can tell that a signal or a
    // resize inside it cleared that page.
    quint64 m_uShownPageNumber = 0;
    bool m_bShowingPage = false;
    bool m_bPagingPending = false;
};

}

#endif
