/*
 * Checks a widget that lays groups of pictures out over pages, each group under a title bar. The
 * paging rows feed group sizes straight to PageGroups() and compare its layout as text; the
 * remaining view tests add groups to a live PictureGroup and look at the title bars and lists that
 * become visible inside it, and one test drives a TitleBar alone. Every view test calls makeView()
 * so that sizes agree with the rows of paging_data(). Widget checks that depend on a page change
 * mostly poll with QTRY macros, since the event loop may have to run first.
 */
#include "Button/PushButton.h"
#include "PictureList/PicLabel.h"
#include "PictureList/PicLabelList.h"
#include "PictureList/PictureGroup.h"
#include "Table/PagerCtrl.h"

#include <QLabel>
#include <QLayout>
#include <QtTest>

using kelui::PicLabelList;
using kelui::PictureGroup;
using kelui::TitleBar;

namespace {

// The paths lead to no file on purpose: the tests depend on counts, serials and positions, not on
// image content. Zero gives an empty list.
QStringList pictures(int count)
{
    QStringList paths;
    for (int i = 1; i <= count; ++i)
        paths << QStringLiteral("/nonexistent/p%1.png").arg(i);
    return paths;
}

// One word per entry: T (title) or - (continuation), page@x,y h height n pictures.
QString describe(const QList<kelui::tagGroupPicInfo>& layout)
{
    // For example, "T1:1@5,34h266n10" is the titled entry of group 1 on page 1, its list at x 5, y
    // 34, 266 high with 10 pictures.
    QStringList words;
    for (const kelui::tagGroupPicInfo& entry : layout) {
        words << QStringLiteral("%1%2:%3@%4,%5h%6n%7")
                     .arg(entry.bShowTitle ? "T" : "-")
                     .arg(entry.uGroupLsh)
                     .arg(entry.iPageNo)
                     .arg(entry.iX)
                     .arg(entry.iY)
                     .arg(entry.iHeight)
                     .arg(entry.listPicPath.size());
    }
    return words.join(' ');
}

bool stripShown(const kelui::PageInfo* strip)
{
    // The parts are asked, not the strip, because the strip can hide its contents while the widget
    // itself stays. isVisible() is also false under a hidden parent, so the view must be shown
    // first.
    const QList<QWidget*> parts = strip->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(parts.cbegin(), parts.cend(), [](QWidget* part) { return part->isVisible(); });
}

// Collects the visible widgets of one type that sit directly in the group box. They come in child
// order, not sorted by position, and a widget of the same type nested deeper is left out.
template <typename T> QList<T*> shown(const PictureGroup& view)
{
    QList<T*> widgets;
    for (T* widget : view.findChild<QFrame*>("m_pGroupBox")->findChildren<T*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (widget->isVisible())
            widgets << widget;
    }
    return widgets;
}

}

class tst_PictureGroup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paging_data();
    void paging();
    void showsPagesOfTitleBarsAndLists();
    void foldsAndShowsOneGroup();
    void tooSmallAreaKeepsTheLayout();
    void reissuedSerialInheritsTheDeletedGroupsState();
    void reportsSelectionAcrossPages();
    void titleBarButtons();
    void forgetsAListDeletedElsewhere();

private:
    // Kept out of the slots section, since QtTest runs every private slot without arguments as a
    // test and this is a helper.
    void makeView(PictureGroup& view);
};

void tst_PictureGroup::paging_data()
{
    QTest::addColumn<QString>("groups");
    QTest::addColumn<uint>("current");
    QTest::addColumn<QSize>("area");
    QTest::addColumn<uint>("pageCount");
    QTest::addColumn<QString>("layout");

    // With 102 by 82 cells this area takes 4 columns. A list of r rows is 87 * r + 5 high: 92,
    // 179, 266. In the first row below, group 1 ends at 34 + 266 = 300; a second list would start
    // at 300 + 5 + 24 = 329, and the 71 left cannot hold a row of 92, so group 2 opens page 2.
    const QSize area(492, 400);
    QTest::newRow("second group starts page 2") << "10 5" << 0u << area << 2u << "T1:1@5,34h266n10 T2:2@5,34h179n5";
    // A list that is cut by the page end takes all the height left, 400 - 24 - 5 = 371, and holds
    // 4 rows of 4. The other 4 pictures continue on page 2 without a title, starting at y 8.
    QTest::newRow("group runs over") << "20" << 0u << area << 2u << "T1:1@5,34h371n16 -1:2@5,8h92n4";
    // A folded group keeps its title but has a list of height 0 and no pictures, so the next list
    // starts at 34 + 5 + 24 = 63.
    QTest::newRow("folded") << "10f 5" << 0u << area << 1u << "T1:1@5,34h0n0 T2:1@5,63h179n5";
    // A group that is not the current one stays in the layout with page 0 and an empty place;
    // current 0 means that all groups are shown.
    QTest::newRow("one group shown") << "10 5" << 2u << area << 1u << "T1:0@0,0h0n0 T2:1@5,34h179n5";
    QTest::newRow("no groups") << "" << 0u << area << 1u << "";
    // A page count of 0 marks an area that cannot be paged. That differs from having no groups,
    // which is one valid, empty page.
    QTest::newRow("too narrow") << "3" << 0u << QSize(112, 400) << 0u << "";
    // One pixel wider than the row above is enough for a single column, so 3 pictures take 3 rows,
    // 266 high.
    QTest::newRow("narrow enough") << "3" << 0u << QSize(113, 400) << 1u << "T1:1@5,34h266n3";
    QTest::newRow("too low") << "3" << 0u << QSize(492, 81) << 0u << "";
    // Low enough for a cell, too low for a row on a page of its own: paging must end.
    QTest::newRow("overflow into pages without a row") << "9" << 0u << QSize(492, 94) << 0u << "";
    // Under the title only 95 - 24 - 5 = 66 is left, less than a row, so the title entry holds 0
    // pictures. The 9 pictures follow as 4, 4 and 1 on pages 3 to 5, and no entry lies on page 1.
    QTest::newRow("one row per page") << "9" << 0u << QSize(492, 95) << 5u << "T1:2@5,34h66n0 -1:3@5,8h92n4 -1:4@5,8h92n4 -1:5@5,8h92n1";
}

void tst_PictureGroup::paging()
{
    QFETCH(QString, groups);
    QFETCH(uint, current);
    QFETCH(QSize, area);
    QList<kelui::PicGroupRun> runs;
    // A word is a picture count with an optional trailing f for folded, and serials count up from
    // 1. Skipping empty parts turns "" into no runs instead of one run with no pictures.
    for (const QString& word : groups.split(' ', Qt::SkipEmptyParts)) {
        kelui::PicGroupRun run;
        run.uGroupLsh = uint(runs.size() + 1);
        run.bFolded = word.endsWith('f');
        run.listPicPath = pictures(QString(word).remove('f').toInt());
        runs << run;
    }
    const kelui::GroupPaging paging = kelui::PageGroups(runs, current, area, QSize(102, 82), 24, 8);
    QFETCH(uint, pageCount);
    QCOMPARE(paging.paged, pageCount > 0);
    QCOMPARE(paging.pageCount, pageCount);
    QTEST(describe(paging.layout), "layout");
}

void tst_PictureGroup::makeView(PictureGroup& view)
{
    view.Init(24, 100, 80, 8);
    // The strip's height is added so that the group box gets 416. Less 16 that is the 400 of
    // paging_data(), and 500 less 8 is its width of 492, so the same positions can be expected
    // here.
    view.resize(500, 416 + int(view.GetPageCtrlHeiht()));
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

void tst_PictureGroup::showsPagesOfTitleBarsAndLists()
{
    PictureGroup view;
    makeView(view);
    auto* strip = view.findChild<kelui::PageInfo*>();

    QCOMPARE(view.AddPicGroup("Lobby", pictures(10)), 1u);
    QCOMPARE(view.AddPicGroup("Gate", pictures(5)), 2u);
    QCOMPARE(strip->GetPageCount(), 2u);
    QTRY_COMPARE(shown<TitleBar>(view).size(), 1);
    QCOMPARE(shown<TitleBar>(view).first()->geometry(), QRect(5, 10, 492, 24));
    QCOMPARE(shown<TitleBar>(view).first()->findChild<QLabel*>("label")->text(), QString("Lobby"));
    QCOMPARE(shown<PicLabelList>(view).size(), 1);
    QCOMPARE(shown<PicLabelList>(view).first()->geometry(), QRect(5, 34, 492, 266));
    QCOMPARE(shown<PicLabelList>(view).first()->GetPictureCount(), 10);

    QVERIFY(stripShown(strip));
    // The result is false both for page 2, which is turned to, and for page 3 below, which does
    // not exist. Only GetPageNO() tells the two apart.
    QVERIFY(!view.ShowGroupPage(2));
    QCOMPARE(view.GetPageNO(), 2u);
    QTRY_COMPARE(shown<TitleBar>(view).size(), 1);
    QCOMPARE(shown<TitleBar>(view).first()->GetGroupLsh(), 2u);
    PicLabelList* list = nullptr;
    // A list can be had only while its group is on the current page: group 2 is found here and
    // group 1, left behind on page 1, is not.
    QVERIFY(view.GetPicListbyLsh(2, &list));
    QVERIFY(!view.GetPicListbyLsh(1, &list));
    QVERIFY(!view.ShowGroupPage(3));
    QCOMPARE(view.GetPageNO(), 2u);

    QVERIFY(view.DelPicGroup(2));
    QVERIFY(view.DelPicGroup(1));
    QVERIFY(!view.DelPicGroup(1));
    QTRY_VERIFY(shown<TitleBar>(view).isEmpty());
    // The strip's parts must go with the last group, although paging no groups still counts one
    // page.
    QVERIFY(!stripShown(strip));
}

void tst_PictureGroup::foldsAndShowsOneGroup()
{
    PictureGroup view;
    makeView(view);
    view.AddPicGroup("Lobby", pictures(10));
    view.AddPicGroup("Gate", pictures(5));
    QTRY_COMPARE(shown<TitleBar>(view).size(), 1);

    // The button's object name follows the state: m_pExpandButton while the list is open,
    // m_pFoldButton once it is folded. Folding Lobby frees its 266 pixels, so Gate moves up to
    // page 1 and two titles show with one list.
    QTest::mouseClick(shown<TitleBar>(view).first()->findChild<QPushButton*>("m_pExpandButton"), Qt::LeftButton);
    QTRY_COMPARE(shown<TitleBar>(view).size(), 2);
    QCOMPARE(shown<PicLabelList>(view).size(), 1);
    QCOMPARE(shown<TitleBar>(view).first()->findChildren<QPushButton*>("m_pFoldButton").size(), 1);

    view.FoldAllPicList();
    QTRY_VERIFY(shown<PicLabelList>(view).isEmpty());
    view.ExpandAllPicList();
    QTRY_COMPARE(shown<PicLabelList>(view).size(), 1);
    QCOMPARE(shown<PicLabelList>(view).first()->geometry(), QRect(5, 34, 492, 266));
    QCOMPARE(view.findChild<kelui::PageInfo*>()->GetPageCount(), 2u);

    // An unknown serial is refused, while 0 is accepted and brings all groups back.
    QVERIFY(!view.ShowCurGroup(7));
    QVERIFY(view.ShowCurGroup(2));
    QTRY_COMPARE(shown<TitleBar>(view).size(), 1);
    QCOMPARE(shown<TitleBar>(view).first()->GetGroupLsh(), 2u);
    QCOMPARE(view.findChild<kelui::PageInfo*>()->GetPageCount(), 1u);
    QVERIFY(view.ShowCurGroup(0));
    QCOMPARE(view.findChild<kelui::PageInfo*>()->GetPageCount(), 2u);
}

void tst_PictureGroup::tooSmallAreaKeepsTheLayout()
{
    PictureGroup view;
    makeView(view);
    view.AddPicGroup("Lobby", pictures(20));
    QCOMPARE(view.findChild<kelui::PageInfo*>()->GetPageCount(), 2u);
    const int strip = int(view.GetPageCtrlHeiht());

    // Room for a cell but not for a row under a title or on a page of its own.
    view.resize(500, 110 + strip);
    // Waiting for the new height proves that the resize has arrived. Without it the unchanged page
    // count below would hold even before the view had handled anything.
    QTRY_COMPARE(view.findChild<QFrame*>("m_pGroupBox")->height(), 110);
    QCOMPARE(view.findChild<kelui::PageInfo*>()->GetPageCount(), 2u);
    QCOMPARE(shown<PicLabelList>(view).size(), 1);

    view.resize(500, 111 + strip);
    // The box of 111 leaves 95 to page in, as in the "one row per page" row: no entry on page 1,
    // the title on page 2, then 20 pictures by fours on pages 3 to 7. The box of 110 leaves 94,
    // which cannot be paged.
    QTRY_COMPARE(view.findChild<kelui::PageInfo*>()->GetPageCount(), 7u);
    QCOMPARE(view.GetPageNO(), 1u);
}

// A deleted group's serial keeps its folded state, its disabled title buttons and its place as
// the one group shown: the group that is issued the serial again takes them over.
void tst_PictureGroup::reissuedSerialInheritsTheDeletedGroupsState()
{
    PictureGroup view;
    QList<kelui::tagTitleBtnInfo> buttons { { 7, "Play", "", QIcon(), true } };
    view.AddButtoninTitle(&buttons);
    makeView(view);
    view.AddPicGroup("Lobby", pictures(2));
    const uint gate = view.AddPicGroup("Gate", pictures(2));
    view.UpdateTitleBtn(7, false, gate);
    QVERIFY(view.ShowCurGroup(gate));
    view.FoldAllPicList();
    QTRY_VERIFY(shown<PicLabelList>(view).isEmpty());

    QVERIFY(view.DelPicGroup(gate));
    // No title shows although Lobby still exists, because the deleted serial remains the one group
    // to show.
    QTRY_VERIFY(shown<TitleBar>(view).isEmpty());
    QCOMPARE(view.AddPicGroup("Yard", pictures(3)), gate);
    QTRY_COMPARE(shown<TitleBar>(view).size(), 1);
    TitleBar* yard = shown<TitleBar>(view).first();
    QCOMPARE(yard->GetGroupLsh(), gate);
    QCOMPARE(yard->findChild<QLabel*>("label")->text(), QString("Yard"));
    QCOMPARE(yard->findChildren<QPushButton*>("m_pFoldButton").size(), 1);
    QVERIFY(shown<PicLabelList>(view).isEmpty());
    // The bar's own two buttons are created first, so index 2 is the first added button.
    QPushButton* play = yard->findChildren<kelui::PushButton*>().value(2);
    QCOMPARE(play->text(), QString("Play"));
    QVERIFY(!play->isEnabled());

    QVERIFY(view.ShowCurGroup(0));
    QTRY_COMPARE(shown<TitleBar>(view).size(), 2);
}

void tst_PictureGroup::reportsSelectionAcrossPages()
{
    PictureGroup view;
    makeView(view);
    view.AddPicGroup("Lobby", pictures(20));
    view.AddPicGroup("Gate", pictures(2));
    view.ShowGroupPage(2);
    QTRY_COMPARE(shown<PicLabelList>(view).size(), 2);
    QSignalSpy clicked(&view, &PictureGroup::SignalPicClicked);
    PicLabelList* lobby = nullptr;
    QVERIFY(view.GetPicListbyLsh(1, &lobby));
    // Labels count from 1 within the list on this page. The first page took 16 pictures, so label
    // 4 here is picture 16 + 4 = 20 of the group.
    QTest::mouseClick(lobby->GetPicLabel(4), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    // Entry 9 belongs to no group and must survive: the call adds to the caller's map without
    // clearing it. A listed group with nothing selected gets an empty entry.
    QMap<unsigned int, QList<unsigned int>> selected { { 9, { 1 } } };
    QVERIFY(view.GetSelectedPics(&selected));
    QCOMPARE(selected, (QMap<unsigned int, QList<unsigned int>> { { 1, { 20 } }, { 2, {} }, { 9, { 1 } } }));

    // Picture 20 is Lobby's last, so the move crosses into the next group and selects Gate's
    // picture 1.
    view.OnMoveToNext();
    QList<kelui::PicBaseLabel*> labels;
    QVERIFY(view.GetSelectedPics(&labels));
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first()->parentWidget()->parentWidget()->isVisible(), true);
    selected.clear();
    view.GetSelectedPics(&selected);
    QCOMPARE(selected.value(2), QList<unsigned int> { 1 });

    PicLabelList* gate = nullptr;
    QVERIFY(view.GetPicListbyLsh(2, &gate));
    QTest::mouseClick(gate->GetPicLabel(2), Qt::LeftButton, Qt::ControlModifier);
    QCOMPARE(gate->GetSelectedPicCount(), 2);
    // A plain click selects one picture in the whole view, so it also clears the two that the Ctrl
    // click had gathered in the other list.
    QTest::mouseClick(lobby->GetPicLabel(1), Qt::LeftButton);
    QCOMPARE(gate->GetSelectedPicCount(), 0);
    QCOMPARE(lobby->GetSelectedPicCount(), 1);

    view.OnTitleBarDbClicked(2);
    QCOMPARE(gate->GetSelectedPicCount(), 2);
}

void tst_PictureGroup::titleBarButtons()
{
    TitleBar bar("Lobby", 3, nullptr);
    bar.AddButton(1, "A", "tip", QIcon());
    bar.AddButton(2, "B", "", QIcon());
    // Ids need not be unique: the second button with id 1 is added beside the first. Disabling the
    // unknown id 9 below changes nothing.
    bar.AddButton(1, "C", "", QIcon());
    bar.SetButtonEnabled(2, false);
    bar.SetButtonEnabled(9, false);
    bar.resize(300, 24);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    QSignalSpy clicked(&bar, &TitleBar::SignalBtnClicked);
    QSignalSpy doubleClicked(&bar, &TitleBar::SignalDbClicked);
    const QList<kelui::PushButton*> buttons = bar.findChildren<kelui::PushButton*>();
    QCOMPARE(buttons.size(), 5);
    // Buttons are noted by the code of their first letter, or 0 without text. The layout puts the
    // added ones between the bar's own two, unlike the child order, where A, B and C are at 2, 3
    // and 4.
    QList<int> order;
    auto* layout = bar.layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto* button = qobject_cast<QPushButton*>(layout->itemAt(i)->widget()))
            order << (button->text().isEmpty() ? 0 : button->text().at(0).unicode());
    }
    QCOMPARE(order, (QList<int> { 0, 'A', 'B', 'C', 0 }));
    QVERIFY(!buttons.value(3)->isEnabled());
    QTest::mouseClick(buttons.value(4), Qt::LeftButton);
    QCOMPARE(clicked.takeFirst(), (QList<QVariant> { 1, 3u }));
    // The point lies in the middle of the 300 by 24 bar, so the double click is meant for the bar
    // and not for a button at its ends.
    QTest::mouseDClick(&bar, Qt::LeftButton, Qt::NoModifier, QPoint(150, 12));
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(doubleClicked.first().first().toUInt(), 3u);
}

void tst_PictureGroup::forgetsAListDeletedElsewhere()
{
    PictureGroup view;
    makeView(view);
    view.AddPicGroup("Lobby", pictures(3));
    view.AddPicGroup("Gate", pictures(2));
    QTRY_COMPARE(shown<PicLabelList>(view).size(), 2);
    PicLabelList* lobby = nullptr;
    QVERIFY(view.GetPicListbyLsh(1, &lobby));
    PicLabelList* gate = nullptr;
    QVERIFY(view.GetPicListbyLsh(2, &gate));
    gate->SetPicSelected(1, true);
    // The view is not told about this deletion by any call of its own, yet it must drop the list
    // from lookups, selection and moves. The local pointer dangles until it is fetched again
    // below.
    delete lobby;

    QVERIFY(!view.GetPicListbyLsh(1, &lobby));
    QList<kelui::PicBaseLabel*> labels;
    QVERIFY(view.GetSelectedPics(&labels));
    QCOMPARE(labels.size(), 1);
    QMap<unsigned int, QList<unsigned int>> selected;
    QVERIFY(view.GetSelectedPics(&selected));
    QCOMPARE(selected, (QMap<unsigned int, QList<unsigned int>> { { 2, { 1 } } }));
    view.OnMoveToNext();
    QCOMPARE(gate->GetSelectedPics(nullptr), QList<unsigned int>({ 2 }));
    // Group 1 has no list now, so selecting all of it must do nothing. OnLabelClicked() is called
    // directly, without a label as sender, and still clears the selection in Gate.
    view.OnTitleBarDbClicked(1);
    view.OnLabelClicked();
    QCOMPARE(gate->GetSelectedPicCount(), 0);
    // Showing the current page again builds the missing list anew from the group's stored
    // pictures.
    QVERIFY(!view.ShowGroupPage(1));
    QTRY_COMPARE(shown<PicLabelList>(view).size(), 2);
    QVERIFY(view.GetPicListbyLsh(1, &lobby));
    QCOMPARE(lobby->GetPictureCount(), 3);
}

QTEST_MAIN(tst_PictureGroup)
#include "tst_PictureGroup.moc"
