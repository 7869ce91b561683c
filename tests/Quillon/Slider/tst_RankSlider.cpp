/*
 * Tests a slider that divides its range into evenly spaced named ranks. Data tables feed the
 * spacing, snapping and text cases, while the other cases step one slider through a sequence of
 * calls. The range is set before the names wherever a test needs particular rank values, because
 * the ranks are spread over that range. RankLog gathers both forms of the rank signal in one list,
 * so a test can check what was reported, how often and in which order. The drag case needs a
 * window on screen; the painting case renders the widget without showing it.
 */
#include "Slider/RankSlider.h"

#include "SliderProbe.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

Q_DECLARE_METATYPE(Qt::Orientation)

namespace {

using ProbeRankSlider = SliderProbe<kelui::RankSlider>;

// Gives the first `count` names. There are five, and mid() stops at the end of the list, so a
// larger count still yields five.
QStringList names(int count)
{
    const QStringList all { QStringLiteral("Low"), QStringLiteral("Normal"), QStringLiteral("High"), QStringLiteral("Highest"), QStringLiteral("Top") };
    return all.mid(0, count);
}

// Pixels of strong magenta, which nothing but text in that colour paints; anti-aliasing blends edges.
int countMagentaPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            // The comparison adds 0 or 1. Pure magenta (255, 0, 255) counts, while an edge pixel
            // half blended with white (255, 128, 255) fails on green and one half blended with
            // black (128, 0, 128) fails on red and blue.
            count += colour.red() > 180 && colour.blue() > 180 && colour.green() < 90;
        }
    }
    return count;
}

} // namespace

// Writes both overloads of the rank signal into one list, the number as text, so their relative
// order shows as well. Without slots or signals of its own it needs no Q_OBJECT. Being the context
// object of both connections, it ends them when destroyed, so a log may go before its slider.
class RankLog : public QObject {
public:
    explicit RankLog(kelui::RankSlider& slider)
    {
        connect(&slider, QOverload<int>::of(&kelui::RankSlider::SignalRankChanged), this, [this](int rank) { entries.append(QString::number(rank)); });
        connect(&slider, QOverload<const QString&>::of(&kelui::RankSlider::SignalRankChanged), this, [this](const QString& name) { entries.append(name); });
    }
    QStringList entries;
};

class tst_RankSlider : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ranksSpreadEvenly_data();
    void ranksSpreadEvenly();
    void valueChangesSnapToNearestRank_data();
    void valueChangesSnapToNearestRank();
    void setRankMovesAndReportsOnce();
    void dragSnapsOnRelease();
    void fewerThanTwoNamesAreRefusedAndLeaveAPlainSlider();
    void namesAreWrittenOnlyForMoreThanTwoRanks_data();
    void namesAreWrittenOnlyForMoreThanTwoRanks();
    void textColourIsAProperty();
};

void tst_RankSlider::ranksSpreadEvenly_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("expected");

    QTest::newRow("three over 0-100") << 3 << 0 << 100 << QList<int> { 0, 50, 100 };
    // 100 * 2 / 3 gives 66 and 100 * 3 / 3 gives 100. Dividing first would make each step 33 and
    // leave the last rank at 99, short of the maximum.
    QTest::newRow("four over 0-100, division last") << 4 << 0 << 100 << QList<int> { 0, 33, 66, 100 };
    QTest::newRow("two over -10-10") << 2 << -10 << 10 << QList<int> { -10, 10 };
    // The span here is 4294967295, too large for a 32-bit int. Half of it, rounded down, is
    // 2147483647, and added to INT_MIN that gives -1.
    QTest::newRow("three over the whole int range") << 3 << INT_MIN << INT_MAX << QList<int> { INT_MIN, -1, INT_MAX };
}

void tst_RankSlider::ranksSpreadEvenly()
{
    QFETCH(int, count);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QList<int>, expected);

    kelui::RankSlider slider(Qt::Horizontal);
    slider.setRange(minimum, maximum);
    slider.SetTickStrings(names(count));
    QList<int> values;
    for (int rank = 0; rank < count; ++rank)
        values.append(slider.rankValue(rank));
    QCOMPARE(values, expected);
}

void tst_RankSlider::valueChangesSnapToNearestRank_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("snapped");
    QTest::addColumn<QString>("name");

    QTest::newRow("three, 25 is a tie and goes up") << 3 << 25 << 50 << QStringLiteral("Normal");
    QTest::newRow("three, 24 goes down") << 3 << 24 << 0 << QStringLiteral("Low");
    QTest::newRow("three, 76 goes up") << 3 << 76 << 100 << QStringLiteral("High");
    // With ranks at 0, 33, 66 and 100, the value 49 is 16 away from 33 and 17 away from 66. One
    // step further, at 50, the distances swap.
    QTest::newRow("four, 49 goes to 33") << 4 << 49 << 33 << QStringLiteral("Normal");
    QTest::newRow("four, 50 goes to 66") << 4 << 50 << 66 << QStringLiteral("High");
    QTest::newRow("four, the maximum") << 4 << 100 << 100 << QStringLiteral("Highest");
}

void tst_RankSlider::valueChangesSnapToNearestRank()
{
    QFETCH(int, count);
    QFETCH(int, value);
    QFETCH(int, snapped);
    QFETCH(QString, name);

    kelui::RankSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.SetTickStrings(names(count));
    slider.setValue(value);
    QCOMPARE(slider.value(), snapped);
    QCOMPARE(slider.GetCurTickString(), name);
}

void tst_RankSlider::setRankMovesAndReportsOnce()
{
    kelui::RankSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    // Attached before the names are set, so the empty list below shows that setting them reports
    // nothing.
    RankLog log(slider);
    slider.SetTickStrings(names(4));
    QCOMPARE(log.entries, QStringList());
    QCOMPARE(slider.value(), 0);

    slider.OnSetRankValue(2);
    QCOMPARE(slider.value(), 66);
    // The number is expected before the name, and each exactly once.
    QCOMPARE(log.entries, (QStringList { QStringLiteral("2"), QStringLiteral("High") }));

    // The current rank again, one past the last (four names make ranks 0 to 3) and a negative
    // rank: none may move the slider or add to the log.
    slider.OnSetRankValue(2);
    slider.OnSetRankValue(4);
    slider.OnSetRankValue(-1);
    QCOMPARE(log.entries.size(), 2);
    QCOMPARE(slider.value(), 66);
}

void tst_RankSlider::dragSnapsOnRelease()
{
    ProbeRankSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    slider.SetTickStrings(names(3));
    slider.setFixedSize(200, slider.sizeHint().height());
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    RankLog log(slider);

    QWindow* window = slider.windowHandle();
    // Taken before the press. The probe moves the value and puts it back with signals blocked, so
    // measuring adds nothing to the log.
    const QPoint at25 = slider.handleCentreAt(25);
    QTest::mousePress(window, Qt::LeftButton, {}, slider.handleCentre());
    QTest::mouseMove(window, slider.handleCentreAt(12));
    QTest::mouseMove(window, at25);
    QCOMPARE(slider.value(), 25); // free while held
    QCOMPARE(log.entries, QStringList());
    QTest::mouseRelease(window, Qt::LeftButton, {}, at25);

    // 25 lies midway between 0 and 50, and the tie goes up. The snap waits for the release and is
    // reported once, as rank 1.
    QCOMPARE(slider.value(), 50);
    QCOMPARE(log.entries, (QStringList { QStringLiteral("1"), QStringLiteral("Normal") }));
}

void tst_RankSlider::fewerThanTwoNamesAreRefusedAndLeaveAPlainSlider()
{
    kelui::RankSlider slider(Qt::Horizontal);
    slider.setRange(0, 100);
    RankLog log(slider);
    slider.SetTickStrings(names(1));
    QCOMPARE(slider.tickPosition(), QSlider::NoTicks);
    QCOMPARE(slider.GetCurTickString(), QString());

    // Without ranks there is nothing to snap to; the rank arithmetic must not run.
    slider.setValue(30);
    slider.OnSetRankValue(1);
    QCOMPARE(slider.value(), 30);
    QCOMPARE(log.entries, QStringList());

    slider.SetTickStrings(names(2));
    QCOMPARE(slider.tickPosition(), QSlider::TicksBelow);
    // 30 is not a rank's value, so accepting names does not by itself snap the slider; the next
    // change of value does. From 60 the maximum is 40 away and the minimum 60, hence 100.
    QCOMPARE(slider.value(), 30); // rank 0 was current already: the handle stays
    slider.setValue(60);
    QCOMPARE(slider.value(), 100);
    QCOMPARE(slider.GetCurTickString(), QStringLiteral("Normal"));
}

void tst_RankSlider::namesAreWrittenOnlyForMoreThanTwoRanks_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("count");
    QTest::addColumn<kelui::RankSlider::TextPosition>("position");
    QTest::addColumn<bool>("written");

    QTest::newRow("horizontal, three names beside the ticks") << Qt::Horizontal << 3 << kelui::RankSlider::TextBesideTicks << true;
    QTest::newRow("vertical, four names beside the ticks") << Qt::Vertical << 4 << kelui::RankSlider::TextBesideTicks << true;
    QTest::newRow("two names are never written") << Qt::Horizontal << 2 << kelui::RankSlider::TextBesideTicks << false;
    QTest::newRow("no text position") << Qt::Horizontal << 3 << kelui::RankSlider::NoText << false;
}

void tst_RankSlider::namesAreWrittenOnlyForMoreThanTwoRanks()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, count);
    QFETCH(kelui::RankSlider::TextPosition, position);
    QFETCH(bool, written);

    kelui::RankSlider slider(orientation);
    slider.SetTickStrings(names(count));
    slider.SetTextPosition(position);
    // The colour countMagentaPixels looks for; any other would make the rows that expect text
    // fail.
    slider.SetTextColor(QColor(255, 0, 255));
    slider.resize(orientation == Qt::Horizontal ? QSize(240, 40) : QSize(90, 240));

    // grab() renders the widget without it being shown. The fixed pixel format gives each pixel
    // plain red, green and blue.
    const QImage image = slider.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(countMagentaPixels(image) > 0, written);
}

void tst_RankSlider::textColourIsAProperty()
{
    kelui::RankSlider slider;
    QCOMPARE(slider.GetTextColor(), QColor(71, 71, 71));
    // setProperty() returns true only for a property declared in the class. An undeclared name
    // would become a dynamic property and return false.
    QVERIFY(slider.setProperty("m_colorText", QColor(Qt::blue)));
    QCOMPARE(slider.GetTextColor(), QColor(Qt::blue));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here for
// the meta-object code to be built.
QTEST_MAIN(tst_RankSlider)
#include "tst_RankSlider.moc"
