// The device table page, fed by the simulated discovery library through the real handler.

#include "DeviceTableTestData.h"
#include "OneMessageTranslator.h"
#include "ReportDelivery.h"
#include "SliceTakingReceiver.h"
#include "VessaCallLog.h"
#include "WaitDeadline.h"

#include "DeviceDisplayPage.h"
#include "DevicesInfoSavePage.h"
#include "FreedMemory.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"

#include "Table/TableView.h"
#include "vessa/VessaTestControl.h"

#include <QAbstractItemModelTester>
#include <QDesktopServices>
#include <QHeaderView>
#include <QHoverEvent>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>

using VessaTool::DeviceDisplayPage;
using VessaTool::DeviceInfoModel;

namespace {

// Drives one device table page through scripted reports and clicks, then compares its rows, count
// label, selection signals and buttons with the device store. An Action is either turned into a
// library record that travels through the handler singleton to the page, or carried out on the
// table itself. createPage() wires the handler to a fresh page and writes the page's selections
// down as short texts, which the tests compare whole. Handler and store outlive the pages, so
// init() empties the store before each test and cleanup() waits for reports still under way. Two
// tests hand devices straight to the page's slots instead and need no waiting.
enum class Step { Online, Update, Offline, Tick, Untick, HeaderBox };

// One report from the network, or one tick by the user, naming the device by its letter.
struct Action {
    Step step;
    // A letter from which MAC, default address and usual serial number are derived; 0 for a header
    // click, which concerns no single device.
    char device;
    // Left empty to mean the device's default address, which libraryRecord() fills in.
    QByteArray address;
    // 0 shows as "Activated" and 1 as "Not activated"; the tests also send 7 as a state that is
    // neither.
    unsigned char notActivated;
    QByteArray serial;
};

// For 'A' this gives "SN-A". It appends one character, so a device is one letter and not a string.
QByteArray serialOf(char device) { return QByteArray("SN-") + device; }

Action online(char device, unsigned char notActivated = 0, const QByteArray& address = QByteArray())
{
    return { Step::Online, device, address, notActivated, serialOf(device) };
}
Action update(char device, const QByteArray& address, unsigned char notActivated = 0)
{
    return { Step::Update, device, address, notActivated, serialOf(device) };
}
// The record still carries the default address, even where an earlier update gave the device
// another, so a departure must be matched without relying on the address.
Action offline(char device) { return { Step::Offline, device, QByteArray(), 0, serialOf(device) }; }
// Only the letter matters here: run() looks the row up by MAC and sets its check box, and no
// record is built.
Action tick(char device) { return { Step::Tick, device, QByteArray(), 0, QByteArray() }; }
Action untick(char device) { return { Step::Untick, device, QByteArray(), 0, QByteArray() }; }
// A click on the header's select-all box.
Action headerBox() { return { Step::HeaderBox, 0, QByteArray(), 0, QByteArray() }; }
// The MAC still follows the letter, so this makes a second report with the same MAC and a
// different serial number.
Action onlineWithSerial(char device, const QByteArray& serial) { return { Step::Online, device, QByteArray(), 0, serial }; }
QStringList loggedCallNames()
{
    QStringList names;
    for (const LoggedCall& call : loggedCalls())
        names.append(call.name);
    return names;
}

// For 'A' the text is "00-00-5e-00-53-0A". Tests find rows by this MAC and not by serial number,
// because a serial number can differ between two reports of one device.
QByteArray macOf(char device) { return QByteArray("00-00-5e-00-53-0") + device; }
QByteArray defaultAddress(char device) { return "192.0.2." + QByteArray::number(device - 'A' + 10); }

// Into a zero-filled field, cut to its width: tests may fill a field to its last byte.
template <std::size_t N> void copyField(char (&field)[N], const QByteArray& bytes)
{
    // No terminating zero is added: a shorter text ends at the zeros already in the field, and a
    // text as long as the field leaves none. The array reference lets the compiler deduce N, so a
    // plain pointer does not compile here.
    std::memcpy(field, bytes.constData(), std::min<std::size_t>(N, bytes.size()));
}

VessaLibraryDeviceInfo libraryRecord(const Action& action, int kind)
{
    VessaLibraryDeviceInfo record;
    // This has to come before the copies, since copyField() writes only the bytes it is given and
    // relies on zeros behind them.
    std::memset(&record, 0, sizeof record);
    const QByteArray address = action.address.isEmpty() ? defaultAddress(action.device) : action.address;
    copyField(record.serialNumber, action.serial);
    copyField(record.mac, macOf(action.device));
    copyField(record.ipv4Address, address);
    copyField(record.ipv4Mask, "255.255.255.0");
    copyField(record.deviceType, "VC-B120");
    record.devicePort = 8000;
    record.httpPort = 80;
    record.detailsPresent = 1;
    record.notActivated = action.notActivated;
    // The kinds are those inject() picks: 1 for online, 2 for update, 3 for offline.
    record.reportKind = kind;
    return record;
}

}

// QtTest keeps data columns as meta-type values, so a type used with addColumn() and QFETCH must
// be declared. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(QList<Action>)
Q_DECLARE_METATYPE(DeviceInfo::Result)

class tst_DeviceDisplayPage : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // QDesktopServices calls this by its name, so it has to stay a slot called recordUrl. QtTest
    // runs private slots without parameters as tests; this one is public and takes a URL, so it is
    // not taken for one.
    void recordUrl(const QUrl& url) { m_openedUrls.append(url.toString()); }

private Q_SLOTS:
    void initTestCase();
    // QtTest calls init() and cleanup() around every data row and not just around every test
    // function, so each row starts with a new page and an empty store.
    void init();
    void cleanup();
    void reportsKeepRowsStoreAndCountInStep_data();
    void reportsKeepRowsStoreAndCountInStep();
    void aBurstEndsAsOneReportAtATime_data();
    void aBurstEndsAsOneReportAtATime();
    void reportsDuringABurstAreNeitherLostNorDoubled();
    void ticksGiveSelectionKinds_data();
    void ticksGiveSelectionKinds();
    void configurationHidesCloudParts_data();
    void configurationHidesCloudParts();
    void modifyResultsRewriteSucceededRows();
    void activationResultsRecomputeTheSelection_data();
    void activationResultsRecomputeTheSelection();
    void refreshClearsAndFillsAgain();
    void ticksAreCountedAsRowsLeave();
    void aSliceOfNewDevicesIsListedInRuns();
    void theSummaryIsWhatTheStoreTells();
    void departuresLeaveNoRecord();
    void rowsAreAsTallAsTheirCells();
    void webPageUrl_data();
    void webPageUrl();
    void doubleClickOpensTheWebPage_data();
    void doubleClickOpensTheWebPage();
    void hoverCursorOverTheAddressColumn();
    void firstTwoColumnsStayInFront();
    void exportRunsUnderTheCover();

private:
    void createPage();
    void run(const QList<Action>& actions);
    void inject(const Action& action);
    void clickHeaderBox();
    Qt::CheckState headerBoxState() const;
    QStringList tableStoreAndCount() const;
    int rowOf(char device) const;
    QString rowText(int row) const;
    QStringList rowTexts() const;
    QString countText() const { return m_page->findChild<QLabel*>(QStringLiteral("m_labelDeviceCountValue"))->text(); }
    QPushButton* button(const char* name) const { return m_page->findChild<QPushButton*>(QLatin1String(name)); }
    kelui::TableView* view() const { return m_page->findChild<kelui::TableView*>(QStringLiteral("m_tableViewVessa")); }
    int storeSize() const;

    // One folder serves the whole run; init() prepares its files anew, so a test may change the
    // configuration or the saved columns without affecting the next.
    QTemporaryDir m_folder;
    std::unique_ptr<DeviceDisplayPage> m_page;
    // Belongs to the page, where findChild() finds it, so it dangles once m_page is reset and is
    // valid again after createPage().
    DeviceInfoModel* m_model = nullptr;
    // Checks the model's signals and indexes while the tests change it. Declared after m_page, it
    // is destroyed before the page and its model, the order the explicit resets keep too.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // One text per selection signal: the kind's number, a colon and the serial numbers, as in
    // "4:SN-A,SN-B", or "0:" when no devices are passed.
    QStringList m_selections;
    QStringList m_openedUrls;
    ModalDeadline m_modalDeadline;
};

void tst_DeviceDisplayPage::initTestCase()
{
    // Only the reports a test asks for: no periodic rounds.
    qputenv("VESSA_AUTO_REQUEST_INTERVAL", "0");
    registerDeviceMetaTypes();
    QVERIFY(m_folder.isValid());
    VESSA_Test_Reset();
    // The handler is a singleton started once for all tests, after the environment variable above
    // is set; later tests only reset the library and the store around it.
    QVERIFY(Vessa::VessaHandler::Instance()->start());
    // With this handler, opening an http address calls recordUrl() instead of starting a browser.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "recordUrl");
}

void tst_DeviceDisplayPage::init()
{
    // The folder must be ready before createPage(), because the page takes its configuration when
    // it is built. The two zeros are the version type and translator that most tests run with.
    QVERIFY(DeviceTableTestData::prepareProgramFolder(m_folder.path(), 0, 0));
    VESSA_Test_Reset();
    // The store is a singleton, so records left by the previous test would otherwise be counted by
    // storeSize().
    VessaDeviceInfoManager::Instance()->clear();
    m_openedUrls.clear();
    createPage();
}

void tst_DeviceDisplayPage::cleanup()
{
    // Reports still under way are awaited while the page exists, so that none of them turns up in
    // the next test's page or store.
    VERIFY_REPORTS_DELIVERED();
    // The tester goes first, because it watches a model that dies with the page.
    m_tester.reset();
    m_page.reset();
    m_selections.clear();
}

void tst_DeviceDisplayPage::createPage()
{
    // The new page is built before reset() deletes the old one, so the two exist together for a
    // moment. The tester on the old model is gone by then.
    m_tester.reset();
    m_page.reset(new DeviceDisplayPage);
    m_model = m_page->findChild<DeviceInfoModel*>();
    QVERIFY(m_model);
    m_tester.reset(new QAbstractItemModelTester(m_model));
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    // These three connections name the page as receiver, so they end with it and a rebuilt page is
    // not served twice.
    connect(handler, &Vessa::VessaHandler::signalDeviceOnline, m_page.get(), &DeviceDisplayPage::onDeviceLogin);
    connect(handler, &Vessa::VessaHandler::signalDeviceOffline, m_page.get(), &DeviceDisplayPage::onDeviceLogout);
    connect(handler, &Vessa::VessaHandler::signalDeviceUpdate, m_page.get(), &DeviceDisplayPage::onDeviceUpdate);
    // The context object is the test, which outlives the page; the connection ends because the
    // sender is destroyed.
    connect(m_page.get(), &DeviceDisplayPage::signalCurrentSelectionModelChange, this, [this](ModifyPage kind, const QVector<DeviceInfo>& devices) {
        QStringList serials;
        // Index 3 of a DeviceInfo is the serial number. The order is kept as passed, so the
        // expected texts also check the order of the devices.
        for (const DeviceInfo& device : devices)
            serials.append(device[3]);
        m_selections.append(QString::number(kind) + QLatin1Char(':') + serials.join(QLatin1Char(',')));
    });
}

// Carries out the actions strictly one after another, which makes it the reference that the burst
// test compares with. A failed check ends this helper but not the calling test, which goes on to
// its own comparisons.
void tst_DeviceDisplayPage::run(const QList<Action>& actions)
{
    for (const Action& action : actions) {
        if (action.step == Step::HeaderBox) {
            clickHeaderBox();
            continue;
        }
        if (action.step == Step::Tick || action.step == Step::Untick) {
            // The row is looked up for every tick, because arrivals and departures between ticks
            // can move a device. A device that is not listed gives -1.
            const int row = rowOf(action.device);
            QVERIFY2(row >= 0, "a ticked device is listed");
            // getColumn() turns the logical column into its present place, which the column
            // configuration can change. Setting the item's state goes through the model and needs
            // no visible window.
            m_model->item(row, m_model->getColumn(DeviceInfoModel::CheckColumn))->setCheckState(action.step == Step::Tick ? Qt::Checked : Qt::Unchecked);
            continue;
        }
        inject(action);
        // Waiting after each report keeps two of them from reaching the page together; tests that
        // want a burst call inject() directly instead.
        VERIFY_REPORTS_DELIVERED();
    }
}

// Where the header draws its box, as the user clicks it.
void tst_DeviceDisplayPage::clickHeaderBox()
{
    // The section's position and size are meaningful only once the window is laid out, so the page
    // is shown on the first click and stays shown for the following ones.
    QHeaderView* const header = view()->header();
    if (!m_page->isVisible()) {
        m_page->resize(900, 400);
        m_page->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    }
    const int section = m_model->getColumn(DeviceInfoModel::CheckColumn);
    QStyleOptionViewItem option;
    option.initFrom(header);
    // Without this feature the style lays out no check indicator, and the rectangle asked for
    // below would not be where the box is.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.viewItemPosition = QStyleOptionViewItem::OnlyOne;
    // The rectangle is in viewport coordinates, like the click that follows, so the box's centre
    // can be used without conversion.
    option.rect = QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->viewport()->height());
    const QPoint box = header->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, header).center();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, box);
}

Qt::CheckState tst_DeviceDisplayPage::headerBoxState() const
{
    return Qt::CheckState(m_model->headerData(m_model->getColumn(DeviceInfoModel::CheckColumn), Qt::Horizontal, Qt::CheckStateRole).toInt());
}

void tst_DeviceDisplayPage::inject(const Action& action)
{
    // Anything but online and update becomes 3, so ticks and header clicks must not come here;
    // run() deals with them before it calls this.
    const int kind = action.step == Step::Online ? 1 : action.step == Step::Update ? 2 : 3;
    const VessaLibraryDeviceInfo record = libraryRecord(action, kind);
    QCOMPARE(VESSA_Test_InjectRecord(&record, sizeof record), 1);
}

// The rows, the count, and the store's records of each row (serial number, MAC and address).
QStringList tst_DeviceDisplayPage::tableStoreAndCount() const
{
    QStringList state = rowTexts();
    state.append(QStringLiteral("count ") + countText());
    state.append(QStringLiteral("stored ") + QString::number(storeSize()));
    for (int row = 0; row < m_model->rowCount(); ++row) {
        VessaDeviceInfo stored;
        // The lookup's result is not checked here, so the record starts as zeros: a row without a
        // record should show up as a difference in the comparison and not as random bytes.
        std::memset(&stored, 0, sizeof stored);
        VessaDeviceInfoManager::Instance()->getDeviceInfo(
            m_model->text(row, DeviceInfoModel::SerialNumberColumn), m_model->text(row, DeviceInfoModel::MacColumn), &stored);
        state.append(QString::fromLatin1(fixedFieldBytes(stored.serialNumber) + ' ' + fixedFieldBytes(stored.ipv4Address)));
    }
    return state;
}

int tst_DeviceDisplayPage::rowOf(char device) const { return m_model->findRowByMac(QString::fromLatin1(macOf(device))); }

// ID, serial number, address, activation, and "x" for a ticked row.
QString tst_DeviceDisplayPage::rowText(int row) const
{
    const bool ticked = m_model->item(row, m_model->getColumn(DeviceInfoModel::CheckColumn))->checkState() == Qt::Checked;
    return QStringList { m_model->text(row, DeviceInfoModel::IdColumn), m_model->text(row, DeviceInfoModel::SerialNumberColumn),
        m_model->text(row, DeviceInfoModel::Ipv4AddressColumn), m_model->text(row, DeviceInfoModel::ActivateColumn), ticked ? QStringLiteral("x") : QString() }
        .join(QLatin1Char(' '))
        .trimmed();
}

QStringList tst_DeviceDisplayPage::rowTexts() const
{
    QStringList texts;
    for (int row = 0; row < m_model->rowCount(); ++row)
        texts.append(rowText(row));
    return texts;
}

int tst_DeviceDisplayPage::storeSize() const
{
    QVector<VessaDeviceInfo> records;
    VessaDeviceInfoManager::Instance()->getAllDeviceInfo(records);
    return records.size();
}

void tst_DeviceDisplayPage::reportsKeepRowsStoreAndCountInStep_data()
{
    QTest::addColumn<QList<Action>>("actions");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("count");
    // Every selection signal of the run is expected here in order, so one signal too many fails a
    // row just as a missing one does.
    QTest::addColumn<QStringList>("selections");

    QTest::newRow("online reports add rows in arrival order")
        << QList<Action> { online('A'), online('B', 1) } << QStringList { "001 SN-A 192.0.2.10 Activated", "002 SN-B 192.0.2.11 Not activated" } << "2"
        << QStringList();
    QTest::newRow("a repeated MAC adds nothing, even with another serial number")
        << QList<Action> { online('A'), onlineWithSerial('A', "SN-OTHER") } << QStringList { "001 SN-A 192.0.2.10 Activated" } << "1" << QStringList();
    // The update turns the ticked B from activated to not activated, yet only the tick's own
    // selection is expected: an update does not send another.
    QTest::newRow("an update rewrites the row and keeps its tick and ID")
        << QList<Action> { online('A'), online('B'), tick('B'), update('B', "198.51.100.7", 1) }
        << QStringList { "001 SN-A 192.0.2.10 Activated", "002 SN-B 198.51.100.7 Not activated x" } << "2" << QStringList { "0:SN-B" };
    QTest::newRow("an update of a device not listed adds nothing")
        << QList<Action> { online('A'), update('B', "198.51.100.7") } << QStringList { "001 SN-A 192.0.2.10 Activated" } << "1" << QStringList();
    // A departure tells the selection even when nothing is ticked, hence the single "0:". B and C
    // move up and take the IDs 001 and 002.
    QTest::newRow("offline removes the row and renumbers the rest")
        << QList<Action> { online('A'), online('B'), online('C'), offline('A') }
        << QStringList { "001 SN-B 192.0.2.11 Activated", "002 SN-C 192.0.2.12 Activated" } << "2" << QStringList { "0:" };
    // A is activated and B is not, so ticking both goes from kind 0 to the mixed kind 4; when A
    // leaves, B alone is kind 2. Its tick survives the move to the first row.
    QTest::newRow("offline of a ticked device recomputes the selection")
        << QList<Action> { online('A'), online('B', 1), tick('A'), tick('B'), offline('A') } << QStringList { "001 SN-B 192.0.2.11 Not activated x" } << "1"
        << QStringList { "0:SN-A", "4:SN-A,SN-B", "2:SN-B" };
    // A comes back as a new arrival at the end, with ID 002, and not in its old place.
    QTest::newRow("an online report after going offline lists the device again")
        << QList<Action> { online('A'), online('B'), offline('A'), online('A') }
        << QStringList { "001 SN-B 192.0.2.11 Activated", "002 SN-A 192.0.2.10 Activated" } << "2" << QStringList { "0:" };
}

void tst_DeviceDisplayPage::reportsKeepRowsStoreAndCountInStep()
{
    QFETCH(QList<Action>, actions);
    QFETCH(QStringList, rows);
    QFETCH(QString, count);
    QFETCH(QStringList, selections);

    run(actions);

    QCOMPARE(rowTexts(), rows);
    QCOMPARE(countText(), count);
    // Together with the lookups below this shows that the store holds the listed devices and no
    // others.
    QCOMPARE(storeSize(), rows.size());
    for (int row = 0; row < m_model->rowCount(); ++row) {
        VessaDeviceInfo stored;
        QVERIFY(VessaDeviceInfoManager::Instance()->getDeviceInfo(
            m_model->text(row, DeviceInfoModel::SerialNumberColumn), m_model->text(row, DeviceInfoModel::MacColumn), &stored));
        // Catches an update that reached only one of the two, the table or the store.
        QCOMPARE(QString::fromLatin1(fixedFieldBytes(stored.ipv4Address)), m_model->text(row, DeviceInfoModel::Ipv4AddressColumn));
    }
    QCOMPARE(m_selections, selections);
}

void tst_DeviceDisplayPage::aBurstEndsAsOneReportAtATime_data()
{
    QTest::addColumn<QList<Action>>("actions");
    QTest::addColumn<bool>("inSlices");

    const QList<QPair<const char*, QList<Action>>> bursts = {
        { "online, update and offline of one device", { online('A'), online('B'), update('A', "198.51.100.7", 1), offline('A') } },
        { "offline then online again", { online('A'), online('B'), offline('A'), online('A'), update('A', "198.51.100.8") } },
        { "repeated online reports", { online('A'), online('A'), onlineWithSerial('A', "SN-OTHER"), online('B', 1) } },
        { "update and offline of devices not listed", { update('C', "198.51.100.9"), offline('D'), online('C') } },
        { "offline queued behind its online report", { online('A'), online('B'), offline('A') } },
    };
    // Each burst gives two data rows with the same actions, once without the slice-taking receiver
    // and once with it.
    for (const auto& burst : bursts) {
        QTest::addRow("%s, in one slice", burst.first) << burst.second << false;
        QTest::addRow("%s, a slice per report", burst.first) << burst.second << true;
    }
}

// Reports that reach the page together, in one delivery or in slices with other events between
// them, leave what the same reports leave one at a time.
void tst_DeviceDisplayPage::aBurstEndsAsOneReportAtATime()
{
    QFETCH(QList<Action>, actions);
    QFETCH(bool, inSlices);

    {
        // The receiver lives only in this block, so the second, one-at-a-time run below takes
        // place without it.
        std::unique_ptr<SliceTakingReceiver> slices(inSlices ? new SliceTakingReceiver(*Vessa::VessaHandler::Instance()) : nullptr);
        // Nothing is awaited between the injections, which is what lets several reports wait
        // together.
        for (const Action& action : actions)
            inject(action);
        VERIFY_REPORTS_DELIVERED();
        if (slices)
            QTRY_COMPARE(slices->reports.size(), actions.size());
    }
    // The state is written down now, because the page and the store's records are gone before the
    // second run.
    const QStringList burst = tableStoreAndCount();

    m_tester.reset();
    m_page.reset();
    // Both runs have to start from an empty store and a new page; records left by the burst would
    // make the repeated online reports behave differently.
    VessaDeviceInfoManager::Instance()->clear();
    createPage();
    run(actions);

    // Only the end state is compared. The selection signals on the way may differ in number, since
    // a burst can be handled in fewer steps.
    QCOMPARE(burst, tableStoreAndCount());
}

void tst_DeviceDisplayPage::reportsDuringABurstAreNeitherLostNorDoubled()
{
    // While the page lists A, the network reports C, D and A's new address: they wait for the next delivery.
    bool reportedMore = false;
    // This connection is made after the page's own, and Qt calls slots in the order of connection,
    // so the page has already been told of A when the lambda runs.
    connect(Vessa::VessaHandler::Instance(), &Vessa::VessaHandler::signalDeviceOnline, m_page.get(), [&](const VessaDeviceInfo& device) {
        if (reportedMore || fixedFieldBytes(device.serialNumber) != serialOf('A'))
            return;
        // Set before the injections, so that a later online report cannot start the same three
        // again.
        reportedMore = true;
        for (const Action& action : { online('C'), update('A', "198.51.100.7"), online('D') })
            inject(action);
        QCOMPARE(VESSA_Test_WaitIdle(20000), 1);
    });
    inject(online('A'));
    inject(online('B'));
    VERIFY_REPORTS_DELIVERED();

    // The three reports made during the delivery arrive in a later one, so the row count is polled
    // and not checked once.
    QTRY_COMPARE(m_model->rowCount(), 4);
    VERIFY_REPORTS_DELIVERED();
    // C and D are listed once each behind B, and A has its new address although the update was
    // reported while A's own arrival was being handled.
    QCOMPARE(tableStoreAndCount(),
        QStringList({ "001 SN-A 198.51.100.7 Activated", "002 SN-B 192.0.2.11 Activated", "003 SN-C 192.0.2.12 Activated", "004 SN-D 192.0.2.13 Activated",
            "count 4", "stored 4", "SN-A 198.51.100.7", "SN-B 192.0.2.11", "SN-C 192.0.2.12", "SN-D 192.0.2.13" }));
}

void tst_DeviceDisplayPage::ticksGiveSelectionKinds_data()
{
    QTest::addColumn<QList<Action>>("ticks");
    QTest::addColumn<QStringList>("selections");
    QTest::addColumn<bool>("exportEnabled");
    QTest::addColumn<bool>("unbundEnabled");
    // Taken by a listener of the devices, or only counted, the devices read from the page.
    QTest::addColumn<bool>("counted");

    // A and B are activated, C and D are not, E reports an activation state of 7.
    for (const bool counted : { false, true }) {
        const auto row = [counted](const char* name) -> QTestData& { return QTest::addRow("%s%s", name, counted ? ", counted" : ""); };
        // The expected kinds follow from the ticked rows: 0 for one activated device, 1 for
        // several, 2 for one not activated, 3 for several, 4 for a mixture. The unbind button is
        // enabled only for exactly one activated device, the export button for any ticked row.
        row("one activated") << QList<Action> { tick('A') } << QStringList { "0:SN-A" } << true << true << counted;
        row("one not activated") << QList<Action> { tick('C') } << QStringList { "2:SN-C" } << true << false << counted;
        row("two activated") << QList<Action> { tick('A'), tick('B') } << QStringList { "0:SN-A", "1:SN-A,SN-B" } << true << false << counted;
        row("two not activated") << QList<Action> { tick('C'), tick('D') } << QStringList { "2:SN-C", "3:SN-C,SN-D" } << true << false << counted;
        row("mixed") << QList<Action> { tick('C'), tick('A') } << QStringList { "2:SN-C", "4:SN-A,SN-C" } << true << false << counted;
        // B is ticked first, yet the second selection names A before B: devices are passed in row
        // order and not in the order of the ticks.
        row("devices in row order") << QList<Action> { tick('B'), tick('A') } << QStringList { "0:SN-B", "1:SN-A,SN-B" } << true << false << counted;
        row("back to one activated") << QList<Action> { tick('A'), tick('C'), untick('C') } << QStringList { "0:SN-A", "4:SN-A,SN-C", "0:SN-A" } << true << true
                                     << counted;
        row("unticking the last device") << QList<Action> { tick('A'), untick('A') } << QStringList { "0:SN-A", "0:" } << false << false << counted;
        // E's state of 7 fits no kind, so the selection is kind 0 with no devices. The export
        // button is enabled all the same, because a row is ticked, while the unbind button is not.
        row("unknown activation state alone") << QList<Action> { tick('E') } << QStringList { "0:" } << true << false << counted;
        row("unknown activation state among others") << QList<Action> { tick('A'), tick('E') } << QStringList { "0:SN-A", "0:" } << true << false << counted;
        // The header's box ticks or unticks every row as one change: one selection each.
        row("the header's box, back and forth") << QList<Action> { headerBox(), headerBox() } << QStringList { "0:", "0:" } << false << false << counted;
        // The header's box ticks E as well, which empties the selection. Unticking E leaves A and
        // B activated and C and D not, the mixed kind 4.
        row("the header's box, then a row unticked") << QList<Action> { tick('B'), headerBox(), untick('E') }
                                                     << QStringList { "0:SN-B", "0:", "4:SN-A,SN-B,SN-C,SN-D" } << true << false << counted;
        // After E is unticked four of five rows are ticked, and the next click ticks all of them
        // again; only the click after that unticks them. Both tell "0:", the first because of E,
        // the second because nothing is ticked, and the disabled export button shows which state
        // came last.
        row("the header's box over one ticked row, then unticking all")
            << QList<Action> { tick('C'), headerBox(), untick('E'), headerBox(), headerBox() }
            << QStringList { "2:SN-C", "0:", "4:SN-A,SN-B,SN-C,SN-D", "0:", "0:" } << false << false << counted;
    }
}

void tst_DeviceDisplayPage::ticksGiveSelectionKinds()
{
    QFETCH(QList<Action>, ticks);
    QFETCH(QStringList, selections);
    QFETCH(bool, exportEnabled);
    QFETCH(bool, unbundEnabled);
    QFETCH(bool, counted);

    if (counted) {
        // With no one taking the devices, the page tells only their kind and count; the devices
        // are those checkedDevices() reads when asked.
        disconnect(m_page.get(), &DeviceDisplayPage::signalCurrentSelectionModelChange, this, nullptr);
        connect(m_page.get(), &DeviceDisplayPage::signalCurrentSelectionCount, this, [this](ModifyPage kind, int count) {
            const QVector<DeviceInfo> devices = m_page->checkedDevices();
            QStringList serials;
            for (const DeviceInfo& device : devices)
                serials.append(device[3]);
            // A count of 0 can go with a ticked row, as with E alone, so serial numbers are
            // written only for a positive count. The text then matches what the other listener
            // writes for an empty device list.
            m_selections.append(QString::number(kind) + QLatin1Char(':') + (count > 0 ? serials.join(QLatin1Char(',')) : QString()));
            if (count > 0)
                QCOMPARE(count, devices.size());
        });
    }
    // Made before the devices arrive, so it counts every selection that m_selections records.
    QSignalSpy told(m_page.get(), &DeviceDisplayPage::signalCurrentSelectionCount);

    run({ online('A'), online('B'), online('C', 1), online('D', 1), online('E', 7) });
    // With five devices listed and none ticked both buttons must be disabled, so a button found
    // enabled below was enabled by the ticks.
    QVERIFY(!button("m_btnExportDeviceInfo")->isEnabled());
    QVERIFY(!button("m_btnUnbundQubbo")->isEnabled());

    run(ticks);

    QCOMPARE(m_selections, selections);
    // Both ways, every selection is told by its count too.
    QCOMPARE(told.count(), selections.size());
    QCOMPARE(button("m_btnExportDeviceInfo")->isEnabled(), exportEnabled);
    QCOMPARE(button("m_btnUnbundQubbo")->isEnabled(), unbundEnabled);
}

void tst_DeviceDisplayPage::configurationHidesCloudParts_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("translator");
    QTest::addColumn<bool>("cloudColumnsHidden");
    QTest::addColumn<bool>("unbundHidden");

    // The three rows tell the conditions apart: translator 1 alone is enough to hide the unbind
    // button, while the cloud columns disappear only when version type 1 and translator 1 come
    // together.
    QTest::newRow("Calvex in English") << 1 << 0 << false << false;
    QTest::newRow("Orvant-Connect in Chinese") << 0 << 1 << false << true;
    QTest::newRow("Calvex in Chinese") << 1 << 1 << true << true;
}

void tst_DeviceDisplayPage::configurationHidesCloudParts()
{
    QFETCH(int, versionType);
    QFETCH(int, translator);
    QFETCH(bool, cloudColumnsHidden);
    QFETCH(bool, unbundHidden);

    QVERIFY(DeviceTableTestData::prepareProgramFolder(m_folder.path(), versionType, translator));
    // The page from init() was built with other settings, so a new one is needed to take up the
    // rewritten folder.
    createPage();

    QCOMPARE(view()->isColumnHidden(m_model->getColumn(DeviceInfoModel::CloudSupportColumn)), cloudColumnsHidden);
    QCOMPARE(view()->isColumnHidden(m_model->getColumn(DeviceInfoModel::CloudStatusColumn)), cloudColumnsHidden);
    // An ordinary column serves as the control: it must stay visible in every configuration.
    QVERIFY(!view()->isColumnHidden(m_model->getColumn(DeviceInfoModel::Ipv4DhcpColumn)));
    // The page is never shown in this test, so isVisible() would be false for every button;
    // isHidden() tells whether the button itself was hidden.
    QCOMPARE(button("m_btnUnbundQubbo")->isHidden(), unbundHidden);
}

void tst_DeviceDisplayPage::modifyResultsRewriteSucceededRows()
{
    // All three rows carry their default addresses and only A is ticked, so the selection expected
    // after the results concerns A alone.
    run({ online('A'), online('B'), online('C'), tick('A') });
    VessaDeviceInfoManager* store = VessaDeviceInfoManager::Instance();
    for (char device : { 'A', 'B', 'C' }) {
        VessaNetParam parameters;
        QVERIFY(store->getNetParam(QString::fromLatin1(serialOf(device)), QString::fromLatin1(macOf(device)), parameters));
        QVERIFY(setFixedFieldBytes(parameters.ipv4Address, "198.51.100." + QByteArray::number(device)));
        QVERIFY(store->setNetParam(QString::fromLatin1(serialOf(device)), QString::fromLatin1(macOf(device)), parameters));
    }
    // C's record is taken out of the store while its row stays in the table, which makes a success
    // for which there is nothing to read.
    VessaDeviceInfo gone;
    std::memset(&gone, 0, sizeof gone);
    QVERIFY(setFixedFieldBytes(gone.serialNumber, serialOf('C')));
    QVERIFY(setFixedFieldBytes(gone.mac, macOf('C')));
    store->removeDeviceInfo(gone);

    QVector<DeviceInfo> results(3);
    const char devices[] = { 'A', 'B', 'C' };
    // The text of a success is whatever its writer's translation made of it.
    const DeviceInfo::Result outcomes[] = { DeviceInfo::Result::Succeeded, DeviceInfo::Result::Failed, DeviceInfo::Result::Succeeded };
    for (int i = 0; i < 3; ++i) {
        // Index 3 is the serial number and 4 the MAC, by which the page finds row and record. No
        // address is passed, so the new one has to come from the store.
        results[i][3] = QString::fromLatin1(serialOf(devices[i]));
        results[i][4] = QString::fromLatin1(macOf(devices[i]));
        results[i].setResult(outcomes[i], i == 1 ? QStringLiteral("Error2024:others") : QStringLiteral("Erfolg"));
    }
    // Created after the tick, so it counts only what the results cause, whereas m_selections also
    // holds the tick's own selection.
    QSignalSpy selections(m_page.get(), &DeviceDisplayPage::signalCurrentSelectionModelChange);
    QVERIFY(selections.isValid());
    m_page->onDevicesModifyResult(results);

    // Only the successful device still in the store is rewritten.
    QCOMPARE(rowTexts(), (QStringList { "001 SN-A 198.51.100.65 Activated x", "002 SN-B 192.0.2.11 Activated", "003 SN-C 192.0.2.12 Activated" }));
    // The ticked device reaches the pane again, with its new address.
    QCOMPARE(selections.count(), 1);
    QCOMPARE(m_selections, (QStringList { "0:SN-A", "0:SN-A" }));
    const QVector<DeviceInfo> selected = selections.at(0).at(1).value<QVector<DeviceInfo>>();
    QCOMPARE(selected.size(), 1);
    // Index 2 is the address. The signal must carry the rewritten value, or its listener would go
    // on showing the old address.
    QCOMPARE(selected.at(0)[2], QStringLiteral("198.51.100.65"));
    // A is still the one ticked, activated device, so handling the results must leave the button
    // enabled.
    QVERIFY(button("m_btnUnbundQubbo")->isEnabled());
}

void tst_DeviceDisplayPage::activationResultsRecomputeTheSelection_data()
{
    QTest::addColumn<DeviceInfo::Result>("outcome");
    QTest::addColumn<QString>("text");
    QTest::newRow("succeeded") << DeviceInfo::Result::Succeeded << QStringLiteral("Succeed");
    // Activated, with its cloud step failed: the device is active all the same.
    QTest::newRow("partly succeeded") << DeviceInfo::Result::PartlySucceeded << QStringLiteral("Part Succeed");
}

void tst_DeviceDisplayPage::activationResultsRecomputeTheSelection()
{
    QFETCH(DeviceInfo::Result, outcome);
    QFETCH(QString, text);
    run({ online('A', 1), online('B', 1), tick('A') });
    QCOMPARE(m_selections, QStringList { "2:SN-A" });
    QVERIFY(!button("m_btnUnbundQubbo")->isEnabled());
    // The store is changed first, 0 meaning activated, and the result then tells the page about
    // the device; the table shows the old state until that call.
    QVERIFY(VessaDeviceInfoManager::Instance()->setActivateStatus(QString::fromLatin1(serialOf('A')), QString::fromLatin1(macOf('A')), 0));

    DeviceInfo result;
    result[3] = QString::fromLatin1(serialOf('A'));
    result[4] = QString::fromLatin1(macOf('A'));
    result.setResult(outcome, text);
    m_page->onDevicesActiveResult({ result });

    // B has no result of its own and stays not activated, so only the named device's row is
    // changed.
    QCOMPARE(rowTexts(), (QStringList { "001 SN-A 192.0.2.10 Activated x", "002 SN-B 192.0.2.11 Not activated" }));
    // A's tick has not changed, but its activation has, so the selection is told again and goes
    // from kind 2 to kind 0. That also enables the unbind button.
    QCOMPARE(m_selections, (QStringList { "2:SN-A", "0:SN-A" }));
    QVERIFY(button("m_btnUnbundQubbo")->isEnabled());
}

void tst_DeviceDisplayPage::refreshClearsAndFillsAgain()
{
    // These devices are added to the simulated library and not injected as single records, because
    // they have to answer again when the refresh asks.
    QCOMPARE(VESSA_Test_AddDevices("[device]\nserial = SN-R1\nmac = 00-00-5e-00-53-81\nipv4 = 192.0.2.81\n"
                                   "[device]\nserial = SN-R2\nmac = 00-00-5e-00-53-82\nipv4 = 192.0.2.82\n"),
        2);
    VERIFY_REPORTS_DELIVERED();
    QCOMPARE(m_model->rowCount(), 2);
    m_model->item(0, m_model->getColumn(DeviceInfoModel::CheckColumn))->setCheckState(Qt::Checked);
    QVERIFY(button("m_btnExportDeviceInfo")->isEnabled());
    // The call log is emptied so that it holds only what the refresh itself calls.
    VESSA_Test_ClearCalls();
    const int releases = VessaTool::freedMemoryReleases();

    // click() runs the page's handler before it returns, so the checks that follow see the cleared
    // table before the new answers are delivered.
    button("m_btnRefreshDeviceInfo")->click();

    QCOMPARE(m_model->rowCount(), 0);
    QCOMPARE(storeSize(), 0);
    QCOMPARE(countText(), QStringLiteral("0"));
    QCOMPARE(m_selections, (QStringList { "2:SN-R1", "0:" }));
    QVERIFY(!button("m_btnExportDeviceInfo")->isEnabled());
    // The order matters: the library clears its devices before the new inquiry, so that they are
    // reported as online again.
    QCOMPARE(loggedCallNames(), (QStringList { "VESSA_Clearup", "VESSA_SendInquiry" }));
    // The rows' and records' memory goes back to the system, once the rows are freed.
    QTRY_COMPARE(VessaTool::freedMemoryReleases(), releases + 1);

    VERIFY_REPORTS_DELIVERED();
    // Both devices are back and neither row ends in "x": a tick does not survive a refresh.
    QCOMPARE(rowTexts(), (QStringList { "001 SN-R1 192.0.2.81 Not activated", "002 SN-R2 192.0.2.82 Not activated" }));
    QCOMPARE(countText(), QStringLiteral("2"));
    QCOMPARE(storeSize(), 2);
}

// The ticks are counted as rows leave, not counted again: the header's box and the selection
// follow at once.
void tst_DeviceDisplayPage::ticksAreCountedAsRowsLeave()
{
    run({ online('A'), online('B'), online('C'), online('D', 1) });
    run({ tick('A'), tick('B'), tick('C') });
    // Three of four rows are ticked, so the box shows the state between.
    QCOMPARE(headerBoxState(), Qt::PartiallyChecked);
    m_selections.clear();

    run({ offline('B') });
    // B was ticked, so its departure lowers the count from 3 to 2 and shortens the selection.
    QCOMPARE(m_model->checkedCount(), 2);
    QCOMPARE(m_selections, QStringList { "1:SN-A,SN-C" });
    run({ offline('D') });
    QCOMPARE(m_model->checkedCount(), 2);
    // D was not ticked, so the count stays at 2, but those are now all the rows and the box turns
    // from partly to fully checked. The unchanged selection is told once more.
    QCOMPARE(headerBoxState(), Qt::Checked);
    QCOMPARE(m_selections, (QStringList { "1:SN-A,SN-C", "1:SN-A,SN-C" }));
    run({ offline('A'), offline('C') });
    QCOMPARE(m_model->checkedCount(), 0);
    // With no rows left, "every row is ticked" would hold in an empty sense; the box must show
    // unchecked instead.
    QCOMPARE(headerBoxState(), Qt::Unchecked);
    QCOMPARE(m_selections.last(), QStringLiteral("0:"));
    QVERIFY(!button("m_btnExportDeviceInfo")->isEnabled());
}

// New devices that answer one after another come as one insertion of their rows; an update
// between them ends a run, and a device reported twice in a run is listed once.
void tst_DeviceDisplayPage::aSliceOfNewDevicesIsListedInRuns()
{
    // The signal's second and third arguments are the first and last new row, which the checks
    // below read as a range.
    QSignalSpy inserted(m_model, &QAbstractItemModel::rowsInserted);
    QVERIFY(inserted.isValid());
    const QByteArray first = "ABCDEFGH";
    for (char device : first)
        inject(online(device));
    // B is already in the waiting run, so it must add no ninth row; the first insertion is
    // expected to end at row 7.
    inject(online('B'));
    inject(update('C', "198.51.100.3"));
    inject(online('I'));
    inject(online('J', 1));
    VERIFY_REPORTS_DELIVERED();

    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(0).at(1).toInt(), 0);
    QCOMPARE(inserted.at(0).at(2).toInt(), 7);
    QCOMPARE(inserted.at(1).at(1).toInt(), 8);
    QCOMPARE(inserted.at(1).at(2).toInt(), 9);
    QCOMPARE(m_model->text(rowOf('C'), DeviceInfoModel::Ipv4AddressColumn), QStringLiteral("198.51.100.3"));
    QCOMPARE(countText(), QStringLiteral("10"));
    QCOMPARE(storeSize(), 10);
    QCOMPARE(m_model->text(9, DeviceInfoModel::SerialNumberColumn), QStringLiteral("SN-J"));
}

// What the pane is told of a selection from the rows is what the store's records tell of it.
void tst_DeviceDisplayPage::theSummaryIsWhatTheStoreTells()
{
    run({ online('A'), online('B', 1), online('C'), online('D', 1) });
    run({ update('B', "198.51.100.2", 1) });
    // Joins every compared field into one line, so that whole summaries can be compared as texts
    // and a failure prints their values.
    const auto describe = [](const VessaTool::SelectionSummary& summary) {
        return QStringList { QString::number(summary.devices), QString::number(summary.activated), QString::number(summary.notActivated),
            QString::number(summary.firstDevicePort), QString::number(summary.sameDevicePort), QString::number(summary.addressEditable),
            QString::number(summary.gatewayReported), QString::number(summary.withoutHttpPort), QString::number(summary.cloudSupported),
            QString::number(summary.regionsOffered) }
            .join(QLatin1Char(' '));
    };
    QStringList told;
    connect(
        m_page.get(), &DeviceDisplayPage::signalSelectionSummary, this, [&](const VessaTool::SelectionSummary& summary) { told.append(describe(summary)); });
    QStringList stored;
    // Computes the summary anew from the store's records of the passed devices, independently of
    // the one the page sends.
    connect(m_page.get(), &DeviceDisplayPage::signalCurrentSelectionModelChange, this,
        [&](ModifyPage, const QVector<DeviceInfo>& devices) { stored.append(describe(VessaTool::SelectionSummary::ofStored(devices))); });
    // What the page tells where no one takes the devices: the rows' summary without them.
    QStringList counted;
    connect(m_page.get(), &DeviceDisplayPage::signalCurrentSelectionCount, this,
        [&](ModifyPage, int count) { counted.append(count > 0 ? describe(m_model->checkedSummary()) : QString()); });
    // Four selections of 1, 2, 4 and 3 devices, with activated and not activated ones among them;
    // each must give the same summary in all three lists.
    run({ tick('A'), tick('B'), headerBox(), untick('C') });
    QCOMPARE(told.size(), 4);
    QCOMPARE(told, stored);
    QCOMPARE(counted, told);
}

void tst_DeviceDisplayPage::webPageUrl_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("url");

    QTest::newRow("address and port") << "192.0.2.10" << 8080 << "http://192.0.2.10:8080";
    // A port of 0 stands for a device that reports none and becomes 80, whereas a negative port
    // gives no address at all.
    QTest::newRow("no port means 80") << "192.0.2.10" << 0 << "http://192.0.2.10:80";
    QTest::newRow("highest port") << "198.51.100.255" << 65535 << "http://198.51.100.255:65535";
    // The part "010" must be read as 10. Address parsers that take a leading zero as a sign of
    // octal would make it 8 and open another device's page.
    QTest::newRow("leading zeros are decimal") << "192.000.002.010" << 80 << "http://192.0.2.10:80";
    QTest::newRow("port past the range") << "192.0.2.10" << 65536 << "";
    QTest::newRow("negative port") << "192.0.2.10" << -1 << "";
    // A last part of 0 is refused while 255 is accepted, as the row for the highest port shows.
    QTest::newRow("network address") << "192.0.2.0" << 80 << "";
    QTest::newRow("part past 255") << "192.0.2.256" << 80 << "";
    QTest::newRow("host name") << "example.org" << 80 << "";
    // The text has to be an address and nothing else; anything added before or after it would
    // otherwise become part of the URL that is opened.
    QTest::newRow("address with a path") << "192.0.2.1/x?a" << 80 << "";
    QTest::newRow("address with user information") << "a@192.0.2.1" << 80 << "";
    QTest::newRow("empty address") << "" << 80 << "";
}

void tst_DeviceDisplayPage::webPageUrl()
{
    QFETCH(QString, address);
    QFETCH(int, port);
    QFETCH(QString, url);

    // An empty URL turns into an empty text, so the refused rows simply expect "". The function is
    // static and needs no listed device.
    QCOMPARE(DeviceDisplayPage::webPageUrl(address, port).toString(), url);
}

void tst_DeviceDisplayPage::doubleClickOpensTheWebPage_data()
{
    QTest::addColumn<QByteArray>("address");
    QTest::addColumn<int>("httpPort");
    QTest::addColumn<int>("logical");
    QTest::addColumn<bool>("translated");
    QTest::addColumn<QStringList>("opened");

    const int address = DeviceInfoModel::Ipv4AddressColumn;
    QTest::newRow("address column") << QByteArray("192.0.2.10") << 8080 << address << false << QStringList { "http://192.0.2.10:8080" };
    QTest::newRow("device without an HTTP port") << QByteArray("192.0.2.10") << 0 << address << false << QStringList { "http://192.0.2.10:80" };
    // The HTTP port's cell shows a translated text instead of a number here, so the page must not
    // depend on the English "N/A" to recognise a missing port.
    QTest::newRow("device without an HTTP port, translated") << QByteArray("192.0.2.10") << 0 << address << true << QStringList { "http://192.0.2.10:80" };
    QTest::newRow("another column") << QByteArray("192.0.2.10") << 80 << int(DeviceInfoModel::DeviceTypeColumn) << false << QStringList();
    QTest::newRow("address that is no host address") << QByteArray("192.0.2.0") << 80 << address << false << QStringList();
    QTest::newRow("address with a path") << QByteArray("192.0.2.1/admin") << 80 << address << false << QStringList();
}

void tst_DeviceDisplayPage::doubleClickOpensTheWebPage()
{
    QFETCH(QByteArray, address);
    QFETCH(int, httpPort);
    QFETCH(int, logical);
    QFETCH(bool, translated);
    QFETCH(QStringList, opened);

    // The table's own translation of "N/A", which no other class shares.
    OneMessageTranslator translator("VessaTool::DeviceInfoModel", "N/A", QStringLiteral("n. v."));
    if (translated) {
        // The translator is installed before the page is rebuilt, so that the new model takes up
        // its text. It lives until the end of this function and removes itself from the
        // application when destroyed.
        QVERIFY(QCoreApplication::installTranslator(&translator));
        createPage();
    }
    // An Action has no field for the HTTP port, so the record is made here and injected directly,
    // with kind 1 for online.
    VessaLibraryDeviceInfo record = libraryRecord(online('A', 0, address), 1);
    record.httpPort = static_cast<unsigned short>(httpPort);
    QCOMPARE(VESSA_Test_InjectRecord(&record, sizeof record), 1);
    VERIFY_REPORTS_DELIVERED();
    m_page->resize(1200, 400);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));

    const QModelIndex cell = m_model->index(0, m_model->getColumn(logical));
    // A cell outside the visible part cannot be clicked, so the view scrolls to it before its
    // rectangle is taken.
    view()->scrollTo(cell);
    const QPoint centre = view()->visualRect(cell).center();
    // Qt's item views accept a double click only on the cell that was pressed last, so a single
    // click on the same spot comes first.
    QTest::mouseClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(view()->viewport(), Qt::LeftButton, Qt::NoModifier, centre);

    QCOMPARE(m_openedUrls, opened);
    if (translated)
        QCOMPARE(m_model->text(0, DeviceInfoModel::HttpPortColumn), QStringLiteral("n. v."));
}

void tst_DeviceDisplayPage::hoverCursorOverTheAddressColumn()
{
    run({ online('A') });
    m_page->resize(1200, 400);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));

    auto hoverOver = [this](int logical) {
        const QPoint centre = view()->visualRect(m_model->index(0, m_model->getColumn(logical))).center();
        QHoverEvent move(QEvent::HoverMove, centre, centre - QPoint(1, 0));
        // The event is sent straight to the viewport and handled before the call returns, so the
        // result does not depend on where the real mouse pointer is.
        QCoreApplication::sendEvent(view()->viewport(), &move);
        return m_page->cursor().shape();
    };
    QCOMPARE(hoverOver(DeviceInfoModel::Ipv4AddressColumn), Qt::PointingHandCursor);
    QCOMPARE(hoverOver(DeviceInfoModel::DeviceTypeColumn), Qt::ArrowCursor);
    // Going back to the address column shows that the cursor changes both ways and not only the
    // first time.
    QCOMPARE(hoverOver(DeviceInfoModel::Ipv4AddressColumn), Qt::PointingHandCursor);
}

void tst_DeviceDisplayPage::firstTwoColumnsStayInFront()
{
    m_page->resize(1200, 400);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QHeaderView* header = view()->header();
    const QString columnFile = m_folder.filePath(QStringLiteral("ColumnConfig.xml"));
    // Kept for comparison: a refused move must leave the saved column file byte for byte as it
    // was.
    const QByteArray shipped = DeviceTableTestData::readFile(columnFile);
    const int port = m_model->getColumn(DeviceInfoModel::PortColumn);
    // The press and release run the page's own handling of a drag, while moveSection() stands in
    // for the mouse movement, so the target place does not depend on pixel distances.
    auto drag = [header](int section, int to) {
        const QPoint grip(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2);
        QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, grip);
        header->moveSection(header->visualIndex(section), to);
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, grip);
    };

    drag(port, 1);
    // Nothing has been moved yet, so the column's logical index is also its original place, and it
    // must be back there.
    QCOMPARE(header->visualIndex(port), port);
    QCOMPARE(DeviceTableTestData::readFile(columnFile), shipped);

    QTest::mousePress(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    // While a front column is held down the header must not allow moves at all, so such a drag
    // cannot even begin.
    QVERIFY(!header->sectionsMovable());
    QTest::mouseRelease(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));

    drag(port, 3);
    // Pressing a column behind the first two makes the sections movable again; the block from the
    // previous press does not last.
    QVERIFY(header->sectionsMovable());
    QCOMPARE(header->visualIndex(port), 3);
    // A second model reads the saved column file as the next program start would, which shows that
    // the move was stored and that the ID column kept place 1.
    DeviceInfoModel nextStart;
    QCOMPARE(nextStart.getColumn(DeviceInfoModel::PortColumn), 3);
    QCOMPARE(nextStart.getColumn(DeviceInfoModel::IdColumn), 1);
}

void tst_DeviceDisplayPage::exportRunsUnderTheCover()
{
    run({ online('A'), online('B'), tick('B') });
    QStringList events;
    connect(m_page.get(), &DeviceDisplayPage::signalCoverMainPage, this, [&events] { events.append(QStringLiteral("cover")); });
    connect(m_page.get(), &DeviceDisplayPage::signalDisCoverMainPage, this, [&events] { events.append(QStringLiteral("discover")); });
    // Set up before the click, because the click does not return while the dialog is open; the
    // timer fires in the dialog's own event loop. Rejecting the dialog is what lets the click
    // return.
    QTimer::singleShot(0, this, [&events] {
        auto* dialog = qobject_cast<VessaTool::DevicesInfoSavePage*>(QApplication::activeModalWidget());
        events.append(dialog ? QStringLiteral("export dialog") : QStringLiteral("no dialog"));
        if (dialog)
            dialog->reject();
    });

    button("m_btnExportDeviceInfo")->click();

    // The cover has to be up before the dialog opens and go only after it has closed, also when
    // the user cancels.
    QCOMPARE(events, (QStringList { "cover", "export dialog", "discover" }));
}

// Arrivals, updates and departures handed to the page in a random mixture, with sorts and a
// refresh among them: the rows, the store and the count stay in step, and a device that left is
// neither listed nor stored.
void tst_DeviceDisplayPage::departuresLeaveNoRecord()
{
    // The fixed seed makes every run take the same steps, so a failure can be repeated. The
    // remainder is used in pick() because the results of the standard distributions differ between
    // libraries.
    std::mt19937 random(49);
    const auto pick = [&random](int range) { return int(random() % unsigned(range)); };
    const auto record = [](int n, int host) {
        // The number becomes six hexadecimal digits, so 10 gives "02-00-5e-00000a". Serial number
        // and MAC depend on n alone, which keeps a device the same while its address varies.
        return DeviceTableTestData::device(
            "SN-" + QByteArray::number(n), "02-00-5e-" + QByteArray::number(n, 16).rightJustified(6, '0'), "198.18.0." + QByteArray::number(host));
    };
    QVector<int> listed;
    QVector<int> departed;
    VessaDeviceInfoManager* const store = VessaDeviceInfoManager::Instance();
    for (int step = 0; step < 400; ++step) {
        // Out of 100 draws about 50 are arrivals, 35 departures, 10 updates and 5 sorts. An empty
        // list always leads to an arrival, so there is a device to pick in the other branches.
        const int action = pick(100);
        if (step == 200) {
            button("m_btnRefreshDeviceInfo")->click();
            // The refresh empties table and store at once, so every listed device counts as
            // departed from here on.
            departed += listed;
            listed.clear();
        } else if (action < 50 || listed.isEmpty()) {
            // The step number is used once, so a departed device never returns and the final check
            // may demand that none of them is found.
            const int n = step;
            m_page->onDeviceLogin(record(n, pick(254) + 1));
            listed.append(n);
        } else if (action < 85) {
            const int n = listed.takeAt(pick(listed.size()));
            // The departure names address .1 whatever the row shows, so the page has to find the
            // device by its identity and not by its address.
            m_page->onDeviceLogout(record(n, 1));
            departed.append(n);
        } else if (action < 95) {
            m_page->onDeviceUpdate(record(listed.at(pick(listed.size())), pick(254) + 1));
        } else {
            // Sorting changes which row a device is in, so later updates and departures fail if
            // the page relies on an earlier position.
            m_page->onSortTable(m_model->getColumn(pick(2) ? DeviceInfoModel::Ipv4AddressColumn : DeviceInfoModel::IdColumn));
        }
        // Checked after every step and not only at the end, so a failure points to the action that
        // caused it. The slots are called directly, so there is no delivery to wait for.
        QCOMPARE(m_model->rowCount(), listed.size());
        QCOMPARE(storeSize(), listed.size());
        QCOMPARE(countText(), QString::number(listed.size()));
    }
    for (int n : qAsConst(listed)) {
        // The record is made only for its serial number and MAC; the address compared below comes
        // from the row and the store, since updates may have changed it.
        const VessaDeviceInfo device = record(n, 1);
        const QString mac = QString::fromLatin1(fixedFieldBytes(device.mac));
        const int row = m_model->findRow(QString::fromLatin1(fixedFieldBytes(device.serialNumber)), mac);
        QVERIFY(row >= 0);
        VessaDeviceInfo stored {};
        QVERIFY(store->getDeviceInfo(m_model->text(row, DeviceInfoModel::SerialNumberColumn), mac, &stored));
        QCOMPARE(m_model->text(row, DeviceInfoModel::Ipv4AddressColumn), QString::fromLatin1(fixedFieldBytes(stored.ipv4Address)));
    }
    for (int n : qAsConst(departed)) {
        const QString mac = QString::fromLatin1(fixedFieldBytes(record(n, 1).mac));
        QCOMPARE(m_model->findRowByMac(mac), -1);
        // The store is held locked while contains() is asked, and released at the end of each
        // pass.
        DeviceStoreLocker locker(store);
        QVERIFY(!store->contains(mac));
    }
}

// Every row is as tall as the delegate draws its cells, the check box's among them.
void tst_DeviceDisplayPage::rowsAreAsTallAsTheirCells()
{
    for (int n = 0; n < 3; ++n)
        m_page->onDeviceLogin(DeviceTableTestData::numberedDevice(n + 1));
    m_page->resize(900, 400);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    kelui::TableView* const table = view();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        int tallest = 0;
        for (int column = 0; column < m_model->columnCount(); ++column) {
            // A hidden column draws no cell, so its size must not decide the expected height.
            if (table->isColumnHidden(column))
                continue;
            QStyleOptionViewItem option;
            option.initFrom(table->viewport());
            option.font = table->font();
            // The check indicator is asked for in every column, so its height counts towards the
            // tallest cell just as the text's does.
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            const QModelIndex index = m_model->index(row, column);
            tallest = std::max(tallest, table->itemDelegate(index)->sizeHint(option, index).height());
        }
        // All cells of a row share one height, so the ID cell's rectangle stands for the whole
        // row.
        QCOMPARE(table->visualRect(m_model->index(row, m_model->getColumn(DeviceInfoModel::IdColumn))).height(), tallest);
    }
}

// The tests need widgets, which this macro's application object provides. The class with Q_OBJECT
// is declared in a source file and not a header, so the generated moc code has to be included
// after it.
QTEST_MAIN(tst_DeviceDisplayPage)
#include "tst_DeviceDisplayPage.moc"
