/*
 * Paints a title label off screen and checks which columns its content lands on, then checks how
 * the title widget handles its icon and appended items. The placement tests make the label a child
 * of a white bar, give it a pixmap or a text, and scan a grabbed image of the bar. Content is
 * expected on the parent's middle rather than the label's own, shifted just far enough to stay
 * inside the label.
 */
#include "Title/TitleLabel.h"
#include "Title/TitleWidget.h"

#include <QHBoxLayout>
#include <QTest>

#include <memory>

using kelui::TitleLabel;
using kelui::TitleWidget;

namespace {

// A white 400 x 30 bar (centre column 199) with the label at the given cell.
struct Bar {
    explicit Bar(const QRect& labelGeometry)
        : bar(std::make_unique<QWidget>())
        , label(new TitleLabel(bar.get()))
    {
        // The scan counts whatever is not white, so this background is what makes an unpainted
        // column detectable.
        bar->setStyleSheet(QStringLiteral("QWidget { background: white; color: black; }"));
        bar->resize(400, 30);
        label->setGeometry(labelGeometry);
    }

    // The first and last columns of the bar holding anything but white, or (-1, -1).
    QPair<int, int> paintedColumns()
    {
        // grab() renders the bar with its child without showing it, so no window has to be exposed
        // first.
        const QImage image = bar->grab().toImage();
        int first = -1;
        int last = -1;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (image.pixelColor(x, y) != Qt::white) {
                    // The first hit fixes the left end, while each later column with a hit moves
                    // the right end on.
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        }
        return { first, last };
    }

    // Must stay declared before the label, whose initializer uses bar.get(). Deleting the bar also
    // deletes the label, its child.
    std::unique_ptr<QWidget> bar;
    TitleLabel* label;
};

QPixmap solidPixmap(int width)
{
    QPixmap pixmap(width, 10);
    pixmap.fill(Qt::red);
    return pixmap;
}

}

class tst_TitleLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pixmapPlacedOnParentsMiddle_data();
    void pixmapPlacedOnParentsMiddle();
    void textCentredOnParent();
    void emptyTitlePaintsNothing();
    void titleTextIsToolTip();
    void titleWidgetShowsIconOnlyWhenSet();
    void titleWidgetAppendsWidgets();
};

void tst_TitleLabel::pixmapPlacedOnParentsMiddle_data()
{
    QTest::addColumn<QRect>("labelGeometry");
    QTest::addColumn<int>("firstColumn");
    QTest::addColumn<int>("lastColumn");

    // A 20-pixel pixmap; the bar's middle is column 199.
    QTest::newRow("centred on the bar, not the label") << QRect(100, 0, 250, 30) << 189 << 208;
    // The label ends at column 149, short of the middle, so the 20 columns end there: 149 - 19 =
    // 130.
    QTest::newRow("middle right of the label: right-aligned") << QRect(0, 0, 150, 30) << 130 << 149;
    QTest::newRow("middle left of the label: left-aligned") << QRect(250, 0, 100, 30) << 250 << 269;
    // Centred, the pixmap would take 189 to 208, but the label ends at 204, so it moves left by
    // four columns.
    QTest::newRow("pixmap would cross the right edge") << QRect(0, 0, 205, 30) << 185 << 204;
}

void tst_TitleLabel::pixmapPlacedOnParentsMiddle()
{
    QFETCH(QRect, labelGeometry);
    QFETCH(int, firstColumn);
    QFETCH(int, lastColumn);
    Bar bar(labelGeometry);

    bar.label->setPixmap(solidPixmap(20));

    const QPair<int, int> columns = bar.paintedColumns();
    QCOMPARE(columns.first, firstColumn);
    QCOMPARE(columns.second, lastColumn);
}

void tst_TitleLabel::textCentredOnParent()
{
    Bar bar(QRect(100, 0, 250, 30));

    bar.label->SetTitleText(QStringLiteral("Devices"));

    const QPair<int, int> columns = bar.paintedColumns();
    QVERIFY(columns.first >= 0);
    const int textWidth = bar.label->fontMetrics().horizontalAdvance(QStringLiteral("Devices"));
    // Glyphs do not fill their advance evenly and the halving rounds down, hence the tolerance of
    // two columns.
    QVERIFY2(qAbs((columns.first + columns.second) / 2 - 199) <= 2, qPrintable(QStringLiteral("%1..%2").arg(columns.first).arg(columns.second)));
    QVERIFY(columns.second - columns.first < textWidth + 2);
}

void tst_TitleLabel::emptyTitlePaintsNothing()
{
    Bar bar(QRect(100, 0, 250, 30));
    // The frame and QLabel's own text would both leave marks if they were painted without a title.
    bar.label->setFrameShape(QFrame::Box);
    bar.label->setText(QStringLiteral("not the title"));

    QCOMPARE(bar.paintedColumns(), qMakePair(-1, -1));

    bar.label->SetTitleText(QStringLiteral("x"));
    // Column 100 is the label's left edge. A centred "x" lies near 199, so a hit here comes from
    // the frame.
    QCOMPARE(bar.paintedColumns().first, 100);
}

void tst_TitleLabel::titleTextIsToolTip()
{
    TitleLabel label;

    label.SetTitleText(QStringLiteral("A long title"));

    QCOMPARE(label.GetTitleText(), QStringLiteral("A long title"));
    QCOMPARE(label.toolTip(), QStringLiteral("A long title"));
    // The title is kept apart from QLabel's text, which stays empty.
    QVERIFY(label.text().isEmpty());
    QCOMPARE(label.alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
}

void tst_TitleLabel::titleWidgetShowsIconOnlyWhenSet()
{
    TitleWidget title;
    title.SetTitle(QStringLiteral("Search"));
    title.show();
    // isVisible() needs visible ancestors too, so the icon checks mean something only once the
    // widget is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    auto* icon = title.findChild<QLabel*>(QStringLiteral("pIconLabel"));
    QVERIFY(icon);
    QVERIFY(!icon->isVisible());

    title.SetTitleIcon(solidPixmap(12));
    QVERIFY(icon->isVisible());

    title.SetTitleIcon(QPixmap());
    QVERIFY(!icon->isVisible());
    QCOMPARE(title.GetTitle(), QStringLiteral("Search"));
    QCOMPARE(title.findChild<TitleLabel*>(QStringLiteral("pTitleLabel"))->GetTitleText(), QStringLiteral("Search"));
}

void tst_TitleLabel::titleWidgetAppendsWidgets()
{
    TitleWidget title;
    auto* extra = new QWidget;
    auto* nested = new QHBoxLayout;

    // Neither item has a parent here; being placed in the widget's layout hands both over to it.
    title.AddWidget(extra);
    title.AddLayout(nested);

    auto* layout = qobject_cast<QBoxLayout*>(title.layout());
    QVERIFY(layout);
    QCOMPARE(layout->count(), 4);
    QCOMPARE(layout->itemAt(1)->widget(), title.findChild<TitleLabel*>(QStringLiteral("pTitleLabel")));
    QCOMPARE(layout->itemAt(2)->widget(), extra);
    QCOMPARE(layout->itemAt(3)->layout(), nested);
}

QTEST_MAIN(tst_TitleLabel)
#include "tst_TitleLabel.moc"
