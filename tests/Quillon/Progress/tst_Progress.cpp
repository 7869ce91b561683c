#include "Progress/Progress.h"
#include "Progress/ProgressBar.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <limits>

using kelui::Progress;
using kelui::ProgressBar;

namespace {

void feed(Progress& dialog, float fraction) { QVERIFY(QMetaObject::invokeMethod(&dialog, "OnProgressChanged", Q_ARG(float, fraction))); }

ProgressBar* barOf(const Progress& dialog) { return dialog.findChild<ProgressBar*>(QStringLiteral("pProgressBar")); }

// The dialog's update timer, which runs for its whole life.
QTimer* updateTimer(const Progress& dialog)
{
    const QList<QTimer*> timers = dialog.findChildren<QTimer*>();
    for (QTimer* timer : timers) {
        if (timer->interval() == 100)
            return timer;
    }
    return nullptr;
}

bool showDialog(Progress& dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

}

class tst_Progress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsFixedForm();
    void barFollowsFraction_data();
    void barFollowsFraction();
    void nanKeepsTheLastFraction();
    void fullBarAcceptsOnce();
    void fullBeforeRunAcceptsEveryRun_data();
    void fullBeforeRunAcceptsEveryRun();
    void userStopEmitsCancelOnce_data();
    void userStopEmitsCancelOnce();
};

void tst_Progress::buildsFixedForm()
{
    Progress dialog(nullptr);
    QVERIFY(showDialog(dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Progress"));
    QCOMPARE(dialog.size(), QSize(374, 184));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("ProgressUi")));
    QVERIFY(!dialog.findChild<QAbstractButton*>(QStringLiteral("btnConfirm"))->isVisible());
    ProgressBar* bar = barOf(dialog);
    QCOMPARE(bar->value(), 0);
    QVERIFY(!bar->isTextVisible());
    dialog.SetProgressText(QStringLiteral("Copying"));
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("pProgressLabel"))->text(), QStringLiteral("Copying"));
}

void tst_Progress::barFollowsFraction_data()
{
    QTest::addColumn<float>("fraction");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("open");
    QTest::newRow("half") << 0.5f << 50 << true;
    QTest::newRow("almost") << 0.999f << 99 << true;
    QTest::newRow("full") << 1.0f << 100 << false;
    QTest::newRow("beyond full") << 1.5f << 100 << false;
    QTest::newRow("negative: bar keeps its value") << -0.5f << 0 << true;
    // Past what an int holds once scaled: compared before converting.
    QTest::newRow("far beyond full") << 3e7f << 100 << false;
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << 100 << false;
    QTest::newRow("far below nothing") << -3e7f << 0 << true;
    QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity() << 0 << true;
    QTest::newRow("NaN: no fraction at all") << std::numeric_limits<float>::quiet_NaN() << 0 << true;
}

void tst_Progress::barFollowsFraction()
{
    QFETCH(float, fraction);
    QFETCH(int, value);
    QFETCH(bool, open);
    Progress dialog(nullptr);
    QVERIFY(showDialog(dialog));
    feed(dialog, fraction);
    QCOMPARE(barOf(dialog)->value(), value);
    QCOMPARE(dialog.isVisible(), open);
    QCOMPARE(dialog.result(), open ? 0 : int(QDialog::Accepted));
}

void tst_Progress::nanKeepsTheLastFraction()
{
    Progress dialog(nullptr);
    QVERIFY(showDialog(dialog));
    feed(dialog, 0.5f);
    feed(dialog, std::numeric_limits<float>::quiet_NaN());
    QCOMPARE(barOf(dialog)->value(), 50);
    feed(dialog, 1.0f);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_Progress::fullBarAcceptsOnce()
{
    Progress dialog(nullptr);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QVERIFY(showDialog(dialog));
    feed(dialog, 1.0f);
    QCOMPARE(accepted.count(), 1);
    // The bar's own timer goes on ticking over the full bar.
    QTimer* timer = updateTimer(dialog);
    QVERIFY(timer && timer->isActive());
    QSignalSpy ticks(timer, &QTimer::timeout);
    QTRY_VERIFY(ticks.count() >= 2);
    feed(dialog, 1.0f);
    QCOMPARE(accepted.count(), 1);
}

void tst_Progress::fullBeforeRunAcceptsEveryRun_data()
{
    QTest::addColumn<bool>("thenNan");
    QTest::newRow("full") << false;
    // NaN tells nothing of the work: the full bar stays full.
    QTest::newRow("full, then NaN") << true;
}

// Full before exec(), and the same dialog run again: each run ends accepted, once.
void tst_Progress::fullBeforeRunAcceptsEveryRun()
{
    QFETCH(bool, thenNan);
    Progress dialog(nullptr);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    feed(dialog, 1.0f);
    if (thenNan)
        feed(dialog, std::numeric_limits<float>::quiet_NaN());
    QCOMPARE(accepted.count(), 0);
    // A guard only: a dialog that never accepts would keep exec() running for ever.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, &dialog, &QDialog::reject);
    QSignalSpy ticks(updateTimer(dialog), &QTimer::timeout);
    for (int run = 1; run <= 2; ++run) {
        watchdog.start(30000);
        ticks.clear();
        QCOMPARE(dialog.exec(), int(QDialog::Accepted));
        QCOMPARE(accepted.count(), run);
        // Accepted by the run's first tick.
        QCOMPARE(ticks.count(), 1);
    }
}

void tst_Progress::userStopEmitsCancelOnce_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("cancel") << QStringLiteral("btnCancel");
    QTest::newRow("title close") << QStringLiteral("btnClose");
}

void tst_Progress::userStopEmitsCancelOnce()
{
    QFETCH(QString, button);
    Progress dialog(nullptr);
    QSignalSpy cancels(&dialog, &Progress::SignalCancel);
    QVERIFY(showDialog(dialog));
    QTest::mouseClick(dialog.findChild<QAbstractButton*>(button), Qt::LeftButton);
    QCOMPARE(cancels.count(), 1);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_Progress)
#include "tst_Progress.moc"
