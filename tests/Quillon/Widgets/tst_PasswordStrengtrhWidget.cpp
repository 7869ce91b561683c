/*
 * Paints the strength bar with four easily told colours and samples one pixel per segment, then
 * checks that its two enums survive each way Qt can carry them. Strength decides how many of the
 * three segments are filled, and the display mode decides which colours they take. The later cases
 * set the enums through properties, keys, style sheets, queued signals and string-based
 * connections, which depend on how the types are registered and spelled, not just on the C++
 * types. The bars are never shown, since grabbing renders them without a window on screen.
 */
#include "Widgets/PasswordStrengtrhWidget.h"

#include <QSignalSpy>
#include <QTest>

using Bar = kelui::PasswordStrengtrhWidget;

namespace {

const QColor background(Qt::blue);
const QColor weak(Qt::red);
const QColor medium(Qt::yellow);
const QColor strong(Qt::green);

// The colour painted at x on the bar's middle line.
QColor colourAt(Bar& bar, int x)
{
    const QImage image = bar.grab().toImage();
    return image.pixelColor(x, image.height() / 2);
}

// Turns the colours into one string of hex names, so a failed comparison prints the whole strip
// instead of a single differing entry.
QString names(const QList<QColor>& colours)
{
    QStringList list;
    for (const QColor& colour : colours)
        list.append(colour.name());
    return list.join(QLatin1Char(' '));
}

} // namespace

class tst_PasswordStrengtrhWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void segmentsShowTheStrength_data();
    void segmentsShowTheStrength();
    void segmentsSplitTheWidthInThirds_data();
    void segmentsSplitTheWidthInThirds();
    void defaultBarShowsNothing();
    void settersEmitEveryTime();
    void propertiesAndQueuedSignalsCarryTheEnums();
    void metaObjectNamesTheEnumsAsTheClassDoes();
    void stringConnectionsCarryTheEnums_data();
    void stringConnectionsCarryTheEnums();
};

void tst_PasswordStrengtrhWidget::segmentsShowTheStrength_data()
{
    QTest::addColumn<Bar::PasswordStrength>("strength");
    // An int, because LowLevelAsWeak | SegmentColors combines two enumerators and yields an int;
    // the test casts it back to DisplayMode.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<QColor>>("expected");

    // With LevelColor the filled segments share the colour of the level reached; with
    // SegmentColors each filled one keeps its own.
    QTest::newRow("strong, level colour") << Bar::Strong << int(Bar::LevelColor) << QList<QColor> { strong, strong, strong };
    QTest::newRow("strong, segment colours") << Bar::Strong << int(Bar::SegmentColors) << QList<QColor> { weak, medium, strong };
    QTest::newRow("medium, level colour") << Bar::Medium << int(Bar::LevelColor) << QList<QColor> { medium, medium, background };
    QTest::newRow("medium, segment colours") << Bar::Medium << int(Bar::SegmentColors) << QList<QColor> { weak, medium, background };
    QTest::newRow("weak") << Bar::Weak << int(Bar::LevelColor) << QList<QColor> { weak, background, background };
    QTest::newRow("low level shows the background") << Bar::LowLevel << int(Bar::LevelColor) << QList<QColor> { background, background, background };
    QTest::newRow("low level as weak") << Bar::LowLevel << int(Bar::LowLevelAsWeak) << QList<QColor> { weak, background, background };
    QTest::newRow("low level as weak with segment colours")
        << Bar::LowLevel << int(Bar::LowLevelAsWeak | Bar::SegmentColors) << QList<QColor> { weak, background, background };
    // The weak flag changes what LowLevel shows and leaves higher levels alone, so this row equals
    // the one for SegmentColors without it.
    QTest::newRow("strong through the weak mask") << Bar::Strong << int(Bar::LowLevelAsWeak | Bar::SegmentColors) << QList<QColor> { weak, medium, strong };
}

void tst_PasswordStrengtrhWidget::segmentsShowTheStrength()
{
    QFETCH(Bar::PasswordStrength, strength);
    QFETCH(int, mode);
    QFETCH(QList<QColor>, expected);

    Bar bar(background, weak, medium, strong, strength, Bar::DisplayMode(mode), nullptr);
    // A width of 99 divides evenly into 33 pixels per segment, and 16, 49 and 82 are the middles
    // of the three.
    bar.resize(99, 8);
    QCOMPARE(names({ colourAt(bar, 16), colourAt(bar, 49), colourAt(bar, 82) }), names(expected));
}

void tst_PasswordStrengtrhWidget::segmentsSplitTheWidthInThirds_data()
{
    // At 100 wide, 33.33 + 0.5 is cut to 33, so the segments cover 99 pixels and the background
    // remains at x = 99.
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("probes");
    QTest::addColumn<QList<QColor>>("expected");

    // Strong in segment colours paints right, middle, then left, each w / 3 + 0.5 wide.
    QTest::newRow("100 wide: 0, 33 and 66, 33 wide") << 100 << QList<int> { 0, 32, 33, 65, 66, 98, 99 }
                                                     << QList<QColor> { weak, weak, medium, medium, strong, strong, background };
    // Here 33.67 + 0.5 is cut to 34: left covers 0 to 33, middle 33 to 66 and right 67 to 100.
    // Pixel 33 belongs to two segments and is weak because the left one is painted last; another
    // painting order would fail here.
    QTest::newRow("101 wide: 0, 33 and 67, 34 wide, the left overlapping the middle")
        << 101 << QList<int> { 0, 33, 34, 66, 67, 100 } << QList<QColor> { weak, weak, medium, medium, strong, strong };
}

void tst_PasswordStrengtrhWidget::segmentsSplitTheWidthInThirds()
{
    QFETCH(int, width);
    QFETCH(QList<int>, probes);
    QFETCH(QList<QColor>, expected);

    Bar bar(background, weak, medium, strong, Bar::Strong, Bar::SegmentColors, nullptr);
    bar.resize(width, 10);
    QList<QColor> colours;
    for (int x : probes)
        colours.append(colourAt(bar, x));
    QCOMPARE(names(colours), names(expected));
}

void tst_PasswordStrengtrhWidget::defaultBarShowsNothing()
{
    // An ordinary widget supplies the expected colour, so the test does not depend on the
    // platform's palette. The default bar must look just like it.
    QWidget plain;
    plain.resize(99, 8);
    const QColor window = plain.grab().toImage().pixelColor(50, 4);

    Bar bar;
    bar.resize(99, 8);
    QCOMPARE(bar.passwordStrength(), Bar::LowLevel);
    QCOMPARE(bar.displayMode(), Bar::LevelColor);
    QCOMPARE(names({ colourAt(bar, 16), colourAt(bar, 49), colourAt(bar, 82) }), names({ window, window, window }));
}

void tst_PasswordStrengtrhWidget::settersEmitEveryTime()
{
    Bar bar;
    QSignalSpy strength(&bar, &Bar::passwordStrengthChanged);
    QSignalSpy colour(&bar, &Bar::weakColorChanged);
    bar.setPasswordStrength(Bar::Medium);
    // The same value again still signals, so two handlers that set each other's bar would not stop
    // by themselves.
    bar.setPasswordStrength(Bar::Medium);
    bar.setWeakColor(weak);
    QCOMPARE(strength.count(), 2);
    QCOMPARE(strength.at(1).at(0).value<Bar::PasswordStrength>(), Bar::Medium);
    QCOMPARE(colour.count(), 1);
}

void tst_PasswordStrengtrhWidget::propertiesAndQueuedSignalsCarryTheEnums()
{
    Bar source;
    Bar target;
    QVERIFY(source.setProperty("passwordStrength", QVariant::fromValue(Bar::Strong)));
    QCOMPARE(source.passwordStrength(), Bar::Strong);
    QVERIFY(source.setProperty("displayMode", QVariant::fromValue(Bar::SegmentColors)));
    QCOMPARE(source.property("displayMode").value<Bar::DisplayMode>(), Bar::SegmentColors);

    // A queued connection copies the argument into an event by its meta-type, so it needs the enum
    // registered. Delivery waits for the event loop, which the polling comparison runs.
    connect(&source, &Bar::passwordStrengthChanged, &target, &Bar::setPasswordStrength, Qt::QueuedConnection);
    source.setPasswordStrength(Bar::Weak);
    QTRY_COMPARE(target.passwordStrength(), Bar::Weak);
    // The names without the namespace are registered as well, for lookups that spell the class
    // that way.
    QVERIFY(QMetaType::type("PasswordStrengtrhWidget::PasswordStrength") != QMetaType::UnknownType);
    QVERIFY(QMetaType::type("PasswordStrengtrhWidget::DisplayMode") != QMetaType::UnknownType);
}

void tst_PasswordStrengtrhWidget::metaObjectNamesTheEnumsAsTheClassDoes()
{
    const QMetaObject& meta = Bar::staticMetaObject;
    // The meta-object stores signatures as text, with types spelled as in the declaration.
    // Qualifying an enum in the header would change that text, and lookups by these strings would
    // return -1.
    for (const char* signal : { "passwordStrengthChanged(PasswordStrength)", "displayModeChanged(DisplayMode)", "weakColorChanged(QColor)" })
        QVERIFY2(meta.indexOfSignal(signal) >= 0, signal);
    for (const char* slot : { "setPasswordStrength(PasswordStrength)", "setDisplayMode(DisplayMode)", "setStrongColor(QColor)" })
        QVERIFY2(meta.indexOfSlot(slot) >= 0, slot);
    QCOMPARE(meta.property(meta.indexOfProperty("passwordStrength")).typeName(), "PasswordStrength");
    QCOMPARE(meta.property(meta.indexOfProperty("displayMode")).typeName(), "DisplayMode");
    QVERIFY(meta.property(meta.indexOfProperty("displayMode")).isEnumType());

    // Style sheets and forms set them by their keys.
    Bar bar;
    // Because the property is known as an enum, Qt can turn the key "Medium" into its value.
    QVERIFY(bar.setProperty("passwordStrength", QStringLiteral("Medium")));
    QCOMPARE(bar.passwordStrength(), Bar::Medium);
    bar.setStyleSheet(QStringLiteral("* { qproperty-displayMode: SegmentColors; }"));
    // Values given by qproperty are applied when the widget is polished, which otherwise waits
    // until it is shown.
    bar.ensurePolished();
    QCOMPARE(bar.displayMode(), Bar::SegmentColors);
}

void tst_PasswordStrengtrhWidget::stringConnectionsCarryTheEnums_data()
{
    QTest::addColumn<Qt::ConnectionType>("type");
    QTest::newRow("direct") << Qt::DirectConnection;
    QTest::newRow("queued") << Qt::QueuedConnection;
}

void tst_PasswordStrengtrhWidget::stringConnectionsCarryTheEnums()
{
    QFETCH(Qt::ConnectionType, type);
    Bar source;
    Bar target;
    // SIGNAL and SLOT are matched as text at run time, so a mismatch shows up as a false result
    // and not as a compile error. The queued row also needs the unqualified enum names to resolve
    // to registered types.
    QVERIFY(connect(&source, SIGNAL(passwordStrengthChanged(PasswordStrength)), &target, SLOT(setPasswordStrength(PasswordStrength)), type));
    QVERIFY(connect(&source, SIGNAL(displayModeChanged(DisplayMode)), &target, SLOT(setDisplayMode(DisplayMode)), type));
    QSignalSpy spy(&source, SIGNAL(passwordStrengthChanged(PasswordStrength)));
    QVERIFY(spy.isValid());
    source.setPasswordStrength(Bar::Strong);
    source.setDisplayMode(Bar::SegmentColors);
    // Polling serves both rows: the direct one has already arrived, the queued one arrives as
    // events are processed. The target's defaults are LowLevel and LevelColor, so neither value
    // can match by accident.
    QTRY_COMPARE(target.passwordStrength(), Bar::Strong);
    QTRY_COMPARE(target.displayMode(), Bar::SegmentColors);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Bar::PasswordStrength>(), Bar::Strong);
}

// Supplies a main with a QApplication, which widgets require. The moc output is included after it
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(tst_PasswordStrengtrhWidget)
#include "tst_PasswordStrengtrhWidget.moc"
