/*
 * Checks the one-row slider on a fixed day, 2024-05-01, and the dialog that edits a tag's name.
 * Play times place the view, mouse events go straight to the slider's inner chart view, and
 * results come back through signal spies, the record series or the shown range as text. Each test
 * starts in the Asia/Kolkata zone and ends with the text codec put to UTF-8. Expected click times
 * follow from pixel arithmetic, so size, range and play time are set before clicking.
 */
#include "ScopedTimeZone.h"
#include "SliderHelpers.h"

#include "InitGuiModule.h"
#include "LineEdit/LineEdit.h"
#include "TimeSlider/SingleTimeSlider.h"
#include "TimeSlider/TagEditDialog.h"
#include "TimeSlider/TimeRectSeries.h"
#include "Widgets/ToolTip.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextCodec>

#include <memory>

using kelui::SingleTimeSlider;
using kelui::TagEditDialog;
using namespace SliderHelpers;

namespace {

kelui::TimeRectSeries* recordsOf(SingleTimeSlider& slider)
{
    return static_cast<kelui::TimeRectSeries*>(viewOf(slider)->FindSeries(kelui::ChartSeriesTypeTimeRect));
}

qint64 secs(const QString& text) { return at(text).toSecsSinceEpoch(); }

}

class tst_SingleTimeSlider : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void addTimeClipsToTheRange_data();
    void addTimeClipsToTheRange();
    void clicksOnTheGrooveAndDrags();
    void sizesSwitchLevels();
    void quickReturnReportsNothing();
    void tagDialogRefusesAndReports_data();
    void tagDialogRefusesAndReports();

private:
    std::unique_ptr<ScopedTimeZone> m_zone;
};

void tst_SingleTimeSlider::init() { m_zone = std::make_unique<ScopedTimeZone>("Asia/Kolkata"); }

// Runs after each row, even a failed one, because tagDialogRefusesAndReports leaves the ISO-8859-1
// codec set.
void tst_SingleTimeSlider::cleanup() { kelui::InitGuiTextCodec(QTextCodec::codecForName("UTF-8")); }

void tst_SingleTimeSlider::addTimeClipsToTheRange_data()
{
    // Times stay text here because QtTest calls this before init has set the zone. An empty
    // shownFrom means that no record may be added.
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("shownFrom");
    QTest::addColumn<QString>("shownTo");

    QTest::newRow("from the day before") << QStringLiteral("2024-04-30T23:00:00") << QStringLiteral("2024-05-01T01:00:00")
                                         << QStringLiteral("2024-05-01T00:00:00") << QStringLiteral("2024-05-01T01:00:00");
    QTest::newRow("covering the whole range") << QStringLiteral("2024-04-30T22:00:00") << QStringLiteral("2024-05-02T02:00:00")
                                              << QStringLiteral("2024-05-01T00:00:00") << QStringLiteral("2024-05-02T00:00:00");
    QTest::newRow("wholly before") << QStringLiteral("2024-04-30T20:00:00") << QStringLiteral("2024-04-30T22:00:00") << QString() << QString();
    QTest::newRow("ending before it begins") << QStringLiteral("2024-05-01T10:00:00") << QStringLiteral("2024-05-01T09:00:00") << QString() << QString();
}

void tst_SingleTimeSlider::addTimeClipsToTheRange()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, shownFrom);
    QFETCH(QString, shownTo);

#ifndef QT_NO_DEBUG
    if (at(from) > at(to))
        QSKIP("Debug builds stop at the assertion first.");
#endif
    SingleTimeSlider slider;
    // The range comes first, since AddTime clips against it.
    slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider.AddTime(at(from), at(to), QBrush(Qt::red), 0);
    kelui::TimeRectSeries* records = recordsOf(slider);
    QCOMPARE(records->HasSegments(), !shownFrom.isEmpty());
    if (shownFrom.isEmpty())
        return;
    qint64 start = 0;
    qint64 end = 0;
    // The window is wider than the day on both sides, so the start and end that come back are the
    // record's edges, not the window's.
    QVERIFY(records->ClipToSegments(secs(QStringLiteral("2024-04-30T00:00:00")), secs(QStringLiteral("2024-05-03T00:00:00")), start, end));
    QCOMPARE(start, secs(shownFrom));
    QCOMPARE(end, secs(shownTo));
}

void tst_SingleTimeSlider::clicksOnTheGrooveAndDrags()
{
    // A day over 864 pixels from x 24: 100 seconds a pixel.
    SingleTimeSlider slider;
    slider.resize(24 + 864 + 8, 60);
    slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    slider.OnPlayTime(at(QStringLiteral("2024-05-01T12:00:00")));
    QTRY_COMPARE(viewOf(slider)->GetChartRect().width(), 864);
    QSignalSpy clicks(&slider, &SingleTimeSlider::SignalMouseClick);
    // With noon at the centre, x 24 is 00:00, and 216 pixels of 100 seconds are 21600 seconds,
    // which gives 06:00.
    QTest::mouseClick(viewOf(slider), Qt::LeftButton, Qt::NoModifier, QPoint(24 + 216, 30));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.takeFirst().at(0).toLongLong(), secs(QStringLiteral("2024-05-01T06:00:00")));
    // Below the groove, then left of the chart's edge at x 24: neither click may be reported. The
    // takeFirst above emptied the spy, so it counts from 0 again.
    QTest::mouseClick(viewOf(slider), Qt::LeftButton, Qt::NoModifier, QPoint(24 + 216, 40));
    QTest::mouseClick(viewOf(slider), Qt::LeftButton, Qt::NoModifier, QPoint(10, 30));
    QCOMPARE(clicks.count(), 0);

    // Dragged 36 pixels left: an hour later comes in.
    QTest::mousePress(viewOf(slider), Qt::LeftButton, Qt::NoModifier, QPoint(400, 30));
    moveMouse(viewOf(slider), QPoint(364, 30), Qt::LeftButton);
    QTest::mouseRelease(viewOf(slider), Qt::LeftButton, Qt::NoModifier, QPoint(364, 30));
    QCOMPARE(clicks.count(), 1);
    // The signal carries the new centre, 12:00 plus 36 times 100 seconds, not the time under the
    // pointer at release.
    QCOMPARE(clicks.first().at(0).toLongLong(), secs(QStringLiteral("2024-05-01T13:00:00")));
    QCOMPARE(slider.CurrentTime(), at(QStringLiteral("2024-05-01T13:00:00")));
}

void tst_SingleTimeSlider::sizesSwitchLevels()
{
    SingleTimeSlider slider;
    slider.SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider.OnPlayTime(at(QStringLiteral("2024-05-01T12:00:00")));
    QCOMPARE(rangeText(slider), QStringLiteral("05-01 00:00 - 05-02 00:00"));
    slider.ShowMaxsize();
    slider.OnSlotZoomOut();
    QCOMPARE(rangeText(slider), QStringLiteral("05-01 06:00 - 05-01 18:00"));
    // Each size keeps its own zoom level: normal size returns to the day view, and the larger size
    // later comes back at 12 hours without another zoom.
    slider.ShowNormalSize();
    QCOMPARE(rangeText(slider), QStringLiteral("05-01 00:00 - 05-02 00:00"));
    slider.ShowMaxsize();
    QCOMPARE(rangeText(slider), QStringLiteral("05-01 06:00 - 05-01 18:00"));
}

void tst_SingleTimeSlider::quickReturnReportsNothing()
{
    SingleTimeSlider slider;
    QSignalSpy enters(&slider, &SingleTimeSlider::SignalMouseEnter);
    QSignalSpy leaves(&slider, &SingleTimeSlider::SignalMouseLeave);
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(viewOf(slider), &enter);
    QCOMPARE(enters.count(), 1);
    // sendEvent is synchronous, so the pointer is back before the event loop can run. The leave
    // must then be dropped together with the second enter.
    QApplication::sendEvent(viewOf(slider), &leave);
    QApplication::sendEvent(viewOf(slider), &enter);
    QCOMPARE(enters.count(), 1);
    QApplication::sendEvent(viewOf(slider), &leave);
    // No enter follows this leave, so it is reported, but only after a delay, hence the wait.
    QTRY_COMPARE(leaves.count(), 1);
    QCOMPARE(enters.count(), 1);
}

void tst_SingleTimeSlider::tagDialogRefusesAndReports_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("saved");

    QTest::newRow("blank name stays open") << QStringLiteral("  ") << true << false << QString();
    QTest::newRow("unchanged name only closes") << QStringLiteral("Door") << true << true << QString();
    QTest::newRow("changed name is saved") << QStringLiteral(" Gate ") << true << true << QStringLiteral("Gate");
    QTest::newRow("rejected is not saved") << QStringLiteral("Gate") << false << true << QString();
    // ISO-8859-1 has ü but not 门, and one such character is enough to refuse the name and keep the
    // dialog open.
    QTest::newRow("name the codec cannot carry") << QStringLiteral("Tür 门") << true << false << QString();
}

void tst_SingleTimeSlider::tagDialogRefusesAndReports()
{
    QFETCH(QString, name);
    QFETCH(bool, accept);
    QFETCH(bool, closes);
    QFETCH(QString, saved);

    kelui::InitGuiTextCodec(QTextCodec::codecForName("ISO-8859-1"));
    TagEditDialog dialog;
    dialog.SetTagTime(QStringLiteral("2024-05-01 12:00:00"));
    // Door is the name to compare with; setText then plays the user's edit, so an unchanged name
    // can be told from a changed one.
    dialog.SetInputText(QStringLiteral("Door"));
    dialog.findChild<kelui::LineEdit*>(QStringLiteral("TagNameEdit"))->setText(name);
    dialog.show();
    QSignalSpy saves(&dialog, &TagEditDialog::SignalSaveInput);
    QSignalSpy closed(&dialog, &TagEditDialog::SignalClosed);
    // A refused accept has to leave the dialog visible and emit neither signal.
    dialog.done(accept ? QDialog::Accepted : QDialog::Rejected);
    QCOMPARE(dialog.isVisible(), !closes);
    QCOMPARE(closed.count(), closes ? 1 : 0);
    QCOMPARE(saves.count(), saved.isEmpty() ? 0 : 1);
    if (!saved.isEmpty())
        QCOMPARE(saves.first(), (QList<QVariant> { QStringLiteral("2024-05-01 12:00:00"), saved }));
    // The message is checked just for the blank name. QVERIFY returns on failure, so the text is
    // not read through a null pointer.
    if (name.trimmed().isEmpty()) {
        QVERIFY(kelui::ToolLabel::instance);
        QCOMPARE(kelui::ToolLabel::instance->text(), QStringLiteral("Tag name cannot be empty."));
    }
}

QTEST_MAIN(tst_SingleTimeSlider)
#include "tst_SingleTimeSlider.moc"
