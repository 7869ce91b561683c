#ifndef QUILLON_TABLE_HEADERVIEW_H
#define QUILLON_TABLE_HEADERVIEW_H

#include "quillon_export.h"

#include <QHeaderView>

class QStyleOptionViewItem;

namespace kelui {

/**
 * The header of the toolkit's item views. A section whose header data has a Qt::CheckStateRole
 * value draws a check box with that state (an empty value, such as an empty string, reads as
 * unchecked). Section 0's box is a select-all box for the top-level rows: while its
 * HeaderCheckableRole is true, a click on it checks or unchecks column 0 of every top-level row,
 * and the box follows the rows (unchecked, partially checked, checked, or checked once
 * CheckableRowCountRole rows are): when the model is set, and after rows come or go, their check
 * states change, the model is reset or its layout changes. Sections whose HeaderSectionWidthRole is set get that width when
 * the model is set. Header data is read in the header's own orientation.
 *
 * The box's state lives in the model's header data; it is written with the model's signals
 * blocked, so other views are not told of it. A model that derives from RowCheckStates has its
 * rows ticked by a click as one change, and its ticked rows counted by itself.
 *
 * A title too long for its section is elided at its end, and resting the pointer on the section
 * shows the whole title as a tip, unless the header data has a Qt::ToolTipRole value of its own.
 * A horizontal section whose Qt::TextAlignmentRole includes Qt::TextWordWrap shows its title on
 * the lines its width needs instead, and the header takes the height of its tallest title, once
 * the header's elide mode is Qt::ElideNone: an elided title has no further line.
 */
class QUILLON_EXPORT HeaderView : public QHeaderView {
    Q_OBJECT

public:
    /** Stretches the last section and makes the sections clickable; a horizontal header aligns its titles left, as cells are. */
    explicit HeaderView(Qt::Orientation orientation, QWidget* parent = nullptr);
    /** A vertical header. */
    explicit HeaderView(QWidget* parent = nullptr);
    ~HeaderView() override;

    /** Whether a click on the box writes the new state to the rows (default true); the box follows the rows either way. */
    void SetAutoChangeCheckbox(bool autoChange);

    void setModel(QAbstractItemModel* model) override;

public Q_SLOTS:
    /** Recomputes the box when topLeft has a check state. */
    void OnDataChanged(const QModelIndex& topLeft);
    /** Recomputes the box from the rows; emits SignalCheckStateChanged only when its state changes. */
    void OnUpdateCheckState();

Q_SIGNALS:
    /** The box's state, recomputed from the rows, changed. */
    void SignalCheckStateChanged(Qt::CheckState state);
    /** The user clicked the box; the state is the one the click asks for. */
    void SignalHeadClicked(Qt::CheckState state);

protected:
    bool viewportEvent(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    void OnRowsInserted(const QModelIndex& parent, int first, int last);
    void OnRowsRemoved(const QModelIndex& parent);
    void InitStyleOptionViewItemV4(QStyleOptionViewItem* option, int section) const;
    bool IsCheckBoxRelease(const QPoint& position) const;
    bool IsTitleElided(int section) const;
    bool WrapsTitle(int section) const;
    int WrappedTitleExtraHeight(int section) const;
    void CheckAllRows(Qt::CheckState state);

    bool m_bAutoChangeCheckbox = true;
    bool m_bWritingRows = false;
};

}

#endif
