/*
 * Checks a layout that sets items side by side and starts a new line when the next one no longer
 * fits. The placement tests fill it with spacers, assign a rectangle and read back the top left
 * corners, so the expected numbers depend on size hints and spacings alone. The others cover
 * height queries, index limits, ownership of taken items, margins and spacing taken from an outer
 * layout.
 */
#include "Layout/FlowLayout.h"

#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTest>
#include <QWidget>

#include <memory>

using kelui::FlowLayout;

namespace {

using Sizes = QVector<QSize>;
using Points = QVector<QPoint>;

// A flow layout without margins, spacings 6 and 4, holding spacers of the given size hints.
std::unique_ptr<FlowLayout> makeLayout(const Sizes& hints)
{
    auto layout = std::make_unique<FlowLayout>(0, 6, 4);
    // The layout takes ownership of the spacers and is itself held by the returned pointer, as it
    // has no parent.
    for (const QSize& hint : hints)
        layout->addItem(new QSpacerItem(hint.width(), hint.height()));
    return layout;
}

// Meaningful after setGeometry, which is what gives the items their places.
Points positions(const FlowLayout& layout)
{
    Points points;
    for (int i = 0; i < layout.count(); ++i)
        points.append(layout.itemAt(i)->geometry().topLeft());
    return points;
}

}

class tst_FlowLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void placesAndWraps_data();
    void placesAndWraps();
    void heightForWidthMovesNothing();
    void outOfRangeIndexesGiveNull_data();
    void outOfRangeIndexesGiveNull();
    void takeAtHandsItemOver();
    void minimumSizeAddsMargins();
    void spacingFromParentLayout();
};

void tst_FlowLayout::placesAndWraps_data()
{
    QTest::addColumn<Sizes>("hints");
    QTest::addColumn<int>("width");
    QTest::addColumn<Points>("expected");
    QTest::addColumn<int>("height");

    const Sizes three { QSize(40, 20), QSize(40, 20), QSize(40, 20) };
    // The second item starts at 40 + 6 = 46. The third would span 92 to 132, past 100, so it drops
    // to 20 + 4 = 24, and the height is 24 + 20 = 44.
    QTest::newRow("third item wraps at 100") << three << 100 << Points { QPoint(0, 0), QPoint(46, 0), QPoint(0, 24) } << 44;
    // Three widths and two gaps need 120 + 12 = 132, which fits in 140.
    QTest::newRow("all fit on one line at 140") << three << 140 << Points { QPoint(0, 0), QPoint(46, 0), QPoint(92, 0) } << 20;
    // An item wider than the line stays at the start of the first line instead of leaving an empty
    // line above it.
    QTest::newRow("wide first item overflows alone") << Sizes { QSize(150, 20), QSize(40, 20) } << 100 << Points { QPoint(0, 0), QPoint(0, 24) } << 44;
    // The next line starts below the tallest item, not the last one: 30 + 4 = 34, and 34 + 20 = 54
    // in total.
    QTest::newRow("line takes its tallest item") << Sizes { QSize(40, 30), QSize(40, 10), QSize(40, 20) } << 100
                                                 << Points { QPoint(0, 0), QPoint(46, 0), QPoint(0, 34) } << 54;
}

void tst_FlowLayout::placesAndWraps()
{
    QFETCH(Sizes, hints);
    QFETCH(int, width);
    QFETCH(Points, expected);
    QFETCH(int, height);
    const auto layout = makeLayout(hints);

    layout->setGeometry(QRect(0, 0, width, height));

    QCOMPARE(positions(*layout), expected);
    // The height asked for in advance must agree with the placement just made, or a parent would
    // reserve the wrong space.
    QCOMPARE(layout->heightForWidth(width), height);
    QVERIFY(layout->hasHeightForWidth());
    QCOMPARE(layout->expandingDirections(), Qt::Orientations());
}

void tst_FlowLayout::heightForWidthMovesNothing()
{
    const auto layout = makeLayout({ QSize(40, 20), QSize(40, 20), QSize(40, 20) });
    layout->setGeometry(QRect(0, 0, 140, 20));

    // At 100 the third item would wrap, but this is a query: the positions from the 140 wide
    // placement must survive it.
    QCOMPARE(layout->heightForWidth(100), 44);

    QCOMPARE(positions(*layout), (Points { QPoint(0, 0), QPoint(46, 0), QPoint(92, 0) }));
}

void tst_FlowLayout::outOfRangeIndexesGiveNull_data()
{
    QTest::addColumn<int>("index");

    QTest::newRow("negative") << -1;
    // With two items, 2 is the first index past the end.
    QTest::newRow("count") << 2;
}

void tst_FlowLayout::outOfRangeIndexesGiveNull()
{
    QFETCH(int, index);
    const auto layout = makeLayout({ QSize(40, 20), QSize(40, 20) });

    QCOMPARE(layout->itemAt(index), nullptr);
    QCOMPARE(layout->takeAt(index), nullptr);
    // A takeAt that found nothing must not have removed an item either.
    QCOMPARE(layout->count(), 2);
}

void tst_FlowLayout::takeAtHandsItemOver()
{
    const auto layout = makeLayout({ QSize(40, 20), QSize(30, 10) });
    QLayoutItem* second = layout->itemAt(1);

    // The caller now owns the item and has to delete it; the layout must have let go of it.
    const std::unique_ptr<QLayoutItem> taken(layout->takeAt(1));

    QCOMPARE(taken.get(), second);
    QCOMPARE(layout->count(), 1);
}

void tst_FlowLayout::minimumSizeAddsMargins()
{
    FlowLayout layout(5, 6, 4);
    layout.addItem(new QSpacerItem(70, 10));
    layout.addItem(new QSpacerItem(20, 30));

    // The largest width and height come from different items: 70 + 2 * 5 = 80 and 30 + 2 * 5 = 40.
    QCOMPARE(layout.minimumSize(), QSize(80, 40));
    QCOMPARE(layout.sizeHint(), QSize(80, 40));
}

void tst_FlowLayout::spacingFromParentLayout()
{
    QWidget widget;
    auto* outer = new QHBoxLayout(&widget);
    outer->setSpacing(9);
    // Built without spacings, so both must be taken from the outer layout once it has been added
    // there.
    auto* flow = new FlowLayout;
    outer->addLayout(flow);

    QCOMPARE(flow->horizontalSpacing(), 9);
    QCOMPARE(flow->verticalSpacing(), 9);
}

QTEST_MAIN(tst_FlowLayout)
#include "tst_FlowLayout.moc"
