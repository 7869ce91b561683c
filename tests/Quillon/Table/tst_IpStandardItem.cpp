/*
 * Checks that items holding an address text sort by the numbers of their dotted parts and not by
 * their characters, both when compared directly and when sorted in a QStandardItemModel. The key
 * class behind the order is also checked alone, together with its packing into 32 bits. The last
 * test compares an item, changes its text and compares again, so that a key left over from the
 * earlier text would show.
 */
#include "Table/IpStandardItem.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

using kelui::IpStandardItem;

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is no test of
// its own: it runs before its namesake and fills the table from which QFETCH reads by column name,
// so names and types must match in both.
class tst_IpStandardItem : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void ordersNumerically_data();
    void ordersNumerically();
    void sortsModelColumn();
    void cloneSortsAsAddress();
    void sortsEveryAddressForm();
    void octetsOfAKey_data();
    void octetsOfAKey();
    void keyFollowsEveryChangeOfText_data();
    void keyFollowsEveryChangeOfText();
};

namespace {
using TextChange = std::function<void(IpStandardItem&, const QString&)>;

// Sorts the texts as address items in a standard model and answers them in their new order.
QStringList sortedAsAddresses(const QStringList& texts, Qt::SortOrder order)
{
    QStandardItemModel model;
    // The model owns the appended items and deletes them when this function ends, so only their
    // texts are handed out.
    for (const QString& text : texts)
        model.appendRow(new IpStandardItem(text));
    // For descending order Qt swaps the operands of the comparison instead of reversing the
    // result, so items with equal keys keep the order of the input both ways.
    model.sort(0, order);
    QStringList sorted;
    for (int row = 0; row < model.rowCount(); ++row)
        sorted << model.item(row)->text();
    return sorted;
}

// An item whose text is its own, not the standard item's: the key must follow it all the same.
class OwnTextItem : public IpStandardItem {
public:
    OwnTextItem()
        : IpStandardItem(0, 0)
    {
    }
    // text() asks for the display role through this virtual function, so whoever reads the item's
    // text gets the member below.
    QVariant data(int role) const override { return role == Qt::DisplayRole ? QVariant(ownText) : IpStandardItem::data(role); }
    // Written directly by the test: no setData() runs, so a key dropped only there would go stale.
    QString ownText;
};
}

// Lets QVariant hold the function type, as addColumn() and QFETCH need. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(TextChange)

void tst_IpStandardItem::ordersNumerically_data()
{
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("higher");
    // True if neither item may sort before the other, false if lower must come strictly first.
    QTest::addColumn<bool>("equal");

    // As text "9" comes after "1", so a comparison of characters would get this row and the next
    // one wrong.
    QTest::newRow("first part decides, not text") << QStringLiteral("9.255.255.255") << QStringLiteral("10.0.0.2") << false;
    QTest::newRow("last part decides") << QStringLiteral("192.168.1.9") << QStringLiteral("192.168.1.10") << false;
    QTest::newRow("equal addresses") << QStringLiteral("192.0.2.7") << QStringLiteral("192.0.2.7") << true;
    QTest::newRow("fifth part ignored") << QStringLiteral("1.2.3.4.5") << QStringLiteral("1.2.3.4") << true;
    // Missing parts are filled with 0 on the right. This differs from inet_aton(), which reads
    // 10.1 as 10.0.0.1.
    QTest::newRow("missing parts count as 0") << QStringLiteral("10.1") << QStringLiteral("10.1.0.0") << true;
    QTest::newRow("short text below longer address") << QStringLiteral("10.1") << QStringLiteral("10.1.0.1") << false;
    QTest::newRow("empty text sorts as 0.0.0.0") << QString() << QStringLiteral("0.0.0.1") << false;
    QTest::newRow("host name sorts as 0.0.0.0") << QStringLiteral("printer") << QStringLiteral("0.0.0.0") << true;
    QTest::newRow("trailing garbage stops a part") << QStringLiteral("10.0.0.1x") << QStringLiteral("10.0.0.1") << true;
    QTest::newRow("parts above 999 stay numeric") << QStringLiteral("999.0.0.0") << QStringLiteral("1000.0.0.0") << false;
    // A number that wrapped round on overflow could land below 255 and turn the order about.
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
    // On an equal row both comparisons must be false, which a sort takes as equivalence; on the
    // others only low < high may hold.
    QCOMPARE(low < high, !equal);
    QVERIFY(!(high < low));
}

void tst_IpStandardItem::sortsModelColumn()
{
    QStandardItemModel model;
    // Attached while the model is still empty, so it follows the inserts and the sort and fails
    // the test if the model's signals and indexes disagree.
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

// Every form an address column meets, in an order none of them is in; equal keys keep their order.
void tst_IpStandardItem::sortsEveryAddressForm()
{
    const QStringList texts = { QStringLiteral("10.0.0.2"), QStringLiteral("2001:db8::1"), QStringLiteral("9.255.255.255"), QString(),
        QStringLiteral("1000.0.0.0"), QStringLiteral("printer"), QStringLiteral("10.1.0.0"), QStringLiteral("-1.0.0.0"), QStringLiteral("10.0.0.1x"),
        QStringLiteral("192.168.1.10"), QStringLiteral("1.2.3.4.5"), QStringLiteral("999.0.0.0"), QStringLiteral("10.1"), QStringLiteral(" 10.0.0.1"),
        QStringLiteral("99999999999.0.0.0"), QStringLiteral("fe80::1"), QStringLiteral("192.168.1.9"), QStringLiteral("1.2.3.4"), QStringLiteral("") };
    // -1 first; then 0.0.0.0 for the empty texts, a host name and an IPv6 text without leading
    // digits; an IPv6 text with leading digits sorts by them; past the int range counts as its top.
    const QStringList ascending = { QStringLiteral("-1.0.0.0"), QString(), QStringLiteral("printer"), QStringLiteral("fe80::1"), QStringLiteral(""),
        QStringLiteral("1.2.3.4.5"), QStringLiteral("1.2.3.4"), QStringLiteral("9.255.255.255"), QStringLiteral("10.0.0.1x"), QStringLiteral(" 10.0.0.1"),
        QStringLiteral("10.0.0.2"), QStringLiteral("10.1.0.0"), QStringLiteral("10.1"), QStringLiteral("192.168.1.9"), QStringLiteral("192.168.1.10"),
        QStringLiteral("999.0.0.0"), QStringLiteral("1000.0.0.0"), QStringLiteral("2001:db8::1"), QStringLiteral("99999999999.0.0.0") };
    QCOMPARE(sortedAsAddresses(texts, Qt::AscendingOrder), ascending);
    const QStringList descending = { QStringLiteral("99999999999.0.0.0"), QStringLiteral("2001:db8::1"), QStringLiteral("1000.0.0.0"),
        QStringLiteral("999.0.0.0"), QStringLiteral("192.168.1.10"), QStringLiteral("192.168.1.9"), QStringLiteral("10.1.0.0"), QStringLiteral("10.1"),
        QStringLiteral("10.0.0.2"), QStringLiteral("10.0.0.1x"), QStringLiteral(" 10.0.0.1"), QStringLiteral("9.255.255.255"), QStringLiteral("1.2.3.4.5"),
        QStringLiteral("1.2.3.4"), QString(), QStringLiteral("printer"), QStringLiteral("fe80::1"), QStringLiteral(""), QStringLiteral("-1.0.0.0") };
    QCOMPARE(sortedAsAddresses(texts, Qt::DescendingOrder), descending);

    // The key alone orders as the items do.
    for (int i = 1; i < ascending.size(); ++i)
        QVERIFY2(!(kelui::IpSortKey(ascending.at(i)) < kelui::IpSortKey(ascending.at(i - 1))), qPrintable(ascending.at(i)));
    QCOMPARE(kelui::IpSortKey(QString()), kelui::IpSortKey());
    QCOMPARE(kelui::IpSortKey(QStringLiteral("0.0.0.0")), kelui::IpSortKey());
}

void tst_IpStandardItem::octetsOfAKey_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("octets");
    // Compared only where octets is true; in the other rows the 0 merely fills the column.
    QTest::addColumn<quint32>("number");
    // The first part takes the highest byte: 192 is c0, then 00, 02 and 01. Numbers packed this
    // way order like the addresses.
    QTest::newRow("an address") << QStringLiteral("192.0.2.1") << true << quint32(0xc0000201);
    QTest::newRow("the highest") << QStringLiteral("255.255.255.255") << true << quint32(0xffffffff);
    QTest::newRow("an empty text") << QString() << true << quint32(0);
    QTest::newRow("a short form") << QStringLiteral("10.1") << true << quint32(0x0a010000);
    // 256 is the first value that no longer fits into 8 bits.
    QTest::newRow("a part of 256") << QStringLiteral("10.256.0.1") << false << quint32(0);
    QTest::newRow("a negative part") << QStringLiteral("10.0.-1.1") << false << quint32(0);
    QTest::newRow("a part past the int range") << QStringLiteral("1.2.3.99999999999") << false << quint32(0);
    // The first part is read as 2001, which is above 255.
    QTest::newRow("an IPv6 text by its leading digits") << QStringLiteral("2001:db8::1") << false << quint32(0);
}

// A key of four octets packs into 32 bits in the order the keys have.
void tst_IpStandardItem::octetsOfAKey()
{
    QFETCH(QString, text);
    QFETCH(bool, octets);
    QFETCH(quint32, number);
    const kelui::IpSortKey key(text);
    QCOMPARE(key.isOctets(), octets);
    // octets() is asked only after isOctets() has said yes, as a part outside 0 to 255 has no byte
    // to go into.
    if (octets)
        QCOMPARE(key.octets(), number);
}

void tst_IpStandardItem::keyFollowsEveryChangeOfText_data()
{
    QTest::addColumn<TextChange>("change");
    QTest::newRow("setText") << TextChange([](IpStandardItem& item, const QString& text) { item.setText(text); });
    QTest::newRow("setData, edit role") << TextChange([](IpStandardItem& item, const QString& text) { item.setData(text, Qt::EditRole); });
    QTest::newRow("clearData, then setText") << TextChange([](IpStandardItem& item, const QString& text) {
        item.clearData();
        QVERIFY(!(IpStandardItem(QStringLiteral("0.0.0.1")) < item));
        item.setText(text);
    });
    QTest::newRow("read from a stream") << TextChange([](IpStandardItem& item, const QString& text) {
        QByteArray bytes;
        {
            // The inner scope ends the writing stream before the bytes are read back.
            QDataStream out(&bytes, QIODevice::WriteOnly);
            IpStandardItem(text).write(out);
        }
        QDataStream in(bytes);
        // QStandardItem::read() fills the values without going through setData(), so this is a
        // separate way for the text to change.
        item.read(in);
    });
    QTest::newRow("assigned") << TextChange([](IpStandardItem& item, const QString& text) { item = IpStandardItem(text); });
}

// An item compared once keeps its key only while its text stays.
void tst_IpStandardItem::keyFollowsEveryChangeOfText()
{
    QFETCH(TextChange, change);
    IpStandardItem item(QStringLiteral("9.1.1.1"));
    const IpStandardItem middle(QStringLiteral("10.0.0.1"));
    // Compared before the change on purpose: without an earlier comparison there might be no key
    // yet that could go stale.
    QVERIFY(item < middle);
    change(item, QStringLiteral("192.0.2.1"));
    QVERIFY(middle < item);
    QVERIFY(!(item < middle));

    OwnTextItem own;
    own.ownText = QStringLiteral("9.1.1.1");
    QVERIFY(own < middle);
    own.ownText = QStringLiteral("192.0.2.1");
    QVERIFY(middle < own);
}

// Items and their model need no window system, so a core application is enough. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_IpStandardItem)
#include "tst_IpStandardItem.moc"
