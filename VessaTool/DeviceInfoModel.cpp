#include "DeviceInfoModel.h"

#include "ConfigureManager.h"
#include "PublicControlFunc.h"
#include "Table/IpStandardItem.h"
#include "Table/ItemDataRole.h"

#include "FreedMemory.h"
#include "LiveSlots.h"
#include "ToolLogging.h"

#include <QBrush>
#include <QColor>
#include <QDataStream>
#include <QFileInfo>
#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace VessaTool {

namespace {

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

    // The logical columns that sort by address, whatever kind of cell each row has there: a
    // gateway given in an update, or taken away, sorts among the others as an address.
    constexpr int addressColumns[] = { DeviceInfoModel::Ipv4AddressColumn, DeviceInfoModel::Ipv4GatewayColumn, DeviceInfoModel::Ipv4MaskColumn };
    constexpr int addressColumnCount = int(sizeof addressColumns / sizeof addressColumns[0]);

    QString idText(int number)
    {
        char buffer[24];
        return QString(paddedDigits(number, 3, '0', buffer));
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

    // A new QStandardItem's flags, and the check box's.
    constexpr Qt::ItemFlags plainFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    constexpr Qt::ItemFlags checkableFlags = plainFlags | Qt::ItemIsUserCheckable;
}

// One device's row: what its cells show and its place in the model's storage. The rows are the
// model's own, not children of the model's root item, so that removing a row moves nothing
// (QStandardItemModel finds an item's place by searching its parent's cells from where it last
// was, and every removal above a row left that search longer: a wave of departures took minutes).
// A cell is its text here until a caller asks for its item or changes it: 25 items a device made
// the table take 5.8 GB for a million devices, and the views only read texts.
struct DeviceRow {
    DeviceRow() = default;
    DeviceRow(const DeviceRow&) = delete;
    DeviceRow& operator=(const DeviceRow&) = delete;
    ~DeviceRow()
    {
        if (items)
            qDeleteAll(*items);
    }

    QStandardItem* item(int column) const { return items ? (*items)[std::size_t(column)] : nullptr; }
    bool holdsText(int column) const { return !(textless & (1u << column)); }

    // The row's place in DeviceRows::slotOfIndex; its own while it lives.
    int index = -1;
    // The items made for the row's cells, by model column; none until a caller asks for one.
    std::unique_ptr<std::array<QStandardItem*, DeviceInfoModel::ColumnCount>> items;
    DeviceRows* rows = nullptr;
    // The number the row shows as its ID while the IDs do not follow the positions, and its text
    // while it is the number the row was added with (null once renumbered): made with the row,
    // it is shared by every selection of the row and every paint, where it was made for each.
    int id = 0;
    QString idText;
    // By model column, the cells that hold no text: the record's value sets nothing there.
    quint32 textless = 0;
    // Whether the activation cell is red, and whether the gateway cell is an address item.
    bool alert = false;
    bool gatewayIsAddress = false;
    // The MAC the row is found by, as it was added.
    QString mac;
    // By model column, the texts of the cells no item stands for; none for the check boxes and IDs.
    std::array<QString, DeviceInfoModel::ColumnCount> texts;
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
        const int slot = slotOf(position);
        return slot < 0 ? nullptr : bySlot[std::size_t(slot)];
    }
    // The slot of the row at a position; -1 outside the rows.
    int slotOf(int position) const
    {
        if (position < 0 || position >= count())
            return -1;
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
        return slot;
    }
    // Whether the row in a slot has items for some of its cells: read without the row itself, so
    // that a view laying out every row touches none of them.
    bool hasItems(int slot) const { return itemsMade[std::size_t(indexBySlot[std::size_t(slot)])]; }
    int slotOf(const DeviceRow& row) const { return slotOfIndex[std::size_t(row.index)]; }
    void forgetLastPosition() const { lastPosition = -2; }
    int position(const DeviceRow& row) const { return live.position(slotOf(row)); }
    bool idFollowsPosition(const DeviceRow& row) const { return idsFollowFrom < count() && position(row) >= idsFollowFrom; }
    // The ID a row shows, unless its ID cell has an item.
    int idOf(const DeviceRow& row) const { return idFollowsPosition(row) ? position(row) + 1 : row.id; }
    // The text of the ID a row shows, unless its ID cell has an item; at @p position when known.
    QString idTextOf(const DeviceRow& row, int position = -1) const
    {
        if (idsFollowFrom < count() && (position < 0 ? idFollowsPosition(row) : position >= idsFollowFrom))
            return idText((position < 0 ? this->position(row) : position) + 1);
        return row.idText.isNull() ? idText(row.id) : row.idText;
    }

    void append(DeviceRow* row, const std::array<kelui::IpSortKey, addressColumnCount>& keys, const DeviceFacts& facts)
    {
        row->rows = this;
        if (freeIndices.empty()) {
            row->index = int(slotOfIndex.size());
            slotOfIndex.push_back(-1);
            itemsMade.push_back(0);
            for (std::vector<kelui::IpSortKey>& column : addressKeys)
                column.emplace_back();
        } else {
            row->index = freeIndices.back();
            freeIndices.pop_back();
        }
        const std::size_t index = std::size_t(row->index);
        slotOfIndex[index] = live.slotCount();
        itemsMade[index] = row->items != nullptr;
        for (int key = 0; key < addressColumnCount; ++key)
            addressKeys[std::size_t(key)][index] = keys[std::size_t(key)];
        bySlot.push_back(row);
        indexBySlot.push_back(row->index);
        checkStateBySlot.push_back(Qt::Unchecked);
        factsBySlot.push_back(facts);
        live.append();
        sortedColumn = -1;
        byMac.insert(macKey(row->mac), row);
    }

    void remove(int first, int removed);
    void clear();
    /** Empties the rows as clear() does, and hands them over instead of deleting them. */
    std::vector<DeviceRow*> takeRows();
    /** Records a row's check state as its cells answer it, and counts the checked rows. */
    void setCheckState(const DeviceRow& row, int state) { setCheckStateOfSlot(slotOf(row), state); }
    void setCheckStateOfSlot(int slot, int state)
    {
        unsigned char& held = checkStateBySlot[std::size_t(slot)];
        const unsigned char now
            = state == Qt::Checked || state == Qt::PartiallyChecked ? static_cast<unsigned char>(state) : static_cast<unsigned char>(Qt::Unchecked);
        checkedCount += (now == Qt::Checked) - (held == Qt::Checked);
        held = now;
    }
    /** Puts the rows of the slots given, in that order, into the slots from 0 on, and no other. */
    void reorder(const std::vector<int>& oldSlots);
    void materialiseIds();

    DeviceInfoModel* const model;
    int checkColumn = 0;
    int idColumn = 1;
    int activateColumn = 3;
    int gatewayColumn = 8;
    // By model column, the place of its keys in addressKeys; -1 for other columns.
    std::array<int, DeviceInfoModel::ColumnCount> addressKeyOf {};
    // Null where a row was removed.
    std::vector<DeviceRow*> bySlot;
    // The rows' indexes by slot (-1 where a row was removed), their slots by index, and the
    // indexes free for new rows: a sort moves the rows' slots here, touching no row.
    std::vector<int> indexBySlot;
    std::vector<int> slotOfIndex;
    std::vector<int> freeIndices;
    // By index, whether the row has items, and the sort keys of the address columns' texts in the
    // order of addressColumns, made when the row is added: a sort reads them, not the rows, and
    // moves neither.
    std::vector<unsigned char> itemsMade;
    std::array<std::vector<kelui::IpSortKey>, addressColumnCount> addressKeys;
    // By slot, the row's check state, kept here whether or not its check cell has an item, so
    // that ticking every row makes no item and the ticked rows are counted and found without the
    // rows; and what the selection's summary reads of the record the row shows. In slot order, as
    // the rows are shown, so that a pass over the ticked rows reads them in turn.
    std::vector<unsigned char> checkStateBySlot;
    std::vector<DeviceFacts> factsBySlot;
    int checkedCount = 0;
    // The column and order the rows were last sorted by, while no row came, left or changed since
    // (-1 otherwise): sorted again, they would stay as they are.
    int sortedColumn = -1;
    Qt::SortOrder sortedOrder = Qt::AscendingOrder;
    LiveSlots live;
    // The rows from this position on show their position + 1 as their ID, whatever their ID cell
    // holds: renumbering them one by one after every departure cost a pass over the table.
    int idsFollowFrom = std::numeric_limits<int>::max();
    // The rows under the key of their MAC text (macKey()).
    QMultiHash<uint, DeviceRow*> byMac;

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
        rows.sortedColumn = -1;
        if (cell.column == rows.checkColumn)
            rows.setCheckState(*cell.row, item->data(Qt::CheckStateRole).toInt());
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
                return idText(placed->rows->position(*placed) + 1);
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

        /** Sets the state without a notice. */
        void setCheckStateQuietly(Qt::CheckState state) { store(int(state), Qt::CheckStateRole); }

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

    // A new cell as both of its bases, without a cast for each kind.
    struct NewCell {
        QStandardItem* item;
        RowCell* cell;
    };

    template <class Kind, class... Arguments> NewCell newCell(const Arguments&... arguments)
    {
        auto* const cell = new Kind(arguments...);
        return { cell, cell };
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

    // A cell's sort key, made once before a sort: the address key in the address columns, else
    // the text, as QStandardItem's order compares them (a cell without text after every text).
    struct TextKey {
        QString key;
        int slot;
    };
    struct AddressKey {
        kelui::IpSortKey key;
        int slot;
    };
    struct OctetsKey {
        quint32 key;
        int slot;
    };

    // Stable, as QStandardItemModel sorts, so that equal cells keep their order either way round.
    template <class Keyed> void sortStably(std::vector<Keyed>& keyed, Qt::SortOrder order)
    {
        if (order == Qt::AscendingOrder)
            std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
        else
            std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return b.key < a.key; });
    }
}

// QStandardItemModel's own calls that reach the items under its root item, or build items, where
// this model keeps no item: the root item lives in a model of its own, whose notices this model
// turns into warnings, so that rows and columns given through those calls stay out of the table
// and announce nothing; every index carries a placeholder item, which is what
// QStandardItemModel::itemFromIndex(), not being virtual, answers for a cell.
class DeviceInfoModel::Refusals : public QObject {
public:
    Refusals();
    ~Refusals() override;

    /** Moves the model's root item, fresh from QStandardItemModel, into the sink. */
    void takeRoot(QStandardItem* root);
    /** Hands the root item back, detached, before QStandardItemModel deletes it. */
    void releaseRoot();

    QStandardItemModel sink;
    std::unique_ptr<QStandardItem> placeholder;
    // Items handed to a refused call: QStandardItemModel would own them, and so does the model.
    std::vector<std::unique_ptr<QStandardItem>> refusedItems;
    // Set while the model itself changes the sink or makes its header items.
    bool quiet = false;
};

namespace {

    // The model's item prototype: QStandardItemModel clones it for a cell it lacks. Only header
    // items are made for real; a cell asked of QStandardItemModel::itemFromIndex() is the
    // placeholder, which that call then refuses to place under itself, and answers.
    class PlaceholderPrototype : public QStandardItem {
    public:
        explicit PlaceholderPrototype(DeviceInfoModel::Refusals* refusals)
            : m_refusals(refusals)
        {
        }

        QStandardItem* clone() const override
        {
            if (m_refusals->quiet)
                return new QStandardItem;
            qCWarning(lcDeviceTable,
                "[DeviceInfoModel]QStandardItemModel::itemFromIndex() and findItems() reach no device cell; "
                "DeviceInfoModel's own calls do. A placeholder item is answered.");
            return m_refusals->placeholder.get();
        }

    private:
        DeviceInfoModel::Refusals* const m_refusals;
    };

}

DeviceInfoModel::Refusals::Refusals()
    : placeholder(new QStandardItem)
{
    quiet = true;
    // A header item of the sink: QStandardItemModel refuses to make an item with a model a header
    // item of its own, so that the placeholder is never deleted as one.
    sink.setHorizontalHeaderItem(1, placeholder.get());
    quiet = false;
    const auto warnOf = [this](const char* what) {
        return [this, what] {
            if (!quiet)
                qCWarning(lcDeviceTable, "[DeviceInfoModel]%s", what);
        };
    };
    connect(&sink, &QAbstractItemModel::rowsAboutToBeInserted, this,
        warnOf("rows are added with addDevice() only: the rows given through QStandardItemModel are not shown."));
    connect(&sink, &QAbstractItemModel::columnsAboutToBeInserted, this,
        warnOf("the device table keeps its 25 columns: the columns given through QStandardItemModel are not shown."));
    connect(&sink, &QAbstractItemModel::columnsAboutToBeRemoved, this,
        warnOf("the device table keeps its 25 columns: QStandardItemModel's removal of columns is refused."));
    connect(&sink, &QAbstractItemModel::layoutAboutToBeChanged, this,
        warnOf("the cells of a device row are changed through setData(): an item given to QStandardItemModel::setItem() is not shown."));
}

DeviceInfoModel::Refusals::~Refusals()
{
    // Neither is the sink's to delete.
    quiet = true;
    releaseRoot();
    sink.takeHorizontalHeaderItem(1);
}

void DeviceInfoModel::Refusals::takeRoot(QStandardItem* root)
{
    quiet = true;
    {
        // QStandardItemModel gives an item to a model only while it has none.
        QStandardItem holder;
        holder.appendRow(root);
        holder.takeRow(0);
    }
    sink.setHorizontalHeaderItem(0, root);
    quiet = false;
}

void DeviceInfoModel::Refusals::releaseRoot()
{
    const bool wasQuiet = quiet;
    quiet = true;
    sink.takeHorizontalHeaderItem(0);
    quiet = wasQuiet;
}

void DeviceRows::remove(int first, int removed)
{
    forgetLastPosition();
    // The IDs after the removed rows follow their positions now.
    sortedColumn = -1;
    if (removed == count()) {
        clear();
        return;
    }
    int slot = live.slotAt(first);
    for (int left = removed; left > 0 && slot < live.slotCount(); ++slot) {
        DeviceRow* const row = bySlot[std::size_t(slot)];
        if (!row)
            continue;
        byMac.remove(macKey(row->mac), row);
        setCheckState(*row, Qt::Unchecked);
        live.remove(slot);
        bySlot[std::size_t(slot)] = nullptr;
        indexBySlot[std::size_t(slot)] = -1;
        slotOfIndex[std::size_t(row->index)] = -1;
        freeIndices.push_back(row->index);
        delete row;
        --left;
    }
    const int gaps = live.slotCount() - live.liveCount();
    if (gaps >= gapsKeptAtLeast && gaps > live.liveCount()) {
        std::vector<int> order;
        order.reserve(std::size_t(count()));
        for (std::size_t slot = 0; slot < bySlot.size(); ++slot) {
            if (bySlot[slot])
                order.push_back(int(slot));
        }
        reorder(order);
    }
}

std::vector<DeviceRow*> DeviceRows::takeRows()
{
    std::vector<DeviceRow*> rows;
    rows.reserve(std::size_t(count()));
    for (DeviceRow* row : bySlot) {
        if (row)
            rows.push_back(row);
    }
    bySlot.clear();
    freeLater(std::exchange(byMac, QMultiHash<uint, DeviceRow*>()));
    clear();
    return rows;
}

void DeviceRows::clear()
{
    forgetLastPosition();
    sortedColumn = -1;
    for (DeviceRow* row : bySlot)
        delete row;
    // Fresh containers: clearing keeps their capacity, the memory of every row that was listed.
    std::vector<DeviceRow*>().swap(bySlot);
    std::vector<int>().swap(indexBySlot);
    std::vector<int>().swap(slotOfIndex);
    std::vector<int>().swap(freeIndices);
    std::vector<unsigned char>().swap(itemsMade);
    std::vector<unsigned char>().swap(checkStateBySlot);
    std::vector<DeviceFacts>().swap(factsBySlot);
    checkedCount = 0;
    for (std::vector<kelui::IpSortKey>& keys : addressKeys)
        std::vector<kelui::IpSortKey>().swap(keys);
    live.reset(0);
    byMac = QMultiHash<uint, DeviceRow*>();
    idsFollowFrom = std::numeric_limits<int>::max();
}

void DeviceRows::reorder(const std::vector<int>& oldSlots)
{
    forgetLastPosition();
    const std::size_t count = oldSlots.size();
    std::vector<DeviceRow*> rows(count);
    std::vector<int> indexes(count);
    std::vector<unsigned char> checkStates(count);
    std::vector<DeviceFacts> facts(count);
    for (std::size_t slot = 0; slot < count; ++slot) {
        const std::size_t old = std::size_t(oldSlots[slot]);
        rows[slot] = bySlot[old];
        indexes[slot] = indexBySlot[old];
        checkStates[slot] = checkStateBySlot[old];
        facts[slot] = factsBySlot[old];
        slotOfIndex[std::size_t(indexes[slot])] = int(slot);
    }
    bySlot.swap(rows);
    indexBySlot.swap(indexes);
    checkStateBySlot.swap(checkStates);
    factsBySlot.swap(facts);
    live.reset(int(count));
}

void DeviceRows::materialiseIds()
{
    if (idsFollowFrom >= count())
        return;
    const int from = idsFollowFrom;
    idsFollowFrom = std::numeric_limits<int>::max();
    int position = from;
    for (int slot = live.slotAt(from); slot >= 0 && slot < live.slotCount(); ++slot) {
        DeviceRow* const row = bySlot[std::size_t(slot)];
        if (!row)
            continue;
        ++position;
        if (QStandardItem* const cell = row->item(idColumn))
            setTextQuietly(cell, idText(position));
        else if (row->id != position) {
            row->id = position;
            row->idText = QString();
        }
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
    , m_refusals(new Refusals)
{
    // QStandardItemModel turns each dataChanged() into itemChanged() of the items under its root
    // item, where no row is; the cells' own notices emit itemChanged() instead. Its private slot
    // can only be named as a string.
    disconnect(this, SIGNAL(dataChanged(QModelIndex, QModelIndex)), this, SLOT(_q_emitItemChanged(QModelIndex, QModelIndex)));
    initHeader();
    m_refusals->takeRoot(invisibleRootItem());
    QStandardItemModel::setItemPrototype(new PlaceholderPrototype(m_refusals.get()));
    m_rows->checkColumn = getColumn(CheckColumn);
    m_rows->idColumn = getColumn(IdColumn);
    m_rows->activateColumn = getColumn(ActivateColumn);
    m_rows->gatewayColumn = getColumn(Ipv4GatewayColumn);
    m_rows->addressKeyOf.fill(-1);
    for (int key = 0; key < addressColumnCount; ++key)
        m_rows->addressKeyOf[std::size_t(getColumn(addressColumns[key]))] = key;
    // Before any view's: QStandardItemModel::clear() deletes the root item and the headers.
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        if (m_clearingDevices)
            return;
        m_refusals->releaseRoot();
        m_rows->clear();
        for (QString& text : m_rowAbove)
            text = QString();
    });
}

DeviceInfoModel::~DeviceInfoModel() = default;

void DeviceInfoModel::clearDevices()
{
    m_clearingDevices = true;
    beginResetModel();
    // Deleted with what is left of them should the program end first.
    struct Rows {
        ~Rows() { qDeleteAll(rows); }
        std::vector<DeviceRow*> rows;
    };
    auto held = std::make_shared<Rows>();
    held->rows = m_rows->takeRows();
    for (QString& text : m_rowAbove)
        text = QString();
    endResetModel();
    m_clearingDevices = false;
    if (held->rows.empty())
        return;
    ++m_rowSetsToFree;
    QPointer<DeviceInfoModel> model(this);
    freeInSlices([held, model] {
        std::vector<DeviceRow*>& rows = held->rows;
        for (int row = 0; row < 256 && !rows.empty(); ++row) {
            delete rows.back();
            rows.pop_back();
        }
        if (!rows.empty())
            return false;
        if (model)
            --model->m_rowSetsToFree;
        // The rows went back to the C library, which would keep them for itself.
        releaseFreedMemory();
        return true;
    });
}

bool DeviceInfoModel::isFreeingRows() const { return m_rowSetsToFree > 0; }

void DeviceInfoModel::resetInternalData()
{
    // After QStandardItemModel::clear(): the device rows are gone, the columns and their headers
    // stay. The new root item is the model's until its columns are back; no view hears of them,
    // since the reset tells every view to read the model afresh.
    QStandardItem* const root = invisibleRootItem();
    if (root->model() != this)
        return;
    {
        const QSignalBlocker blocker(this);
        setUpColumns();
    }
    m_refusals->takeRoot(root);
}

DeviceRow* DeviceInfoModel::rowOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.internalPointer() != m_refusals->placeholder.get() || index.column() >= ColumnCount)
        return nullptr;
    return m_rows->at(index.row());
}

QModelIndex DeviceInfoModel::cellIndex(int row, int column) const { return createIndex(row, column, m_refusals->placeholder.get()); }

QVariant DeviceInfoModel::cellData(const DeviceRow& row, int column, int role) const
{
    if (const QStandardItem* const cell = row.item(column))
        return cell->data(role);
    if (column == m_rows->checkColumn) {
        if (role == Qt::CheckStateRole)
            return int(m_rows->checkStateBySlot[std::size_t(m_rows->slotOf(row))]);
        if (role == flagsRole)
            return int(checkableFlags);
        return QVariant();
    }
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        if (column == m_rows->idColumn)
            return m_rows->idTextOf(row);
        return row.holdsText(column) ? QVariant(row.texts[std::size_t(column)]) : QVariant();
    }
    if (role == Qt::ForegroundRole && column == m_rows->activateColumn && row.alert)
        return m_texts->alert;
    return QVariant();
}

QString DeviceInfoModel::cellText(const DeviceRow& row, int column) const
{
    if (const QStandardItem* const cell = row.item(column))
        return cell->text();
    if (column == m_rows->idColumn)
        return m_rows->idTextOf(row);
    return row.holdsText(column) && column != m_rows->checkColumn ? row.texts[std::size_t(column)] : QString();
}

QStandardItem* DeviceInfoModel::cellItem(DeviceRow& row, int column) const
{
    if (QStandardItem* const cell = row.item(column))
        return cell;
    // Made as the cell would have been made with the row: its kind, its text, its colour.
    const std::size_t at = std::size_t(column);
    NewCell made {};
    if (column == m_rows->checkColumn) {
        made = newCell<CheckCell>();
        const auto state = Qt::CheckState(m_rows->checkStateBySlot[std::size_t(m_rows->slotOf(row))]);
        if (state != Qt::Unchecked)
            static_cast<CheckCell*>(made.item)->setCheckStateQuietly(state);
    } else if (column == m_rows->idColumn)
        made = newCell<IdCell>(idText(row.id));
    else if (!row.holdsText(column))
        made = newCell<EmptyCell>();
    else if (m_rows->addressKeyOf[at] >= 0 && (column != m_rows->gatewayColumn || row.gatewayIsAddress))
        made = newCell<AddressCell>(row.texts[at]);
    else
        made = newCell<PlainCell>(row.texts[at]);
    // Before the cell joins the row: a cell of no row tells nobody. The grey too, which data()
    // gives a cell without an item: the item handed out must paint and read as its cell does.
    made.item->setForeground(column == m_rows->activateColumn && row.alert ? m_texts->alert : m_texts->normal);
    made.cell->row = &row;
    made.cell->column = column;
    if (!row.items) {
        row.items.reset(new std::array<QStandardItem*, ColumnCount> {});
        m_rows->itemsMade[std::size_t(row.index)] = true;
    }
    (*row.items)[at] = made.item;
    row.texts[at] = QString();
    return made.item;
}

QStandardItem* DeviceInfoModel::item(int row, int column) const
{
    DeviceRow* const deviceRow = m_rows->at(row);
    if (!deviceRow || column < 0 || column >= ColumnCount)
        return nullptr;
    return cellItem(*deviceRow, column);
}

QStandardItem* DeviceInfoModel::itemFromIndex(const QModelIndex& index) const
{
    DeviceRow* const row = rowOf(index);
    return row ? cellItem(*row, index.column()) : nullptr;
}

QModelIndex DeviceInfoModel::indexFromItem(const QStandardItem* item) const
{
    const RowCell* const cell = rowCell(item);
    if (!cell || !cell->row || cell->row->rows != m_rows.get())
        return QModelIndex();
    return cellIndex(m_rows->position(*cell->row), cell->column);
}

int DeviceInfoModel::columnOf(const QStandardItem* item) const { return indexFromItem(item).column(); }

QList<QStandardItem*> DeviceInfoModel::findItems(const QString& text, Qt::MatchFlags flags, int column) const
{
    QList<QStandardItem*> items;
    for (const QModelIndex& found : match(index(0, column), Qt::DisplayRole, text, -1, flags))
        items.append(itemFromIndex(found));
    return items;
}

QModelIndex DeviceInfoModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column < 0 || column >= ColumnCount || row < 0 || row >= m_rows->count())
        return QModelIndex();
    return cellIndex(row, column);
}

QModelIndex DeviceInfoModel::parent(const QModelIndex& child) const
{
    Q_UNUSED(child)
    return QModelIndex();
}

QModelIndex DeviceInfoModel::sibling(int row, int column, const QModelIndex& index) const
{
    // Views ask for the other cells of a row they paint: no search for the row.
    if (index.isValid() && index.model() == this && row == index.row() && column >= 0 && column < ColumnCount && row < m_rows->count())
        return cellIndex(row, column);
    return this->index(row, column);
}

int DeviceInfoModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_rows->count(); }

int DeviceInfoModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(ColumnCount); }

bool DeviceInfoModel::hasChildren(const QModelIndex& parent) const { return !parent.isValid() && m_rows->count() > 0; }

Qt::ItemFlags DeviceInfoModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || index.internalPointer() != m_refusals->placeholder.get() || index.column() >= ColumnCount)
        return Qt::NoItemFlags;
    const int slot = m_rows->slotOf(index.row());
    if (slot < 0)
        return Qt::NoItemFlags;
    // A device row has no children: a tree view laying out the rows then asks nothing more of each.
    if (m_rows->hasItems(slot)) {
        if (const QStandardItem* const cell = m_rows->bySlot[std::size_t(slot)]->item(index.column()))
            return cell->flags() | Qt::ItemNeverHasChildren;
    }
    return (index.column() == m_rows->checkColumn ? checkableFlags : plainFlags) | Qt::ItemNeverHasChildren;
}

QVariant DeviceInfoModel::data(const QModelIndex& index, int role) const
{
    const DeviceRow* const row = rowOf(index);
    if (!row)
        return QVariant();
    const QVariant value = cellData(*row, index.column(), role);
    // The grey every other cell shows: a brush stored in each of 25 cells doubled the cost of adding a device.
    if (role == Qt::ForegroundRole && !value.isValid())
        return m_texts->normal;
    return value;
}

bool DeviceInfoModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    DeviceRow* const row = rowOf(index);
    if (!row)
        return false;
    // Unticking an unticked row, as the header's box does for every row, makes no item.
    if (!row->item(index.column()) && !changes(cellData(*row, index.column(), role), value))
        return true;
    cellItem(*row, index.column())->setData(value, role);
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
    if (orientation != Qt::Horizontal)
        return false;
    // A section whose header item was taken gets a real one.
    const bool wasQuiet = m_refusals->quiet;
    m_refusals->quiet = true;
    const bool set = QStandardItemModel::setHeaderData(section, orientation, value, role);
    m_refusals->quiet = wasQuiet;
    return set;
}

QMap<int, QVariant> DeviceInfoModel::itemData(const QModelIndex& index) const
{
    // The roles a cell stores, as QStandardItemModel answers them: the edit role is the display
    // role, and the flags are not data.
    QMap<int, QVariant> roles;
    const DeviceRow* const row = rowOf(index);
    if (!row)
        return roles;
    const int column = index.column();
    const QStandardItem* const cell = row->item(column);
    if (!cell) {
        for (int role : { int(Qt::DisplayRole), int(Qt::ForegroundRole), int(Qt::CheckStateRole) }) {
            const QVariant value = data(index, role);
            if (value.isValid())
                roles.insert(role, value);
        }
        return roles;
    }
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

bool DeviceInfoModel::canDropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&) const { return false; }

bool DeviceInfoModel::dropMimeData(const QMimeData*, Qt::DropAction, int, int, const QModelIndex&)
{
    // A drop inserts rows, which come from addDevice() only; Qt's own would then write the dropped
    // cells over the device rows below the place it failed to insert them.
    qCWarning(lcDeviceTable, "[DeviceInfoModel]rows are added with addDevice() only: a drop is refused.");
    return false;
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

bool DeviceInfoModel::insertRows(int, int, const QModelIndex&)
{
    qCWarning(lcDeviceTable, "[DeviceInfoModel]rows are added with addDevice() only: insertRows() is refused.");
    return false;
}

bool DeviceInfoModel::insertColumns(int, int, const QModelIndex&)
{
    qCWarning(lcDeviceTable, "[DeviceInfoModel]the device table keeps its 25 columns: insertColumns() is refused.");
    return false;
}

bool DeviceInfoModel::removeColumns(int, int, const QModelIndex&)
{
    qCWarning(lcDeviceTable, "[DeviceInfoModel]the device table keeps its 25 columns: removeColumns() is refused.");
    return false;
}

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

void DeviceInfoModel::setRowCount(int rows)
{
    if (rows >= 0 && rows < rowCount()) {
        removeRows(rows, rowCount() - rows);
        return;
    }
    if (rows != rowCount())
        qCWarning(lcDeviceTable, "[DeviceInfoModel]rows are added with addDevice() only: setRowCount(%d) is refused.", rows);
}

void DeviceInfoModel::setColumnCount(int columns)
{
    if (columns != ColumnCount)
        qCWarning(lcDeviceTable, "[DeviceInfoModel]the device table keeps its 25 columns: setColumnCount(%d) is refused.", columns);
}

QStandardItem* DeviceInfoModel::takeItem(int row, int column)
{
    qCWarning(lcDeviceTable, "[DeviceInfoModel]a device's cells stay with its row: takeItem(%d, %d) is refused.", row, column);
    return nullptr;
}

QList<QStandardItem*> DeviceInfoModel::takeRow(int row)
{
    qCWarning(lcDeviceTable, "[DeviceInfoModel]a device's cells stay with its row: takeRow(%d) is refused; removeRows() removes it.", row);
    return {};
}

QList<QStandardItem*> DeviceInfoModel::takeColumn(int column)
{
    qCWarning(lcDeviceTable, "[DeviceInfoModel]the device table keeps its 25 columns: takeColumn(%d) is refused.", column);
    return {};
}

void DeviceInfoModel::setItemPrototype(const QStandardItem* item)
{
    qCWarning(lcDeviceTable, "[DeviceInfoModel]the device table makes its cells itself: setItemPrototype() is refused.");
    m_refusals->refusedItems.emplace_back(const_cast<QStandardItem*>(item));
}

QStandardItem* DeviceInfoModel::verticalHeaderItem(int row) const
{
    Q_UNUSED(row)
    return nullptr;
}

void DeviceInfoModel::setVerticalHeaderItem(int row, QStandardItem* item)
{
    Q_UNUSED(row)
    if (!item)
        return;
    qCWarning(lcDeviceTable, "[DeviceInfoModel]device rows have no header items: setVerticalHeaderItem() is refused.");
    m_refusals->refusedItems.emplace_back(item);
}

void DeviceInfoModel::setVerticalHeaderLabels(const QStringList& labels)
{
    Q_UNUSED(labels)
    qCWarning(lcDeviceTable, "[DeviceInfoModel]device rows have no header items: setVerticalHeaderLabels() is refused.");
}

QStandardItem* DeviceInfoModel::takeVerticalHeaderItem(int row)
{
    Q_UNUSED(row)
    return nullptr;
}

void DeviceInfoModel::setHorizontalHeaderItem(int column, QStandardItem* item)
{
    if (column >= 0 && column < ColumnCount) {
        QStandardItemModel::setHorizontalHeaderItem(column, item);
        return;
    }
    qCWarning(lcDeviceTable, "[DeviceInfoModel]the device table keeps its 25 columns: a header item for column %d is refused.", column);
    if (item)
        m_refusals->refusedItems.emplace_back(item);
}

void DeviceInfoModel::setHorizontalHeaderLabels(const QStringList& labels)
{
    for (int column = 0; column < labels.size() && column < ColumnCount; ++column)
        setHeaderData(column, Qt::Horizontal, labels.at(column), Qt::DisplayRole);
    if (labels.size() > ColumnCount)
        qCWarning(lcDeviceTable, "[DeviceInfoModel]the device table keeps its 25 columns: %d header labels past them are refused.",
            int(labels.size()) - int(ColumnCount));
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
    setUpColumns();
}

void DeviceInfoModel::setUpColumns()
{
    QStandardItemModel::setColumnCount(ColumnCount);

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

void DeviceInfoModel::addDevice(const VessaDeviceInfo& record) { addDevices(QVector<VessaDeviceInfo> { record }); }

void DeviceInfoModel::addDevices(const QVector<VessaDeviceInfo>& records)
{
    if (records.isEmpty())
        return;
    const int first = rowCount();
    std::vector<DeviceRow*> rows;
    std::vector<std::array<kelui::IpSortKey, addressColumnCount>> keys(std::size_t(records.size()));
    rows.reserve(std::size_t(records.size()));
    for (int n = 0; n < records.size(); ++n)
        rows.push_back(newRow(records.at(n), first + n, keys[std::size_t(n)]));
    // The rows are whole before they are inserted: one insertion notice, no per-cell change notices.
    beginInsertRows(QModelIndex(), first, first + records.size() - 1);
    for (int n = 0; n < records.size(); ++n)
        m_rows->append(rows[std::size_t(n)], keys[std::size_t(n)], DeviceFacts::of(records.at(n)));
    endInsertRows();
}

DeviceRow* DeviceInfoModel::newRow(const VessaDeviceInfo& record, int row, std::array<kelui::IpSortKey, 3>& keys)
{
    auto* const deviceRow = new DeviceRow;
    deviceRow->id = row + 1;
    deviceRow->idText = idText(row + 1);
    deviceRow->alert = record.notActivated;
    // The gateway's cell is an address only when the device reports it; otherwise a plain one.
    deviceRow->gatewayIsAddress = record.detailsPresent == 1;
    for (int logical = DeviceTypeColumn; logical < ColumnCount; ++logical) {
        const int column = getColumn(logical);
        QString& text = deviceRow->texts[std::size_t(column)];
        if (!cellText(logical, record, text, m_rowAbove)) {
            text = QString();
            deviceRow->textless |= 1u << column;
        }
        const int key = m_rows->addressKeyOf[std::size_t(column)];
        if (key >= 0)
            keys[std::size_t(key)] = kelui::IpSortKey(text);
        if (logical == MacColumn)
            deviceRow->mac = text;
    }
    return deviceRow;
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
    m_rows->sortedColumn = -1;
    if (renumbered < rowCount()) {
        const int idColumn = getColumn(IdColumn);
        Q_EMIT dataChanged(index(renumbered, idColumn), index(rowCount() - 1, idColumn), { Qt::DisplayRole, Qt::EditRole });
    }
}

void DeviceInfoModel::updateDevice(const VessaDeviceInfo& record)
{
    const QString serialNumber = fixedFieldLatin1(record.serialNumber);
    const QString mac = fixedFieldLatin1(record.mac);
    if (const DeviceRow* const row = m_rows->at(findRow(serialNumber, mac)))
        m_rows->factsBySlot[std::size_t(m_rows->slotOf(*row))] = DeviceFacts::of(record);
    for (int logical = DeviceTypeColumn; logical < ColumnCount; ++logical) {
        // Found again for every cell: a receiver of a change may have removed or moved the row.
        DeviceRow* const row = m_rows->at(findRow(serialNumber, mac));
        if (!row)
            return;
        const int column = getColumn(logical);
        QString text;
        if (!cellText(logical, record, text))
            continue;
        const bool alert = logical == ActivateColumn && record.notActivated;
        const bool colourChanges = logical == ActivateColumn && alert != row->alert;
        // A change is told with the cell's item, as QStandardItemModel tells it: itemChanged() names one.
        QStandardItem* cell = row->item(column);
        if (!cell && (colourChanges || !row->holdsText(column) || row->texts[std::size_t(column)] != text))
            cell = cellItem(*row, column);
        if (!cell)
            continue;
        if (logical == ActivateColumn)
            row->alert = alert;
        cell->setText(text);
        if (logical != ActivateColumn)
            continue;
        const DeviceRow* const still = m_rows->at(findRow(serialNumber, mac));
        if (still && still->item(column) == cell)
            cell->setForeground(alert ? m_texts->alert : m_texts->normal);
    }
}

void DeviceInfoModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= ColumnCount || rowCount() < 2)
        return;
    // A header click sorts twice: QTreeView sorts as the sort indicator changes, and the page
    // sorts the view again at the click (QTreeView::sortByColumn() sorts with an unchanged
    // indicator too). The second found nothing to move, at the cost of a whole sort.
    if (column == m_rows->sortedColumn && order == m_rows->sortedOrder)
        return;
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_rows->materialiseIds();
    // The rows the views hold on to, found again after the sort.
    const QModelIndexList from = persistentIndexList();
    std::vector<DeviceRow*> persistentRows;
    persistentRows.reserve(std::size_t(from.size()));
    for (const QModelIndex& index : from)
        persistentRows.push_back(rowOf(index));

    // The sorted of the rows in their new order. Each key is made once, not at every comparison,
    // and read without the rows where it can; stable, as QStandardItemModel sorts, so that equal
    // cells keep their order.
    std::vector<int> sorted;
    sorted.reserve(std::size_t(rowCount()));
    const std::vector<DeviceRow*>& bySlot = m_rows->bySlot;
    const int key = m_rows->addressKeyOf[std::size_t(column)];
    if (key >= 0) {
        const std::vector<kelui::IpSortKey>& keys = m_rows->addressKeys[std::size_t(key)];
        const std::vector<int>& indexBySlot = m_rows->indexBySlot;
        const auto keyOf = [&](std::size_t slot) {
            const std::size_t index = std::size_t(indexBySlot[slot]);
            const QStandardItem* const cell = m_rows->itemsMade[index] ? bySlot[slot]->item(column) : nullptr;
            return cell ? kelui::IpSortKey(cell->text()) : keys[index];
        };
        // Well-formed addresses, as nearly every cell holds, sort by 32 bits.
        std::vector<OctetsKey> packed;
        packed.reserve(std::size_t(rowCount()));
        bool octets = true;
        for (std::size_t slot = 0; slot < bySlot.size() && octets; ++slot) {
            if (!bySlot[slot])
                continue;
            const kelui::IpSortKey cellKey = keyOf(slot);
            octets = cellKey.isOctets();
            packed.push_back({ cellKey.octets(), int(slot) });
        }
        if (octets) {
            sortStably(packed, order);
            for (const OctetsKey& entry : packed)
                sorted.push_back(entry.slot);
        } else {
            std::vector<AddressKey> keyed;
            keyed.reserve(std::size_t(rowCount()));
            for (std::size_t slot = 0; slot < bySlot.size(); ++slot) {
                if (bySlot[slot])
                    keyed.push_back({ keyOf(slot), int(slot) });
            }
            sortStably(keyed, order);
            for (const AddressKey& entry : keyed)
                sorted.push_back(entry.slot);
        }
    } else {
        // As QStandardItem compares display texts: a cell without one after every cell with one.
        std::vector<TextKey> keyed;
        std::vector<int> textless;
        keyed.reserve(std::size_t(rowCount()));
        for (std::size_t slot = 0; slot < bySlot.size(); ++slot) {
            const DeviceRow* const row = bySlot[slot];
            if (!row)
                continue;
            const QStandardItem* const cell = row->item(column);
            const QVariant value = cell ? cell->data(Qt::DisplayRole) : QVariant();
            if (cell ? value.isValid() : column == m_rows->idColumn || (column != m_rows->checkColumn && row->holdsText(column)))
                keyed.push_back({ cell ? value.toString() : cellText(*row, column), int(slot) });
            else
                textless.push_back(int(slot));
        }
        sortStably(keyed, order);
        if (order == Qt::DescendingOrder)
            sorted = textless;
        for (const TextKey& entry : keyed)
            sorted.push_back(entry.slot);
        if (order == Qt::AscendingOrder)
            sorted.insert(sorted.end(), textless.begin(), textless.end());
    }
    m_rows->reorder(sorted);
    m_rows->sortedColumn = column;
    m_rows->sortedOrder = order;

    QModelIndexList to;
    to.reserve(from.size());
    for (int i = 0; i < from.size(); ++i) {
        const DeviceRow* const row = persistentRows[std::size_t(i)];
        to.append(row ? cellIndex(m_rows->slotOf(*row), from.at(i).column()) : QModelIndex());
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
    const uint key = macKey(mac);
    for (auto it = m_rows->byMac.constFind(key); it != m_rows->byMac.constEnd() && it.key() == key; ++it) {
        const DeviceRow& row = *it.value();
        if (row.mac != mac)
            continue;
        const int position = m_rows->position(row);
        if (first >= 0 && position > first)
            continue;
        if (serialNumber && cellText(row, serialColumn) != *serialNumber)
            continue;
        first = position;
    }
    return first;
}

QVector<int> DeviceInfoModel::checkedRows() const
{
    // In one pass over the slots, which lie in row order: no row is read.
    QVector<int> rows;
    const int checked = m_rows->checkedCount;
    if (checked == 0)
        return rows;
    rows.reserve(checked);
    const std::vector<int>& indexBySlot = m_rows->indexBySlot;
    const std::vector<unsigned char>& states = m_rows->checkStateBySlot;
    int position = 0;
    for (std::size_t slot = 0; slot < indexBySlot.size() && rows.size() < checked; ++slot) {
        if (indexBySlot[slot] < 0)
            continue;
        if (states[slot] == Qt::Checked)
            rows.append(position);
        ++position;
    }
    return rows;
}

int DeviceInfoModel::checkedCount() const { return m_rows->checkedCount; }

int DeviceInfoModel::checkedRowCount() const { return m_rows->checkedCount; }

bool DeviceInfoModel::setRowsCheckState(int first, int last, Qt::CheckState state)
{
    if (first < 0 || last < first || last >= rowCount())
        return false;
    const int column = m_rows->checkColumn;
    bool changed = false;
    const std::vector<int>& indexBySlot = m_rows->indexBySlot;
    int slot = m_rows->live.slotAt(first);
    for (int left = last - first + 1; left > 0; ++slot) {
        const int index = indexBySlot[std::size_t(slot)];
        if (index < 0)
            continue;
        --left;
        if (m_rows->checkStateBySlot[std::size_t(slot)] == state)
            continue;
        changed = true;
        m_rows->setCheckStateOfSlot(slot, state);
        // A row whose check cell was asked for keeps its state there too.
        if (m_rows->itemsMade[std::size_t(index)]) {
            if (auto* cell = dynamic_cast<CheckCell*>(m_rows->bySlot[std::size_t(slot)]->item(column)))
                cell->setCheckStateQuietly(state);
        }
    }
    if (changed)
        Q_EMIT dataChanged(index(first, column), index(last, column), { Qt::CheckStateRole });
    return true;
}

QVector<DeviceInfo> DeviceInfoModel::checkedDevices(SelectionSummary* summary) const
{
    QVector<DeviceInfo> devices;
    const int checked = m_rows->checkedCount;
    if (checked == 0)
        return devices;
    std::vector<std::pair<int, int>> slotsAndPositions;
    slotsAndPositions.reserve(std::size_t(checked));
    const std::vector<int>& indexBySlot = m_rows->indexBySlot;
    const std::vector<unsigned char>& states = m_rows->checkStateBySlot;
    int position = 0;
    for (std::size_t slot = 0; slot < indexBySlot.size() && int(slotsAndPositions.size()) < checked; ++slot) {
        if (indexBySlot[slot] < 0)
            continue;
        if (states[slot] == Qt::Checked)
            slotsAndPositions.emplace_back(int(slot), position);
        ++position;
    }
    const int texts[] = { getColumn(DeviceTypeColumn), getColumn(Ipv4AddressColumn), getColumn(SerialNumberColumn), getColumn(MacColumn) };
    devices.resize(checked);
    DeviceInfo* device = devices.data();
    // Memory bound: the rows lie apart, each text too. The rows a few places ahead, and their
    // texts, are asked for before they are read.
    constexpr std::size_t rowsAhead = 16;
    constexpr std::size_t textsAhead = 8;
    const std::vector<DeviceRow*>& bySlot = m_rows->bySlot;
    for (std::size_t i = 0; i < slotsAndPositions.size(); ++i, ++device) {
        if (i + rowsAhead < slotsAndPositions.size())
            __builtin_prefetch(bySlot[std::size_t(slotsAndPositions[i + rowsAhead].first)]);
        if (i + textsAhead < slotsAndPositions.size()) {
            const DeviceRow* const ahead = bySlot[std::size_t(slotsAndPositions[i + textsAhead].first)];
            for (int column : texts)
                __builtin_prefetch(ahead->texts[std::size_t(column)].constData());
        }
        const std::size_t slot = std::size_t(slotsAndPositions[i].first);
        const DeviceRow& row = *bySlot[slot];
        const int shownPosition = slotsAndPositions[i].second;
        if (row.items && row.item(m_rows->idColumn))
            (*device)[0] = cellText(row, m_rows->idColumn);
        else
            (*device)[0] = m_rows->idTextOf(row, shownPosition);
        for (int text = 0; text < 4; ++text)
            (*device)[text + 1] = cellText(row, texts[text]);
        if (summary)
            summary->add(m_rows->factsBySlot[slot]);
    }
    return devices;
}

SelectionSummary DeviceInfoModel::checkedSummary() const
{
    SelectionSummary summary;
    const int checked = m_rows->checkedCount;
    const std::vector<int>& indexBySlot = m_rows->indexBySlot;
    const std::vector<unsigned char>& states = m_rows->checkStateBySlot;
    int counted = 0;
    for (std::size_t slot = 0; slot < indexBySlot.size() && counted < checked; ++slot) {
        if (indexBySlot[slot] < 0 || states[slot] != Qt::Checked)
            continue;
        summary.add(m_rows->factsBySlot[slot]);
        ++counted;
    }
    return summary;
}

DeviceFacts DeviceInfoModel::facts(int row) const
{
    const int slot = m_rows->slotOf(row);
    return slot < 0 ? DeviceFacts() : m_rows->factsBySlot[std::size_t(slot)];
}

QString DeviceInfoModel::text(int row, int logical) const
{
    const DeviceRow* const deviceRow = m_rows->at(row);
    const int column = getColumn(logical);
    return deviceRow && column >= 0 ? cellText(*deviceRow, column) : QString();
}

}
