/*
 * Exercises the confirmation dialog that lists what became of each device after a change: its
 * fixed parts, row contents and counters, tool tip, two-column Wi-Fi form and column layout. A
 * case takes devices by serial from the stored set, writes results into them, hands the list to a
 * page and then reads the page's model, labels and view. The layout cases go further and paint the
 * shown page into a recorder, so they compare the text that really fits with the text the model
 * holds. Setup data and devices are loaded anew before each case, because a page is built on top
 * of them.
 */
#include "LookCheck.h"
#include "PaintRecorder.h"
#include "PaneTesting.h"
#include "ResultPageTesting.h"

#include "DeviceModifyResultPage.h"
#include "ToolsApplication.h"

#include "Table/TableView.h"
#include "Table/TreeViewWithLeftPixmapDelegate.h"
#include "Title/BaseTitle.h"

#include <QAbstractItemModelTester>
#include <QFontDatabase>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

using VessaTool::DeviceModifyResultPage;

// Qt Test calls initTestCase() once and init() before every test function and again before every
// data row. A slot ending in _data fills the table for the slot of the same name without that
// ending.
class tst_DeviceModifyResultPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void construction_data();
    void construction();
    void listsEveryDeviceWithItsMark_data();
    void listsEveryDeviceWithItsMark();
    void wifiSsidResult();
    void failureTextIsWholeInItsToolTip();
    void columnsReadWhole_data();
    void columnsReadWhole();
    void reasonTakesTheFewestLinesTheRoomAllows();

private:
    // Widgets are found by object name, so renaming one in the page needs the same change here;
    // findChild() gives null when no child has the name.
    static kelui::TableView* view(const DeviceModifyResultPage& page) { return page.findChild<kelui::TableView*>(QStringLiteral("m_tableViewResult")); }
    // The cast gives null if the view's model is anything but a QStandardItemModel, for instance a
    // proxy placed in between.
    static QStandardItemModel* model(const DeviceModifyResultPage& page) { return qobject_cast<QStandardItemModel*>(view(page)->model()); }
    static QString label(const DeviceModifyResultPage& page, const char* name) { return page.findChild<QLabel*>(QLatin1String(name))->text(); }
    // The texts painted wholly inside @p area of @p widget, its lines joined by line breaks.
    static QString paintedIn(QWidget* widget, const QRect& area);

    // One folder serves the whole run; its path goes into each loadSetup() call, and it is removed
    // when the test object is destroyed.
    QTemporaryDir m_folder;
};

void tst_DeviceModifyResultPage::initTestCase()
{
    QVERIFY(loadSkinPictures());
    // The tool's font, as its start sets it: widths are judged in the font the page shows.
    kel::ToolsApplication::substituteMissingFonts(QFontDatabase().families());
    // The size is in points, so the pixel widths the layout cases see also follow the screen's
    // logical resolution. It has to be set before the first page is built.
    QApplication::setFont(QFont(QStringLiteral("Microsoft YaHei"), 9));
    QVERIFY(m_folder.isValid());
}

void tst_DeviceModifyResultPage::init()
{
    // The second argument is the version type. Since this runs before each row, a type that
    // construction() loads does not carry over to the next case.
    QVERIFY(loadSetup(m_folder.path(), 0, 0));
    QVERIFY(storePaneDevices());
}

void tst_DeviceModifyResultPage::construction_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<QString>("cloudHeader");

    QTest::newRow("Orvant-Connect") << 0 << "Enable Orvant-Connect service";
    QTest::newRow("Calvex") << 1 << "Enable Calvex";
    // Type 2 stands for values with no title of their own: it must give the same cloud title as
    // type 1, while only 0 gives the other one.
    QTest::newRow("any other version type") << 2 << "Enable Calvex";
}

void tst_DeviceModifyResultPage::construction()
{
    QFETCH(int, versionType);
    QFETCH(QString, cloudHeader);
    // Replaces the setup from init() before the page exists. No device list is set in this case,
    // so the cloud title has to be in place without one.
    QVERIFY(loadSetup(m_folder.path(), versionType, 0));

    DeviceModifyResultPage page;
    // A child counts as visible only once its window is shown. On an unshown page the checks for
    // hidden buttons would pass whatever the page did.
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    QCOMPARE(page.windowTitle(), QStringLiteral("Confirmation List"));
    QCOMPARE(page.size(), QSize(1165, 500));
    QVERIFY(page.findChild<QToolButton*>(QStringLiteral("btnClose"))->isVisible());
    for (const char* hidden : { "btnMin", "btnMax" })
        QVERIFY(!page.findChild<QToolButton*>(QLatin1String(hidden))->isVisible());
    QVERIFY(page.findChild<QPushButton*>(QStringLiteral("btnConfirm"))->isVisible());
    QVERIFY(!page.findChild<QPushButton*>(QStringLiteral("btnCancel"))->isVisible());

    // Titles in column order; the position in this list is the column number the other cases use.
    // The count is compared first, so the loop reads every column of the model and stays within
    // the list.
    const QStringList headers { "ID", "Device Type", "IPv4 Address", "Serial Number", "Modification", "Export GUID", cloudHeader, "Wifi Set",
        "Channel Password", "Reserved Email" };
    QCOMPARE(model(page)->columnCount(), headers.size());
    for (int column = 0; column < headers.size(); ++column) {
        QCOMPARE(model(page)->headerData(column, Qt::Horizontal).toString(), headers.at(column));
        // Left and vertically centred, and wrapping where the section is narrower than the title.
        QCOMPARE(model(page)->headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap));
    }
    QVERIFY(view(page)->alternatingRowColors());
    QVERIFY(qobject_cast<kelui::TreeViewWithLeftPixmapDelegate*>(view(page)->itemDelegate()));

    // The page lives on the stack, so its result can still be read after the click has closed it.
    QTest::mouseClick(page.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
    QCOMPARE(page.result(), int(QDialog::Accepted));
}

void tst_DeviceModifyResultPage::listsEveryDeviceWithItsMark_data()
{
    QTest::addColumn<QStringList>("serials");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("cloud");
    QTest::addColumn<QString>("devicesLabel");
    QTest::addColumn<QString>("failedLabel");

    // Each expected row reads ID, type, address, serial and mark, divided by bars. The mark part
    // is the mark's name, a colon and the failure text, so "error:Error2024:others" is the mark
    // "error" with the text "Error2024:others".
    QTest::newRow("all succeeded") << QStringList { "PANE-CAM-A", "PANE-CAM-C" } << QStringList { "Succeed", "Succeed" }
                                   << QStringList { "1|VC-2T|192.0.2.20|PANE-CAM-A|ok:", "3|VC-2T|192.0.2.22|PANE-CAM-C|ok:" } << QStringList { "OFF", "ON" }
                                   << "Devices Number: 2"
                                   << "Failed Number: 0";
    // A partial success gets its own mark and is not counted as failed: four devices with two
    // errors give "Failed Number: 2". The serial without a stored device keeps its row, with ID,
    // type and address empty and "N/A" for the cloud service.
    QTest::newRow("mixed results") << QStringList { "PANE-CAM-A", "PANE-CAM-B", "PANE-CAM-C", "NOT-STORED" }
                                   << QStringList { "Succeed", "Part Succeed", "Error2024:others", "Error2009:device deny" }
                                   << QStringList { "1|VC-2T|192.0.2.20|PANE-CAM-A|ok:", "2|VC-1B|192.0.2.21|PANE-CAM-B|info:",
                                          "3|VC-2T|192.0.2.22|PANE-CAM-C|error:Error2024:others", "|||NOT-STORED|error:Error2009:device deny" }
                                   << QStringList { "OFF", "N/A", "ON", "N/A" } << "Devices Number: 4"
                                   << "Failed Number: 2";
    QTest::newRow("no devices") << QStringList() << QStringList() << QStringList() << QStringList() << "Devices Number: 0"
                                << "Failed Number: 0";
}

void tst_DeviceModifyResultPage::listsEveryDeviceWithItsMark()
{
    QFETCH(QStringList, serials);
    QFETCH(QStringList, results);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, cloud);
    QFETCH(QString, devicesLabel);
    QFETCH(QString, failedLabel);

    // The loop pairs device i with serial i, so the selection must hold one entry per serial in
    // the given order. Writing field 3 makes sure the serial is there even for a device that is
    // not stored.
    QVector<DeviceInfo> devices = selectedDevices(serials);
    for (int i = 0; i < devices.size(); ++i) {
        devices[i][3] = serials.at(i);
        const QString& text = results.at(i);
        // Only the two exact texts count as full or partial success; any other, such as
        // "Error2009:device deny", makes the device failed.
        devices[i].setResult(text == QLatin1String("Succeed") ? DeviceInfo::Result::Succeeded
                : text == QLatin1String("Part Succeed")       ? DeviceInfo::Result::PartlySucceeded
                                                              : DeviceInfo::Result::Failed,
            text);
        // Every field gets a text of its own with the row number in it, so swapped fields or rows
        // show up. Field order is not column order: field 6 is expected in column 7 and field 7 in
        // column 5, while fields 8 and 9 keep their numbers.
        devices[i][6] = QStringLiteral("wifi %1").arg(i);
        devices[i][7] = QStringLiteral("guid %1").arg(i);
        devices[i][8] = QStringLiteral("channel %1").arg(i);
        devices[i][9] = QStringLiteral("email %1").arg(i);
    }

    DeviceModifyResultPage page;
    // Attached before the list is set, so it watches the rows being added and reports a model that
    // breaks the item model rules as a test failure.
    QAbstractItemModelTester tester(model(page));
    page.setDeviceInfoList(devices);

    QCOMPARE(resultRows(model(page)), rows);
    for (int row = 0; row < devices.size(); ++row) {
        // resultRows() covers columns 0 to 4; these are the remaining five. Column 6, the cloud
        // state, is the one the loop above wrote no field for.
        const QStringList tail { model(page)->item(row, 5)->text(), model(page)->item(row, 6)->text(), model(page)->item(row, 7)->text(),
            model(page)->item(row, 8)->text(), model(page)->item(row, 9)->text() };
        QCOMPARE(tail,
            (QStringList { QStringLiteral("guid %1").arg(row), cloud.at(row), QStringLiteral("wifi %1").arg(row), QStringLiteral("channel %1").arg(row),
                QStringLiteral("email %1").arg(row) }));
        for (int column = 0; column < DeviceModifyResultPage::ColumnCount; ++column)
            QCOMPARE(model(page)->item(row, column)->foreground().color(), QColor(0x66, 0x66, 0x66));
    }
    QCOMPARE(label(page, "m_labelDeviceAll"), devicesLabel);
    QCOMPARE(label(page, "m_labelDeviceFail"), failedLabel);
    // The page is never shown here, so these are the widths before any fitting. They add up to
    // 1515 pixels, more than the page's 1165; columnsReadWhole() checks the fit on a shown page.
    const int widths[] = { 50, 120, 120, 175, 175, 175, 175, 175, 175, 175 };
    for (int column = 0; column < DeviceModifyResultPage::ColumnCount; ++column)
        QCOMPARE(view(page)->columnWidth(column), widths[column]);
}

void tst_DeviceModifyResultPage::failureTextIsWholeInItsToolTip()
{
    QVector<DeviceInfo> devices = selectedDevices({ QStringLiteral("PANE-CAM-A") });
    // The tags are the point of this text. A tip that took them as markup would lose them and read
    // "the device refused the address", so the page has to escape the text.
    const QString failure = QStringLiteral("Error2024:the device <b>refused</b> the address 192.0.2.20 because it is already used elsewhere");
    devices[0][5] = failure;

    DeviceModifyResultPage page;
    page.setDeviceInfoList(devices);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // Through the view's delegate, which shows the tip as the user sees it.
    QWidget* viewport = view(page)->viewport();
    // visualRect() is in viewport coordinates, which is also what the help event needs for its
    // local position; the global one is mapped from it.
    const QPoint cell = view(page)->visualRect(model(page)->index(0, DeviceModifyResultPage::ModificationColumn)).center();
    QHelpEvent help(QEvent::ToolTip, cell, viewport->mapToGlobal(cell));
    QCoreApplication::sendEvent(viewport, &help);
    QTRY_VERIFY(!QToolTip::text().isEmpty());
    // Reading the tip as HTML and taking its plain text undoes the escaping, so the comparison is
    // with what the user reads.
    QTextDocument shown;
    shown.setHtml(QToolTip::text());
    QCOMPARE(shown.toPlainText(), failure);
    // The tip belongs to the whole application; left open, its text would still be there for the
    // next case.
    QToolTip::hideText();
}

void tst_DeviceModifyResultPage::wifiSsidResult()
{
    // Only the first device gets a result. The second keeps an empty result text and must be
    // counted as failed, which gives "Failed: 1" of two.
    QVector<DeviceInfo> devices = selectedDevices({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-C") });
    devices[0].setResult(DeviceInfo::Result::Succeeded, QStringLiteral("Succeed"));

    DeviceModifyResultPage page;
    QAbstractItemModelTester tester(model(page));
    // These set only the leading words; the page adds a space and the number, so "Devices:"
    // becomes "Devices: 2".
    page.setDeviceNumberLabel(QStringLiteral("Devices:"));
    page.setFailNumberLabel(QStringLiteral("Failed:"));
    page.setWifiSsidResult(devices);

    QCOMPARE(model(page)->rowCount(), 2);
    QCOMPARE(model(page)->item(0, 0)->text(), QStringLiteral("1"));
    QCOMPARE(model(page)->item(0, 1)->text(), QStringLiteral("Succeed"));
    QCOMPARE(model(page)->item(1, 0)->text(), QStringLiteral("3"));
    QCOMPARE(model(page)->item(1, 1)->text(), QString());
    // In this form the result cell carries text without a mark, unlike the Modification column of
    // the full list.
    QCOMPARE(resultMark(model(page)->item(0, 1)), QString());
    QCOMPARE(model(page)->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Result"));
    // Only the ID and the result stay; column 1, otherwise the device type, takes the title
    // "Result".
    for (int column = 0; column < DeviceModifyResultPage::ColumnCount; ++column)
        QCOMPARE(view(page)->isColumnHidden(column), column >= 2);
    QCOMPARE(label(page, "m_labelDeviceAll"), QStringLiteral("Devices: 2"));
    QCOMPARE(label(page, "m_labelDeviceFail"), QStringLiteral("Failed: 1"));
}

void tst_DeviceModifyResultPage::columnsReadWhole_data()
{
    // Empty values switch a step off: an invalid size keeps the page's own and adds the narrowing
    // step at the end, an empty failure lets the third device succeed, and an empty serial leaves
    // the stored one.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("securityStatus");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("channelResult");
    using Page = DeviceModifyResultPage;
    const QString retries = QStringLiteral("Error password, retry times:4");
    const QList<int> batch { Page::ExportGuidColumn, Page::CloudServiceColumn, Page::WifiColumn };
    QTest::newRow("every column") << QSize() << QList<int>() << retries << QString() << QString() << QString();
    QTest::newRow("batch modify") << QSize(700, 500) << batch << retries << QString() << QString() << QString();
    QTest::newRow("batch activation without Wi-Fi") << QSize(700, 500) << QList<int> { Page::WifiColumn } << retries << QString() << QString() << QString();
    // The security setup fills the GUID and e-mail columns: nine columns holding something do not fit 700 pixels.
    QTest::newRow("batch activation with security setup")
        << QSize(700, 500) << QList<int> { Page::WifiColumn } << retries << QStringLiteral("Not Suport") << QString() << QString();
    QTest::newRow("long failure reason") << QSize(700, 500) << batch
                                         << QStringLiteral("Error2024:the device refused the address 192.0.2.20 because it is already used elsewhere")
                                         << QString() << QString() << QString();
    // Every device activated, one of them with the serial field's full 48 characters, as the
    // sample network's recorder sends them.
    QTest::newRow("channel password, full-length serial")
        << QSize(700, 500) << batch << QString() << QString() << QStringLiteral("VR-N5416-X20240102CCWRE5000000007ABCDEFGHIJKLMNP")
        << QStringLiteral("Set error: the device does not support the channel default password.");
}

// Headers cut to their first letters and a failure reason cut short made the user hover every title
// and every failed row, and reasons beyond the table's edge made the user scroll for them: every
// title shows whole, and so does every cell but a serial number, which may lose its middle (its tip
// shows it whole); the empty columns give up their width first, then titles and results wrap, and
// nothing scrolls, also once the dialog is made narrower.
void tst_DeviceModifyResultPage::columnsReadWhole()
{
    QFETCH(QSize, size);
    QFETCH(QList<int>, hidden);
    QFETCH(QString, failure);
    QFETCH(QString, securityStatus);
    QFETCH(QString, serial);
    QFETCH(QString, channelResult);
    QVector<DeviceInfo> devices = selectedDevices({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-B"), QStringLiteral("PANE-CAM-C") });
    devices[0].setResult(DeviceInfo::Result::Succeeded, QStringLiteral("Succeed"));
    devices[1].setResult(DeviceInfo::Result::PartlySucceeded, QStringLiteral("Part Succeed"));
    if (failure.isEmpty())
        devices[2].setResult(DeviceInfo::Result::Succeeded, QStringLiteral("Succeed"));
    else
        devices[2].setResult(DeviceInfo::Result::Failed, failure);
    for (DeviceInfo& device : devices) {
        // Fields 7 and 9 feed the GUID and e-mail columns, so one status text fills both on every
        // row.
        device[7] = securityStatus;
        device[9] = securityStatus;
    }
    if (!serial.isEmpty())
        devices[0][3] = serial;
    // Only the first device gets the channel text, the same one that may carry the long serial, so
    // both compete for width in one row.
    devices[0][8] = channelResult;
    DeviceModifyResultPage page;
    if (size.isValid())
        page.SetFixedSize(size);
    for (int column : hidden)
        page.hideColumn(column);
    page.setDeviceInfoList(devices);
    // Taken after the list is set and compared once the window is up: showing the page must not
    // make the dialog grow to fit its columns.
    const QSize sizeBefore = page.size();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QCOMPARE(page.size(), sizeBefore);

    kelui::TableView* table = view(page);
    QHeaderView* header = table->header();
    QWidget* viewport = table->viewport();
    // The header's length is the sum of the sections that are not hidden, so this holds only when
    // every shown column fits without scrolling.
    QVERIFY2(
        header->length() <= viewport->width(), qPrintable(QStringLiteral("%1 px of columns in a table of %2").arg(header->length()).arg(viewport->width())));
    QVERIFY(!table->horizontalScrollBar()->isVisible());
    for (int column = 0; column < DeviceModifyResultPage::ColumnCount; ++column) {
        QCOMPARE(header->isSectionHidden(column), hidden.contains(column));
        if (hidden.contains(column))
            continue;
        const QString title = model(page)->headerData(column, Qt::Horizontal).toString();
        // The area is this section alone. A title running past it comes back empty from
        // paintedIn() and fails the comparison.
        const QString shownTitle = paintedIn(header, QRect(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height()));
        QVERIFY2(look::readsAs(shownTitle, title), qPrintable(QStringLiteral("the title \"%1\" shows as \"%2\"").arg(title, shownTitle)));
        for (int row = 0; row < model(page)->rowCount(); ++row) {
            const QModelIndex index = model(page)->index(row, column);
            const QString text = index.data().toString();
            const QString shown = paintedIn(viewport, table->visualRect(index));
            // A serial that shows whole is checked like any other cell; only a shortened one goes
            // on to the check of its two ends.
            if (column != DeviceModifyResultPage::SerialNumberColumn || shown == text) {
                QVERIFY2(look::readsAs(shown, text), qPrintable(QStringLiteral("\"%1\" shows as \"%2\"").arg(text, shown)));
                continue;
            }
            // Exactly one ellipsis gives two parts, each at least four characters and matching its
            // end of the serial: "VR-N…LMNP" passes, "VR-…LMNP" does not. Text that was cut off
            // arrives empty, splits into one part and fails too.
            const QStringList ends = shown.split(QChar(0x2026));
            QVERIFY2(ends.size() == 2 && text.startsWith(ends.first()) && text.endsWith(ends.last()) && ends.first().size() >= 4 && ends.last().size() >= 4,
                qPrintable(QStringLiteral("the serial \"%1\" shows as \"%2\"").arg(text, shown)));
            QCOMPARE(index.data(Qt::ToolTipRole).toString(), text);
        }
    }
    // Unscrolled, the channel password's results begin in sight, under at least the first word of
    // their title: a full-length serial held them beyond the table's edge.
    if (!channelResult.isEmpty()) {
        table->horizontalScrollBar()->setValue(0);
        const int column = DeviceModifyResultPage::ChannelPasswordColumn;
        const QString firstWord = model(page)->headerData(column, Qt::Horizontal).toString().section(QLatin1Char(' '), 0, 0);
        // The word's end is the column's left edge in the viewport plus the word's width in the
        // header font; for "Channel Password" the word is "Channel".
        const int wordEnd = header->sectionViewportPosition(column) + header->fontMetrics().horizontalAdvance(firstWord);
        QVERIFY2(wordEnd < viewport->width(),
            qPrintable(QStringLiteral("\"%1\" ends at %2 px of the table's %3").arg(firstWord).arg(wordEnd).arg(viewport->width())));
    }
    if (!size.isValid()) {
        // Only the row without a size gets here, as its page was not fixed. It goes from 1165
        // pixels to 760 with every column still shown.
        page.resize(760, page.height());
        // Waits until the table's own layout has followed the resize: the viewport is the table
        // less both frame edges and less the vertical scroll bar when there is one. Without the
        // wait, the next check could pass on the old width.
        QTRY_COMPARE(
            viewport->width(), table->width() - 2 * table->frameWidth() - (table->verticalScrollBar()->isVisible() ? table->verticalScrollBar()->width() : 0));
        QTRY_VERIFY2(header->length() <= viewport->width(),
            qPrintable(QStringLiteral("%1 px of columns in a table of %2").arg(header->length()).arg(viewport->width())));
        QVERIFY(!table->horizontalScrollBar()->isVisible());
    }
}

// Where the titles can give up width, a reason takes it before they keep their lines: the narrow
// activation page wrapped "Wrong password. Attempts left: 4" word by word onto four lines while the
// cloud column kept its title on two and the address's on one.
void tst_DeviceModifyResultPage::reasonTakesTheFewestLinesTheRoomAllows()
{
    QVector<DeviceInfo> devices = selectedDevices({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-B"), QStringLiteral("PANE-CAM-C") });
    devices[0].setResult(DeviceInfo::Result::Succeeded, QStringLiteral("Succeed"));
    devices[1].setResult(DeviceInfo::Result::PartlySucceeded, QStringLiteral("Part Succeed"));
    devices[2].setResult(DeviceInfo::Result::Failed, QStringLiteral("Wrong password. Attempts left: 4"));
    DeviceModifyResultPage page;
    page.SetFixedSize(700, 500);
    page.hideColumn(DeviceModifyResultPage::WifiColumn);
    page.setDeviceInfoList(devices);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    kelui::TableView* table = view(page);
    // Row 2 is the third device, the only failed one.
    const QModelIndex reason = model(page)->index(2, DeviceModifyResultPage::ModificationColumn);
    const QString shown = paintedIn(table->viewport(), table->visualRect(reason));
    // Must come before the line count: a reason that was cut off arrives as an empty string, which
    // has no line breaks and would pass that check.
    QVERIFY2(look::readsAs(shown, reason.data().toString()), qPrintable(shown));
    // Two breaks mean three lines at most; the reason spread over four lines has three breaks and
    // fails.
    QVERIFY2(shown.count(QLatin1Char('\n')) <= 2, qPrintable(QStringLiteral("the reason takes the lines \"%1\"").arg(shown)));
}

// Renders the whole widget into a recorder and keeps the text inside the area, which must be in
// the widget's own coordinates. Text that runs out on the right gives an empty string, so a caller
// expecting some text sees a mismatch instead of a partial match.
QString tst_DeviceModifyResultPage::paintedIn(QWidget* widget, const QRect& area)
{
    PaintRecorder recorder(widget->size());
    widget->render(&recorder);
    const look::ShownText shown = look::shownTextIn(recorder, area);
    // QRect::right() is the last pixel inside, so one more is the outer edge: an area from 0 with
    // a width of 50 has right() 49 and lets text end at 50.
    return shown.right <= area.right() + 1 ? shown.text : QString();
}

// Creates the QApplication the widgets need and runs the slots. The moc output is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(tst_DeviceModifyResultPage)
#include "tst_DeviceModifyResultPage.moc"
