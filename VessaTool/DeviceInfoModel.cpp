#include "DeviceInfoModel.h"

#include "ConfigureManager.h"
#include "PublicControlFunc.h"
#include "Table/IpStandardItem.h"
#include "Table/ItemDataRole.h"

#include <QBrush>
#include <QColor>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QDataStream>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdio>

namespace VessaTool {

namespace {

    Q_LOGGING_CATEGORY(lcDeviceTable, "vessatool.devicetable", QtInfoMsg)

    // The MAC a row was indexed under, kept on its MAC cell so the index entry can always be found again.
    constexpr int MacKeyRole = Qt::UserRole + 1;
    // The order in which rows were added, kept on the check cell (see restoreArrivalOrder()).
    constexpr int ArrivalRole = Qt::UserRole + 2;

    const char* const headerTexts[DeviceInfoModel::ColumnCount] = {
        nullptr,
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "ID"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "Device Type"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "Activate"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "IPv4 Address"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "Port"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "Enhanced SDK Service Port"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "Soft Vision"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "IPv4 GateWay"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "HttpPort"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "Serial Number"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "IPv4 Mask"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "MAC"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "Channel NO"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "DSP Vision"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "Start Time"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "IPv6 Address"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "IPv6 GateWay"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "IPv6 Prefix Length"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "Is Support IPv6"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "Is Support Mod IPv6"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "Is Support DHCP"),
        QT_TRANSLATE_NOOP("VessaTool::DeviceInfoModel", "IPv4 DHCP"),
        nullptr,
        nullptr,
    };

    // As printf's "%<width>d" and "%0<width>d", without parsing a format for every cell; into a
    // buffer, so that it can be compared with the row above before any text is made.
    QLatin1String paddedDigits(int value, int width, char fill, char (&buffer)[24])
    {
        char digits[12];
        int count = 0;
        unsigned int rest = value < 0 ? 0u - unsigned(value) : unsigned(value);
        do {
            digits[count++] = char('0' + rest % 10);
            rest /= 10;
        } while (rest);
        if (value < 0)
            digits[count++] = '-';
        int length = 0;
        for (int pad = width - count; pad > 0 && length < 8; --pad)
            buffer[length++] = fill;
        while (count)
            buffer[length++] = digits[--count];
        return QLatin1String(buffer, length);
    }

    // The text for a cell; when @p above (the same column's text in the row added before) holds the
    // same characters, that text is shared instead of made again. Devices of one network mostly
    // share their type, versions, mask, gateway and ports.
    QString sharedText(QLatin1String characters, QString* above)
    {
        if (!above)
            return QString(characters);
        if (above->isNull() || *above != characters)
            *above = QString(characters);
        return *above;
    }

    template <std::size_t N> QString fieldText(const char (&field)[N], QString* above)
    {
        return sharedText(QLatin1String(field, int(qstrnlen(field, N))), above);
    }

    QString paddedNumber(int value, int width, QString* above)
    {
        char buffer[24];
        return sharedText(paddedDigits(value, width, ' ', buffer), above);
    }

    // The gateway only when the device reports it; otherwise its cell is a plain one.
    bool isIpSorted(int logical, const VessaDeviceInfo& record)
    {
        return logical == DeviceInfoModel::Ipv4AddressColumn || logical == DeviceInfoModel::Ipv4MaskColumn
            || (logical == DeviceInfoModel::Ipv4GatewayColumn && record.detailsPresent == 1);
    }

    QString idText(int row)
    {
        char buffer[24];
        return QString(paddedDigits(row + 1, 3, '0', buffer));
    }

    // A cell of a device row that answers some roles from values of its own. QStandardItem keeps
    // each role in a list of its own, and setting a role builds a list of changed roles besides:
    // three allocations more per role than the value itself, which made adding a device cost
    // about twice what its texts do. The values a row is made with therefore stay in the cell.
    // Setting a held role to the value it holds changes nothing and notifies nothing, as
    // QStandardItem does; another value goes to QStandardItem, which stores it and notifies as
    // for any cell. Each role is held until its first change, independently of the others.
    class HeldRoles {
    public:
        virtual ~HeldRoles() = default;
        /** Adds the roles still held to what QStandardItem holds itself. */
        virtual void addHeldRoles(QMap<int, QVariant>& roles) const = 0;
        /** Gives the held roles to QStandardItem unnoticed (data() answers the same). */
        virtual void handOver() = 0;
    };

    // Sets roles on an item without a notice: the values are those data() answers already.
    void setUnnoticed(QStandardItem* item, const QMap<int, QVariant>& roles)
    {
        const QSignalBlocker blocker(item->model());
        for (auto it = roles.cbegin(); it != roles.cend(); ++it)
            item->QStandardItem::setData(it.value(), it.key());
    }

    // Whether setting @p value on a role holding @p held would change it, as QStandardItem decides.
    bool changes(const QVariant& held, const QVariant& value) { return held.userType() != value.userType() || held != value; }

    // A cell holding the text it was made with, and the MAC key on the MAC cell.
    template <class Base> class TextCell : public Base, public HeldRoles {
    public:
        explicit TextCell(const QString& text, const QString& key = QString())
            : Base(0, 0)
            , m_text(text)
            , m_key(key)
            , m_holdsKey(!key.isNull())
        {
        }

        TextCell(const TextCell& other) = default;

        QVariant data(int role) const override
        {
            if (m_holdsText && (role == Qt::DisplayRole || role == Qt::EditRole))
                return m_text;
            if (m_holdsKey && role == MacKeyRole)
                return m_key;
            return Base::data(role);
        }

        void setData(const QVariant& value, int role) override
        {
            if (m_holdsText && (role == Qt::DisplayRole || role == Qt::EditRole)) {
                if (!value.isValid()) {
                    // QStandardItem drops a role set to nothing: it must hold the text to drop it.
                    handOver();
                } else {
                    if (!changes(m_text, value))
                        return;
                    m_holdsText = false;
                    m_text = QString();
                }
            }
            else if (m_holdsKey && role == MacKeyRole) {
                if (value.isValid() && !changes(m_key, value))
                    return;
                handOver();
            }
            Base::setData(value, role);
        }

        QStandardItem* clone() const override { return new TextCell(*this); }

        void read(QDataStream& in) override
        {
            m_holdsText = m_holdsKey = false;
            Base::read(in);
        }

        void write(QDataStream& out) const override
        {
            TextCell copy(*this);
            copy.handOver();
            copy.Base::write(out);
        }

        void addHeldRoles(QMap<int, QVariant>& roles) const override
        {
            if (m_holdsText)
                roles.insert(Qt::DisplayRole, m_text);
            if (m_holdsKey)
                roles.insert(MacKeyRole, m_key);
        }

        void handOver() override
        {
            QMap<int, QVariant> roles;
            addHeldRoles(roles);
            if (roles.isEmpty())
                return;
            m_holdsText = m_holdsKey = false;
            m_text = m_key = QString();
            setUnnoticed(this, roles);
        }

        /** Replaces a held text without a notice; false when the text is no longer held. */
        bool replaceHeldText(const QString& text)
        {
            if (!m_holdsText)
                return false;
            m_text = text;
            return true;
        }

    private:
        QString m_text;
        QString m_key;
        bool m_holdsText = true;
        bool m_holdsKey;
    };

    // The check box cell: unticked and checkable until told otherwise, with the row's arrival number.
    class CheckCell : public QStandardItem, public HeldRoles {
    public:
        explicit CheckCell(qint64 arrival)
            : QStandardItem(0, 0)
            , m_arrival(arrival)
        {
        }

        CheckCell(const CheckCell& other) = default;

        QVariant data(int role) const override
        {
            const int held = heldIndex(role);
            return held >= 0 ? heldValue(held) : QStandardItem::data(role);
        }

        void setData(const QVariant& value, int role) override
        {
            const int held = heldIndex(role);
            if (held >= 0) {
                if (value.isValid() && !changes(heldValue(held), value))
                    return;
                if (!value.isValid())
                    handOver();
                m_holds[held] = false;
            }
            QStandardItem::setData(value, role);
        }

        QStandardItem* clone() const override { return new CheckCell(*this); }

        void read(QDataStream& in) override
        {
            std::fill(std::begin(m_holds), std::end(m_holds), false);
            QStandardItem::read(in);
        }

        void write(QDataStream& out) const override
        {
            CheckCell copy(*this);
            copy.handOver();
            copy.QStandardItem::write(out);
        }

        void addHeldRoles(QMap<int, QVariant>& roles) const override
        {
            // As QStandardItem lists its roles: without the flags.
            for (int held = 0; held < heldCount; ++held) {
                if (m_holds[held] && heldRoles[held] != flagsRole)
                    roles.insert(heldRoles[held], heldValue(held));
            }
        }

        void handOver() override
        {
            QMap<int, QVariant> roles;
            for (int held = 0; held < heldCount; ++held) {
                if (m_holds[held])
                    roles.insert(heldRoles[held], heldValue(held));
                m_holds[held] = false;
            }
            if (!roles.isEmpty())
                setUnnoticed(this, roles);
        }

    private:
        static constexpr int flagsRole = Qt::UserRole - 1; // where QStandardItem keeps the flags
        static constexpr int heldCount = 3;
        static constexpr int heldRoles[heldCount] = { Qt::CheckStateRole, flagsRole, ArrivalRole };
        // A new QStandardItem's flags and the check box's.
        static constexpr Qt::ItemFlags checkableFlags
            = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable;

        int heldIndex(int role) const
        {
            for (int held = 0; held < heldCount; ++held) {
                if (m_holds[held] && heldRoles[held] == role)
                    return held;
            }
            return -1;
        }

        QVariant heldValue(int held) const
        {
            switch (heldRoles[held]) {
            case Qt::CheckStateRole:
                return int(Qt::Unchecked);
            case flagsRole:
                return int(checkableFlags);
            default:
                return m_arrival;
            }
        }

        qint64 m_arrival;
        bool m_holds[heldCount] = { true, true, true };
    };

    using PlainCell = TextCell<QStandardItem>;
    using AddressCell = TextCell<kelui::IpStandardItem>;

    // Gives a cell's held roles to QStandardItem before something edits its roles directly.
    void handOverRoles(QStandardItem* item)
    {
        if (auto* cell = dynamic_cast<HeldRoles*>(item))
            cell->handOver();
    }

    // Moves the file aside under its name with ".damaged" appended (".damaged-2" and on when that is
    // taken), so that the defaults that replace it leave what it held for the user to look at. The
    // name is renamed, never opened: Qt's QFile::rename() reads the file through an open when a
    // rename fails. The new name, or an empty one when the file could not be moved.
    QString keepAside(const QString& path)
    {
        constexpr int MostTries = 100;
        for (int number = 1; number <= MostTries; ++number) {
            const QString kept = path + QStringLiteral(".damaged") + (number == 1 ? QString() : QLatin1Char('-') + QString::number(number));
            const QFileInfo taken(kept);
            if (taken.exists() || taken.isSymLink())
                continue;
#ifdef Q_OS_UNIX
            const bool moved = std::rename(QFile::encodeName(path).constData(), QFile::encodeName(kept).constData()) == 0;
#else
            const bool moved = QFile::rename(path, kept);
#endif
            return moved ? kept : QString();
        }
        return QString();
    }

    // A permutation of the columns that leaves the check boxes and the IDs where the page keeps them.
    bool isUsableColumnOrder(const QVector<int>& order)
    {
        if (order.size() != DeviceInfoModel::ColumnCount || order.at(0) != 0 || order.at(1) != 1)
            return false;
        QVector<bool> seen(DeviceInfoModel::ColumnCount, false);
        for (int column : order) {
            if (column < 0 || column >= DeviceInfoModel::ColumnCount || seen.at(column))
                return false;
            seen[column] = true;
        }
        return true;
    }

}

// Texts and brushes shared by every row, made once rather than once per cell.
struct DeviceInfoModel::CellTexts {
    QString yes = tr("Yes");
    QString no = tr("No");
    QString on = tr("ON");
    QString off = tr("OFF");
    QString notAvailable = tr("N/A");
    QString activated = tr("Activated");
    QString notActivated = tr("Not activated");
    QString empty = tr("");
    QBrush normal = QBrush(QColor(QStringLiteral("#666666")));
    QBrush alert = QBrush(QColor(Qt::red));
};

DeviceInfoModel::DeviceInfoModel(QObject* parent)
    : QStandardItemModel(parent)
    , m_texts(new CellTexts)
{
    initHeader();
    connect(this, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        if (!parent.isValid())
            indexRows(first, last);
    });
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, [this](const QModelIndex& parent, int first, int last) {
        if (!parent.isValid())
            unindexRows(first, last);
    });
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        m_macItems.clear();
        m_checkedItems.clear();
    });
    connect(this, &QAbstractItemModel::modelReset, this, [this] { indexRows(0, rowCount() - 1); });
    connect(this, &QStandardItemModel::itemChanged, this, &DeviceInfoModel::onItemChanged);
}

DeviceInfoModel::~DeviceInfoModel()
{
    // Nobody may watch a model being destroyed reorder itself.
    const QSignalBlocker blocker(this);
    restoreArrivalOrder();
}

int DeviceInfoModel::getColumn(int logical) const
{
    if (logical < 0 || logical >= ColumnCount || logical >= m_columnMap.size())
        return -1;
    return m_columnMap.at(logical);
}

void DeviceInfoModel::initHeader()
{
    m_columnFilePath = kelui::GetTargetPathFile(QStringLiteral("ColumnConfig.xml"));
    loadColumnOrder();
    setColumnCount(ColumnCount);

    const QVariant alignment = int(Qt::AlignLeft | Qt::AlignVCenter);
    const int checkColumn = getColumn(CheckColumn);
    setHeaderData(checkColumn, Qt::Horizontal, alignment, Qt::TextAlignmentRole);
    setHeaderData(checkColumn, Qt::Horizontal, m_texts->empty, Qt::CheckStateRole);
    setHeaderData(checkColumn, Qt::Horizontal, true, kelui::HeaderCheckableRole);

    const bool calvex = kel::ConfigureManager::Instance().getVersionType() != 0;
    for (int logical = IdColumn; logical < ColumnCount; ++logical) {
        QString header;
        if (logical == CloudSupportColumn)
            header = calvex ? tr("Support Calvex") : tr("Support Orvant-Connect");
        else if (logical == CloudStatusColumn)
            header = calvex ? tr("Calvex Status") : tr("Orvant-Connect Status");
        else
            header = tr(headerTexts[logical]);
        setHeaderData(getColumn(logical), Qt::Horizontal, header, Qt::DisplayRole);
        setHeaderData(getColumn(logical), Qt::Horizontal, alignment, Qt::TextAlignmentRole);
    }
}

bool DeviceInfoModel::loadColumnOrder()
{
    QVector<int> order;
    const bool loaded = m_columnFile.loadXML(m_columnFilePath);
    m_columnFileLocked = false;
    if (loaded) {
        for (int i = 0; i < m_columnFile.GetChildrenCount(); ++i) {
            bool isNumber = false;
            const int column = m_columnFile.GetChild(i).GetChildByName(QStringLiteral("IndexValue")).GetValue().toInt(&isNumber);
            order.append(isNumber ? column : -1);
        }
    }
    if (loaded && isUsableColumnOrder(order)) {
        m_columnMap = order;
        return true;
    }

    // A map with gaps or repeats would put two columns' cells in one place; start afresh instead.
    m_columnMap.clear();
    m_columnFile = kelui::GenericDS();
    m_columnFile.CreateASRoot(QStringLiteral("ColumnConfig"));
    for (int column = 0; column < ColumnCount; ++column) {
        m_columnMap.append(column);
        m_columnFile.CreateChild(QStringLiteral("Column")).CreateChild(QStringLiteral("IndexValue")).SetValue(QString::number(column));
    }
    // A file that is there but unusable (damaged, cut short, past the cap, unreadable) is kept;
    // when it cannot be, nothing is written over it, now or when a column moves.
    const bool present = QFileInfo(m_columnFilePath).isFile();
    const QString kept = present ? keepAside(m_columnFilePath) : QString();
    m_columnFileLocked = present && kept.isEmpty();
    const bool saved = !m_columnFileLocked && m_columnFile.SaveXML(m_columnFilePath);
    qCWarning(lcDeviceTable, "[DeviceInfoModel::loadColumnOrder]%s %s; the default column order is used%s%s.", qUtf8Printable(m_columnFilePath),
        loaded ? "holds no valid column order" : "cannot be read",
        saved                    ? " and written"
            : m_columnFileLocked ? " and not written, since the file cannot be kept"
                                 : " but cannot be written",
        kept.isEmpty() ? "" : qUtf8Printable(QStringLiteral("; the old file is kept as ") + kept));
    return false;
}

bool DeviceInfoModel::saveColumnOrder(int logical, int from, int to)
{
    Q_UNUSED(logical)
    if (from == to)
        return true;
    if (m_columnFileLocked)
        return false;
    for (int i = 0; i < m_columnFile.GetChildrenCount(); ++i) {
        kelui::GenericDS value = m_columnFile.GetChild(i).GetChildByName(QStringLiteral("IndexValue"));
        const int position = value.GetValue().toInt();
        int moved = position;
        if (position == from)
            moved = to;
        else if (from < to && from < position && position <= to)
            moved = position - 1;
        else if (to < from && to <= position && position < from)
            moved = position + 1;
        if (moved != position)
            value.SetValue(QString::number(moved));
    }
    return m_columnFile.SaveXML(m_columnFilePath);
}

bool DeviceInfoModel::cellText(int logical, const VessaDeviceInfo& record, QString& text, QString* rowAbove) const
{
    QString* const above = rowAbove ? rowAbove + logical : nullptr;
    const bool details = record.detailsPresent == 1;
    const bool noDetails = record.detailsPresent == 0;
    switch (logical) {
    case DeviceTypeColumn:
        text = fieldText(record.deviceType, above);
        return true;
    case ActivateColumn:
        text = record.notActivated ? m_texts->notActivated : m_texts->activated;
        return true;
    case Ipv4AddressColumn:
        text = fieldText(record.ipv4Address, above);
        return true;
    case PortColumn:
        text = paddedNumber(record.devicePort, 5, above);
        return true;
    case SdkServicePortColumn:
        text = record.sdkServicePort >= 2000 && record.sdkServicePort <= 65535 ? paddedNumber(record.sdkServicePort, 0, above) : m_texts->notAvailable;
        return true;
    case SoftwareVersionColumn:
        text = fieldText(record.softwareVersion, above);
        return true;
    case Ipv4GatewayColumn:
        text = details ? fieldText(record.ipv4Gateway, above) : m_texts->empty;
        return details || noDetails;
    case HttpPortColumn:
        text = record.httpPort ? paddedNumber(record.httpPort, 0, above) : m_texts->notAvailable;
        return true;
    case SerialNumberColumn:
        text = fieldText(record.serialNumber, above);
        return true;
    case Ipv4MaskColumn:
        text = fieldText(record.ipv4Mask, above);
        return true;
    case MacColumn:
        text = fieldText(record.mac, above);
        return true;
    case ChannelCountColumn:
        text = paddedNumber(record.channelCount, 2, above);
        return true;
    case DspVersionColumn:
        text = fieldText(record.dspVersion, above);
        return true;
    case StartTimeColumn:
        text = fieldText(record.startTime, above);
        return true;
    case Ipv6AddressColumn:
        text = details ? fieldText(record.ipv6Address, above) : m_texts->empty;
        return details || noDetails;
    case Ipv6GatewayColumn:
        text = details ? fieldText(record.ipv6Gateway, above) : m_texts->empty;
        return details || noDetails;
    case Ipv6PrefixLengthColumn:
        text = details ? paddedNumber(record.ipv6PrefixLength, 2, above) : m_texts->empty;
        return details || noDetails;
    case SupportIpv6Column:
        if (!(record.capability & CapabilityIpv6)) {
            text = m_texts->no;
            return true;
        }
        text = m_texts->yes;
        return record.detailsPresent & 0x01;
    case SupportModifyIpv6Column:
        text = record.capability & CapabilityIpv6Modifiable ? m_texts->yes : m_texts->no;
        return true;
    case SupportDhcpColumn:
        text = record.capability & CapabilityDhcp ? m_texts->yes : m_texts->no;
        return true;
    case Ipv4DhcpColumn:
        text = record.dhcpEnabled == 1 ? m_texts->on : m_texts->off;
        return true;
    case CloudSupportColumn:
    case CloudStatusColumn: {
        const unsigned char value = logical == CloudSupportColumn ? record.cloudSupported : record.cloudStatus;
        const QString* const texts[] = { &m_texts->notAvailable, logical == CloudSupportColumn ? &m_texts->yes : &m_texts->on,
            logical == CloudSupportColumn ? &m_texts->no : &m_texts->off };
        if (value > 2)
            return false;
        text = *texts[value];
        return true;
    }
    default:
        return false;
    }
}

QVariant DeviceInfoModel::data(const QModelIndex& index, int role) const
{
    const QVariant value = QStandardItemModel::data(index, role);
    if (role == Qt::ForegroundRole && !value.isValid() && index.isValid())
        return m_texts->normal;
    return value;
}

QMap<int, QVariant> DeviceInfoModel::itemData(const QModelIndex& index) const
{
    QMap<int, QVariant> roles = QStandardItemModel::itemData(index);
    if (const auto* cell = dynamic_cast<const HeldRoles*>(itemFromIndex(index)))
        cell->addHeldRoles(roles);
    return roles;
}

bool DeviceInfoModel::setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles)
{
    handOverRoles(itemFromIndex(index));
    return QStandardItemModel::setItemData(index, roles);
}

bool DeviceInfoModel::clearItemData(const QModelIndex& index)
{
    handOverRoles(itemFromIndex(index));
    return QStandardItemModel::clearItemData(index);
}

void DeviceInfoModel::addDevice(const VessaDeviceInfo& record)
{
    const int row = rowCount();
    QList<QStandardItem*> items;
    items.reserve(ColumnCount);
    for (int column = 0; column < ColumnCount; ++column)
        items.append(nullptr);

    // The row is built whole before it is inserted: one insertion notice, no per-cell change notices.
    for (int logical = 0; logical < ColumnCount; ++logical) {
        QStandardItem* item = nullptr;
        QString text;
        if (logical == CheckColumn)
            item = new CheckCell(m_nextArrival++);
        else if (logical == IdColumn)
            item = new PlainCell(idText(row));
        else if (!cellText(logical, record, text, m_rowAbove))
            item = new QStandardItem;
        else if (isIpSorted(logical, record))
            item = new AddressCell(text);
        else
            item = new PlainCell(text, logical == MacColumn ? text : QString());
        // The grey every other cell shows comes from data(): a brush stored in each of 25 cells
        // doubled the cost of adding a device.
        if (logical == ActivateColumn && record.notActivated)
            item->setForeground(m_texts->alert);
        items[getColumn(logical)] = item;
    }
    appendRow(items);
}

void DeviceInfoModel::removeDevice(const VessaDeviceInfo& record)
{
    const int removed = findRow(fixedFieldLatin1(record.serialNumber), fixedFieldLatin1(record.mac));
    if (removed >= 0)
        removeRow(removed);
    // The ID cells take their new numbers quietly and the views hear of them in one notice: a
    // notice per cell looked each cell up from the place it remembers, which a sort leaves stale,
    // so renumbering a sorted table of 100,000 rows took minutes.
    const int idColumn = getColumn(IdColumn);
    int firstChanged = -1;
    int lastChanged = -1;
    for (int row = std::max(removed, 0); row < rowCount(); ++row) {
        QStandardItem* const cell = item(row, idColumn);
        const QString id = idText(row);
        if (cell->text() == id)
            continue;
        auto* const held = dynamic_cast<PlainCell*>(cell);
        if (!held || !held->replaceHeldText(id)) {
            cell->setText(id);
            continue;
        }
        if (firstChanged < 0)
            firstChanged = row;
        lastChanged = row;
    }
    if (firstChanged >= 0)
        Q_EMIT dataChanged(index(firstChanged, idColumn), index(lastChanged, idColumn), { Qt::DisplayRole, Qt::EditRole });
}

void DeviceInfoModel::updateDevice(const VessaDeviceInfo& record)
{
    const int row = findRow(fixedFieldLatin1(record.serialNumber), fixedFieldLatin1(record.mac));
    if (row < 0)
        return;
    for (int logical = DeviceTypeColumn; logical < ColumnCount; ++logical) {
        QStandardItem* const cell = item(row, getColumn(logical));
        QString text;
        if (!cell || !cellText(logical, record, text))
            continue;
        cell->setText(text);
        if (logical == ActivateColumn)
            cell->setForeground(record.notActivated ? m_texts->alert : m_texts->normal);
    }
}

void DeviceInfoModel::sort(int column, Qt::SortOrder order)
{
    // Sorting fewer than two rows moves no cell.
    if (rowCount() > 1)
        m_sorted = true;
    QStandardItemModel::sort(column, order);
}

bool DeviceInfoModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (!parent.isValid() && row == 0 && count == rowCount())
        restoreArrivalOrder();
    return QStandardItemModel::removeRows(row, count, parent);
}

void DeviceInfoModel::restoreArrivalOrder()
{
    // Every cell remembers its last known place among its parent's cells and, when it is taken
    // out or deleted, looks for itself from there outwards. A sort moves the cells without
    // telling them, so emptying or deleting a sorted table of n rows searched about n cells per
    // cell: minutes for 10,000 rows, hours for 100,000. Sorting back into the order the rows
    // were added puts the cells where they remember being (the search stops at once), at the
    // cost of one more sort.
    if (!m_sorted)
        return;
    m_sorted = false;
    const int role = sortRole();
    setSortRole(ArrivalRole);
    QStandardItemModel::sort(getColumn(CheckColumn), Qt::AscendingOrder);
    setSortRole(role);
}

int DeviceInfoModel::findRowByMac(const QString& mac) const { return findRow(nullptr, mac); }

int DeviceInfoModel::findRow(const QString& serialNumber, const QString& mac) const { return findRow(&serialNumber, mac); }

int DeviceInfoModel::findRow(const QString* serialNumber, const QString& mac) const
{
    // Equal keys on several rows are possible only when rows were added twice; the topmost wins, as a scan would find it.
    int first = -1;
    for (auto it = m_macItems.constFind(mac); it != m_macItems.constEnd() && it.key() == mac; ++it) {
        const int row = it.value()->row();
        if (first >= 0 && row > first)
            continue;
        if (serialNumber && text(row, SerialNumberColumn) != *serialNumber)
            continue;
        first = row;
    }
    return first;
}

QVector<int> DeviceInfoModel::checkedRows() const
{
    QVector<int> rows;
    rows.reserve(m_checkedItems.size());
    for (const QStandardItem* checkItem : m_checkedItems)
        rows.append(checkItem->row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int DeviceInfoModel::checkedCount() const { return m_checkedItems.size(); }

QString DeviceInfoModel::text(int row, int logical) const
{
    const QStandardItem* const cell = item(row, getColumn(logical));
    return cell ? cell->text() : QString();
}

void DeviceInfoModel::indexRows(int first, int last)
{
    const int checkColumn = getColumn(CheckColumn);
    const int macColumn = getColumn(MacColumn);
    for (int row = first; row <= last; ++row) {
        QStandardItem* const macItem = item(row, macColumn);
        if (macItem && macItem->data(MacKeyRole).isValid())
            m_macItems.insert(macItem->data(MacKeyRole).toString(), macItem);
        QStandardItem* const checkItem = item(row, checkColumn);
        if (checkItem && checkItem->checkState() == Qt::Checked)
            m_checkedItems.insert(checkItem);
    }
}

void DeviceInfoModel::unindexRows(int first, int last)
{
    const int checkColumn = getColumn(CheckColumn);
    const int macColumn = getColumn(MacColumn);
    for (int row = first; row <= last; ++row) {
        QStandardItem* const macItem = item(row, macColumn);
        if (macItem)
            m_macItems.remove(macItem->data(MacKeyRole).toString(), macItem);
        m_checkedItems.remove(item(row, checkColumn));
    }
}

void DeviceInfoModel::onItemChanged(QStandardItem* changed)
{
    // Only the check cells are checkable; the test spares a position lookup for every other cell.
    if (!changed->isCheckable() || changed->parent() || changed->column() != getColumn(CheckColumn))
        return;
    if (changed->checkState() == Qt::Checked)
        m_checkedItems.insert(changed);
    else
        m_checkedItems.remove(changed);
}

}
