#ifndef BENCH_BARETABLE_H
#define BENCH_BARETABLE_H

// What the device table benchmarks compare the tool's table with: the rows of the same records as
// a plain program built on Qt alone shows them, in a bare QStandardItemModel or, the floor, a
// QAbstractTableModel over a vector, under a shown QTreeView set up as the tool's table is.

#include "DeviceInfoModel.h"
#include "VessaDeviceInfo.h"

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QStandardItemModel>
#include <QString>
#include <QTreeView>

#include <array>
#include <vector>

// The tool's columns, one for one.
constexpr int bareColumnCount = VessaTool::DeviceInfoModel::ColumnCount;

// What a plain table built on Qt alone shows for a record: each row's texts formatted straight
// from the record's fields.
using BareTexts = std::array<QString, bareColumnCount>;

inline BareTexts bareTexts(const VessaDeviceInfo& record, int number)
{
    const auto text = [](const char* field, int width) { return QString::fromLatin1(fixedFieldBytes(field, width)); };
    const auto yesNo = [](bool yes) { return yes ? QStringLiteral("Yes") : QStringLiteral("No"); };
    return {
        QString::number(number),
        text(record.deviceType, sizeof record.deviceType),
        record.notActivated ? QStringLiteral("Inactive") : QStringLiteral("Active"),
        text(record.ipv4Address, sizeof record.ipv4Address),
        QString::number(record.devicePort),
        QString::number(record.sdkServicePort),
        text(record.softwareVersion, sizeof record.softwareVersion),
        text(record.ipv4Gateway, sizeof record.ipv4Gateway),
        QString::number(record.httpPort),
        text(record.serialNumber, sizeof record.serialNumber),
        text(record.ipv4Mask, sizeof record.ipv4Mask),
        text(record.mac, sizeof record.mac),
        QString::number(record.channelCount),
        text(record.dspVersion, sizeof record.dspVersion),
        text(record.startTime, sizeof record.startTime),
        text(record.ipv6Address, sizeof record.ipv6Address),
        text(record.ipv6Gateway, sizeof record.ipv6Gateway),
        QString::number(record.ipv6PrefixLength),
        yesNo(record.capability & CapabilityIpv6),
        yesNo(record.capability & CapabilityIpv6Modifiable),
        yesNo(record.capability & CapabilityDhcp),
        record.dhcpEnabled == 1 ? QStringLiteral("On") : QStringLiteral("Off"),
        yesNo(record.cloudSupported == 1),
        record.cloudStatus == 1 ? QStringLiteral("On") : QStringLiteral("Off"),
    };
}

// The same texts as standard items, appended to a bare model under a shown QTreeView.
inline QList<QStandardItem*> bareRow(const VessaDeviceInfo& record, int number)
{
    QList<QStandardItem*> items;
    items.reserve(bareColumnCount);
    for (const QString& cell : bareTexts(record, number))
        items.append(new QStandardItem(cell));
    return items;
}

// The least a Qt table of these rows costs: their texts in a vector under a table model of its
// own, each row inserted as it comes, as the tool's table takes them.
class FloorModel : public QAbstractTableModel {
public:
    int rowCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : bareColumnCount; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return m_rows[std::size_t(index.row())][std::size_t(index.column())];
    }

    void append(const VessaDeviceInfo& record) { append(&record, 1); }

    /** Appends @p count rows with one notice. */
    void append(const VessaDeviceInfo* records, int count)
    {
        if (count < 1)
            return;
        const int row = int(m_rows.size());
        beginInsertRows(QModelIndex(), row, row + count - 1);
        for (int i = 0; i < count; ++i)
            m_rows.push_back(bareTexts(records[i], row + i + 1));
        endInsertRows();
    }

    /** Empties the table, its memory given back, with one reset. */
    void clear()
    {
        beginResetModel();
        std::vector<BareTexts>().swap(m_rows);
        endResetModel();
    }

private:
    std::vector<BareTexts> m_rows;
};

// The plain Qt settings the page's table has, and row heights that Qt need not measure row by
// row, as a careful Qt developer sets them for a list of this size.
inline void setUpBareView(QTreeView& view, QAbstractItemModel& model)
{
    view.setRootIsDecorated(false);
    view.setIndentation(0);
    view.setAllColumnsShowFocus(true);
    view.setUniformRowHeights(true);
    view.setModel(&model);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setAlternatingRowColors(true);
    view.setMouseTracking(true);
    view.setSortingEnabled(true);
    view.sortByColumn(0, Qt::AscendingOrder);
    view.resize(1000, 700);
    view.show();
    QCoreApplication::processEvents();
}

#endif
