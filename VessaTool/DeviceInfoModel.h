#ifndef VESSATOOL_DEVICEINFOMODEL_H
#define VESSATOOL_DEVICEINFOMODEL_H

#include "SelectionSummary.h"
#include "VessaDeviceInfo.h"

#include "Core/GenericDS.h"
#include "Table/IpStandardItem.h"
#include "Table/RowCheckStates.h"

#include <QStandardItemModel>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>

namespace VessaTool {

struct DeviceRow;
class DeviceRows;

/**
 * The item model behind the device table: one row per listed device, 25 logical columns whose
 * texts follow fixed rules over the device record. Logical column i sits at model column
 * getColumn(i), read at construction from "ColumnConfig.xml" beside the program; the check
 * boxes and the row IDs always sit at model columns 0 and 1. The IPv4 address, mask and gateway
 * cells sort by the address's numbers.
 *
 * The rows live in the model's own storage, not under invisibleRootItem(): a device is added with
 * addDevice() only, and its cells are reached through item(), itemFromIndex(), indexFromItem()
 * and findItems() of this class. A cell is made as a QStandardItem without parent or model when
 * one of these asks for it or when it changes, and stays; until then the row holds only its
 * text. Its changes are reported as QStandardItemModel reports its items' (dataChanged(), then
 * itemChanged()). Adding, updating and removing a device, and finding one, cost the same whatever
 * the number of rows: rows are found by MAC, and by serial number and MAC, through an index kept
 * in step with every change and sort, and a removed row moves no other. The IPv4 address, mask
 * and gateway columns sort by IpSortKey, each key made once; the others by display text, a cell
 * without one last.
 *
 * QStandardItemModel's own calls that are not virtual, reached through a QStandardItemModel*, act
 * on the device rows where they can and are otherwise refused with a warning on the
 * "vessatool.devicetable" log: rows, columns and items given to appendRow(), insertRow(),
 * setItem(), setRowCount(), setColumnCount(), appendColumn(), insertColumn() or to
 * invisibleRootItem() are kept out of the table and announce nothing; itemFromIndex() and
 * findItems() answer a placeholder item in place of a cell, and item() none; clear() removes the
 * device rows and keeps the 25 columns with their headers. Only the vertical header items, which
 * device rows do not have, and header items past the 25 columns are out of reach of a refusal
 * there: QStandardItemModel indexes its own lists with them before any call of this class runs.
 * Called on a DeviceInfoModel, those are refused as well.
 */
class DeviceInfoModel : public QStandardItemModel, public kelui::RowCheckStates {
    Q_OBJECT

public:
    /** The logical columns. */
    enum Column {
        CheckColumn = 0,
        IdColumn,
        DeviceTypeColumn,
        ActivateColumn,
        Ipv4AddressColumn,
        PortColumn,
        SdkServicePortColumn,
        SoftwareVersionColumn,
        Ipv4GatewayColumn,
        HttpPortColumn,
        SerialNumberColumn,
        Ipv4MaskColumn,
        MacColumn,
        ChannelCountColumn,
        DspVersionColumn,
        StartTimeColumn,
        Ipv6AddressColumn,
        Ipv6GatewayColumn,
        Ipv6PrefixLengthColumn,
        SupportIpv6Column,
        SupportModifyIpv6Column,
        SupportDhcpColumn,
        Ipv4DhcpColumn,
        CloudSupportColumn,
        CloudStatusColumn,
        ColumnCount
    };

    /**
     * Horizontal header data, QString: the header's text before translation, by which the exports
     * find their columns in any language.
     */
    static constexpr int HeaderSourceTextRole = Qt::UserRole + 1;

    /** Reads the column order and sets up the 25 columns and their headers. */
    explicit DeviceInfoModel(QObject* parent = nullptr);
    ~DeviceInfoModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role = Qt::EditRole) override;
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;
    bool setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    /** Refused: a drop inserts rows. */
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent) override;
    bool clearItemData(const QModelIndex& index);
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    /** Rows come from addDevice() only; no columns are added or removed: refused with a warning. */
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;

    /** The cell at a row and model column, made when first asked for; null outside the table. */
    QStandardItem* item(int row, int column = 0) const;
    QStandardItem* itemFromIndex(const QModelIndex& index) const;
    /** The index of a row's cell; invalid for any other item. */
    QModelIndex indexFromItem(const QStandardItem* item) const;
    /** The model column of a row's cell; -1 for any other item. */
    int columnOf(const QStandardItem* item) const;
    /** The cells of @p column whose display text matches, as QStandardItemModel finds its items. */
    QList<QStandardItem*> findItems(const QString& text, Qt::MatchFlags flags = Qt::MatchExactly, int column = 0) const;

    /** Removes the rows past @p rows; more rows are refused with a warning. */
    void setRowCount(int rows);
    /** Refused with a warning, unless it is the 25 columns the model has. */
    void setColumnCount(int columns);
    /** Refused with a warning: a device's cells stay with its row. */
    QStandardItem* takeItem(int row, int column = 0);
    QList<QStandardItem*> takeRow(int row);
    QList<QStandardItem*> takeColumn(int column);
    /** Refused with a warning: the model makes its cells itself. */
    void setItemPrototype(const QStandardItem* item);
    /** Device rows have no header items: none; setting them is refused with a warning. */
    QStandardItem* verticalHeaderItem(int row) const;
    void setVerticalHeaderItem(int row, QStandardItem* item);
    void setVerticalHeaderLabels(const QStringList& labels);
    QStandardItem* takeVerticalHeaderItem(int row);
    /** As QStandardItemModel's within the 25 columns; past them refused with a warning. */
    void setHorizontalHeaderItem(int column, QStandardItem* item);
    void setHorizontalHeaderLabels(const QStringList& labels);

    /** The model column of a logical column; -1 for an id outside 0-24. */
    int getColumn(int logical) const;

    /** Appends one unticked row for the device. */
    void addDevice(const VessaDeviceInfo& record);
    /** Appends an unticked row for each device, in order, with one insertion notice. */
    void addDevices(const QVector<VessaDeviceInfo>& records);
    /** Removes the first row with the record's serial number and MAC, then renumbers the IDs from there (from row 0 when none matched). */
    void removeDevice(const VessaDeviceInfo& record);
    /**
     * Removes every row with one reset, as a refresh of the whole list does. The rows' memory goes
     * back on later turns of the event loop, a few milliseconds of work at a time, and then to the
     * system (releaseFreedMemory()): freed at once, 100,000 rows held the window for a third of a second.
     */
    void clearDevices();
    /** Whether rows that clearDevices() removed are still to be freed. */
    bool isFreeingRows() const;
    /** Rewrites columns 2-24 of the first row with the record's serial number and MAC; keeps the tick and the ID. */
    void updateDevice(const VessaDeviceInfo& record);

    /**
     * Records a header move from visual position @p from to @p to in "ColumnConfig.xml"; the
     * column order of this model stays as it is until the next start. False when the file could
     * not be written, or must not be (see loadColumnOrder()). @p logical is not used.
     */
    bool saveColumnOrder(int logical, int from, int to);
    /**
     * Reads "ColumnConfig.xml" into the column order. A missing file, or one that does not place
     * each of the 25 columns exactly once with the first two in place, gives the default order
     * and is rewritten whole; false then. A file that cannot be used is first kept beside, as
     * "ColumnConfig.xml.damaged" (".damaged-2" and on when that is taken), and named in the log;
     * one that cannot be kept is never written over, neither here nor by saveColumnOrder().
     */
    bool loadColumnOrder();

    /** The first row from the top with both keys, -1 when none. */
    int findRow(const QString& serialNumber, const QString& mac) const;
    /** The first row from the top with the MAC, -1 when none. */
    int findRowByMac(const QString& mac) const;
    /** The ticked rows, ascending. */
    QVector<int> checkedRows() const;
    /** The number of ticked rows. */
    int checkedCount() const;
    /**
     * Ticks or unticks the rows @p first to @p last as one change: one dataChanged() over their
     * check cells, and no itemChanged(); no cell item is made for it.
     */
    bool setRowsCheckState(int first, int last, Qt::CheckState state) override;
    int checkedRowCount() const override;
    /** What the selection's summary reads of the record a row shows, as last added or updated; all zero for a row out of range. */
    DeviceFacts facts(int row) const;
    /**
     * The ticked rows in row order, each as the device it shows: [0] its ID, [1] its device type,
     * [2] its IPv4 address, [3] its serial number and [4] its MAC; each row's facts are added to
     * @p summary, when given.
     */
    QVector<DeviceInfo> checkedDevices(SelectionSummary* summary = nullptr) const;
    /** What checkedDevices() adds to its summary, without collecting the devices. */
    SelectionSummary checkedSummary() const;
    /** The text of a logical column in a row; empty for a row or column out of range. */
    QString text(int row, int logical) const;

    // What refuses QStandardItemModel's calls that reach no device row; known to the .cpp alone.
    class Refusals;

protected Q_SLOTS:
    void resetInternalData();

private:
    struct CellTexts;

    DeviceRow* rowOf(const QModelIndex& index) const;
    QModelIndex cellIndex(int row, int column) const;
    QVariant cellData(const DeviceRow& row, int column, int role) const;
    QString cellText(const DeviceRow& row, int column) const;
    /** The cell's item, made now when the row has none for it yet. */
    QStandardItem* cellItem(DeviceRow& row, int column) const;

    void initHeader();
    void setUpColumns();
    /** The text of a logical column from 2 on; false when the record's value sets nothing. */
    bool cellText(int logical, const VessaDeviceInfo& record, QString& text, QString* rowAbove = nullptr) const;
    int findRow(const QString* serialNumber, const QString& mac) const;
    DeviceRow* newRow(const VessaDeviceInfo& record, int row, std::array<kelui::IpSortKey, 3>& keys);

    kelui::GenericDS m_columnFile;
    QString m_columnFilePath;
    QVector<int> m_columnMap;
    // Set while the column file is one that could not be used nor kept aside: nothing replaces it.
    bool m_columnFileLocked = false;

    std::unique_ptr<const CellTexts> m_texts;
    // The rows, the index by MAC and the ticked rows.
    std::unique_ptr<DeviceRows> m_rows;
    // The texts of the row added last, by logical column, for the next row to share.
    QString m_rowAbove[ColumnCount];
    std::unique_ptr<Refusals> m_refusals;
    // The sets of rows that clearDevices() removed and that are still being freed; set while it resets the model.
    int m_rowSetsToFree = 0;
    bool m_clearingDevices = false;
};

}

#endif
