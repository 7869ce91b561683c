/*
 * Tests of VessaTool::DeviceInfoModel, a table of devices whose cells can be read by index or
 * through items. Most tests build a model in a temporary program folder, feed it records through
 * addDevice(), updateDevice() and removeDevice(), and compare cells, lookups, ticks and signals
 * with fixed answers, with a plain scan or with a reference table. The folder is shared by the
 * whole run, so init() prepares it again before each test. The column order file in it has to be
 * in place before a model is made, since each test that writes one checks its effect on a model
 * built afterwards. Two tests measure CPU time on 100,000 rows, and the last groups cover calls
 * inherited from QStandardItemModel and rows that vanish during or after use.
 */
#include "DeviceTableTestData.h"
#include "FullDisk.h"
#include "SiblingSteps.h"
#include "SpecialFiles.h"
#include "ThreadCpuTime.h"

#include "FreedMemory.h"

#include "Core/File.h"

#include "Table/IpStandardItem.h"
#include "Table/ItemDataRole.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>

using VessaTool::DeviceInfoModel;
using namespace DeviceTableTestData;

namespace {
using RecordChange = std::function<void(VessaDeviceInfo&)>;

// A column file whose column elements hold the given values, in logical order.
QByteArray columnFile(const QList<QByteArray>& values)
{
    // movedColumnIsSavedForNextStart() compares a saved file with this text byte for byte, so line
    // breaks and element order here have to match what the model writes.
    QByteArray content = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<ColumnConfig>\n";
    for (const QByteArray& value : values)
        content += "<Column>\n<IndexValue>" + value + "</IndexValue>\n</Column>\n";
    return content + "</ColumnConfig>\n";
}

// Entry n holds the text of n, which puts each column at its own place. The damaged and moved
// orders below are made by altering single entries of this list.
QList<QByteArray> identityValues()
{
    QList<QByteArray> values;
    for (int column = 0; column < DeviceInfoModel::ColumnCount; ++column)
        values.append(QByteArray::number(column));
    return values;
}

// The same order as numbers, in the form columnMap() returns it.
QVector<int> identityMap()
{
    QVector<int> map;
    for (int column = 0; column < DeviceInfoModel::ColumnCount; ++column)
        map.append(column);
    return map;
}

// Reads the order a model uses: the entry at a logical column is the place getColumn() gives for
// it. With the port moved from place 5 to place 2, entry 5 is 2.
QVector<int> columnMap(const DeviceInfoModel& model)
{
    QVector<int> map;
    for (int logical = 0; logical < DeviceInfoModel::ColumnCount; ++logical)
        map.append(model.getColumn(logical));
    return map;
}

// The first row from the top with the texts, as the table's own scan would find it.
int scanForRow(const DeviceInfoModel& model, const QString& serial, const QString& mac)
{
    // Goes from the top and stops at the first match, so for devices listed twice it gives the
    // upper row, and -1 if no row matches.
    for (int row = 0; row < model.rowCount(); ++row) {
        // A null serial means that any serial matches, which models findRowByMac(). An empty
        // serial that is not null is still compared.
        if ((serial.isNull() || model.text(row, DeviceInfoModel::SerialNumberColumn) == serial) && model.text(row, DeviceInfoModel::MacColumn) == mac)
            return row;
    }
    return -1;
}
}

// QtTest stores test data in QVariants, so a type of our own needs this declaration before
// addColumn() and QFETCH. The macro specialises a Qt template and has to stand at global scope,
// which is why the unnamed namespace closes before it and opens again after it.
Q_DECLARE_METATYPE(RecordChange)

namespace {
// One row of a sort: the text its record puts into the column sorted (or, for the gateway, the
// details byte beside it), and what a caller did to the cell before the sort.
enum class Touch { None, ItemMade, TextSet, TextCleared };
// Filled as an aggregate by the two helpers below, so the order of the fields matters: text,
// touch, details, setText.
struct SortRow {
    QByteArray text;
    Touch touch = Touch::None;
    unsigned char details = 1;
    QString setText;
};
using SortRows = QVector<SortRow>;

// Details are set to 1, the value for which a gateway is shown, so only gatewayRow() varies them.
SortRow sortRow(const QByteArray& text, Touch touch = Touch::None, const QString& setText = QString()) { return { text, touch, 1, setText }; }
// For the gateway column, where the same address text is shown, empty or missing depending on the
// details byte.
SortRow gatewayRow(const QByteArray& text, unsigned char details) { return { text, Touch::None, details, QString() }; }

// Every warning, by its category, while it lives.
class WarningLog {
public:
    // The handler is a plain function without an object, so it finds its log through s_current.
    // That is set before the handler is installed, and it holds one log, so two logs must not live
    // at the same time.
    WarningLog()
    {
        s_current = this;
        m_previous = qInstallMessageHandler(&WarningLog::take);
    }
    // Undone in reverse order: first the handler goes back, then the pointer is cleared, so no
    // call can reach a log that is gone.
    ~WarningLog()
    {
        qInstallMessageHandler(m_previous);
        s_current = nullptr;
    }
    QStringList lines;

private:
    // Nothing is passed on to the handler that was there before. While a log lives, QtTest
    // therefore sees no message and QTest::ignoreMessage() has nothing to match.
    static void take(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Messages of other types are dropped. The category is put in front of the text, and
        // callers look for a part of the line, so it does not disturb them.
        if (type == QtWarningMsg && s_current)
            s_current->lines.append(QString::fromLatin1(context.category) + QLatin1Char(' ') + message);
    }
    static WarningLog* s_current;
    QtMessageHandler m_previous = nullptr;
};
WarningLog* WarningLog::s_current = nullptr;

using InheritedCall = std::function<void(DeviceInfoModel&)>;
}

Q_DECLARE_METATYPE(SortRows)
Q_DECLARE_METATYPE(InheritedCall)

class tst_DeviceInfoModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init() before each test function and before each of its data rows. A slot whose
    // name ends in _data is not a test; it fills the table for the slot of the same name without
    // the ending.
    void init();
    void cellTexts_data();
    void cellTexts();
    void activationColour();
    void itemsShowTheCellsColour_data();
    void itemsShowTheCellsColour();
    void cloudHeadersFollowVersionType_data();
    void cloudHeadersFollowVersionType();
    void headerOfCheckColumn();
    void removeRenumbers();
    void updateKeepsTickAndId();
    void addressColumnsSortNumerically_data();
    void addressColumnsSortNumerically();
    void gatewayCellSortsAsAddressOnlyWhenReported_data();
    void gatewayCellSortsAsAddressOnlyWhenReported();
    void columnOrderFile_data();
    void columnOrderFile();
    void damagedColumnFileIsKeptBeside_data();
    void damagedColumnFileIsKeptBeside();
    void movedColumnIsSavedForNextStart();
    void movedColumnOnAFullDiskKeepsTheFile();
    void largeColumnFileIsReadInOneWalk();
    void columnFileIsReadOnlyWhenRegular_data();
    void columnFileIsReadOnlyWhenRegular();
    void lookupsMatchScanAfterSortAndRemoval();
    void checkedRowsFollowTicks();
    void rowsAreTickedAsOneChange();
    void aSecondSortByTheSameColumnMovesNothing();
    void clearingIsOneResetWithTheRowsFreedLater();
    void sortedLargeTableEmptiesQuickly_data();
    void sortedLargeTableEmptiesQuickly();
    void cellsActAsPlainItems_data();
    void cellsActAsPlainItems();
    void sortedLargeTableRemovesADeviceQuickly();
    void departuresLeaveNoRecord_data();
    void departuresLeaveNoRecord();
    void sortsAsItsItemsWould_data();
    void sortsAsItsItemsWould();
    void cellsReadTheSameWithTheirItems_data();
    void cellsReadTheSameWithTheirItems();
    void inheritedCalls_data();
    void inheritedCalls();
    void updateSurvivesAReceiverRemovingTheRow_data();
    void updateSurvivesAReceiverRemovingTheRow();
    void aKeptIndexReadsNoRemovedRow();

private:
    // One folder for the life of the test object, deleted with it. Files a test leaves here are
    // seen by the next one unless init() replaces or removes them.
    QTemporaryDir dir;
    // A model finds this file by itself; no test passes it the path.
    QString columnPath() const { return dir.filePath(QStringLiteral("ColumnConfig.xml")); }
    // Where an unusable column file is kept: the first name, then "-2" and on.
    QString keptPath(int number = 1) const { return columnPath() + QStringLiteral(".damaged") + (number == 1 ? QString() : QStringLiteral("-%1").arg(number)); }
};

// Writes the program folder afresh with version type 1; cloudHeadersFollowVersionType() writes it
// again with another type. A failed check here keeps the test function from running.
void tst_DeviceInfoModel::init()
{
    QVERIFY(dir.isValid());
    QVERIFY(prepareProgramFolder(dir.path(), 1, 0));
    // One test fills 100 kept names, and a leftover would move the next kept file to another
    // number. The result of the removal is ignored because most of these files do not exist.
    for (int number = 1; number <= 100; ++number)
        QFile::remove(keptPath(number));
}

// Each row names one change to an otherwise good record, the logical column it affects and the
// exact value the cell has to give.
void tst_DeviceInfoModel::cellTexts_data()
{
    QTest::addColumn<RecordChange>("change");
    QTest::addColumn<int>("logical");
    QTest::addColumn<QVariant>("expected");

    // An invalid QVariant means the cell has no text at all. The comparison tells it from
    // QString(), which is an empty text that is there, so rows below use one or the other on
    // purpose.
    const QVariant nothing;
    auto row = [](const char* name, RecordChange change, int logical, const QVariant& expected) { QTest::newRow(name) << change << logical << expected; };
    // The record stays as it is, since the ID comes from the row's place: row 0 gives 001, filled
    // with zeros to three places.
    row(
        "id of the first row", [](VessaDeviceInfo&) {}, DeviceInfoModel::IdColumn, QStringLiteral("001"));
    // The text is filled with blanks on the left, so 8000 becomes a blank and four digits.
    // Compared as texts, " 8000" then comes before "10000", while a bare "8000" would come after
    // it.
    row(
        "device port five places", [](VessaDeviceInfo& r) { r.devicePort = 8000; }, DeviceInfoModel::PortColumn, QStringLiteral(" 8000"));
    row(
        "channels two places", [](VessaDeviceInfo& r) { r.channelCount = 4; }, DeviceInfoModel::ChannelCountColumn, QStringLiteral(" 4"));
    // The four service port rows stand on both edges of the accepted range: 1999 and 65536 give
    // N/A, 2000 and 65535 are shown. Unlike the device port, this text is not checked for any
    // filling, as all accepted edges have their full digits.
    row(
        "service port below range", [](VessaDeviceInfo& r) { r.sdkServicePort = 1999; }, DeviceInfoModel::SdkServicePortColumn, QStringLiteral("N/A"));
    row(
        "service port lowest", [](VessaDeviceInfo& r) { r.sdkServicePort = 2000; }, DeviceInfoModel::SdkServicePortColumn, QStringLiteral("2000"));
    row(
        "service port highest", [](VessaDeviceInfo& r) { r.sdkServicePort = 65535; }, DeviceInfoModel::SdkServicePortColumn, QStringLiteral("65535"));
    row(
        "service port above range", [](VessaDeviceInfo& r) { r.sdkServicePort = 65536; }, DeviceInfoModel::SdkServicePortColumn, QStringLiteral("N/A"));
    // For the HTTP port, 0 means there is none. It is shown without leading blanks: 8080 has four
    // digits, not five places.
    row(
        "http port zero", [](VessaDeviceInfo& r) { r.httpPort = 0; }, DeviceInfoModel::HttpPortColumn, QStringLiteral("N/A"));
    row(
        "http port", [](VessaDeviceInfo& r) { r.httpPort = 8080; }, DeviceInfoModel::HttpPortColumn, QStringLiteral("8080"));
    // The field counts the other way round from the text: 0 is Activated and 1 is Not activated.
    row(
        "activated", [](VessaDeviceInfo& r) { r.notActivated = 0; }, DeviceInfoModel::ActivateColumn, QStringLiteral("Activated"));
    row(
        "not activated", [](VessaDeviceInfo& r) { r.notActivated = 1; }, DeviceInfoModel::ActivateColumn, QStringLiteral("Not activated"));
    row(
        "gateway with details", [](VessaDeviceInfo& r) { setFixedFieldBytes(r.ipv4Gateway, "192.0.2.254"); }, DeviceInfoModel::Ipv4GatewayColumn,
        QStringLiteral("192.0.2.254"));
    // The gateway depends on the details byte as well as on its own field. With 1 the address is
    // shown, with 0 the text is empty although the field is filled, and with another value such as
    // 2 the cell has no text.
    row(
        "gateway without details",
        [](VessaDeviceInfo& r) {
            setFixedFieldBytes(r.ipv4Gateway, "192.0.2.254");
            r.detailsPresent = 0;
        },
        DeviceInfoModel::Ipv4GatewayColumn, QString());
    row(
        "gateway with unknown details",
        [](VessaDeviceInfo& r) {
            setFixedFieldBytes(r.ipv4Gateway, "192.0.2.254");
            r.detailsPresent = 2;
        },
        DeviceInfoModel::Ipv4GatewayColumn, nothing);
    row(
        "ipv6 address", [](VessaDeviceInfo& r) { setFixedFieldBytes(r.ipv6Address, "2001:db8::5"); }, DeviceInfoModel::Ipv6AddressColumn,
        QStringLiteral("2001:db8::5"));
    row(
        "ipv6 gateway with unknown details", [](VessaDeviceInfo& r) { r.detailsPresent = 2; }, DeviceInfoModel::Ipv6GatewayColumn, nothing);
    // The prefix length is filled to two places, so 64 stays as it is and 8 gets one blank in
    // front.
    row(
        "prefix length", [](VessaDeviceInfo& r) { r.ipv6PrefixLength = 64; }, DeviceInfoModel::Ipv6PrefixLengthColumn, QStringLiteral("64"));
    row(
        "short prefix length", [](VessaDeviceInfo& r) { r.ipv6PrefixLength = 8; }, DeviceInfoModel::Ipv6PrefixLengthColumn, QStringLiteral(" 8"));
    row(
        "prefix without details", [](VessaDeviceInfo& r) { r.detailsPresent = 0; }, DeviceInfoModel::Ipv6PrefixLengthColumn, QString());
    // The capability field is a set of bits. The cells for IPv6, changeable IPv6 and DHCP each
    // look at their own bit, and with no bit set the answer is No.
    row(
        "no ipv6", [](VessaDeviceInfo& r) { r.capability = 0; }, DeviceInfoModel::SupportIpv6Column, QStringLiteral("No"));
    row(
        "ipv6", [](VessaDeviceInfo& r) { r.capability = CapabilityIpv6; }, DeviceInfoModel::SupportIpv6Column, QStringLiteral("Yes"));
    // The bit is set, yet the cell stays without text, because a details byte of 2 makes the
    // capability unknown.
    row(
        "ipv6 without details",
        [](VessaDeviceInfo& r) {
            r.capability = CapabilityIpv6;
            r.detailsPresent = 2;
        },
        DeviceInfoModel::SupportIpv6Column, nothing);
    row(
        "modifiable ipv6", [](VessaDeviceInfo& r) { r.capability = CapabilityIpv6Modifiable; }, DeviceInfoModel::SupportModifyIpv6Column,
        QStringLiteral("Yes"));
    // Another bit is set here, not none, so a test for a field that is not zero would wrongly
    // answer Yes.
    row(
        "fixed ipv6", [](VessaDeviceInfo& r) { r.capability = CapabilityDhcp; }, DeviceInfoModel::SupportModifyIpv6Column, QStringLiteral("No"));
    row(
        "dhcp capable", [](VessaDeviceInfo& r) { r.capability = CapabilityDhcp; }, DeviceInfoModel::SupportDhcpColumn, QStringLiteral("Yes"));
    row(
        "dhcp on", [](VessaDeviceInfo& r) { r.dhcpEnabled = 1; }, DeviceInfoModel::Ipv4DhcpColumn, QStringLiteral("ON"));
    // DHCP is ON for exactly 1. A value of 2 is OFF, unlike the cloud columns below, where values
    // outside the known ones give no text.
    row(
        "dhcp other value", [](VessaDeviceInfo& r) { r.dhcpEnabled = 2; }, DeviceInfoModel::Ipv4DhcpColumn, QStringLiteral("OFF"));
    // Both cloud columns know three values: 1 is Yes or ON, 2 is No or OFF, 0 is N/A. Any further
    // value, 3 and 7 in these rows, has to leave the cell without a text instead of falling into
    // one of them.
    row(
        "cloud supported", [](VessaDeviceInfo& r) { r.cloudSupported = 1; }, DeviceInfoModel::CloudSupportColumn, QStringLiteral("Yes"));
    row(
        "cloud unsupported", [](VessaDeviceInfo& r) { r.cloudSupported = 2; }, DeviceInfoModel::CloudSupportColumn, QStringLiteral("No"));
    row(
        "cloud support unknown", [](VessaDeviceInfo& r) { r.cloudSupported = 0; }, DeviceInfoModel::CloudSupportColumn, QStringLiteral("N/A"));
    row(
        "cloud support other", [](VessaDeviceInfo& r) { r.cloudSupported = 3; }, DeviceInfoModel::CloudSupportColumn, nothing);
    row(
        "cloud on", [](VessaDeviceInfo& r) { r.cloudStatus = 1; }, DeviceInfoModel::CloudStatusColumn, QStringLiteral("ON"));
    row(
        "cloud off", [](VessaDeviceInfo& r) { r.cloudStatus = 2; }, DeviceInfoModel::CloudStatusColumn, QStringLiteral("OFF"));
    row(
        "cloud status unknown", [](VessaDeviceInfo& r) { r.cloudStatus = 0; }, DeviceInfoModel::CloudStatusColumn, QStringLiteral("N/A"));
    row(
        "cloud status other", [](VessaDeviceInfo& r) { r.cloudStatus = 7; }, DeviceInfoModel::CloudStatusColumn, nothing);
    // All 48 bytes of the field are letters and no zero byte ends it, so the text has to stop at
    // the size of the field. Reading on to a zero would run into the next field.
    row(
        "serial filling its field", [](VessaDeviceInfo& r) { std::memset(r.serialNumber, 'S', sizeof r.serialNumber); }, DeviceInfoModel::SerialNumberColumn,
        QString(48, QLatin1Char('S')));
}

// Checks each text twice, first as addDevice() writes it and then as updateDevice() writes it,
// since both have to come to the same result.
void tst_DeviceInfoModel::cellTexts()
{
    QFETCH(RecordChange, change);
    QFETCH(int, logical);
    QFETCH(QVariant, expected);

    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    VessaDeviceInfo record = device("SN1", "00-11-22-33-44-55", "192.0.2.10");
    // The change is made before the record is added, so the cell is filled from the altered record
    // in the first place.
    change(record);
    model.addDevice(record);

    // The logical column is turned into its place first. The index stays good for the whole test
    // because no row is added, moved or removed afterwards.
    const QModelIndex cell = model.index(0, model.getColumn(logical));
    QCOMPARE(cell.data(Qt::DisplayRole), expected);

    // An update with the same record writes the same texts.
    VessaDeviceInfo other = record;
    // Serial number and MAC stay the same, so both updates find this row. For the port column the
    // text really goes away and comes back: " 8000", then the text of 1, then " 8000" again.
    other.devicePort = 1;
    model.updateDevice(other);
    model.updateDevice(record);
    QCOMPARE(cell.data(Qt::DisplayRole), expected);
}

// Red marks the activation cell of a device that is not activated. The other cells of the row,
// here the MAC, stay grey.
void tst_DeviceInfoModel::activationColour()
{
    DeviceInfoModel model;
    VessaDeviceInfo record = device("SN1", "00-11-22-33-44-55", "192.0.2.10");
    record.notActivated = 1;
    model.addDevice(record);
    const QModelIndex activate = model.index(0, model.getColumn(DeviceInfoModel::ActivateColumn));
    QCOMPARE(activate.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
    QCOMPARE(model.index(0, model.getColumn(DeviceInfoModel::MacColumn)).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0x66, 0x66, 0x66));

    // The colour has to follow the update in the same cell, otherwise the text would say Activated
    // and still be red.
    record.notActivated = 0;
    model.updateDevice(record);
    QCOMPARE(activate.data().toString(), QStringLiteral("Activated"));
    QCOMPARE(activate.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(0x66, 0x66, 0x66));
}

void tst_DeviceInfoModel::itemsShowTheCellsColour_data()
{
    // Two ways to get an item, item() and itemFromIndex(), each for a grey and a red activation
    // cell.
    QTest::addColumn<bool>("notActivated");
    QTest::addColumn<bool>("throughIndex");
    QTest::newRow("activated, item()") << false << false;
    QTest::newRow("not activated, item()") << true << false;
    QTest::newRow("activated, itemFromIndex()") << false << true;
    QTest::newRow("not activated, itemFromIndex()") << true << true;
}

// An item handed out paints and reads as its cell: grey, and the activation cell of a device not
// activated red.
void tst_DeviceInfoModel::itemsShowTheCellsColour()
{
    QFETCH(bool, notActivated);
    QFETCH(bool, throughIndex);
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    VessaDeviceInfo record = device("SN1", "00-11-22-33-44-55", "192.0.2.10");
    record.notActivated = notActivated;
    model.addDevice(record);

    for (int column = 0; column < DeviceInfoModel::ColumnCount; ++column) {
        // The loop runs over places, not logical columns, so the activation column is looked up
        // with getColumn() before it is compared.
        const bool red = notActivated && column == model.getColumn(DeviceInfoModel::ActivateColumn);
        const QColor expected = red ? QColor(Qt::red) : QColor(0x66, 0x66, 0x66);
        const QModelIndex cell = model.index(0, column);
        QStandardItem* const item = throughIndex ? model.itemFromIndex(cell) : model.item(0, column);
        QVERIFY(item);
        QCOMPARE(item->foreground().color(), expected);
        // Three readings have to agree: the item's own foreground, its data by role, and the cell
        // read through the index.
        QCOMPARE(item->data(Qt::ForegroundRole).value<QBrush>(), cell.data(Qt::ForegroundRole).value<QBrush>());
        QCOMPARE(cell.data(Qt::ForegroundRole).value<QBrush>().color(), expected);
    }
}

void tst_DeviceInfoModel::cloudHeadersFollowVersionType_data()
{
    // The version type is written to the program folder, and the two header texts are what a model
    // built on that folder has to show.
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QString>("support");
    QTest::addColumn<QString>("status");
    QTest::newRow("orvant") << 0 << QStringLiteral("Support Orvant-Connect") << QStringLiteral("Orvant-Connect Status");
    QTest::newRow("calvex") << 1 << QStringLiteral("Support Calvex") << QStringLiteral("Calvex Status");
    QTest::newRow("other calvex") << 2 << QStringLiteral("Support Calvex") << QStringLiteral("Calvex Status");
}

void tst_DeviceInfoModel::cloudHeadersFollowVersionType()
{
    QFETCH(int, versionType);
    QFETCH(QString, support);
    QFETCH(QString, status);
    // init() has already written version type 1, so the folder is prepared again before the model
    // is made.
    QVERIFY(prepareProgramFolder(dir.path(), versionType, 0));

    DeviceInfoModel model;
    QCOMPARE(model.headerData(model.getColumn(DeviceInfoModel::CloudSupportColumn), Qt::Horizontal).toString(), support);
    QCOMPARE(model.headerData(model.getColumn(DeviceInfoModel::CloudStatusColumn), Qt::Horizontal).toString(), status);
    // A header that has nothing to do with the cloud keeps its text for each version type.
    QCOMPARE(model.headerData(model.getColumn(DeviceInfoModel::SerialNumberColumn), Qt::Horizontal).toString(), QStringLiteral("Serial Number"));
}

void tst_DeviceInfoModel::headerOfCheckColumn()
{
    DeviceInfoModel model;
    // The number is written out here, not taken from ColumnCount, so a column added or dropped by
    // mistake is noticed.
    QCOMPARE(model.columnCount(), 25);
    // The first header carries a role of its own and a check state; the views need both to be
    // valid. The alignment is then read at both ends of the table.
    QCOMPARE(model.headerData(0, Qt::Horizontal, kelui::HeaderCheckableRole), QVariant(true));
    QVERIFY(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole).isValid());
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(model.headerData(24, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("ID"));
}

// Takes the third of five devices out and checks that the IDs close up while the serial numbers
// show which row went.
void tst_DeviceInfoModel::removeRenumbers()
{
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    for (int n = 1; n <= 5; ++n)
        model.addDevice(numberedDevice(n));

    // Devices 4 and 5 move up a row, so their IDs change from 004 and 005 to 003 and 004.
    model.removeDevice(numberedDevice(3));
    QStringList ids, serials;
    for (int row = 0; row < model.rowCount(); ++row) {
        ids.append(model.text(row, DeviceInfoModel::IdColumn));
        serials.append(model.text(row, DeviceInfoModel::SerialNumberColumn));
    }
    QCOMPARE(ids, QStringList({ QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003"), QStringLiteral("004") }));
    QCOMPARE(serials, QStringList({ QStringLiteral("SN1"), QStringLiteral("SN2"), QStringLiteral("SN4"), QStringLiteral("SN5") }));

    // The same MAC with another serial number is another device.
    VessaDeviceInfo stranger = numberedDevice(4);
    // A device is matched by serial number and MAC together. With only the MAC compared, this call
    // would take device 4 out and leave three rows.
    setFixedFieldBytes(stranger.serialNumber, "SN9");
    model.removeDevice(stranger);
    QCOMPARE(model.rowCount(), 4);
}

// An update rewrites a row in place: the texts change, while the tick the user set and the ID
// stay.
void tst_DeviceInfoModel::updateKeepsTickAndId()
{
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    model.addDevice(numberedDevice(1));
    model.addDevice(numberedDevice(2));
    model.item(1, 0)->setCheckState(Qt::Checked);

    VessaDeviceInfo changed = numberedDevice(2);
    setFixedFieldBytes(changed.ipv4Address, "198.51.100.7");
    changed.notActivated = 1;
    model.updateDevice(changed);

    // The texts come in logical order, so they are picked by the column constants and not by
    // place.
    const QStringList texts = rowTexts(model, 1);
    QCOMPARE(texts.at(DeviceInfoModel::IdColumn), QStringLiteral("002"));
    QCOMPARE(texts.at(DeviceInfoModel::Ipv4AddressColumn), QStringLiteral("198.51.100.7"));
    QCOMPARE(texts.at(DeviceInfoModel::ActivateColumn), QStringLiteral("Not activated"));
    QCOMPARE(model.item(1, 0)->checkState(), Qt::Checked);

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(changes.isValid());
    // Device 3 is not in the table. The update must neither add it nor announce a change, which
    // the spy would count.
    model.updateDevice(numberedDevice(3));
    QCOMPARE(changes.count(), 0);
}

void tst_DeviceInfoModel::addressColumnsSortNumerically_data()
{
    QTest::addColumn<int>("logical");
    QTest::newRow("address") << int(DeviceInfoModel::Ipv4AddressColumn);
    QTest::newRow("mask") << int(DeviceInfoModel::Ipv4MaskColumn);
    QTest::newRow("gateway") << int(DeviceInfoModel::Ipv4GatewayColumn);
}

void tst_DeviceInfoModel::addressColumnsSortNumerically()
{
    QFETCH(int, logical);
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    const QByteArray addresses[] = { "10.0.0.1", "9.1.1.1", "192.0.2.5", "10.0.0.12" };
    int n = 0;
    for (const QByteArray& address : addresses) {
        VessaDeviceInfo record = numberedDevice(++n);
        // The same address goes into all three columns, so one expected list serves each data row.
        setFixedFieldBytes(record.ipv4Address, address);
        setFixedFieldBytes(record.ipv4Mask, address);
        setFixedFieldBytes(record.ipv4Gateway, address);
        model.addDevice(record);
    }
    model.sort(model.getColumn(logical));

    QStringList sorted;
    for (int row = 0; row < model.rowCount(); ++row)
        sorted.append(model.text(row, logical));
    QCOMPARE(sorted, QStringList({ QStringLiteral("9.1.1.1"), QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.12"), QStringLiteral("192.0.2.5") }));
}

void tst_DeviceInfoModel::gatewayCellSortsAsAddressOnlyWhenReported_data()
{
    // Only the value 1 gives the gateway cell an address item. The values 0 and 2 give an item of
    // another class.
    QTest::addColumn<int>("detailsPresent");
    QTest::addColumn<bool>("addressItem");
    QTest::newRow("reported") << 1 << true;
    QTest::newRow("not reported") << 0 << false;
    QTest::newRow("unknown value") << 2 << false;
}

void tst_DeviceInfoModel::gatewayCellSortsAsAddressOnlyWhenReported()
{
    QFETCH(int, detailsPresent);
    QFETCH(bool, addressItem);
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    VessaDeviceInfo record = numberedDevice(1);
    record.detailsPresent = static_cast<unsigned char>(detailsPresent);
    model.addDevice(record);

    // dynamic_cast tells the class of the item, where the text alone could not: a plain item can
    // hold the same text.
    QCOMPARE(dynamic_cast<kelui::IpStandardItem*>(model.item(0, model.getColumn(DeviceInfoModel::Ipv4GatewayColumn))) != nullptr, addressItem);
    // The address and mask cells are address items whatever the details byte says.
    QVERIFY(dynamic_cast<kelui::IpStandardItem*>(model.item(0, model.getColumn(DeviceInfoModel::Ipv4AddressColumn))));
    QVERIFY(dynamic_cast<kelui::IpStandardItem*>(model.item(0, model.getColumn(DeviceInfoModel::Ipv4MaskColumn))));
}

void tst_DeviceInfoModel::columnOrderFile_data()
{
    // The map holds the place of each logical column. The last value tells whether the model has
    // to replace the file with the default order.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QVector<int>>("expectedMap");
    QTest::addColumn<bool>("rewritten");

    // The port, logical column 5, goes to place 2, and the columns that stood at 2, 3 and 4 each
    // move up by one. The result is still a full set of the places 0 to 24, so it is accepted and
    // the file stays as it is.
    QList<QByteArray> moved = identityValues();
    moved[5] = "2";
    moved[2] = "3";
    moved[3] = "4";
    moved[4] = "5";
    QVector<int> movedMap = identityMap();
    movedMap[5] = 2;
    movedMap[2] = 3;
    movedMap[3] = 4;
    movedMap[4] = 5;
    QTest::newRow("shipped") << columnFile(identityValues()) << identityMap() << false;
    QTest::newRow("moved column") << columnFile(moved) << movedMap << false;

    // From here on each list breaks one rule of a valid order: 25 entries, each place from 0 to 24
    // once, and the check column at place 0. One broken entry is enough to drop the whole order.
    QList<QByteArray> missing = identityValues();
    missing.removeLast();
    // Place 6 is now given twice and place 7 not at all.
    QList<QByteArray> repeated = identityValues();
    repeated[7] = "6";
    QList<QByteArray> outOfRange = identityValues();
    outOfRange[24] = "25";
    QList<QByteArray> negative = identityValues();
    negative[24] = "-1";
    // A full set without repeats, yet refused: the check column would stand at place 3, and it has
    // to stay first.
    QList<QByteArray> movedFirst = identityValues();
    movedFirst[0] = "3";
    movedFirst[1] = "0";
    movedFirst[2] = "1";
    movedFirst[3] = "2";
    QList<QByteArray> notNumber = identityValues();
    notNumber[9] = "nine";
    // The first 25 entries are fine, but a twenty-sixth makes the file invalid as a whole.
    QList<QByteArray> extra = identityValues();
    extra.append("25");
    QTest::newRow("missing entries") << columnFile(missing) << identityMap() << true;
    QTest::newRow("repeated entry") << columnFile(repeated) << identityMap() << true;
    QTest::newRow("out of range") << columnFile(outOfRange) << identityMap() << true;
    QTest::newRow("negative") << columnFile(negative) << identityMap() << true;
    QTest::newRow("check column moved") << columnFile(movedFirst) << identityMap() << true;
    QTest::newRow("not a number") << columnFile(notNumber) << identityMap() << true;
    QTest::newRow("extra entry") << columnFile(extra) << identityMap() << true;
    QTest::newRow("not xml") << QByteArray("column order") << identityMap() << true;
    // Empty content stands for a missing file in columnOrderFile(). The defaults are written then,
    // and there is no old file to keep.
    QTest::newRow("no file") << QByteArray() << identityMap() << true;
}

void tst_DeviceInfoModel::columnOrderFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QVector<int>, expectedMap);
    QFETCH(bool, rewritten);

    // Takes away a file left by the preparation, so that the row without content really starts
    // with no file.
    QFile::remove(columnPath());
    if (!content.isEmpty())
        QVERIFY(writeFile(columnPath(), content));
    // Text that is not XML gives two warnings, one for the parsing and one for the order, so both
    // are announced. An expected message that does not come fails the test.
    if (content == "column order")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("does not parse")));
    // Set before the model is made, because the warning is given while the model is built. Its
    // ending differs: with no old file it stops after the default order, otherwise it names the
    // kept file.
    if (rewritten)
        QTest::ignoreMessage(QtWarningMsg,
            QRegularExpression(QStringLiteral("^\\[DeviceInfoModel::loadColumnOrder\\].*default column order is used and written")
                + (content.isEmpty() ? QStringLiteral("\\.$") : QStringLiteral("; the old file is kept as .*/ColumnConfig\\.xml\\.damaged\\.$"))));

    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    QCOMPARE(columnMap(model), expectedMap);
    // Columns outside 0 to 24 have no place, and the answer is -1 on both sides.
    QCOMPARE(model.getColumn(-1), -1);
    QCOMPARE(model.getColumn(25), -1);
    QCOMPARE(model.headerData(model.getColumn(DeviceInfoModel::Ipv4AddressColumn), Qt::Horizontal).toString(), QStringLiteral("IPv4 Address"));

    // The header and the cells have to use the same map, so a value is read back through
    // getColumn() as well. The checkable cell stays at place 0 in every row of the data.
    model.addDevice(numberedDevice(1));
    QCOMPARE(model.index(0, model.getColumn(DeviceInfoModel::MacColumn)).data().toString(), QStringLiteral("00-11-22-00-00-01"));
    QVERIFY(model.item(0, 0)->isCheckable());

    // If the order was replaced, the file has to equal the one in the source folder, which is
    // found through an environment variable. Otherwise it must still have the bytes the test
    // wrote.
    const QByteArray written = readFile(columnPath());
    QCOMPARE(
        written, rewritten ? readFile(QString::fromLocal8Bit(qgetenv("VESSA_SOURCE_DIR")) + QStringLiteral("/VessaTool/resources/ColumnConfig.xml")) : content);
    // What the defaults replaced is kept for the user to look at.
    QCOMPARE(QFileInfo::exists(keptPath()), rewritten && !content.isEmpty());
    // A kept file that does not exist reads as empty bytes, which is right both for an accepted
    // order and for a missing file.
    QCOMPARE(readFile(keptPath()), rewritten ? content : QByteArray());
}

void tst_DeviceInfoModel::damagedColumnFileIsKeptBeside_data()
{
    // The first number is how many kept names are in use beforehand, the second the number the
    // damaged file has to get, with 0 for not kept at all.
    QTest::addColumn<int>("taken");
    QTest::addColumn<int>("keptAs");
    QTest::newRow("under its first name") << 0 << 1;
    QTest::newRow("under the next free name") << 1 << 2;
    // Then the defaults are used but never written over it.
    QTest::newRow("every name taken") << 100 << 0;
}

void tst_DeviceInfoModel::damagedColumnFileIsKeptBeside()
{
    QFETCH(int, taken);
    QFETCH(int, keptAs);
    // The cut after 300 bytes falls inside the document: 55 bytes of opening, five columns of 46
    // bytes, then 15 bytes that end within the sixth IndexValue tag. The file cannot be parsed.
    const QByteArray damaged = columnFile(identityValues()).left(300);
    QVERIFY(writeFile(columnPath(), damaged));
    for (int number = 1; number <= taken; ++number)
        QVERIFY(writeFile(keptPath(number), "earlier"));
    // Two warnings come from one model: this one from the parsing, and a second that tells what
    // became of the old file.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ColumnConfig\\.xml does not parse")));
    const QString outcome = keptAs > 0 ? QStringLiteral("used and written; the old file is kept as .*/ColumnConfig\\.xml\\.damaged")
            + (keptAs == 1 ? QString() : QStringLiteral("-%1").arg(keptAs))
                                       : QStringLiteral("used and not written, since the file cannot be kept");
    // The pattern runs to the full stop at the end, so a name with -2 cannot pass for the first
    // name, nor the other way round.
    QTest::ignoreMessage(QtWarningMsg,
        QRegularExpression(
            QStringLiteral("^\\[DeviceInfoModel::loadColumnOrder\\].*/ColumnConfig\\.xml holds no valid column order; the default column order is ") + outcome
            + QStringLiteral("\\.$")));

    DeviceInfoModel model;
    QCOMPARE(columnMap(model), identityMap());
    // Once the damaged file has been kept, the order file holds the defaults and a moved column
    // can be saved over it.
    if (keptAs > 0) {
        QCOMPARE(readFile(keptPath(keptAs)), damaged);
        QVERIFY(model.saveColumnOrder(DeviceInfoModel::PortColumn, 5, 2));
        QVERIFY(readFile(columnPath()) != damaged);
    } else {
        // With no free name the damaged file is the only copy of what the user had, so saving a
        // moved column is refused too and the file keeps its bytes.
        QVERIFY(!model.saveColumnOrder(DeviceInfoModel::PortColumn, 5, 2));
        QCOMPARE(readFile(columnPath()), damaged);
    }
    for (int number = 1; number <= taken; ++number)
        QCOMPARE(readFile(keptPath(number)), QByteArray("earlier"));
}

// Saves a move with one model, reads it with the next, then moves the column back and expects the
// first file again.
void tst_DeviceInfoModel::movedColumnIsSavedForNextStart()
{
    {
        DeviceInfoModel model;
        // Takes the logical column, its old place and its new place. The file changes at once.
        QVERIFY(model.saveColumnOrder(DeviceInfoModel::PortColumn, 5, 2));
        // This model's own order stays until the next start.
        QCOMPARE(model.getColumn(DeviceInfoModel::PortColumn), 5);
    }
    // The file lists the place of each logical column: entry 5 becomes 2, and entries 2, 3 and 4
    // each go up by one to make room.
    QList<QByteArray> expected = identityValues();
    expected[2] = "3";
    expected[3] = "4";
    expected[4] = "5";
    expected[5] = "2";
    QCOMPARE(readFile(columnPath()), columnFile(expected));

    DeviceInfoModel next;
    // The port now stands at place 2, and the address, which stood at 4, has gone to 5. Headers
    // and cells are checked at those places as well.
    QCOMPARE(next.getColumn(DeviceInfoModel::PortColumn), 2);
    QCOMPARE(next.getColumn(DeviceInfoModel::Ipv4AddressColumn), 5);
    QCOMPARE(next.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Port"));
    next.addDevice(numberedDevice(1));
    QCOMPARE(next.index(0, 2).data().toString(), QStringLiteral(" 8000"));
    QCOMPARE(next.index(0, 5).data().toString(), QStringLiteral("192.0.2.1"));

    // Back again, the other way round.
    QVERIFY(next.saveColumnOrder(DeviceInfoModel::PortColumn, 2, 5));
    // The move from 2 to 5 undoes the first one, so the bytes are those of the plain order again.
    QCOMPARE(readFile(columnPath()), columnFile(identityValues()));
}

// A save that cannot write must report the failure and leave the old file whole, not empty or cut
// short.
void tst_DeviceInfoModel::movedColumnOnAFullDiskKeepsTheFile()
{
    const QByteArray before = readFile(columnPath());
    DeviceInfoModel model;
    ChildSettings settings;
    // With a size limit of 0 no byte can be written to a file, which acts like a full disk. The
    // limit is set for the child, so the test process can go on writing.
    settings.fileSizeLimit = 0;
    // The save runs in the child and its outcome comes back as text. Size and sameness are both
    // reported, so a failure shows whether the file was emptied or altered.
    const QByteArray report = runInChild(settings, [&] {
        const bool saved = model.saveColumnOrder(DeviceInfoModel::PortColumn, 5, 2);
        const QByteArray after = readFile(columnPath());
        return QByteArray(saved ? "saved" : "refused") + ", " + QByteArray::number(after.size()) + " bytes left"
            + (after == before ? ", the old order" : ", another content");
    });
    QCOMPARE(report, "refused, " + QByteArray::number(before.size()) + " bytes left, the old order");
}

// Guards the cost of reading: the work has to grow with the number of entries and not with its
// square.
void tst_DeviceInfoModel::largeColumnFileIsReadInOneWalk()
{
    constexpr int Columns = 3000;
    QList<QByteArray> values = identityValues();
    while (values.size() < Columns)
        values.append(QByteArray::number(values.size()));
    QVERIFY(writeFile(columnPath(), columnFile(values)));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[DeviceInfoModel::loadColumnOrder\\].*default column order")));
    // The counter is shared, so it is set to zero just before the model reads the file.
    SiblingSteps::count() = 0;
    DeviceInfoModel model;
    // The limit is 30,000 steps for 3000 entries. Looking for each entry from the first one on
    // would take about 4.5 million.
    QVERIFY2(SiblingSteps::count() <= 10 * Columns, qPrintable(QString::number(SiblingSteps::count())));
    // 3000 entries are no valid order either, so the defaults apply after the single walk.
    QCOMPARE(columnMap(model), identityMap());
}

void tst_DeviceInfoModel::columnFileIsReadOnlyWhenRegular_data() { addSpecialFileRows(); }

void tst_DeviceInfoModel::columnFileIsReadOnlyWhenRegular()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);
    // Places 2 and 3 are exchanged, so the model itself shows whether the file was read: column 2
    // is then at 3, and with the defaults at 2.
    QList<QByteArray> swapped = identityValues();
    std::swap(swapped[2], swapped[3]);
    // The path has to be free before the special file is made there.
    QVERIFY(QFile::remove(columnPath()));
    const SpecialFileAt special(kind, columnPath(), columnFile(swapped), kelui::File::DocumentLimit, '\n');
    QVERIFY(special.isMade());
    // The messages are announced before the model is built, since it reads the file while it is
    // made. An unread file brings a further warning about the default order.
    expectRefusal(kind, read, QStringLiteral("ColumnConfig.xml"));
    if (!read)
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^\\[DeviceInfoModel::loadColumnOrder\\].*cannot be read; the default column order")));
    DeviceInfoModel model;
    QCOMPARE(model.getColumn(2), read ? 3 : 2);
    QCOMPARE(model.getColumn(3), read ? 2 : 3);
    // A file past the cap is kept beside before the defaults take its place; what is no regular
    // file is neither moved nor replaced.
    QCOMPARE(QFileInfo(keptPath()).size(), kind == SpecialFile::PastCap ? kelui::File::DocumentLimit + 1 : 0);
    // The default order it writes never takes the place of a special file.
    if (kind != SpecialFile::PastCap && kind != SpecialFile::AtCap)
        QVERIFY(special.isUnchanged());
}

// findRow() and findRowByMac() have to give the same row as a scan from the top, also after rows
// have been moved, removed in the middle and removed altogether.
void tst_DeviceInfoModel::lookupsMatchScanAfterSortAndRemoval()
{
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    // Each seventh device is device 7 again, added for 7, 14, 21, 28 and 35. So one serial number
    // and MAC stand in five rows, and a lookup has to find the uppermost.
    for (int n = 1; n <= 40; ++n)
        model.addDevice(numberedDevice(n % 7 == 0 ? 7 : n));
    // The MAC of device 3 with another serial number: the lookup by MAC has two candidates, while
    // the lookup by both has one.
    VessaDeviceInfo sameMac = numberedDevice(3);
    setFixedFieldBytes(sameMac.serialNumber, "SN-other");
    model.addDevice(sameMac);

    auto checkAll = [&model] {
        // The range goes one past the devices on each side, and 14, 21, 28 and 35 were not added
        // under their own numbers, so lookups that find nothing are compared too.
        for (int n = 0; n <= 41; ++n) {
            const VessaDeviceInfo record = numberedDevice(n);
            const QString serial = QString::fromLatin1(fixedFieldBytes(record.serialNumber));
            const QString mac = QString::fromLatin1(fixedFieldBytes(record.mac));
            QCOMPARE(model.findRow(serial, mac), scanForRow(model, serial, mac));
            QCOMPARE(model.findRowByMac(mac), scanForRow(model, QString(), mac));
        }
        QCOMPARE(model.findRow(QStringLiteral("SN-other"), QStringLiteral("00-11-22-00-00-03")),
            scanForRow(model, QStringLiteral("SN-other"), QStringLiteral("00-11-22-00-00-03")));
    };
    checkAll();
    // The sort changes which of several equal devices is uppermost, so places remembered from
    // before it would be wrong.
    model.sort(model.getColumn(DeviceInfoModel::Ipv4AddressColumn), Qt::DescendingOrder);
    checkAll();
    // Takes one of the five rows of device 7. The lookup then has to find the next one and not
    // report the device as gone.
    model.removeDevice(numberedDevice(7));
    model.removeDevice(numberedDevice(3));
    model.removeRows(0, 5);
    checkAll();
    // After the table is emptied the lookup must forget everything, and a device added again must
    // be found at row 0.
    model.removeRows(0, model.rowCount());
    QCOMPARE(model.findRowByMac(QStringLiteral("00-11-22-00-00-01")), -1);
    model.addDevice(numberedDevice(1));
    QCOMPARE(model.findRowByMac(QStringLiteral("00-11-22-00-00-01")), 0);
}

// The list of ticked rows has to stay right through ticks set by index and by item, a sort and
// removals.
void tst_DeviceInfoModel::checkedRowsFollowTicks()
{
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    for (int n = 1; n <= 6; ++n)
        model.addDevice(numberedDevice(n));
    QCOMPARE(model.checkedCount(), 0);

    // Ticked out of order on purpose: the answer has to come from top to bottom, 1, 2, 4.
    for (int row : { 4, 1, 2 })
        QVERIFY(model.setData(model.index(row, 0), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model.checkedRows(), QVector<int>({ 1, 2, 4 }));
    model.item(2, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(model.checkedRows(), QVector<int>({ 1, 4 }));

    // Rows 1 and 4 hold devices 2 and 5. Turned over, device 5 stands at 1 and device 2 at 4, so
    // the numbers look unchanged, and the serial number below shows that the ticks moved with
    // their devices.
    model.sort(model.getColumn(DeviceInfoModel::SerialNumberColumn), Qt::DescendingOrder);
    QCOMPARE(model.checkedRows(), QVector<int>({ 1, 4 }));
    QCOMPARE(model.text(1, DeviceInfoModel::SerialNumberColumn), QStringLiteral("SN5"));

    // The ticked device 5 leaves row 1, so device 2 moves up from row 4 to row 3 and is the one
    // tick left.
    model.removeDevice(numberedDevice(5));
    QCOMPARE(model.checkedRows(), QVector<int>({ 3 }));
    QCOMPARE(model.checkedCount(), 1);
    model.removeRows(0, model.rowCount());
    QCOMPARE(model.checkedCount(), 0);
}

// A range of ticks written at once: one notice over the range, no item made, none told one by one;
// a cell's item made before or after reads the same tick.
void tst_DeviceInfoModel::rowsAreTickedAsOneChange()
{
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    for (int n = 1; n <= 6; ++n)
        model.addDevice(numberedDevice(n));
    const int check = model.getColumn(DeviceInfoModel::CheckColumn);
    // Made before the ticks are written, so it has to show a change that did not go through it.
    // The item of row 2 is fetched afterwards for the opposite case.
    QStandardItem* const madeBefore = model.item(3, check);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy itemChanged(&model, &QStandardItemModel::itemChanged);

    // Both ends belong to the range: rows 1 to 4 are four rows, and rows 0 and 5 stay without a
    // tick.
    QVERIFY(model.setRowsCheckState(1, 4, Qt::Checked));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model.index(1, check));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), model.index(4, check));
    QCOMPARE(changed.at(0).at(2).value<QVector<int>>(), QVector<int> { Qt::CheckStateRole });
    // The change is told through dataChanged with the check role alone; itemChanged stays silent
    // even for the row whose item exists.
    QCOMPARE(itemChanged.count(), 0);
    QCOMPARE(model.checkedRows(), QVector<int>({ 1, 2, 3, 4 }));
    QCOMPARE(model.checkedRowCount(), 4);
    QCOMPARE(madeBefore->checkState(), Qt::Checked);
    QCOMPARE(model.item(2, check)->checkState(), Qt::Checked);
    QCOMPARE(model.index(5, check).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QStringList serials;
    // The list goes from top to bottom. Row 1 holds device 2, so its ID is 002 and the last one is
    // 005.
    for (const DeviceInfo& device : model.checkedDevices())
        serials.append(device[0] + QLatin1Char(' ') + device[3]);
    QCOMPARE(serials, (QStringList { "002 SN2", "003 SN3", "004 SN4", "005 SN5" }));

    // Nothing changes, nothing is told; a range outside the rows is refused.
    QVERIFY(model.setRowsCheckState(2, 3, Qt::Checked));
    // Six rows end at row 5, so -1 and 6 lie outside, and a range whose first row is below its
    // last is refused as well. The signal count stays at 1 through all four calls.
    QVERIFY(!model.setRowsCheckState(-1, 2, Qt::Checked));
    QVERIFY(!model.setRowsCheckState(3, 6, Qt::Checked));
    QVERIFY(!model.setRowsCheckState(3, 2, Qt::Checked));
    QCOMPARE(changed.count(), 1);

    // Devices 2 to 5 stand in rows 1 to 4 both before and after the table is turned over, so the
    // same rows are expected.
    model.sort(model.getColumn(DeviceInfoModel::SerialNumberColumn), Qt::DescendingOrder);
    QCOMPARE(model.checkedRows(), QVector<int>({ 1, 2, 3, 4 }));
    // Covers rows with and without a tick in one call. The item made at the start has moved with
    // its device and still has to follow.
    QVERIFY(model.setRowsCheckState(0, 5, Qt::Unchecked));
    QCOMPARE(model.checkedRowCount(), 0);
    QCOMPARE(madeBefore->checkState(), Qt::Unchecked);
    QVERIFY(model.checkedDevices().isEmpty());
}

// A header click sorts twice; the second finds the rows in order and tells nothing. A row added,
// changed or removed since makes a sort move rows again.
void tst_DeviceInfoModel::aSecondSortByTheSameColumnMovesNothing()
{
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    // Added out of order, so the first sort has something to move.
    for (int n : { 3, 1, 2 })
        model.addDevice(numberedDevice(n));
    const int serial = model.getColumn(DeviceInfoModel::SerialNumberColumn);
    QSignalSpy moved(&model, &QAbstractItemModel::layoutChanged);
    // Two sorts and one layoutChanged: the second call finds the order already there. Sorting the
    // other way is a new order and is told again.
    model.sort(serial, Qt::AscendingOrder);
    model.sort(serial, Qt::AscendingOrder);
    QCOMPARE(moved.count(), 1);
    model.sort(serial, Qt::DescendingOrder);
    QCOMPARE(moved.count(), 2);

    // The new row goes to the end, where SN4 does not belong in a falling order, so a sort that
    // trusted the old state would leave it there.
    model.addDevice(numberedDevice(4));
    model.sort(serial, Qt::DescendingOrder);
    QCOMPARE(moved.count(), 3);
    QCOMPARE(model.text(0, DeviceInfoModel::SerialNumberColumn), QStringLiteral("SN4"));
    // Only the device type changes and the serial numbers are still in order, yet the next sort
    // does its work: any update ends the known order, whichever column it touched.
    VessaDeviceInfo renamed = numberedDevice(1);
    QVERIFY(setFixedFieldBytes(renamed.deviceType, "VC-Z"));
    model.updateDevice(renamed);
    model.sort(serial, Qt::DescendingOrder);
    QCOMPARE(moved.count(), 4);
    // The rows left are in order as well, but a removal also makes the next sort run and announce
    // itself.
    model.removeDevice(numberedDevice(2));
    model.sort(serial, Qt::DescendingOrder);
    QCOMPARE(moved.count(), 5);
}

// Refresh's way to empty the table: one reset and no removal notice; the rows are freed on later
// turns, and their memory then handed back.
void tst_DeviceInfoModel::clearingIsOneResetWithTheRowsFreedLater()
{
    // 30 rows with ten ticks are cleared, so that rows, ticks and lookups all have something to
    // forget.
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    for (int n = 1; n <= 30; ++n)
        model.addDevice(numberedDevice(n));
    model.setRowsCheckState(0, 9, Qt::Checked);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // The counter belongs to the whole process, so the test compares with its value now and not
    // with zero.
    const int releases = VessaTool::freedMemoryReleases();

    model.clearDevices();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.checkedRowCount(), 0);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(removed.count(), 0);
    // The table is empty for its users at once, while the old rows still wait to be freed and no
    // memory has been handed back yet.
    QVERIFY(model.isFreeingRows());
    QCOMPARE(VessaTool::freedMemoryReleases(), releases);
    // A device added while the old rows are waiting gets row 0, the ID 001 and a working lookup,
    // as in a new table.
    model.addDevice(numberedDevice(1));
    QCOMPARE(model.text(0, DeviceInfoModel::IdColumn), QStringLiteral("001"));
    QCOMPARE(model.findRowByMac(model.text(0, DeviceInfoModel::MacColumn)), 0);
    // Runs the event loop until the freeing is done. The memory must be handed back once for the
    // whole table, not once for each part freed.
    QTRY_VERIFY(!model.isFreeingRows());
    QCOMPARE(VessaTool::freedMemoryReleases(), releases + 1);
}

void tst_DeviceInfoModel::sortedLargeTableEmptiesQuickly_data()
{
    // Two ways to get rid of the rows: removing them through the model, or destroying the model
    // with the rows in it.
    QTest::addColumn<bool>("destroy");
    QTest::newRow("every row removed") << false;
    QTest::newRow("model destroyed") << true;
}

void tst_DeviceInfoModel::sortedLargeTableEmptiesQuickly()
{
    QFETCH(bool, destroy);
    // 100,000 rows in an order no sort keeps: emptying them after a sort took hours of CPU time
    // (every cell searched for itself among all the others), now about a second.
    constexpr int Count = 100000;
    auto model = std::make_unique<DeviceInfoModel>();
    for (int n = 0; n < Count; ++n) {
        // 7919 has no factor in common with 100,000, so each number below Count comes up once and
        // the addresses are all different. For n = 1 it is 7919, the address 10.0.30.239.
        const int scrambled = int(qint64(n) * 7919 % Count);
        model->addDevice(device("SN" + QByteArray::number(n), "02-00-00-" + QByteArray::number(n, 16).rightJustified(6, '0'),
            "10." + QByteArray::number(scrambled >> 16) + '.' + QByteArray::number((scrambled >> 8) & 255) + '.' + QByteArray::number(scrambled & 255)));
    }
    model->sort(model->getColumn(DeviceInfoModel::Ipv4AddressColumn));
    // Shows that the sort moved rows: SN0 has the lowest address and stays, while the second
    // lowest address does not belong to SN1.
    QCOMPARE(model->text(0, DeviceInfoModel::SerialNumberColumn), QStringLiteral("SN0"));
    QVERIFY(model->text(1, DeviceInfoModel::SerialNumberColumn) != QStringLiteral("SN1"));

    // CPU time of this thread, so a loaded machine does not count.
    const qint64 start = threadCpuMilliseconds();
    // Only the emptying is measured; building and sorting are over by now.
    if (destroy) {
        model.reset();
    } else {
        QVERIFY(model->removeRows(0, model->rowCount()));
        QCOMPARE(model->rowCount(), 0);
    }
    const qint64 spent = threadCpuMilliseconds() - start;
    // The limit is far above the expected second, so a slow machine passes while a return to
    // comparing each cell with all others does not.
    QVERIFY2(spent < 20000, qPrintable(QStringLiteral("%1 ms").arg(spent)));
}

void tst_DeviceInfoModel::cellsActAsPlainItems_data()
{
    // An ID, a text and an address cell, as these are made in different ways and still have to
    // behave alike.
    QTest::addColumn<int>("logical");
    QTest::newRow("id") << int(DeviceInfoModel::IdColumn);
    QTest::newRow("serial number") << int(DeviceInfoModel::SerialNumberColumn);
    QTest::newRow("address") << int(DeviceInfoModel::Ipv4AddressColumn);
}

// The cells of a row answer, copy, stream and signal as cells given their text with setText() do;
// their place comes from the model, as they belong to no parent item.
void tst_DeviceInfoModel::cellsActAsPlainItems()
{
    QFETCH(int, logical);
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    model.addDevice(numberedDevice(1));
    // The item belongs to the model. Going to its index and back has to give the same item.
    QStandardItem* const cell = model.item(0, model.getColumn(logical));
    const QModelIndex index = model.indexFromItem(cell);
    QCOMPARE(model.itemFromIndex(index), cell);
    const QString text = cell->text();
    QVERIFY(!text.isEmpty());
    QCOMPARE(index.data(Qt::EditRole), QVariant(text));
    const QBrush grey(QColor(0x66, 0x66, 0x66));
    // Exactly two entries: the text under the display role and the grey brush. The edit role
    // answers with the same text but is not listed a second time.
    QCOMPARE(model.itemData(index), (QMap<int, QVariant> { { Qt::DisplayRole, text }, { Qt::ForegroundRole, grey } }));

    // The copy belongs to the caller, hence the unique_ptr. It has to keep the text and also the
    // class, or a copied address cell would sort as text.
    std::unique_ptr<QStandardItem> copy(cell->clone());
    QCOMPARE(copy->text(), text);
    QCOMPARE(dynamic_cast<kelui::IpStandardItem*>(copy.get()) != nullptr, dynamic_cast<kelui::IpStandardItem*>(cell) != nullptr);
    QByteArray bytes;
    {
        // The stream ends with this block, before the bytes are read back into a plain item.
        QDataStream out(&bytes, QIODevice::WriteOnly);
        cell->write(out);
    }
    QStandardItem streamed;
    QDataStream in(bytes);
    streamed.read(in);
    QCOMPARE(streamed.text(), text);

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    // Setting the text a cell already has must tell nothing. A different text gives one signal for
    // this very cell, with the display and edit roles.
    cell->setText(text);
    QCOMPARE(changes.count(), 0);
    cell->setText(QStringLiteral("x"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), index);
    QCOMPARE(changes.at(0).at(2).value<QVector<int>>(), QVector<int>({ Qt::DisplayRole, Qt::EditRole }));
    QCOMPARE(model.itemData(index), (QMap<int, QVariant> { { Qt::DisplayRole, QStringLiteral("x") }, { Qt::ForegroundRole, grey } }));

    model.addDevice(numberedDevice(2));
    // setItemData() is tried on a cell whose item has been made, clearItemData() on one whose item
    // has not.
    QStandardItem* const second = model.item(1, model.getColumn(logical));
    QVERIFY(model.setItemData(model.indexFromItem(second), { { Qt::DisplayRole, QStringLiteral("y") } }));
    QCOMPARE(second->text(), QStringLiteral("y"));
    model.addDevice(numberedDevice(3));
    QVERIFY(model.clearItemData(model.index(2, model.getColumn(logical))));
    QVERIFY(!model.index(2, model.getColumn(logical)).data().isValid());
    // An invalid value takes the text away rather than setting an empty one, and the colour stays.
    cell->setData(QVariant(), Qt::DisplayRole);
    QVERIFY(!index.data().isValid());
    QCOMPARE(model.itemData(index), (QMap<int, QVariant> { { Qt::ForegroundRole, grey } }));
}

void tst_DeviceInfoModel::sortedLargeTableRemovesADeviceQuickly()
{
    // Added in the reverse order of their addresses, so the sort turns the table over. Renumbering
    // the rows below a removed device after a sort took minutes of CPU time (each ID cell was
    // looked up from the place it remembered before the sort).
    constexpr int Count = 100000;
    DeviceInfoModel model;
    for (int n = 0; n < Count; ++n) {
        // The first device gets the highest address: 99,999 becomes 10.1.134.159. The last one
        // gets 10.0.0.0.
        const int address = Count - 1 - n;
        model.addDevice(device("SN" + QByteArray::number(n), "02-00-00-" + QByteArray::number(n, 16).rightJustified(6, '0'),
            "10." + QByteArray::number(address >> 16) + '.' + QByteArray::number((address >> 8) & 255) + '.' + QByteArray::number(address & 255)));
    }
    model.sort(model.getColumn(DeviceInfoModel::Ipv4AddressColumn));
    QCOMPARE(model.text(0, DeviceInfoModel::IdColumn), QString::number(Count));
    QCOMPARE(model.text(2, DeviceInfoModel::SerialNumberColumn), QString(QStringLiteral("SN%1")).arg(Count - 3));

    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const qint64 before = threadCpuMilliseconds();
    model.removeDevice(numberedDevice(0)); // no such device: renumbers every row
    // This device stands at row 2, so nearly all rows lie below it and have to be renumbered.
    model.removeDevice(device("SN" + QByteArray::number(Count - 3), "02-00-00-" + QByteArray::number(Count - 3, 16).rightJustified(6, '0'), "10.0.0.2"));
    const qint64 spent = threadCpuMilliseconds() - before;
    QVERIFY2(spent < 20000, qPrintable(QStringLiteral("%1 ms").arg(spent)));

    QCOMPARE(model.rowCount(), Count - 1);
    // After the removal the IDs follow the places again, 001 at the top, although the sort had
    // turned them over. Row 49,999 and beyond simply have more than three digits.
    for (int row : { 0, 1, 2, 3, Count / 2, Count - 2 })
        QCOMPARE(model.text(row, DeviceInfoModel::IdColumn), QString::number(row + 1).rightJustified(3, QLatin1Char('0')));
    QCOMPARE(model.text(2, DeviceInfoModel::SerialNumberColumn), QString(QStringLiteral("SN%1")).arg(Count - 4));
    // The views hear of every renumbered cell.
    QVERIFY(!changes.isEmpty());
    const int idColumn = model.getColumn(DeviceInfoModel::IdColumn);
    // A notice may cover several rows, so both its corners are checked: they have to stay within
    // the ID column.
    for (const QList<QVariant>& change : qAsConst(changes)) {
        QCOMPARE(change.at(0).toModelIndex().column(), idColumn);
        QCOMPARE(change.at(1).toModelIndex().column(), idColumn);
    }
    QCOMPARE(changes.first().at(0).toModelIndex().row(), 0);
    // 99,999 rows are left, so the last row that can be told is Count - 2.
    QCOMPARE(changes.last().at(1).toModelIndex().row(), Count - 2);
}

namespace {
// A row as the table is to show it, kept by the plain rules: a scan from the top, renumbering
// every row below a departure.
struct ReferenceRow {
    // Serial number and MAC together name the device, as in the model.
    QString serial;
    QString mac;
    QString address;
    // Stored and not worked out from the place, because a sort takes the ID along with its row. It
    // is written anew after a departure.
    QString id;
    bool ticked = false;
};

// Row 0 gives 001 and row 1233 gives 1234: three places at least, and more when they are needed.
QString referenceId(int row) { return QString::number(row + 1).rightJustified(3, QLatin1Char('0')); }

// A null pointer for the serial number means any serial. The first match from the top counts, and
// -1 means none.
int referenceFind(const QVector<ReferenceRow>& rows, const QString* serial, const QString& mac)
{
    for (int row = 0; row < rows.size(); ++row) {
        if ((!serial || rows.at(row).serial == *serial) && rows.at(row).mac == mac)
            return row;
    }
    return -1;
}
}

void tst_DeviceInfoModel::departuresLeaveNoRecord_data()
{
    // The first number is the count of random steps; the second tells whether the model tester
    // looks on.
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("watched");
    // The model tester walks every cell at every notice: a small table.
    QTest::newRow("a small table, every notice checked") << 600 << true;
    // Without the tester there is time for many more arrivals and departures, so the model's own
    // clearing up of removed places comes into play.
    QTest::newRow("a large table, removed rows' places closed up") << 9000 << false;
}

// Arrivals (twice for some), updates, departures (of devices not listed too), ticks, sorts both
// ways and a refresh, in a random mixture: after each, the rows, their IDs and ticks, and every
// lookup answer as the plain rules do, and a departed device is found nowhere.
void tst_DeviceInfoModel::departuresLeaveNoRecord()
{
    QFETCH(int, steps);
    QFETCH(bool, watched);
    DeviceInfoModel model;
    // The tester is made only for the small table. It is declared after the model and is therefore
    // destroyed before it.
    std::unique_ptr<QAbstractItemModelTester> tester(watched ? new QAbstractItemModelTester(&model) : nullptr);
    QVector<ReferenceRow> reference;
    // A fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(49);
    // Gives 0 to range - 1. The range must not be 0, so callers that pick a row run only when the
    // reference has rows.
    const auto pick = [&random](int range) { return int(random() % unsigned(range)); };
    const int serialColumn = model.getColumn(DeviceInfoModel::SerialNumberColumn);
    const auto record = [](const ReferenceRow& row) { return device(row.serial.toLatin1(), row.mac.toLatin1(), row.address.toLatin1()); };
    // Compares everything a user can read: rows, texts, IDs, both lookups and the ticks. It is
    // slow for many rows and therefore not run at each step.
    const auto compareAll = [&] {
        QCOMPARE(model.rowCount(), reference.size());
        QVector<int> ticked;
        for (int row = 0; row < reference.size(); ++row) {
            const ReferenceRow& expected = reference.at(row);
            QCOMPARE(QStringList({ model.text(row, DeviceInfoModel::IdColumn), model.text(row, DeviceInfoModel::SerialNumberColumn),
                         model.text(row, DeviceInfoModel::MacColumn), model.text(row, DeviceInfoModel::Ipv4AddressColumn) }),
                QStringList({ expected.id, expected.serial, expected.mac, expected.address }));
            QCOMPARE(model.index(row, model.getColumn(DeviceInfoModel::IdColumn)).data().toString(), expected.id);
            // For devices listed twice, the row found may lie above the one being looked at, so
            // the expected row comes from the scan and not from the loop.
            QCOMPARE(model.findRow(expected.serial, expected.mac), referenceFind(reference, &expected.serial, expected.mac));
            QCOMPARE(model.findRowByMac(expected.mac), referenceFind(reference, nullptr, expected.mac));
            if (expected.ticked)
                ticked.append(row);
        }
        QCOMPARE(model.checkedRows(), ticked);
        QCOMPARE(model.checkedCount(), ticked.size());
    };

    int next = 0;
    QStringList departed;
    for (int step = 0; step < steps; ++step) {
        const int action = pick(100);
        // Halfway the table is emptied as a refresh does it. The second half then works on a model
        // that has been full before.
        if (step == steps / 2) {
            QVERIFY(model.removeRows(0, model.rowCount()));
            // An empty table takes this branch whatever the action, since the other ones need a
            // row to pick.
            reference.clear();
        } else if (action < 45 || reference.isEmpty()) {
            ReferenceRow row;
            // About one arrival in twenty repeats a listed device. Half of these get another
            // serial number with the same MAC, the others are the same device a second time.
            if (!reference.isEmpty() && pick(20) == 0) {
                row = reference.at(pick(reference.size()));
                if (pick(2))
                    row.serial += QLatin1String("-twin");
            } else {
                row.serial = QStringLiteral("SN%1").arg(next);
                row.mac = QStringLiteral("02-00-00-%1").arg(next, 6, 16, QLatin1Char('0'));
                ++next;
            }
            row.address = QStringLiteral("198.18.%1.%2").arg(pick(256)).arg(pick(254) + 1);
            row.ticked = false;
            // A new row goes to the end, also after a sort, and its ID is its place there.
            row.id = referenceId(reference.size());
            model.addDevice(record(row));
            reference.append(row);
        } else if (action < 85) {
            ReferenceRow leaving;
            // About one departure in ten names a device that is not listed, which must take no row
            // out.
            if (pick(10) == 0) {
                leaving.serial = QStringLiteral("SN-absent");
                leaving.mac = QStringLiteral("02-ff-ff-ff-ff-ff");
            } else {
                leaving = reference.at(pick(reference.size()));
            }
            model.removeDevice(record(leaving));
            const int removed = referenceFind(reference, &leaving.serial, leaving.mac);
            if (removed >= 0)
                reference.remove(removed);
            // Only the rows from the removed one down get new IDs. For a device not listed,
            // removed is -1 and all rows are numbered again from the top, as the model does it.
            for (int row = std::max(removed, 0); row < reference.size(); ++row)
                reference[row].id = referenceId(row);
            // The MAC counts as departed only once no twin has it. Numbers are not used twice and
            // twins copy listed rows, so such a MAC cannot come back.
            if (referenceFind(reference, nullptr, leaving.mac) < 0)
                departed.append(leaving.mac);
        } else if (action < 93) {
            const int row = referenceFind(reference, &reference.at(pick(reference.size())).serial, reference.at(pick(reference.size())).mac);
            if (row >= 0) {
                reference[row].address = QStringLiteral("203.0.113.%1").arg(pick(254) + 1);
                model.updateDevice(record(reference.at(row)));
            }
        } else if (action < 98) {
            // The tick is changed through the cell's item, so the model has to hear of it from
            // there.
            const int row = pick(reference.size());
            reference[row].ticked = !reference.at(row).ticked;
            model.item(row, model.getColumn(DeviceInfoModel::CheckColumn))->setCheckState(reference.at(row).ticked ? Qt::Checked : Qt::Unchecked);
        } else {
            const Qt::SortOrder order = pick(2) ? Qt::AscendingOrder : Qt::DescendingOrder;
            model.sort(serialColumn, order);
            // The falling order exchanges the two sides and does not turn the result over, so
            // equal serial numbers keep their order either way. The model has to do the same.
            std::stable_sort(reference.begin(), reference.end(), [order](const ReferenceRow& a, const ReferenceRow& b) {
                return order == Qt::AscendingOrder ? QString::compare(a.serial, b.serial) < 0 : QString::compare(b.serial, a.serial) < 0;
            });
        }
        // The full comparison comes every 250 steps and right before the table is emptied; the row
        // count is checked after each step.
        if (step % 250 == 0 || step == steps / 2 - 1)
            compareAll();
        QCOMPARE(model.rowCount(), reference.size());
    }
    compareAll();
    // Departed devices must not be found through anything the model still remembers of them.
    for (const QString& mac : qAsConst(departed))
        QCOMPARE(model.findRowByMac(mac), referenceFind(reference, nullptr, mac));
    // Emptied one device at a time from the top, the way with the most renumbering, until no tick
    // and no device is left.
    while (!reference.isEmpty()) {
        model.removeDevice(record(reference.takeFirst()));
        QCOMPARE(model.rowCount(), reference.size());
    }
    QCOMPARE(model.checkedCount(), 0);
    QCOMPARE(model.findRowByMac(QStringLiteral("02-00-00-000000")), -1);
}

void tst_DeviceInfoModel::sortsAsItsItemsWould_data()
{
    QTest::addColumn<int>("logical");
    QTest::addColumn<SortRows>("rows");

    QTest::newRow("address, every form, some cells with items")
        << int(DeviceInfoModel::Ipv4AddressColumn)
        << SortRows { sortRow("10.0.0.2"), sortRow("2001:db8::1"), sortRow("9.255.255.255", Touch::ItemMade), sortRow(""), sortRow("1000.0.0.0"),
               sortRow("printer"), sortRow("10.1.0.0", Touch::ItemMade), sortRow("-1.0.0.0"), sortRow("10.0.0.1x"), sortRow("192.168.1.10"),
               sortRow("1.2.3.4.5"), sortRow("999.0.0.0"), sortRow("10.1"), sortRow(" 10.0.0.1"), sortRow("9999999999999"), sortRow("fe80::1"),
               sortRow("192.168.1.9"), sortRow("1.2.3.4"), sortRow("10.0.0.2") };
    QTest::newRow("address, texts set and cleared by a caller")
        << int(DeviceInfoModel::Ipv4AddressColumn)
        << SortRows { sortRow("192.0.2.7"), sortRow("192.0.2.1", Touch::TextSet, QStringLiteral("198.51.100.1")), sortRow("9.0.0.1"),
               sortRow("10.0.0.1", Touch::TextCleared), sortRow("0.0.0.0"), sortRow("192.0.2.3", Touch::TextSet, QStringLiteral("1.1.1.1")) };
    QTest::newRow("mask") << int(DeviceInfoModel::Ipv4MaskColumn)
                          << SortRows { sortRow("255.255.255.0"), sortRow("255.255.0.0"), sortRow("255.255.255.128", Touch::ItemMade), sortRow(""),
                                 sortRow("255.255.255.0"), sortRow("255.0.0.0") };
    // Reported (an address item), not reported (an empty text) and unknown (no text at all): all by the address rule.
    QTest::newRow("gateway of every kind") << int(DeviceInfoModel::Ipv4GatewayColumn)
                                           << SortRows { gatewayRow("192.0.2.254", 1), gatewayRow("192.0.2.254", 0), gatewayRow("10.0.0.1", 1),
                                                  gatewayRow("192.0.2.1", 2), gatewayRow("9.0.0.1", 1), gatewayRow("192.0.2.9", 0),
                                                  gatewayRow("192.0.2.10", 1) };
    // Texts are compared sign by sign, so SN10 comes before SN9 and capital letters before small
    // ones.
    QTest::newRow("serial numbers, letter case, equal texts, a cell without text")
        << int(DeviceInfoModel::SerialNumberColumn)
        << SortRows { sortRow("b"), sortRow("SN10"), sortRow("SN9", Touch::ItemMade), sortRow("a"), sortRow("B"), sortRow("SN10"),
               sortRow("x", Touch::TextCleared), sortRow("sn1"), sortRow("", Touch::None), sortRow("Z", Touch::TextSet, QStringLiteral("A")) };
    QTest::newRow("device types") << int(DeviceInfoModel::DeviceTypeColumn)
                                  << SortRows { sortRow("VC-B120"), sortRow("VR-8N"), sortRow("VC-2T"), sortRow("VC-B120"), sortRow("vc-b120") };
}

// The table sorts each column as a standard model sorts cells of the same kind and texts: address
// items by their numbers, plain items by their texts, each way round, equal cells in their order.
void tst_DeviceInfoModel::sortsAsItsItemsWould()
{
    QFETCH(int, logical);
    QFETCH(SortRows, rows);
    // These three columns use the address rule for all their cells, including a gateway cell that
    // holds no address item.
    const bool address
        = logical == DeviceInfoModel::Ipv4AddressColumn || logical == DeviceInfoModel::Ipv4MaskColumn || logical == DeviceInfoModel::Ipv4GatewayColumn;

    // Each direction gets a new model. Sorting the first one again would start from sorted rows
    // and hide mistakes with equal cells.
    for (const Qt::SortOrder order : { Qt::AscendingOrder, Qt::DescendingOrder }) {
        DeviceInfoModel model;
        QAbstractItemModelTester tester(&model);
        QStandardItemModel reference;
        const int column = model.getColumn(logical);
        for (int n = 0; n < rows.size(); ++n) {
            const SortRow& row = rows.at(n);
            // Each record has its own MAC whatever its other texts are, and the MAC tells the rows
            // apart below.
            VessaDeviceInfo record = numberedDevice(n + 1);
            record.detailsPresent = row.details;
            switch (logical) {
            case DeviceInfoModel::Ipv4AddressColumn:
                setFixedFieldBytes(record.ipv4Address, row.text);
                break;
            case DeviceInfoModel::Ipv4MaskColumn:
                setFixedFieldBytes(record.ipv4Mask, row.text);
                break;
            case DeviceInfoModel::Ipv4GatewayColumn:
                setFixedFieldBytes(record.ipv4Gateway, row.text);
                break;
            case DeviceInfoModel::SerialNumberColumn:
                setFixedFieldBytes(record.serialNumber, row.text);
                break;
            default:
                setFixedFieldBytes(record.deviceType, row.text);
            }
            model.addDevice(record);
            const QModelIndex cell = model.index(n, column);
            // What a caller does to a cell comes before the sort, so the sort meets cells with and
            // without items side by side.
            if (row.touch == Touch::ItemMade)
                QVERIFY(model.itemFromIndex(cell));
            else if (row.touch == Touch::TextSet)
                QVERIFY(model.setData(cell, row.setText));
            else if (row.touch == Touch::TextCleared)
                QVERIFY(model.setData(cell, QVariant(), Qt::DisplayRole));

            // The same cell as a plain program would make it.
            QStandardItem* const item = address ? new kelui::IpStandardItem(0, 0) : new QStandardItem;
            // The text is read back from the model, so the reference cell has what the cell really
            // shows after a caller changed it.
            const QVariant text = cell.data(Qt::DisplayRole);
            // A cell without text stays without one in the reference too. An empty text is a
            // different thing and could sort elsewhere.
            if (text.isValid())
                item->setText(text.toString());
            // The reference has a single column, so the MAC travels with the item under a role
            // that plays no part in the sort.
            item->setData(model.text(n, DeviceInfoModel::MacColumn), Qt::UserRole);
            reference.appendRow(item);
        }
        model.sort(column, order);
        reference.sort(0, order);

        QStringList sorted;
        QStringList expected;
        for (int row = 0; row < model.rowCount(); ++row) {
            sorted.append(model.text(row, DeviceInfoModel::MacColumn));
            expected.append(reference.item(row)->data(Qt::UserRole).toString());
        }
        // The MACs are compared and not the sorted texts, which would be equal even if two rows
        // with the same text had changed places.
        QCOMPARE(sorted, expected);
        // The IDs went with their rows, and lookups follow them.
        for (int row = 0; row < model.rowCount(); ++row)
            QCOMPARE(model.findRowByMac(sorted.at(row)), row);
    }
}

void tst_DeviceInfoModel::cellsReadTheSameWithTheirItems_data()
{
    // Three kinds of record: all texts present, texts that are empty, and cells without a text.
    QTest::addColumn<RecordChange>("change");
    QTest::newRow("activated, with details") << RecordChange([](VessaDeviceInfo&) {});
    QTest::newRow("not activated, without details") << RecordChange([](VessaDeviceInfo& r) {
        r.notActivated = 1;
        r.detailsPresent = 0;
        r.capability = CapabilityIpv6 | CapabilityDhcp;
    });
    // The cloud values lie outside 0 to 2, so those cells have no text, and neither an item nor a
    // bare cell may invent one.
    QTest::newRow("unknown details and cloud values") << RecordChange([](VessaDeviceInfo& r) {
        r.detailsPresent = 2;
        r.capability = CapabilityIpv6;
        r.cloudSupported = 7;
        r.cloudStatus = 9;
    });
}

// A cell reads the same, by every role, whether its item was made or not; making one announces nothing.
void tst_DeviceInfoModel::cellsReadTheSameWithTheirItems()
{
    QFETCH(RecordChange, change);
    // Two models with the same devices: in one no item is asked for, in the other each cell gets
    // its item. Reading must not tell them apart.
    DeviceInfoModel lean;
    DeviceInfoModel made;
    QAbstractItemModelTester leanTester(&lean);
    QAbstractItemModelTester madeTester(&made);
    for (int n = 1; n <= 3; ++n) {
        VessaDeviceInfo record = numberedDevice(n);
        change(record);
        lean.addDevice(record);
        made.addDevice(record);
    }
    // The first row goes before any item is made, so the remaining cells are read at another place
    // than the one they were added at.
    lean.removeDevice(numberedDevice(1));
    made.removeDevice(numberedDevice(1));
    QSignalSpy changes(&made, &QAbstractItemModel::dataChanged);
    for (int row = 0; row < made.rowCount(); ++row) {
        for (int column = 0; column < DeviceInfoModel::ColumnCount; ++column)
            QVERIFY(made.item(row, column));
    }
    QCOMPARE(changes.count(), 0);
    // Roles that hold something and roles that hold nothing. Qt::UserRole - 1 is where
    // QStandardItem keeps its flags, which must not show up in one model alone.
    const int roles[] = { Qt::DisplayRole, Qt::EditRole, Qt::CheckStateRole, Qt::ForegroundRole, Qt::BackgroundRole, Qt::ToolTipRole, Qt::UserRole - 1 };
    for (int row = 0; row < lean.rowCount(); ++row) {
        for (int column = 0; column < DeviceInfoModel::ColumnCount; ++column) {
            const QModelIndex leanCell = lean.index(row, column);
            const QModelIndex madeCell = made.index(row, column);
            for (int role : roles)
                QVERIFY2(leanCell.data(role) == madeCell.data(role), qPrintable(QStringLiteral("row %1, column %2, role %3").arg(row).arg(column).arg(role)));
            // Flags and the whole item data are compared as well, since a role missing from the
            // list above would show here.
            QCOMPARE(lean.flags(leanCell), made.flags(madeCell));
            QCOMPARE(lean.itemData(leanCell), made.itemData(madeCell));
        }
        QCOMPARE(rowTexts(lean, row), rowTexts(made, row));
    }
    // Unticking an unticked row makes no item and tells nobody.
    QSignalSpy leanChanges(&lean, &QAbstractItemModel::dataChanged);
    // Setting the value a cell already has succeeds, though nothing changes.
    QVERIFY(lean.setData(lean.index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(leanChanges.count(), 0);
}

void tst_DeviceInfoModel::inheritedCalls_data()
{
    QTest::addColumn<InheritedCall>("call");
    // What each warning says, in the order they come.
    QTest::addColumn<QStringList>("warnings");
    // The model's notices, by signal name.
    QTest::addColumn<QStringList>("notices");
    // The serial numbers of the rows after the call.
    QTest::addColumn<QStringList>("rowsAfter");

    // Parts of the expected warnings; inheritedCalls() looks for them within the logged lines. One
    // refusal can give two of them, and their order counts.
    const QString rowsRefused = QStringLiteral("rows are added with addDevice() only");
    const QString columnsRefused = QStringLiteral("keeps its 25 columns");
    const QString itemRefused = QStringLiteral("changed through setData()");
    const QString noCell = QStringLiteral("reach no device cell");
    const QString qtNoChild = QStringLiteral("Can't make an item a child of itself");
    const QStringList all = { QStringLiteral("SN1"), QStringLiteral("SN2"), QStringLiteral("SN3") };
    // Many of these functions are not virtual. Called through the base class they run Qt's own
    // code, and called on the model they run the function that hides it.
    const auto base = [](DeviceInfoModel& model) -> QStandardItemModel& { return model; };
    // Makes new items for each call. They are handed to the model, which takes care of them from
    // then on.
    const auto row = [](int size) {
        QList<QStandardItem*> items;
        for (int i = 0; i < size; ++i)
            items.append(new QStandardItem(QStringLiteral("given")));
        return items;
    };

    QTest::newRow("appendRow of an item") << InheritedCall([=](DeviceInfoModel& m) { base(m).appendRow(new QStandardItem(QStringLiteral("given"))); })
                                          << QStringList { rowsRefused } << QStringList() << all;
    QTest::newRow("appendRow of a row") << InheritedCall([=](DeviceInfoModel& m) { base(m).appendRow(row(25)); }) << QStringList { rowsRefused }
                                        << QStringList() << all;
    QTest::newRow("insertRow of an item at the top") << InheritedCall(
        [=](DeviceInfoModel& m) { base(m).insertRow(0, new QStandardItem(QStringLiteral("given"))); })
                                                     << QStringList { rowsRefused } << QStringList() << all;
    QTest::newRow("insertRow of a row") << InheritedCall([=](DeviceInfoModel& m) { base(m).insertRow(0, row(3)); }) << QStringList { rowsRefused }
                                        << QStringList() << all;
    // This call goes on to the virtual insertRows(), so the refusal names that function and the
    // result is false.
    QTest::newRow("insertRow at an index") << InheritedCall([=](DeviceInfoModel& m) { QVERIFY(!base(m).insertRow(1)); })
                                           << QStringList { QStringLiteral("insertRows() is refused") } << QStringList() << all;
    // Two warnings: Qt's own code first tries to make rows and is refused, then the item itself is
    // refused.
    QTest::newRow("setItem on a device row's cell") << InheritedCall(
        [=](DeviceInfoModel& m) { base(m).setItem(1, 3, new QStandardItem(QStringLiteral("given"))); })
                                                    << QStringList { rowsRefused, itemRefused } << QStringList() << all;
    QTest::newRow("setItem of a row's first cell") << InheritedCall([=](DeviceInfoModel& m) { base(m).setItem(0, new QStandardItem(QStringLiteral("given"))); })
                                                   << QStringList { rowsRefused, itemRefused } << QStringList() << all;
    QTest::newRow("setRowCount up") << InheritedCall([=](DeviceInfoModel& m) { base(m).setRowCount(10); }) << QStringList { rowsRefused } << QStringList()
                                    << all;
    QTest::newRow("setColumnCount up") << InheritedCall([=](DeviceInfoModel& m) { base(m).setColumnCount(30); }) << QStringList { columnsRefused }
                                       << QStringList() << all;
    QTest::newRow("setColumnCount down") << InheritedCall([=](DeviceInfoModel& m) { base(m).setColumnCount(5); }) << QStringList { columnsRefused }
                                         << QStringList() << all;
    // Items for a column need rows as well as a column, so both refusals are heard.
    QTest::newRow("appendColumn") << InheritedCall([=](DeviceInfoModel& m) { base(m).appendColumn(row(3)); }) << QStringList { rowsRefused, columnsRefused }
                                  << QStringList() << all;
    QTest::newRow("insertColumn of items") << InheritedCall([=](DeviceInfoModel& m) { base(m).insertColumn(2, row(2)); })
                                           << QStringList { rowsRefused, columnsRefused } << QStringList() << all;
    // Qt's code answers with an empty list because the model's cells are unknown to it.
    QTest::newRow("takeColumn") << InheritedCall([=](DeviceInfoModel& m) { QVERIFY(base(m).takeColumn(4).isEmpty()); }) << QStringList { columnsRefused }
                                << QStringList() << all;
    // The root item is a way past the functions of the model, yet it has to end in the same
    // refusals.
    QTest::newRow("the root item's appendRow") << InheritedCall(
        [=](DeviceInfoModel& m) { base(m).invisibleRootItem()->appendRow(new QStandardItem(QStringLiteral("given"))); })
                                               << QStringList { rowsRefused } << QStringList() << all;
    QTest::newRow("the root item's setChild") << InheritedCall(
        [=](DeviceInfoModel& m) { base(m).invisibleRootItem()->setChild(2, 1, new QStandardItem(QStringLiteral("given"))); })
                                              << QStringList { rowsRefused, itemRefused } << QStringList() << all;
    // Qt's own function cannot find the cell's item and gives a different one. That item has no
    // index in the model, so writing to it reaches no device.
    QTest::newRow("itemFromIndex of a cell") << InheritedCall([=](DeviceInfoModel& m) {
        QStandardItem* const answer = base(m).itemFromIndex(m.index(1, m.getColumn(DeviceInfoModel::SerialNumberColumn)));
        QVERIFY(answer);
        QVERIFY(answer != m.item(1, m.getColumn(DeviceInfoModel::SerialNumberColumn)));
        QVERIFY(!m.indexFromItem(answer).isValid());
    }) << QStringList { noCell, qtNoChild } << QStringList()
                                             << all;
    QTest::newRow("findItems of a serial number") << InheritedCall([=](DeviceInfoModel& m) {
        const QList<QStandardItem*> found = base(m).findItems(QStringLiteral("SN2"), Qt::MatchExactly, m.getColumn(DeviceInfoModel::SerialNumberColumn));
        QCOMPARE(found.size(), 1);
        QVERIFY(found.first());
        QVERIFY(found.first() != m.item(1, m.getColumn(DeviceInfoModel::SerialNumberColumn)));
    }) << QStringList { noCell, qtNoChild } << QStringList()
                                                  << all;
    // The base class sees no items, so these calls answer with nothing, and they do so without a
    // warning.
    QTest::newRow("item and indexFromItem") << InheritedCall([=](DeviceInfoModel& m) {
        QVERIFY(!base(m).item(0, 0));
        QVERIFY(!base(m).indexFromItem(m.item(0, 0)).isValid());
        QVERIFY(!base(m).takeItem(0, 0));
        QVERIFY(base(m).takeRow(1).isEmpty());
    }) << QStringList() << QStringList() << all;
    QTest::newRow("clearItemData") << InheritedCall([=](DeviceInfoModel& m) { QVERIFY(!base(m).clearItemData(m.index(1, 10))); }) << QStringList()
                                   << QStringList() << all;
    // Clearing through the base class is allowed: one reset, no removal notices, and an empty
    // table that keeps its columns.
    QTest::newRow("clear") << InheritedCall([=](DeviceInfoModel& m) { base(m).clear(); }) << QStringList()
                           << QStringList { QStringLiteral("modelAboutToBeReset"), QStringLiteral("modelReset") } << QStringList();
    // Header items may be taken and replaced within the 25 columns. The texts are put back,
    // because inheritedCalls() compares all headers afterwards, and the item taken belongs to the
    // caller.
    QTest::newRow("header items within the columns") << InheritedCall([=](DeviceInfoModel& m) {
        QStandardItem* const taken = base(m).takeHorizontalHeaderItem(5);
        QVERIFY(taken);
        QVERIFY(m.setHeaderData(5, Qt::Horizontal, taken->text()));
        delete taken;
        base(m).setHorizontalHeaderItem(6, new QStandardItem(m.headerData(6, Qt::Horizontal).toString()));
        QStringList labels;
        for (int column = 0; column < DeviceInfoModel::ColumnCount; ++column)
            labels.append(m.headerData(column, Qt::Horizontal).toString());
        base(m).setHorizontalHeaderLabels(labels);
    }) << QStringList() << QStringList { QStringLiteral("headerDataChanged") }
                                                     << all;
    // Asking whether a drop is possible gives no warning; only the attempt does.
    QTest::newRow("a drop") << InheritedCall([=](DeviceInfoModel& m) {
        std::unique_ptr<QMimeData> dragged(m.mimeData({ m.index(0, 2) }));
        QVERIFY(dragged);
        QVERIFY(!m.canDropMimeData(dragged.get(), Qt::CopyAction, 1, 0, QModelIndex()));
        QVERIFY(!base(m).dropMimeData(dragged.get(), Qt::CopyAction, 1, 0, QModelIndex()));
    }) << QStringList { QStringLiteral("a drop is refused") }
                            << QStringList() << all;

    // Called on the model, QStandardItemModel's calls that it hides.
    QTest::newRow("setRowCount down, on the model") << InheritedCall([](DeviceInfoModel& m) { m.setRowCount(2); }) << QStringList()
                                                    << QStringList { QStringLiteral("rowsRemoved") } << QStringList(all.mid(0, 2));
    // Fewer rows are allowed and removed from the end, as the row before shows; more rows would
    // have no device behind them and are refused.
    QTest::newRow("setRowCount up, on the model") << InheritedCall([](DeviceInfoModel& m) { m.setRowCount(4); }) << QStringList { rowsRefused } << QStringList()
                                                  << all;
    QTest::newRow("setColumnCount, on the model") << InheritedCall([](DeviceInfoModel& m) { m.setColumnCount(3); }) << QStringList { columnsRefused }
                                                  << QStringList() << all;
    // Each of the two calls that set something warns once, and reading finds no item before,
    // between or after them.
    QTest::newRow("vertical header items, on the model") << InheritedCall([](DeviceInfoModel& m) {
        QVERIFY(!m.verticalHeaderItem(1));
        m.setVerticalHeaderItem(1, new QStandardItem(QStringLiteral("given")));
        m.setVerticalHeaderLabels({ QStringLiteral("a"), QStringLiteral("b") });
        QVERIFY(!m.takeVerticalHeaderItem(1));
        QVERIFY(!m.verticalHeaderItem(1));
    }) << QStringList { QStringLiteral("no header items"), QStringLiteral("no header items") }
                                                         << QStringList() << all;
    // Column 25 is one past the last. Of the 30 labels the first 25 are taken and the other five
    // refused with a single warning, so there are two warnings in all.
    QTest::newRow("header items past the columns, on the model") << InheritedCall([](DeviceInfoModel& m) {
        m.setHorizontalHeaderItem(25, new QStandardItem(QStringLiteral("given")));
        // The 25 headers again, and five past them.
        QStringList labels;
        for (int column = 0; column < 30; ++column)
            labels.append(column < DeviceInfoModel::ColumnCount ? m.headerData(column, Qt::Horizontal).toString() : QStringLiteral("past %1").arg(column));
        m.setHorizontalHeaderLabels(labels);
    }) << QStringList { columnsRefused, columnsRefused } << QStringList { QStringLiteral("headerDataChanged") }
                                                                 << all;
    // Rows, columns and items cannot be taken out, and each refusal names its function with the
    // argument given.
    QTest::newRow("take, on the model") << InheritedCall([](DeviceInfoModel& m) {
        QVERIFY(!m.takeItem(0, 3));
        QVERIFY(m.takeRow(0).isEmpty());
        QVERIFY(m.takeColumn(3).isEmpty());
    }) << QStringList { QStringLiteral("takeItem(0, 3) is refused"), QStringLiteral("takeRow(0) is refused"), QStringLiteral("takeColumn(3) is refused") }
                                        << QStringList() << all;
    // Called on the model itself, the search gives the real item of the cell, which leads back to
    // the right index.
    QTest::newRow("findItems, on the model") << InheritedCall([](DeviceInfoModel& m) {
        const QList<QStandardItem*> found = m.findItems(QStringLiteral("SN2"), Qt::MatchExactly, m.getColumn(DeviceInfoModel::SerialNumberColumn));
        QCOMPARE(found, QList<QStandardItem*> { m.item(1, m.getColumn(DeviceInfoModel::SerialNumberColumn)) });
        QCOMPARE(m.indexFromItem(found.first()), m.index(1, m.getColumn(DeviceInfoModel::SerialNumberColumn)));
    }) << QStringList() << QStringList() << all;
    QTest::newRow("setItemPrototype, on the model") << InheritedCall([](DeviceInfoModel& m) { m.setItemPrototype(new QStandardItem); })
                                                    << QStringList { QStringLiteral("makes its cells itself") } << QStringList() << all;
}

// QStandardItemModel's calls, through a QStandardItemModel* and on the model: none crashes, none
// announces a row or column that does not appear, each refusal warns, and the model goes on
// listing, sorting and refusing afterwards with its headers whole.
void tst_DeviceInfoModel::inheritedCalls()
{
    QFETCH(InheritedCall, call);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, rowsAfter);

    auto model = std::make_unique<DeviceInfoModel>();
    QAbstractItemModelTester tester(model.get());
    for (int n = 1; n <= 3; ++n)
        model->addDevice(numberedDevice(n));
    // Headers are noted before the call, so a call that damages them is caught whatever their
    // texts are.
    QStringList headers;
    for (int column = 0; column < DeviceInfoModel::ColumnCount; ++column)
        headers.append(model->headerData(column, Qt::Horizontal).toString());
    const QVariant checkHeader = model->headerData(0, Qt::Horizontal, kelui::HeaderCheckableRole);

    // A signal spy stores the arguments of each signal, which needs their types to be known to Qt
    // beforehand.
    qRegisterMetaType<QList<QPersistentModelIndex>>();
    qRegisterMetaType<QAbstractItemModel::LayoutChangeHint>();
    qRegisterMetaType<Qt::Orientation>();
    QSignalSpy rowsInserted(model.get(), &QAbstractItemModel::rowsInserted);
    QSignalSpy rowsRemoved(model.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy columnsInserted(model.get(), &QAbstractItemModel::columnsInserted);
    QSignalSpy columnsRemoved(model.get(), &QAbstractItemModel::columnsRemoved);
    QSignalSpy layoutChanged(model.get(), &QAbstractItemModel::layoutChanged);
    QSignalSpy aboutToReset(model.get(), &QAbstractItemModel::modelAboutToBeReset);
    QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
    QSignalSpy headerChanged(model.get(), &QAbstractItemModel::headerDataChanged);
    QSignalSpy dataChanged(model.get(), &QAbstractItemModel::dataChanged);
    // The order of this list is the order in which names are collected below, so the expected
    // notices have to be written in it too: headerDataChanged, for example, comes after
    // modelReset.
    const QList<QPair<QString, QSignalSpy*>> spies = { { QStringLiteral("rowsInserted"), &rowsInserted }, { QStringLiteral("rowsRemoved"), &rowsRemoved },
        { QStringLiteral("columnsInserted"), &columnsInserted }, { QStringLiteral("columnsRemoved"), &columnsRemoved },
        { QStringLiteral("layoutChanged"), &layoutChanged }, { QStringLiteral("modelAboutToBeReset"), &aboutToReset }, { QStringLiteral("modelReset"), &reset },
        { QStringLiteral("headerDataChanged"), &headerChanged }, { QStringLiteral("dataChanged"), &dataChanged } };
    {
        // The log lives in a block of its own, so QtTest has its handler back before
        // ignoreMessage() is needed further down.
        WarningLog log;
        call(*model);
        // The count is compared first. It ends the test if it differs, so the loop does not read
        // past the end of either list.
        QCOMPARE(log.lines.size(), warnings.size());
        for (int i = 0; i < warnings.size(); ++i)
            QVERIFY2(log.lines.at(i).contains(warnings.at(i)), qPrintable(log.lines.at(i)));
    }
    QStringList heard;
    for (const auto& spy : spies) {
        QVERIFY(spy.second->isValid());
        if (!spy.second->isEmpty())
            heard.append(spy.first);
    }
    QCOMPARE(heard, notices);

    QStringList serials;
    for (int row = 0; row < model->rowCount(); ++row)
        serials.append(model->text(row, DeviceInfoModel::SerialNumberColumn));
    QCOMPARE(serials, rowsAfter);
    QCOMPARE(model->columnCount(), int(DeviceInfoModel::ColumnCount));
    // Starts at 1, as the first column is checked by its own role below.
    for (int column = 1; column < DeviceInfoModel::ColumnCount; ++column)
        QCOMPARE(model->headerData(column, Qt::Horizontal).toString(), headers.at(column));
    QCOMPARE(model->headerData(0, Qt::Horizontal, kelui::HeaderCheckableRole), checkHeader);

    // It goes on listing, finding, sorting and refusing.
    model->addDevice(numberedDevice(9));
    QCOMPARE(model->rowCount(), rowsAfter.size() + 1);
    // The new device stands after the rows that are left, at row 3 when nothing was removed and at
    // row 0 after clear().
    QCOMPARE(model->text(rowsAfter.size(), DeviceInfoModel::SerialNumberColumn), QStringLiteral("SN9"));
    QCOMPARE(model->findRowByMac(QString::fromLatin1(fixedFieldBytes(numberedDevice(9).mac))), rowsAfter.size());
    // SN9 is the highest serial number in the table, so in falling order it comes first.
    model->sort(model->getColumn(DeviceInfoModel::SerialNumberColumn), Qt::DescendingOrder);
    QCOMPARE(model->text(0, DeviceInfoModel::SerialNumberColumn), QStringLiteral("SN9"));
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("rows are added with addDevice\\(\\) only")));
        // The refusal must still work after whatever the call under test did, and the row count
        // must not change.
        static_cast<QStandardItemModel&>(*model).appendRow(new QStandardItem(QStringLiteral("given later")));
    }
    QCOMPARE(model->rowCount(), rowsAfter.size() + 1);
    // Whatever was given is freed with the model, as QStandardItemModel frees it.
    model.reset();
}

void tst_DeviceInfoModel::updateSurvivesAReceiverRemovingTheRow_data()
{
    // Two signals can reach a receiver in the middle of an update, each tried with cells that have
    // items and with cells that have none.
    QTest::addColumn<bool>("onItemChanged");
    QTest::addColumn<bool>("itemsMade");
    QTest::newRow("on dataChanged, texts only") << false << false;
    QTest::newRow("on itemChanged, texts only") << true << false;
    QTest::newRow("on dataChanged, items made") << false << true;
    QTest::newRow("on itemChanged, items made") << true << true;
}

// A receiver of the first change an update tells removes the device: the update stops there,
// and the other rows keep their texts.
void tst_DeviceInfoModel::updateSurvivesAReceiverRemovingTheRow()
{
    QFETCH(bool, onItemChanged);
    QFETCH(bool, itemsMade);
    DeviceInfoModel model;
    QAbstractItemModelTester tester(&model);
    for (int n = 1; n <= 3; ++n)
        model.addDevice(numberedDevice(n));
    // Items are made for the whole row in the middle, the one that is updated and then removed.
    if (itemsMade) {
        for (int column = 0; column < DeviceInfoModel::ColumnCount; ++column)
            QVERIFY(model.item(1, column));
    }
    // Copied before anything changes, to compare with the two rows that must survive.
    const QStringList otherRows[] = { rowTexts(model, 0), rowTexts(model, 2) };
    int changes = 0;
    const auto removeOnce = [&] {
        // Acts on the first signal only. The removal renumbers the rows below and so sends signals
        // of its own, which come back here.
        if (changes++ == 0)
            model.removeDevice(numberedDevice(2));
    };
    if (onItemChanged)
        connect(&model, &QStandardItemModel::itemChanged, this, removeOnce);
    else
        connect(&model, &QAbstractItemModel::dataChanged, this, removeOnce);

    // Several columns differ, so after the first signal the update still has texts to write. It
    // must not write them to the row that moved up into the place.
    VessaDeviceInfo changed = numberedDevice(2);
    setFixedFieldBytes(changed.deviceType, "VR-8N");
    setFixedFieldBytes(changed.ipv4Address, "198.51.100.2");
    changed.notActivated = 1;
    model.updateDevice(changed);

    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.findRowByMac(QString::fromLatin1(fixedFieldBytes(changed.mac))), -1);
    // The first two texts, check column and ID, are left out: the row below moves up and its ID
    // changes from 003 to 002.
    QCOMPARE(rowTexts(model, 0).mid(2), otherRows[0].mid(2));
    QCOMPARE(rowTexts(model, 1).mid(2), otherRows[1].mid(2));
}

// An index kept past its row's removal, as a careless caller keeps one, reads what stands at its
// place now, or nothing: never the removed row's freed cells.
void tst_DeviceInfoModel::aKeptIndexReadsNoRemovedRow()
{
    DeviceInfoModel model;
    for (int n = 1; n <= 3; ++n)
        model.addDevice(numberedDevice(n));
    const int serialColumn = model.getColumn(DeviceInfoModel::SerialNumberColumn);
    // Plain indexes, not persistent ones: the model does not adjust them when rows go, so they
    // still say rows 2 and 1.
    const QModelIndex last = model.index(2, serialColumn);
    const QModelIndex middle = model.index(1, serialColumn);
    // Removed from the end, so only row 0 is left and neither index has a row at its place any
    // more.
    model.removeDevice(numberedDevice(3));
    model.removeDevice(numberedDevice(2));
    QVERIFY(!last.data().isValid());
    QVERIFY(!middle.data().isValid());
    // Flags, items and neighbours are asked for as well, as a view may do any of these with an old
    // index.
    QCOMPARE(model.flags(last), Qt::NoItemFlags);
    QVERIFY(!model.itemFromIndex(last));
    QVERIFY(!model.sibling(2, 0, last).isValid());
}

// The class with Q_OBJECT stands in a source file and not in a header, so the code made by moc is
// included here, after the class. Without it the signals and slots would have no definitions to
// link to.
QTEST_MAIN(tst_DeviceInfoModel)
#include "tst_DeviceInfoModel.moc"
