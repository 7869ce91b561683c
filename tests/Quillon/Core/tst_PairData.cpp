/*
 * Checks a pair of variants and a container that looks a pair's second value up by its first. Each
 * test fills containers of its own, so the tests share no state and can run in any order.
 */
#include "Core/PairData.h"

#include <QTest>

class tst_PairData : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pairsCompareBothValues();
    void insertReplacesOrRemovesTheKeysPair();
    void removeAndLookUpMissingKeys();
    void travelsInVariants();
};

void tst_PairData::pairsCompareBothValues()
{
    const kelui::PairData empty;
    QVERIFY(!empty.GetFirst().isValid());
    QVERIFY(!empty.GetSecond().isValid());

    kelui::PairData pair(1, "x");
    QVERIFY(pair == kelui::PairData(1, "x"));
    QVERIFY(!(pair == kelui::PairData(1, "y")));
    QVERIFY(!(pair == kelui::PairData(2, "x")));

    pair.SetFirst(2);
    pair.SetSecond("y");
    QCOMPARE(pair.GetFirst(), QVariant(2));
    QCOMPARE(pair.GetSecond(), QVariant("y"));
}

void tst_PairData::insertReplacesOrRemovesTheKeysPair()
{
    kelui::MultiPairData pairs;
    pairs.InsertPairData(1, "x");
    pairs.InsertPairData(1, "y");
    QCOMPARE(pairs.GetPairData(1), QVariant("y"));

    // One pair only: once it is gone, no older value shows through.
    pairs.InsertPairData(1, QVariant());
    QVERIFY(!pairs.GetPairData(1).isValid());

    // Here the key has no pair yet, so the invalid value has nothing to remove; it must not leave
    // an entry behind that would hide "z".
    pairs.InsertPairData(2, QVariant());
    pairs.InsertPairData(2, "z");
    QCOMPARE(pairs.GetPairData(2), QVariant("z"));
}

void tst_PairData::removeAndLookUpMissingKeys()
{
    kelui::MultiPairData pairs;
    QVERIFY(!pairs.GetPairData(1).isValid());
    // Removing a key that is absent must simply return.
    pairs.RemovePairData(1);

    pairs.InsertPairData(1, "x");
    pairs.InsertPairData("key", 2);
    pairs.RemovePairData(1);
    QVERIFY(!pairs.GetPairData(1).isValid());
    QCOMPARE(pairs.GetPairData("key"), QVariant(2));

    // The copy is taken while "key" is still there and must keep it after the original loses it.
    const kelui::MultiPairData copy = pairs;
    pairs.RemovePairData("key");
    QCOMPARE(copy.GetPairData("key"), QVariant(2));
}

void tst_PairData::travelsInVariants()
{
    kelui::MultiPairData pairs;
    pairs.InsertPairData(1, "x");
    const QVariant variant = QVariant::fromValue(pairs);
    // value() gives a default-constructed container if the types differ, so the lookup is what
    // shows that the pair came through.
    QCOMPARE(variant.value<kelui::MultiPairData>().GetPairData(1), QVariant("x"));
    QCOMPARE(QVariant::fromValue(kelui::PairData(1, "x")).value<kelui::PairData>(), kelui::PairData(1, "x"));
}

QTEST_GUILESS_MAIN(tst_PairData)
#include "tst_PairData.moc"
