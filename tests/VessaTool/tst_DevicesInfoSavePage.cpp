/*
 * Drives the save page the way a user would: it fills the two line edits, clicks the confirm
 * button, then compares the recorded warning messages, the dialog result and the files left in a
 * temporary folder. init builds a fresh model of five devices and installs a recorder that
 * collects the warnings; cleanup removes both and deletes the exported files, so that one test's
 * output does not reach the next. The Excel export is called directly on the page, under an ODBC
 * set-up that names no driver. Widgets are found by object name, so the names used here must match
 * those in the page.
 */
#include "DevicesInfoSavePage.h"
#include "WarningDialog.h"

#include "DeviceListExport.h"

#include "DeviceTableTestData.h"
#include "ModalAnswerer.h"

#include "Button/FilePathButton.h"
#include "LineEdit/MultiStateLineEdit.h"
#include "Progress/Progress.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QtTest>

using VessaTool::DeviceInfoModel;
using VessaTool::DevicesInfoSavePage;
using VessaTool::WarningDialog;
using namespace DeviceTableTestData;

namespace {
// The header and line of the second device with only the first columns checked by the tests.
const QByteArray headerStart = "Index,Device Type,Activate,IPv4 Address,";
}

// Qt Test runs the slots in the order they are declared, with init and cleanup around each data
// row. A slot ending in _data supplies the rows for the slot whose name it extends.
class tst_DevicesInfoSavePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void confirmWritesTickedDevices();
    void nothingTickedWritesHeaderOnly();
    void refusals_data();
    void refusals();
    void pressClearsMark();
    void deviceLeavingWhileOpenIsLeftOut();
    void folderChooser();
    void longFolderShowsItsEnd();
    void fileNameIsLimited();
    void excelRefusalsAndFailure();
    void manyDevicesExportUnderProgress_data();
    void manyDevicesExportUnderProgress();

private:
    // findChild gives null when no child has this name and type. The callers use the result
    // directly, so a renamed widget ends the run instead of failing one check.
    kelui::MultiStateLineEdit* field(DevicesInfoSavePage& page, const char* name) const
    {
        return page.findChild<kelui::MultiStateLineEdit*>(QLatin1String(name));
    }
    QLabel* hint(DevicesInfoSavePage& page, const char* name) const { return page.findChild<QLabel*>(QLatin1String(name)); }
    // setText replaces the whole text and does not go through key events; fileNameIsLimited types
    // its text instead.
    void fill(DevicesInfoSavePage& page, const QString& name, const QString& folder) const
    {
        field(page, "m_lineEditFilename")->setText(name);
        field(page, "m_lineEditFilepath")->setText(folder);
    }
    // The click is handled before mouseClick returns, so messages, result and files can be checked
    // on the next line.
    void confirm(DevicesInfoSavePage& page) const { QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton); }
    // A text that ends in a newline gives one more, empty, piece: a header and two device lines
    // split into four entries.
    QStringList lines(const QString& path) const { return QString::fromUtf8(readFile(path)).split(QLatin1Char('\n')); }

    QTemporaryDir odbcDir;
    QTemporaryDir dir;
    // Made by init and deleted by cleanup, so it is valid only inside a test method. The pages
    // made there are locals and are gone before it.
    DeviceInfoModel* model = nullptr;
    // Filled by the recorder that init installs, in the order the warnings come.
    QVector<WarningDialog::Message> messages;
};

void tst_DevicesInfoSavePage::initTestCase()
{
    // The alert icons and the folder button's images come from the skin, as in the running tool.
    QPluginLoader skin(qEnvironmentVariable("VESSA_RUN_DIR") + QStringLiteral("/plugins/skins/libCommonSkin.so"));
    // The loader going out of scope does not unload the plugin, so its pictures stay available to
    // the later tests.
    QVERIFY2(skin.load(), qPrintable(skin.errorString()));
    // An ODBC set-up without drivers: the Excel export has nothing to write through.
    QVERIFY(odbcDir.isValid());
    // unixODBC looks for its system configuration in this folder. It is empty, so the driver name
    // in the connection string leads nowhere. The folder is a member so that it lasts as long as
    // the setting.
    qputenv("ODBCSYSINI", QFile::encodeName(odbcDir.path()));
}

void tst_DevicesInfoSavePage::init()
{
    QVERIFY(dir.isValid());
    QVERIFY(prepareProgramFolder(dir.path(), 1, 0));
    model = new DeviceInfoModel(this);
    // Rows count from 0 and devices from 1: row 1 holds device 002 and row 3 holds device 004.
    for (int n = 1; n <= 5; ++n)
        model->addDevice(numberedDevice(n));
    messages.clear();
    WarningDialog::setRecorder([this](const WarningDialog::Message& message) { messages.append(message); });
}

void tst_DevicesInfoSavePage::cleanup()
{
    // The recorder captures this test object, so it must not stay installed after the test.
    WarningDialog::setRecorder(nullptr);
    kelui::FilePathButton::SetChooser(nullptr);
    // Deleting the model also takes it out of this object's children, so it is not deleted a
    // second time at the end.
    delete model;
    // The taken.csv and taken.xls files that some tests write go too. Left behind, taken.csv would
    // upset the folder listing that the cancelled export expects to be empty.
    for (const QString& file : QDir(dir.path()).entryList({ QStringLiteral("*.csv"), QStringLiteral("*.xls") }))
        QFile::remove(dir.filePath(file));
}

void tst_DevicesInfoSavePage::confirmWritesTickedDevices()
{
    DevicesInfoSavePage page(model);
    page.setCheckedRows({ 1, 3 });
    fill(page, QStringLiteral("devices"), dir.path());
    confirm(page);

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).kind, int(WarningDialog::Success));
    QCOMPARE(messages.at(0).text, QStringLiteral("Saving succeed."));
    QCOMPARE(messages.at(0).position, page.warningPosition());
    QCOMPARE(page.result(), int(QDialog::Accepted));

    const QStringList written = lines(dir.filePath(QStringLiteral("devices.csv")));
    // The header, the two ticked devices and the empty piece after the last newline.
    QCOMPARE(written.size(), 4);
    QVERIFY(written.at(0).startsWith(QLatin1String(headerStart)));
    QVERIFY(written.at(1).startsWith(QStringLiteral("002,IPC-B120,Activated,192.0.2.2,")));
    QVERIFY(written.at(2).startsWith(QStringLiteral("004,IPC-B120,Activated,192.0.2.4,")));
    QCOMPARE(written.at(3), QString());
}

void tst_DevicesInfoSavePage::nothingTickedWritesHeaderOnly()
{
    DevicesInfoSavePage page(model);
    // The folder is given with a trailing slash here and without one in the other tests; both must
    // lead to a file directly inside it.
    fill(page, QStringLiteral("none"), dir.path() + QLatin1Char('/'));
    confirm(page);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).text, QStringLiteral("Saving succeed."));
    const QStringList written = lines(dir.filePath(QStringLiteral("none.csv")));
    // Only the header and the empty piece after its newline. An export without ticked rows still
    // succeeds.
    QCOMPARE(written.size(), 2);
    QVERIFY(written.at(0).startsWith(QLatin1String(headerStart)));
}

void tst_DevicesInfoSavePage::manyDevicesExportUnderProgress_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("written whole") << false;
    QTest::newRow("cancelled") << true;
}

// More devices than are written at once: under the progress dialog, with the same lines as the
// export at once; cancelled there, nothing is left in the folder and the page stays open.
void tst_DevicesInfoSavePage::manyDevicesExportUnderProgress()
{
    QFETCH(bool, cancel);
    // Enough rows that writing their lines takes many slices of the event loop on any machine.
    constexpr int Devices = 40000;
    // init has already added devices 1 to 5, so counting starts at 6 to reach 40000 in all.
    QVector<VessaDeviceInfo> records;
    for (int n = 6; n <= Devices; ++n)
        records.append(numberedDevice(n));
    model->addDevices(records);
    // Rows 0, 2, 4 and so on up to 39998, which makes 20000 ticked devices.
    QVector<int> rows;
    for (int row = 0; row < Devices; row += 2)
        rows.append(row);
    DevicesInfoSavePage page(model);
    page.setCheckedRows(rows);
    fill(page, QStringLiteral("many"), dir.path());
    // It must exist before the confirm click, because the progress dialog opens and closes while
    // that click is still being handled.
    ModalAnswerer<kelui::Progress> progress([cancel](kelui::Progress* dialog, int) {
        if (cancel)
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    confirm(page);

    // One run shows that the dialog really came up; without this check an export at once would
    // pass the uncancelled row unnoticed.
    QCOMPARE(progress.runs, 1);
    if (cancel) {
        QVERIFY(messages.isEmpty());
        QCOMPARE(page.result(), int(QDialog::Rejected));
        // Hidden and system files are listed as well, so a partly written file under a dot name
        // would also be found if it ends in .csv.
        QCOMPARE(QDir(dir.path()).entryList({ QStringLiteral("*.csv") }, QDir::Files | QDir::Hidden | QDir::System), QStringList());
        return;
    }
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).text, QStringLiteral("Saving succeed."));
    QCOMPARE(page.result(), int(QDialog::Accepted));
    const QString atOnce = dir.filePath(QStringLiteral("at-once.csv"));
    // The expected bytes come from writing the same rows with a direct call, into a second file
    // that cleanup deletes.
    QCOMPARE(VessaTool::saveDeviceCsv(atOnce, *model, VessaTool::csvColumns(*model), rows), VessaTool::CsvSaveResult::Saved);
    const QByteArray written = readFile(dir.filePath(QStringLiteral("many.csv")));
    // 40000 / 2 device lines and the header: 20001 newlines.
    QCOMPARE(written.count('\n'), Devices / 2 + 1);
    QVERIFY(written == readFile(atOnce));
}

void tst_DevicesInfoSavePage::refusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("markedField");
    // The widgets that must show the mark. Both are empty where the refusal belongs to neither
    // field, and then both fields must stay normal.
    QTest::addColumn<QString>("markedHint");

    const QString folder = dir.path();
    QTest::newRow("no name") << QString() << folder << QStringLiteral("Please input file name.") << QStringLiteral("m_lineEditFilename")
                             << QStringLiteral("m_labelHintFileName");
    QTest::newRow("no folder") << QStringLiteral("devices") << QString() << QStringLiteral("Please input file path.") << QStringLiteral("m_lineEditFilepath")
                               << QStringLiteral("m_labelHintFilePath");
    QTest::newRow("file exists") << QStringLiteral("taken") << folder << QStringLiteral("The file name has been used, please change it") << QString()
                                 << QString();
    QTest::newRow("missing folder") << QStringLiteral("devices") << folder + QStringLiteral("/absent") << QStringLiteral("Saving failed.") << QString()
                                    << QString();
    // The test method makes the folder sub, so this name would lead to a file that can be written.
    // The refusal must come from the name, not from a missing folder.
    QTest::newRow("separator in name") << QStringLiteral("sub/devices") << folder << QStringLiteral("Saving failed.") << QString() << QString();
}

void tst_DevicesInfoSavePage::refusals()
{
    QFETCH(QString, name);
    QFETCH(QString, folder);
    QFETCH(QString, text);
    QFETCH(QString, markedField);
    QFETCH(QString, markedHint);
    // Written for each data row, not just for the "file exists" one, so the listing at the end
    // expects the same single file every time.
    QVERIFY(writeFile(dir.filePath(QStringLiteral("taken.csv")), "mine\n"));
    // mkpath also succeeds when the folder is already there, as it is from the second data row on;
    // cleanup removes only files.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("sub")));

    DevicesInfoSavePage page(model);
    page.setCheckedRows({ 0 });
    fill(page, name, folder);
    confirm(page);

    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.at(0).kind, int(WarningDialog::Error));
    QCOMPARE(messages.at(0).text, text);
    // Rejected is also the result of a dialog that has not been answered, so this shows that the
    // page did not accept.
    QCOMPARE(page.result(), int(QDialog::Rejected));
    for (const char* edit : { "m_lineEditFilename", "m_lineEditFilepath" })
        QCOMPARE(field(page, edit)->property("state").toString(), QLatin1String(edit) == markedField ? QStringLiteral("Error") : QStringLiteral("Normal"));
    // Asked for by value, the pixmap of a label without one is a null pixmap, so isNull tells
    // whether the alert icon is shown.
    for (const char* label : { "m_labelHintFileName", "m_labelHintFilePath" })
        QCOMPARE(!hint(page, label)->pixmap(Qt::ReturnByValue).isNull(), QLatin1String(label) == markedHint);
    QCOMPARE(readFile(dir.filePath(QStringLiteral("taken.csv"))), QByteArray("mine\n"));
    QCOMPARE(QDir(dir.path()).entryList({ QStringLiteral("*.csv") }, QDir::Files, QDir::Name), QStringList(QStringLiteral("taken.csv")));
    QVERIFY(QDir(dir.filePath(QStringLiteral("sub"))).isEmpty());
}

void tst_DevicesInfoSavePage::pressClearsMark()
{
    DevicesInfoSavePage page(model);
    // Both fields are empty, yet the check below finds the name marked: the name is asked for
    // first.
    fill(page, QString(), QString());
    confirm(page);
    kelui::MultiStateLineEdit* name = field(page, "m_lineEditFilename");
    QCOMPARE(name->property("state").toString(), QStringLiteral("Error"));
    QTest::mouseClick(name, Qt::LeftButton);
    QCOMPARE(name->property("state").toString(), QStringLiteral("Normal"));
    QVERIFY(hint(page, "m_labelHintFileName")->pixmap(Qt::ReturnByValue).isNull());

    // With a name given, only the empty folder is left to refuse.
    fill(page, QStringLiteral("devices"), QString());
    confirm(page);
    kelui::MultiStateLineEdit* folder = field(page, "m_lineEditFilepath");
    QCOMPARE(folder->property("state").toString(), QStringLiteral("Error"));
    // An empty answer stands for a chooser closed without a choice. The mark must therefore go by
    // the press itself, not by a new path.
    kelui::FilePathButton::SetChooser([](kelui::FilePathButton::PathKind, QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    QTest::mouseClick(page.findChild<kelui::FilePathButton*>(QStringLiteral("m_btnFilepath")), Qt::LeftButton);
    QCOMPARE(folder->property("state").toString(), QStringLiteral("Normal"));
    QVERIFY(hint(page, "m_labelHintFilePath")->pixmap(Qt::ReturnByValue).isNull());
}

void tst_DevicesInfoSavePage::deviceLeavingWhileOpenIsLeftOut()
{
    DevicesInfoSavePage page(model);
    page.setCheckedRows({ 1, 3 });
    // Device 2 was ticked as row 1. After its removal and the descending sort the rows read SN5,
    // SN4, SN3, SN1. Ticks kept as the numbers 1 and 3 would now write SN4 and SN1, while ticks
    // that follow their devices write SN4 alone.
    model->removeDevice(numberedDevice(2));
    model->sort(model->getColumn(DeviceInfoModel::SerialNumberColumn), Qt::DescendingOrder);
    fill(page, QStringLiteral("devices"), dir.path());
    confirm(page);

    const QStringList written = lines(dir.filePath(QStringLiteral("devices.csv")));
    // The header, device 4 and the empty piece after the last newline.
    QCOMPARE(written.size(), 3);
    QVERIFY2(written.at(1).contains(QStringLiteral(",SN4,")), qPrintable(written.at(1)));
}

void tst_DevicesInfoSavePage::folderChooser()
{
    const QString chosen = dir.filePath(QStringLiteral("exports"));
    QString offered;
    // Notes the start folder it is given and answers only a request for a folder, so asking for
    // another kind of path would leave the field without the chosen one.
    kelui::FilePathButton::SetChooser([&](kelui::FilePathButton::PathKind kind, QWidget*, const QString&, const QString& start, const QString&) {
        offered = start;
        return kind == kelui::FilePathButton::PathKind::Folder ? chosen : QString();
    });
    {
        // The first page is closed by the end of this block, so the next one can know the folder
        // only from what was remembered outside the page.
        DevicesInfoSavePage page(model);
        QTest::mouseClick(page.findChild<kelui::FilePathButton*>(QStringLiteral("m_btnFilepath")), Qt::LeftButton);
        QCOMPARE(field(page, "m_lineEditFilepath")->text(), chosen + QLatin1Char('/'));
    }
    DevicesInfoSavePage next(model);
    // The field ends in a slash just after choosing, but a new page shows the remembered folder
    // without it, and hands it to the chooser in that form.
    QCOMPARE(field(next, "m_lineEditFilepath")->text(), chosen);
    QTest::mouseClick(next.findChild<kelui::FilePathButton*>(QStringLiteral("m_btnFilepath")), Qt::LeftButton);
    QCOMPARE(offered, chosen);
}

void tst_DevicesInfoSavePage::longFolderShowsItsEnd()
{
    // The angle brackets matter: put into a rich-text tool tip unescaped, "<2026>" could be taken
    // for a tag and drop out of the path.
    const QString chosen = dir.filePath(QStringLiteral("site survey <2026>/building C/second floor/cameras"));
    kelui::FilePathButton::SetChooser([&](kelui::FilePathButton::PathKind, QWidget*, const QString&, const QString&, const QString&) { return chosen; });
    DevicesInfoSavePage page(model);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QTest::mouseClick(page.findChild<kelui::FilePathButton*>(QStringLiteral("m_btnFilepath")), Qt::LeftButton);

    kelui::MultiStateLineEdit* folder = field(page, "m_lineEditFilepath");
    QCOMPARE(folder->text(), chosen + QLatin1Char('/'));
    // A line edit scrolls to keep its cursor in view, so a cursor after the last character makes
    // the end of a long path visible.
    QCOMPARE(folder->cursorPosition(), folder->text().size());
    QTextDocument tip;
    // Reading the tip as HTML and back to plain text must give the exact path, which proves its
    // special characters were escaped.
    tip.setHtml(folder->toolTip());
    QCOMPARE(tip.toPlainText(), folder->text());
}

void tst_DevicesInfoSavePage::fileNameIsLimited()
{
    DevicesInfoSavePage page(model);
    kelui::MultiStateLineEdit* name = field(page, "m_lineEditFilename");
    // Typed key by key: of the 33 characters the last is dropped and 32 remain.
    QTest::keyClicks(name, QString(33, QLatin1Char('n')));
    QCOMPARE(name->text(), QString(32, QLatin1Char('n')));
}

void tst_DevicesInfoSavePage::excelRefusalsAndFailure()
{
    QVERIFY(writeFile(dir.filePath(QStringLiteral("taken.xls")), "mine"));
    DevicesInfoSavePage page(model);
    page.setCheckedRows({ 0 });
    fill(page, QStringLiteral("taken"), dir.path());
    // The page is used again for the second export, so a refusal must leave it open and able to
    // work.
    page.onSaveDevicesInfo();
    // No Excel driver is set up, so the workbook cannot be made.
    fill(page, QStringLiteral("book"), dir.path());
    page.onSaveDevicesInfo();

    QCOMPARE(messages.size(), 2);
    // The messages differ although no driver is available in either case: a taken name is reported
    // as such, not as a failed save.
    QCOMPARE(messages.at(0).text, QStringLiteral("The file name has been used, please change it"));
    QCOMPARE(messages.at(1).text, QStringLiteral("Saving failed."));
    QCOMPARE(page.result(), int(QDialog::Rejected));
}

// The class with Q_OBJECT stands in a source file, so its moc output has to be included below it;
// without that its meta-object would be undefined at link time.
QTEST_MAIN(tst_DevicesInfoSavePage)
#include "tst_DevicesInfoSavePage.moc"
