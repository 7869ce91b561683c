#ifndef QUILLON_TABLE_TABLEDELEGATE_H
#define QUILLON_TABLE_TABLEDELEGATE_H

#include "quillon_export.h"

#include "Table/AbstractItemViewDelegate.h"

#include <QItemEditorFactory>
#include <QPointer>
#include <QStyle>

namespace kelui {

class AbstractItemView;

/**
 * The delegate of the toolkit's tables: chooses each cell's editor from its item-data roles and
 * writes the editor's value back under them, draws up to three cell pixmaps and reports which
 * one lies under the mouse, shows the pointing-hand cursor over clickable parts and a tool tip per
 * pixmap, and fills cells that carry a BackgroundColorRole.
 *
 * Editors, first match wins: ComboBoxItemsRole gives a combo box filled from the list (the cell's
 * text is appended to the items, and to the list in the model, when no item has it);
 * LineEditRegExpRole and LineEditMaxLengthRole give a line edit with a RegExpValidator (forbidden
 * characters, byte limit); DateTimeEditRole gives a DateTimeEdit (a QDate there loads as the start
 * of its day), YearMonthDayEditRole a YearMonthDayEdit; any other cell gets a plain line edit. The
 * date editors' popups are their children, so the editor stays open while its popup has the focus.
 * An editor whose kind does not match the cell's roles, because they changed while it was open, is
 * loaded and stored as QStyledItemDelegate does.
 */
class QUILLON_EXPORT TableDelegate : public AbstractItemViewDelegate {
    Q_OBJECT

public:
    /** Becomes the view's child and forwards its two signals to the view's signals of the same names. A null view is refused (no parent, no forwarding). */
    explicit TableDelegate(kelui::AbstractItemView* view);
    ~TableDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public Q_SLOTS:
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index) override;
    /** Sets the view's cursor: the pointing hand over a cell pixmap, an editable cell or a HandCursorRole cell; repaints the cell. */
    void OnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index);
    /** The cell pixmap under the mouse, or NoPixmapRole. */
    kelui::ItemDataRole OnMouseEvent(QMouseEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index);

Q_SIGNALS:
    void SignalEditingFinished(const QModelIndex& index);
    void SignalComboBoxTextChanged(const QModelIndex& index);

protected:
    /** Draws pixmaps beyond the three cell pixmaps; nothing here. */
    virtual void DrawMoreRightPixmap(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index, Qt::Alignment alignment) const;
    /** The cell's ItemPixmapAlignmentRole, Qt::AlignLeft when unset. */
    virtual Qt::Alignment ItemPixmapAlignment(const QStyleOptionViewItem& option, const QModelIndex& index) const;
    /** The cell's ItemPixmapShowStateFlagRole, 0 (always shown) when unset. */
    virtual QStyle::StateFlag ItemPixmapShowStateFlag(const QModelIndex& index) const;
    /** The cell pixmap role whose rectangle holds the point, or NoPixmapRole. */
    virtual kelui::ItemDataRole CheckMousePos(const QPoint& point, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    /**
     * Where the role's pixmap is drawn (LayoutItemPixmaps() in the option's rectangle, clipped on
     * the right to the view's viewport); a null rectangle for an unset pixmap or an alignment that is
     * neither left nor right.
     */
    virtual QRect GetItemPixmapRect(kelui::ItemDataRole role, const QStyleOptionViewItem& option, const QModelIndex& index, Qt::Alignment alignment) const;

    /** The cell's pixmap under the role; null when unset. */
    static QPixmap ItemPixmap(const QModelIndex& index, kelui::ItemDataRole role);
    /** Where the role's pixmap goes when the cell's pixmaps of roles are laid out in cell (LayoutItemPixmaps()); null for a role not among them. */
    static QRect LayoutPixmapRect(
        kelui::ItemDataRole role, const QList<kelui::ItemDataRole>& roles, const QRect& cell, const QModelIndex& index, Qt::Alignment alignment);
    /** Draws the cell's pixmaps of roles into their rectangles (GetItemPixmapRect()). */
    void DrawItemPixmaps(const QList<kelui::ItemDataRole>& roles, QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index,
        Qt::Alignment alignment) const;
    /** The first of roles whose pixmap rectangle (GetItemPixmapRect()) holds the point, or NoPixmapRole. */
    kelui::ItemDataRole PixmapRoleAt(
        const QList<kelui::ItemDataRole>& roles, const QPoint& point, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    /** Shows the tool tip of the pixmap among roles whose column holds the event's x; false when none has one. */
    bool ShowPixmapToolTip(
        const QList<kelui::ItemDataRole>& roles, QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index);

private:
    QPointer<kelui::AbstractItemView> m_pView;
};

/** A QItemEditorFactory with nothing of its own; no delegate installs it. */
class QUILLON_EXPORT ItemEditorFactory : public QItemEditorFactory {
public:
    ItemEditorFactory();
    ~ItemEditorFactory() override;
};

}

#endif
