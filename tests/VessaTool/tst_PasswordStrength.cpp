#include "PasswordStrength.h"

#include <QtTest>

using VessaTool::getPasswordLevel;

class tst_PasswordStrength : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void levels_data();
    void levels();
};

void tst_PasswordStrength::levels_data()
{
    QTest::addColumn<QByteArray>("userName");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("level");

    QTest::newRow("eight digits: one class") << QByteArray("admin") << QByteArray("12345678") << 0;
    QTest::newRow("seven bytes of three classes: too short") << QByteArray("admin") << QByteArray("Abc1234") << 0;
    QTest::newRow("digits and lower case: weak") << QByteArray("admin") << QByteArray("abcd1234") << 1;
    QTest::newRow("digits and upper case: weak") << QByteArray("admin") << QByteArray("ABCD1234") << 1;
    QTest::newRow("lower case and others: medium") << QByteArray("admin") << QByteArray("abcd!@#$") << 2;
    QTest::newRow("upper and lower case: medium") << QByteArray("admin") << QByteArray("ABCDabcd") << 2;
    QTest::newRow("digits and others: medium") << QByteArray("admin") << QByteArray("1234!@#$") << 2;
    QTest::newRow("three classes: strong") << QByteArray("admin") << QByteArray("Abcd1234") << 3;
    QTest::newRow("four classes") << QByteArray("admin") << QByteArray("Abc1234!") << 4;
    QTest::newRow("bytes from 0x80 are others") << QByteArray("admin") << QByteArray("abcdefg\xe4") << 2;
    QTest::newRow("equal to the user name") << QByteArray("Operator1!") << QByteArray("Operator1!") << 0;
    QTest::newRow("the user name read backwards") << QByteArray("Operator1!") << QByteArray("!1rotarepO") << 0;
    QTest::newRow("sixteen bytes have no upper limit here") << QByteArray("admin") << QByteArray("Abcdefgh12345678xyz") << 3;

    // The edges of each class: the first and last member pair with the rest to a weak password,
    // their neighbours outside the class count as others (medium).
    const struct {
        const char* rest;
        char edges[4];
    } boundaries[] = { { "aaaaaaa", { '0', '9', '/', ':' } }, { "1111111", { 'a', 'z', '`', '{' } }, { "1111111", { 'A', 'Z', '@', '[' } } };
    for (const auto& boundary : boundaries) {
        for (int i = 0; i < 4; ++i) {
            const char edge = boundary.edges[i];
            QTest::addRow("'%c' after %s", edge, boundary.rest) << QByteArray("admin") << QByteArray(boundary.rest) + edge << (i < 2 ? 1 : 2);
        }
    }
}

void tst_PasswordStrength::levels()
{
    QFETCH(QByteArray, userName);
    QFETCH(QByteArray, password);
    QFETCH(int, level);

    QCOMPARE(getPasswordLevel(userName, password), level);
}

QTEST_GUILESS_MAIN(tst_PasswordStrength)
#include "tst_PasswordStrength.moc"
