#ifndef QUILLON_TABLE_ABSTRACTITEMVIEW_H
#define QUILLON_TABLE_ABSTRACTITEMVIEW_H

#include "quillon_export.h"

#include "Table/ItemDataRole.h"

#include <QBasicTimer>
#include <QColor>
#include <QTreeView>

namespace kelui {

/**
 * The common base of the toolkit's item views: a tree view with the toolkit's scroll bars and
 * checkable HeaderView (clickable, not movable), horizontal grid lines between rows, mouse and
 * hover events handed to the cell's delegate, click signals that name the cell pixmap hit, and one
 * column kept fitted to its contents.
 *
 * Mouse presses, releases and double clicks and hover events on the viewport are passed, after
 * Qt's own handling, to the slots OnMouseEvent() and OnHoverEvent() of the cell's delegate, called
 * by name when the delegate is an AbstractItemViewDelegate; another delegate gets no calls.
 */
class QUILLON_EXPORT AbstractItemView : public QTreeView {
    Q_OBJECT
    /** The grid-line colour, (214, 214, 214) by default; style sheets set it as qproperty-m_colorGridLine. */
    Q_PROPERTY(QColor m_colorGridLine READ GetGridLineColor WRITE SetGridLineColor)

public:
    explicit AbstractItemView(QWidget* parent = nullptr);
    ~AbstractItemView() override;

    /** Draws the grid lines (the default) or not, from the next paint on. */
    void ShowGridLine(bool show);
    void SetGridLineColor(const QColor& color);
    QColor GetGridLineColor() const;

    /**
     * Keeps the column fitted to its contents: 50 ms after the last resize, data change, row
     * insertion or removal, reset or new model, scroll, expansion or collapse (and after this
     * call), the column is resized to its contents when the model has top-level rows. -1 switches
     * fitting off.
     */
    void SetColumnResizeToContents(int column);

public Q_SLOTS:
    void reset() override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles = QVector<int>()) override;

Q_SIGNALS:
    /** The header's select-all box changed its state. */
    void SignalHeaderCheckStateChanged(Qt::CheckState state);
    /** A line-edit (or other plain) editor of the table delegate committed its value. */
    void SignalEditingFinished(const QModelIndex& index);
    /** A combo-box editor of the table delegate committed its value, changed or not. */
    void SignalComboBoxTextChanged(const QModelIndex& index);
    /** A left release over a cell pixmap; emitted right after SignalClicked(index). */
    void SignalClicked(const QModelIndex& index, kelui::ItemDataRole role);
    /** A left release on the viewport; the index is invalid over an empty area. */
    void SignalClicked(const QModelIndex& index);
    /** A left double click on the viewport. */
    void SignalDoubleClicked(const QModelIndex& index);
    /** Emitted before the view handles the change of its current index. */
    void SignalCurrentChanged(const QModelIndex& current, const QModelIndex& previous);

protected Q_SLOTS:
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

protected:
    void timerEvent(QTimerEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const override;

private Q_SLOTS:
    void OnResizeColumnToContents();

private:
    bool m_bShowGridLine = true;
    QColor m_colorGridLine;
    int m_iResizeColumn = -1;
    QBasicTimer m_resizeTimer;
};

}

#endif
