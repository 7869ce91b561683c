#include "ExcelManager.h"

#include "DeviceTableTestData.h"
#include "FullDisk.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>
#include <QtTest>

#include <numeric>

#ifdef __SANITIZE_ADDRESS__
// The ODBC driver manager loads and unloads its driver several times in this test. What the driver
// keeps for good is recorded by the fast unwinder with frames in a module that is gone by exit, so no
// suppression can name it; the slow unwinder records the driver manager's own frames, which the
// suppressions name.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
#endif

using VessaTool::DeviceInfoModel;
using VessaTool::ExcelManager;
using namespace DeviceTableTestData;

namespace {
// What the recording driver saw, and the statement it is to refuse.
struct DriverLog {
    // The calls in order, each beginning with open, prepare, exec or close; the tests compare
    // these texts and count them.
    QStringList calls;
    // Either "open", the first word of a statement, or the beginning of a logged exec call. Empty
    // refuses nothing.
    QString refuse;
    // Whether opening begins the workbook that the connection string names, as the Excel driver
    // does; each row written then adds its ID to it.
    bool beginsWorkbook = false;
    // Taken from the connection string on opening; empty as long as beginsWorkbook is off.
    QString workbook;
};
// Global because Qt creates the driver and its results itself, so a test has no other way to reach
// them.
DriverLog driverLog;

// Logs what is prepared and executed and holds no rows of its own.
class RecordingResult : public QSqlResult {
public:
    explicit RecordingResult(const QSqlDriver* driver)
        : QSqlResult(driver)
    {
    }

protected:
    bool prepare(const QString& query) override
    {
        driverLog.calls.append(QStringLiteral("prepare ") + query);
        // The space makes it match a whole first word: "CREATE" refuses "CREATE TABLE ...". With
        // nothing to refuse the comparison is against a single space, which no statement here
        // starts with.
        return !query.startsWith(driverLog.refuse + QLatin1Char(' '));
    }
    // Each row is logged with its placeholder names, for example "exec :2=003 :3=SN3". CREATE
    // TABLE binds nothing and is logged as "exec " with nothing after it.
    bool exec() override
    {
        QStringList values;
        for (int i = 0; i < boundValues().size(); ++i)
            values.append(boundValueName(i) + QLatin1Char('=') + boundValue(i).toString());
        const QString call = QStringLiteral("exec ") + values.join(QLatin1Char(' '));
        driverLog.calls.append(call);
        // "exec" refuses every row, "exec :2=002" the row of that ID.
        if (!values.isEmpty() && !driverLog.refuse.isEmpty() && call.startsWith(driverLog.refuse))
            return false;
        // Append keeps what is already there: after two rows "begun" has become "begun 001 002".
        // Value 0 is the first one bound, the ID.
        QFile workbook(driverLog.workbook);
        if (!values.isEmpty() && driverLog.beginsWorkbook && workbook.open(QIODevice::Append))
            workbook.write(' ' + boundValue(0).toString().toLatin1());
        return true;
    }
    // An empty result: every fetch fails, and -1 is Qt's answer for a size that is not known.
    QVariant data(int) override { return {}; }
    bool isNull(int) override { return true; }
    bool reset(const QString&) override { return false; }
    bool fetch(int) override { return false; }
    bool fetchFirst() override { return false; }
    bool fetchLast() override { return false; }
    int size() override { return -1; }
    int numRowsAffected() override { return 1; }
    QSqlRecord record() const override { return {}; }
};

class RecordingDriver : public QSqlDriver {
public:
    // Without named placeholders Qt would turn ":2" into "?" before calling prepare, and the log
    // would show a different statement.
    bool hasFeature(DriverFeature feature) const override { return feature == PreparedQueries || feature == NamedPlaceholders; }
    // The call is logged even when it is refused, so a failed connection leaves exactly one entry.
    bool open(const QString& name, const QString&, const QString&, const QString&, int, const QString&) override
    {
        driverLog.calls.append(QStringLiteral("open ") + name);
        const bool opened = driverLog.refuse != QLatin1String("open");
        if (opened && driverLog.beginsWorkbook) {
            // DBQ is the last entry of the connection string, so everything after its four
            // characters is the path of the workbook.
            driverLog.workbook = name.mid(name.indexOf(QLatin1String("DBQ=")) + 4);
            QFile workbook(driverLog.workbook);
            if (workbook.open(QIODevice::WriteOnly))
                workbook.write("begun");
        }
        // The open state decides whether close is logged later, and a refused connection must not
        // count as open.
        setOpen(opened);
        setOpenError(!opened);
        return opened;
    }
    void close() override
    {
        // Qt may close a connection again when it drops it; only the close that ends an open
        // connection is logged.
        if (isOpen())
            driverLog.calls.append(QStringLiteral("close"));
        setOpen(false);
    }
    QSqlResult* createResult() const override { return new RecordingResult(this); }
};

// Puts the recording driver in place of Qt's ODBC driver for one test.
struct RecordingDriverInstalled {
    // Resets the log as well, so a test sets refuse and beginsWorkbook after creating this object,
    // not before.
    RecordingDriverInstalled()
    {
        driverLog = DriverLog();
        QSqlDatabase::registerSqlDriver(QStringLiteral("QODBC"), new QSqlDriverCreator<RecordingDriver>);
    }
    ~RecordingDriverInstalled() { QSqlDatabase::registerSqlDriver(QStringLiteral("QODBC"), nullptr); }
};

// The text expected from the export. The folder must end with a slash, as it is joined straight to
// the name. The parts are added rather than filled in with arg, so a name such as "book %1" stays
// as it is.
QString connectionString(const QString& name, const QString& folder)
{
    return QStringLiteral("DRIVER={Microsoft Excel Driver (*.xls)};DSN='';FIRSTROWHASNAMES=1;READONLY=FALSE;CREATE_DB=\"") + name
        + QStringLiteral(".xls\";DBQ=") + folder + name + QStringLiteral(".xls");
}
}

class tst_ExcelManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void workbookThroughOdbc();
    void cloudColumnsLeftOutThroughOdbc();
    void refusedStatementThroughOdbc();
    void statementsAndBoundValues();
    void everyModelRowWithEveryColumn();
    void refusedNames_data();
    void refusedNames();
    void failureClosesAndRemovesConnection_data();
    void failureClosesAndRemovesConnection();
    void existingWorkbookIsNeverWritten();
    void fullDiskFailsTheExport();

private:
    // The workbook of the SQLite driver standing in for the Excel driver; the connection string's empty DSN names it.
    QString workbookPath() const { return odbcDir.filePath(QStringLiteral("workbook.sqlite")); }
    QStringList sheetRows(const QString& sheet) const;
    QString sheetDefinition(const QString& sheet) const;

    QTemporaryDir odbcDir;
    QTemporaryDir dir;
    // The temporary folder with a trailing slash, the form in which the export is handed it.
    QString folder;
    // Kept after a test and replaced by the next init; the last one is deleted with this object,
    // its parent.
    DeviceInfoModel* model = nullptr;
};

void tst_ExcelManager::initTestCase()
{
    QVERIFY(odbcDir.isValid());
    // The section name must equal the DRIVER entry of the connection string, since the driver
    // manager looks the library up by it. The SQLite ODBC driver has to be installed at this path.
    QVERIFY(writeFile(
        odbcDir.filePath(QStringLiteral("odbcinst.ini")), "[Microsoft Excel Driver (*.xls)]\nDriver=/usr/lib/x86_64-linux-gnu/odbc/libsqlite3odbc.so\n"));
    // The connection string says DSN='', and the two quote characters themselves are the name
    // looked up, hence a section called ''.
    QVERIFY(writeFile(odbcDir.filePath(QStringLiteral("odbc.ini")), "['']\nDatabase=" + workbookPath().toUtf8() + "\n"));
    // Set before the first ODBC connection is made, so the driver manager finds these two files
    // and not the system's.
    qputenv("ODBCSYSINI", QFile::encodeName(odbcDir.path()));
    QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QODBC")));
}

void tst_ExcelManager::init()
{
    QVERIFY(dir.isValid());
    folder = dir.path() + QLatin1Char('/');
    QVERIFY(prepareProgramFolder(dir.path(), 1, 0));
    // The sheets of all ODBC tests go into this one file. A "devices" sheet left from an earlier
    // test would make the next CREATE TABLE fail.
    QFile::remove(workbookPath());
    // A workbook a failed export left stays where it was written.
    for (const QString& left : QDir(folder).entryList({ QStringLiteral("*.xls") }, QDir::Files))
        QVERIFY(QFile::remove(folder + left));
    delete model;
    model = new DeviceInfoModel(this);
    // Row 0 holds device 001 and row 7 device 008.
    for (int n = 1; n <= 8; ++n)
        model->addDevice(numberedDevice(n));
}

// Gives each row as its cells joined with "|". The list is also empty when the file or the sheet
// cannot be read, so a check for no rows needs a check of the sheet's definition beside it.
QStringList tst_ExcelManager::sheetRows(const QString& sheet) const
{
    QStringList rows;
    {
        // The connection and the query live in a block of their own because both must be gone
        // before removeDatabase, or Qt warns that the connection is still in use.
        QSqlDatabase workbook = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        workbook.setDatabaseName(workbookPath());
        if (workbook.open()) {
            QSqlQuery query(QStringLiteral("SELECT * FROM [%1]").arg(sheet), workbook);
            while (query.next()) {
                QStringList cells;
                for (int i = 0; i < query.record().count(); ++i)
                    cells.append(query.value(i).toString());
                rows.append(cells.join(QLatin1Char('|')));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return rows;
}

// Returns the CREATE TABLE text as SQLite keeps it, or an empty string when there is no such
// sheet.
QString tst_ExcelManager::sheetDefinition(const QString& sheet) const
{
    QString definition;
    {
        QSqlDatabase workbook = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        workbook.setDatabaseName(workbookPath());
        if (workbook.open()) {
            QSqlQuery query(workbook);
            // Here the sheet name is an ordinary value and can be bound; in sheetRows it is a
            // table name, which cannot.
            query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"));
            query.addBindValue(sheet);
            if (query.exec() && query.next())
                definition = query.value(0).toString();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return definition;
}

void tst_ExcelManager::workbookThroughOdbc()
{
    ExcelManager excel;
    QVERIFY(excel.exportRows(QStringLiteral("devices"), folder, model, { 3, 7 }));
    // The export's named connection must be gone after success as well as after failure.
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("excelexport")));

    const QString definition = sheetDefinition(QStringLiteral("devices"));
    QVERIFY2(
        definition.startsWith(QStringLiteral("CREATE TABLE [devices] ([ID] char(64),[Device Type] char(64),[Activate] char(64),")), qPrintable(definition));
    QVERIFY(definition.contains(QStringLiteral(",[Device Serial Number] char(64),")));
    QVERIFY(definition.endsWith(QStringLiteral(",[Support Calvex] char(64),[Calvex Status] char(64))")));

    // Rows 3 and 7 of the model are devices 004 and 008.
    const QStringList rows = sheetRows(QStringLiteral("devices"));
    QCOMPARE(rows.size(), 2);
    QVERIFY2(rows.at(0).startsWith(QStringLiteral("004|IPC-B120|Activated|192.0.2.4| 8000|N/A|")), qPrintable(rows.at(0)));
    QVERIFY(rows.at(0).contains(QStringLiteral("|SN4|255.255.255.0|00-11-22-00-00-04|")));
    QVERIFY(rows.at(1).startsWith(QStringLiteral("008|")));

    // No rows still makes a sheet: it has a definition but nothing in it.
    QVERIFY(excel.exportRows(QStringLiteral("empty"), folder, model, {}));
    QCOMPARE(sheetRows(QStringLiteral("empty")), QStringList());
    QVERIFY(!sheetDefinition(QStringLiteral("empty")).isEmpty());
}

void tst_ExcelManager::cloudColumnsLeftOutThroughOdbc()
{
    // Differs from init in the last argument only. With it the sheet ends at the IPv4 DHCP column,
    // and the Calvex columns are missing.
    QVERIFY(prepareProgramFolder(dir.path(), 1, 1));
    ExcelManager excel;
    QVERIFY(excel.exportRows(QStringLiteral("devices"), folder, model, { 0 }));
    QVERIFY(sheetDefinition(QStringLiteral("devices")).endsWith(QStringLiteral(",[IPv4 DHCP] char(64))")));
    QVERIFY(sheetRows(QStringLiteral("devices")).at(0).endsWith(QStringLiteral("|No|No|No|OFF")));
}

void tst_ExcelManager::refusedStatementThroughOdbc()
{
    ExcelManager excel;
    QVERIFY(excel.exportRows(QStringLiteral("devices"), folder, model, { 0 }));
    // The sheet exists already: the driver refuses the second CREATE TABLE.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QODBCResult::exec: Unable to execute statement")));
    // The same name can be tried again because the SQLite driver writes its own file and no
    // devices.xls appears in the folder. The refusal therefore comes from the statement, not from
    // a check for an existing workbook.
    QVERIFY(!excel.exportRows(QStringLiteral("devices"), folder, model, { 1 }));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("excelexport")));
    // Only the row of the first export is there; the second never got as far as its insert.
    QCOMPARE(sheetRows(QStringLiteral("devices")).size(), 1);
}

void tst_ExcelManager::statementsAndBoundValues()
{
    RecordingDriverInstalled recording;
    // Only the ID, device type and activation columns, so the statements stay readable.
    QStandardItemModel small(0, 4);
    // The first column has no header and is left out. The placeholders count model columns from 1,
    // so the columns at index 1, 2 and 3 become :2, :3 and :4.
    const QStringList headers = { QString(), QStringLiteral("ID"), QStringLiteral("Serial Number"), QStringLiteral("Activate") };
    small.setHorizontalHeaderLabels(headers);
    for (int row = 0; row < 3; ++row) {
        small.appendRow({ new QStandardItem, new QStandardItem(QStringLiteral("00%1").arg(row + 1)), new QStandardItem(QStringLiteral("SN%1").arg(row + 1)),
            new QStandardItem(QStringLiteral("x,\"y\"")) });
    }

    ExcelManager excel;
    // The rows are asked for as 2 then 0 and must come out in that order, 003 before 001. The "%1"
    // in the name must survive the building of every statement.
    QVERIFY(excel.exportRows(QStringLiteral("book %1"), QStringLiteral("/data/"), &small, { 2, 0 }));
    // "Serial Number" in the model becomes "Device Serial Number" in the sheet. The comma and
    // quotes in the last value arrive unchanged, because values are bound and not written into the
    // statement.
    const QStringList expected = {
        QStringLiteral("open ") + connectionString(QStringLiteral("book %1"), QStringLiteral("/data/")),
        QStringLiteral("prepare CREATE TABLE [book %1] ([ID] char(64),[Device Serial Number] char(64),[Activate] char(64))"),
        QStringLiteral("exec "),
        QStringLiteral("prepare INSERT INTO [book %1] (\"ID\",\"Device Serial Number\",\"Activate\")VALUES(:2,:3,:4)"),
        QStringLiteral("exec :2=003 :3=SN3 :4=x,\"y\""),
        QStringLiteral("exec :2=001 :3=SN1 :4=x,\"y\""),
        QStringLiteral("close"),
    };
    QCOMPARE(driverLog.calls, expected);
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("excelexport")));
}

void tst_ExcelManager::everyModelRowWithEveryColumn()
{
    QVERIFY(prepareProgramFolder(dir.path(), 1, 1));
    RecordingDriverInstalled recording;
    ExcelManager excel;
    QVERIFY(excel.exportModel(QStringLiteral("all"), folder, model));
    // Under the same set-up exportRows leaves these columns out, while exportModel writes every
    // column.
    QVERIFY(driverLog.calls.at(1).endsWith(QStringLiteral("[Support Calvex] char(64),[Calvex Status] char(64))")));
    // The pattern needs a bound :2, so the exec of CREATE TABLE is not counted as a row.
    QCOMPARE(driverLog.calls.filter(QRegularExpression(QStringLiteral("^exec :2="))).size(), model->rowCount());
    // Entries 0 to 3 are open, prepare, exec and the second prepare; entry 4 is the first row.
    QVERIFY(driverLog.calls.at(4).startsWith(QStringLiteral("exec :2=001 ")));
}

void tst_ExcelManager::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    // The sheet name stands in square brackets, so a closing bracket would end it early.
    QTest::newRow("bracket") << QStringLiteral("a]b") << QStringLiteral("/data/");
    // A semicolon separates the entries of the connection string, so the rest of this name would
    // be read as a driver entry of its own.
    QTest::newRow("semicolon") << QStringLiteral("a;DRIVER=x") << QStringLiteral("/data/");
    // The name also stands between double quotes in the CREATE_DB entry, which this would close.
    QTest::newRow("quote") << QStringLiteral("a\"b") << QStringLiteral("/data/");
    // The folder goes into the DBQ entry, so it needs the same check as the name.
    QTest::newRow("semicolon in folder") << QStringLiteral("book") << QStringLiteral("/data;x/");
}

void tst_ExcelManager::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    RecordingDriverInstalled recording;
    ExcelManager excel;
    QVERIFY(!excel.exportRows(name, folder, model, { 0 }));
    // An empty log shows that the refusal comes before any connection is opened.
    QCOMPARE(driverLog.calls, QStringList());
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("excelexport")));
}

void tst_ExcelManager::failureClosesAndRemovesConnection_data()
{
    QTest::addColumn<QString>("refuse");
    QTest::addColumn<int>("calls");
    // What the workbook holds afterwards: what the driver began it with, and the rows written.
    QTest::addColumn<QByteArray>("workbook");
    // The counts include the refused call and the close after it. A null byte array stands for no
    // file at all, as the driver never opened.
    QTest::newRow("connection") << QStringLiteral("open") << 1 << QByteArray();
    // Open, the refused prepare and close make 3.
    QTest::newRow("create") << QStringLiteral("CREATE") << 3 << QByteArray("begun");
    // Open, prepare and exec of CREATE TABLE, the refused prepare and close make 5.
    QTest::newRow("insert") << QStringLiteral("INSERT") << 5 << QByteArray("begun");
    QTest::newRow("first row") << QStringLiteral("exec") << 6 << QByteArray("begun");
    // The four calls up to the second prepare, the rows 001, 002 and the refused 003, then close:
    // 8. Row 004 is not tried.
    QTest::newRow("third row") << QStringLiteral("exec :2=003") << 8 << QByteArray("begun 001 002");
}

// A refused row ends the export; the rows written before it stay in the workbook.
void tst_ExcelManager::failureClosesAndRemovesConnection()
{
    QFETCH(QString, refuse);
    QFETCH(int, calls);
    QFETCH(QByteArray, workbook);
    RecordingDriverInstalled recording;
    // Set after the recording driver is installed, because installing it clears the log and these
    // settings.
    driverLog.refuse = refuse;
    driverLog.beginsWorkbook = true;
    ExcelManager excel;
    QVERIFY(!excel.exportRows(QStringLiteral("book"), folder, model, { 0, 1, 2, 3 }));
    QCOMPARE(driverLog.calls.size(), calls);
    // A connection that never opened has no close to log; in the other cases closing must be the
    // last thing done.
    QVERIFY(refuse == QLatin1String("open") || driverLog.calls.last() == QLatin1String("close"));
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("excelexport")));
    // isNull and not isEmpty, since null is the mark for a workbook that was never begun.
    QCOMPARE(QFileInfo::exists(folder + QStringLiteral("book.xls")), !workbook.isNull());
    if (!workbook.isNull())
        QCOMPARE(readFile(folder + QStringLiteral("book.xls")), workbook);
}

void tst_ExcelManager::existingWorkbookIsNeverWritten()
{
    RecordingDriverInstalled recording;
    QVERIFY(writeFile(folder + QStringLiteral("book.xls"), "mine"));
    ExcelManager excel;
    QVERIFY(!excel.exportRows(QStringLiteral("book"), folder, model, { 0 }));
    // Both ways into the export must refuse; the empty log below covers the two calls together.
    QVERIFY(!excel.exportModel(QStringLiteral("book"), folder, model));
    QCOMPARE(driverLog.calls, QStringList());
    QCOMPARE(readFile(folder + QStringLiteral("book.xls")), QByteArray("mine"));
}

void tst_ExcelManager::fullDiskFailsTheExport()
{
    // Tops up the eight devices of init to 300.
    for (int n = 9; n <= 300; ++n)
        model->addDevice(numberedDevice(n));
    ExcelManager excel;
    // Starts as true, so the check below can pass only if the export itself reported the failure.
    bool exported = true;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^QODBCResult::exec: Unable to execute statement")));
    {
        // Room for the workbook's first pages, not for three hundred rows.
        const FileSizeLimit limit(16 * 1024);
        QVERIFY(limit.isSet());
        QVector<int> rows(model->rowCount());
        // Fills in the row numbers 0 to 299, so that every device is asked for.
        std::iota(rows.begin(), rows.end(), 0);
        exported = excel.exportRows(QStringLiteral("devices"), folder, model, rows);
    }
    QVERIFY(!exported);
    QVERIFY(!QSqlDatabase::contains(QStringLiteral("excelexport")));
}

QTEST_MAIN(tst_ExcelManager)
#include "tst_ExcelManager.moc"
