/*
 * Checks how the device table is saved as CSV: the quoting of single cells, the columns and rows
 * written, and what is left on disk when a save does not succeed. A slot whose name ends in _data
 * fills the rows for the slot it is named after, which runs once for each of them. The runs share
 * one temporary folder, so init() brings it back to a known state before each. Apart from the cell
 * test, a run fills a DeviceInfoModel, hands it to saveDeviceCsv with columns and row numbers, and
 * checks both the returned result and the file.
 */
#include "DeviceListExport.h"

#include "DeviceTableTestData.h"
#include "FullDisk.h"

#include <QTranslator>
#include <QtTest>

using VessaTool::CsvSaveResult;
using VessaTool::DeviceInfoModel;
using namespace DeviceTableTestData;

namespace {
// Holds 22 names and no line end, so that a case can append the two cloud columns or close the
// line at once; awkwardLine is built the same way.
const QByteArray fullHeader = "Index,Device Type,Activate,IPv4 Address,Port,Enhanced SDK Service Port,Soft Vision,IPv4 GateWay,HttpPort,Device Serial Number,"
                              "IPv4 Mask,MAC,Channel NO,DSP Vision,Start Time,IPv6 Address,IPv6 GateWay,IPv6 Prefix Length,Is Support IPv6,"
                              "Is Support Mod IPv6,Is Support DHCP,IPv4 DHCP";

// A device whose texts need quoting: a comma and quotes in its type, a quote alone in its version, a line break in its DSP version.
VessaDeviceInfo awkwardDevice()
{
    VessaDeviceInfo record = device("SN1", "00-11-22-33-44-55", "192.0.2.10");
    setFixedFieldBytes(record.deviceType, "Cam, \"Pro\"");
    setFixedFieldBytes(record.softwareVersion, "V5.5 \"b\"");
    setFixedFieldBytes(record.dspVersion, "D1\nD2");
    setFixedFieldBytes(record.ipv4Gateway, "192.0.2.1");
    // These two values come out as "Yes" and "OFF" in the cloud columns, where those are exported.
    record.cloudSupported = 1;
    record.cloudStatus = 2;
    return record;
}

// Writes each text after its context, so that one text reads differently in every context.
class ContextMarkingTranslator : public QTranslator {
public:
    // With no catalogue loaded the base class would call itself empty, and installTranslator()
    // returns false for an empty translator.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return QLatin1String(context) + QStringLiteral(": ") + QString::fromUtf8(source);
    }
};

// Cells as the table shows them, the blanks that pad its numbers included: a file others read
// keeps the texts the tool has always written.
const QByteArray awkwardLine = "001,\"Cam, \"\"Pro\"\"\",Activated,192.0.2.10, 8000,N/A,\"V5.5 \"\"b\"\"\",192.0.2.1,80,SN1,255.255.255.0,00-11-22-33-44-55, 0,"
                               "\"D1\nD2\",,,, 0,No,No,No,OFF";
}

class tst_DeviceListExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void csvCell_data();
    void csvCell();
    void roundTrip_data();
    void roundTrip();
    void columnsKnownInAnyTranslation_data();
    void columnsKnownInAnyTranslation();
    void rowsInTheGivenOrder();
    void existingFileIsKept();
    void unwritablePlaceFails_data();
    void unwritablePlaceFails();
    void failedWriteLeavesNoFile_data();
    void failedWriteLeavesNoFile();

private:
    QString csvPath() const { return dir.filePath(QStringLiteral("devices.csv")); }
    // Lives as long as the test object, so a file one run leaves behind is still there for the
    // next.
    QTemporaryDir dir;
};

void tst_DeviceListExport::init()
{
    QVERIFY(dir.isValid());
    // The baseline is version type 1 with translator 0; tests that need another pair call this
    // again.
    QVERIFY(prepareProgramFolder(dir.path(), 1, 0));
    // saveDeviceCsv answers FileExists when the file is there, so a second data row would fail on
    // the first one's output. The result is ignored because there is often nothing to remove.
    QFile::remove(csvPath());
}

void tst_DeviceListExport::csvCell_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << QStringLiteral("192.0.2.1") << QStringLiteral("192.0.2.1");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks kept") << QStringLiteral(" 8000") << QStringLiteral(" 8000");
    QTest::newRow("comma") << QStringLiteral("a,b") << QStringLiteral("\"a,b\"");
    QTest::newRow("quote") << QStringLiteral("say \"hi\"") << QStringLiteral("\"say \"\"hi\"\"\"");
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QStringLiteral("\"a\nb\"");
    QTest::newRow("carriage return") << QStringLiteral("a\rb") << QStringLiteral("\"a\rb\"");
    // Spreadsheets take a leading =, +, - or @ as the start of a formula; the apostrophe in front
    // keeps the cell a text.
    QTest::newRow("formula") << QStringLiteral("=1+2") << QStringLiteral("'=1+2");
    QTest::newRow("plus") << QStringLiteral("+1") << QStringLiteral("'+1");
    // The apostrophe goes in before the quoting: -1,2 becomes '-1,2 and then, for its comma,
    // "'-1,2".
    QTest::newRow("minus with comma") << QStringLiteral("-1,2") << QStringLiteral("\"'-1,2\"");
    QTest::newRow("at") << QStringLiteral("@SUM(A1)") << QStringLiteral("'@SUM(A1)");
    QTest::newRow("tab") << QStringLiteral("\tx") << QStringLiteral("'\tx");
    QTest::newRow("leading carriage return") << QStringLiteral("\rx") << QStringLiteral("\"'\rx\"");
    // Only the first character decides on the apostrophe, so signs further in change nothing.
    QTest::newRow("sign inside") << QStringLiteral("a=b-c") << QStringLiteral("a=b-c");
}

void tst_DeviceListExport::csvCell()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(VessaTool::csvCell(text), field);
}

void tst_DeviceListExport::roundTrip_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("translator");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray withCalvex = fullHeader + ",Support Calvex,Calvex Status\n" + awkwardLine + ",Yes,OFF\n";
    QTest::newRow("calvex, english") << 1 << 0 << withCalvex;
    // Translator 1 drops the cloud columns with version type 1 only; the two rows below keep them
    // under the same translator.
    QTest::newRow("calvex, chinese: cloud hidden") << 1 << 1 << QByteArray(fullHeader + "\n" + awkwardLine + "\n");
    QTest::newRow("orvant, chinese") << 0 << 1 << QByteArray(fullHeader + ",Support Orvant-Connect,Orvant-Connect Status\n" + awkwardLine + ",Yes,OFF\n");
    QTest::newRow("other version, chinese") << 2 << 1 << withCalvex;
}

void tst_DeviceListExport::roundTrip()
{
    QFETCH(int, versionType);
    QFETCH(int, translator);
    QFETCH(QByteArray, expected);
    QVERIFY(prepareProgramFolder(dir.path(), versionType, translator));

    DeviceInfoModel model;
    model.addDevice(awkwardDevice());
    QCOMPARE(VessaTool::saveDeviceCsv(csvPath(), model, VessaTool::csvColumns(model), { 0 }), CsvSaveResult::Saved);
    QCOMPARE(readFile(csvPath()), expected);
}

void tst_DeviceListExport::columnsKnownInAnyTranslation_data()
{
    QTest::addColumn<int>("translator");
    QTest::addColumn<bool>("cloudShown");
    QTest::newRow("english: cloud shown") << 0 << true;
    QTest::newRow("chinese: cloud hidden") << 1 << false;
}

// The export renames and leaves out columns by their headers before translation, whatever the
// model's and the export's catalogues make of the same text.
void tst_DeviceListExport::columnsKnownInAnyTranslation()
{
    QFETCH(int, translator);
    QFETCH(bool, cloudShown);
    QVERIFY(prepareProgramFolder(dir.path(), 1, translator));
    ContextMarkingTranslator marking;
    // Installed before the model is made, so that texts looked up from here on carry their
    // context.
    QVERIFY(QCoreApplication::installTranslator(&marking));
    DeviceInfoModel model;
    model.addDevice(awkwardDevice());
    // The result is kept and compared only once the translator is removed, so a failed check
    // cannot leave the function with it still installed.
    const CsvSaveResult saved = VessaTool::saveDeviceCsv(csvPath(), model, VessaTool::csvColumns(model), { 0 });
    QCoreApplication::removeTranslator(&marking);
    QCOMPARE(saved, CsvSaveResult::Saved);

    const QString header = QString::fromUtf8(readFile(csvPath())).section(QLatin1Char('\n'), 0, 0);
    // A plain split is enough, as none of the header names holds a comma.
    const QStringList names = header.split(QLatin1Char(','));
    QCOMPARE(names.value(0), QStringLiteral("VessaTool::DevicesInfoSavePage: Index"));
    // The prefix tells who translated a name: renamed columns carry the export's context, while
    // untouched ones such as IPv4 GateWay keep the model's.
    QVERIFY2(names.contains(QStringLiteral("VessaTool::DevicesInfoSavePage: Device Serial Number")), qPrintable(header));
    QVERIFY2(names.contains(QStringLiteral("VessaTool::DeviceInfoModel: IPv4 GateWay")), qPrintable(header));
    QCOMPARE(names.contains(QStringLiteral("VessaTool::DeviceInfoModel: Support Calvex")), cloudShown);
    QCOMPARE(names.contains(QStringLiteral("VessaTool::DeviceInfoModel: Calvex Status")), cloudShown);
}

void tst_DeviceListExport::rowsInTheGivenOrder()
{
    DeviceInfoModel model;
    for (int n = 1; n <= 4; ++n)
        model.addDevice(numberedDevice(n));
    // Only the serial number and MAC columns, to keep the lines short.
    const QVector<VessaTool::ExportColumn> columns = { { model.getColumn(DeviceInfoModel::SerialNumberColumn), QStringLiteral("SN") },
        { model.getColumn(DeviceInfoModel::MacColumn), QStringLiteral("MAC") } };

    // Rows count from 0, so 3 and 1 give SN4 and SN2, in that order. With four devices, 7 and -1
    // name no row; they are passed over and the save still succeeds.
    QCOMPARE(VessaTool::saveDeviceCsv(csvPath(), model, columns, { 3, 1, 7, -1 }), CsvSaveResult::Saved);
    QCOMPARE(readFile(csvPath()), QByteArray("SN,MAC\nSN4,00-11-22-00-00-04\nSN2,00-11-22-00-00-02\n"));

    const QString headerOnly = dir.filePath(QStringLiteral("none.csv"));
    QCOMPARE(VessaTool::saveDeviceCsv(headerOnly, model, columns, QVector<int>()), CsvSaveResult::Saved);
    QCOMPARE(readFile(headerOnly), QByteArray("SN,MAC\n"));
    // init() removes devices.csv only, and this file would turn up in the *.csv* listing of
    // failedWriteLeavesNoFile().
    QFile::remove(headerOnly);
}

void tst_DeviceListExport::existingFileIsKept()
{
    DeviceInfoModel model;
    model.addDevice(numberedDevice(1));
    QVERIFY(writeFile(csvPath(), "mine\n"));
    QCOMPARE(VessaTool::saveDeviceCsv(csvPath(), model, VessaTool::csvColumns(model), { 0 }), CsvSaveResult::FileExists);
    QCOMPARE(readFile(csvPath()), QByteArray("mine\n"));
}

void tst_DeviceListExport::unwritablePlaceFails_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("missing folder") << QStringLiteral("absent");
    QTest::newRow("file as folder") << QStringLiteral("plain.txt");
}

void tst_DeviceListExport::unwritablePlaceFails()
{
    QFETCH(QString, folder);
    // Gives the second case a plain file where its path needs a folder; the first case ignores it.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("plain.txt")), "x"));
    DeviceInfoModel model;
    model.addDevice(numberedDevice(1));
    const QString path = dir.filePath(folder + QStringLiteral("/devices.csv"));
    QCOMPARE(VessaTool::saveDeviceCsv(path, model, VessaTool::csvColumns(model), { 0 }), CsvSaveResult::Failed);
    QVERIFY(!QFile::exists(path));
}

void tst_DeviceListExport::failedWriteLeavesNoFile_data()
{
    QTest::addColumn<int>("devices");
    QTest::addColumn<int>("room");
    // Under init()'s baseline a line has 24 columns, so fifty lines hold 1150 commas alone, more
    // than the room.
    QTest::newRow("fifty devices, 1000 bytes of room") << 50 << 1000;
    // A header alone stays in a buffer until the file is closed.
    QTest::newRow("the header alone, 10 bytes of room") << 0 << 10;
}

void tst_DeviceListExport::failedWriteLeavesNoFile()
{
    QFETCH(int, devices);
    QFETCH(int, room);
    DeviceInfoModel model;
    QVector<int> rows;
    for (int n = 0; n < devices; ++n) {
        model.addDevice(numberedDevice(n + 1));
        rows.append(n);
    }

    // The process may write no more than the room into any file: the export fails half-way.
    CsvSaveResult result = CsvSaveResult::Saved;
    {
        // Kept in a block of its own so that the limit object is gone before the checks below run.
        const FileSizeLimit limit(room);
        QVERIFY(limit.isSet());
        result = VessaTool::saveDeviceCsv(csvPath(), model, VessaTool::csvColumns(model), rows);
    }

    QCOMPARE(result, CsvSaveResult::Failed);
    QVERIFY(!QFile::exists(csvPath()));
    // The trailing * also catches a temporary file named after the target, such as
    // devices.csv.AbC123.
    QCOMPARE(QDir(dir.path()).entryList({ QStringLiteral("*.csv*") }), QStringList());
}

// Supplies main() with the application object that installTranslator() needs. The moc output is
// included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_DeviceListExport)
#include "tst_DeviceListExport.moc"
