/*
 * Checks how a key made of a column and a role is translated through a list of mappings, each
 * added as source column, source role, target column, target role. The data-driven lookup fills a
 * fresh object from its row, asks for one key and compares the result and both out-parameters. A
 * source column of -1 stands for any column, yet an exact match is expected to win wherever it is
 * in the list.
 */
#include "Table/ModelKeyMapping.h"

#include <QtTest>

using kelui::ModelKeyMapping;

using Mappings = QVector<QVector<int>>;
Q_DECLARE_METATYPE(Mappings)

class tst_ModelKeyMapping : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void lookup_data();
    void lookup();
    void copiesItsList();
};

void tst_ModelKeyMapping::lookup_data()
{
    QTest::addColumn<Mappings>("mappings");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("mappedColumn");
    QTest::addColumn<int>("mappedRole");

    const Mappings wildcardThenExact { { -1, 0, 2, 0 }, { 1, 0, 3, 0 } };
    // -1 marks out-parameters left as they were.
    QTest::newRow("empty list") << Mappings() << 1 << 0 << false << -1 << -1;
    QTest::newRow("exact beats an earlier wildcard") << wildcardThenExact << 1 << 0 << true << 3 << 0;
    QTest::newRow("wildcard for another column") << wildcardThenExact << 5 << 0 << true << 2 << 0;
    QTest::newRow("exact beats a later wildcard") << Mappings { { 1, 0, 3, 0 }, { -1, 0, 2, 0 } } << 1 << 0 << true << 3 << 0;
    QTest::newRow("last wildcard wins") << Mappings { { -1, 0, 2, 0 }, { -1, 0, 4, 0 } } << 7 << 0 << true << 4 << 0;
    // The column fits, but the entry's source role 0 differs from the requested 6, so both
    // out-parameters keep their preset -1.
    QTest::newRow("role must match") << Mappings { { 1, 0, 3, 9 } } << 1 << 6 << false << -1 << -1;
    QTest::newRow("role redirected") << Mappings { { 2, 9, 0, 33 } } << 2 << 9 << true << 0 << 33;
    // A key mapped to itself still counts as found, so a caller can't tell a miss by comparing
    // values.
    QTest::newRow("onto itself") << Mappings { { 1, 0, 1, 0 } } << 1 << 0 << true << 1 << 0;
}

void tst_ModelKeyMapping::lookup()
{
    QFETCH(Mappings, mappings);
    QFETCH(int, column);
    QFETCH(int, role);

    ModelKeyMapping mapping;
    for (const QVector<int>& entry : mappings)
        mapping.AddMapping(entry.at(0), entry.at(1), entry.at(2), entry.at(3));
    int mappedColumn = -1;
    int mappedRole = -1;
    QTEST(mapping.GetMapping(column, role, mappedColumn, mappedRole), "found");
    QTEST(mappedColumn, "mappedColumn");
    QTEST(mappedRole, "mappedRole");
}

void tst_ModelKeyMapping::copiesItsList()
{
    ModelKeyMapping original;
    original.AddMapping(0, 0, 1, 0);
    ModelKeyMapping copy = original;
    // Added after the copy was taken, this entry must stay out of the copy, which still answers 1.
    original.AddMapping(0, 0, 2, 0);
    int column = -1;
    int role = -1;
    QVERIFY(copy.GetMapping(0, 0, column, role));
    QCOMPARE(column, 1);
}

QTEST_GUILESS_MAIN(tst_ModelKeyMapping)
#include "tst_ModelKeyMapping.moc"
