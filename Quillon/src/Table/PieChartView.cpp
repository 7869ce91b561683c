/*
 * An item view that draws a chosen list of model indexes as a pie with a legend beside it.
 * reDrawChart() stores the indexes and their names; the values are read from the model again
 * whenever the chart is painted or hit-tested. PieSlices() turns those values into angles, and
 * painting, indexAt() and itemRegion() all use its result, so what is drawn and what is hit agree.
 * Positions in the values, slices, names and stored indexes match one to one, which is why entries
 * without a slice are kept as zero spans instead of being left out. Geometry is kept in content
 * coordinates, and the scroll bar offsets convert to and from the viewport.
 */
#include "Table/PieChartView.h"

#include "Dialogs/GuardedDialog.h"
#include "MenuBar/Menu.h"

#include <QAction>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRubberBand>
#include <QScrollBar>

#include <cmath>

namespace kelui {

namespace {

    // The model supplies each entry's colour under this role, as text that QColor can parse.
    constexpr int colorRole = Qt::UserRole + 1;
    constexpr double degreesPerRadian = 57.29577951308232;
    constexpr float pi = 3.141592653589793f;

    // Up to 32 significant digits, with 'g' leaving out trailing zeros, so 25 reads "25".
    QString valueText(double value) { return QString::number(value, 'g', 32); }

}

// Angles are in degrees, each slice starting where the one before ends. Values of 0 or less add
// nothing to the total and get a span of 0: 1, -5, 3 has the total 4 and gives spans 90, 0, 270
// from starts 0, 90, 90. The division is reached only for a positive value, so the total is above
// 0 there.
QVector<PieSlice> PieSlices(const QVector<double>& values)
{
    double total = 0;
    for (double value : values) {
        if (value > 0)
            total += value;
    }
    QVector<PieSlice> slices;
    double start = 0;
    for (double value : values) {
        PieSlice slice;
        slice.start = start;
        slice.span = value > 0 ? value * 360 / total : 0;
        start += slice.span;
        slices << slice;
    }
    return slices;
}

// Expects the point in content coordinates, with the pie centred in a square of totalSize. Returns
// the position in values, or -1 for a point outside the pie or exactly at its centre, where no
// angle exists.
int PieSliceAt(const QVector<double>& values, int totalSize, int pieSize, const QPoint& point)
{
    if (values.isEmpty() || point.x() >= totalSize)
        return -1;
    const int cx = point.x() - totalSize / 2;
    // Screen y grows downwards; turning it round makes angles run counter-clockwise from three
    // o'clock, as QPainter's pie angles do.
    const int cy = totalSize / 2 - point.y();
    const double distance = std::sqrt(double(cx) * cx + double(cy) * cy);
    if (distance == 0 || distance > pieSize / 2)
        return -1;
    // acos() covers only 0 to 180 degrees, so points below the centre are mirrored: in a square of
    // 200, the point (100, 150) has cx 0 and cy -50, acos gives 90 and the angle becomes 270.
    double angle = std::acos(cx / distance) * degreesPerRadian;
    if (cy < 0)
        angle = 360 - angle;
    const QVector<PieSlice> slices = PieSlices(values);
    for (int i = 0; i < slices.size(); ++i) {
        // The end is excluded, so a point on a border belongs to one slice and a slice of span 0
        // never matches.
        if (slices.at(i).start <= angle && angle < slices.at(i).start + slices.at(i).span)
            return i;
    }
    return -1;
}

PieChartView::PieChartView(QWidget* parent)
    : QAbstractItemView(parent)
{
    horizontalScrollBar()->setRange(0, 0);
    verticalScrollBar()->setRange(0, 0);
    horizontalScrollBar()->hide();
    verticalScrollBar()->hide();
    m_iTotalSize = height();
    m_iPieSize = m_iTotalSize - 2 * m_iMargin;
}

PieChartView::~PieChartView() = default;

// Replaces the charted list; an empty one leaves paintEvent() nothing to draw. Names are fetched
// once here while values are read live, so changed header texts need another call. With byRow each
// entry is named by its row header, otherwise by its column header.
void PieChartView::reDrawChart(QList<QModelIndex> indexes, bool byRow)
{
    m_listIndexes.clear();
    m_listNames.clear();
    m_dTotalValue = 0;
    for (const QModelIndex& index : qAsConst(indexes)) {
        m_listIndexes << index;
        const double value = index.data().toDouble();
        if (value > 0)
            m_dTotalValue += value;
        const QAbstractItemModel* model = index.model();
        // An index without a model still adds an empty name, so the names stay in step with the
        // indexes.
        m_listNames << (!model ? QString()
                : byRow        ? model->headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString()
                               : model->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole).toString());
    }
    viewport()->update();
}

bool PieChartView::IsShowingValues() const { return m_bShowValue; }

bool PieChartView::IsShowingPercents() const { return m_bShowPercent; }

// An index that has become invalid counts as 0 instead of being skipped, since callers use a
// position in this list for m_listIndexes too.
QVector<double> PieChartView::ChartedValues() const
{
    QVector<double> values;
    for (const QPersistentModelIndex& index : m_listIndexes)
        values << (index.isValid() ? index.data().toDouble() : 0.0);
    return values;
}

int PieChartView::ChartedPosition(const QModelIndex& index) const
{
    // Without this check an invalid index could match a charted one that has become invalid.
    if (!index.isValid())
        return -1;
    for (int i = 0; i < m_listIndexes.size(); ++i) {
        if (m_listIndexes.at(i) == index)
            return i;
    }
    return -1;
}

void PieChartView::setShowValueAndPercent(bool showValue, bool showPercent)
{
    m_bShowValue = showValue;
    m_bShowPercent = showPercent;
    viewport()->update();
}

QModelIndex PieChartView::indexAt(const QPoint& point) const
{
    // The offsets turn the viewport position into the content coordinates PieSliceAt() works in.
    const int slice = PieSliceAt(ChartedValues(), m_iTotalSize, m_iPieSize, point + QPoint(horizontalOffset(), verticalOffset()));
    return slice < 0 ? QModelIndex() : QModelIndex(m_listIndexes.at(slice));
}

// Coarse on purpose of use: a charted index with a positive value gets the whole viewport, and the
// exact slice comes from itemRegion().
QRect PieChartView::itemRect(const QModelIndex& index) const
{
    const int position = ChartedPosition(index);
    if (position < 0 || index.data().toDouble() <= 0)
        return QRect();
    return viewport()->rect();
}

// Builds the slice as a closed path in content coordinates: from the centre to the start of the
// arc, along it, and back. arcTo() takes degrees counter-clockwise from three o'clock, so the
// values of PieSlices() fit as they are.
QRegion PieChartView::itemRegion(const QModelIndex& index) const
{
    const int position = ChartedPosition(index);
    if (position < 0 || index.data().toDouble() <= 0)
        return QRegion();
    const PieSlice slice = PieSlices(ChartedValues()).at(position);
    QPainterPath path;
    path.moveTo(m_iTotalSize / 2, m_iTotalSize / 2);
    path.arcTo(QRectF(m_iMargin, m_iMargin, m_iPieSize, m_iPieSize), slice.start, slice.span);
    path.closeSubpath();
    return QRegion(path.toFillPolygon().toPolygon());
}

QRect PieChartView::visualRect(const QModelIndex& index) const
{
    const QRect rect = itemRect(index);
    return rect.isEmpty() ? rect : rect.translated(-horizontalOffset(), -verticalOffset());
}

// visualRect() is the viewport's rectangle moved back by the offsets, so a charted index with a
// positive value brings a scrolled view back to its origin: at offset 30 the left edge is -30 and
// the bar is set to 30 - 30 = 0. For other indexes the rectangle is empty and the bars stay put.
void PieChartView::scrollTo(const QModelIndex& index, ScrollHint)
{
    const QRect area = viewport()->rect();
    const QRect rect = visualRect(index);
    if (rect.left() < area.left())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + rect.left() - area.left());
    else if (rect.right() > area.right())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qMin(rect.left() - area.left(), rect.right() - area.right()));
    if (rect.top() < area.top())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + rect.top() - area.top());
    else if (rect.bottom() > area.bottom())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + qMin(rect.top() - area.top(), rect.bottom() - area.bottom()));
    viewport()->update();
}

void PieChartView::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
}

void PieChartView::rowsInserted(const QModelIndex& parent, int start, int end) { QAbstractItemView::rowsInserted(parent, start, end); }

void PieChartView::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) { QAbstractItemView::rowsAboutToBeRemoved(parent, start, end); }

// Refuses every trigger, so no editor opens on a slice.
bool PieChartView::edit(const QModelIndex&, EditTrigger, QEvent*) { return false; }

// Entries are stepped through by row within the current column, left acting as up and right as
// down. The row is held between the first and the last, without wrapping round; other cursor
// actions keep the current index.
QModelIndex PieChartView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers)
{
    QModelIndex current = currentIndex();
    if (!current.isValid())
        return current;
    const int rows = model()->rowCount(current.parent());
    switch (cursorAction) {
    case MoveUp:
    case MoveLeft:
        current = model()->index(qMax(current.row() - 1, 0), current.column(), current.parent());
        break;
    case MoveDown:
    case MoveRight:
        current = model()->index(qMin(current.row() + 1, rows - 1), current.column(), current.parent());
        break;
    default:
        break;
    }
    viewport()->update();
    return current;
}

int PieChartView::horizontalOffset() const { return horizontalScrollBar()->value(); }

int PieChartView::verticalOffset() const { return verticalScrollBar()->value(); }

bool PieChartView::isIndexHidden(const QModelIndex&) const { return false; }

// Selects the smallest block of rows and columns that holds every index whose slice the rectangle
// touches. Indexes between them are taken too: hits in rows 1 and 4 of one column select rows 1 to
// 4.
void PieChartView::setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command)
{
    if (!model() || !selectionModel())
        return;
    // itemRegion() is in content coordinates, so the rectangle is moved there; normalizing allows
    // for a drag to the left or upwards.
    const QRect area = rect.translated(horizontalOffset(), verticalOffset()).normalized();
    int firstRow = -1;
    int lastRow = -1;
    int firstColumn = -1;
    int lastColumn = -1;
    const int rows = model()->rowCount(rootIndex());
    const int columns = model()->columnCount(rootIndex());
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QModelIndex index = model()->index(row, column, rootIndex());
            if (!itemRegion(index).intersects(area))
                continue;
            firstRow = firstRow < 0 ? row : qMin(firstRow, row);
            lastRow = qMax(lastRow, row);
            firstColumn = firstColumn < 0 ? column : qMin(firstColumn, column);
            lastColumn = qMax(lastColumn, column);
        }
    }
    if (firstRow < 0) {
        // The command still has to run with nothing hit: with a clearing command, a press beside
        // the pie removes the old selection.
        selectionModel()->select(QItemSelection(), command);
    } else {
        const QItemSelection selection(model()->index(firstRow, firstColumn, rootIndex()), model()->index(lastRow, lastColumn, rootIndex()));
        selectionModel()->select(selection, command);
    }
    viewport()->update();
}

// Indexes that are not charted or have no positive value add an empty rectangle and so leave the
// region unchanged.
QRegion PieChartView::visualRegionForSelection(const QItemSelection& selection) const
{
    QRegion region;
    for (const QItemSelectionRange& range : selection) {
        for (int row = range.top(); row <= range.bottom(); ++row) {
            for (int column = range.left(); column <= range.right(); ++column)
                region += visualRect(model()->index(row, column, range.parent()));
        }
    }
    return region;
}

void PieChartView::mousePressEvent(QMouseEvent* event)
{
    QAbstractItemView::mousePressEvent(event);
    m_ptOrigin = event->pos();
    // Created at the first press and then reused; as a child of the viewport it takes mouse
    // positions without conversion.
    if (!m_pRubberBand)
        m_pRubberBand = new QRubberBand(QRubberBand::Rectangle, viewport());
    m_pRubberBand->setGeometry(QRect(m_ptOrigin, QSize()));
    m_pRubberBand->show();
    if (event->button() != Qt::RightButton)
        return;

    // The view may be deleted while its menu runs (its window closed from the menu's event loop),
    // and the menu with it.
    const QPointer<PieChartView> alive(this);
    GuardedDialog<Menu> menu(this);
    // Each text names what a click would do, so it changes with the flags; the number stored in
    // the action is what tells the two apart below.
    menu->addAction(m_bShowValue ? tr("Hide Value") : tr("Show Value"))->setData(0);
    menu->addAction(m_bShowPercent ? tr("Hide Percent") : tr("Show Percent"))->setData(1);
    const QAction* chosen = menu->exec(QCursor::pos());
    if (!alive || !chosen)
        return;
    // One flag is flipped and the other passed on as it is.
    if (chosen->data().toInt() == 0)
        setShowValueAndPercent(!m_bShowValue, m_bShowPercent);
    else
        setShowValueAndPercent(m_bShowValue, !m_bShowPercent);
}

void PieChartView::mouseMoveEvent(QMouseEvent* event)
{
    // Normalized, because dragging left or up from the origin would give a negative size.
    if (m_pRubberBand)
        m_pRubberBand->setGeometry(QRect(m_ptOrigin, event->pos()).normalized());
    QAbstractItemView::mouseMoveEvent(event);
}

void PieChartView::mouseReleaseEvent(QMouseEvent* event)
{
    QAbstractItemView::mouseReleaseEvent(event);
    if (m_pRubberBand)
        m_pRubberBand->hide();
    viewport()->update();
}

// Draws the outline, then slices with their labels, then the legend, all from one reading of the
// values.
void PieChartView::paintEvent(QPaintEvent*)
{
    if (m_listIndexes.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(viewOptions().palette.color(QPalette::WindowText));

    const int pie = m_iPieSize;
    const QVector<double> values = ChartedValues();
    const QVector<PieSlice> slices = PieSlices(values);
    const QFontMetrics metrics(font());

    painter.save();
    // From here to restore() the origin is the top left corner of the pie's bounding square,
    // shifted by the scroll position.
    painter.translate(m_iMargin - horizontalOffset(), m_iMargin - verticalOffset());
    // Drawn before a brush is set, so a bare circle remains when no value is positive.
    painter.drawEllipse(0, 0, pie, pie);
    for (int i = 0; i < values.size(); ++i) {
        if (values.at(i) <= 0)
            continue;
        const double start = slices.at(i).start;
        const double span = slices.at(i).span;
        painter.setBrush(QBrush(QColor(m_listIndexes.at(i).data(colorRole).toString())));
        // A single positive value fills the circle; drawPie() would add a radius line to it.
        if (span >= 360)
            painter.drawEllipse(0, 0, pie, pie);
        else
            painter.drawPie(0, 0, pie, pie, int(start * 16), int(span * 16));

        const float middle = float((start + (start + span)) / 2) * pi / 180.0f;
        // The point on the rim halfway along the slice, with y subtracted because it grows
        // downwards. For a pie of 200 and a slice from 0 to 90 degrees the middle is 45 degrees
        // and the anchor (170, 29).
        const QPoint anchor(int(pie / 2.0f + pie / 2.0f * std::cos(middle)), int(pie / 2.0f - pie / 2.0f * std::sin(middle)));
        if (!m_bShowValue && !m_bShowPercent)
            continue;
        const double middleDegrees = (start + (start + span)) / 2;
        // These pick the quadrant, so that the leader line and its label point away from the pie.
        const bool right = middleDegrees <= 90 || middleDegrees > 270;
        const bool upper = middleDegrees <= 180;
        const QPoint elbow = anchor + QPoint(right ? 10 : -10, upper ? -10 : 10);
        const QPoint labelPoint = anchor + QPoint(right ? 15 : -15, upper ? -10 : 10);
        const QString value = valueText(values.at(i));
        const QString percent = QString::number(span * 100 / 360, 'g', 2) + QLatin1Char('%');
        const int valueWidth = metrics.horizontalAdvance(value);
        const int percentWidth = metrics.horizontalAdvance(percent);
        // Up to 18 degrees, a twentieth of the circle, the label goes outside on a leader line;
        // wider slices carry it inside.
        const bool thin = span <= 18;
        if (thin) {
            painter.drawLine(anchor, elbow);
            painter.drawLine(elbow, labelPoint);
        }
        // Half the anchor plus a quarter of the pie is the midpoint between centre and rim: for a
        // pie of 200 and x 170, 85 + 50 = 135 lies halfway between 100 and 170.
        const int inner = pie / 4;
        if (m_bShowValue) {
            if (thin)
                painter.drawText(right ? labelPoint : QPoint(labelPoint.x() - valueWidth, labelPoint.y()), value);
            else
                painter.drawText(anchor.x() / 2 + inner - valueWidth / 2, anchor.y() / 2 + inner, value);
        }
        if (m_bShowPercent) {
            // With both labels on, the percentage moves down one text line to clear the value.
            const int offset = m_bShowValue ? metrics.height() : 0;
            if (thin)
                painter.drawText(right ? labelPoint.x() : labelPoint.x() - valueWidth, labelPoint.y() + offset, percent);
            else
                painter.drawText(anchor.x() / 2 + inner - percentWidth / 2, anchor.y() / 2 + inner + offset, percent);
        }
    }
    painter.restore();

    // restore() has dropped the translation, so the margin is added here again.
    const int legendX = m_iMargin + pie + 100;
    int legendY = m_iMargin + 20;
    for (int i = 0; i < values.size(); ++i) {
        // Unlike the slices, a value of 0 keeps its legend entry; negative values and invalid
        // indexes are left out and take up no line.
        if (values.at(i) < 0 || !m_listIndexes.at(i).isValid())
            continue;
        painter.setBrush(QBrush(QColor(m_listIndexes.at(i).data(colorRole).toString())));
        painter.drawRoundedRect(legendX, legendY, 20, 20, 5, 5);
        // The separator passes through the catalogue: " : " reads as a blank before a colon.
        painter.drawText(legendX + 30, legendY + 13, tr("%1 : ").arg(m_listNames.value(i)));
        painter.drawText(legendX + 220, legendY + 13, valueText(values.at(i)));
        legendY += 30;
    }
}

void PieChartView::resizeEvent(QResizeEvent* event)
{
    QAbstractItemView::resizeEvent(event);
    updateGeometries();
}

void PieChartView::scrollContentsBy(int dx, int dy) { viewport()->scroll(dx, dy); }

// Takes the pie's size from the widget's height, so painting and hit-testing follow each resize.
void PieChartView::updateGeometries()
{
    m_iTotalSize = height();
    m_iPieSize = m_iTotalSize - 2 * m_iMargin;
    horizontalScrollBar()->setPageStep(viewport()->width());
    // The content counts as twice as wide as it is high, the pie's square and as much again beside
    // it: a height of 300 in a viewport 500 wide gives a range of 0 to 100.
    horizontalScrollBar()->setRange(0, qMax(0, 2 * m_iTotalSize - viewport()->width()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setRange(0, qMax(0, m_iTotalSize - viewport()->height()));
}

}
