/*
 * Tests the toast WarningDialog and the question dialog TipDialog through their static show
 * functions, the child widgets found by object name and the ways they close. Checks of what a call
 * shows install a recorder that appends messages to a list local to the test; the timing and
 * closing checks show a real window and watch the clock, its visibility or its signal. The skin
 * has to be loaded before an icon is looked for, and the recorder is cleared after each test
 * because its list ends with that test.
 */
#include "TipDialog.h"
#include "WaitDeadline.h"
#include "WarningDialog.h"

#include "LineEdit/MultiStateLineEdit.h"
#include "TimerBounds.h"

#include <QtTest>

#include <QLabel>
#include <QPluginLoader>
#include <QPushButton>
#include <QToolButton>

using VessaTool::TipDialog;
using VessaTool::WarningDialog;

namespace {
// Asking for the pixmap by value gives a null pixmap when the label has none, so no pointer has to
// be checked.
bool hasPixmap(const QLabel* label) { return !label->pixmap(Qt::ReturnByValue).isNull(); }
}

class tst_WarningDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void marksTheField_data();
    void marksTheField();
    void kindChoosesTheIcon_data();
    void kindChoosesTheIcon();
    void closesItselfAfterTwoSeconds();
    void closeButtonClosesAndSignals();
    void clickOrEscapeClosesAtOnce_data();
    void clickOrEscapeClosesAtOnce();
    void longMessageIsTaller();
    void showMessageBlocksUntilTheToastCloses();
    void centresOnTheForm();
    void tipDialogAnswers_data();
    void tipDialogAnswers();

private:
    // Lives as long as the test object, so it is in place before the first call that blocks in
    // showMessage() or exec().
    ModalDeadline m_modalDeadline;
};

// A failure here stops the whole run, since Qt Test skips the remaining tests when initTestCase()
// fails. The loader is local, but its destruction does not unload the library, so the skin stays
// in memory for the tests that follow.
void tst_WarningDialog::initTestCase()
{
    // The icons come from the skin, as in the running tool.
    QPluginLoader skin(qEnvironmentVariable("VESSA_RUN_DIR") + QStringLiteral("/plugins/skins/libCommonSkin.so"));
    QVERIFY2(skin.load(), qPrintable(skin.errorString()));
}

// Runs after each test and data row, failed ones too. The recorders capture a local list by
// reference, so one left in place would write to a list that is gone; it would also still be set
// when showMessageBlocksUntilTheToastCloses() needs the real toast.
void tst_WarningDialog::cleanup() { WarningDialog::setRecorder(nullptr); }

void tst_WarningDialog::marksTheField_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("withLabel");
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("alertShown");

    QTest::newRow("error marks") << 2 << true << "Error" << true;
    QTest::newRow("information marks as tip") << 1 << true << "Tip" << true;
    QTest::newRow("success leaves the field") << 0 << true << "Normal" << false;
    // Kind 2 would mark the field as "Error", but without a label the field keeps its state as
    // well: the two marks come together or not at all.
    QTest::newRow("no label, no mark") << 2 << false << "Normal" << false;
}

void tst_WarningDialog::marksTheField()
{
    QFETCH(int, kind);
    QFETCH(bool, withLabel);
    QFETCH(QString, state);
    QFETCH(bool, alertShown);

    QList<WarningDialog::Message> shown;
    WarningDialog::setRecorder([&shown](const WarningDialog::Message& message) { shown.append(message); });
    QWidget form;
    kelui::MultiStateLineEdit field(&form);
    // Start from a known state, so that "Normal" in the last two rows means the call left the
    // field alone.
    field.setLineEditState(kelui::MultiStateLineEdit::NORMAL);
    QLabel alert(&form);

    WarningDialog::showMessage(QPoint(10, 20), kind, QStringLiteral("Bad address."), &form, &field, withLabel ? &alert : nullptr);

    QCOMPARE(field.property("state").toString(), state);
    QCOMPARE(hasPixmap(&alert), alertShown);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, QStringLiteral("Bad address."));
    QCOMPARE(shown.first().position, QPoint(10, 20));
    QCOMPARE(shown.first().size, QSize(310, 120));
}

void tst_WarningDialog::kindChoosesTheIcon_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("icon");

    QTest::newRow("success") << 0 << true;
    QTest::newRow("information") << 1 << true;
    QTest::newRow("error") << 2 << true;
    // A kind outside 0 to 2 still gives a toast with its text and size, only without a picture.
    QTest::newRow("kind 5") << 5 << false;
}

void tst_WarningDialog::kindChoosesTheIcon()
{
    QFETCH(int, kind);
    QFETCH(bool, icon);

    WarningDialog toast(kind, QStringLiteral("Saved."), nullptr);
    auto* picture = toast.findChild<QLabel*>(QStringLiteral("m_labelWarnPicture"));
    auto* text = toast.findChild<QLabel*>(QStringLiteral("m_labelWarnText"));
    // Both lookups go by object name and give null after a renaming, so this has to come before
    // the labels are used.
    QVERIFY(picture && text);
    QCOMPARE(hasPixmap(picture), icon);
    if (icon)
        QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(32, 32));
    QCOMPARE(text->text(), QStringLiteral("Saved."));
    // Messages may carry device texts: markup in them is shown, never rendered.
    QCOMPARE(text->textFormat(), Qt::PlainText);
    QCOMPARE(toast.size(), QSize(310, 120));
    QVERIFY(toast.windowFlags() & Qt::FramelessWindowHint);
}

void tst_WarningDialog::closesItselfAfterTwoSeconds()
{
    // The clock starts before the toast exists, so the measured time can only be longer than the
    // toast's own and the lower bound holds even on a slow machine.
    QElapsedTimer clock;
    clock.start();
    WarningDialog toast(1, QStringLiteral("Working."), nullptr);
    toast.show();
    // The bound is for a machine under heavy load, not an expectation: the lower one is the rule.
    QTRY_VERIFY_WITH_TIMEOUT(!toast.isVisible(), 30000);
    QVERIFY2(clock.elapsed() >= earliestFiring(2000), qPrintable(QString::number(clock.elapsed())));
}

void tst_WarningDialog::closeButtonClosesAndSignals()
{
    WarningDialog toast(2, QStringLiteral("Failed."), nullptr);
    QSignalSpy closed(&toast, &WarningDialog::signalWarnClose);
    QVERIFY(closed.isValid());
    toast.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toast));
    QTest::mouseClick(toast.findChild<QPushButton*>(QStringLiteral("m_btnClose")), Qt::LeftButton);
    QVERIFY(!toast.isVisible());
    // Exactly one signal: a close that passes through more than one path must not announce itself
    // twice.
    QCOMPARE(closed.count(), 1);
}

void tst_WarningDialog::clickOrEscapeClosesAtOnce_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::newRow("click on the text") << "m_labelWarnText";
    QTest::newRow("click on the icon") << "m_labelWarnPicture";
    QTest::newRow("click on the card") << "m_borderWidget";
    // An empty name stands for the keyboard: the test then presses Escape instead of looking for a
    // part to click.
    QTest::newRow("Escape") << QString();
}

// The toast takes the input while it shows: a click on it, or Escape, closes it there and then,
// long before its timer, so that the user's click goes on rather than waiting it out.
void tst_WarningDialog::clickOrEscapeClosesAtOnce()
{
    QFETCH(QString, clicked);
    WarningDialog toast(0, QStringLiteral("Activate Succeed."), nullptr);
    QSignalSpy closed(&toast, &WarningDialog::signalWarnClose);
    QVERIFY(closed.isValid());
    toast.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toast));
    if (clicked.isEmpty()) {
        toast.activateWindow();
        // The key is sent to the focus widget, which may still be null or belong to another window
        // just after activation, so wait until the focus is inside the toast.
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == &toast);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        auto* part = toast.findChild<QWidget*>(clicked);
        QVERIFY(part);
        QTest::mouseClick(part, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        QCOMPARE(closed.count(), 1);
    }
    // Checked without waiting: the toast has to be hidden by the time the click or key has been
    // delivered, which rules out a close by the timer.
    QVERIFY(!toast.isVisible());
}

void tst_WarningDialog::longMessageIsTaller()
{
    QList<WarningDialog::Message> shown;
    WarningDialog::setRecorder([&shown](const WarningDialog::Message& message) { shown.append(message); });
    WarningDialog::showLongMessage(QPoint(5, 5), 1, QString(300, QLatin1Char('x')), nullptr);
    QCOMPARE(shown.size(), 1);
    // The long form asks for a height of 160 where showMessage() asks for 120; the width stays
    // 310.
    QCOMPARE(shown.first().size, QSize(310, 160));

    WarningDialog toast(1, QString(600, QLatin1Char('w')), nullptr);
    toast.resize(310, 160);
    QCOMPARE(toast.size(), QSize(310, 160));
    // The height is capped at 180: 160 was taken as given above, while 400 comes out as 180.
    toast.resize(310, 400);
    QCOMPARE(toast.size(), QSize(310, 180));
}

void tst_WarningDialog::showMessageBlocksUntilTheToastCloses()
{
    QElapsedTimer clock;
    clock.start();
    WarningDialog::showMessage(QPoint(0, 0), 0, QStringLiteral("Succeed"), nullptr);
    QVERIFY2(clock.elapsed() >= earliestFiring(2000), qPrintable(QString::number(clock.elapsed())));
    // After the call returns no modal window may be left, or the rest of the tool would get no
    // input.
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_WarningDialog::centresOnTheForm()
{
    QWidget window;
    window.setGeometry(100, 50, 701, 401);
    // Odd sizes show the rounding: 701 / 2 is 350 and 401 / 2 is 200, and half of the 310 by 120
    // toast is 155 by 60, which gives the point (295, 190).
    QCOMPARE(WarningDialog::centredOn(&window), QPoint(100 + 350 - 155, 50 + 200 - 60));
}

void tst_WarningDialog::tipDialogAnswers_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("answer");

    QTest::newRow("confirm") << "btnConfirm" << 1;
    QTest::newRow("cancel") << "btnCancel" << 0;
    // Closing by the title bar's button counts as a refusal, with the same answer 0 as Cancel.
    QTest::newRow("title close") << "btnClose" << 0;
}

void tst_WarningDialog::tipDialogAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, answer);

    TipDialog dialog;
    dialog.setTipText(QStringLiteral("Exit the VESSA software?"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_labelTip"))->text(), QStringLiteral("Exit the VESSA software?"));
    auto* target = dialog.findChild<QAbstractButton*>(button);
    QVERIFY(target);
    // exec() blocks in its own event loop, so the click has to be queued first; the zero timer
    // fires once that loop runs. Clicked before exec(), the button would have no running dialog to
    // end.
    QTimer::singleShot(0, target, [target] { QTest::mouseClick(target, Qt::LeftButton); });
    QCOMPARE(dialog.exec(), answer);
}

QTEST_MAIN(tst_WarningDialog)
#include "tst_WarningDialog.moc"
