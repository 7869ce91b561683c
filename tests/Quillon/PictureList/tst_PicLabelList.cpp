#include "PictureList/PicLabel.h"
#include "PictureList/PicLabelList.h"

#include <QtTest>

#include <memory>

using kelui::PicLabelList;

// The ways a picture list lets go of a picture it made an item for.
enum class PictureRemoval { DelOne, DelList, DelAll, DestroyList };
Q_DECLARE_METATYPE(PictureRemoval)

using Serials = QList<unsigned int>;

class tst_PicLabelList : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
    QTest::newRow("one page") << 4 << false << QSize(330, 200) << QSize(100, 80) << 5 << true << "4/2:3" << 0;
    QTest::newRow("too narrow") << 4 << false << QSize(109, 200) << QSize(100, 80) << 5 << false << "" << 0;
    QTest::newRow("too low") << 4 << false << QSize(330, 84) << QSize(100, 80) << 5 << false << "" << 0;
    QTest::newRow("scroll mode") << 7 << true << QSize(330, 100) << QSize(100, 80) << 5 << true << "7/3:3" << 255;
    QTest::newRow("zero picture size") << 4 << false << QSize(330, 200) << QSize(0, 0) << 0 << false << "" << 0;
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
    const kelui::PicPaging paging = kelui::PagePictures(serials, scroll, list.width(), list.height(), picture.width(), picture.height(), gap);
    QTEST(paging.paged, "paged");
    QStringList pages;
    for (const kelui::tagPicGroupInfo& page : paging.pages)
        pages << QStringLiteral("%1/%2").arg(page.iPicCount).arg(page.iRowCount);
    QString text = pages.join(QLatin1Char(' '));
    if (!paging.pages.isEmpty())
        text += QStringLiteral(":%1").arg(paging.pages.first().iColumnCount);
    QTEST(text, "pages");
    QTEST(paging.scrollHeight, "scrollHeight");
}

namespace {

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
    QCOMPARE(pageInfo.last().at(0).toUInt(), 2u);
    QVERIFY(list.ShowPage(2));
    QCOMPARE(list.GetPictureCount(), 4);
    QVERIFY(!list.ShowPage(3));
    QVERIFY(!list.ShowPage(0));

    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    list.resize(330, 400);
    QCOMPARE(pageInfo.last().at(0).toUInt(), 1u);
    QCOMPARE(pageInfo.last().at(1).toUInt(), 1u);

    list.DelAllPics();
    QCOMPARE(pageInfo.last().at(0).toUInt(), 0u);
    QCOMPARE(list.GetPageCount(), 0u);
    QVERIFY(!list.ShowPage(1));
    QCOMPARE(list.GetFirstPicLsh(), 4294967295u);
}

void tst_PicLabelList::addsFindsAndInserts()
{
    PicLabelList list(100, 80);
    list.resize(330, 200);
    const Serials serials = list.AddPics(names(3));
    QCOMPARE(serials, Serials({ 1, 2, 3 }));
    QCOMPARE(list.AddPic(QStringLiteral("picture-0.png")), 1u);
    QCOMPARE(list.AddPic(QStringLiteral("picture-1.png")), 2u);
    QCOMPARE(list.AddPic(QStringLiteral("new.png")), 4u);
    QCOMPARE(list.InsertPic(2, QStringLiteral("picture-2.png")), 3u);
    QCOMPARE(list.InsertPic(0, QStringLiteral("picture-2.png")), 5u);
    QCOMPARE(list.InsertPic(-1, QStringLiteral("x.png")), 4294967295u);
    QCOMPARE(list.InsertPic(7, QStringLiteral("x.png")), 4294967295u);
    QCOMPARE(list.IsContain(QStringLiteral("picture-2.png")), 0);
    QCOMPARE(list.GetFirstPicLsh(), 5u);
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
    QCOMPARE(list.GetPictureCount(), 0);
    QVERIFY(list.DelPics(Serials({ 40, 41 })));
    QVERIFY(list.DelPics(Serials()));
    QVERIFY(list.DelPics(Serials({ 1, 40 })));
    QCOMPARE(list.IsContain(1u), -1);
    QCOMPARE(list.IsContain(3u), 0);
    list.DelAllPics();
    QCOMPARE(list.AddPic(QStringLiteral("again.png")), 1u);
}

void tst_PicLabelList::keepsImagesAcrossPageVisits()
{
    PicLabelList list(20, 20);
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
    model.GetItem(2)->InsertPairData(QStringLiteral("camera"), 2);
    list.ShowPage(1);
    list.SetPicSelected(2, true);
    kelui::PicDataModel selected;
    QCOMPARE(list.GetSelectedPics(&selected), Serials({ 2 }));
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
        QCOMPARE(attached.GetItem(2)->GetPairData(key), QVariant(2));
        break;
    }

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
    QCOMPARE(list.AddPic(QStringLiteral("later.png")), 3u);
    QVERIFY(list.DelPics(1));
    QVERIFY(selected.GetItem(1));
    QVERIFY(list.DelAllPics());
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
    QTRY_VERIFY(labels.at(1)->geometry().x() > labels.at(0)->geometry().x());

    QSignalSpy changed(&list, &PicLabelList::SignalPicSelectChanged);
    QSignalSpy clickedWith(&list, &PicLabelList::SignalPicLabelClickedWithLsh);
    const QPoint second = labels.at(1)->geometry().center();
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
    QCOMPARE(list.GetSelectedPics(nullptr), Serials({ 2 }));
    QCOMPARE(changed.count(), 3);

    // A band from an empty corner over the first three labels.
    const QPoint start(labels.at(0)->geometry().left() - 1, labels.at(0)->geometry().top() - 1);
    QTest::mousePress(&list, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, labels.at(2)->geometry().center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&list, &move);
    QTest::mouseRelease(&list, Qt::LeftButton, {}, labels.at(2)->geometry().center());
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
    QCOMPARE(list.GetCheckedPics(nullptr), Serials({ 1, 2, 3 }));
    list.ShowPage(2);
    QVERIFY(!list.GetPicLabel(4)->GetCheckBoxVisible());
    QCOMPARE(list.GetCheckedPicCount(), 0);
    list.SetPicChecked(5, true);
    QCOMPARE(list.GetCheckedPics(nullptr), Serials({ 5 }));
}

QTEST_MAIN(tst_PicLabelList)
#include "tst_PicLabelList.moc"
