#include "Table/IpStandardItem.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

using kelui::IpStandardItem;

class tst_IpStandardItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ordersNumerically_data();
    void ordersNumerically();
    void sortsModelColumn();
    void cloneSortsAsAddress();
};

void tst_IpStandardItem::ordersNumerically_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("higher");
    QTest::addColumn<bool>("equal");

    QTest::newRow("first part decides, not text") << QStringLiteral("9.255.255.255") << QStringLiteral("10.0.0.2") << false;
    QTest::newRow("last part decides") << QStringLiteral("192.168.1.9") << QStringLiteral("192.168.1.10") << false;
    QTest::newRow("equal addresses") << QStringLiteral("192.0.2.7") << QStringLiteral("192.0.2.7") << true;
    QTest::newRow("fifth part ignored") << QStringLiteral("1.2.3.4.5") << QStringLiteral("1.2.3.4") << true;
    QTest::newRow("missing parts count as 0") << QStringLiteral("10.1") << QStringLiteral("10.1.0.0") << true;
    QTest::newRow("short text below longer address") << QStringLiteral("10.1") << QStringLiteral("10.1.0.1") << false;
    QTest::newRow("empty text sorts as 0.0.0.0") << QString() << QStringLiteral("0.0.0.1") << false;
    QTest::newRow("host name sorts as 0.0.0.0") << QStringLiteral("printer") << QStringLiteral("0.0.0.0") << true;
    QTest::newRow("trailing garbage stops a part") << QStringLiteral("10.0.0.1x") << QStringLiteral("10.0.0.1") << true;
    QTest::newRow("parts above 999 stay numeric") << QStringLiteral("999.0.0.0") << QStringLiteral("1000.0.0.0") << false;
    QTest::newRow("endless digits do not overflow") << QStringLiteral("255.0.0.0") << QStringLiteral("99999999999999999999999.0.0.0") << false;
    QTest::newRow("negative part below zero") << QStringLiteral("-1.0.0.0") << QStringLiteral("0.0.0.0") << false;
}

void tst_IpStandardItem::ordersNumerically()
{
    QFETCH(QString, lower);
    QFETCH(QString, higher);
    QFETCH(bool, equal);

    const IpStandardItem low(lower);
    const IpStandardItem high(higher);
    QCOMPARE(low < high, !equal);
    QVERIFY(!(high < low));
}

void tst_IpStandardItem::sortsModelColumn()
{
    QStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    const QStringList addresses
        = { QStringLiteral("192.168.1.10"), QString(), QStringLiteral("10.0.0.1"), QStringLiteral("192.168.1.9"), QStringLiteral("9.1.1.1") };
    for (const QString& address : addresses)
        model.appendRow(new IpStandardItem(address));

    model.sort(0, Qt::AscendingOrder);

    QStringList sorted;
    for (int row = 0; row < model.rowCount(); ++row)
        sorted << model.item(row)->text();
    QCOMPARE(sorted,
        QStringList({ QString(), QStringLiteral("9.1.1.1"), QStringLiteral("10.0.0.1"), QStringLiteral("192.168.1.9"), QStringLiteral("192.168.1.10") }));
}

void tst_IpStandardItem::cloneSortsAsAddress()
{
    IpStandardItem original(QStringLiteral("9.1.1.1"));
    original.setData(42, Qt::UserRole);
    const std::unique_ptr<QStandardItem> copy(original.clone());

    QCOMPARE(copy->text(), original.text());
    QCOMPARE(copy->data(Qt::UserRole), QVariant(42));
    QVERIFY(*copy < IpStandardItem(QStringLiteral("10.0.0.1")));
    QVERIFY(!(IpStandardItem(QStringLiteral("10.0.0.1")) < *copy));
}

QTEST_GUILESS_MAIN(tst_IpStandardItem)
#include "tst_IpStandardItem.moc"
