/*
 * Drives a picture list through its public calls and through real mouse and resize events, and
 * compares the outcome with numbers worked out by hand. The usual path is to size the list, add
 * pictures, which get serials counted from 1, and then show a page, which makes labels for that
 * page's pictures. Selection and check marks are set on those labels and read back as serials. An
 * attached data model holds one item per picture under the same serials. The later tests delete
 * labels, layouts, models or the list itself halfway through an operation, and check what remains
 * as well as that the list goes on working.
 */
#include "PictureList/PicFrameList.h"
#include "PictureList/PicLabel.h"
#include "PictureList/PicLabelList.h"

#include <QLayout>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

using kelui::PicLabelList;

// The ways a picture list lets go of a picture it made an item for.
enum class PictureRemoval { DelOne, DelList, DelAll, DestroyList };
// A data column holds its values as meta types, so the enum has to be declared to Qt before
// addColumn and QFETCH can use it. The same goes for the enums below.
Q_DECLARE_METATYPE(PictureRemoval)

// What shows a page while the list is on screen, its labels just filling its width.
enum class PageShowing { ShowPage, PagerOnAdding, PagerOnShrinking, FramesShowPage, ResizeRefreshes, ResizeDeletesAll };
Q_DECLARE_METATYPE(PageShowing)

// What goes away under a list that shows a page.
enum class Deletion { Label, SelectedLabel, PressedLabel, LabelsNewParent, Grid, ListsParent };
Q_DECLARE_METATYPE(Deletion)

// What a slot does when a label's check box changes inside the list's own loop over its labels.
enum class OnChecked { RefreshPage, DeleteAnotherLabel, DeleteAllPictures };
Q_DECLARE_METATYPE(OnChecked)

// What a subclass's MakePageLabel() does while the list lays out a page.
enum class WhileMaking { ShowAnotherPage, DeleteTheLayout, DeleteAllPictures };
Q_DECLARE_METATYPE(WhileMaking)

using Serials = QList<unsigned int>;

// Has no members, so nothing passes from one test to the next: each test builds its own list and
// models.
class tst_PicLabelList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // QTest runs a slot whose name ends in _data before its namesake, then runs the namesake once
    // per row. The names must therefore keep matching in pairs.
    void paging_data();
    void paging();
    void reportsPagesAndClampsTheCurrentOne();
    void addsFindsAndInserts();
    void deletesAndRenumbers();
    void keepsImagesAcrossPageVisits();
    void mirrorsPicturesIntoTheModel();
    void handedOutItemsOutliveTheirPictures_data();
    void handedOutItemsOutliveTheirPictures();
    void modelFreedBeforeTheListIsForgotten();
    void selectsByClickCtrlClickAndBand();
    void checkBoxesStayOnTheirPage();
    void showsWholePagesWhenTheLayoutResizesTheList_data();
    void showsWholePagesWhenTheLayoutResizesTheList();
    void survivesWhatIsDeletedUnderIt_data();
    void survivesWhatIsDeletedUnderIt();
    void signalsInsideItsLoopsCannotPullTheLabels_data();
    void signalsInsideItsLoopsCannotPullTheLabels();
    void picksIntoItsOwnModel_data();
    void picksIntoItsOwnModel();
    void labelMakerOverrideHasTheLastWord_data();
    void labelMakerOverrideHasTheLastWord();
    void selectionHandlerMayDeleteTheList_data();
    void selectionHandlerMayDeleteTheList();
};

void tst_PicLabelList::paging_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("scroll");
    QTest::addColumn<QSize>("list");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("paged");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("scrollHeight");

    // pages: "pictures/rows" per page, columns after a colon.
    QTest::newRow("ten in two pages") << 10 << false << QSize(330, 200) << QSize(100, 80) << 5 << true << "6/2 4/2:3" << 0;
    // Three columns fit, so four pictures take two rows and stay on a single page.
    QTest::newRow("one page") << 4 << false << QSize(330, 200) << QSize(100, 80) << 5 << true << "4/2:3" << 0;
    // A width of 109 holds a picture of 100 and a gap of 5, yet it must count as too narrow: one
    // gap beside the picture is not enough.
    QTest::newRow("too narrow") << 4 << false << QSize(109, 200) << QSize(100, 80) << 5 << false << "" << 0;
    // The height falls one pixel short of a picture and a gap, 80 + 5 = 85, so no row fits and
    // nothing is paged.
    QTest::newRow("too low") << 4 << false << QSize(330, 84) << QSize(100, 80) << 5 << false << "" << 0;
    // Scroll mode puts all pictures on one page, however low the list is: seven pictures in three
    // columns make three rows, and 3 * (80 + 5) = 255 is the height to scroll over, well above the
    // list's own 100.
    QTest::newRow("scroll mode") << 7 << true << QSize(330, 100) << QSize(100, 80) << 5 << true << "7/3:3" << 255;
    // Picture and gap are both zero, so a column count found by division would divide by zero. The
    // answer has to be "not paged".
    QTest::newRow("zero picture size") << 4 << false << QSize(330, 200) << QSize(0, 0) << 0 << false << "" << 0;
    // An empty list still counts as paged, only with no pages. That sets it apart from the rows
    // above where nothing fits.
    QTest::newRow("no pictures") << 0 << false << QSize(330, 200) << QSize(100, 80) << 5 << true << "" << 0;
}

void tst_PicLabelList::paging()
{
    QFETCH(int, count);
    QFETCH(bool, scroll);
    QFETCH(QSize, list);
    QFETCH(QSize, picture);
    QFETCH(int, gap);

    Serials serials;
    for (int i = 1; i <= count; ++i)
        serials << uint(i);
    // The paging is a free function of plain numbers, so it is checked here without a widget.
    const kelui::PicPaging paging = kelui::PagePictures(serials, scroll, list.width(), list.height(), picture.width(), picture.height(), gap);
    QTEST(paging.paged, "paged");
    QStringList pages;
    for (const kelui::tagPicGroupInfo& page : paging.pages)
        pages << QStringLiteral("%1/%2").arg(page.iPicCount).arg(page.iRowCount);
    QString text = pages.join(QLatin1Char(' '));
    // The column count is taken from the first page, and is left out when there are no pages. Ten
    // pictures thus give "6/2 4/2:3", while an empty result stays an empty string.
    if (!paging.pages.isEmpty())
        text += QStringLiteral(":%1").arg(paging.pages.first().iColumnCount);
    QTEST(text, "pages");
    QTEST(paging.scrollHeight, "scrollHeight");
}

namespace {

// Makes count different paths from a fixed pattern, so names(3) gives picture-0.png to
// picture-2.png. In a fresh list serial n therefore belongs to picture-(n-1).png, and calling it
// again yields paths the list may already know.
QList<QString> names(int count)
{
    QList<QString> paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("picture-%1.png").arg(i);
    return paths;
}

}

void tst_PicLabelList::reportsPagesAndClampsTheCurrentOne()
{
    PicLabelList list(100, 80);
    list.resize(330, 200);
    QSignalSpy pageInfo(&list, &PicLabelList::SignalSetPageInfo);
    list.AddPics(names(10));
    // The signal's first argument is the number of pages and its second the current page. Three
    // columns by two rows hold six pictures, so ten need two pages.
    QCOMPARE(pageInfo.last().at(0).toUInt(), 2u);
    QVERIFY(list.ShowPage(2));
    // GetPictureCount() counts the labels on the shown page, not the pictures in the list: page 2
    // has the four left over after the first six.
    QCOMPARE(list.GetPictureCount(), 4);
    // Pages are numbered from 1, so both 3 and 0 lie outside the two that exist.
    QVERIFY(!list.ShowPage(3));
    QVERIFY(!list.ShowPage(0));

    // A hidden widget gets its resize event only once it is shown, so the list has to be on screen
    // for the next resize to page it again at once.
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.resize(330, 400);
    // At a height of 400 four rows fit, so twelve places hold all ten pictures. Page 2 was current
    // and no longer exists, so the current page has to drop to 1.
    QCOMPARE(pageInfo.last().at(0).toUInt(), 1u);
    QCOMPARE(pageInfo.last().at(1).toUInt(), 1u);

    list.DelAllPics();
    QCOMPARE(pageInfo.last().at(0).toUInt(), 0u);
    QCOMPARE(list.GetPageCount(), 0u);
    QVERIFY(!list.ShowPage(1));
    // The largest unsigned int stands for "no such picture", since serials start at 1 and 0 is not
    // what an empty list returns.
    QCOMPARE(list.GetFirstPicLsh(), 4294967295u);
}

void tst_PicLabelList::addsFindsAndInserts()
{
    PicLabelList list(100, 80);
    list.resize(330, 200);
    const Serials serials = list.AddPics(names(3));
    QCOMPARE(serials, Serials({ 1, 2, 3 }));
    // Adding a path the list already has returns the serial it got the first time and makes no
    // second entry.
    QCOMPARE(list.AddPic(QStringLiteral("picture-0.png")), 1u);
    QCOMPARE(list.AddPic(QStringLiteral("picture-1.png")), 2u);
    QCOMPARE(list.AddPic(QStringLiteral("new.png")), 4u);
    // Position 2 already holds this very path, so its serial 3 comes back. The next call asks for
    // position 0, where another picture sits, so a second entry of the same path is made with the
    // new serial 5.
    QCOMPARE(list.InsertPic(2, QStringLiteral("picture-2.png")), 3u);
    QCOMPARE(list.InsertPic(0, QStringLiteral("picture-2.png")), 5u);
    QCOMPARE(list.InsertPic(-1, QStringLiteral("x.png")), 4294967295u);
    // The order is now 5, 1, 2, 3, 4. With five pictures, 7 lies past the end and is refused just
    // as -1 is.
    QCOMPARE(list.InsertPic(7, QStringLiteral("x.png")), 4294967295u);
    // IsContain() answers with a position, not a serial: the path is there twice, and the first
    // hit is serial 5 at position 0.
    QCOMPARE(list.IsContain(QStringLiteral("picture-2.png")), 0);
    QCOMPARE(list.GetFirstPicLsh(), 5u);
    // Next means next in the list's order, not the next higher number. Serial 4 is last, so it has
    // no successor even though serial 5 exists.
    QCOMPARE(list.GetNextPicLsh(3), 4u);
    QCOMPARE(list.GetNextPicLsh(4), 4294967295u);
    QVERIFY(list.UpdatePic(4, QStringLiteral("other.png")));
    QVERIFY(!list.UpdatePic(40, QStringLiteral("other.png")));
    QCOMPARE(list.IsContain(QStringLiteral("other.png")), 4);
}

void tst_PicLabelList::deletesAndRenumbers()
{
    PicLabelList list(100, 80);
    list.resize(330, 200);
    list.AddPics(names(4));
    list.ShowPage(1);
    QVERIFY(list.DelPics(2));
    QVERIFY(!list.DelPics(2));
    // Deleting a picture clears the shown page: three pictures are still in the list, but no label
    // is on show until a page is asked for again.
    QCOMPARE(list.GetPictureCount(), 0);
    // Unlike the call with a single serial, the call with a list succeeds even when none of its
    // serials is known, or when it is empty. Known serials among unknown ones are still deleted.
    QVERIFY(list.DelPics(Serials({ 40, 41 })));
    QVERIFY(list.DelPics(Serials()));
    QVERIFY(list.DelPics(Serials({ 1, 40 })));
    QCOMPARE(list.IsContain(1u), -1);
    // Serials 3 and 4 are left, so 3 moves up to position 0 but keeps its number.
    QCOMPARE(list.IsContain(3u), 0);
    list.DelAllPics();
    // Only emptying the list with DelAllPics() starts the numbering again at 1; serials freed by
    // single deletions are not what is tested here.
    QCOMPARE(list.AddPic(QStringLiteral("again.png")), 1u);
}

void tst_PicLabelList::keepsImagesAcrossPageVisits()
{
    PicLabelList list(20, 20);
    // 30 pixels leave room for one picture of 20 each way, so three pictures make three pages and
    // each visit replaces the only label.
    list.resize(30, 30);
    QPixmap red(20, 20);
    red.fill(Qt::red);
    QList<QPixmap> images;
    for (int i = 0; i < 3; ++i)
        images << red;
    list.AddPics(images);
    QCOMPARE(list.GetPageCount(), 3u);
    QVERIFY(list.ShowPage(1));
    QVERIFY(list.ShowPage(2));
    // This second visit makes the label for picture 1 anew. The picture came as a pixmap without a
    // path, so the list must have kept the image to be able to fill it.
    QVERIFY(list.ShowPage(1));
    auto* label = qobject_cast<kelui::PicLabel*>(list.GetPicLabel(1));
    QVERIFY(label);
    QVERIFY(!label->GetPixmap().isNull());
}

void tst_PicLabelList::mirrorsPicturesIntoTheModel()
{
    kelui::PicDataModel model;
    PicLabelList list(100, 80);
    list.resize(330, 200);
    list.SetModel(&model);
    list.AddPics(names(3));
    QCOMPARE(model.GetItemNum(), 3);
    // Items in the model are found by serial, so this is the second picture's item.
    model.GetItem(2)->InsertPairData(QStringLiteral("camera"), 2);
    list.ShowPage(1);
    list.SetPicSelected(2, true);
    kelui::PicDataModel selected;
    QCOMPARE(list.GetSelectedPics(&selected), Serials({ 2 }));
    // The pointers are compared: the output model receives the very item of the attached model,
    // not a copy with equal contents.
    QCOMPARE(selected.GetItem(2), model.GetItem(2));
    list.DelPics(1);
    QCOMPARE(model.GetItemNum(), 2);
    list.DelAllPics();
    QCOMPARE(model.GetItemNum(), 0);
}

void tst_PicLabelList::handedOutItemsOutliveTheirPictures_data()
{
    QTest::addColumn<PictureRemoval>("removal");

    QTest::newRow("DelPics of one") << PictureRemoval::DelOne;
    QTest::newRow("DelPics of a list") << PictureRemoval::DelList;
    QTest::newRow("DelAllPics") << PictureRemoval::DelAll;
    QTest::newRow("list destroyed") << PictureRemoval::DestroyList;
}

void tst_PicLabelList::handedOutItemsOutliveTheirPictures()
{
    QFETCH(PictureRemoval, removal);

    kelui::PicDataModel attached;
    auto list = std::make_unique<PicLabelList>(100, 80);
    list->resize(330, 200);
    list->SetModel(&attached);
    list->AddPics(names(3));
    const QString key = QStringLiteral("camera");
    attached.GetItem(2)->InsertPairData(key, 2);
    list->ShowPage(1);
    list->SetPicSelected(2, true);
    list->SetPicChecked(2, true);
    kelui::PicDataModel selected;
    kelui::PicDataModel checked;
    QCOMPARE(list->GetSelectedPics(&selected), Serials({ 2 }));
    QCOMPARE(list->GetCheckedPics(&checked), Serials({ 2 }));
    // Copying a model shares its items too, which the last comparison of this test proves.
    // Together with selected and checked, three models now hold item 2 besides the attached one.
    const kelui::PicDataModel copy(attached);

    switch (removal) {
    case PictureRemoval::DelOne:
        QVERIFY(list->DelPics(2));
        break;
    case PictureRemoval::DelList:
        QVERIFY(list->DelPics(Serials({ 1, 2 })));
        break;
    case PictureRemoval::DelAll:
        QVERIFY(list->DelAllPics());
        break;
    case PictureRemoval::DestroyList:
        list.reset();
        // Destroying the list is not deleting its pictures: the attached model keeps its items,
        // while the other removals take them out of it.
        QCOMPARE(attached.GetItem(2)->GetPairData(key), QVariant(2));
        break;
    }

    // The value is read through the item after the removal, so an item freed along with its
    // picture would be caught here, not just a missing entry.
    QCOMPARE(selected.GetItem(2)->GetPairData(key), QVariant(2));
    QCOMPARE(checked.GetItem(2)->GetPairData(key), QVariant(2));
    QCOMPARE(copy.GetItem(2)->GetPairData(key), QVariant(2));
    QCOMPARE(copy.GetItem(2), selected.GetItem(2));
}

void tst_PicLabelList::modelFreedBeforeTheListIsForgotten()
{
    PicLabelList list(100, 80);
    list.resize(330, 200);
    kelui::PicDataModel selected;
    {
        kelui::PicDataModel attached;
        list.SetModel(&attached);
        list.AddPics(names(2));
        list.ShowPage(1);
        list.SetPicSelected(1, true);
        list.GetSelectedPics(&selected);
    }
    // The attached model died with the block above while the list still had it set. Adding and
    // deleting must now work without touching it.
    QCOMPARE(list.AddPic(QStringLiteral("later.png")), 3u);
    QVERIFY(list.DelPics(1));
    QVERIFY(selected.GetItem(1));
    QVERIFY(list.DelAllPics());
    // The item handed out earlier belongs to selected as well, so it outlives both the model it
    // came from and the picture.
    QCOMPARE(selected.GetItemNum(), 1);
}

void tst_PicLabelList::selectsByClickCtrlClickAndBand()
{
    PicLabelList list(60, 40);
    list.resize(400, 200);
    list.AddPics(names(6));
    list.ShowPage(1);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QList<kelui::PicBaseLabel*> labels;
    QVERIFY(list.GetPicLabels(&labels));
    QCOMPARE(labels.size(), 6);
    // The layout places the labels only when events are handled. Before that the labels would lie
    // on top of each other and the click positions below would be meaningless.
    QTRY_VERIFY(labels.at(1)->geometry().x() > labels.at(0)->geometry().x());

    QSignalSpy changed(&list, &PicLabelList::SignalPicSelectChanged);
    QSignalSpy clickedWith(&list, &PicLabelList::SignalPicLabelClickedWithLsh);
    const QPoint second = labels.at(1)->geometry().center();
    // The events go to the list itself and not to a label. The geometry of a child is in its
    // parent's coordinates, so the label's centre can be used as it is.
    QTest::mousePress(&list, Qt::LeftButton, {}, second);
    QTest::mouseRelease(&list, Qt::LeftButton, {}, second);
    QCOMPARE(list.GetSelectedPics(nullptr), Serials({ 2 }));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(clickedWith.last().at(0).toUInt(), 2u);

    const QPoint fourth = labels.at(3)->geometry().center();
    QTest::mousePress(&list, Qt::LeftButton, Qt::ControlModifier, fourth);
    QTest::mouseRelease(&list, Qt::LeftButton, Qt::ControlModifier, fourth);
    QCOMPARE(list.GetSelectedPics(nullptr), Serials({ 2, 4 }));
    QTest::mousePress(&list, Qt::LeftButton, Qt::ControlModifier, fourth);
    QTest::mouseRelease(&list, Qt::LeftButton, Qt::ControlModifier, fourth);
    // A second Ctrl+click on the same label takes it out again and leaves the rest alone. With the
    // plain click that makes three changes in all.
    QCOMPARE(list.GetSelectedPics(nullptr), Serials({ 2 }));
    QCOMPARE(changed.count(), 3);

    // A band from an empty corner over the first three labels.
    const QPoint start(labels.at(0)->geometry().left() - 1, labels.at(0)->geometry().top() - 1);
    QTest::mousePress(&list, Qt::LeftButton, {}, start);
    // Built by hand so that it carries the left button as held down, which is what tells a drag
    // from a mere hover.
    QMouseEvent move(QEvent::MouseMove, labels.at(2)->geometry().center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &move);
    QTest::mouseRelease(&list, Qt::LeftButton, {}, labels.at(2)->geometry().center());
    // The band ends at the third label's centre, so touching a label is enough to select it.
    // Without Ctrl the band replaces the earlier selection instead of adding to it.
    QCOMPARE(list.GetSelectedPics(nullptr), Serials({ 1, 2, 3 }));
}

void tst_PicLabelList::checkBoxesStayOnTheirPage()
{
    PicLabelList list(100, 80);
    list.resize(330, 100);
    list.AddPics(names(6));
    list.ShowPage(1);
    list.SetCheckBoxVisible(true);
    list.SetAllCheckBoxState(true);
    QVERIFY(list.IsAllChecked());
    // At a height of 100 one row of three fits. "All" means all labels on the shown page, so
    // pictures 4 to 6 stay unticked.
    QCOMPARE(list.GetCheckedPics(nullptr), Serials({ 1, 2, 3 }));
    list.ShowPage(2);
    // Neither the boxes nor the ticks follow to another page: its labels start with the box hidden
    // and nothing checked.
    QVERIFY(!list.GetPicLabel(4)->GetCheckBoxVisible());
    QCOMPARE(list.GetCheckedPicCount(), 0);
    list.SetPicChecked(5, true);
    QCOMPARE(list.GetCheckedPics(nullptr), Serials({ 5 }));
}

namespace {

// Gives the serials of the labels the list itself says it is showing. Comparing this with
// laidOutSerials() finds labels the list has forgotten but the layout still holds, and the other
// way round.
Serials shownSerials(const PicLabelList& list)
{
    QList<kelui::PicBaseLabel*> labels;
    list.GetPicLabels(&labels);
    Serials serials;
    for (const kelui::PicBaseLabel* label : qAsConst(labels))
        serials << label->GetLsh();
    return serials;
}

// The labels in the list's layout, in the order they were put there.
Serials laidOutSerials(const PicLabelList& list)
{
    Serials serials;
    // The layout may have been deleted by a test, which gives an empty result. Items without a
    // widget are skipped.
    for (int i = 0; list.layout() && i < list.layout()->count(); ++i) {
        if (const auto* label = qobject_cast<const kelui::PicBaseLabel*>(list.layout()->itemAt(i)->widget()))
            serials << label->GetLsh();
    }
    return serials;
}

}

void tst_PicLabelList::showsWholePagesWhenTheLayoutResizesTheList_data()
{
    QTest::addColumn<PageShowing>("showing");
    QTest::addColumn<Serials>("shown");

    // Three labels of 100 and two gaps of 5 fill 330 pixels; with the layout's margins the list
    // needs a little more, and the layout widens it while the labels are being shown.
    QTest::newRow("ShowPage") << PageShowing::ShowPage << Serials({ 1, 2, 3, 4, 5, 6 });
    QTest::newRow("a pager showing the page the adding reports") << PageShowing::PagerOnAdding << Serials({ 1, 2, 3, 4, 5, 6 });
    QTest::newRow("a pager showing the page the shrinking reports") << PageShowing::PagerOnShrinking << Serials({ 4, 5, 6 });
    QTest::newRow("frame list") << PageShowing::FramesShowPage << Serials({ 1, 2, 3, 4 });
    QTest::newRow("a resize handler refreshing the page") << PageShowing::ResizeRefreshes << Serials({ 1, 2, 3, 4, 5, 6 });
    QTest::newRow("a resize handler deleting the pictures") << PageShowing::ResizeDeletesAll << Serials();
}

void tst_PicLabelList::showsWholePagesWhenTheLayoutResizesTheList()
{
    QFETCH(PageShowing, showing);

    std::unique_ptr<PicLabelList> list;
    if (showing == PageShowing::FramesShowPage)
        list = std::make_unique<kelui::PicFrameList>(242, 104);
    else
        list = std::make_unique<PicLabelList>(100, 80);
    const QSize filled = showing == PageShowing::FramesShowPage ? QSize(2 * (242 + 5), 300) : QSize(330, 200);
    // The shrinking case starts at 440, where four columns fit in one row: page 2 then holds
    // pictures 5 and 6. At 330 only three fit, so the same page 2 holds 4, 5 and 6.
    list->resize(showing == PageShowing::PagerOnShrinking ? QSize(440, 100) : filled);
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list.get()));
    QSignalSpy pageInfo(list.get(), &PicLabelList::SignalSetPageInfo);
    QList<int> labelsAtReports;
    // The list's width at each report: the paging the widening asks for reports at the new width.
    QList<int> widthsAtReports;
    // Connected before the pager below. Slots run in the order of their connection, so the count
    // is taken before the pager replaces the labels.
    connect(list.get(), &PicLabelList::SignalSetPageInfo, list.get(), [&]() {
        labelsAtReports << list->GetPictureCount();
        widthsAtReports << list->width();
    });
    // The adding's own reports do not count.
    const auto forgetReports = [&]() {
        pageInfo.clear();
        labelsAtReports.clear();
        widthsAtReports.clear();
    };
    // The number of labels on show before the step under test. A report may come with this many or
    // with the full new page, but not with a page half filled.
    int before = 0;
    // Every page the list reports is shown at once, as a page strip does.
    const auto pager = [&list](uint, uint current) { list->ShowPage(current); };

    // Acts on the first resize only, before the list sees it.
    struct ResizeHandler : QObject {
        std::function<void()> act;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // The action is taken out before it runs, so a resize it causes itself cannot start it
            // again. Returning false lets the list handle the event afterwards.
            if (event->type() == QEvent::Resize && act)
                std::exchange(act, nullptr)();
            return false;
        }
    } resizeHandler;
    if (showing == PageShowing::ResizeRefreshes)
        resizeHandler.act = [&list]() { list->RefreshCurrentPage(); };
    else if (showing == PageShowing::ResizeDeletesAll)
        resizeHandler.act = [&list]() { list->DelAllPics(); };

    switch (showing) {
    case PageShowing::ResizeRefreshes:
    case PageShowing::ResizeDeletesAll:
        list->AddPics(names(6));
        // Installed only after the adding, so that the one action is kept for the resize that
        // ShowPage() brings about.
        list->installEventFilter(&resizeHandler);
        forgetReports();
        QVERIFY(list->ShowPage(1));
        break;
    case PageShowing::ShowPage:
    case PageShowing::FramesShowPage:
        list->AddPics(names(showing == PageShowing::FramesShowPage ? 4 : 6));
        forgetReports();
        QVERIFY(list->ShowPage(1));
        break;
    case PageShowing::PagerOnAdding:
        connect(list.get(), &PicLabelList::SignalSetPageInfo, list.get(), pager);
        list->AddPics(names(6));
        break;
    case PageShowing::PagerOnShrinking:
        list->AddPics(names(6));
        QVERIFY(list->ShowPage(2));
        QCOMPARE(shownSerials(*list), Serials({ 5, 6 }));
        before = 2;
        forgetReports();
        connect(list.get(), &PicLabelList::SignalSetPageInfo, list.get(), pager);
        list->resize(filled.width(), 100);
        break;
    }

    // Without the widening the page would be filled undisturbed, and the checks below would pass
    // without having tested anything.
    QVERIFY2(list->width() > filled.width(), "the layout did not widen the list: the case is not reached");
    QFETCH(Serials, shown);
    QCOMPARE(shownSerials(*list), shown);
    QCOMPARE(laidOutSerials(*list), shown);
    // The paging that the widening asked for was not lost, and it came when the page was whole.
    QVERIFY(!pageInfo.isEmpty());
    // The last report must have been made at the final width. An older width here means that the
    // paging due after the widening was dropped.
    QCOMPARE(widthsAtReports.last(), list->width());
    QCOMPARE(pageInfo.last().at(0).toUInt(), list->GetPageCount());
    if (!shown.isEmpty())
        QCOMPARE(pageInfo.last().at(1).toUInt(), list->GetCurrentPage());
    // (A handler that refreshes the page inside the call has its page reported when it asks.)
    for (int count : qAsConst(labelsAtReports)) {
        if (showing != PageShowing::ResizeRefreshes)
            QVERIFY2(count == before || count == shown.size(), qPrintable(QStringLiteral("a report came with %1 labels shown").arg(count)));
    }
}

void tst_PicLabelList::survivesWhatIsDeletedUnderIt_data()
{
    QTest::addColumn<Deletion>("deletion");

    QTest::newRow("a label handed out") << Deletion::Label;
    QTest::newRow("the selected label") << Deletion::SelectedLabel;
    QTest::newRow("the label under the band's press") << Deletion::PressedLabel;
    QTest::newRow("a label's new parent") << Deletion::LabelsNewParent;
    QTest::newRow("the page's grid") << Deletion::Grid;
    QTest::newRow("the list's parent") << Deletion::ListsParent;
}

void tst_PicLabelList::survivesWhatIsDeletedUnderIt()
{
    QFETCH(Deletion, deletion);

    kelui::PicDataModel attached;
    auto window = std::make_unique<QWidget>();
    window->resize(400, 240);
    // A guarded pointer, as the window owns the list and one of the cases destroys it through the
    // window.
    QPointer<PicLabelList> list = new PicLabelList(100, 80, window.get());
    list->setGeometry(0, 0, 400, 240);
    list->SetModel(&attached);
    list->AddPics(names(6));
    QVERIFY(list->ShowPage(1));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    list->SetPicSelected(2, true);
    QList<kelui::PicBaseLabel*> labels;
    QVERIFY(list->GetPicLabels(&labels));
    QCOMPARE(labels.size(), 6);
    QTRY_VERIFY(labels.at(1)->geometry().x() > labels.at(0)->geometry().x());
    // Noted now, because the label may be deleted before this position is clicked.
    const QPoint fourth = labels.at(3)->geometry().center();

    uint gone = 0;
    switch (deletion) {
    case Deletion::Label:
        gone = 3;
        delete labels.at(2);
        break;
    case Deletion::SelectedLabel:
        gone = 2;
        delete labels.at(1);
        break;
    case Deletion::PressedLabel:
        gone = 4;
        QTest::mousePress(list, Qt::LeftButton, {}, fourth);
        // The press has made this label the one a drag or a click starts from; the move and
        // release further down arrive after it is gone.
        delete labels.at(3);
        break;
    case Deletion::LabelsNewParent: {
        gone = 5;
        QWidget elsewhere;
        // The label now belongs to a widget on the stack, which destroys it on leaving this block.
        // The list sees its label first leave and then die.
        labels.at(4)->setParent(&elsewhere);
        break;
    }
    case Deletion::Grid:
        // Deleting a layout does not delete its widgets, which belong to the list. All six labels
        // therefore stay on show and gone stays 0.
        delete list->layout();
        break;
    case Deletion::ListsParent: {
        QPointer<kelui::PicBaseLabel> label = labels.first();
        window.reset();
        // The list and its labels go with the window, but the model is not theirs and keeps its
        // six items. There is no list left for the checks below.
        QVERIFY(!list);
        QVERIFY(!label);
        QCOMPARE(attached.GetItemNum(), 6);
        return;
    }
    }

    Serials left({ 1, 2, 3, 4, 5, 6 });
    // Serials start at 1, so a gone of 0 removes nothing.
    left.removeAll(gone);
    QCOMPARE(shownSerials(*list), left);
    QCOMPARE(list->GetPictureCount(), left.size());
    if (gone)
        QCOMPARE(list->GetPicLabel(gone), nullptr);

    // Every call that walks the page's labels, the selection or the pressed label.
    QMouseEvent move(QEvent::MouseMove, labels.at(5)->geometry().center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list, &move);
    QTest::mouseRelease(list, Qt::LeftButton, {}, labels.at(5)->geometry().center());
    QTest::mousePress(list, Qt::LeftButton, Qt::ControlModifier, fourth);
    QTest::mouseRelease(list, Qt::LeftButton, Qt::ControlModifier, fourth);
    list->SelectAllPics();
    QCOMPARE(list->GetSelectedPics(nullptr), left);
    kelui::PicDataModel selected;
    QCOMPARE(list->GetSelectedPics(&selected), left);
    QCOMPARE(selected.GetItemNum(), left.size());
    list->SetNoSelectedPic();
    // Addresses the vanished label by its serial, which the list has to ignore; where no label is
    // gone, picture 1 stands in.
    list->SetPicSelected(gone ? gone : 1, true);
    list->SetCheckBoxVisible(true);
    list->SetAllCheckBoxState(true);
    QVERIFY(list->IsAllChecked());
    QCOMPARE(list->GetCheckedPics(nullptr), left);
    list->SetPicChecked(gone ? gone : 1, false);
    // Six tips for what may be only five labels.
    list->SetLabelTips(names(6));
    list->update();
    // Only a label was lost, not its picture, so showing the page again makes all six anew and
    // puts them in a layout, even where the old one was deleted.
    QVERIFY(list->ShowPage(1));
    QCOMPARE(shownSerials(*list), Serials({ 1, 2, 3, 4, 5, 6 }));
    QCOMPARE(laidOutSerials(*list), Serials({ 1, 2, 3, 4, 5, 6 }));
    list->RefreshCurrentPage();
    QVERIFY(list->DelPics(1));
    QCOMPARE(attached.GetItemNum(), 5);
}

void tst_PicLabelList::signalsInsideItsLoopsCannotPullTheLabels_data()
{
    QTest::addColumn<OnChecked>("onChecked");

    QTest::newRow("the page refreshed") << OnChecked::RefreshPage;
    QTest::newRow("another label deleted") << OnChecked::DeleteAnotherLabel;
    QTest::newRow("every picture deleted") << OnChecked::DeleteAllPictures;
}

void tst_PicLabelList::signalsInsideItsLoopsCannotPullTheLabels()
{
    QFETCH(OnChecked, onChecked);

    PicLabelList list(100, 80);
    list.resize(400, 240);
    list.AddPics(names(6));
    QVERIFY(list.ShowPage(1));
    QList<kelui::PicBaseLabel*> labels;
    list.GetPicLabels(&labels);
    QPointer<kelui::PicBaseLabel> last = labels.last();
    int reports = 0;
    connect(&list, &PicLabelList::SignalPicCheckStateChanged, &list, [&]() {
        // Only the first report acts. The later ones are merely counted, which shows how far the
        // list's loop went on.
        if (++reports > 1)
            return;
        switch (onChecked) {
        case OnChecked::RefreshPage:
            list.RefreshCurrentPage();
            break;
        case OnChecked::DeleteAnotherLabel:
            delete last;
            break;
        case OnChecked::DeleteAllPictures:
            list.DelAllPics();
            break;
        }
    });

    list.SetAllCheckBoxState(true);
    switch (onChecked) {
    case OnChecked::RefreshPage:
        // The labels ticked after the first one were no longer on the page.
        QCOMPARE(reports, 1);
        QCOMPARE(shownSerials(list), Serials({ 1, 2, 3, 4, 5, 6 }));
        // The refreshed page has new labels, and the tick set on the old first label does not
        // carry over to them.
        QCOMPARE(list.GetCheckedPicCount(), 0);
        break;
    case OnChecked::DeleteAnotherLabel:
        // Of six labels the last was deleted during the first report, so the loop reaches the
        // other five.
        QCOMPARE(reports, 5);
        QCOMPARE(list.GetCheckedPics(nullptr), Serials({ 1, 2, 3, 4, 5 }));
        break;
    case OnChecked::DeleteAllPictures:
        QCOMPARE(reports, 1);
        QCOMPARE(list.GetPictureCount(), 0);
        break;
    }
}

void tst_PicLabelList::picksIntoItsOwnModel_data()
{
    QTest::addColumn<bool>("checked");

    QTest::newRow("GetSelectedPics") << false;
    QTest::newRow("GetCheckedPics") << true;
}

void tst_PicLabelList::picksIntoItsOwnModel()
{
    QFETCH(bool, checked);

    kelui::PicDataModel attached;
    PicLabelList list(100, 80);
    list.resize(330, 200);
    list.SetModel(&attached);
    list.AddPics(names(4));
    QVERIFY(list.ShowPage(1));
    const QString key = QStringLiteral("camera");
    attached.GetItem(3)->InsertPairData(key, 3);
    kelui::DataItem* first = attached.GetItem(1);
    kelui::DataItem* third = attached.GetItem(3);
    for (uint serial : { 1u, 3u }) {
        // Sets one of the two states and clears the other, so a getter that read the wrong state
        // would return nothing.
        list.SetPicSelected(serial, !checked);
        list.SetPicChecked(serial, checked);
    }

    // The model to fill is the one the list reads its items from. Emptying it before the picked
    // items are secured would lose them.
    QCOMPARE(checked ? list.GetCheckedPics(&attached) : list.GetSelectedPics(&attached), Serials({ 1, 3 }));
    QCOMPARE(attached.GetItemNum(), 2);
    // Pointers and the stored value must both match: the items stay the same objects, and only
    // those that were not picked leave the model.
    QCOMPARE(attached.GetItem(1), first);
    QCOMPARE(attached.GetItem(3), third);
    QCOMPARE(attached.GetItem(3)->GetPairData(key), QVariant(3));
    QCOMPARE(attached.GetItem(2), nullptr);
}

namespace {

// A list whose label maker runs act once, when it is asked for the label of the page's fifth picture.
class ReenteredList : public PicLabelList {
public:
    using PicLabelList::PicLabelList;

    std::function<void()> act;

protected:
    kelui::PicBaseLabel* MakePageLabel(const kelui::tagPicInfo& record) override
    {
        // The count runs over all calls, so labels made by a page shown from within act bring it
        // past 5 and do not trigger it again. The record is passed on after act has run, so it has
        // to stay valid even when act deletes every picture.
        if (++m_made == 5 && act)
            std::exchange(act, nullptr)();
        return PicLabelList::MakePageLabel(record);
    }

private:
    int m_made = 0;
};

Serials serialRange(uint first, uint last)
{
    Serials serials;
    for (uint serial = first; serial <= last; ++serial)
        serials << serial;
    return serials;
}

}

void tst_PicLabelList::labelMakerOverrideHasTheLastWord_data()
{
    QTest::addColumn<WhileMaking>("whileMaking");
    QTest::addColumn<Serials>("shown");
    QTest::addColumn<Serials>("laidOut");

    // Pages of 16: the override acts while the fifth label of page 1 is made.
    QTest::newRow("another page shown") << WhileMaking::ShowAnotherPage << serialRange(17, 32) << serialRange(17, 32);
    // Four labels were finished before the layout went. They stay on show as children of the list,
    // but in no layout, and the fifth is not kept.
    QTest::newRow("the layout deleted") << WhileMaking::DeleteTheLayout << serialRange(1, 4) << Serials();
    QTest::newRow("every picture deleted") << WhileMaking::DeleteAllPictures << Serials() << Serials();
}

// The label maker is the class's extension point: whatever it does to the list, the list goes on
// with what it left, and a label made for a page no longer shown is not kept.
void tst_PicLabelList::labelMakerOverrideHasTheLastWord()
{
    QFETCH(WhileMaking, whileMaking);
    QFETCH(Serials, shown);
    QFETCH(Serials, laidOut);

    ReenteredList list(100, 80);
    // Four columns of 105 and four rows of 85 fit, so a page holds 16 pictures and 32 fill two
    // pages.
    list.resize(430, 350);
    list.AddPics(names(32));
    QCOMPARE(list.GetPageCount(), 2u);
    switch (whileMaking) {
    case WhileMaking::ShowAnotherPage:
        // A failing QVERIFY here leaves only the lambda; the test function goes on, though the
        // test is marked as failed.
        list.act = [&list]() { QVERIFY(list.ShowPage(2)); };
        break;
    case WhileMaking::DeleteTheLayout:
        list.act = [&list]() { delete list.layout(); };
        break;
    case WhileMaking::DeleteAllPictures:
        list.act = [&list]() { QVERIFY(list.DelAllPics()); };
        break;
    }

    list.ShowPage(1);
    // The maker empties act when it runs it, so this proves that the fifth label was reached and
    // the case took place.
    QVERIFY(!list.act);
    QCOMPARE(shownSerials(list), shown);
    QCOMPARE(laidOutSerials(list), laidOut);
    // The label made for the abandoned page goes too, through the event loop.
    QTRY_COMPARE(list.findChildren<kelui::PicBaseLabel*>().size(), shown.size());

    if (whileMaking == WhileMaking::DeleteAllPictures)
        return;
    // An upset page must not spoil the next one: page 1 comes back whole, with a layout again
    // where it was deleted.
    QVERIFY(list.ShowPage(1));
    QCOMPARE(shownSerials(list), serialRange(1, 16));
    QCOMPARE(laidOutSerials(list), serialRange(1, 16));
}

void tst_PicLabelList::selectionHandlerMayDeleteTheList_data()
{
    QTest::addColumn<bool>("later");
    QTest::addColumn<int>("clicksWithSerial");

    // A list deleted at once must not send the click signal that would follow. With deleteLater()
    // it lives until the event loop runs, so the click is still reported once.
    QTest::newRow("list deleted") << false << 0;
    QTest::newRow("list deleteLater()'d") << true << 1;
}

// A handler of the selection's change deletes the list: the list sends nothing more.
void tst_PicLabelList::selectionHandlerMayDeleteTheList()
{
    QFETCH(bool, later);
    QFETCH(int, clicksWithSerial);

    QPointer<PicLabelList> list = new PicLabelList(60, 40);
    list->resize(400, 200);
    list->AddPics(names(6));
    QVERIFY(list->ShowPage(1));
    list->show();
    QVERIFY(QTest::qWaitForWindowExposed(list));
    QList<kelui::PicBaseLabel*> labels;
    QVERIFY(list->GetPicLabels(&labels));
    QTRY_VERIFY(labels.at(1)->geometry().x() > labels.at(0)->geometry().x());
    const QPoint second = labels.at(1)->geometry().center();
    // Connected before the handler that deletes the list, so the change is recorded first. What
    // the spies have recorded can still be read after the list is gone.
    QSignalSpy changed(list.data(), &PicLabelList::SignalPicSelectChanged);
    QSignalSpy clickedWith(list.data(), &PicLabelList::SignalPicLabelClickedWithLsh);
    connect(list.data(), &PicLabelList::SignalPicSelectChanged, [&list, later]() {
        if (later)
            list->deleteLater();
        else
            delete list.data();
    });

    QTest::mousePress(list, Qt::LeftButton, {}, second);
    QMouseEvent release(QEvent::MouseButtonRelease, second, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list, &release);

    QCOMPARE(changed.count(), 1);
    QCOMPARE(clickedWith.count(), clicksWithSerial);
    // The deferred deletion has not happened yet at this point, while the direct one has. The
    // waiting check after it runs the event loop, which completes the deferred case.
    QCOMPARE(list.isNull(), !later);
    QTRY_VERIFY(list.isNull());
}

// Supplies main() with an application object. The moc output is included after it because the
// class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(tst_PicLabelList)
#include "tst_PicLabelList.moc"
