/*
 * Drives BaseDialog through its public calls and through mouse and key events on parts found by
 * object name, then checks signals, window state and geometry. A typical test constructs the
 * dialog, sets behaviours, shows it, attaches spies, acts and compares. Minimise, maximise, close,
 * confirm and cancel have a default behaviour that can be switched off, which leaves the click to
 * the dialog's signals. Confirm stands apart: with its behaviour on it accepts without a signal,
 * while cancel and close signal either way.
 */
#include "Dialogs/BaseDialog.h"

#include "WaitDeadline.h"

#include "Title/BaseTitle.h"
#include "Widgets/Widget.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using kelui::BaseDialog;

namespace {

// The lookups return null when no child has the name.
QPushButton* confirmButton(const BaseDialog& dialog) { return dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm")); }

QPushButton* cancelButton(const BaseDialog& dialog) { return dialog.findChild<QPushButton*>(QStringLiteral("btnCancel")); }

QToolButton* titleButton(const BaseDialog& dialog, const char* name) { return dialog.findChild<QToolButton*>(QLatin1String(name)); }

// Looked up afresh at each call, so a null result shows that the placeholder has been replaced.
QLabel* placeholder(const BaseDialog& dialog) { return dialog.findChild<QLabel*>(QStringLiteral("m_labelNULL")); }

QWidget* part(const BaseDialog& dialog, const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); }

// Waits for activation, so that the events a test sends next reach a window that is up. It returns
// false on a timeout, which callers check with QVERIFY.
bool showDialog(BaseDialog& dialog)
{
    dialog.show();
    return QTest::qWaitForWindowActive(&dialog);
}

// Counts the close events a widget receives, so a second close() shows up even on a hidden dialog.
class CloseCounter : public QObject {
public:
    // Tests declare the counter after the dialog, so it is destroyed first. Qt drops a destroyed
    // filter object by itself.
    explicit CloseCounter(QWidget* widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            ++count;
        // The event goes on to the widget, so counting does not keep the dialog from closing.
        return false;
    }
};

}

class tst_BaseDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsFramelessNamedForm();
    void flagsShowButtons();
    void confirmAcceptsWithoutSignal();
    void confirmWithBehaviourOffOnlySignals();
    void enterKeyFollowsConfirmContract_data();
    void enterKeyFollowsConfirmContract();
    void cancelClosesThenSignals_data();
    void cancelClosesThenSignals();
    void cancelBehaviourToggledSignalsOnce();
    void titleCloseSignalsBeforeClosing();
    void closeBehaviourOffKeepsDialogOpen();
    void closeBehaviourConnectedOnce();
    void defaultConnectionsSwitchedTogether();
    void maxButtonTogglesMaximized();
    void minButtonMinimizes();
    void titleButtonsForwarded();
    void titleDragMovesDialog();
    void parentlessDialogOpensOverActiveWindow();
    void parentlessDialogWithoutActiveWindowOpensOverTheWindowShown();
    void movedDialogKeepsItsPosition();
    void setTitleReachesTitleAndWindow();
    void defaultTextTemplates_data();
    void defaultTextTemplates();
    void setupWidgetReplacesPlaceholderOnce();
    void setCenterWidgetReplacesPrevious();
    void setCenterWidgetIgnoresCurrentAndNull();
    void setCenterWidgetKeepsChildOfPrevious();
    void fixedSizeArithmetic_data();
    void fixedSizeArithmetic();
    void fixedSizeMatchesLayoutWhenShown();
    void fixedSizeCountsStyledBarHeight();
    void bottomBarButtonLeftOfConfirm();
    void titleButtonAddedToTitle();

private:
    // A member and not a local, so it lives through all the tests, including the one that blocks
    // in exec().
    ModalDeadline m_modalDeadline;
};

void tst_BaseDialog::buildsFramelessNamedForm()
{
    BaseDialog dialog;

    QCOMPARE(dialog.objectName(), QStringLiteral("BaseDialog"));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The type is compared under its mask because type values share bits: Qt::Tool contains the
    // bits of Qt::Dialog, so testFlag() would accept it too.
    QCOMPARE(dialog.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    QCOMPARE(dialog.toplevelContentsMargins(), QMargins(0, 0, 0, 0));
    QCOMPARE(confirmButton(dialog)->text(), QStringLiteral("Confirm"));
    QCOMPARE(cancelButton(dialog)->text(), QStringLiteral("Cancel"));
    QCOMPARE(placeholder(dialog)->text(), QStringLiteral("null content"));
    QVERIFY(part(dialog, "mainBorder"));
    QVERIFY(part(dialog, "m_BaseDialogBottom"));
    QVERIFY(dialog.findChild<kelui::BaseTitle*>());
}

void tst_BaseDialog::flagsShowButtons()
{
    // The two leading false flags take away the app and option buttons, the last one the cancel
    // button.
    BaseDialog dialog(false, false, true, true, true, true, false);
    QVERIFY(showDialog(dialog));

    QVERIFY(!titleButton(dialog, "btnApp")->isVisible());
    QVERIFY(!titleButton(dialog, "btnOption")->isVisible());
    QVERIFY(titleButton(dialog, "btnClose")->isVisible());
    QVERIFY(confirmButton(dialog)->isVisible());
    QVERIFY(!cancelButton(dialog)->isVisible());
    // Cancel is disabled as well as hidden, so it cannot be triggered while out of sight.
    QVERIFY(!cancelButton(dialog)->isEnabled());
}

void tst_BaseDialog::confirmAcceptsWithoutSignal()
{
    BaseDialog dialog;
    QSignalSpy confirmed(&dialog, &BaseDialog::signalConfirmButtonClicked);
    QVERIFY(confirmed.isValid());
    // exec() blocks until the dialog ends, so the click is queued beforehand and runs inside its
    // event loop.
    QTimer::singleShot(0, &dialog, [&dialog] { QTest::mouseClick(confirmButton(dialog), Qt::LeftButton); });

    QCOMPARE(dialog.exec(), int(QDialog::Accepted));

    // With the behaviour on, the result of exec() is how the caller learns of the confirmation; a
    // signal as well would report it twice.
    QCOMPARE(confirmed.count(), 0);
}

void tst_BaseDialog::confirmWithBehaviourOffOnlySignals()
{
    BaseDialog dialog;
    dialog.setConfirmButtonBehavior(false);
    QVERIFY(showDialog(dialog));
    QSignalSpy confirmed(&dialog, &BaseDialog::signalConfirmButtonClicked);
    // finished() follows accepting and rejecting alike, so a count of 0 rules out both.
    QSignalSpy finished(&dialog, &QDialog::finished);

    QTest::mouseClick(confirmButton(dialog), Qt::LeftButton);

    QCOMPARE(confirmed.count(), 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isEnabledConfirmConnection());
}

void tst_BaseDialog::enterKeyFollowsConfirmContract_data()
{
    QTest::addColumn<bool>("behaviour");
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<bool>("stillVisible");

    // The signal and the acceptance exclude each other: a row expects one or the other.
    QTest::newRow("behaviour on: accepts") << true << 0 << false;
    QTest::newRow("behaviour off: signals") << false << 1 << true;
}

void tst_BaseDialog::enterKeyFollowsConfirmContract()
{
    QFETCH(bool, behaviour);
    QFETCH(int, signalCount);
    QFETCH(bool, stillVisible);
    BaseDialog dialog;
    dialog.setConfirmButtonBehavior(behaviour);
    QVERIFY(showDialog(dialog));
    QSignalSpy confirmed(&dialog, &BaseDialog::signalConfirmButtonClicked);
    QSignalSpy accepted(&dialog, &QDialog::accepted);

    // The key goes to the dialog itself and not to the button, yet must end in the same result as
    // a click on confirm.
    QTest::keyClick(&dialog, Qt::Key_Return);

    QCOMPARE(confirmed.count(), signalCount);
    // accepted() belongs to the dialog's closing, so a dialog that is still visible must not have
    // sent it.
    QCOMPARE(accepted.count(), stillVisible ? 0 : 1);
    QCOMPARE(dialog.isVisible(), stillVisible);
}

void tst_BaseDialog::cancelClosesThenSignals_data()
{
    QTest::addColumn<bool>("behaviour");

    QTest::newRow("behaviour on: closes") << true;
    QTest::newRow("behaviour off: only signals") << false;
}

void tst_BaseDialog::cancelClosesThenSignals()
{
    QFETCH(bool, behaviour);
    BaseDialog dialog;
    dialog.setCancelButtonBehavior(behaviour);
    QVERIFY(showDialog(dialog));
    QSignalSpy cancelled(&dialog, &BaseDialog::signalCancelButtonClicked);
    QSignalSpy rejected(&dialog, &QDialog::rejected);

    QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);

    QCOMPARE(cancelled.count(), 1);
    // Closing a visible QDialog rejects it, so rejected() tells whether the behaviour ran. The
    // cancel signal comes in both rows.
    QCOMPARE(rejected.count(), behaviour ? 1 : 0);
    QCOMPARE(dialog.isVisible(), !behaviour);
}

void tst_BaseDialog::cancelBehaviourToggledSignalsOnce()
{
    BaseDialog dialog;
    CloseCounter closes(&dialog);
    dialog.setCancelButtonBehavior(false);
    dialog.setCancelButtonBehavior(true);
    // Switching on what is already on must not add a second connection, or one click would signal
    // or close twice.
    dialog.setCancelButtonBehavior(true);
    QVERIFY(showDialog(dialog));
    QSignalSpy cancelled(&dialog, &BaseDialog::signalCancelButtonClicked);

    QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);

    QCOMPARE(cancelled.count(), 1);
    // The signal count alone would miss a second close(), since the dialog is hidden by then.
    QCOMPARE(closes.count, 1);
}

void tst_BaseDialog::titleCloseSignalsBeforeClosing()
{
    BaseDialog dialog;
    QVERIFY(showDialog(dialog));
    bool visibleWhenSignalled = false;
    // The lambda runs during the click, at the moment of the signal. Looking after the click would
    // find the dialog hidden whatever the order was.
    connect(&dialog, &BaseDialog::signalCloseButtonClicked, this, [&] { visibleWhenSignalled = dialog.isVisible(); });

    QTest::mouseClick(titleButton(dialog, "btnClose"), Qt::LeftButton);

    QVERIFY(visibleWhenSignalled);
    QVERIFY(!dialog.isVisible());
}

void tst_BaseDialog::closeBehaviourOffKeepsDialogOpen()
{
    BaseDialog dialog;
    dialog.setCloseBtnBehavior(false);
    QVERIFY(showDialog(dialog));
    QSignalSpy closeClicked(&dialog, &BaseDialog::signalCloseButtonClicked);

    QTest::mouseClick(titleButton(dialog, "btnClose"), Qt::LeftButton);

    QCOMPARE(closeClicked.count(), 1);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isEnabledCloseConnection());
}

void tst_BaseDialog::closeBehaviourConnectedOnce()
{
    BaseDialog dialog;
    CloseCounter closes(&dialog);
    // The behaviour is on from the start, so this call and the last one repeat the current state,
    // while the two between switch it off and on again.
    dialog.setCloseBtnBehavior(true);
    dialog.setCloseBtnBehavior(false);
    dialog.setCloseBtnBehavior(true);
    dialog.setCloseBtnBehavior(true);
    QVERIFY(showDialog(dialog));
    QSignalSpy closeClicked(&dialog, &BaseDialog::signalCloseButtonClicked);

    QTest::mouseClick(titleButton(dialog, "btnClose"), Qt::LeftButton);

    // Clicked once, signalled once, closed once: neither the repeats nor the off and on again have
    // left an extra connection behind.
    QCOMPARE(closeClicked.count(), 1);
    QCOMPARE(closes.count, 1);
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.isEnabledCloseConnection());
}

void tst_BaseDialog::defaultConnectionsSwitchedTogether()
{
    BaseDialog dialog;
    QVERIFY(dialog.isEnabledMinConnection());
    QVERIFY(dialog.isEnabledMaxConnection());
    QVERIFY(dialog.isEnabledCloseConnection());
    QVERIFY(dialog.isEnabledConfirmConnection());
    QVERIFY(dialog.isEnabledCancelConnection());

    // Switched before the dialog is shown; the call further down switches everything back on while
    // it is visible.
    dialog.setEnableDefaultConnections(false, false, false, false, false);
    QVERIFY(showDialog(dialog));

    QVERIFY(!dialog.isEnabledMinConnection());
    QVERIFY(!dialog.isEnabledMaxConnection());
    QVERIFY(!dialog.isEnabledCancelConnection());
    // All five buttons are clicked in turn on the same dialog. Any behaviour still connected would
    // hide, maximize or minimize it and fail one of the checks that follow.
    QTest::mouseClick(titleButton(dialog, "btnMax"), Qt::LeftButton);
    QTest::mouseClick(titleButton(dialog, "btnMin"), Qt::LeftButton);
    QTest::mouseClick(titleButton(dialog, "btnClose"), Qt::LeftButton);
    QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
    QTest::mouseClick(confirmButton(dialog), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isMaximized());
    QVERIFY(!dialog.isMinimized());

    // Close is clicked once more to show that the behaviours work again after having been off.
    dialog.setEnableDefaultConnections(true, true, true, true, true);
    QTest::mouseClick(titleButton(dialog, "btnClose"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
}

void tst_BaseDialog::maxButtonTogglesMaximized()
{
    BaseDialog dialog;
    QVERIFY(showDialog(dialog));

    QTest::mouseClick(titleButton(dialog, "btnMax"), Qt::LeftButton);
    // The window system may apply the new state later, so the check is retried. It also has to
    // succeed before the second click, which toggles from the current state.
    QTRY_VERIFY(dialog.isMaximized());

    QTest::mouseClick(titleButton(dialog, "btnMax"), Qt::LeftButton);
    QTRY_VERIFY(!dialog.isMaximized());
}

void tst_BaseDialog::minButtonMinimizes()
{
    BaseDialog dialog;
    QVERIFY(showDialog(dialog));
    QSignalSpy minClicked(&dialog, &BaseDialog::signalMinButtonClicked);

    QTest::mouseClick(titleButton(dialog, "btnMin"), Qt::LeftButton);

    // The signal is sent during the click and can be compared at once; the minimized state may
    // take longer.
    QCOMPARE(minClicked.count(), 1);
    QTRY_VERIFY(dialog.isMinimized());
}

void tst_BaseDialog::titleButtonsForwarded()
{
    BaseDialog dialog;
    QVERIFY(showDialog(dialog));
    QSignalSpy app(&dialog, &BaseDialog::signalAppButtonClicked);
    QSignalSpy option(&dialog, &BaseDialog::signalOptionButtonClicked);

    QTest::mouseClick(titleButton(dialog, "btnApp"), Qt::LeftButton);
    QTest::mouseClick(titleButton(dialog, "btnOption"), Qt::LeftButton);

    QCOMPARE(app.count(), 1);
    QCOMPARE(option.count(), 1);
    QVERIFY(dialog.isVisible());
}

void tst_BaseDialog::titleDragMovesDialog()
{
    BaseDialog dialog;
    // Placed explicitly, so that the dialog is not centred when shown and has room to move.
    dialog.move(40, 30);
    QVERIFY(showDialog(dialog));
    auto* title = dialog.findChild<kelui::BaseTitle*>();
    const QPoint start = dialog.pos();

    QTest::mousePress(title, Qt::LeftButton, {}, QPoint(150, 10));
    // The press was at (150, 10) in the title and the move ends at (175, 40), a distance of (25,
    // 30). The global point is worked out before the dialog moves, because the title's local
    // coordinates move along with it.
    const QPoint to = title->mapToGlobal(QPoint(175, 40));
    // Built by hand so that it carries the held left button and the global position. A move has no
    // button of its own, hence Qt::NoButton.
    QMouseEvent move(QEvent::MouseMove, title->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(title, &move);
    // The title has moved with the dialog, so this local point now lies a further (25, 30) away on
    // the screen. The release must not add that to the position.
    QTest::mouseRelease(title, Qt::LeftButton, {}, QPoint(175, 40));

    QCOMPARE(dialog.pos(), start + QPoint(25, 30));
}

void tst_BaseDialog::parentlessDialogOpensOverActiveWindow()
{
    // The offscreen screen is 800 x 600: owner and dialog both fit well inside it.
    QWidget owner;
    owner.setGeometry(20, 30, 500, 400);
    owner.show();
    QApplication::setActiveWindow(&owner);
    QVERIFY(QTest::qWaitForWindowActive(&owner));

    BaseDialog dialog;
    // Set before showing, as the centred position depends on the size.
    dialog.setFixedSize(300, 200);
    QVERIFY(showDialog(dialog));
    // Frames aside, the owner covers x 20 to 519 and y 30 to 429, so its centre is (269, 229). A
    // dialog of 300 x 200 has the same centre when it stands at (120, 130).
    QCOMPARE(dialog.frameGeometry().center(), owner.frameGeometry().center());
}

// Once a modal dialog has closed, some desktops leave no window active: the next dialog opened
// over the screen's middle, away from the window it belonged to, the first one over it.
void tst_BaseDialog::parentlessDialogWithoutActiveWindowOpensOverTheWindowShown()
{
    QWidget owner;
    owner.setGeometry(20, 30, 500, 400);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QWidget small;
    // A second visible window, shown later than the owner. Centred over this one, the dialog would
    // have its centre at about (659, 439), so a wrong choice shows.
    small.setGeometry(600, 400, 120, 80);
    small.show();
    QVERIFY(QTest::qWaitForWindowExposed(&small));
    // Leaves both windows visible but none active, the state in which the dialog has to find its
    // owner by other means.
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!QApplication::activeWindow());

    BaseDialog dialog;
    dialog.setFixedSize(300, 200);
    QVERIFY(showDialog(dialog));
    QCOMPARE(dialog.frameGeometry().center(), owner.frameGeometry().center());
}

void tst_BaseDialog::movedDialogKeepsItsPosition()
{
    QWidget owner;
    owner.setGeometry(20, 30, 500, 400);
    owner.show();
    QApplication::setActiveWindow(&owner);
    QVERIFY(QTest::qWaitForWindowActive(&owner));

    BaseDialog dialog;
    dialog.setFixedSize(300, 200);
    // A position set before the first show wins over centring, which would put the dialog at about
    // (120, 130).
    dialog.move(400, 10);
    QVERIFY(showDialog(dialog));
    QCOMPARE(dialog.pos(), QPoint(400, 10));
}

void tst_BaseDialog::setTitleReachesTitleAndWindow()
{
    BaseDialog dialog;
    auto* title = dialog.findChild<kelui::BaseTitle*>();
    QSignalSpy changed(title, &kelui::BaseTitle::signalTitleChanged);

    dialog.setTitle(QStringLiteral("Export"));

    QCOMPARE(title->title(), QStringLiteral("Export"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export"));
    // One call updates both the title bar and the window title, but the change is announced once.
    QCOMPARE(changed.count(), 1);
}

void tst_BaseDialog::defaultTextTemplates_data()
{
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("expected");

    // The "%2" belongs to the caller's text and must come through as it is. Filling a template
    // with chained arg() calls could take it for a place marker.
    QTest::newRow("bold") << true
                          << QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:12pt; font-weight:600;\">No devices "
                                            "%2</span></p></body></html>");
    // Differs from the bold row in the missing font-weight alone.
    QTest::newRow("regular") << false
                             << QStringLiteral(
                                    "<html><head/><body><p align=\"center\"><span style=\" font-size:12pt;\">No devices %2</span></p></body></html>");
}

void tst_BaseDialog::defaultTextTemplates()
{
    QFETCH(bool, bold);
    QFETCH(QString, expected);
    BaseDialog dialog;

    dialog.setDefaultText(QStringLiteral("No devices %2"), 12, bold);

    QCOMPARE(placeholder(dialog)->text(), expected);
}

void tst_BaseDialog::setupWidgetReplacesPlaceholderOnce()
{
    BaseDialog dialog;
    // Without a size the text is set as given, with no HTML around it.
    dialog.setDefaultText(QStringLiteral("plain"));
    QCOMPARE(placeholder(dialog)->text(), QStringLiteral("plain"));

    // The first call creates the content widget and removes the placeholder; the next one returns
    // the same widget.
    QWidget* widget = dialog.getSetupUiWidget();

    QVERIFY(qobject_cast<kelui::Widget*>(widget));
    QCOMPARE(dialog.getSetupUiWidget(), widget);
    QVERIFY(!placeholder(dialog));
    QCOMPARE(widget->parentWidget(), part(dialog, "mainBorder"));
    // With the placeholder gone, both forms of the call have nothing to write to. They must
    // neither fail nor bring it back.
    dialog.setDefaultText(QStringLiteral("ignored"), 12, true);
    dialog.setDefaultText(QStringLiteral("ignored"));
    QVERIFY(!placeholder(dialog));
}

void tst_BaseDialog::setCenterWidgetReplacesPrevious()
{
    BaseDialog dialog;
    // QPointer turns null when its widget is deleted, which is how the checks below tell a deleted
    // widget from a kept one.
    QPointer<QWidget> setup = dialog.getSetupUiWidget();
    QPointer<QWidget> first = new QWidget;

    dialog.setCenterWidget(first);

    // No event loop has run since the call, so the previous widget was deleted at once and not
    // later.
    QVERIFY(!setup);
    QVERIFY(first);
    QCOMPARE(first->parentWidget(), part(dialog, "mainBorder"));
    QCOMPARE(dialog.getSetupUiWidget(), first.data());

    // This one already has a parent, the dialog, and must still end up inside mainBorder.
    QPointer<QWidget> second = new QWidget(&dialog);
    dialog.setCenterWidget(second);

    QVERIFY(!first);
    QCOMPARE(dialog.getSetupUiWidget(), second.data());
    QCOMPARE(second->parentWidget(), part(dialog, "mainBorder"));
}

void tst_BaseDialog::setCenterWidgetIgnoresCurrentAndNull()
{
    BaseDialog dialog;
    QPointer<QWidget> content = new QWidget;
    dialog.setCenterWidget(content);
    QVERIFY(showDialog(dialog));

    // Deleting the previous widget before comparing it with the new one would destroy the very
    // widget being set.
    dialog.setCenterWidget(content);
    // Null does not clear the centre: the current content stays in place and visible.
    dialog.setCenterWidget(nullptr);

    QVERIFY(content);
    QVERIFY(content->isVisible());
    QCOMPARE(dialog.getSetupUiWidget(), content.data());
    QCOMPARE(content->parentWidget(), part(dialog, "mainBorder"));
}

void tst_BaseDialog::setCenterWidgetKeepsChildOfPrevious()
{
    BaseDialog dialog;
    QWidget* setup = dialog.getSetupUiWidget();
    // As a child of the widget about to be replaced, it would be deleted along with its parent
    // unless it is moved out first.
    QPointer<QWidget> inner = new QWidget(setup);

    dialog.setCenterWidget(inner);

    QVERIFY(inner);
    QCOMPARE(dialog.getSetupUiWidget(), inner.data());
}

void tst_BaseDialog::fixedSizeArithmetic_data()
{
    QTest::addColumn<bool>("titleVisible");
    QTest::addColumn<bool>("bottomVisible");
    QTest::addColumn<QSize>("border");
    QTest::addColumn<QSize>("centre");

    // 400 x 300 with a 32-pixel title, a 50-pixel bottom bar and centre margins 20, 4, 20, 6.
    QTest::newRow("title and bottom bar") << true << true << QSize(400, 218) << QSize(360, 208);
    // The border gets the title's 32 pixels: 300 - 50 = 250 high. The centre loses its margins:
    // 400 - 20 - 20 = 360 wide and 250 - 4 - 6 = 240 high.
    QTest::newRow("without title") << false << true << QSize(400, 250) << QSize(360, 240);
    // 300 - 32 = 268 for the border, and 268 - 10 = 258 for the centre.
    QTest::newRow("without bottom bar") << true << false << QSize(400, 268) << QSize(360, 258);
    QTest::newRow("neither") << false << false << QSize(400, 300) << QSize(360, 290);
}

void tst_BaseDialog::fixedSizeArithmetic()
{
    QFETCH(bool, titleVisible);
    QFETCH(bool, bottomVisible);
    QFETCH(QSize, border);
    QFETCH(QSize, centre);
    BaseDialog dialog;
    dialog.setBottomBarHeight(50);
    // The dialog is never shown here, so isVisible() would be false for its parts. The sizes have
    // to follow what was asked for instead.
    dialog.setTitleVisible(titleVisible);
    dialog.setBottomVisible(bottomVisible);
    dialog.setCenterMargins(20, 4, 20, 6);
    QWidget* content = dialog.getSetupUiWidget();

    // Comes after heights, visibility and margins have been set, since the sizes are worked out
    // from them.
    dialog.SetFixedSize(QSize(400, 300));

    // Equal minimum and maximum sizes are what makes a widget's size fixed.
    QCOMPARE(dialog.minimumSize(), QSize(400, 300));
    QCOMPARE(dialog.maximumSize(), QSize(400, 300));
    QCOMPARE(part(dialog, "mainBorder")->minimumSize(), border);
    QCOMPARE(part(dialog, "mainBorder")->maximumSize(), border);
    QCOMPARE(content->minimumSize(), centre);
    QCOMPARE(content->maximumSize(), centre);
}

void tst_BaseDialog::fixedSizeMatchesLayoutWhenShown()
{
    BaseDialog dialog;
    dialog.setCenterMargin(10);
    QWidget* content = dialog.getSetupUiWidget();

    dialog.SetFixedSize(500, 400);
    QVERIFY(showDialog(dialog));

    QWidget* title = dialog.findChild<kelui::BaseTitle*>();
    QWidget* bottom = part(dialog, "m_BaseDialogBottom");
    // Title and bar heights are not assumed here. Whatever they are, the three parts must fill the
    // 400 pixels without gap or overlap.
    QCOMPARE(title->height() + part(dialog, "mainBorder")->height() + bottom->height(), 400);
    // A margin of 10 on both sides leaves 500 - 20 = 480 in width and takes 20 from the border's
    // height.
    QCOMPARE(content->geometry(), QRect(10, 10, 480, part(dialog, "mainBorder")->height() - 20));
}

void tst_BaseDialog::fixedSizeCountsStyledBarHeight()
{
    BaseDialog dialog;
    // The style sheet makes the bar taller than its own settings do, and is in place before the
    // size is fixed.
    dialog.setStyleSheet(QStringLiteral("#m_BaseDialogBottom { min-height: 60px; }"));

    dialog.SetFixedSize(400, 300);

    // 300 - 32 for the title - 60 for the styled bar = 208. The dialog has not been shown, so the
    // style has to be taken into account before that.
    QCOMPARE(part(dialog, "mainBorder")->maximumSize(), QSize(400, 208));
}

void tst_BaseDialog::bottomBarButtonLeftOfConfirm()
{
    BaseDialog dialog;
    auto* extra = new QPushButton(QStringLiteral("Export"));
    // The button is made without a parent; adding it to the bar gives it one, and with that an
    // owner that deletes it.
    dialog.addBottomBarButton(extra);
    QVERIFY(showDialog(dialog));

    QCOMPARE(extra->parentWidget(), part(dialog, "m_BaseDialogBottom"));
    QVERIFY(extra->isVisible());
    // Positions are relative to the parent and are comparable as long as the buttons share the
    // bar. The order from left to right is extra, confirm, cancel.
    QVERIFY(extra->geometry().right() < confirmButton(dialog)->x());
    QVERIFY(confirmButton(dialog)->geometry().right() < cancelButton(dialog)->x());
}

void tst_BaseDialog::titleButtonAddedToTitle()
{
    BaseDialog dialog;
    auto* extra = new QToolButton;

    dialog.addTitleButton(extra);

    // Being a child of the title, the button is destroyed together with it, so the test does not
    // delete it.
    QCOMPARE(extra->parentWidget(), dialog.findChild<kelui::BaseTitle*>());
}

// Widgets need a QApplication, which this macro creates, unlike QTEST_GUILESS_MAIN.
QTEST_MAIN(tst_BaseDialog)
#include "tst_BaseDialog.moc"
