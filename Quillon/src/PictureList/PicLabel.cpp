/*
 * Paints one picture cell and turns mouse input on it into signals. A cell is either given an
 * image or remembers a file path; painting asks ShownPicture(), which decodes the file on demand
 * and keeps the result until the label's size calls for other pixels. Handlers that emit a signal
 * and then go on check first whether a receiver has deleted the cell. The editable cell reuses the
 * picture handling but collects strokes and does its own painting.
 */
#include "PictureList/PicLabel.h"

#include "Core/File.h"
#include "PublicControlFunc.h"

#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextDocument>

namespace kelui {

namespace {

    QString animationPath(int frame) { return QStringLiteral(":/MovraDesk/Pictrue/Images/Public/Control/Pictrue/Animation%1.png").arg(frame); }

    const QString streamPath() { return QStringLiteral(":/MovraDesk/Pictrue/Images/Public/Control/Pictrue/ImportStream.png"); }

    // Never larger than the picture nor than the label, never empty.
    QSize decodedSize(const QSize& picture, const QSize& label) { return picture.boundedTo(label.expandedTo(QSize(1, 1))); }

}

PicBaseLabel::PicBaseLabel(QWidget* parent)
    : QFrame(parent)
{
}

PicBaseLabel::~PicBaseLabel() = default;

void PicBaseLabel::PutPicture(uint uLsh, QString strPicturePath)
{
    m_uLsh = uLsh;
    m_strPicturePath = strPicturePath;
}

void PicBaseLabel::SetSelected(bool selected) { m_bSelected = selected; }

bool PicBaseLabel::IsSelected() const { return m_bSelected; }

void PicBaseLabel::SetCheckBoxVisible(bool visible) { m_bCheckBoxVisible = visible; }

bool PicBaseLabel::GetCheckBoxVisible() const { return m_bCheckBoxVisible; }

// The base drops the value, so a grid can call this on a cell that has no check box; such a cell
// then reports itself as unchecked.
void PicBaseLabel::SetChckBoxState(bool) { }

bool PicBaseLabel::GetChckBoxState() const { return false; }

void PicBaseLabel::SetTips(const QString& tips) { m_strTips = tips; }

uint PicBaseLabel::GetLsh() const { return m_uLsh; }

QString PicBaseLabel::GetPicturePath() const { return m_strPicturePath; }

// Counts down while the state steps up: state 1 gives 7, state 7 gives 1 and state 8 gives 8
// again. The range holds for states from 0 up.
int PicBaseLabel::AnimationFrame(int iState) { return 8 - (iState % 8); }

void PicBaseLabel::SetAnimationState(int iState)
{
    m_bAnimation = iState != 0;
    if (m_bAnimation)
        m_pixmapAnimation = QStringCovertPixmap(animationPath(AnimationFrame(iState)));
    update();
}

void PicBaseLabel::SetPicTitle(const QString&) { }

void PicBaseLabel::AddRowTexts(const QStringList&, const QStringList&) { }

PicLabel::PicLabel(QWidget* parent)
    : PicBaseLabel(parent)
{
    Init();
}

PicLabel::PicLabel(int left, int top, int right, int bottom, QWidget* parent)
    : PicBaseLabel(parent)
    , m_iLeft(left)
    , m_iTop(top)
    , m_iRight(right)
    , m_iBottom(bottom)
{
    Init();
}

PicLabel::~PicLabel() = default;

void PicLabel::Init()
{
    // Shown until a picture is put. m_strPictureFile is still empty here, so ShownPicture()
    // returns this image as it is.
    m_pixmap = QPixmap::fromImage(File::ReadImage(GetTargetPathFile(QStringLiteral("ChannelCapture/example_pic.png"))));
    // The box is a member as well as a child widget. Members are destroyed before the QWidget base
    // deletes its children, and the box leaves the child list as it goes, so it is not deleted
    // twice.
    m_checkBox.setParent(this);
    m_checkBox.hide();
    connect(&m_checkBox, &QCheckBox::stateChanged, this, &PicLabel::SignalPicCheckStateChanged);
}

void PicLabel::PutPicture(uint uLsh, QString strPicturePath)
{
    Q_ASSERT_X(uLsh > 0, "PicLabel::PutPicture", "uLsh > 0");
    // The serial changes even when the file does not exist and the earlier picture stays.
    m_uLsh = uLsh;
    if (QFile::exists(strPicturePath)) {
        // The path checked is the path read: a backslash is a character of a file name here.
        m_strPicturePath = strPicturePath;
        m_strPictureFile = strPicturePath;
        m_pixmap = QPixmap();
        m_sizePictureFile = QSize();
        // An invalid size marks the picture as not decoded yet, so the next ShownPicture() reads
        // the file.
        m_sizeDecodedFor = QSize();
    }
    update();
}

void PicLabel::PutPicture(const QPixmap& pixmap)
{
    // With no file name left, ShownPicture() returns the image directly and does not decode the
    // earlier file over it.
    m_strPictureFile.clear();
    m_pixmap = pixmap;
    if (!pixmap.isNull())
        resize(pixmap.size());
}

void PicLabel::PutPicture(uint uLsh, const QPixmap& pixmap)
{
    Q_ASSERT_X(uLsh > 0, "PicLabel::PutPicture", "uLsh > 0");
    m_uLsh = uLsh;
    PutPicture(pixmap);
    update();
}

QPixmap PicLabel::GetPixmap() const { return ShownPicture(); }

const QPixmap& PicLabel::ShownPicture() const
{
    if (m_strPictureFile.isEmpty())
        return m_pixmap;
    // Compares the pixels wanted now with those decoded last. A 100 × 80 picture stays at 100 × 80
    // when the label grows from 200 × 200 to 300 × 300, so nothing is read; a 4000 × 3000 one goes
    // from 120 × 90 to 160 × 120 with the label and is decoded again.
    if (m_sizeDecodedFor.isValid() && decodedSize(m_sizePictureFile, m_sizeDecodedFor) == decodedSize(m_sizePictureFile, size()))
        return m_pixmap;
    // A file of a few bytes may claim 16000 × 16000 pixels: it is decoded below the bound only,
    // and then at the size it is shown at.
    m_pixmap = QPixmap::fromImage(File::ReadImage(m_strPictureFile, size().expandedTo(QSize(1, 1)), &m_sizePictureFile));
    m_sizeDecodedFor = size();
    return m_pixmap;
}

void PicLabel::SetSelected(bool selected)
{
    // A rubber band sets the selection again on each mouse move; this return spares the repaint
    // when nothing changed.
    if (selected == m_bSelected)
        return;
    m_bSelected = selected;
    update();
}

// Tips and captions may come from file names or devices: shown as the characters they are.
void PicLabel::SetTips(const QString& tips) { setToolTip(tips.isEmpty() ? QString() : Qt::convertFromPlainText(tips, Qt::WhiteSpaceNormal)); }

void PicLabel::SetText(const QString& text)
{
    if (text == m_strText)
        return;
    m_strText = text;
    SetTips(text);
}

QString PicLabel::GetText() const { return m_strText; }

void PicLabel::SetCheckBoxVisible(bool visible)
{
    m_bCheckBoxVisible = visible;
    m_checkBox.setVisible(visible);
}

void PicLabel::SetChckBoxState(bool checked) { m_checkBox.setChecked(checked); }

bool PicLabel::GetChckBoxState() const { return m_checkBox.isChecked(); }

void PicLabel::SetSelColor(const QColor& color)
{
    m_colorSel = color;
    update();
}

QColor PicLabel::GetSelColor() const { return m_colorSel; }

void PicLabel::SetBackgroundPixmap(const QPixmap& pixmap)
{
    m_pixmapBackground = pixmap;
    update();
}

QRect PicLabel::PictureRect() const
{
    if (m_strText.isEmpty())
        return QRect(m_iLeft, m_iTop, width() - m_iLeft - m_iRight, height() - m_iTop - m_iBottom);
    // A label 120 wide and 105 high gets a square of 80 at (20, 5), which leaves 20 pixels below
    // it for the caption.
    const int side = height() - 25;
    return QRect((width() - side) / 2, 5, side, side);
}

void PicLabel::mousePressEvent(QMouseEvent* event)
{
    QPointer<PicLabel> self(this);
    Q_EMIT SignalPicLabelClicked();
    // Unhandled, so that the grid under the label sees the same press. Qt hands it on through
    // this widget, so not once a receiver has deleted it.
    event->setAccepted(!self);
}

void PicLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPointer<PicLabel> self(this);
    Q_EMIT SignalDoubleClicked(m_uLsh);
    if (!self) {
        event->accept();
        return;
    }
    // QWidget's handler calls mousePressEvent(), so a double click also emits
    // SignalPicLabelClicked() after the double click signal.
    QFrame::mouseDoubleClickEvent(event);
}

void PicLabel::leaveEvent(QEvent* event)
{
    QPointer<PicLabel> self(this);
    Q_EMIT SignalLeaveEvent();
    if (self)
        QFrame::leaveEvent(event);
}

void PicLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QPen frame(m_colorSel);
    frame.setWidthF(2.5);
    painter.setPen(m_bSelected ? frame : QPen(Qt::NoPen));
    painter.drawRect(QRectF(0, 0, width() - 2.5, height() - 1.5));

    const QRect picture = PictureRect();
    if (!m_strText.isEmpty()) {
        painter.setPen(Qt::black);
        const QString elided = fontMetrics().elidedText(m_strText, Qt::ElideRight, width());
        painter.drawText(QRect(0, picture.bottom(), width(), 20), Qt::AlignHCenter | Qt::TextWordWrap, elided);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::NoBrush);
    // The background goes down before the picture, so it shows where the picture is transparent or
    // null.
    if (!m_pixmapBackground.isNull())
        painter.drawPixmap(picture, m_pixmapBackground.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // Placed while painting because the position depends on the current height: with margins of 2,
    // a label 100 high puts the box at y = 100 - 19 = 81.
    if (m_bCheckBoxVisible)
        m_checkBox.move(m_iLeft, height() - (m_iTop + m_iBottom + 15));
    const QPixmap shown = m_bAnimation ? QStringCovertPixmap(streamPath()) : ShownPicture();
    if (!shown.isNull())
        painter.drawPixmap(picture, shown.scaled(picture.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    if (m_bAnimation && !m_pixmapAnimation.isNull())
        painter.drawPixmap(QRect(width() - 44, height() - 44, 44, 44), m_pixmapAnimation);
    // QFrame::paintEvent() opens a painter of its own, and a widget takes one active painter at a
    // time.
    painter.end();
    QFrame::paintEvent(event);
}

EditablePicLabel::EditablePicLabel(QWidget* parent)
    : PicLabel(parent)
{
}

EditablePicLabel::~EditablePicLabel() = default;

QList<QPolygon> EditablePicLabel::GetStrokes() const { return m_listStrokes; }

QPoint EditablePicLabel::StrokePoint(const QMouseEvent* event) const
{
    // The pixmap is null for cursors of a standard shape, which draw at the hot spot. A 32 × 32
    // pixmap cursor shifts the point by (-8, +12).
    const QPixmap cursorPixmap = cursor().pixmap();
    if (cursorPixmap.isNull())
        return event->pos();
    // Strokes follow the tip of a pen-shaped cursor, not its hot spot.
    return event->pos() + QPoint(-(cursorPixmap.width() / 4), (3 * cursorPixmap.height()) / 8);
}

void EditablePicLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_ptCurrent = StrokePoint(event);
        m_bDrawing = true;
        m_polygonStroke << m_ptCurrent;
    }
    // Comes last: it emits the click signal, whose receiver may delete this label, so the stroke
    // must be stored before.
    PicLabel::mousePressEvent(event);
}

void EditablePicLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bDrawing)
        return;
    m_ptCurrent = StrokePoint(event);
    m_polygonStroke << m_ptCurrent;
    update();
}

void EditablePicLabel::mouseReleaseEvent(QMouseEvent*)
{
    m_bDrawing = false;
    m_listStrokes << m_polygonStroke;
    // Without this the next press would add to the same polygon, and a line would join the two
    // strokes.
    m_polygonStroke.clear();
}

void EditablePicLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The picture fills the whole label here, without margins, caption or selection frame. Strokes
    // are kept in label coordinates and are not rescaled when the label changes size.
    const QPixmap& picture = ShownPicture();
    if (!picture.isNull())
        painter.drawPixmap(rect(), picture);
    painter.setPen(QColor(255, 0, 0));
    for (const QPolygon& stroke : qAsConst(m_listStrokes))
        painter.drawPolyline(stroke);
    painter.drawPolyline(m_polygonStroke);
}

}
