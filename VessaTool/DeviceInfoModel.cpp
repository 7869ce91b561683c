#include "DeviceInfoModel.h"

#include "ConfigureManager.h"
#include "PublicControlFunc.h"
#include "Table/IpStandardItem.h"
#include "Table/ItemDataRole.h"

#include "LiveSlots.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <vector>

namespace VessaTool {

namespace {

    Q_LOGGING_CATEGORY(lcDeviceTable, "vessatool.devicetable", QtInfoMsg)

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

    // The roles that QStandardItem::setData() reports for @p role.
    QVector<int> notifiedRoles(int role)
    {
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return { Qt::DisplayRole, Qt::EditRole };
        return { role };
    }

    // Whether QStandardItem::setData() of @p value on a role answering @p held stores and
    // notifies: it stores anything but the value held, and nothing always.
    bool changes(const QVariant& held, const QVariant& value) { return !value.isValid() || held.userType() != value.userType() || held != value; }

    // Where QStandardItem keeps its flags; itemData() leaves them out, as QStandardItemModel does.
    constexpr int flagsRole = Qt::UserRole - 1;

}

// One device's row: its cells by model column and its place in the model's storage. The cells
// are the row's own, not children of the model's root item, so that removing a row moves nothing
// (QStandardItemModel finds an item's place by searching its parent's cells from where it last
// was, and every removal above a row left that search longer: a wave of departures took minutes).
struct DeviceRow {
    DeviceRow() = default;
    DeviceRow(const DeviceRow&) = delete;
    DeviceRow& operator=(const DeviceRow&) = delete;
    ~DeviceRow() { qDeleteAll(cells); }

    DeviceRows* rows = nullptr;
    int slot = -1;
    // The MAC the row is found by, as it was added.
    QString mac;
    std::array<QStandardItem*, DeviceInfoModel::ColumnCount> cells {};
};

// The rows in display order, with the gaps that removed rows leave until they outnumber the rows.
class DeviceRows {
public:
    explicit DeviceRows(DeviceInfoModel* model)
        : model(model)
    {
    }
    DeviceRows(const DeviceRows&) = delete;
    DeviceRows& operator=(const DeviceRows&) = delete;
    ~DeviceRows() { clear(); }

    int count() const { return live.liveCount(); }
    DeviceRow* at(int position) const
    {
        if (position < 0 || position >= count())
            return nullptr;
        // Views and exports walk the rows in order: the next row is found from the last one.
        int slot = -1;
        if (position == lastPosition)
            slot = lastSlot;
        else if (position == lastPosition + 1)
            for (slot = lastSlot + 1; !bySlot[std::size_t(slot)]; ++slot) { }
        else
            slot = live.slotAt(position);
        lastPosition = position;
        lastSlot = slot;
        return bySlot[std::size_t(slot)];
    }
    void forgetLastPosition() const { lastPosition = -2; }
    int position(const DeviceRow& row) const { return live.position(row.slot); }
    bool idFollowsPosition(const DeviceRow& row) const { return idsFollowFrom < count() && position(row) >= idsFollowFrom; }

    void append(DeviceRow* row)
    {
        row->rows = this;
        row->slot = live.slotCount();
        bySlot.push_back(row);
        live.append();
        byMac.insert(row->mac, row);
    }

    void remove(int first, int removed);
    void clear();
    void setOrder(const std::vector<DeviceRow*>& order);
    void materialiseIds();

    DeviceInfoModel* const model;
    int checkColumn = 0;
    int idColumn = 1;
    // Null where a row was removed.
    std::vector<DeviceRow*> bySlot;
    LiveSlots live;
    // The rows from this position on show their position + 1 as their ID, whatever their ID cell
    // holds: renumbering them one by one after every departure cost a pass over the table.
    int idsFollowFrom = std::numeric_limits<int>::max();
    QMultiHash<QString, DeviceRow*> byMac;
    QSet<DeviceRow*> checked;

private:
    mutable int lastPosition = -2;
    mutable int lastSlot = -1;
};

namespace {

    // What a cell of a row knows of it. Such a cell has no parent item and no model: QStandardItem's
    // row(), column(), index() and model() do not apply to it, DeviceInfoModel's calls do.
    class RowCell {
    public:
        virtual ~RowCell() = default;
        /** Adds the roles that the cell answers from values of its own to @p roles. */
        virtual void addHeldRoles(QMap<int, QVariant>& roles) const = 0;
        /** Forgets those values, as QStandardItem::clearData() forgets its own. */
        virtual void dropHeldRoles() = 0;

        DeviceRow* row = nullptr;
        int column = -1;
    };

    const RowCell* rowCell(const QStandardItem* item) { return dynamic_cast<const RowCell*>(item); }

    // Tells the model's views and the page of a changed cell, as QStandardItemModel does for its
    // items: the check cell's tick is counted first.
    void cellChanged(const RowCell& cell, QStandardItem* item, const QVector<int>& roles)
    {
        if (!cell.row)
            return;
        DeviceRows& rows = *cell.row->rows;
        if (cell.column == rows.checkColumn) {
            if (item->checkState() == Qt::Checked)
                rows.checked.insert(cell.row);
            else
                rows.checked.remove(cell.row);
        }
        const QModelIndex index = rows.model->index(rows.position(*cell.row), cell.column);
        Q_EMIT rows.model->dataChanged(index, index, roles);
        Q_EMIT rows.model->itemChanged(item);
    }

    // A cell that stores what it is given as QStandardItem does and notifies as the model's items do.
    template <class Base> class Cell : public Base, public RowCell {
    public:
        using Base::Base;
        Cell() = default;
        // A copy belongs to no row.
        Cell(const Cell& other)
            : Base(other)
        {
        }

        void setData(const QVariant& value, int role) override
        {
            if (!changes(this->data(role), value))
                return;
            store(value, role);
            cellChanged(*this, this, notifiedRoles(role));
        }

        QStandardItem* clone() const override { return new Cell(*this); }
        void addHeldRoles(QMap<int, QVariant>&) const override { }
        void dropHeldRoles() override { }

    protected:
        virtual void store(const QVariant& value, int role) { Base::setData(value, role); }
    };

    // A cell holding the text it was made with. QStandardItem keeps each role in a list of its own
    // and builds a list of changed roles when one is set: three allocations more per role than the
    // value itself, which made adding a device cost about twice what its texts do. The text stays
    // in the cell until its first change.
    template <class Base> class TextCell : public Cell<Base> {
    public:
        explicit TextCell(const QString& text)
            : Cell<Base>(0, 0)
            , m_text(text)
        {
        }

        QVariant data(int role) const override
        {
            if (m_holdsText && (role == Qt::DisplayRole || role == Qt::EditRole))
                return m_text;
            return Base::data(role);
        }

        QStandardItem* clone() const override { return new TextCell(*this); }

        void read(QDataStream& in) override
        {
            dropHeldRoles();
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
        }

        void dropHeldRoles() override
        {
            m_holdsText = false;
            m_text = QString();
        }

        /** Sets the text without a notice. */
        void setTextQuietly(const QString& text)
        {
            if (m_holdsText)
                m_text = text;
            else
                Base::setData(text, Qt::DisplayRole);
        }

    protected:
        void store(const QVariant& value, int role) override
        {
            if (role == Qt::DisplayRole || role == Qt::EditRole)
                dropHeldRoles();
            Base::setData(value, role);
        }

    private:
        void handOver()
        {
            if (!m_holdsText)
                return;
            const QString text = m_text;
            dropHeldRoles();
            Base::setData(text, Qt::DisplayRole);
        }

        QString m_text;
        bool m_holdsText = true;
    };

    using PlainCell = TextCell<QStandardItem>;
    using AddressCell = TextCell<kelui::IpStandardItem>;

    // The row's ID: from the position on while the rows there follow their positions.
    class IdCell : public PlainCell {
    public:
        explicit IdCell(const QString& text)
            : PlainCell(text)
        {
        }

        QVariant data(int role) const override
        {
            const DeviceRow* const placed = RowCell::row;
            if ((role == Qt::DisplayRole || role == Qt::EditRole) && placed && placed->rows->idFollowsPosition(*placed))
                return idText(placed->rows->position(*placed));
            return PlainCell::data(role);
        }

        QStandardItem* clone() const override { return new IdCell(*this); }

    protected:
        void store(const QVariant& value, int role) override
        {
            // A text set on one ID must stay when the rows around it next follow their positions.
            if (RowCell::row)
                RowCell::row->rows->materialiseIds();
            PlainCell::store(value, role);
        }
    };

    // The check box cell: unticked and checkable until told otherwise.
    class CheckCell : public Cell<QStandardItem> {
    public:
        CheckCell()
            : Cell<QStandardItem>(0, 0)
        {
        }

        QVariant data(int role) const override
        {
            if (m_holdsCheck && role == Qt::CheckStateRole)
                return int(Qt::Unchecked);
            if (m_holdsFlags && role == flagsRole)
                return int(checkableFlags);
            return QStandardItem::data(role);
        }

        QStandardItem* clone() const override { return new CheckCell(*this); }

        void read(QDataStream& in) override
        {
            dropHeldRoles();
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
            if (m_holdsCheck)
                roles.insert(Qt::CheckStateRole, int(Qt::Unchecked));
        }

        void dropHeldRoles() override { m_holdsCheck = m_holdsFlags = false; }

    protected:
        void store(const QVariant& value, int role) override
        {
            if (role == Qt::CheckStateRole)
                m_holdsCheck = false;
            else if (role == flagsRole)
                m_holdsFlags = false;
            QStandardItem::setData(value, role);
        }

    private:
        // A new QStandardItem's flags and the check box's.
        static constexpr Qt::ItemFlags checkableFlags
            = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled | Qt::ItemIsUserCheckable;

        void handOver()
        {
            if (m_holdsCheck)
                QStandardItem::setData(int(Qt::Unchecked), Qt::CheckStateRole);
            if (m_holdsFlags)
                QStandardItem::setData(int(checkableFlags), flagsRole);
            dropHeldRoles();
        }

        bool m_holdsCheck = true;
        bool m_holdsFlags = true;
    };

    using EmptyCell = Cell<QStandardItem>;

    // A new cell as both of its bases, without a cast for each of a row's 25 cells.
    struct NewCell {
        QStandardItem* item;
        RowCell* cell;
    };

    template <class Kind, class... Arguments> NewCell newCell(const Arguments&... arguments)
    {
        auto* const cell = new Kind(arguments...);
        return { cell, cell };
    }

    // A new cell; @p set false for a column that the record's value leaves without text.
    NewCell newRowCell(int logical, bool set, bool addressSorted, const QString& text)
    {
        switch (logical) {
        case DeviceInfoModel::CheckColumn:
            return newCell<CheckCell>();
        case DeviceInfoModel::IdColumn:
            return newCell<IdCell>(text);
        default:
            if (!set)
                return newCell<EmptyCell>();
            if (addressSorted)
                return newCell<AddressCell>(text);
            return newCell<PlainCell>(text);
        }
    }

    void setTextQuietly(QStandardItem* cell, const QString& text)
    {
        if (auto* held = dynamic_cast<PlainCell*>(cell))
            held->setTextQuietly(text);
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

    // Gaps are closed once they outnumber the rows, and not for fewer than this.
    constexpr int gapsKeptAtLeast = 1024;

}

void DeviceRows::remove(int first, int removed)
{
    forgetLastPosition();
    if (removed == count()) {
        clear();
        return;
    }
    int slot = live.slotAt(first);
    for (int left = removed; left > 0 && slot < live.slotCount(); ++slot) {
        DeviceRow* const row = bySlot[std::size_t(slot)];
        if (!row)
            continue;
        byMac.remove(row->mac, row);
        checked.remove(row);
        live.remove(slot);
        bySlot[std::size_t(slot)] = nullptr;
        delete row;
        --left;
    }
    const int gaps = live.slotCount() - live.liveCount();
    if (gaps >= gapsKeptAtLeast && gaps > live.liveCount()) {
        std::vector<DeviceRow*> order;
        order.reserve(std::size_t(count()));
        for (DeviceRow* row : bySlot) {
            if (row)
                order.push_back(row);
        }
        setOrder(order);
    }
}

void DeviceRows::clear()
{
    forgetLastPosition();
    for (DeviceRow* row : bySlot)
        delete row;
    // Fresh containers: clearing keeps their capacity, the memory of every row that was listed.
    std::vector<DeviceRow*>().swap(bySlot);
    live.reset(0);
    byMac = QMultiHash<QString, DeviceRow*>();
    checked = QSet<DeviceRow*>();
    idsFollowFrom = std::numeric_limits<int>::max();
}

void DeviceRows::setOrder(const std::vector<DeviceRow*>& order)
{
    forgetLastPosition();
    bySlot = order;
    for (std::size_t slot = 0; slot < bySlot.size(); ++slot)
        bySlot[slot]->slot = int(slot);
    live.reset(int(bySlot.size()));
}

void DeviceRows::materialiseIds()
{
    if (idsFollowFrom >= count())
        return;
    const int from = idsFollowFrom;
    idsFollowFrom = std::numeric_limits<int>::max();
    int position = from;
    for (int slot = live.slotAt(from); slot >= 0 && slot < live.slotCount(); ++slot) {
        if (DeviceRow* const row = bySlot[std::size_t(slot)])
            setTextQuietly(row->cells[std::size_t(idColumn)], idText(position++));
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
    , m_rows(new DeviceRows(this))
{
    // QStandardItemModel turns each dataChanged() into itemChanged() of the items under its root
    // item, where no row is; the cells' own notices emit itemChanged() instead. Its private slot
    // can only be named as a string.
    disconnect(this, SIGNAL(dataChanged(QModelIndex, QModelIndex)), this, SLOT(_q_emitItemChanged(QModelIndex, QModelIndex)));
    initHeader();
    m_rows->checkColumn = getColumn(CheckColumn);
    m_rows->idColumn = getColumn(IdColumn);
}

DeviceInfoModel::~DeviceInfoModel() = default;

DeviceRow* DeviceInfoModel::rowOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<DeviceRow*>(index.internalPointer());
}

QStandardItem* DeviceInfoModel::item(int row, int column) const
{
    const DeviceRow* const deviceRow = m_rows->at(row);
    if (!deviceRow || column < 0 || column >= ColumnCount)
        return nullptr;
    return deviceRow->cells[std::size_t(column)];
}

QStandardItem* DeviceInfoModel::itemFromIndex(const QModelIndex& index) const
{
    const DeviceRow* const row = rowOf(index);
    return row ? row->cells[std::size_t(index.column())] : nullptr;
}

QModelIndex DeviceInfoModel::indexFromItem(const QStandardItem* item) const
{
    const RowCell* const cell = rowCell(item);
    if (!cell || !cell->row || cell->row->rows != m_rows.get())
        return QModelIndex();
    return createIndex(m_rows->position(*cell->row), cell->column, cell->row);
}

int DeviceInfoModel::columnOf(const QStandardItem* item) const { return indexFromItem(item).column(); }

QModelIndex DeviceInfoModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column < 0 || column >= ColumnCount)
        return QModelIndex();
    DeviceRow* const deviceRow = m_rows->at(row);
    return deviceRow ? createIndex(row, column, deviceRow) : QModelIndex();
}

QModelIndex DeviceInfoModel::parent(const QModelIndex& child) const
{
    Q_UNUSED(child)
    return QModelIndex();
}

QModelIndex DeviceInfoModel::sibling(int row, int column, const QModelIndex& index) const
{
    // Views ask for the other cells of a row they paint: no search for the row.
    if (rowOf(index) && row == index.row() && column >= 0 && column < ColumnCount)
        return createIndex(row, column, index.internalPointer());
    return this->index(row, column);
}

int DeviceInfoModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows->count(); }

int DeviceInfoModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(ColumnCount); }

bool DeviceInfoModel::hasChildren(const QModelIndex& parent) const { return !parent.isValid() && m_rows->count() > 0; }

Qt::ItemFlags DeviceInfoModel::flags(const QModelIndex& index) const
{
    const QStandardItem* const cell = itemFromIndex(index);
    return cell ? cell->flags() : Qt::NoItemFlags;
}

QVariant DeviceInfoModel::data(const QModelIndex& index, int role) const
{
    const QStandardItem* const cell = itemFromIndex(index);
    if (!cell)
        return QVariant();
    const QVariant value = cell->data(role);
    // The grey every other cell shows: a brush stored in each of 25 cells doubled the cost of adding a device.
    if (role == Qt::ForegroundRole && !value.isValid())
        return m_texts->normal;
    return value;
}

bool DeviceInfoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    QStandardItem* const cell = itemFromIndex(index);
    if (!cell)
        return false;
    cell->setData(value, role);
    return true;
}

QVariant DeviceInfoModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Rows have no header items of their own.
    if (orientation == Qt::Vertical)
        return QAbstractItemModel::headerData(section, orientation, role);
    return QStandardItemModel::headerData(section, orientation, role);
}

bool DeviceInfoModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    return orientation == Qt::Horizontal && QStandardItemModel::setHeaderData(section, orientation, value, role);
}

QMap<int, QVariant> DeviceInfoModel::itemData(const QModelIndex& index) const
{
    // The roles a cell stores, as QStandardItemModel answers them: the edit role is the display
    // role, and the flags are not data.
    QMap<int, QVariant> roles;
    const QStandardItem* const cell = itemFromIndex(index);
    if (!cell)
        return roles;
    for (int role = 0; role < flagsRole; ++role) {
        if (role == Qt::EditRole)
            continue;
        const QVariant value = cell->data(role);
        if (value.isValid())
            roles.insert(role, value);
    }
    return roles;
}

// QStandardItemModel's own forms of these read the items under its root item, where no row is.
bool DeviceInfoModel::setItemData(const QModelIndex& index, const QMap<int, QVariant>& roles) { return QAbstractItemModel::setItemData(index, roles); }

QMimeData* DeviceInfoModel::mimeData(const QModelIndexList& indexes) const { return QAbstractItemModel::mimeData(indexes); }

bool DeviceInfoModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column, const QModelIndex& parent)
{
    return QAbstractItemModel::dropMimeData(data, action, row, column, parent);
}

bool DeviceInfoModel::clearItemData(const QModelIndex& index)
{
    QStandardItem* const cell = itemFromIndex(index);
    if (!cell)
        return false;
    auto* const rowCellOfIndex = dynamic_cast<RowCell*>(cell);
    rowCellOfIndex->dropHeldRoles();
    cell->clearData();
    cellChanged(*rowCellOfIndex, cell, {});
    return true;
}

bool DeviceInfoModel::insertRows(int, int, const QModelIndex&) { return false; }

bool DeviceInfoModel::insertColumns(int, int, const QModelIndex&) { return false; }

bool DeviceInfoModel::removeColumns(int, int, const QModelIndex&) { return false; }

bool DeviceInfoModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count < 1 || row + count > rowCount())
        return false;
    // The rows below would move to other positions: their IDs are what they show now.
    if (count < rowCount())
        m_rows->materialiseIds();
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows->remove(row, count);
    endRemoveRows();
    return true;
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
        const char* source = headerTexts[logical];
        if (logical == CloudSupportColumn)
            source = calvex ? QT_TR_NOOP("Support Calvex") : QT_TR_NOOP("Support Orvant-Connect");
        else if (logical == CloudStatusColumn)
            source = calvex ? QT_TR_NOOP("Calvex Status") : QT_TR_NOOP("Orvant-Connect Status");
        setHeaderData(getColumn(logical), Qt::Horizontal, tr(source), Qt::DisplayRole);
        setHeaderData(getColumn(logical), Qt::Horizontal, QString::fromLatin1(source), HeaderSourceTextRole);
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

void DeviceInfoModel::addDevice(const VessaDeviceInfo& record)
{
    const int row = rowCount();
    auto* const deviceRow = new DeviceRow;
    // The row is built whole before it is inserted: one insertion notice, no per-cell change notices.
    for (int logical = 0; logical < ColumnCount; ++logical) {
        QString text;
        bool set = true;
        if (logical == IdColumn)
            text = idText(row);
        else if (logical != CheckColumn)
            set = cellText(logical, record, text, m_rowAbove);
        const NewCell cell = newRowCell(logical, set, isIpSorted(logical, record), text);
        // Before the cell joins the row: a cell of no row tells nobody.
        if (logical == ActivateColumn && record.notActivated)
            cell.item->setForeground(m_texts->alert);
        cell.cell->row = deviceRow;
        cell.cell->column = getColumn(logical);
        deviceRow->cells[std::size_t(cell.cell->column)] = cell.item;
        if (logical == MacColumn)
            deviceRow->mac = text;
    }
    beginInsertRows(QModelIndex(), row, row);
    m_rows->append(deviceRow);
    endInsertRows();
}

void DeviceInfoModel::removeDevice(const VessaDeviceInfo& record)
{
    const int removed = findRow(fixedFieldLatin1(record.serialNumber), fixedFieldLatin1(record.mac));
    if (removed >= 0) {
        beginRemoveRows(QModelIndex(), removed, removed);
        m_rows->remove(removed, 1);
        endRemoveRows();
    }
    // The rows from the removed one on (from row 0 when none matched) take their positions as
    // IDs, without a pass over them; the views hear of them in one notice.
    const int renumbered = std::max(removed, 0);
    m_rows->idsFollowFrom = std::min(m_rows->idsFollowFrom, renumbered);
    if (renumbered < rowCount()) {
        const int idColumn = getColumn(IdColumn);
        Q_EMIT dataChanged(index(renumbered, idColumn), index(rowCount() - 1, idColumn), { Qt::DisplayRole, Qt::EditRole });
    }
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
    if (column < 0 || column >= ColumnCount || rowCount() < 2)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_rows->materialiseIds();
    std::vector<DeviceRow*> rows;
    rows.reserve(std::size_t(rowCount()));
    for (DeviceRow* row : m_rows->bySlot) {
        if (row)
            rows.push_back(row);
    }
    // Stable, as QStandardItemModel sorts: equal cells keep their order.
    const auto cell = [column](const DeviceRow* row) -> const QStandardItem& { return *row->cells[std::size_t(column)]; };
    if (order == Qt::AscendingOrder)
        std::stable_sort(rows.begin(), rows.end(), [&](const DeviceRow* a, const DeviceRow* b) { return cell(a) < cell(b); });
    else
        std::stable_sort(rows.begin(), rows.end(), [&](const DeviceRow* a, const DeviceRow* b) { return cell(b) < cell(a); });
    m_rows->setOrder(rows);

    const QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex& index : from) {
        DeviceRow* const row = rowOf(index);
        to.append(row ? createIndex(row->slot, index.column(), row) : QModelIndex());
    }
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

int DeviceInfoModel::findRowByMac(const QString& mac) const { return findRow(nullptr, mac); }

int DeviceInfoModel::findRow(const QString& serialNumber, const QString& mac) const { return findRow(&serialNumber, mac); }

int DeviceInfoModel::findRow(const QString* serialNumber, const QString& mac) const
{
    // Equal keys on several rows are possible only when rows were added twice; the topmost wins, as a scan would find it.
    const int serialColumn = getColumn(SerialNumberColumn);
    int first = -1;
    for (auto it = m_rows->byMac.constFind(mac); it != m_rows->byMac.constEnd() && it.key() == mac; ++it) {
        const DeviceRow& row = *it.value();
        const int position = m_rows->position(row);
        if (first >= 0 && position > first)
            continue;
        if (serialNumber && row.cells[std::size_t(serialColumn)]->text() != *serialNumber)
            continue;
        first = position;
    }
    return first;
}

QVector<int> DeviceInfoModel::checkedRows() const
{
    QVector<int> rows;
    rows.reserve(m_rows->checked.size());
    for (const DeviceRow* row : qAsConst(m_rows->checked))
        rows.append(m_rows->position(*row));
    std::sort(rows.begin(), rows.end());
    return rows;
}

int DeviceInfoModel::checkedCount() const { return m_rows->checked.size(); }

QString DeviceInfoModel::text(int row, int logical) const
{
    const QStandardItem* const cell = item(row, getColumn(logical));
    return cell ? cell->text() : QString();
}

}
