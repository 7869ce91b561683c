/*
 * Checks that a mapper keeps one value per index and writes it into a named property of the
 * objects registered under that index. The targets are plain QObjects, on which an unwritten
 * dynamic property reads as an invalid QVariant, so isValid() tells whether the mapper touched
 * them. Each test builds its own mapper, and no state passes between tests.
 */
#include "Core/DataObjectMapper.h"

#include <QRegularExpression>
#include <QTest>

#include <memory>

class tst_DataObjectMapper : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valueReachesEveryMappedObject();
    void unknownIndexIsRefused();
    void clearingObjectsKeepsValues();
    void removedObjectsNoLongerFollow();
    void otherPropertyNameIsRefused();
};

void tst_DataObjectMapper::valueReachesEveryMappedObject()
{
    kelui::DataObjectMapper mapper;
    auto labelA = std::make_unique<QObject>();
    QObject labelB;

    mapper.AddMapping(3, "text", labelA.get());
    // Registering writes nothing while the index has no value yet.
    QVERIFY(!labelA->property("text").isValid());
    QVERIFY(mapper.SetMappedValue(3, "hello"));
    QCOMPARE(labelA->property("text"), QVariant("hello"));

    // An object added late receives the present value at once, without another set.
    mapper.AddMapping(3, "text", &labelB);
    QCOMPARE(labelB.property("text"), QVariant("hello"));

    // Destroyed while still mapped: the next set must pass over it and still reach labelB.
    labelA.reset();
    QVERIFY(mapper.SetMappedValue(3, "bye"));
    QCOMPARE(labelB.property("text"), QVariant("bye"));
    QCOMPARE(mapper.GetMappedValue(3), QVariant("bye"));
}

void tst_DataObjectMapper::unknownIndexIsRefused()
{
    kelui::DataObjectMapper mapper;
    QVERIFY(!mapper.SetMappedValue(7, "x"));
    QVERIFY(!mapper.GetMappedValue(7).isValid());
    // A null object still makes the index known, so it takes values from here on.
    mapper.AddMapping(7, "text", nullptr);
    QVERIFY(mapper.SetMappedValue(7, "x"));
}

void tst_DataObjectMapper::clearingObjectsKeepsValues()
{
    kelui::DataObjectMapper mapper;
    QObject label;
    mapper.AddMapping(3, "text", &label);
    mapper.SetMappedValue(3, "kept");

    mapper.ClearAllMappingObjects();
    QCOMPARE(mapper.GetMappedValue(3), QVariant("kept"));
    // The index outlives its objects: the value changes, the label keeps its last one.
    mapper.SetMappedValue(3, "not shown");
    QCOMPARE(label.property("text"), QVariant("kept"));

    mapper.ClearAllMapping();
    QVERIFY(!mapper.GetMappedValue(3).isValid());
    QVERIFY(!mapper.SetMappedValue(3, "x"));
}

void tst_DataObjectMapper::removedObjectsNoLongerFollow()
{
    kelui::DataObjectMapper mapper;
    QObject a;
    QObject b;
    mapper.AddMapping(1, "text", &a);
    mapper.AddMapping(1, "text", &b);
    mapper.AddMapping(2, "title", &b);

    mapper.RemoveMapping(1, &a);
    mapper.SetMappedValue(1, "one");
    QVERIFY(!a.property("text").isValid());
    QCOMPARE(b.property("text"), QVariant("one"));

    // Removal by object takes b out of both indexes, 1 and 2.
    mapper.RemoveMapping(&b);
    mapper.SetMappedValue(1, "uno");
    mapper.SetMappedValue(2, "two");
    QCOMPARE(b.property("text"), QVariant("one"));
    QVERIFY(!b.property("title").isValid());

    // Removal by index drops the index with its value; index 1 keeps "uno" though no object is
    // left.
    mapper.RemoveMapping(2);
    QVERIFY(!mapper.SetMappedValue(2, "two"));
    QCOMPARE(mapper.GetMappedValue(1), QVariant("uno"));
}

void tst_DataObjectMapper::otherPropertyNameIsRefused()
{
#ifndef QT_NO_DEBUG
    QSKIP("Another property name trips the debug assertion.");
#endif
    kelui::DataObjectMapper mapper;
    QObject a;
    QObject c;
    mapper.AddMapping(3, "text", &a);
    // Announced before the call that logs it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Mapping 3 writes property text, not title\\."));
    mapper.AddMapping(3, "title", &c);
    mapper.SetMappedValue(3, "v");
    QCOMPARE(a.property("text"), QVariant("v"));
    QVERIFY(!c.property("text").isValid());
    QVERIFY(!c.property("title").isValid());
}

QTEST_GUILESS_MAIN(tst_DataObjectMapper)
#include "tst_DataObjectMapper.moc"
