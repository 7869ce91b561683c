// The main window over the simulated discovery library, with the tool's notices answered here.

#include "DeviceTableTestData.h"
#include "ReportDelivery.h"
#include "WaitDeadline.h"

#include "AboutDialog.h"
#include "DeviceDisplayPage.h"
#include "DeviceModifyPage.h"
#include "ShadowMenu.h"
#include "ToolsApplication.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"
#include "VessaToolMainPage.h"

#include "Dialogs/BaseDialog.h"
#include "Title/WindowTitle.h"
#include "Widgets/CoverWidget.h"
#include "vessa/VessaTestControl.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItem>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

using VessaTool::DeviceDisplayPage;
using VessaTool::DeviceInfoModel;
using VessaTool::DeviceModifyPage;
using VessaTool::VessaToolMainPage;

namespace {

// What a notice showed, in one line: object name, title, size and text.
QString describeNotice(const kelui::BaseDialog& notice)
{
    // Either label may be missing. The tip label wins when both are found, and a notice with
    // neither yields an empty last field.
    const auto* text = notice.findChild<QLabel*>(QStringLiteral("m_labelNULL"));
    const auto* tip = notice.findChild<QLabel*>(QStringLiteral("m_labelTip"));
    return QStringLiteral("%1 | %2 | %3x%4 | %5")
        .arg(notice.objectName(), notice.windowTitle())
        .arg(notice.width())
        .arg(notice.height())
        .arg(tip       ? tip->text()
                : text ? text->text()
                       : QString());
}

// SN-M1 is activated and SN-M2 is not. The tests count both rows, and one ticks SN-M2 to bring up
// the activation form.
const char twoDevices[] = "[device]\nserial = SN-M1\nmac = 00-00-5e-00-53-91\nipv4 = 192.0.2.91\nactivated = yes\npassword = Sample#Main01\n"
                          "[device]\nserial = SN-M2\nmac = 00-00-5e-00-53-92\nipv4 = 192.0.2.92\nactivated = no\n";

}

// Drives a real main window through Qt Test. init() builds a fresh window before each test
// function or data row and cleanup() destroys it. Notices the tool raises are recorded in
// m_notices and answered with m_answer, so a test sets the answer first and reads the record
// afterwards.
class tst_VessaToolMainPage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void buildsTheFramelessWindow();
    void discoveryFillsTheTableAndTheTableFeedsThePane();
    void coverFollowsModalDialogs_data();
    void coverFollowsModalDialogs();
    void coverFollowsTheWindowSize();
    void passwordRecoveryRunsUnderTheCover_data();
    void passwordRecoveryRunsUnderTheCover();
    void pinButtonHidesAndShowsThePane();
    void pinButtonLeavesTheTableClear_data();
    void pinButtonLeavesTheTableClear();
    void pinButtonHeight_data();
    void pinButtonHeight();
    void systemButtonPopsUpTheAboutMenu();
    void escapeDoesNothing();
    void exitQuestion_data();
    void exitQuestion();
    void refusedStartIsReportedAndTheWindowStillWorks();
    void windowFreesTheAboutMenuAndItsEntry();
    void mainWindowPlacement_data();
    void mainWindowPlacement();

private:
    void createWindow();
    void showWindow(int width, int height);
    bool reopenWindow(int versionType, int translator);
    // The accessors search the current window at each call, so they stay right after
    // reopenWindow() has replaced it. They dereference m_window and must not be called while it is
    // null.
    DeviceDisplayPage* page() const { return m_window->findChild<DeviceDisplayPage*>(); }
    DeviceModifyPage* pane() const { return m_window->findChild<DeviceModifyPage*>(); }
    DeviceInfoModel* model() const { return m_window->findChild<DeviceInfoModel*>(); }
    kelui::CoverWidget* cover() const { return m_window->findChild<kelui::CoverWidget*>(); }
    kelui::ShadowMenu* aboutMenu() const { return m_window->findChild<kelui::ShadowMenu*>(QStringLiteral("aboutMenu")); }
    QPushButton* pinButton() const;
    QWidget* pinBorder() const { return m_window->findChild<QWidget*>(QStringLiteral("m_PinBorder")); }
    QWidget* spacer() const;

    // Declared before m_window, so it is destroyed after it: the folder outlives a window that is
    // still open at the end.
    QTemporaryDir m_folder;
    // Null between a reset() and the end of the next createWindow(), including while the window's
    // constructor runs.
    std::unique_ptr<VessaToolMainPage> m_window;
    QStringList m_notices;
    // What the notice handler returns as the dialog's result. A notice the test did not prepare
    // for is therefore declined.
    int m_answer = QDialog::Rejected;
    ModalDeadline m_modalDeadline;
};

void tst_VessaToolMainPage::initTestCase()
{
    qputenv("VESSA_AUTO_REQUEST_INTERVAL", "0");
    QVERIFY(m_folder.isValid());
    VESSA_Test_Reset();
}

void tst_VessaToolMainPage::init()
{
    // The folder is written before createWindow() at the end of init(), so the window starts over
    // fresh settings: edition 0 and language 0, which is English.
    QVERIFY(DeviceTableTestData::prepareProgramFolder(m_folder.path(), 0, 0));
    VESSA_Test_Reset();
    // The device store is a single shared instance that outlives the window. Without this, devices
    // from an earlier test would still be in it.
    VessaDeviceInfoManager::Instance()->clear();
    m_notices.clear();
    m_answer = QDialog::Rejected;
    // Installed before createWindow(), because the constructor itself can raise a notice, as the
    // refused start shows.
    kel::ToolsApplication::setNoticeHandler([this](kelui::BaseDialog& notice) {
        // m_window is still null for a notice raised inside the constructor, so it is tested
        // before it is used. The suffix records the cover's state at the moment of the notice,
        // which cannot be seen once the dialog has been answered.
        m_notices.append(describeNotice(notice) + (m_window && m_window->isCovered() ? QStringLiteral(" | covered") : QString()));
        return m_answer;
    });
    createWindow();
}

void tst_VessaToolMainPage::cleanup()
{
    // The window goes first, while the notice handler is still in place for anything raised during
    // its destruction.
    m_window.reset();
    // What discovery still reports goes to no window, before the next test's comes.
    VERIFY_REPORTS_DELIVERED();
    // The installed handler captures this test object, so an empty one takes its place between
    // tests.
    kel::ToolsApplication::setNoticeHandler(kel::ToolsApplication::NoticeHandler());
    // A test may have stopped discovery and ended before starting it again. The handler is shared,
    // so the next test would inherit that.
    Vessa::VessaHandler::Instance()->start();
}

// The new window is fully constructed before reset() lets go of an old one. A caller that must not
// have two windows at once resets m_window first.
void tst_VessaToolMainPage::createWindow() { m_window.reset(new VessaToolMainPage); }

// A failing check in here returns only from this helper, not from the test that called it. A
// caller that must stop then has to ask QTest::currentTestFailed().
void tst_VessaToolMainPage::showWindow(int width, int height)
{
    m_window->resize(width, height);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // The geometry tests compare exact pixels, so a window that did not get the requested size has
    // to fail here and not later with misleading numbers.
    QCOMPARE(m_window->size(), QSize(width, height));
    // Places the pin for the final size at once, so that the tests can read its geometry straight
    // after this call.
    m_window->onMovePinButtion();
}

// A new window over a program folder of the given edition and language, shown at 1200 × 600.
bool tst_VessaToolMainPage::reopenWindow(int versionType, int translator)
{
    // The old window is gone before its program folder is rewritten, and the new one is created
    // only after that.
    m_window.reset();
    if (!DeviceTableTestData::prepareProgramFolder(m_folder.path(), versionType, translator))
        return false;
    createWindow();
    showWindow(1200, 600);
    // The checks in showWindow() return nothing to this function, so their failure is picked up
    // from the test's state.
    return !QTest::currentTestFailed();
}

QPushButton* tst_VessaToolMainPage::pinButton() const
{
    // The button's object name changes with the pane: m_pUnSpreadButton while the pane is shown,
    // m_pSpreadButton while it is hidden. The pattern accepts both, and any number of matches
    // other than one gives null.
    const QList<QPushButton*> buttons = m_window->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^m_p(Un)?SpreadButton$")));
    return buttons.size() == 1 ? buttons.first() : nullptr;
}

// The 10-pixel widget right of the pane: the only direct child of the content row that is neither page nor pane.
QWidget* tst_VessaToolMainPage::spacer() const
{
    for (QWidget* child : page()->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != page() && child != pane() && child->maximumWidth() == 10)
            return child;
    }
    return nullptr;
}

void tst_VessaToolMainPage::buildsTheFramelessWindow()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("VESSAToolMainPage"));
    QVERIFY(m_window->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(m_window->windowTitle(), QStringLiteral("VESSA Tool"));
    auto* title = m_window->findChild<kelui::WindowTitle*>();
    QVERIFY(title);
    // Read through the property system, so the test does not depend on the label's class.
    QCOMPARE(title->findChild<QWidget*>(QStringLiteral("m_labelTitle"))->property("text").toString(), QStringLiteral("VESSA Tool"));
    QVERIFY(!m_window->windowIcon().isNull());
    QCOMPARE(m_window->centralWidget()->objectName(), QStringLiteral("centralWidget"));

    showWindow(1200, 600);
    QCOMPARE(title->geometry().top(), 1);
    QVERIFY(page()->geometry().top() >= title->geometry().bottom());
    QVERIFY(page()->geometry().right() < pane()->geometry().left());
    // The spacer is the pane's counterpart: hidden while the pane is shown, and visible once the
    // pin has hidden the pane.
    QVERIFY(spacer() && spacer()->isHidden());
    // The border strip shares its 20 pixel columns with the pin, so mouse events have to pass
    // through it.
    QVERIFY(pinBorder()->testAttribute(Qt::WA_TransparentForMouseEvents));
    QVERIFY(cover()->isHidden());
    QVERIFY(!m_window->isCovered());
    QVERIFY(m_notices.isEmpty());
}

void tst_VessaToolMainPage::discoveryFillsTheTableAndTheTableFeedsThePane()
{
    QCOMPARE(VESSA_Test_AddDevices(twoDevices), 2);
    VERIFY_REPORTS_DELIVERED();
    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(page()->findChild<QLabel*>(QStringLiteral("m_labelDeviceCountValue"))->text(), QStringLiteral("2"));

    // Ticking the device that is not activated turns the pane to its activation form.
    auto* forms = pane()->findChild<QStackedWidget*>(QStringLiteral("m_stackedWidget"));
    QCOMPARE(forms->currentIndex(), 0);
    // The row is looked up by MAC address, so the test does not rely on the order in which the
    // devices were reported.
    const int notActivated = model()->findRowByMac(QStringLiteral("00-00-5e-00-53-92"));
    // item() takes a position in the model, which getColumn() supplies for the named column.
    model()->item(notActivated, model()->getColumn(DeviceInfoModel::CheckColumn))->setCheckState(Qt::Checked);
    QCOMPARE(forms->currentIndex(), 1);

    // A result of the pane reaches the table: the row is read again from the store.
    QVERIFY(VessaDeviceInfoManager::Instance()->setActivateStatus(QStringLiteral("SN-M2"), QStringLiteral("00-00-5e-00-53-92"), 0));
    // Fields 3 and 4 carry the serial number and the MAC address that identify the device. The
    // result holds no activation state, so the "Activated" checked below can only come from the
    // status just set in the store.
    DeviceInfo result;
    result[3] = QStringLiteral("SN-M2");
    result[4] = QStringLiteral("00-00-5e-00-53-92");
    result.setResult(DeviceInfo::Result::Succeeded, QStringLiteral("Succeed"));
    // The pane's signal is emitted by hand, so no activation has to be run to test what the window
    // does with its result.
    Q_EMIT pane()->signalActiveResult({ result });
    QCOMPARE(model()->text(notActivated, DeviceInfoModel::ActivateColumn), QStringLiteral("Activated"));
    // The row is still ticked, yet the form goes back to the first one because the device now
    // counts as activated.
    QCOMPARE(forms->currentIndex(), 0);
}

void tst_VessaToolMainPage::coverFollowsModalDialogs_data()
{
    QTest::addColumn<QString>("source");
    QTest::newRow("table page") << "page";
    QTest::newRow("configuration pane") << "pane";
    QTest::newRow("about entry") << "about";
}

void tst_VessaToolMainPage::coverFollowsModalDialogs()
{
    QFETCH(QString, source);
    showWindow(1200, 600);
    // The sources differ only in the signals they emit. Keeping the two emissions as functions
    // lets one sequence of checks serve the three of them.
    std::function<void()> coverOn;
    std::function<void()> coverOff;
    if (source == QLatin1String("page")) {
        coverOn = [this] { Q_EMIT page()->signalCoverMainPage(); };
        coverOff = [this] { Q_EMIT page()->signalDisCoverMainPage(); };
    } else if (source == QLatin1String("pane")) {
        coverOn = [this] { Q_EMIT pane()->signalCoverMainPage(); };
        coverOff = [this] { Q_EMIT pane()->signalDisCoverMainPage(); };
    } else {
        // value(0) gives null for an empty menu, where first() would not be allowed, and the check
        // below then reports it.
        auto* entry = qobject_cast<AboutDialog*>(aboutMenu()->actions().value(0));
        QVERIFY(entry);
        // The entry is captured by value, because the local pointer is out of scope when the
        // function is called.
        coverOn = [entry] { Q_EMIT entry->signalCover(); };
        coverOff = [entry] { Q_EMIT entry->signalDiscover(); };
    }

    coverOn();
    QVERIFY(m_window->isCovered());
    QVERIFY(cover()->isVisible());
    QCOMPARE(cover()->geometry(), m_window->rect());
    // Qt paints siblings in the order of the children list, so the last child lies on top. A cover
    // further down the list would leave later widgets undimmed.
    QCOMPARE(m_window->children().last(), static_cast<QObject*>(cover()));

    coverOff();
    QVERIFY(!m_window->isCovered());
    QVERIFY(cover()->isHidden());
}

void tst_VessaToolMainPage::coverFollowsTheWindowSize()
{
    showWindow(1200, 600);
    // The cover is switched on before the resize, so this checks that a cover already showing is
    // resized along with the window.
    m_window->enableCover();
    m_window->resize(1100, 700);
    QTRY_COMPARE(cover()->geometry(), QRect(0, 0, 1100, 700));
}

void tst_VessaToolMainPage::passwordRecoveryRunsUnderTheCover_data() { pinButtonLeavesTheTableClear_data(); }

// Forget Password runs the reset dialog, or for an older device the restore dialog, with the main
// window dimmed under its cover, as every other dialog runs.
void tst_VessaToolMainPage::passwordRecoveryRunsUnderTheCover()
{
    QFETCH(int, versionType);
    QFETCH(int, translator);
    QVERIFY(reopenWindow(versionType, translator));
    // Only SN-R1 lists the new-reset capability, so it gets the reset dialog and SN-R2 the restore
    // dialog.
    QCOMPARE(VESSA_Test_AddDevices("[device]\nserial = SN-R1\nmac = 00-00-5e-00-53-a1\nipv4 = 192.0.2.101\nactivated = yes\npassword = Sample#Main01\n"
                                   "capabilities = new-reset, guid\n"
                                   "[device]\nserial = SN-R2\nmac = 00-00-5e-00-53-a2\nipv4 = 192.0.2.102\nactivated = yes\npassword = Sample#Main01\n"),
        2);
    VERIFY_REPORTS_DELIVERED();
    for (const char* mac : { "00-00-5e-00-53-a1", "00-00-5e-00-53-a2" }) {
        const int row = model()->findRowByMac(QLatin1String(mac));
        QVERIFY(row >= 0);
        QStandardItem* tick = model()->item(row, model()->getColumn(DeviceInfoModel::CheckColumn));
        tick->setCheckState(Qt::Checked);
        QStringList seen;
        // The click below does not return until the modal dialog has closed. The timer fires
        // inside the dialog's own event loop, where it records the dialog and then closes it.
        QTimer poll;
        poll.setInterval(10);
        connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<kelui::BaseDialog*>(QApplication::activeModalWidget());
            // The dialog can be the active modal widget before it is visible, and such ticks are
            // passed over.
            if (!dialog || !dialog->isVisible())
                return;
            seen << QString::fromLatin1(dialog->metaObject()->className())
                    + (m_window->isCovered() && cover()->isVisible() ? QStringLiteral(" covered") : QStringLiteral(" uncovered"));
            // Ends the dialog's event loop and so lets the click return. Without it the test would
            // hang until some deadline struck.
            dialog->reject();
        });
        poll.start();
        QTest::mouseClick(pane()->findChild<QPushButton*>(QStringLiteral("m_btnLostPassword")), Qt::LeftButton);
        poll.stop();
        const QString expected = QLatin1String(mac) == QLatin1String("00-00-5e-00-53-a1") ? QStringLiteral("VessaTool::ResetPasswordDialog covered")
                                                                                          : QStringLiteral("VessaTool::RestorePasswordDialog covered");
        // Exactly one entry is expected, so a second dialog opened after the first was rejected
        // would fail here too.
        QCOMPARE(seen, QStringList { expected });
        QVERIFY(!m_window->isCovered());
        // Unticked so that the next round starts with only its own device selected.
        tick->setCheckState(Qt::Unchecked);
    }
}

void tst_VessaToolMainPage::pinButtonHidesAndShowsThePane()
{
    showWindow(1200, 600);
    const int titleHeight = m_window->findChild<kelui::WindowTitle*>()->height();
    // The pane ends 20 pixels short of the window's right edge. With a pane 300 pixels wide it
    // would start at 1200 - 20 - 300 = 880, and the pin at 881.
    const int paneLeft = 1200 - 20 - pane()->width();
    QCOMPARE(pinButton()->objectName(), QStringLiteral("m_pUnSpreadButton"));
    QCOMPARE(pinButton()->geometry(), QRect(paneLeft + 1, 160, 20, 80));
    QCOMPARE(pinBorder()->geometry(), QRect(paneLeft + 1, titleHeight, 20, 600 - titleHeight));

    QTest::mouseClick(pinButton(), Qt::LeftButton);
    QVERIFY(pane()->isHidden());
    QVERIFY(spacer()->isVisible());
    QCOMPARE(pinButton()->objectName(), QStringLiteral("m_pSpreadButton"));
    // With the pane hidden the pin covers x = 1169 to 1188, which leaves 11 pixels to the window's
    // right edge.
    QCOMPARE(pinButton()->geometry(), QRect(1200 - 31, 160, 20, 80));
    QCOMPARE(pinBorder()->geometry(), QRect(1200 - 31, titleHeight, 20, 600 - titleHeight));

    QTest::mouseClick(pinButton(), Qt::LeftButton);
    QVERIFY(pane()->isVisible());
    QVERIFY(spacer()->isHidden());
    QCOMPARE(pinButton()->objectName(), QStringLiteral("m_pUnSpreadButton"));
    QCOMPARE(pinButton()->geometry(), QRect(paneLeft + 1, 160, 20, 80));
}

void tst_VessaToolMainPage::pinButtonLeavesTheTableClear_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("translator");
    for (int versionType : { 0, 1 }) {
        for (int translator : { 0, 1 })
            QTest::addRow("VersionType %d, %s", versionType, translator == 0 ? "English" : "Chinese") << versionType << translator;
    }
}

// The pin covered the table's last column beside it: with the pane shown or hidden, it stands
// clear of the table's cells.
void tst_VessaToolMainPage::pinButtonLeavesTheTableClear()
{
    QFETCH(int, versionType);
    QFETCH(int, translator);
    QVERIFY(reopenWindow(versionType, translator));
    // The viewport is the area that shows the cells, without the table's headers and scroll bars.
    const QWidget* cells = page()->findChild<QAbstractItemView*>(QStringLiteral("m_tableViewVessa"))->viewport();
    // The window opens with the pane shown. The click that ends the first round hides it for the
    // second, so the order of these two values matters.
    for (const bool paneShown : { true, false }) {
        QCOMPARE(pane()->isVisible(), paneShown);
        // Brings the cells into window coordinates, in which the pin's position is given.
        const QRect table(cells->mapTo(m_window.get(), QPoint()), cells->size());
        QVERIFY2(!table.intersects(pinButton()->geometry()),
            qPrintable(QStringLiteral("the pin at x = %1 to %2 covers the table's cells up to x = %3")
                           .arg(pinButton()->x())
                           .arg(pinButton()->geometry().right())
                           .arg(table.right())));
        QTest::mouseClick(pinButton(), Qt::LeftButton);
        QTRY_COMPARE(pane()->isVisible(), !paneShown);
        // The layout follows the pane's new visibility when its posted request is handled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

void tst_VessaToolMainPage::pinButtonHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("top");
    // The expected tops fit 0.3 × height - 20, cut to whole pixels: 600 gives 160, and 583 gives
    // 154.9 and therefore 154, where rounding would give 155.
    QTest::newRow("600 pixels high") << 600 << 160;
    QTest::newRow("583 pixels high, truncated") << 583 << 154;
    QTest::newRow("768 pixels high") << 768 << 210;
    QTest::newRow("700 pixels high") << 700 << 190;
}

void tst_VessaToolMainPage::pinButtonHeight()
{
    QFETCH(int, height);
    QFETCH(int, top);
    showWindow(1200, height);
    QCOMPARE(m_window->height(), height);
    QCOMPARE(pinButton()->y(), top);
}

void tst_VessaToolMainPage::systemButtonPopsUpTheAboutMenu()
{
    showWindow(1200, 600);
    auto* title = m_window->findChild<kelui::WindowTitle*>();
    QVERIFY(!aboutMenu()->isVisible());
    QTest::mouseClick(title->windowTitleButton(kelui::WindowTitle::TitleSystemMenuButton), Qt::LeftButton);
    QTRY_VERIFY(aboutMenu()->isVisible());
    QVERIFY(aboutMenu()->windowFlags() & Qt::Popup);
    // Opaque on the offscreen platform, which shows no translucent window (both looks: tst_ToolWindowsOnX11).
    QVERIFY(!aboutMenu()->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(aboutMenu()->property("opaqueWindow"), QVariant(true));
    QVERIFY(qobject_cast<AboutDialog*>(aboutMenu()->actions().value(0)));
    // An open popup takes the mouse and keyboard input, so it is closed before the test ends.
    aboutMenu()->hide();
}

void tst_VessaToolMainPage::escapeDoesNothing()
{
    showWindow(1200, 600);
    QTest::keyClick(m_window.get(), Qt::Key_Escape);
    QVERIFY(m_window->isVisible());
    // An attempt to close the window would ask the exit question and leave its notice here.
    QVERIFY(m_notices.isEmpty());
    QVERIFY(!m_window->isCovered());
}

void tst_VessaToolMainPage::exitQuestion_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("accepted") << int(QDialog::Accepted) << true;
    QTest::newRow("declined") << int(QDialog::Rejected) << false;
}

void tst_VessaToolMainPage::exitQuestion()
{
    QFETCH(int, answer);
    QFETCH(bool, closed);
    showWindow(1200, 600);
    // Set before close(), because the question is asked and answered inside that call.
    m_answer = answer;

    QCOMPARE(m_window->close(), closed);

    // The single entry shows that the question came once, and its suffix that the cover was
    // already up when it did.
    QCOMPARE(m_notices, QStringList { "BaseDialog | Exit | 350x220 | Exit the VESSA software? | covered" });
    QCOMPARE(m_window->isVisible(), !closed);
    // Only a declined exit leaves a window in use, so only then must the cover be gone again.
    if (!closed) {
        QVERIFY(!m_window->isCovered());
        QVERIFY(cover()->isHidden());
    }
}

void tst_VessaToolMainPage::refusedStartIsReportedAndTheWindowStillWorks()
{
    // init() has already built a window with discovery running. It has to go before discovery is
    // stopped and a new window meets the refusal.
    m_window.reset();
    QVERIFY(Vessa::VessaHandler::Instance()->stop());
    // Applies to the next VESSA_Start_V40 call only, so the start() further down succeeds.
    VESSA_Test_ForceNextResult("VESSA_Start_V40", nullptr, 0, 2001);
    m_notices.clear();

    createWindow();

    // No "covered" suffix: the notice comes from inside the constructor, while m_window is still
    // null.
    QCOMPARE(m_notices, QStringList { "APP_WARNINGDLG | Hint | 400x256 | Initialization failed." });
    showWindow(1200, 600);
    QTest::mouseClick(pinButton(), Qt::LeftButton);
    QVERIFY(pane()->isHidden());
    m_window->enableCover();
    QVERIFY(cover()->isVisible());
    m_window->disableCover();

    // Once discovery runs, the same window lists what it finds.
    QCOMPARE(VESSA_Test_AddDevices(twoDevices), 2);
    QVERIFY(Vessa::VessaHandler::Instance()->start());
    VERIFY_REPORTS_DELIVERED();
    QCOMPARE(model()->rowCount(), 2);
}

void tst_VessaToolMainPage::windowFreesTheAboutMenuAndItsEntry()
{
    // A QPointer turns null when its object is destroyed, which makes it possible to ask about
    // both objects after the window is gone.
    QPointer<QMenu> menu = aboutMenu();
    QPointer<QAction> entry = aboutMenu()->actions().value(0);
    QVERIFY(menu && entry);
    m_window.reset();
    QVERIFY(menu.isNull());
    QVERIFY(entry.isNull());
}

void tst_VessaToolMainPage::mainWindowPlacement_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("moveToOrigin");

    // From a height of 768 up, the window is 768 high and keeps the area's proportions: 1680 × 768
    // / 1050 = 1228.8, cut to 1228.
    QTest::newRow("1680 by 1050 is truncated") << QSize(1680, 1050) << QSize(1228, 768) << false;
    QTest::newRow("1280 by 1024") << QSize(1280, 1024) << QSize(960, 768) << false;
    // The boundary: 768 still counts as high enough, so the window is not moved, although its size
    // equals the whole area. At 767 it is.
    QTest::newRow("exactly 768 high") << QSize(1366, 768) << QSize(1366, 768) << false;
    QTest::newRow("700 high takes the whole area") << QSize(1024, 700) << QSize(1024, 700) << true;
    QTest::newRow("767 high takes the whole area") << QSize(1360, 767) << QSize(1360, 767) << true;
    // The width follows the height even on a portrait screen: 1080 × 768 / 1920 = 432.
    QTest::newRow("tall portrait screen") << QSize(1080, 1920) << QSize(432, 768) << false;
}

void tst_VessaToolMainPage::mainWindowPlacement()
{
    QFETCH(QSize, available);
    QFETCH(QSize, size);
    QFETCH(bool, moveToOrigin);

    // The qualification is needed: inside this class the plain name would find the test function
    // of the same name.
    const VessaTool::MainWindowPlacement placement = VessaTool::mainWindowPlacement(available);
    QCOMPARE(placement.size, size);
    QCOMPARE(placement.moveToOrigin, moveToOrigin);
}

// Supplies a main() with a QApplication, which widgets need. The class is declared in a source
// file, so its moc output has to be included after it.
QTEST_MAIN(tst_VessaToolMainPage)
#include "tst_VessaToolMainPage.moc"
