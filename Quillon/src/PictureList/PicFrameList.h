#ifndef QUILLON_PICTURELIST_PICFRAMELIST_H
#define QUILLON_PICTURELIST_PICFRAMELIST_H

#include "quillon_export.h"

#include "PictureList/PicLabel.h"
#include "PictureList/PicLabelList.h"

#include <QMap>

class QGridLayout;
class QLabel;

namespace kelui {

class CheckBox;

/**
 * A framed picture cell: the picture with a check box on it, a title beside it and rows of
 * "header text" pairs under the title. Ticking the check box selects the frame.
 */
class QUILLON_EXPORT PictureFrame : public PicBaseLabel {
    Q_OBJECT

public:
    explicit PictureFrame(QWidget* parent = nullptr);
    ~PictureFrame() override;

    void PutPicture(uint uLsh, QString strPicturePath) override;
    void SetAnimationState(int iState) override;
    void SetPicTitle(const QString& title) override;
    /** Shows row i as header i and text i (equal lengths), replacing the rows shown before. */
    void AddRowTexts(const QStringList& strListRowHeader, const QStringList& strListRowText) override;

    /** The texts of the shown rows, in order. */
    QStringList GetRowTexts() const;
    QString GetPicTitle() const;

Q_SIGNALS:
    void SignalFrameSelected(bool selected);

public Q_SLOTS:
    void OnCheckBoxStateChanged(int state);
    void OnPicLabelClicked();

private:
    QGridLayout* m_pGridLayout = nullptr;
    PicLabel* m_pPicLabel = nullptr;
    CheckBox* m_pCheckBox = nullptr;
    QLabel* m_pTitleLabel = nullptr;
    QLabel* m_pLabelFirstRow = nullptr;
    QList<QLabel*> m_listMoreRows;
};

/**
 * A picture list whose cells are picture frames with titles and row texts kept per picture (and
 * removed with it). A frame is selected by its check box, not by clicking or dragging.
 */
class QUILLON_EXPORT PicFrameList : public PicLabelList {
    Q_OBJECT

public:
    PicFrameList(uint frameWidth, uint frameHeight, QWidget* parent = nullptr);
    ~PicFrameList() override;

    /** Stores the picture's title (uLsh above 0); a shown frame takes it at once. */
    void SetPicTitle(uint uPicLsh, const QString& title);
    /** Stores the picture's rows (uLsh above 0, equal lengths), replacing earlier ones; a shown frame takes them at once. */
    void AddRowTexts(uint uPicLsh, const QStringList& header, const QStringList& text);

Q_SIGNALS:
    void SignalPicFrameSelected(uint uLsh, bool selected);

public Q_SLOTS:
    void OnPicFrameSelected(bool selected);

protected:
    PicBaseLabel* MakePageLabel(const tagPicInfo& record) override;
    int PageSpacing() const override;
    void PictureRemoved(uint uLsh) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QMap<uint, QString> m_mapTitles;
    QMap<uint, QStringList> m_mapRowHeaders;
    QMap<uint, QStringList> m_mapRowTexts;
};

}

#endif
