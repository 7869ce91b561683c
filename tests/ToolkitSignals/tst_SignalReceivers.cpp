#include "ExportedClasses.h"
#include "FreedMemoryPoison.h"
#include "Rows.h"

#include "Button/PushButton.h"

#include <QMetaMethod>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace signalharness;

namespace {

// Every family's rows, made once: a row is a recipe, each case makes its own objects.
template <QVector<Row> (*rows)()> const QVector<Row>& family()
{
    static const QVector<Row> made = rows();
    return made;
}

// A drive that reads an object it made and deleted, as a class that goes on with what a receiver
// deleted would: the harness must notice.
QVector<Row> canaryRows()
{
    RowOf<kelui::PushButton> button([](Case& c) { return new kelui::PushButton(c.window()); });
    button.drive("SignalMouseEnter()", [](Case&, kelui::PushButton* pushButton) {
        QTimer* volatile made = new QTimer;
        delete made;
        volatile int interval = made->interval();
        Q_UNUSED(interval);
        enter(pushButton);
    });
    return { button };
}

QVector<Row> allRows()
{
    return family<&buttonAndLabelRows>() + family<&calendarRows>() + family<&editRows>() + family<&dialogAndWindowRows>() + family<&widgetAndMenuRows>()
        + family<&pictureRows>() + family<&scheduleRows>() + family<&tabAndToolRows>() + family<&tableRows>() + family<&timeSliderRows>()
        + family<&olderToolkitRows>();
}

}

// A receiver of any toolkit signal may delete the sender, its parent or what it points at, run a
// nested event loop, or reset the model: the class must neither crash nor read freed memory, and
// what is left must still answer. Each family is a test function, run as a test of its own.
class tst_SignalReceivers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everyExportedClassHasARow();
    void everySignalHasADriveOrAReason();

    void buttonsAndLabels_data() { addCases(family<&buttonAndLabelRows>()); }
    void buttonsAndLabels() { runCurrentCase(family<&buttonAndLabelRows>()); }
    void calendars_data() { addCases(family<&calendarRows>()); }
    void calendars() { runCurrentCase(family<&calendarRows>()); }
    void edits_data() { addCases(family<&editRows>()); }
    void edits() { runCurrentCase(family<&editRows>()); }
    void dialogsAndWindows_data() { addCases(family<&dialogAndWindowRows>()); }
    void dialogsAndWindows() { runCurrentCase(family<&dialogAndWindowRows>()); }
    void widgetsAndMenus_data() { addCases(family<&widgetAndMenuRows>()); }
    void widgetsAndMenus() { runCurrentCase(family<&widgetAndMenuRows>()); }
    void pictures_data() { addCases(family<&pictureRows>()); }
    void pictures() { runCurrentCase(family<&pictureRows>()); }
    void schedules_data() { addCases(family<&scheduleRows>()); }
    void schedules() { runCurrentCase(family<&scheduleRows>()); }
    void tabsAndTools_data() { addCases(family<&tabAndToolRows>()); }
    void tabsAndTools() { runCurrentCase(family<&tabAndToolRows>()); }
    void tables_data() { addCases(family<&tableRows>()); }
    void tables() { runCurrentCase(family<&tableRows>()); }
    void timeSliders_data() { addCases(family<&timeSliderRows>()); }
    void timeSliders() { runCurrentCase(family<&timeSliderRows>()); }
    void olderToolkit_data() { addCases(family<&olderToolkitRows>()); }
    void olderToolkit() { runCurrentCase(family<&olderToolkitRows>()); }

    void touchOfADeletedObjectIsNoticed_data() { addCases(family<&canaryRows>()); }
    /** The plain build's page guard notices a read of a deleted object made by a drive. */
    void touchOfADeletedObjectIsNoticed();
};

void tst_SignalReceivers::touchOfADeletedObjectIsNoticed()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("AddressSanitizer reports such a read itself, and ends the process");
#else
    QFETCH(int, row);
    QFETCH(int, drive);
    QFETCH(int, action);
    QFETCH(QByteArray, referent);
    runCase(family<&canaryRows>().at(row), drive, static_cast<Action>(action), referent);
    QVERIFY2(signalharnessFirstTouchOfDeleted(), "a read of an object that a drive made and deleted went unnoticed");
#endif
}

void tst_SignalReceivers::initTestCase()
{
    nameCrashingCases();
    // The cases leave the toolkit's warnings about what they deleted: they are expected, and
    // thousands of them would bury a failure.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
        if (type == QtFatalMsg)
            std::abort();
    });
}

void tst_SignalReceivers::everyExportedClassHasARow()
{
    const QVector<const QMetaObject*> exported = exportedQObjectClasses();
    // The libraries are read, not listed: an empty reading would pass everything.
    QVERIFY2(exported.size() > 100,
        qPrintable(QStringLiteral("only %1 exported classes found in %2").arg(exported.size()).arg(toolkitLibraries().join(QLatin1String(", ")))));
    const QVector<Row> rows = allRows();
    QStringList missing;
    for (const QMetaObject* meta : exported) {
        const bool hasRow = std::any_of(rows.cbegin(), rows.cend(), [meta](const Row& row) { return row.meta == meta; });
        if (!hasRow)
            missing << QString::fromLatin1(meta->className());
    }
    QStringList stale;
    for (const Row& row : rows) {
        if (!exported.contains(row.meta))
            stale << QString::fromLatin1(row.name());
    }
    missing.sort();
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("exported classes without a row: ") + missing.join(QLatin1String(", "))));
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("rows of classes no toolkit exports: ") + stale.join(QLatin1String(", "))));
}

void tst_SignalReceivers::everySignalHasADriveOrAReason()
{
    QStringList missing;
    QStringList stale;
    for (const Row& row : allRows()) {
        const QList<QByteArray> signalList = toolkitSignals(row.meta);
        for (const QByteArray& signal : signalList) {
            const bool unreachable = std::any_of(row.unreachable.cbegin(), row.unreachable.cend(), [&](const Unreachable& u) { return u.signal == signal; });
            if (!row.covers(signal) && !unreachable)
                missing << QString::fromLatin1(row.name() + "::" + signal);
        }
        for (const Drive& drive : row.drives) {
            if (!signalList.contains(drive.signal))
                stale << QString::fromLatin1(row.name() + "::" + drive.signal);
        }
        for (const Unreachable& unreachable : row.unreachable) {
            if (!signalList.contains(unreachable.signal) || unreachable.reason.isEmpty())
                stale << QString::fromLatin1(row.name() + "::" + unreachable.signal);
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("signals without a drive or a reason: ") + missing.join(QLatin1String(", "))));
    QVERIFY2(stale.isEmpty(), qPrintable(QStringLiteral("drives of no toolkit signal of their class: ") + stale.join(QLatin1String(", "))));
}

QTEST_MAIN(tst_SignalReceivers)
#include "tst_SignalReceivers.moc"
