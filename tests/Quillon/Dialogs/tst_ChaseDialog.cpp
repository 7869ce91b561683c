/*
 * Exercises two busy dialogs, one built around a movie and one around an image, through their
 * shared base class, so that many cases run once for each. A case builds a dialog, asks for a stop
 * by invoking a slot by name, and reads the outcome from the result of exec() and the counts of
 * SignalCancel and finished(). A stop by accept or reject stays pending until a tick of the
 * dialog's 500 ms timer carries it out, and much of the code pins down which run a pending stop
 * belongs to. The last cases cover which picture files are read.
 */
#include "Dialogs/ChaseDialog.h"

#include "Core/File.h"
#include "ImageBytes.h"
#include "ModalAnswerer.h"
#include "SpecialFiles.h"
#include "WaitDeadline.h"

#include <QBuffer>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using kelui::BaseDialog;
using kelui::ChaseDialog;
using kelui::ChaseImageDialog;

namespace {

enum class Kind { Movie, Image };

// The fifth argument gives the image dialog its title. Without it btnClose stays hidden there, and
// the title-close row of userCancelAndCloseReject could not click it.
std::unique_ptr<BaseDialog> makeDialog(Kind kind, bool showCancel = false)
{
    if (kind == Kind::Movie)
        return std::make_unique<ChaseDialog>(nullptr, QString(), QStringLiteral("Loading..."), showCancel);
    return std::make_unique<ChaseImageDialog>(nullptr, QString(), QStringLiteral("Loading..."), showCancel, true);
}

// A row for each dialog, for the cases that hold alike for both.
void addKindRows()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("movie") << Kind::Movie;
    QTest::newRow("image") << Kind::Image;
}

// The slots share their names on both dialogs.
void call(BaseDialog* dialog, const char* slot) { QVERIFY(QMetaObject::invokeMethod(dialog, slot)); }

// QVERIFY returns from this helper alone: if the slot is not found, the test is marked as failed,
// but the caller goes on with its next line.
void setProgress(BaseDialog* dialog, int value) { QVERIFY(QMetaObject::invokeMethod(dialog, "OnSetProgressValue", Q_ARG(int, value))); }

// Finds the label by its run-time class name, so the test needs no header for either label class.
// Other labels in the dialog are passed over, and the result is null if neither class is there.
QLabel* busyLabel(BaseDialog* dialog)
{
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (label->inherits("kelui::MovieLabel") || label->inherits("kelui::CircleLabel"))
            return label;
    }
    return nullptr;
}

// Notes a hide that the window system sent, as it does when the window is minimised.
class SystemHideWatcher : public QObject {
public:
    explicit SystemHideWatcher(bool& seen)
        : m_seen(seen)
    {
    }

    // spontaneous() is true for events that come from the window system and false for those a call
    // to hide() causes, which keeps the two kinds of hide apart.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && event->spontaneous())
            m_seen = true;
        // Returning false passes the event on to the dialog, so watching does not change how it
        // reacts.
        return false;
    }

private:
    // Refers to the caller's variable, which has to outlive the watcher.
    bool& m_seen;
};

// The timer is recognised by its interval alone. If the dialogs come to tick at another rate, the
// 500 here has to change with them, or the result is null.
QTimer* tickTimer(BaseDialog* dialog)
{
    const QList<QTimer*> timers = dialog->findChildren<QTimer*>();
    for (QTimer* timer : timers) {
        if (timer->interval() == 500)
            return timer;
    }
    return nullptr;
}

}

// The macro specialises a template of the global namespace, so it has to stand outside the unnamed
// namespace above.
Q_DECLARE_METATYPE(Kind)

class tst_ChaseDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stopRequestsEndRun_data();
    void stopRequestsEndRun();
    void userCancelAndCloseReject_data();
    void userCancelAndCloseReject();
    void endedDialogIgnoresLaterTicks_data();
    void endedDialogIgnoresLaterTicks();
    void stopBeforeRunEndsIt_data();
    void stopBeforeRunEndsIt();
    void stopBetweenRunsEndsNextRun_data();
    void stopBetweenRunsEndsNextRun();
    void runEndDropsItsPendingStop_data();
    void runEndDropsItsPendingStop();
    void minimisingKeepsThePendingStop_data();
    void minimisingKeepsThePendingStop();
    void cancelButtonOnlyOnRequest_data();
    void cancelButtonOnlyOnRequest();
    void progressShowsPercentage_data();
    void progressShowsPercentage();
    void defaultsShowLoadingWithoutAnimation();
    void imageDialogIsFramelessWithOptionalTitle();
    void movieIsReadOnlyFromRegularFiles_data();
    void movieIsReadOnlyFromRegularFiles();
    void picturesAreBounded_data();
    void picturesAreBounded();
};

// The requests of a row are made in the order of the list. Accept ends the run with 1 and no
// SignalCancel, reject with 0 and one SignalCancel; where both are asked for, the later one
// decides both values.
void tst_ChaseDialog::stopRequestsEndRun_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("cancels");
    for (Kind kind : { Kind::Movie, Kind::Image }) {
        const char* name = kind == Kind::Movie ? "movie" : "image";
        QTest::addRow("%s: accept", name) << kind << QStringList { QStringLiteral("OnStopChaseByAccept") } << 1 << 0;
        QTest::addRow("%s: reject", name) << kind << QStringList { QStringLiteral("OnStopChaseByReject") } << 0 << 1;
        QTest::addRow("%s: immediately", name) << kind << QStringList { QStringLiteral("OnImmediatelyStopChase") } << 1 << 0;
        QTest::addRow("%s: reject after accept wins", name)
            << kind << QStringList { QStringLiteral("OnStopChaseByAccept"), QStringLiteral("OnStopChaseByReject") } << 0 << 1;
        QTest::addRow("%s: accept after reject wins", name)
            << kind << QStringList { QStringLiteral("OnStopChaseByReject"), QStringLiteral("OnStopChaseByAccept") } << 1 << 0;
    }
}

void tst_ChaseDialog::stopRequestsEndRun()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, requests);
    QFETCH(int, result);
    QFETCH(int, cancels);
    const auto dialog = makeDialog(kind);
    // The string form looks the signal up in the dialog's run-time class, so one line serves both
    // dialogs although the pointer is of the base type.
    QSignalSpy cancelSpy(dialog.get(), SIGNAL(SignalCancel()));
    // A spy that failed to connect would count 0, which the accept rows would take for a pass.
    QVERIFY(cancelSpy.isValid());
    // The requests follow each other without a return to the event loop, so no tick comes between
    // them and the second one meets a first that is still pending.
    ModalAnswerer<BaseDialog> answerer([&](BaseDialog* shown, int) {
        for (const QString& request : requests)
            call(shown, request.toLatin1().constData());
    });
    QCOMPARE(dialog->exec(), result);
    QCOMPARE(cancelSpy.count(), cancels);
}

// Both buttons are expected to act as a reject does: exec() returns 0 and SignalCancel is sent
// once.
void tst_ChaseDialog::userCancelAndCloseReject_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("button");
    QTest::newRow("movie: cancel") << Kind::Movie << QStringLiteral("btnCancel");
    QTest::newRow("movie: title close") << Kind::Movie << QStringLiteral("btnClose");
    QTest::newRow("image: cancel") << Kind::Image << QStringLiteral("btnCancel");
    QTest::newRow("image: title close") << Kind::Image << QStringLiteral("btnClose");
}

void tst_ChaseDialog::userCancelAndCloseReject()
{
    QFETCH(Kind, kind);
    QFETCH(QString, button);
    const auto dialog = makeDialog(kind, true);
    QSignalSpy cancelSpy(dialog.get(), SIGNAL(SignalCancel()));
    ModalAnswerer<BaseDialog> answerer([&](BaseDialog* shown, int) {
        // Looked up as QAbstractButton because the two differ in type: btnCancel is a QPushButton
        // and btnClose a QToolButton.
        auto* target = shown->findChild<QAbstractButton*>(button);
        QVERIFY(target && target->isVisible());
        QTest::mouseClick(target, Qt::LeftButton);
    });
    QCOMPARE(dialog->exec(), 0);
    QCOMPARE(cancelSpy.count(), 1);
}

void tst_ChaseDialog::endedDialogIgnoresLaterTicks_data() { addKindRows(); }

void tst_ChaseDialog::endedDialogIgnoresLaterTicks()
{
    QFETCH(Kind, kind);
    const auto dialog = makeDialog(kind);
    QSignalSpy cancelSpy(dialog.get(), SIGNAL(SignalCancel()));
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    ModalAnswerer<BaseDialog> answerer([&](BaseDialog* shown, int) { call(shown, "OnImmediatelyStopChase"); });
    QCOMPARE(dialog->exec(), 1);

    // This request arrives when no run is open. It has to wait for a next run, so here it may
    // neither send SignalCancel nor finish the dialog a second time.
    call(dialog.get(), "OnStopChaseByReject");
    QSignalSpy ticks(tickTimer(dialog.get()), &QTimer::timeout);
    // The timer goes on ticking after the run. The first tick may come at any moment after the
    // request, but the second proves that a whole interval has passed, about one second in all at
    // the longest.
    QTRY_VERIFY(ticks.count() >= 2);
    QCOMPARE(cancelSpy.count(), 0);
    QCOMPARE(finished.count(), 1);
}

// The expected values match those for the same requests made during a run: a stop that comes early
// must not change its result or its signal.
void tst_ChaseDialog::stopBeforeRunEndsIt_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("requests");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("cancels");
    for (Kind kind : { Kind::Movie, Kind::Image }) {
        const char* name = kind == Kind::Movie ? "movie" : "image";
        QTest::addRow("%s: accept", name) << kind << QStringList { QStringLiteral("OnStopChaseByAccept") } << 1 << 0;
        QTest::addRow("%s: reject", name) << kind << QStringList { QStringLiteral("OnStopChaseByReject") } << 0 << 1;
        QTest::addRow("%s: immediately", name) << kind << QStringList { QStringLiteral("OnImmediatelyStopChase") } << 1 << 0;
        QTest::addRow("%s: accept after reject wins", name)
            << kind << QStringList { QStringLiteral("OnStopChaseByReject"), QStringLiteral("OnStopChaseByAccept") } << 1 << 0;
    }
}

// The job may end before the dialog runs: its stop waits for the run, whose first tick carries it out.
void tst_ChaseDialog::stopBeforeRunEndsIt()
{
    QFETCH(Kind, kind);
    QFETCH(QStringList, requests);
    QFETCH(int, result);
    QFETCH(int, cancels);
    const auto dialog = makeDialog(kind);
    QSignalSpy cancelSpy(dialog.get(), SIGNAL(SignalCancel()));
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    for (const QString& request : requests)
        call(dialog.get(), request.toLatin1().constData());
    // None of the requests, not even the immediate one, may finish a dialog that is not running
    // yet.
    QCOMPARE(finished.count(), 0);
    // Nothing else in this case ends the run, so a lost request would leave exec() blocked. The
    // deadline therefore has to exist before the call.
    const WaitDeadline deadline("a busy dialog run after a stop was requested");
    QCOMPARE(dialog->exec(), result);
    QCOMPARE(cancelSpy.count(), cancels);
    QCOMPARE(finished.count(), 1);
}

// The first run ends with 1, so the reject row, which expects 0, also shows that the second run
// does not hand back the first one's result.
void tst_ChaseDialog::stopBetweenRunsEndsNextRun_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("result");
    for (Kind kind : { Kind::Movie, Kind::Image }) {
        const char* name = kind == Kind::Movie ? "movie" : "image";
        QTest::addRow("%s: reject between the runs", name) << kind << QStringLiteral("OnStopChaseByReject") << 0;
        QTest::addRow("%s: accept between the runs", name) << kind << QStringLiteral("OnStopChaseByAccept") << 1;
    }
}

// The busy dialog run twice: a stop that arrives after the first run belongs to the second.
void tst_ChaseDialog::stopBetweenRunsEndsNextRun()
{
    QFETCH(Kind, kind);
    QFETCH(QString, request);
    QFETCH(int, result);
    const auto dialog = makeDialog(kind);
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    ModalAnswerer<BaseDialog> answerer([&](BaseDialog* shown, int run) {
        // Only the first run is answered. The second has to end by the request made between the
        // two, or it would not end at all.
        if (run == 1)
            call(shown, "OnStopChaseByAccept");
    });
    QCOMPARE(dialog->exec(), 1);
    call(dialog.get(), request.toLatin1().constData());
    QCOMPARE(dialog->exec(), result);
    // Two answered runs and two finished() signals show that the second exec() really opened the
    // dialog instead of returning at once.
    QCOMPARE(answerer.runs, 2);
    QCOMPARE(finished.count(), 2);
}

void tst_ChaseDialog::runEndDropsItsPendingStop_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("byHide");
    for (Kind kind : { Kind::Movie, Kind::Image }) {
        const char* name = kind == Kind::Movie ? "movie" : "image";
        QTest::addRow("%s: the user cancels", name) << kind << false;
        // hide() ends exec() as done() does, but emits no finished().
        QTest::addRow("%s: the caller hides it", name) << kind << true;
    }
}

// A stop still pending when the first run ends belonged to that run, not to the next, which
// nobody asked to stop: it outlasts its first ticks.
void tst_ChaseDialog::runEndDropsItsPendingStop()
{
    QFETCH(Kind, kind);
    QFETCH(bool, byHide);
    // The Cancel button is asked for because the rows without hide() click it.
    const auto dialog = makeDialog(kind, true);
    QSignalSpy cancelSpy(dialog.get(), SIGNAL(SignalCancel()));
    // The spy lives through both runs, so its count is cleared before the second run's ticks are
    // counted.
    QSignalSpy ticks(tickTimer(dialog.get()), &QTimer::timeout);
    bool firstRunSeen = false;
    // The first run is answered from its own event loop; the answerer below waits for a finished()
    // that hide() does not send.
    QTimer::singleShot(0, dialog.get(), [&] {
        // The zero timer fires once exec() processes events. The flag proves that the stop was
        // asked for while the dialog was on screen, and not before the run.
        firstRunSeen = dialog->isVisible();
        // The dialog is left in the same call, before a tick can carry out this accept. If it
        // survived, it would end the second run early and with 1.
        call(dialog.get(), "OnStopChaseByAccept");
        if (byHide)
            dialog->hide();
        else
            QTest::mouseClick(dialog->findChild<QAbstractButton*>(QStringLiteral("btnCancel")), Qt::LeftButton);
    });
    const WaitDeadline deadline("the first run of a busy dialog");
    // Both ways out give 0: the click rejects, and hide() leaves the result that exec() resets to
    // 0 at its start.
    QCOMPARE(dialog->exec(), 0);
    QVERIFY(firstRunSeen);

    bool shownAfterTicks = false;
    ModalAnswerer<BaseDialog> answerer([&](BaseDialog* shown, int) {
        ticks.clear();
        // A stop left over from the first run would be carried out at the first tick, so after two
        // ticks a dialog that is still visible has none.
        QTRY_VERIFY(ticks.count() >= 2);
        shownAfterTicks = shown->isVisible();
        // Ends the second run, which is expected to have no stop of its own until now.
        call(shown, "OnStopChaseByReject");
    });
    QCOMPARE(dialog->exec(), 0);
    QVERIFY(shownAfterTicks);
    QCOMPARE(answerer.runs, 1);
    // The second run's reject sends one SignalCancel in each row. The click on Cancel in the first
    // run adds another, while hide() sends none: 1 with hide(), 2 with the click.
    QCOMPARE(cancelSpy.count(), byHide ? 1 : 2);
}

void tst_ChaseDialog::minimisingKeepsThePendingStop_data() { addKindRows(); }

// The window system hides a minimised window without ending its run: a stop asked for before
// still ends the run at the next tick.
void tst_ChaseDialog::minimisingKeepsThePendingStop()
{
    QFETCH(Kind, kind);
    const auto dialog = makeDialog(kind);
    bool hiddenByTheSystem = false;
    bool endedByTick = false;
    QTimer::singleShot(0, dialog.get(), [&] {
        call(dialog.get(), "OnStopChaseByAccept");
        dialog->showMinimized();
        // Qt still counts a minimised window as visible, so isVisible() turns false only when the
        // run has ended. The wait processes events, which lets the timer tick.
        endedByTick = QTest::qWaitFor([&] { return !dialog->isVisible(); });
        // Ends a run that the stop no longer ends, which the result tells.
        if (!endedByTick)
            dialog->done(2);
    });
    // Installed before exec(), so that it is in place when the zero timer minimises the dialog.
    SystemHideWatcher watcher(hiddenByTheSystem);
    dialog->installEventFilter(&watcher);
    const WaitDeadline deadline("a busy dialog minimised during its run");
    // The accept gives 1, while the fallback above would give 2.
    QCOMPARE(dialog->exec(), 1);
    // Without a hide from the window system the case would pass without having tested anything, so
    // the platform has to have sent one.
    QVERIFY(hiddenByTheSystem);
    QVERIFY(endedByTick);
}

void tst_ChaseDialog::cancelButtonOnlyOnRequest_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("showCancel");
    QTest::newRow("movie without cancel") << Kind::Movie << false;
    QTest::newRow("movie with cancel") << Kind::Movie << true;
    QTest::newRow("image without cancel") << Kind::Image << false;
    QTest::newRow("image with cancel") << Kind::Image << true;
}

void tst_ChaseDialog::cancelButtonOnlyOnRequest()
{
    QFETCH(Kind, kind);
    QFETCH(bool, showCancel);
    const auto dialog = makeDialog(kind, showCancel);
    // isVisible() is true only when the parents are shown as well, so the dialog must be on screen
    // before the buttons are checked.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The whole bottom bar comes and goes with the Cancel button, and btnConfirm stays hidden in
    // both cases.
    QCOMPARE(dialog->findChild<QWidget*>(QStringLiteral("m_BaseDialogBottom"))->isVisible(), showCancel);
    QCOMPARE(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel"))->isVisible(), showCancel);
    QVERIFY(!dialog->findChild<QPushButton*>(QStringLiteral("btnConfirm"))->isVisible());
}

void tst_ChaseDialog::progressShowsPercentage_data() { addKindRows(); }

void tst_ChaseDialog::progressShowsPercentage()
{
    QFETCH(Kind, kind);
    const auto dialog = makeDialog(kind);
    QLabel* label = busyLabel(dialog.get());
    QVERIFY(label);
    setProgress(dialog.get(), 100);
    QCOMPARE(label->text(), QStringLiteral("100%"));
    setProgress(dialog.get(), 0);
    QCOMPARE(label->text(), QStringLiteral("0%"));
    // Both values lie outside 0 to 100. The label still reads the 0% of the last value in range
    // after them.
    setProgress(dialog.get(), 101);
    setProgress(dialog.get(), -1);
    QCOMPARE(label->text(), QStringLiteral("0%"));
}

void tst_ChaseDialog::defaultsShowLoadingWithoutAnimation()
{
    ChaseDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Loading..."));
    QCOMPARE(dialog.size(), QSize(280, 190));
    QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
    QLabel* label = busyLabel(&dialog);
    // The label is given a movie object even when no picture was named; only isValid() tells that
    // there is nothing to play.
    QVERIFY(label->movie());
    QVERIFY(!label->movie()->isValid());
    QCOMPARE(label->alignment(), Qt::AlignCenter);

    ChaseImageDialog imageDialog;
    QCOMPARE(imageDialog.windowTitle(), QStringLiteral("Loading..."));
}

void tst_ChaseDialog::imageDialogIsFramelessWithOptionalTitle()
{
    ChaseImageDialog plain;
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));
    // The offscreen platform shows no translucent window, so the dialog is opaque here (both looks:
    // tst_ToolkitWindowsOnX11).
    QVERIFY(!plain.testAttribute(Qt::WA_TranslucentBackground));
    // A property that was never set yields an invalid QVariant, so the comparison fails for a
    // missing property as well as for a false one.
    QCOMPARE(plain.property("opaqueWindow"), QVariant(true));
    // The window is 10 px larger than its label in each direction: 290 x 200 around 280 x 190.
    QCOMPARE(plain.size(), QSize(290, 200));
    QCOMPARE(busyLabel(&plain)->size(), QSize(280, 190));
    QVERIFY(!plain.findChild<QToolButton*>(QStringLiteral("btnClose"))->isVisible());

    ChaseImageDialog titled(nullptr, QString(), QStringLiteral("Saving"), false, true);
    titled.show();
    QVERIFY(QTest::qWaitForWindowExposed(&titled));
    QVERIFY(titled.findChild<QToolButton*>(QStringLiteral("btnClose"))->isVisible());
    QCOMPARE(titled.windowTitle(), QStringLiteral("Saving"));
}

// The rows and their columns, kind and read, come from the shared helper. Here kind is a
// SpecialFile, not the Kind of the other cases.
void tst_ChaseDialog::movieIsReadOnlyFromRegularFiles_data() { addSpecialFileRows(); }

void tst_ChaseDialog::movieIsReadOnlyFromRegularFiles()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);
    const QByteArray png = filledPicture(QSize(5, 4), Qt::blue);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("busy.png"));
    const SpecialFileAt special(kind, path, png, kelui::File::PictureLimit, '\0');
    QVERIFY(special.isMade());
    // Comes before the dialog is built, because the constructor already reads the file.
    expectRefusal(kind, read, QStringLiteral("busy.png"));
    ChaseDialog dialog(nullptr, path, QStringLiteral("Loading..."), false);
    const QMovie* movie = dialog.findChild<QMovie*>();
    QVERIFY(movie);
    QCOMPARE(movie->isValid(), read);
    // The 5 x 4 frame is there as soon as the constructor returns. A refused file leaves a null
    // image, whose size is 0 x 0.
    QCOMPARE(movie->currentImage().size(), read ? QSize(5, 4) : QSize(0, 0));
}

void tst_ChaseDialog::picturesAreBounded_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("frame");

    // The reader allocates the logical screen for every frame.
    const QByteArray screenPastTheBound = gifWithScreen(16000, 16000);
    // An invalid QSize in the frame column means that the picture must be refused. At four bytes a
    // pixel this screen would take 16000 * 16000 * 4 = 1,024,000,000 bytes for a frame.
    QTest::newRow("movie: GIF whose screen of 16000 x 16000 is past the bound") << Kind::Movie << QStringLiteral("busy.gif") << screenPastTheBound << QSize();
    QTest::newRow("movie: GIF") << Kind::Movie << QStringLiteral("busy.gif") << gifWithScreen(5, 4) << QSize(5, 4);
    // TGA data has no signature at its start, so the reader has to take the format from the file
    // name.
    QTest::newRow("movie: TGA, read as its name says") << Kind::Movie << QStringLiteral("busy.tga") << tgaPicture(5, 4, Qt::blue) << QSize(5, 4);
    QTest::newRow("image: GIF whose screen of 16000 x 16000 is past the bound") << Kind::Image << QStringLiteral("busy.gif") << screenPastTheBound << QSize();
}

void tst_ChaseDialog::picturesAreBounded()
{
    QFETCH(Kind, kind);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, frame);

    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QFile file(path);
    // A short write would leave a damaged picture, which could be refused for the wrong reason.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    // Registered before the dialog is built. Qt Test also fails the case when an expected message
    // does not come, so this checks the refusal as well as silencing it.
    if (!frame.isValid())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Picture .*/%1 not decoded: it would take \\d+ bytes").arg(fileName)));
    // For the image dialog the expected warning is the whole check; its one row is a refused
    // picture.
    if (kind == Kind::Image) {
        ChaseImageDialog dialog(nullptr, path);
        return;
    }
    ChaseDialog dialog(nullptr, path);
    const QMovie* movie = dialog.findChild<QMovie*>();
    QVERIFY(movie);
    QCOMPARE(movie->isValid(), frame.isValid());
    QCOMPARE(movie->currentImage().size(), frame.isValid() ? frame : QSize(0, 0));
}

// Supplies main() with the QApplication that widgets need. The test class is declared in this
// source file, so the moc output has to be included after it.
QTEST_MAIN(tst_ChaseDialog)
#include "tst_ChaseDialog.moc"
