/*
 * Exercises a button split into equal side-by-side segments, where releasing the left mouse button
 * over one picks a rank. Ranks count from 1 while segments, texts and drawn options count from 0,
 * so rank 2 belongs to index 1. Nearly all tests use a width of 132 pixels, for which the segment
 * positions come out as whole numbers. Painting is read back through RecordingButtonStyle, and the
 * tests of refused values run in release builds alone.
 */
#include "Button/RankButton.h"

#include "RecordingButtonStyle.h"

#include <QSignalSpy>
#include <QtTest>

using kelui::RankButton;

class tst_RankButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsLowOfThree();
    void leftReleaseChoosesSegment_data();
    void leftReleaseChoosesSegment();
    void otherButtonsAreIgnored();
    void paintsSegmentsUpToRank();
    void refusesRankOutsideCount_data();
    void refusesRankOutsideCount();
    void refusesEmptyRankCount();
    void toolTipFollowsSegmentUnderMouse_data();
    void toolTipFollowsSegmentUnderMouse();
};

void tst_RankButton::startsLowOfThree()
{
    RankButton button;
    QCOMPARE(button.GetCurrentRank(), 1u);
    // Qt delivers moves without a pressed button only when tracking is on, and the tooltip per
    // segment depends on such moves.
    QVERIFY(button.hasMouseTracking());
}

void tst_RankButton::leftReleaseChoosesSegment_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<unsigned int>("rank");

    // 132 pixels, three ranks: segments 40 wide at x = 0, 46 and 92.
    QTest::newRow("first segment") << 10 << 1u;
    QTest::newRow("second segment") << 50 << 2u;
    // The third segment covers 92 to 131, so this is its last pixel.
    QTest::newRow("third segment's right edge") << 131 << 3u;
    // Gaps lie at 40 to 45 and 86 to 91. A click there changes nothing, and the expected 1 is the
    // rank the button started with.
    QTest::newRow("gap after first") << 43 << 1u;
    QTest::newRow("gap after second") << 88 << 1u;
}

void tst_RankButton::leftReleaseChoosesSegment()
{
    QFETCH(int, x);
    QFETCH(unsigned int, rank);

    RankButton button;
    button.resize(132, 30);
    QSignalSpy clicked(&button, &RankButton::clicked);

    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(x, 15));

    QCOMPARE(button.GetCurrentRank(), rank);
    // Choosing a rank is not reported through the ordinary clicked signal.
    QCOMPARE(clicked.count(), 0);
}

void tst_RankButton::otherButtonsAreIgnored()
{
    RankButton button;
    button.resize(132, 30);
    // The position lies in the third segment, so a left click here would have given rank 3.
    QTest::mouseClick(&button, Qt::RightButton, Qt::NoModifier, QPoint(100, 15));
    QCOMPARE(button.GetCurrentRank(), 1u);
}

void tst_RankButton::paintsSegmentsUpToRank()
{
    RecordingButtonStyle style;
    RankButton button;
    button.setStyle(&style);
    button.resize(132, 30);
    QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
    // The click may already have caused a paint; clearing makes the three recorded options come
    // from the grab below.
    style.drawn.clear();

    button.grab();

    QCOMPARE(style.drawn.size(), 3);
    const QStringList texts { QStringLiteral("Low"), QStringLiteral("Middle"), QStringLiteral("High") };
    const QList<int> lefts { 0, 46, 92 };
    const QList<bool> lit { true, true, false };
    for (int segment = 0; segment < 3; ++segment) {
        const QStyleOptionButton& option = style.drawn.at(segment);
        QCOMPARE(option.rect, QRect(lefts.at(segment), 0, 40, 30));
        QCOMPARE(option.text, texts.at(segment));
        // The click at x = 50 chose rank 2, so the first two segments are lit and the third is
        // not.
        QCOMPARE(RecordingButtonStyle::isLit(option), lit.at(segment));
        QCOMPARE(option.features, QStyleOptionButton::DefaultButton);
        QVERIFY(option.state & QStyle::State_Raised);
    }
}

void tst_RankButton::refusesRankOutsideCount_data()
{
    QTest::addColumn<int>("rank");
    QTest::newRow("zero") << 0;
    QTest::newRow("past the count") << 4;
    QTest::newRow("negative") << -1;
}

void tst_RankButton::refusesRankOutsideCount()
{
#ifndef QT_NO_DEBUG
    // QT_NO_DEBUG is defined in release builds, where Q_ASSERT does nothing and the refusal itself
    // can be observed.
    QSKIP("Debug builds assert on the refused precondition.");
#endif
    QFETCH(int, rank);
    RankButton button;
    // Starting from 2 instead of the default 1 shows that a refused rank keeps the old value. It
    // is neither reset to 1 nor clamped to 3.
    button.SetCurrentRank(2);
    button.SetCurrentRank(rank);
    QCOMPARE(button.GetCurrentRank(), 2u);
}

void tst_RankButton::refusesEmptyRankCount()
{
#ifndef QT_NO_DEBUG
    QSKIP("Debug builds assert on the refused precondition.");
#endif
    RecordingButtonStyle style;
    RankButton button;
    button.setStyle(&style);
    button.resize(132, 30);
    button.SetRankCount(0);

    button.grab(); // would divide by the count

    // The refused count leaves the three segments in place, with the second still at 46.
    QCOMPARE(style.drawn.size(), 3);
    QCOMPARE(style.drawn.at(1).rect.left(), 46);
}

void tst_RankButton::toolTipFollowsSegmentUnderMouse_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("toolTip");

    const QStringList weakStrong { QStringLiteral("Weak"), QStringLiteral("Fair"), QStringLiteral("Strong") };
    QTest::newRow("third segment") << weakStrong << 100 << QStringLiteral("Strong");
    QTest::newRow("gap") << weakStrong << 43 << QString();
    // The list has one entry and x = 50 lies in the second segment, so there is no text to show.
    QTest::newRow("segment without text") << QStringList { QStringLiteral("Weak") } << 50 << QString();
}

void tst_RankButton::toolTipFollowsSegmentUnderMouse()
{
    QFETCH(QStringList, texts);
    QFETCH(int, x);
    QFETCH(QString, toolTip);

    RankButton button;
    button.resize(132, 30);
    button.SetRankTextList(texts);
    // A tip set beforehand makes the empty expectation meaningful: the move has to clear it.
    button.setToolTip(QStringLiteral("before"));

    QMouseEvent move(QEvent::MouseMove, QPointF(x, 15), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &move);

    QCOMPARE(button.toolTip(), toolTip);
}

QTEST_MAIN(tst_RankButton)
#include "tst_RankButton.moc"
