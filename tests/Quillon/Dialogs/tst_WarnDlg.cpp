/*
 * Tests the modal warning box, the paged notification window in the screen corner and the snapshot
 * notice derived from it. Modal calls block until the box ends, so each such test first sets up a
 * ModalAnswerer whose handler inspects and answers the box from inside the call, and the results
 * are compared afterwards. Notifications do not block; they are found among the application's
 * widgets and read through their named children. A notification window, its pages and the cursor
 * position can carry over from one test to the next, which is why init resets them before each
 * one.
 */
#include "Dialogs/WarnDlg.h"

#include "ComboBox/PathComboBox.h"
#include "Dialogs/SnapShotDialog.h"
#include "InitGuiModule.h"
#include "ModalAnswerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QDesktopServices>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <functional>
#include <memory>

using kelui::InformationDlg;
using kelui::WarningDlg;

namespace {

// The notification window, not the snapshot notice, which is an InformationDlg too.
InformationDlg* notificationWindow()
{
    // allWidgets also lists hidden windows and windows with a parent, so a notification window
    // that has merely been hidden is still found.
    const QWidgetList windows = QApplication::allWidgets();
    for (QWidget* widget : windows) {
        // Comparing meta-objects accepts this exact class only, whereas qobject_cast would also
        // accept a subclass.
        if (widget->metaObject() == &InformationDlg::staticMetaObject)
            return static_cast<InformationDlg*>(widget);
    }
    return nullptr;
}

// Gives null when no child has both this type and this name. The helpers below dereference the
// result directly, so they may be called only while a notification window exists.
template <typename T> T* part(const QWidget* window, const char* name) { return window->findChild<T*>(QLatin1String(name)); }

QString pageLabel() { return part<QLabel>(notificationWindow(), "m_pLabelPage")->text(); }

QString shownText() { return part<QTextBrowser>(notificationWindow(), "m_pLabelPath")->toPlainText(); }

// isVisible is also false when an ancestor is hidden, so true here means that the window itself is
// showing as well.
bool pageBarShown() { return part<QWidget>(notificationWindow(), "widget")->isVisible(); }

// "hpnl": which of home, previous, next and last are enabled, as "1" or "0" each.
QString enabledPageButtons()
{
    // On the first of several pages this gives "0011": home and previous are off, next and last
    // are on. The last page gives "1100", a page in between "1111".
    QString flags;
    for (const char* name : { "pHomePageBtn", "pPreviousBtn", "pNextBtn", "pLastPageBtn" })
        flags += part<QPushButton>(notificationWindow(), name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

void clickPageButton(const char* name) { QTest::mouseClick(part<QPushButton>(notificationWindow(), name), Qt::LeftButton); }

// The notification window sits at the bottom right, so a cursor in the top left corner does not
// rest on it and keep it open.
QPoint awayFromCorner() { return QGuiApplication::primaryScreen()->geometry().topLeft(); }

// Records the URLs handed to the desktop instead of opening them.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    // QDesktopServices calls this by its name with a QUrl, so it must stay a slot with this
    // signature.
    void open(const QUrl& url) { urls.append(url); }
};

// Collects the toolkit events posted to the application.
class ToolkitEventRecorder : public QObject {
public:
    QList<kelui::GUIToolkEvent::UserEventType> states;

protected:
    // A filter on the application sees the events of all its objects, hence the test for qApp as
    // receiver. Returning false lets each event go on to its normal handling. The cast relies on
    // QEvent::User events sent to the application being GUIToolkEvent objects.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == qApp && event->type() == QEvent::User)
            states.append(static_cast<kelui::GUIToolkEvent*>(event)->GetStateType());
        return false;
    }
};

}

class tst_WarnDlg : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    // Must stay the first test: QTest runs the slots in the order they are declared, and this one
    // needs a process in which no notification window has been made yet.
    void hideBeforeAnyNotificationDoesNothing();
    void messageBoxShowsListOnLinesWithCloseButton();
    void messageBoxShowsTextAsPlainText();
    void longLineWidensBoxInsteadOfWrapping();
    void questionAnswers_data();
    void questionAnswers();
    void boxGoesWithItsParent_data();
    void boxGoesWithItsParent();
    void boxIsGoneWhenTheCallReturns_data();
    void boxIsGoneWhenTheCallReturns();
    void firstNotificationIsSinglePageInCorner();
    void secondNotificationAddsPageBehindShownOne();
    void newPageCanBeTurnedTo();
    void repeatedNotificationIsIgnored();
    void pageButtonsTurnPages();
    void linkPageEscapesPathAndOpensFolder();
    void tipCheckBoxFollowsPageAndPostsEvent();
    void hidesAfterDelayDroppingPages();
    void staysWhileCursorRests();
    void shownExactlyWhileWindowShows();
    void snapshotNoticeLinksFolderAndOpensDialog_data();
    void snapshotNoticeLinksFolderAndOpensDialog();
    void snapshotNoticeClosingLeavesNotificationWindow_data();
    void snapshotNoticeClosingLeavesNotificationWindow();
};

// QTest runs this before each test function and before each row of its data.
void tst_WarnDlg::init()
{
    // The cursor has to move first: with the cursor on the window, OnClose would restart the timer
    // instead of hiding it, and the check below would fail.
    QCursor::setPos(awayFromCorner());
    if (InformationDlg* window = notificationWindow()) {
        // Drops the pages the way the close timer does.
        QMetaObject::invokeMethod(window, "OnClose");
        QVERIFY(!InformationDlg::IsShown());
    }
}

void tst_WarnDlg::hideBeforeAnyNotificationDoesNothing()
{
    InformationDlg::HideInformation();
    QVERIFY(!notificationWindow());
    QVERIFY(!InformationDlg::IsShown());
}

void tst_WarnDlg::messageBoxShowsListOnLinesWithCloseButton()
{
    QString text;
    // Starts as true, so that the check after the call fails if the handler never ran.
    bool confirmShown = true;
    QString cancelText;
    QString title;
    ModalAnswerer<WarningDlg> answerer([&](WarningDlg* dialog, int) {
        // Everything is copied out while the box is open, because the box no longer exists once
        // the call returns.
        text = part<QLabel>(dialog, "m_pInfoLabel")->text();
        confirmShown = part<QPushButton>(dialog, "btnConfirm")->isVisible();
        QPushButton* cancel = part<QPushButton>(dialog, "btnCancel");
        cancelText = cancel->text();
        title = dialog->windowTitle();
        QVERIFY(part<QToolButton>(dialog, "btnClose")->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    const int result
        = WarningDlg::ShowMessageInfo(QStringLiteral("Notice"), QStringList { QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three") }, nullptr);
    QCOMPARE(result, 0);
    QCOMPARE(text, QStringLiteral("one\ntwo\nthree"));
    QVERIFY(!confirmShown);
    QCOMPARE(cancelText, QStringLiteral("Close"));
    QCOMPARE(title, QStringLiteral("Notice"));
}

void tst_WarnDlg::messageBoxShowsTextAsPlainText()
{
    // Read as rich text this would be an image 65000 pixels wide, and the label would ask for that
    // much room. As plain text it is a short line, which is why a size hint below 1000 tells the
    // two apart.
    const QString deviceName = QStringLiteral("<img width=65000 height=65000>");
    QSize labelHint;
    Qt::TextFormat format = Qt::AutoText;
    ModalAnswerer<WarningDlg> answerer([&](WarningDlg* dialog, int) {
        QLabel* label = part<QLabel>(dialog, "m_pInfoLabel");
        format = label->textFormat();
        labelHint = label->sizeHint();
        dialog->reject();
    });
    WarningDlg::ShowMessageInfo(QStringLiteral("Notice"), deviceName, nullptr);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(labelHint.width() < 1000);
}

void tst_WarnDlg::longLineWidensBoxInsteadOfWrapping()
{
    const QString line = QString(80, QLatin1Char('w'));
    QSize size;
    int lineWidth = 0;
    ModalAnswerer<WarningDlg> answerer([&](WarningDlg* dialog, int) {
        QLabel* label = part<QLabel>(dialog, "m_pInfoLabel");
        lineWidth = QFontMetrics(label->font()).horizontalAdvance(line);
        size = dialog->size();
        dialog->reject();
    });
    WarningDlg::ShowMessageInfo(QStringLiteral("Notice"), line, nullptr);
    // Guards the premise: in a font so narrow that the line fitted into the 302 pixel minimum, the
    // width check would prove nothing about widening.
    QVERIFY2(lineWidth > 302, "the line must be longer than the smallest box");
    QVERIFY(size.width() > lineWidth);
    // The height equals that of the short message below, so the long line took no second row.
    QCOMPARE(size.height(), 227);

    ModalAnswerer<WarningDlg> shortAnswerer([&](WarningDlg* dialog, int) {
        size = dialog->size();
        dialog->reject();
    });
    WarningDlg::ShowMessageInfo(QStringLiteral("Notice"), QStringLiteral("ok"), nullptr);
    QCOMPARE(size, QSize(302, 227));
}

void tst_WarnDlg::questionAnswers_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<int>("expected");
    QTest::newRow("confirm") << QStringLiteral("btnConfirm") << 1;
    QTest::newRow("cancel") << QStringLiteral("btnCancel") << 0;
    // Closing the box from its title bar counts as a refusal, with the same result as the cancel
    // button.
    QTest::newRow("title close") << QStringLiteral("btnClose") << 0;
}

void tst_WarnDlg::questionAnswers()
{
    QFETCH(QString, buttonName);
    QFETCH(int, expected);
    ModalAnswerer<WarningDlg> answerer([&](WarningDlg* dialog, int) {
        // Looked up by the common base class, because btnClose is a QToolButton while the other
        // two are QPushButtons.
        auto* button = dialog->findChild<QAbstractButton*>(buttonName);
        QVERIFY(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QCOMPARE(WarningDlg::CheckMessageInfo(QStringLiteral("Question"), QStringLiteral("Discard the changes?"), nullptr), expected);
}

void tst_WarnDlg::boxGoesWithItsParent_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("later");
    QTest::newRow("message box, parent deleted") << false << false;
    QTest::newRow("message box, parent deleteLater()'d") << false << true;
    QTest::newRow("question, parent deleted") << true << false;
    QTest::newRow("question, parent deleteLater()'d") << true << true;
}

void tst_WarnDlg::boxGoesWithItsParent()
{
    QFETCH(bool, question);
    QFETCH(bool, later);
    // A plain pointer, since the handler deletes the parent during the call; the QPointer next to
    // it turns null when that has happened.
    auto* parent = new QWidget;
    parent->show();
    QPointer<QWidget> alive = parent;
    QPointer<WarningDlg> shown;
    ModalAnswerer<WarningDlg> answerer([&](WarningDlg* dialog, int) {
        shown = dialog;
        QCOMPARE(dialog->parentWidget(), alive.data());
        // Destroys the parent while the box, its child, is still running its own event loop. The
        // call must then come back without touching the deleted box.
        deleteNowOrLater(parent, later);
    });
    const QString title = QStringLiteral("Notice");
    const QString text = QStringLiteral("The window closes.");
    const int result = question ? WarningDlg::CheckMessageInfo(title, text, parent) : WarningDlg::ShowMessageInfo(title, text, parent);
    // A question whose parent goes away counts as not confirmed, so both kinds of box return 0.
    QCOMPARE(result, 0);
    QCOMPARE(answerer.runs, 1);
    QVERIFY(alive.isNull());
    QVERIFY(shown.isNull());
}

void tst_WarnDlg::boxIsGoneWhenTheCallReturns_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("withParent");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("message box without a parent") << false << false << QStringLiteral("btnCancel") << 0;
    QTest::newRow("message box with a parent") << false << true << QStringLiteral("btnCancel") << 0;
    QTest::newRow("question without a parent") << true << false << QStringLiteral("btnConfirm") << 1;
    QTest::newRow("question with a parent") << true << true << QStringLiteral("btnConfirm") << 1;
}

// Each call makes its box for its own run: none is left behind, under the parent or on its own.
void tst_WarnDlg::boxIsGoneWhenTheCallReturns()
{
    QFETCH(bool, question);
    QFETCH(bool, withParent);
    QFETCH(QString, button);
    QFETCH(int, result);
    // Stays empty in the rows without a parent, and get() then passes null to the call.
    std::unique_ptr<QWidget> parent(withParent ? new QWidget : nullptr);
    if (parent)
        parent->show();
    QPointer<WarningDlg> shown;
    ModalAnswerer<WarningDlg> answerer([&](WarningDlg* dialog, int) {
        shown = dialog;
        QCOMPARE(dialog->parentWidget(), parent.get());
        QTest::mouseClick(dialog->findChild<QAbstractButton*>(button), Qt::LeftButton);
    });
    const QString title = QStringLiteral("Notice");
    const QString text = QStringLiteral("Done.");
    QCOMPARE(question ? WarningDlg::CheckMessageInfo(title, text, parent.get()) : WarningDlg::ShowMessageInfo(title, text, parent.get()), result);
    QCOMPARE(answerer.runs, 1);
    // The parent is still alive at this point, so the box can't have gone merely as its child: the
    // call itself must have disposed of it.
    QVERIFY(shown.isNull());
}

void tst_WarnDlg::firstNotificationIsSinglePageInCorner()
{
    QWidget owner;
    owner.show();
    // As the later tests show, the three flags in order make the page a link, give it the tip
    // check box, and turn to it at once.
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("first"), &owner, false, false, false);
    InformationDlg* window = notificationWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QVERIFY(InformationDlg::IsShown());
    QCOMPARE(window->size(), QSize(200, 150));
    QVERIFY(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    const QRect area = owner.screen()->availableGeometry();
    // QRect::right() is left + width - 1. For an area 1920 wide starting at 0 it is 1919, which
    // puts the window at x = 1719, covering 1719 to 1918. The vertical position follows the same
    // rule with the height of 150.
    QCOMPARE(window->pos(), QPoint(area.right() - 200, area.bottom() - 150));
    QVERIFY(!pageBarShown());
    QCOMPARE(shownText(), QStringLiteral("first"));
    QVERIFY(!part<QWidget>(window, "m_pChkPSWTipHide")->isVisible());
    QCOMPARE(window->GetInfoStayNum(), 0);
}

void tst_WarnDlg::secondNotificationAddsPageBehindShownOne()
{
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("first"));
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("second"));
    QVERIFY(pageBarShown());
    // Without the last flag a new page is only appended: the text being read stays, and just the
    // page bar and the count reveal the addition.
    QCOMPARE(shownText(), QStringLiteral("first"));
    QCOMPARE(pageLabel(), QStringLiteral("1/2"));
    QCOMPARE(enabledPageButtons(), QStringLiteral("0011"));
}

void tst_WarnDlg::newPageCanBeTurnedTo()
{
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("first"));
    // The spy is attached after the first page, so its count covers the second notification alone.
    QSignalSpy pageChanges(notificationWindow(), &InformationDlg::SignalPageChanged);
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("second"), nullptr, false, false, true);
    QCOMPARE(pageChanges.count(), 1);
    QCOMPARE(shownText(), QStringLiteral("second"));
    QCOMPARE(pageLabel(), QStringLiteral("2/2"));
    QCOMPARE(enabledPageButtons(), QStringLiteral("1100"));
}

void tst_WarnDlg::repeatedNotificationIsIgnored()
{
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("first"));
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("same"));
    QSignalSpy restarts(notificationWindow(), &InformationDlg::SignalReStartTime);
    // The repeat is recognised although its page is not the one on show: "first" is displayed
    // while "same" waits as page two. Neither the page count nor the timer changes.
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("same"));
    QCOMPARE(restarts.count(), 0);
    QCOMPARE(pageLabel(), QStringLiteral("1/2"));

    // The same text as a link is a new page.
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("same"), nullptr, true);
    // An accepted page restarts the timer, so this signal tells an added notification from an
    // ignored one.
    QCOMPARE(restarts.count(), 1);
    QCOMPARE(pageLabel(), QStringLiteral("1/3"));
}

void tst_WarnDlg::pageButtonsTurnPages()
{
    for (const char* text : { "one", "two", "three" })
        InformationDlg::ShowInformationAtScreenRightBottom(QLatin1String(text));
    // The clicks lead from page 1 to 2, then to the last page 3, back to 2, and home to 1, so each
    // button is used once and both ends are reached.
    clickPageButton("pNextBtn");
    QCOMPARE(shownText(), QStringLiteral("two"));
    QCOMPARE(pageLabel(), QStringLiteral("2/3"));
    QCOMPARE(enabledPageButtons(), QStringLiteral("1111"));
    clickPageButton("pLastPageBtn");
    QCOMPARE(shownText(), QStringLiteral("three"));
    QCOMPARE(enabledPageButtons(), QStringLiteral("1100"));
    clickPageButton("pPreviousBtn");
    QCOMPARE(pageLabel(), QStringLiteral("2/3"));
    clickPageButton("pHomePageBtn");
    QCOMPARE(shownText(), QStringLiteral("one"));
    QCOMPARE(pageLabel(), QStringLiteral("1/3"));
    QCOMPARE(enabledPageButtons(), QStringLiteral("0011"));
}

void tst_WarnDlg::linkPageEscapesPathAndOpensFolder()
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    // The folder name holds a space and the characters that HTML treats specially. Unescaped, they
    // would break the link or vanish from the text, which must read back exactly as given.
    const QString path = QStringLiteral("/tmp/a <b>&\"c\"/shot 1.jpg");
    InformationDlg::ShowInformationAtScreenRightBottom(path, nullptr, true);
    auto* browser = part<QTextBrowser>(notificationWindow(), "m_pLabelPath");
    QCOMPARE(browser->toPlainText(), path);
    // The first fragment of the first text block is the link itself. Its target is the folder, so
    // the file name "shot 1.jpg" is not part of it.
    const QString anchor = browser->document()->begin().begin().fragment().charFormat().anchorHref();
    QCOMPARE(QUrl(anchor), QUrl::fromLocalFile(QStringLiteral("/tmp/a <b>&\"c\"")));

    // Emitting the signal stands for a click on the link, without having to find the link's
    // position in the browser.
    Q_EMIT browser->anchorClicked(QUrl(anchor));
    // The handler points to a local object, so it is removed before the comparison, which may
    // leave the function early.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(recorder.urls, QList<QUrl> { QUrl::fromLocalFile(QStringLiteral("/tmp/a <b>&\"c\"")) });
}

void tst_WarnDlg::tipCheckBoxFollowsPageAndPostsEvent()
{
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("plain"));
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("with tip"), nullptr, false, true);
    auto* check = part<QCheckBox>(notificationWindow(), "m_pChkPSWTipHide");
    // The tip belongs to the second page while the first is shown, so the check box stays hidden
    // until the page is turned.
    QVERIFY(!check->isVisible());
    clickPageButton("pNextBtn");
    QVERIFY(check->isVisible());

    ToolkitEventRecorder recorder;
    qApp->installEventFilter(&recorder);
    // Ticking the box announces PSWTipHide and clearing it PSWTipShow. The two calls alternate
    // because setChecked with an unchanged value signals nothing.
    check->setChecked(true);
    check->setChecked(false);
    // Posted events arrive only when the event loop runs, which this macro does while it waits.
    QTRY_COMPARE(recorder.states.size(), 2);
    qApp->removeEventFilter(&recorder);
    QCOMPARE(recorder.states.at(0), kelui::GUIToolkEvent::PSWTipHide);
    QCOMPARE(recorder.states.at(1), kelui::GUIToolkEvent::PSWTipShow);
}

void tst_WarnDlg::hidesAfterDelayDroppingPages()
{
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("first"));
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("second"));
    InformationDlg* window = notificationWindow();
    QVERIFY(window->isVisible());
    // The cursor was moved away in init, so nothing holds the window open and its own timer has to
    // hide it within ten seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
    QVERIFY(!InformationDlg::IsShown());
    // With the pages dropped there is nothing to turn to, so all four buttons are off.
    QCOMPARE(enabledPageButtons(), QStringLiteral("0000"));

    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("again"));
    // The hidden window is used again rather than replaced, and the next text starts as a single
    // page, with no page bar and none of the two old pages.
    QCOMPARE(notificationWindow(), window);
    QVERIFY(!pageBarShown());
    QCOMPARE(shownText(), QStringLiteral("again"));
}

void tst_WarnDlg::staysWhileCursorRests()
{
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("hover"));
    InformationDlg* window = notificationWindow();
    QSignalSpy restarts(window, &InformationDlg::SignalReStartTime);
    QCursor::setPos(window->geometry().center());
    // Each timeout with the cursor on the window restarts the timer instead of hiding it.
    QTRY_VERIFY_WITH_TIMEOUT(restarts.count() >= 1, 10000);
    QVERIFY(window->isVisible());
    QVERIFY(InformationDlg::IsShown());

    // Once the cursor has left, the next timeout hides the window, so resting on it only delays
    // the closing.
    QCursor::setPos(awayFromCorner());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 10000);
    QVERIFY(!InformationDlg::IsShown());
}

void tst_WarnDlg::shownExactlyWhileWindowShows()
{
    // Allocated on the heap because the test deletes it halfway through, taking the notification
    // window along.
    auto* modal = new QDialog;
    modal->setModal(true);
    modal->show();
    QVERIFY(QTest::qWaitForWindowExposed(modal));
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Saved."), modal);
    QVERIFY(InformationDlg::IsShown());
    InformationDlg::HideInformation();
    QVERIFY(!InformationDlg::IsShown());
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Saved again."), modal);
    QVERIFY(InformationDlg::IsShown());

    // The window is the modal dialog's child and goes with it, before its close timer runs out.
    delete modal;
    QVERIFY(!notificationWindow());
    QVERIFY(!InformationDlg::IsShown());
    // The static flag is checked beside IsShown, since destroying the window skips the usual
    // hiding and must still leave the flag cleared.
    QVERIFY(!InformationDlg::m_bInfoDlgShow);

    // The old window is destroyed, so this call has to build a new one, which starts with this
    // text as its only page.
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("next"));
    QVERIFY(InformationDlg::IsShown());
    QCOMPARE(shownText(), QStringLiteral("next"));
    QVERIFY(!pageBarShown());
}

void tst_WarnDlg::snapshotNoticeLinksFolderAndOpensDialog_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("saved picture") << true;
    QTest::newRow("file not yet on disk") << false;
}

void tst_WarnDlg::snapshotNoticeLinksFolderAndOpensDialog()
{
    QFETCH(bool, saved);
    QTemporaryDir dir;
    // The name contains an ampersand and a tag, so the link and the displayed path are right only
    // if both are escaped.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shots & <b>")));
    const QString folder = dir.filePath(QStringLiteral("shots & <b>"));
    const QString path = folder + QStringLiteral("/camera 1.png");
    if (saved) {
        QImage picture(64, 48, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        QVERIFY(picture.save(path));
    }
    QWidget owner;
    owner.show();
    kelui::SnapshotInfoWnd::ShowInformationAtScreenRightBottom(path, &owner);
    kelui::SnapshotInfoWnd* notice = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* candidate = qobject_cast<kelui::SnapshotInfoWnd*>(widget))
            notice = candidate;
    }
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    // Closing a widget with this attribute only posts its deletion. The pointer can therefore
    // still be read right after the double click below, before the event loop runs again.
    QVERIFY(notice->testAttribute(Qt::WA_DeleteOnClose));
    QVERIFY(!part<QWidget>(notice, "widget")->isVisible());
    const QPixmap picture = part<QLabel>(notice, "m_pLabelPic")->pixmap(Qt::ReturnByValue);
    // A picture smaller than the notice keeps its own size. Without a file on disk there is no
    // size to expect, so that row checks only the rest.
    if (saved)
        QCOMPARE(picture.size(), QSize(64, 48));
    auto* browser = part<QTextBrowser>(notice, "m_pLabelPath");
    QCOMPARE(browser->maximumHeight(), 25);
    const QTextCharFormat link = browser->document()->begin().begin().fragment().charFormat();
    QCOMPARE(QUrl(link.anchorHref()), QUrl::fromLocalFile(folder));
    const QString shown = browser->toPlainText();
    // A path too long for the label is cut and ends in an ellipsis. For "/tmp/x/sho…" the check
    // drops the last character and requires "/tmp/x/sho" to be the beginning of the real path. The
    // temporary directory decides which of the two cases applies.
    QVERIFY2(shown == path || (shown.endsWith(QChar(0x2026)) && path.startsWith(shown.chopped(1))), qPrintable(shown));

    QTest::mouseDClick(notice, Qt::LeftButton);
    QVERIFY(!notice->isVisible());
    kelui::SnapShotDialog* dialog = nullptr;
    // The double click hides the notice and opens the snapshot dialog as a top-level window, with
    // the full path in its path field even if the notice showed it shortened.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* candidate = qobject_cast<kelui::SnapShotDialog*>(widget))
            dialog = candidate;
    }
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->findChild<kelui::PathComboBox*>()->currentText(), path);
    dialog->hide();
}

void tst_WarnDlg::snapshotNoticeClosingLeavesNotificationWindow_data()
{
    QTest::addColumn<bool>("closed");
    QTest::newRow("its close timer runs out") << false;
    QTest::newRow("closed, and so deleted") << true;
}

// The notice shares the notification window's class, timer and flag, but not its window or pages.
void tst_WarnDlg::snapshotNoticeClosingLeavesNotificationWindow()
{
    QFETCH(bool, closed);
    QWidget owner;
    owner.show();
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("first"), &owner);
    // Two pages are needed: with a single one the page bar would be hidden anyway, and lost pages
    // would go unnoticed.
    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("second"), &owner);
    InformationDlg* window = notificationWindow();
    QVERIFY(window);
    // The cursor rests on the notification window, which so stays while the test runs.
    QCursor::setPos(window->geometry().center());

    QTemporaryDir dir;
    kelui::SnapshotInfoWnd::ShowInformationAtScreenRightBottom(dir.filePath(QStringLiteral("shot.png")), &owner);
    // Tracks the notice through its deletion in the row that closes it, where a plain pointer
    // would be left dangling.
    QPointer<kelui::SnapshotInfoWnd> notice;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* candidate = qobject_cast<kelui::SnapshotInfoWnd*>(widget))
            notice = candidate;
    }
    QVERIFY(notice && notice->isVisible());
    QVERIFY(notice.data() != window);
    // Takes the notice away from the cursor, which rests on the notification window. With the
    // cursor on the notice, OnClose would restart its timer and leave it visible. At a window
    // height of 150 the notice lands 300 pixels below the top of the screen.
    notice->move(awayFromCorner() + QPoint(0, window->height() * 2));
    if (closed) {
        notice->close();
        // close() only posts the deletion, and no event loop runs here to carry it out, so the
        // deferred delete is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(notice.isNull());
    } else {
        QVERIFY(!notice->geometry().contains(QCursor::pos()));
        // Calls the timer's slot by name, without waiting for the timeout. The outer check fails
        // if no such slot can be invoked.
        QVERIFY(QMetaObject::invokeMethod(notice, "OnClose"));
        QVERIFY(!notice->isVisible());
    }

    QVERIFY(window->isVisible());
    QVERIFY(InformationDlg::IsShown());
    // The flag is static and so common to both windows: the notice going away must not clear it
    // while the notification window is still up.
    QVERIFY(InformationDlg::m_bInfoDlgShow);
    QCOMPARE(part<QLabel>(window, "m_pLabelPage")->text(), QStringLiteral("1/2"));
    QCOMPARE(part<QTextBrowser>(window, "m_pLabelPath")->toPlainText(), QStringLiteral("first"));
    QVERIFY(part<QWidget>(window, "widget")->isVisible());
    QVERIFY(part<QPushButton>(window, "pNextBtn")->isEnabled());
    QCursor::setPos(awayFromCorner());
}

QTEST_MAIN(tst_WarnDlg)
#include "tst_WarnDlg.moc"
