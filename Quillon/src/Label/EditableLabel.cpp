/*
 * Records freehand strokes and paints them over the label's own content. A left press sets
 * m_bDrawing and starts m_currentStroke, moves extend it, and a release appends it to m_strokes;
 * painting draws both, so a stroke is visible while it grows. Each handler passes its event on to
 * Label as well.
 */
#include "Label/EditableLabel.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace kelui {

namespace {

    QColor strokeColor() { return QColor(255, 0, 0); }

    // A pen nib whose point is the cursor's hot spot: 7 pixels from the left, 4 above the bottom edge.
    QCursor drawingCursor()
    {
        QPixmap pixmap(16, 16);
        pixmap.fill(Qt::transparent);
        // In the 16 by 16 pixmap the tip is (7, 12), and the farthest corners of the nib are (14,
        // 1) and (11, 0), so the whole shape fits.
        const QPoint tip(7, pixmap.height() - 4);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::black, 1));
        painter.setBrush(strokeColor());
        painter.drawPolygon(QPolygon({ tip, tip + QPoint(2, -6), tip + QPoint(7, -11), tip + QPoint(4, -12), tip + QPoint(-1, -7) }));
        return QCursor(pixmap, tip.x(), tip.y());
    }

} // namespace

EditableLabel::EditableLabel(QWidget* parent)
    : Label(parent)
{
}

EditableLabel::~EditableLabel() = default;

QList<QPolygon> EditableLabel::GetStrokes() const { return m_strokes; }

void EditableLabel::OnPreviewChanged()
{
    m_strokes.clear();
    update();
}

void EditableLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_lastPoint = event->pos();
        m_currentPoint = event->pos();
        m_bDrawing = true;
        m_currentStroke.append(event->pos());
    }
    Label::mousePressEvent(event);
}

void EditableLabel::mouseMoveEvent(QMouseEvent* event)
{
    // The flag decides, not the event's buttons, so with mouse tracking on, moves before a press
    // add no points.
    if (m_bDrawing) {
        m_lastPoint = m_currentPoint;
        m_currentPoint = event->pos();
        m_currentStroke.append(m_currentPoint);
        update();
    }
    Label::mouseMoveEvent(event);
}

void EditableLabel::mouseReleaseEvent(QMouseEvent* event)
{
    m_bDrawing = false;
    m_strokes.append(m_currentStroke);
    // The list holds its own copy, so clearing here leaves the finished stroke intact.
    m_currentStroke.clear();
    Label::mouseReleaseEvent(event);
}

void EditableLabel::paintEvent(QPaintEvent* event)
{
    // The base class paints first; otherwise its text or picture would cover the strokes.
    Label::paintEvent(event);
    QPainter painter(this);
    painter.setPen(strokeColor());
    // A polyline needs two points, so empty strokes and clicks without a move draw nothing.
    for (const QPolygon& stroke : qAsConst(m_strokes))
        painter.drawPolyline(stroke);
    painter.drawPolyline(m_currentStroke);
}

void EditableLabel::enterEvent(QEvent* event)
{
    setCursor(drawingCursor());
    Label::enterEvent(event);
}

void EditableLabel::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    Label::leaveEvent(event);
}

} // namespace kelui
