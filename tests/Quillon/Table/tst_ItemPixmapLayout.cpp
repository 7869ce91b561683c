/*
 * Checks by plain rectangle arithmetic where pixmaps of given sizes land in a table cell for left,
 * right and other alignments. Each row expects one rectangle per size, in the same order, and the
 * whole vector is compared.
 */
#include "Table/ItemPixmapLayout.h"

#include <QtTest>

using kelui::LayoutItemPixmaps;

class tst_ItemPixmapLayout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void layout_data();
    void layout();
};

void tst_ItemPixmapLayout::layout_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QVector<QSize>>("sizes");
    QTest::addColumn<Qt::Alignment>("alignment");
    QTest::addColumn<QVector<QRect>>("expected");

    // In a cell 30 high these centre at y = (30 - 16) / 2 = 7 and (30 - 20) / 2 = 5.
    const QSize small(16, 16);
    const QSize large(20, 20);
    // A default QSize is -1 by -1, thus invalid, and stands for a pixmap that is not set.
    const QSize unset;

    // Cell x = 100: the first pixmap starts 4 inside, the next 4 after the first one's right edge (119).
    QTest::newRow("left from cell start") << QRect(100, 0, 200, 30) << QVector<QSize> { small, large } << Qt::Alignment(Qt::AlignLeft)
                                          << QVector<QRect> { QRect(104, 7, 16, 16), QRect(123, 5, 20, 20) };
    // Cell 0..199: 199 - 20 - 24 = 155.
    QTest::newRow("right ends near right edge") << QRect(0, 0, 200, 30) << QVector<QSize> { small, large } << Qt::Alignment(Qt::AlignRight)
                                                << QVector<QRect> { QRect(155, 7, 16, 16), QRect(174, 5, 20, 20) };
    // 29 - 20 - 24 would give -15; the row starts at 4 instead, as with left alignment, and the
    // second pixmap runs on to x = 42, past the cell's edge.
    QTest::newRow("right wider than cell overflows") << QRect(0, 0, 30, 30) << QVector<QSize> { small, large } << Qt::Alignment(Qt::AlignRight)
                                                     << QVector<QRect> { QRect(4, 7, 16, 16), QRect(23, 5, 20, 20) };
    // The unset pixmap adds neither width nor gap, so the last one stays at 123, but its null
    // rectangle keeps the indexes in step with the sizes.
    QTest::newRow("left skips unset pixmap") << QRect(100, 0, 200, 30) << QVector<QSize> { small, unset, large } << Qt::Alignment(Qt::AlignLeft)
                                             << QVector<QRect> { QRect(104, 7, 16, 16), QRect(), QRect(123, 5, 20, 20) };
    QTest::newRow("right skips unset pixmap") << QRect(0, 0, 200, 30) << QVector<QSize> { unset, small, large } << Qt::Alignment(Qt::AlignRight)
                                              << QVector<QRect> { QRect(), QRect(155, 7, 16, 16), QRect(174, 5, 20, 20) };
    QTest::newRow("left wins over right") << QRect(100, 0, 200, 30) << QVector<QSize> { small } << (Qt::AlignLeft | Qt::AlignRight)
                                          << QVector<QRect> { QRect(104, 7, 16, 16) };
    QTest::newRow("centred alignment places nothing") << QRect(0, 0, 200, 30) << QVector<QSize> { small, large } << Qt::Alignment(Qt::AlignHCenter)
                                                      << QVector<QRect> { QRect(), QRect() };
    // (25 - 16) / 2 is 4.5 and counts as 4, so y is 10 + 4 = 14.
    QTest::newRow("odd height rounds towards top") << QRect(0, 10, 200, 25) << QVector<QSize> { small } << Qt::Alignment(Qt::AlignLeft)
                                                   << QVector<QRect> { QRect(4, 14, 16, 16) };
    QTest::newRow("nothing set") << QRect(0, 0, 200, 30) << QVector<QSize> { unset, unset, unset } << Qt::Alignment(Qt::AlignRight)
                                 << QVector<QRect> { QRect(), QRect(), QRect() };
}

void tst_ItemPixmapLayout::layout()
{
    QFETCH(QRect, cell);
    QFETCH(QVector<QSize>, sizes);
    QFETCH(Qt::Alignment, alignment);
    QFETCH(QVector<QRect>, expected);

    QCOMPARE(LayoutItemPixmaps(cell, sizes, alignment), expected);
}

QTEST_GUILESS_MAIN(tst_ItemPixmapLayout)
#include "tst_ItemPixmapLayout.moc"
