#ifndef QUILLON_TABLE_PIECHARTVIEW_H
#define QUILLON_TABLE_PIECHARTVIEW_H

#include "quillon_export.h"

#include <QAbstractItemView>
#include <QPersistentModelIndex>
#include <QVector>

class QRubberBand;

namespace kelui {

/** A slice of a pie: start angle and span in degrees, counter-clockwise from 3 o'clock. */
struct QUILLON_EXPORT PieSlice {
    double start = 0;
    double span = 0;
};

/** The slices of values in order from 0 degrees; a value of 0 or less gets an empty slice. */
QUILLON_EXPORT QVector<PieSlice> PieSlices(const QVector<double>& values);

/**
 * The slice under point, in the coordinates of the square of side totalSize the pie of diameter
 * pieSize is centred in; -1 for the centre, a point outside the pie or no slice.
 */
QUILLON_EXPORT int PieSliceAt(const QVector<double>& values, int totalSize, int pieSize, const QPoint& point);

/**
 * An item view that draws chosen cells of a model as a pie with a legend. Each cell's display
 * value is a slice (values of 0 or less have none) in the colour named by its data under
 * Qt::UserRole + 1; the legend names come from the model's headers. The chart changes only
 * through reDrawChart(); cells removed from the model drop out of it. A right click offers to
 * show or hide value and percentage labels. Slices can be hit, selected with a rubber band and
 * stepped through by row.
 */
class QUILLON_EXPORT PieChartView : public QAbstractItemView {
    Q_OBJECT

public:
    explicit PieChartView(QWidget* parent = nullptr);
    ~PieChartView() override;

    /** Charts indexes in slice order; the legend takes the vertical headers (byRow) or the horizontal ones. */
    void reDrawChart(QList<QModelIndex> indexes, bool byRow);

    bool IsShowingValues() const;
    bool IsShowingPercents() const;

    QRect visualRect(const QModelIndex& index) const override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint& point) const override;

protected Q_SLOTS:
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles = QVector<int>()) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex& index) const override;
    void setSelection(const QRect& rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection& selection) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void setShowValueAndPercent(bool showValue, bool showPercent);
    QVector<double> ChartedValues() const;
    int ChartedPosition(const QModelIndex& index) const;
    QRect itemRect(const QModelIndex& index) const;
    QRegion itemRegion(const QModelIndex& index) const;

    int m_iMargin = 10;
    int m_iTotalSize = 0;
    int m_iPieSize = 0;
    double m_dTotalValue = 0;
    // Persistent: rows removed or moved in the model must not leave the chart reading stale cells.
    QList<QPersistentModelIndex> m_listIndexes;
    QStringList m_listNames;
    bool m_bShowValue = false;
    bool m_bShowPercent = false;
    QPoint m_ptOrigin;
    QRubberBand* m_pRubberBand = nullptr;
};

}

#endif
