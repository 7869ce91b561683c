#ifndef QUILLON_TABLE_ITEMDATAROLE_H
#define QUILLON_TABLE_ITEMDATAROLE_H

#include <QMetaType>

namespace kelui {

/**
 * The toolkit's item-data roles beyond Qt's own. Models store and read them as plain int roles;
 * signatures that name a cell pixmap (hit tests, SignalClicked, pixmap geometry) pass this type.
 * A role counts as set when its QVariant is valid.
 *
 * The three cell pixmaps are always taken in the order ItemPixmap1Role, ItemPixmap2Role,
 * ItemPixmap3Role (then MoreRightPixmap1Role, MoreRightPixmap2Role); each pixmap's tool-tip role
 * is its own value plus 30.
 */
enum ItemDataRole {
    /** Qt::ItemFlags as int, per column of a tree item; Qt::ItemIsEditable makes a single left press edit. */
    ItemFlagsRole = 31,
    /**
     * Horizontal header data of section 0 (the plain role Qt::UserRole + 1): the number of checked
     * rows at which the header's check box shows checked although unchecked rows remain.
     */
    CheckableRowCountRole = 33,
    /** Never stored: the answer of a hit test that found no cell pixmap. */
    NoPixmapRole = 132,
    DecorationOverrideRole = 134,
    DisplayOverrideRole = 135,
    ItemKeyRole = 136,
    StandardItemFlagsRole = 137,
    /** A QStringList, or a QList<kelui::MultiPairData> (text under key 0, icon 1, user data 144): the cell edits in a combo box. */
    ComboBoxItemsRole = 142,
    /** The combo-box editor's current item; -1 or unset: the item whose text is the cell's text. */
    ComboBoxCurrentIndexRole = 143,
    /** Written on commit: the chosen combo item's user data, when it has any. */
    ComboBoxItemDataRole = 144,
    /** A QDateTime (a QDate is accepted): the cell edits date and time. */
    DateTimeEditRole = 145,
    /** A QDate: the cell edits a date. */
    YearMonthDayEditRole = 146,
    /** A QRegExp of the characters the line-edit editor refuses. */
    LineEditRegExpRole = 152,
    /** The line-edit editor's limit in bytes of the toolkit's text codec. */
    LineEditMaxLengthRole = 153,
    /** Horizontal header data, bool: a click on section 0's check box checks or unchecks all rows. */
    HeaderCheckableRole = 162,
    /** Horizontal header data, int: the section's width in pixels when the model is set. */
    HeaderSectionWidthRole = 164,
    /** Horizontal header data of section 0, QStringList: keywords whose cells are painted red. */
    FilterKeywordsRole = 183,
    /** A QColor filling the whole cell, with the cell's text drawn over it. */
    BackgroundColorRole = 192,
    /** uint holding Qt::Alignment: the side the cell pixmaps are laid out from (Qt::AlignLeft when unset). */
    ItemPixmapAlignmentRole = 202,
    /** uint holding QStyle::StateFlag bits: the cell pixmaps are drawn only in these states (always when unset). */
    ItemPixmapShowStateFlagRole = 203,
    ItemPixmap1Role = 212,
    ItemPixmap2Role = 213,
    ItemPixmap3Role = 214,
    MoreRightPixmap1Role = 215,
    MoreRightPixmap2Role = 216,
    ItemPixmap1ToolTipRole = 242,
    ItemPixmap2ToolTipRole = 243,
    ItemPixmap3ToolTipRole = 244,
    MoreRightPixmap1ToolTipRole = 245,
    MoreRightPixmap2ToolTipRole = 246,
    /** Any valid value: hovering the cell shows the pointing-hand cursor. */
    HandCursorRole = 252,
};

/** The tool-tip role of a cell pixmap's role. */
constexpr ItemDataRole ItemPixmapToolTipRole(ItemDataRole pixmapRole) { return static_cast<ItemDataRole>(pixmapRole + 30); }

}

Q_DECLARE_METATYPE(kelui::ItemDataRole)

#endif
