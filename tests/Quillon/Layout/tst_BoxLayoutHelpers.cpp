/*
 * Checks the helpers around a horizontal box layout: finding, taking and inserting items relative
 * to others, and a layout item that centres its widget on the whole parent. Most tests build a
 * parent widget with a layout, call a helper and compare indexes, counts and stretch factors.
 * Ownership runs through them all: widgets belong to their parent, items belong to the layout once
 * added, and an item that is taken out or refused belongs to the caller. The placement tests
 * compare exact rectangles instead.
 */
#include "Layout/HBoxLayout.h"
#include "Layout/LayoutFunction.h"
#include "Layout/WidgetItem.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTest>

#include <memory>

using kelui::HBoxLayout;
using kelui::LayoutFunction;
using kelui::WidgetItem;

namespace {

// Counts its own destruction, so a test can see that a helper deleted the layout items.
class CountedSpacer : public QSpacerItem {
public:
    explicit CountedSpacer(int* deleted)
        : QSpacerItem(10, 10)
        , m_deleted(deleted)
    {
    }
    ~CountedSpacer() override { ++*m_deleted; }

private:
    // Points at a counter in the test, which must still exist when the spacer is deleted.
    int* m_deleted;
};

// Asks for 60 x 20 but takes any width, so its cell spans the rest of a bar.
class Caption : public QWidget {
public:
    explicit Caption(QWidget* parent)
        : QWidget(parent)
    {
        // Expanding lets the cell grow to the remaining width, while Fixed holds the height at the
        // 20 of the size hint.
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    QSize sizeHint() const override { return QSize(60, 20); }
};

// Gives null both for an index outside the layout and for an item that holds no widget, such as a
// spacer.
QWidget* widgetAt(const QLayout& layout, int index)
{
    QLayoutItem* item = layout.itemAt(index);
    return item ? item->widget() : nullptr;
}

}

class tst_BoxLayoutHelpers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void indexOfItem();
    void takeItemHandsItOver();
    void takeItemOfStrangerChangesNothing();
    void removeAllItemDeletesItemsNotWidgets();
    void insertWidgetBeforeAnchor();
    void insertWidgetBeforeStrangerAppends();
    void nullWidgetsAndAnchorsIgnored();
    void itemsGetTheirStretch();
    void widgetItemCentresOnParent_data();
    void widgetItemCentresOnParent();
    void widgetItemWithoutHCenterPlacesLikeQt();
    void refusesNullLayout();
};

void tst_BoxLayoutHelpers::indexOfItem()
{
    QWidget parent;
    HBoxLayout layout(&parent);
    layout.AddWidget(new QLabel(&parent));
    auto* spacer = new QSpacerItem(5, 5);
    layout.AddItem(spacer);
    // Lives on the stack because it is never added; a layout would delete an item it owns.
    QSpacerItem stranger(5, 5);

    QCOMPARE(layout.IndexOfItem(spacer), 1);
    QCOMPARE(LayoutFunction::IndexOfItem(&layout, spacer), 1);
    // An item that is not in the layout is reported as -1.
    QCOMPARE(layout.IndexOfItem(&stranger), -1);
}

void tst_BoxLayoutHelpers::takeItemHandsItOver()
{
    QWidget parent;
    HBoxLayout layout(&parent);
    auto* first = new QLabel(&parent);
    auto* second = new QLabel(&parent);
    layout.AddWidget(first);
    layout.AddWidget(second);

    // The helper returns the layout item, not the label, and the caller must delete it; the label
    // itself stays a child of the parent.
    const std::unique_ptr<QLayoutItem> taken(LayoutFunction::TakeItem(&layout, second));

    QVERIFY(taken);
    QCOMPARE(taken->widget(), second);
    QCOMPARE(layout.count(), 1);
    QCOMPARE(widgetAt(layout, 0), first);
}

void tst_BoxLayoutHelpers::takeItemOfStrangerChangesNothing()
{
    QWidget parent;
    HBoxLayout layout(&parent);
    layout.AddWidget(new QLabel(&parent));
    // Has no parent and was not added, so the search for it must fail without removing the label
    // that is there.
    QLabel stranger;

    QCOMPARE(LayoutFunction::TakeItem(&layout, &stranger), nullptr);
    QCOMPARE(layout.count(), 1);
}

void tst_BoxLayoutHelpers::removeAllItemDeletesItemsNotWidgets()
{
    QWidget parent;
    HBoxLayout layout(&parent);
    int deleted = 0;
    // Guarded pointers, so that a widget deleted along with its item would read as null in the
    // checks below.
    QPointer<QLabel> label = new QLabel(&parent);
    QPointer<QPushButton> button = new QPushButton(&parent);
    layout.AddWidget(label);
    layout.AddWidget(button);
    // Several items in a row would reveal a removal loop that skips entries as the indexes shift:
    // two widgets and three spacers make five items.
    for (int i = 0; i < 3; ++i)
        layout.AddItem(new CountedSpacer(&deleted));
    QCOMPARE(layout.count(), 5);

    LayoutFunction::RemoveAllItem(&layout);

    QCOMPARE(layout.count(), 0);
    // The spacers are items themselves and die with the removal, whereas the widgets are merely
    // released from the layout.
    QCOMPARE(deleted, 3);
    QVERIFY(label);
    QVERIFY(button);
}

void tst_BoxLayoutHelpers::insertWidgetBeforeAnchor()
{
    QWidget parent;
    HBoxLayout layout(&parent);
    auto* first = new QLabel(&parent);
    auto* anchor = new QLabel(&parent);
    auto* inserted = new QLabel(&parent);
    layout.AddWidget(first);
    layout.AddWidget(anchor);

    // The anchor is at index 1, so the new widget takes 1 and pushes the anchor to 2; stretch and
    // alignment must land on the new entry.
    layout.InsertWidget(anchor, inserted, 2, Qt::AlignTop);

    QCOMPARE(widgetAt(layout, 1), inserted);
    QCOMPARE(widgetAt(layout, 2), anchor);
    QCOMPARE(layout.stretch(1), 2);
    QCOMPARE(layout.itemAt(1)->alignment(), Qt::AlignTop);
}

void tst_BoxLayoutHelpers::insertWidgetBeforeStrangerAppends()
{
    QWidget parent;
    HBoxLayout layout(&parent);
    auto* first = new QLabel(&parent);
    auto* inserted = new QLabel(&parent);
    QLabel stranger;
    layout.AddWidget(first);

    // An anchor that exists but is not in this layout means append, unlike a null anchor, which
    // makes the call do nothing.
    layout.InsertWidget(&stranger, inserted);

    QCOMPARE(layout.count(), 2);
    QCOMPARE(widgetAt(layout, 1), inserted);
}

void tst_BoxLayoutHelpers::nullWidgetsAndAnchorsIgnored()
{
    QWidget parent;
    HBoxLayout layout(&parent);
    auto* anchor = new QLabel(&parent);
    layout.AddWidget(anchor);
    QSpacerItem* spacer = new QSpacerItem(3, 3);

    layout.InsertWidget(0, nullptr);
    layout.InsertWidget(anchor, nullptr);
    // The refused label remains a child of the parent and is deleted with it.
    layout.InsertWidget(nullptr, new QLabel(&parent));
    layout.InsertSpacerItem(nullptr, spacer);

    QCOMPARE(layout.count(), 1);
    // The refused spacer was not taken over by the layout, so the test still owns it.
    delete spacer;
}

void tst_BoxLayoutHelpers::itemsGetTheirStretch()
{
    QWidget parent;
    HBoxLayout layout(&parent);
    auto* anchor = new QLabel(&parent);
    layout.AddWidget(anchor);
    auto* appended = new QSpacerItem(5, 5);
    auto* inserted = new QSpacerItem(5, 5);
    auto* spacer = new QSpacerItem(5, 5);

    // Starts at index 1 behind the anchor and ends at 3, since the two insertions below both go in
    // front of the anchor.
    layout.AddItem(appended, 3);
    layout.InsertItem(anchor, inserted, 4);
    // Goes directly before the anchor and therefore after the item inserted above, giving
    // inserted, spacer, anchor, appended.
    layout.InsertSpacerItem(anchor, spacer);

    QCOMPARE(layout.IndexOfItem(inserted), 0);
    QCOMPARE(layout.IndexOfItem(spacer), 1);
    QCOMPARE(widgetAt(layout, 2), anchor);
    QCOMPARE(layout.IndexOfItem(appended), 3);
    QCOMPARE(layout.stretch(0), 4);
    // The stretch of 3 must follow its item from index 1 to index 3.
    QCOMPARE(layout.stretch(3), 3);
}

// In the first row half the caption's width is taken from the bar's centre, 199 - 30 = 169, and
// the height left over is split, (30 - 20) / 2 = 5. Alignment is stored as an int and turned back
// in the test.
void tst_BoxLayoutHelpers::widgetItemCentresOnParent_data()
{
    QTest::addColumn<int>("leftPart");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QRect>("expected");

    // A 400 x 30 bar whose centre column is 199; the caption asks for 60 x 20 in the cell right of leftPart.
    QTest::newRow("centred on the whole bar") << 100 << int(Qt::AlignHCenter) << QRect(169, 5, 60, 20);
    // Centring would again give 169, but the cell starts at 250, so the caption is held at the
    // cell's left edge.
    QTest::newRow("never left of its cell") << 250 << int(Qt::AlignHCenter) << QRect(250, 5, 60, 20);
    // The bottom flag uses all the spare height, 30 - 20 = 10, and leaves the horizontal result
    // unchanged.
    QTest::newRow("at the bottom of its cell") << 100 << int(Qt::AlignHCenter | Qt::AlignBottom) << QRect(169, 10, 60, 20);
    QTest::newRow("at the top of its cell") << 100 << int(Qt::AlignHCenter | Qt::AlignTop) << QRect(169, 0, 60, 20);
}

void tst_BoxLayoutHelpers::widgetItemCentresOnParent()
{
    QFETCH(int, leftPart);
    QFETCH(int, alignment);
    QFETCH(QRect, expected);
    QWidget bar;
    HBoxLayout layout(&bar);
    // With no margins or spacing the caption's cell begins exactly at leftPart, as the expected
    // rectangles assume.
    layout.SetLayoutContentsMargins(0, 0, 0, 0);
    layout.SetLayoutSpacing(0);
    layout.addSpacing(leftPart);
    auto* caption = new Caption(&bar);
    // The layout owns the item, while the caption belongs to the bar.
    layout.AddItem(new WidgetItem(caption, Qt::Alignment(alignment)));

    bar.resize(400, 30);
    // The bar is not shown, so the layout is given its rectangle directly instead of relying on a
    // resize event.
    layout.setGeometry(bar.rect());

    QCOMPARE(caption->geometry(), expected);
}

void tst_BoxLayoutHelpers::widgetItemWithoutHCenterPlacesLikeQt()
{
    QWidget bar;
    auto* caption = new Caption(&bar);
    WidgetItem ours(caption, Qt::AlignLeft | Qt::AlignVCenter);
    // Qt's own item is the reference. It has no alignment set and fills the cell's width, which
    // gives 100,5 with 300 x 20; ours must match although it was given left and vertical centre.
    QWidgetItem theirs(caption);
    bar.resize(400, 30);

    theirs.setGeometry(QRect(100, 0, 300, 30));
    const QRect expected = caption->geometry();
    // Wipes out the reference placement, so the final comparison cannot pass on a leftover
    // rectangle.
    caption->setGeometry(0, 0, 1, 1);
    ours.setGeometry(QRect(100, 0, 300, 30));

    QCOMPARE(caption->geometry(), expected);
}

void tst_BoxLayoutHelpers::refusesNullLayout()
{
#ifndef QT_NO_DEBUG
    QSKIP("A debug build stops on the failed precondition.");
#endif
    QLabel label;
    // Where assertions are compiled out, a null layout must behave like one that does not contain
    // the item, and RemoveAllItem has to return without doing anything.
    QCOMPARE(LayoutFunction::IndexOfItem(nullptr, nullptr), -1);
    QCOMPARE(LayoutFunction::TakeItem(nullptr, &label), nullptr);
    LayoutFunction::RemoveAllItem(nullptr);
}

QTEST_MAIN(tst_BoxLayoutHelpers)
#include "tst_BoxLayoutHelpers.moc"
