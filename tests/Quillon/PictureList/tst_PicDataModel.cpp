/*
 * Checks a store of item pointers under numeric keys: adding, replacing, removing, copying and
 * assigning it to itself, and the defaults of the plain records. Lifetimes are tested from both
 * sides: local items must survive their removal from a model, while items made by a picture list
 * must live on while a model still holds them.
 */
#include "PictureList/PicDataModel.h"
#include "PictureList/PicLabelList.h"

#include <QtTest>

using kelui::DataItem;
using kelui::PicDataModel;

class tst_PicDataModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void storesReplacesAndForgets();
    void copiesShareItems();
    void assignedToItselfKeepsTheItemsItHoldsLast();
    void recordsStartWithTheirDefaults();
};

void tst_PicDataModel::storesReplacesAndForgets()
{
    DataItem first;
    DataItem second;
    first.InsertPairData(QStringLiteral("camera"), 7);
    PicDataModel model;
    QCOMPARE(model.GetItem(1), nullptr);

    // ModifyItem on an unused key inserts, and AddItem on a used one replaces, so keys 1 and 2 end
    // as two entries, not three.
    model.ModifyItem(1, &first);
    QCOMPARE(model.GetItem(1), &first);
    model.AddItem(1, &second);
    QCOMPARE(model.GetItem(1), &second);
    model.AddItem(2, &first);
    QCOMPARE(model.GetItemNum(), 2);

    model.DelItem(1);
    // Key 99 was never stored; removing it must leave the count at 1.
    model.DelItem(99);
    QCOMPARE(model.GetItem(1), nullptr);
    QCOMPARE(model.GetItemNum(), 1);
    model.ClearAll();
    QCOMPARE(model.GetItemNum(), 0);
    // The item is a local variable, so removing it from the model must not have deleted it.
    QCOMPARE(first.GetPairData(QStringLiteral("camera")), QVariant(7));
}

void tst_PicDataModel::copiesShareItems()
{
    DataItem item;
    PicDataModel model;
    model.AddItem(3, &item);
    model.AddItem(4, &item);
    PicDataModel copy(model);
    QCOMPARE(copy.GetItem(3), &item);
    // A copy has entries of its own that point to the same items; removing one leaves the source
    // as it was.
    copy.DelItem(3);
    QCOMPARE(model.GetItem(3), &item);
    PicDataModel assigned;
    assigned = model;
    QCOMPARE(assigned.GetItemNum(), 2);
}

void tst_PicDataModel::assignedToItselfKeepsTheItemsItHoldsLast()
{
    const QString key = QStringLiteral("camera");
    PicDataModel kept;
    {
        PicDataModel attached;
        kelui::PicLabelList list(100, 80);
        list.resize(330, 200);
        // The model has to be attached before AddPics, which then puts the items into it;
        // GetItem(2) below would otherwise have nothing to return. The list is declared after the
        // model and so is destroyed before it.
        list.SetModel(&attached);
        list.AddPics(QList<QString>({ QStringLiteral("a.png"), QStringLiteral("b.png") }));
        attached.GetItem(2)->InsertPairData(key, 2);
        list.ShowPage(1);
        list.SelectAllPics();
        list.GetSelectedPics(&kept);
    }
    // The list and the model it made the items for are gone: kept is their last holder.
    const PicDataModel& same = kept;
    // An assignment that released its old items before taking over the new ones would destroy them
    // here, as nothing else holds them.
    kept = same;
    QCOMPARE(kept.GetItemNum(), 2);
    QCOMPARE(kept.GetItem(2)->GetPairData(key), QVariant(2));
    kept.DelItem(1);
    QCOMPARE(kept.GetItem(2)->GetPairData(key), QVariant(2));
}

void tst_PicDataModel::recordsStartWithTheirDefaults()
{
    // Being const, the record can only hold what default construction gave it.
    const kelui::tagPicInfo picture;
    QCOMPARE(picture.uLsh, 0u);
    QCOMPARE(picture.bIsPixmap, 0);
    QVERIFY(picture.pixmap.isNull());
    QCOMPARE(kelui::tagPicGroupInfo().iPageNo, -1);
    const kelui::tagGroupPicInfo entry;
    QVERIFY(entry.bShowTitle);
    QCOMPARE(entry.iPageNo, -1);
    QCOMPARE(entry.iHeight, 0);
}

QTEST_MAIN(tst_PicDataModel)
#include "tst_PicDataModel.moc"
