#ifndef VESSATOOL_DEVICEINFOMODEL_H
#define VESSATOOL_DEVICEINFOMODEL_H

#include "VessaDeviceInfo.h"

#include "Core/GenericDS.h"

#include <QStandardItemModel>
#include <QString>
#include <QVector>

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
 * addDevice() only, and its cells are reached through item(), itemFromIndex() and indexFromItem()
 * of this class. A cell is a QStandardItem without parent or model, whose changes the model
 * reports as QStandardItemModel reports its items' (dataChanged(), then itemChanged()). Adding,
 * updating and removing a device, and finding one, cost the same whatever the number of rows:
 * rows are found by MAC, and by serial number and MAC, through an index kept in step with every
 * change and sort, and a removed row moves no other. Empty the table with removeRows(): clear()
 * would drop the headers too.
 */
class DeviceInfoModel : public QStandardItemModel {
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
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent) override;
    bool clearItemData(const QModelIndex& index);
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    /** Rows come from addDevice() only; no columns are added or removed. */
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool insertColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex& parent = QModelIndex()) override;

    /** The cell at a row and model column; null outside the table. */
    QStandardItem* item(int row, int column = 0) const;
    QStandardItem* itemFromIndex(const QModelIndex& index) const;
    /** The index of a row's cell; invalid for any other item. */
    QModelIndex indexFromItem(const QStandardItem* item) const;
    /** The model column of a row's cell; -1 for any other item. */
    int columnOf(const QStandardItem* item) const;

    /** The model column of a logical column; -1 for an id outside 0-24. */
    int getColumn(int logical) const;

    /** Appends one unticked row for the device. */
    void addDevice(const VessaDeviceInfo& record);
    /** Removes the first row with the record's serial number and MAC, then renumbers the IDs from there (from row 0 when none matched). */
    void removeDevice(const VessaDeviceInfo& record);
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
    /** The text of a logical column in a row; empty for a row or column out of range. */
    QString text(int row, int logical) const;

private:
    struct CellTexts;

    DeviceRow* rowOf(const QModelIndex& index) const;

    void initHeader();
    /** The text of a logical column from 2 on; false when the record's value sets nothing. */
    bool cellText(int logical, const VessaDeviceInfo& record, QString& text, QString* rowAbove = nullptr) const;
    int findRow(const QString* serialNumber, const QString& mac) const;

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
};

}

#endif
