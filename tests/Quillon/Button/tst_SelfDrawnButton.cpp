/*
 * Tests a row of text segments that works as a selector, with either one segment lit or all up to
 * the chosen one. The anonymous-namespace helpers compute segment widths and positions
 * independently from font metrics, and the tests compare the widget's width, drawn rectangles and
 * click results with them. They therefore have to follow the same font, padding and spacing as the
 * widget. Indexes count from 0, while the texts made by pageTexts() count from "1".
 */
#include "Button/SelfDrawnButton.h"

#include "RecordingButtonStyle.h"

#include <QSignalSpy>
#include <QtTest>

using kelui::SelfDrawnButton;

// QTest keeps column values in QVariant, which needs the enum declared as a metatype before
// addColumn() and QFETCH can use it.
Q_DECLARE_METATYPE(SelfDrawnButton::DrawType)

namespace {

QStringList pageTexts(int count)
{
    QStringList texts;
    for (int page = 1; page <= count; ++page)
        texts.append(QString::number(page));
    return texts;
}

QList<int> segmentWidths(const QStringList& texts, int count)
{
    // Measuring with another family or size than the widget uses would shift each expected edge.
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 9));
    QList<int> widths;
    // A segment is its text's advance plus 10 pixels. The list has to hold at least count texts,
    // as at() does not accept an index past the end.
    for (int segment = 0; segment < count; ++segment)
        widths.append(metrics.horizontalAdvance(texts.at(segment)) + 10);
    return widths;
}

// Segments stand 6 pixels apart.
int segmentLeft(const QList<int>& widths, int segment)
{
    // With widths of 10 each, segment 2 starts at 6 * 2 + 10 + 10 = 32.
    int x = 6 * segment;
    for (int before = 0; before < segment; ++before)
        x += widths.at(before);
    return x;
}

// The height of 10 falls inside the 22-pixel buttons that the click tests use.
QPoint segmentCentre(const QList<int>& widths, int segment) { return QPoint(segmentLeft(widths, segment) + widths.at(segment) / 2, 10); }

// The 6 pixels of spacing are added after the last segment too: three widths of 10 give 48,
// although the last segment ends at 42.
int totalWidth(const QList<int>& widths)
{
    int width = 0;
    for (const int segment : widths)
        width += segment + 6;
    return width;
}

} // namespace

class tst_SelfDrawnButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void measuresShownSegments();
    void clickSelectsSegment();
    void otherButtonsAreIgnored();
    void litSegmentsFollowDrawType_data();
    void litSegmentsFollowDrawType();
    void showCountResetsIndexSilently();
    void textsOutsideListAreEmpty();
    void tooFewTextsDrawNothing();
};

void tst_SelfDrawnButton::measuresShownSegments()
{
    SelfDrawnButton button(3, nullptr, SelfDrawnButton::SINGLE_SELECT);
    const QStringList texts = pageTexts(10);
    // Ten texts are given but three are shown, so the expected width leaves the other seven out.
    button.SetTextList(texts);

    QCOMPARE(button.width(), totalWidth(segmentWidths(texts, 3)));
    // Equal limits mean that the widget fixes its own width.
    QCOMPARE(button.minimumWidth(), button.maximumWidth());
}

void tst_SelfDrawnButton::clickSelectsSegment()
{
    SelfDrawnButton button(10, nullptr, SelfDrawnButton::SINGLE_SELECT);
    const QStringList texts = pageTexts(10);
    button.SetTextList(texts);
    // The width is passed back unchanged and just the height is set, to keep the computed
    // positions valid.
    button.resize(button.width(), 22);
    const QList<int> widths = segmentWidths(texts, 10);
    QSignalSpy spy(&button, &SelfDrawnButton::SignalCurChanged);
    QVERIFY(spy.isValid());

    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, segmentCentre(widths, 4));
    QCOMPARE(button.GetCurIndex(), 4);
    // Index 4 is the fifth text.
    QCOMPARE(button.GetCurSelText(), QStringLiteral("5"));
    QCOMPARE(spy.count(), 1);

    // Choosing the segment that is already current is silent, so the spy stays at 1.
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, segmentCentre(widths, 4));
    QCOMPARE(spy.count(), 1);

    // Two pixels past the first segment's width lies within the 6-pixel gap, which selects
    // nothing.
    const QPoint gapAfterFirst(widths.at(0) + 2, 10);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, gapAfterFirst);
    QCOMPARE(button.GetCurIndex(), 4);
    QCOMPARE(spy.count(), 1);
}

void tst_SelfDrawnButton::otherButtonsAreIgnored()
{
    SelfDrawnButton button(10, nullptr, SelfDrawnButton::SINGLE_SELECT);
    const QStringList texts = pageTexts(10);
    button.SetTextList(texts);
    button.resize(button.width(), 22);
    QSignalSpy spy(&button, &SelfDrawnButton::SignalCurChanged);

    QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, segmentCentre(segmentWidths(texts, 10), 3));

    QCOMPARE(button.GetCurIndex(), 0);
    QCOMPARE(spy.count(), 0);
}

void tst_SelfDrawnButton::litSegmentsFollowDrawType_data()
{
    QTest::addColumn<SelfDrawnButton::DrawType>("type");
    QTest::addColumn<QList<bool>>("lit");

    QTest::newRow("single select") << SelfDrawnButton::SINGLE_SELECT << QList<bool> { false, false, true, false };
    // With index 2 current, level select lights 0, 1 and 2, whereas single select lights 2 alone.
    QTest::newRow("level select") << SelfDrawnButton::LEVEL_SELECT << QList<bool> { true, true, true, false };
}

void tst_SelfDrawnButton::litSegmentsFollowDrawType()
{
    QFETCH(SelfDrawnButton::DrawType, type);
    QFETCH(QList<bool>, lit);

    RecordingButtonStyle style;
    SelfDrawnButton button(4, nullptr, type);
    button.setStyle(&style);
    const QStringList texts = pageTexts(4);
    button.SetTextList(texts);
    button.resize(button.width(), 22);
    button.SetCurIndex(2);

    button.grab();

    const QList<int> widths = segmentWidths(texts, 4);
    // The style is handed one option for each shown segment, from left to right, which lets the
    // loop use the segment number as an index.
    QCOMPARE(style.drawn.size(), 4);
    for (int segment = 0; segment < 4; ++segment) {
        const QStyleOptionButton& option = style.drawn.at(segment);
        QCOMPARE(option.text, texts.at(segment));
        QCOMPARE(option.rect, QRect(segmentLeft(widths, segment), 0, widths.at(segment), 22));
        QCOMPARE(RecordingButtonStyle::isLit(option), lit.at(segment));
    }
}

void tst_SelfDrawnButton::showCountResetsIndexSilently()
{
    SelfDrawnButton button(10, nullptr, SelfDrawnButton::SINGLE_SELECT);
    const QStringList texts = pageTexts(10);
    button.SetTextList(texts);
    button.SetCurIndex(7);
    // The spy is created after SetCurIndex(), so it can record nothing but signals from the change
    // of count.
    QSignalSpy spy(&button, &SelfDrawnButton::SignalCurChanged);

    button.SetCurShowCount(4);

    // Index 7 would lie outside four segments. The selection goes back to 0 without a signal, so a
    // caller who needs to know has to read the index after changing the count.
    QCOMPARE(button.GetCurIndex(), 0);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(button.width(), totalWidth(segmentWidths(texts, 4)));
}

void tst_SelfDrawnButton::textsOutsideListAreEmpty()
{
    SelfDrawnButton button(3, nullptr, SelfDrawnButton::SINGLE_SELECT);
    button.SetTextList(pageTexts(3));
    button.SetCurIndex(5);
    // Index 5 has no text in a list of three, and the result is an empty string instead of an
    // access past the end.
    QCOMPARE(button.GetCurSelText(), QString());
    QCOMPARE(button.GetButtonText(-1), QString());
    QCOMPARE(button.GetButtonText(2), QStringLiteral("3"));
}

void tst_SelfDrawnButton::tooFewTextsDrawNothing()
{
#ifndef QT_NO_DEBUG
    QSKIP("Debug builds assert on the refused precondition.");
#endif
    RecordingButtonStyle style;
    SelfDrawnButton button(10, nullptr, SelfDrawnButton::SINGLE_SELECT);
    button.setStyle(&style);
    // Ten segments are to be shown but three texts are supplied, which release builds refuse.
    button.SetTextList(pageTexts(3));
    // The width is set by hand so that there is an area to paint and to click.
    button.resize(200, 22);
    QSignalSpy spy(&button, &SelfDrawnButton::SignalCurChanged);

    button.grab();
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));

    // The widget draws no segment at all, not even those that have a text, and the click has
    // nothing to select.
    QCOMPARE(style.drawn.size(), 0);
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(tst_SelfDrawnButton)
#include "tst_SelfDrawnButton.moc"
