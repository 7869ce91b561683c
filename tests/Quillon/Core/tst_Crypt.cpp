/*
 * Checks the triple DES, SHA-1 and Base64 helpers against known answers, and against each other
 * where one undoes the other. Keys are passed as QString and stand for bytes, one Latin-1
 * character per byte. Together the triple DES tests fix the format that stored or exchanged data
 * depends on: independent blocks of eight bytes, a key fitted to 24 bytes, and padding that
 * decryption leaves in place.
 */
#include "Core/Crypt.h"
#include "Core/encpy.h"

#include <QTest>

using kelui::sha1_cipher;
using kelui::tripleDES_cipher;
using kelui::tripleDES_plain;

namespace {

// A key from bytes: every byte becomes the Latin-1 character of the same value.
QString keyOf(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

// Latin-1 keeps a byte such as 0xab as one character; UTF-8 would turn it into two bytes and so
// into a different key.
QString keyOfHex(const char* hex) { return keyOf(QByteArray::fromHex(hex)); }

// Triple DES encrypts, decrypts and encrypts again, so with three equal 8-byte keys the first two
// steps cancel out.
QString thrice(const QString& key) { return key + key + key; }

}

class tst_Crypt : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encryptsKnownVectors_data();
    void encryptsKnownVectors();
    void decryptsKeepingPadding_data();
    void decryptsKeepingPadding();
    void keyBeyondTwentyFourBytesIgnored();
    void shortKeyCompletedWithZeros();
    void equalBlocksEncryptEqually();
    void refusesBadInput_data();
    void refusesBadInput();
    void sha1Vectors_data();
    void sha1Vectors();
    void base64RoundTrip_data();
    void base64RoundTrip();
};

// The published vectors cover a single block without padding, so only the first block is compared
// with them. The length is 16 because a plain text of exactly eight bytes gets a whole further
// block of padding.
void tst_Crypt::encryptsKnownVectors_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("firstBlock");
    QTest::addColumn<int>("cipherLength");
    // With the same key three times, triple DES is single DES: the published DES vectors hold.
    QTest::newRow("DES Now is t") << thrice(keyOfHex("0123456789abcdef")) << QByteArray("Now is t") << QByteArray::fromHex("3fa40e8a984d4815") << 16;
    QTest::newRow("DES textbook") << thrice(keyOfHex("133457799bbcdff1")) << QByteArray::fromHex("0123456789abcdef") << QByteArray::fromHex("85e813540f0ab405")
                                  << 16;
}

void tst_Crypt::encryptsKnownVectors()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, firstBlock);
    QFETCH(int, cipherLength);
    const QByteArray cipher = tripleDES_cipher(key, plain);
    QCOMPARE(cipher.size(), cipherLength);
    QCOMPARE(cipher.left(8).toHex(), firstBlock.toHex());
    // The whole block of padding is the encryption of eight bytes of value 8.
    QCOMPARE(cipher.mid(8), tripleDES_cipher(key, QByteArray(8, '\x08')).left(8));
}

// Padding adds 1 to 8 bytes, each holding the number added: "hello" has 5 bytes and gets three of
// value 3. Decryption returns them too, so a caller has to cut off as many bytes as the last byte
// says.
void tst_Crypt::decryptsKeepingPadding_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("cipherLength");
    QTest::addColumn<QByteArray>("decrypted");
    QTest::newRow("5 bytes") << QByteArray("hello") << 8 << QByteArray("hello\x03\x03\x03");
    QTest::newRow("8 bytes") << QByteArray("password") << 16 << QByteArray("password") + QByteArray(8, '\x08');
    QTest::newRow("1 byte") << QByteArray("x") << 8 << QByteArray("x") + QByteArray(7, '\x07');
}

void tst_Crypt::decryptsKeepingPadding()
{
    QFETCH(QByteArray, plain);
    QFETCH(int, cipherLength);
    QFETCH(QByteArray, decrypted);
    const QString key = QStringLiteral("a device key of 24 bytes");
    const QByteArray cipher = tripleDES_cipher(key, plain);
    QCOMPARE(cipher.size(), cipherLength);
    // Without this, a pair of functions that only pad and copy would pass the round trip.
    QVERIFY(!cipher.startsWith(plain));
    QCOMPARE(tripleDES_plain(key, cipher), decrypted);
}

void tst_Crypt::keyBeyondTwentyFourBytesIgnored()
{
    const QString base = QStringLiteral("abcdefghijklmnopqrstuvwx");
    const QByteArray plain("some data");
    QCOMPARE(tripleDES_cipher(base + QStringLiteral("tail one"), plain), tripleDES_cipher(base + QStringLiteral("other tail"), plain));
    // "a" and "A" differ in bit 0x20, which DES uses. It ignores the lowest bit of each key byte,
    // so a swap such as "b" for "c" would not show a difference here.
    QVERIFY(tripleDES_cipher(base, plain) != tripleDES_cipher(QStringLiteral("Abcdefghijklmnopqrstuvwx"), plain));
}

void tst_Crypt::shortKeyCompletedWithZeros()
{
    const QByteArray plain("some data");
    const QString key = QStringLiteral("0123456789");
    // Ten characters and 14 zero characters make the full 24.
    QCOMPARE(tripleDES_cipher(key, plain), tripleDES_cipher(key + QString(14, QChar(0)), plain));
}

// The blocks are not chained: each is encrypted by itself, so equal plain blocks show as equal
// cipher blocks. The size is 16 bytes of text and 8 of padding.
void tst_Crypt::equalBlocksEncryptEqually()
{
    const QByteArray cipher = tripleDES_cipher(QStringLiteral("key"), QByteArray("ABCDEFGHABCDEFGH"));
    QCOMPARE(cipher.size(), 24);
    QCOMPARE(cipher.mid(0, 8), cipher.mid(8, 8));
}

void tst_Crypt::refusesBadInput_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("cipherEmpty");
    QTest::addColumn<bool>("plainEmpty");
    // Exactly eight bytes, so it can serve as plain text and as cipher text. Decrypting it gives
    // meaningless bytes but no refusal, as the row with the 256-byte key shows.
    const QByteArray block("8 bytes!");
    QTest::newRow("empty key") << QString() << block << true << true;
    QTest::newRow("empty data") << QStringLiteral("key") << QByteArray() << true << true;
    QTest::newRow("key of 257 bytes") << QString(257, QLatin1Char('k')) << block << true << true;
    QTest::newRow("key of 256 bytes") << QString(256, QLatin1Char('k')) << block << false << false;
    // Encryption pads the seven bytes to eight; decryption needs whole blocks and returns nothing.
    QTest::newRow("torn block") << QStringLiteral("key") << QByteArray("7 bytes") << false << true;
    // Each would be taken as "?", so that every such key encrypts alike.
    QTest::newRow("key outside Latin-1") << QStringLiteral("\u5bc6\u94a5") << block << true << true;
    QTest::newRow("Latin-1 key with one character beyond") << QStringLiteral("caf\u00e9\u20ac") << block << true << true;
}

void tst_Crypt::refusesBadInput()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, data);
    QFETCH(bool, cipherEmpty);
    QFETCH(bool, plainEmpty);
    QCOMPARE(tripleDES_cipher(key, data).isEmpty(), cipherEmpty);
    QCOMPARE(tripleDES_plain(key, data).isEmpty(), plainEmpty);
}

void tst_Crypt::sha1Vectors_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("digest");
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("a9993e364706816aba3e25717850c26c9cd0d89d");
    QTest::newRow("empty") << QByteArray("") << QByteArray("da39a3ee5e6b4b0d3255bfef95601890afd80709");
    // These 56 bytes, the end marker and the 8-byte length make 65, one more than a SHA-1 block
    // holds, so a second block is needed.
    QTest::newRow("two blocks") << QByteArray("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq")
                                << QByteArray("84983e441c3bd26ebaae4aa1f95129e5e54670f1");
}

void tst_Crypt::sha1Vectors()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, digest);
    // Only a pointer is handed over, so a row's text must not contain a zero byte. The result is
    // the raw 20 bytes, not hex.
    const QByteArray result = sha1_cipher(text.constData());
    QCOMPARE(result.size(), 20);
    QCOMPARE(result.toHex(), digest);
    // A null pointer gives an empty result, unlike an empty text, which has a digest.
    QVERIFY(sha1_cipher(nullptr).isEmpty());
}

void tst_Crypt::base64RoundTrip_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("one byte") << QByteArray("f") << QByteArray("Zg==");
    QTest::newRow("foobar") << QByteArray("foobar") << QByteArray("Zm9vYmFy");
    // 48 bytes make exactly one 64-character line: no line feed at the end.
    QTest::newRow("one full line") << QByteArray(48, 'a') << QByteArray("YWFh").repeated(16);
    // The first 48 bytes fill the line of 64 characters, and the remaining two become "YWE=" after
    // the line feed.
    QTest::newRow("two lines") << QByteArray(50, 'a') << QByteArray("YWFh").repeated(16) + "\nYWE=";
}

void tst_Crypt::base64RoundTrip()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, encoded);
    using namespace kelui::encpy;
    const std::string text = base64_encode(bytes.toStdString());
    QCOMPARE(QByteArray::fromStdString(text), encoded);
    QCOMPARE(QByteArray::fromStdString(base64_decode(text, true)), bytes);
    // replace() changes encoded itself, so this must stay below the comparison that needs the line
    // feeds.
    QCOMPARE(QByteArray::fromStdString(base64_decode(encoded.replace('\n', QByteArray()).toStdString(), false)), bytes);
}

// This brings a main() of its own, so the two test sources have to be built as separate programs.
QTEST_GUILESS_MAIN(tst_Crypt)
#include "tst_Crypt.moc"
