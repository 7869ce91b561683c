#ifndef QUILLON_PICTURELIST_PICLABEL_H
#define QUILLON_PICTURELIST_PICLABEL_H

#include "quillon_export.h"

#include <QCheckBox>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPolygon>

namespace kelui {

/**
 * The cell the picture grids talk to: a picture known by its serial, with selection, a check box,
 * tips and a busy animation. The base keeps the values and draws nothing of its own.
 */
class QUILLON_EXPORT PicBaseLabel : public QFrame {
    Q_OBJECT

public:
    explicit PicBaseLabel(QWidget* parent = nullptr);
    ~PicBaseLabel() override;

    virtual void PutPicture(uint uLsh, QString strPicturePath);
    virtual void SetSelected(bool selected);
    virtual bool IsSelected() const;
    virtual void SetCheckBoxVisible(bool visible);
    virtual bool GetCheckBoxVisible() const;
    virtual void SetChckBoxState(bool checked);
    virtual bool GetChckBoxState() const;
    virtual void SetTips(const QString& tips);
    virtual uint GetLsh() const;
    virtual QString GetPicturePath() const;
    /**
     * Switches the busy overlay on (any state but 0) or off; while on, the state picks the overlay
     * frame 8 - (state mod 8), so a caller steps the state to animate.
     */
    virtual void SetAnimationState(int iState);
    virtual void SetPicTitle(const QString& title);
    virtual void AddRowTexts(const QStringList& header, const QStringList& text);

    /** The overlay frame the state shows (1 to 8); the resource is ":/MovraDesk/.../Animation<frame>.png". */
    static int AnimationFrame(int iState);

protected:
    uint m_uLsh = 0;
    QString m_strPicturePath;
    bool m_bSelected = false;
    QString m_strTips;
    bool m_bAnimation = false;
    QPixmap m_pixmapAnimation;
    bool m_bCheckBoxVisible = false;
};

/**
 * The thumbnail cell: the picture scaled into the label inside margins (2 by default), a yellow
 * selection frame, an optional caption under a square picture (which also becomes the tooltip),
 * a check box at the bottom left and an optional background. A press emits SignalPicLabelClicked()
 * and still reaches the parent; a double click reports the serial.
 */
class QUILLON_EXPORT PicLabel : public PicBaseLabel {
    Q_OBJECT
    Q_PROPERTY(QColor m_colorSel READ GetSelColor WRITE SetSelColor)

public:
    explicit PicLabel(QWidget* parent = nullptr);
    PicLabel(int left, int top, int right, int bottom, QWidget* parent = nullptr);
    ~PicLabel() override;

    /**
     * Takes serial uLsh (above 0) and, when the file exists, the picture from that very path;
     * otherwise keeps the picture. The file is decoded when the picture is first needed, at no
     * more than the label's size, and again when the label's size asks for other pixels. A path
     * that is no regular file, a file that does not decode, or a picture that File::ReadImage()
     * refuses for what decoding it takes gives a null picture.
     */
    void PutPicture(uint uLsh, QString strPicturePath) override;
    /** Takes the image; a non-null one also sizes the label. */
    void PutPicture(const QPixmap& pixmap);
    void PutPicture(uint uLsh, const QPixmap& pixmap);
    /** The picture, as decoded for the label's current size when it comes from a file. */
    QPixmap GetPixmap() const;
    void SetSelected(bool selected) override;
    void SetTips(const QString& tips) override;
    /** Sets the caption; a new caption also becomes the tooltip. */
    void SetText(const QString& text);
    QString GetText() const;
    void SetCheckBoxVisible(bool visible) override;
    void SetChckBoxState(bool checked) override;
    bool GetChckBoxState() const override;
    void SetSelColor(const QColor& color);
    QColor GetSelColor() const;
    void SetBackgroundPixmap(const QPixmap& pixmap);
    /** Where the picture is drawn: inside the margins, or a centred square above a caption. */
    QRect PictureRect() const;

Q_SIGNALS:
    void SignalDoubleClicked(uint uLsh);
    void SignalPicLabelClicked();
    void SignalLeaveEvent();
    void SignalPicCheckStateChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    /** The picture to draw, decoded first when it comes from a file. */
    const QPixmap& ShownPicture() const;

    mutable QPixmap m_pixmap;

private:
    void Init();

    QPixmap m_pixmapBackground;
    QColor m_colorSel = QColor(255, 255, 0, 255);
    int m_iLeft = 2;
    int m_iTop = 2;
    int m_iRight = 2;
    int m_iBottom = 2;
    QString m_strText;
    QCheckBox m_checkBox;
    // The file the picture is decoded from (empty when it was given as an image), its picture's
    // size as the header gives it, and the label size it was last decoded for.
    QString m_strPictureFile;
    mutable QSize m_sizePictureFile;
    mutable QSize m_sizeDecodedFor;
};

/** A thumbnail on which the left mouse button draws red free-hand strokes. */
class QUILLON_EXPORT EditablePicLabel : public PicLabel {
    Q_OBJECT

public:
    explicit EditablePicLabel(QWidget* parent = nullptr);
    ~EditablePicLabel() override;

    /** The finished strokes, in drawing order. */
    QList<QPolygon> GetStrokes() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint StrokePoint(const QMouseEvent* event) const;

    bool m_bDrawing = false;
    QPoint m_ptCurrent;
    QPolygon m_polygonStroke;
    QList<QPolygon> m_listStrokes;
};

}

#endif
