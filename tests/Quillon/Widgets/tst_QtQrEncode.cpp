/*
 * Checks a text-to-QR encoder and the widget that paints its symbols. Most tests set a text on a
 * fresh encoder, then read back the symbol width or a picture of a given size and compare it pixel
 * by pixel. The reference is the same symbol drawn at one pixel a module, so scaling, painting and
 * copying are judged against the encoder's own smallest picture. A width of 0 stands for "no
 * symbol" throughout, and such an encoder draws plain white. The saving tests work in a temporary
 * directory and check that a refused save leaves what was there before.
 */
#include "FullDisk.h"
#include "SpecialFiles.h"
#include "Widgets/QRWidget.h"
#include "Widgets/QtQrEncode.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using kelui::QtQrEncode;

namespace {

// Splits at mid-grey, so the same test serves the encoder's one-bit pictures and the colour
// picture grabbed from a widget.
bool isDark(const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 128; }

// The symbol at one pixel a module: the reference every larger picture is checked against.
QImage modulesOf(QtQrEncode& encoder) { return encoder.QRCode(encoder.QRWidth()); }

// Turns part of a row into text, so that a failed comparison prints the two patterns. The caller
// keeps columns within the picture's width, as pixel() needs valid coordinates.
QString rowOf(const QImage& modules, int row, int columns)
{
    QString text;
    for (int x = 0; x < columns; ++x)
        text += isDark(modules, x, row) ? QLatin1Char('#') : QLatin1Char('.');
    return text;
}

// A picture without pixels passes too, since neither loop runs.
bool allWhite(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (isDark(image, x, y))
                return false;
        }
    }
    return true;
}

}

// QTest runs the private slots as test functions, and a slot whose name ends in _data supplies the
// rows for its namesake.
class tst_QtQrEncode : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noSymbolBeforeText();
    void symbolWidthFollowsText_data();
    void symbolWidthFollowsText();
    void modulesScaleWithWhiteStrip_data();
    void modulesScaleWithWhiteStrip();
    void sizeBelowOneGivesNullImage_data();
    void sizeBelowOneGivesNullImage();
    void newTextReplacesSymbol();
    void savesPictureOnlyWithPathAndSize();
    void savedPictureReplacesOnlyARegularFile_data();
    void savedPictureReplacesOnlyARegularFile();
    void fullDiskKeepsTheOldPicture();
    void copiesOwnTheirSymbols();
    void widgetPaintsSymbolAndAlwaysNotifies();
};

void tst_QtQrEncode::noSymbolBeforeText()
{
    QtQrEncode encoder;
    // Width 0 is the sign for "no symbol", yet a picture can still be asked for and comes out
    // white.
    QCOMPARE(encoder.QRWidth(), 0);
    QVERIFY(encoder.stringValue().isEmpty());
    QVERIFY(allWhite(encoder.QRCode(50)));
}

void tst_QtQrEncode::symbolWidthFollowsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    // A QR symbol of version v is 17 + 4v modules wide: 21 for version 1 and 25 for version 2.
    QTest::newRow("five capitals: version 1") << QStringLiteral("HELLO") << 21;
    // The accented letter is one byte in Latin-1, so four bytes are encoded and version 1 is
    // enough.
    QTest::newRow("Latin-1 accent") << QStringLiteral("caf\u00e9") << 21;
    QTest::newRow("30 bytes: version 2") << QString(30, QLatin1Char('a')) << 25;
    // The largest QR symbol, version 40, holds 2953 bytes at most, so 3000 lower-case letters have
    // no symbol.
    QTest::newRow("3000 letters do not fit") << QString(3000, QLatin1Char('a')) << 0;
    // These characters have no Latin-1 form, and the encoder gives no symbol rather than one with
    // substitutes.
    QTest::newRow("outside Latin-1") << QStringLiteral("\u5bc6\u7801") << 0;
    // The library reads up to the first zero: the symbol would scan as "AB".
    QTest::newRow("embedded zero") << QString::fromLatin1("AB\0CD", 5) << 0;
    QTest::newRow("empty") << QString() << 0;
}

void tst_QtQrEncode::symbolWidthFollowsText()
{
    QFETCH(QString, text);
    QFETCH(int, width);
    QtQrEncode encoder;
    encoder.setString(text);
    // The text is kept as given even when no symbol can be made from it, so stringValue() does not
    // tell whether encoding worked; the width does.
    QCOMPARE(encoder.stringValue(), text);
    QCOMPARE(encoder.QRWidth(), width);
    if (width == 0)
        QVERIFY(allWhite(encoder.QRCode(100)));
}

void tst_QtQrEncode::modulesScaleWithWhiteStrip_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("module");
    // HELLO is 21 modules wide and modules are whole pixels: 108 / 21 = 5, which covers 105 pixels
    // and leaves 3 white ones at the right and bottom.
    QTest::newRow("108: 5-pixel modules, 3-pixel strip") << 108 << 5;
    QTest::newRow("100: 4-pixel modules, 16-pixel strip") << 100 << 4;
    // With fewer pixels than modules the division gives 0, so nothing is drawn and the picture is
    // all white.
    QTest::newRow("20: modules of size 0") << 20 << 0;
}

void tst_QtQrEncode::modulesScaleWithWhiteStrip()
{
    QFETCH(int, size);
    QFETCH(int, module);
    QtQrEncode encoder;
    encoder.setString(QStringLiteral("HELLO"));
    const QImage modules = modulesOf(encoder);
    // The top-left finder pattern: seven dark modules, then the light separator.
    QCOMPARE(rowOf(modules, 0, 8), QStringLiteral("#######."));
    // The second row of the finder pattern is a dark ring around light modules. Together with the
    // first row it shows that the reference is neither inverted nor shifted.
    QCOMPARE(rowOf(modules, 1, 8), QStringLiteral("#.....#."));

    const QImage image = encoder.QRCode(size);
    QCOMPARE(image.size(), QSize(size, size));
    QCOMPARE(image.format(), QImage::Format_Mono);
    const int covered = module * 21;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // The range checks come first for two reasons: they keep the lookup inside the 21 x 21
            // reference, and with module 0 they stop before the division by zero. At size 108, x =
            // 104 falls in module 20, while x = 105 is already in the white strip.
            const bool expected = x < covered && y < covered && isDark(modules, x / module, y / module);
            // Fails by hand so that the message names the first wrong pixel.
            if (isDark(image, x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
}

void tst_QtQrEncode::sizeBelowOneGivesNullImage_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("0") << 0;
    QTest::newRow("-5") << -5;
}

void tst_QtQrEncode::sizeBelowOneGivesNullImage()
{
    QFETCH(int, size);
    QtQrEncode encoder;
    encoder.setString(QStringLiteral("HELLO"));
    // Zero and negative sizes give a null image, unlike a missing symbol, which gives a white one.
    QVERIFY(encoder.QRCode(size).isNull());
}

void tst_QtQrEncode::newTextReplacesSymbol()
{
    QtQrEncode encoder;
    encoder.setString(QStringLiteral("HELLO"));
    const QImage first = encoder.QRCode(42);
    encoder.setString(QStringLiteral("WORLD"));
    QCOMPARE(encoder.QRWidth(), 21);
    // Both words give a symbol of 21 modules, so the width cannot show the change and the pictures
    // have to be compared.
    QVERIFY(encoder.QRCode(42) != first);
    // A text that does not fit must also drop the symbol of the text before it.
    encoder.setString(QString(3000, QLatin1Char('a')));
    QCOMPARE(encoder.QRWidth(), 0);
}

void tst_QtQrEncode::savesPictureOnlyWithPathAndSize()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QtQrEncode encoder;
    encoder.setString(QStringLiteral("HELLO"));
    const QString path = dir.filePath(QStringLiteral("code.png"));
    QVERIFY(!encoder.saveImage(QString(), 100));
    QVERIFY(!encoder.saveImage(path, 0));
    // Checked before the successful save below, to show that the refused size did not leave an
    // empty file behind.
    QVERIFY(!QFile::exists(path));
    QVERIFY(!encoder.saveImage(dir.filePath(QStringLiteral("missing/code.png")), 100));

    QVERIFY(encoder.saveImage(path, 105));
    // The PNG reader may pick another pixel format, and QImage treats images of different formats
    // as unequal, hence the conversion.
    const QImage saved(path);
    QCOMPARE(saved.convertToFormat(QImage::Format_Mono), encoder.QRCode(105));
}

void tst_QtQrEncode::savedPictureReplacesOnlyARegularFile_data() { addSpecialWriteRows(); }

void tst_QtQrEncode::savedPictureReplacesOnlyARegularFile()
{
    QFETCH(SpecialFile, kind);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QtQrEncode encoder;
    encoder.setString(QStringLiteral("HELLO"));
    const SpecialFileAt special(kind, dir.filePath(QStringLiteral("code.png")));
    // Without the special file in place, a refusal further down would prove nothing.
    QVERIFY(special.isMade());
    expectWriteRefusal(kind, QStringLiteral("code.png"));
    QVERIFY(!encoder.saveImage(dir.filePath(QStringLiteral("code.png")), 105));
    QVERIFY(special.isUnchanged());
}

void tst_QtQrEncode::fullDiskKeepsTheOldPicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QtQrEncode encoder;
    encoder.setString(QStringLiteral("HELLO"));
    const QString path = dir.filePath(QStringLiteral("code.png"));
    QVERIFY(encoder.saveImage(path, 63));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    // Another text and another size, so the new picture cannot have the same bytes as the old one.
    encoder.setString(QStringLiteral("WORLD"));
    ChildSettings settings;
    settings.fileSizeLimit = 0;
    // The outcome is packed into one byte array: whether the save was refused, whether the old
    // bytes are still there, and which files the directory holds. The listing would reveal a
    // half-written temporary file next to code.png.
    const QByteArray report = runInChild(settings, [&] {
        const bool saved = encoder.saveImage(path, 105);
        QFile after(path);
        const QByteArray content = after.open(QIODevice::ReadOnly) ? after.readAll() : QByteArray();
        return QByteArray(saved ? "saved" : "refused") + (content == old ? ", the old picture" : ", " + QByteArray::number(content.size()) + " bytes") + "; "
            + QDir(dir.path()).entryList(QDir::Files).join(QLatin1Char(',')).toUtf8();
    });
    QCOMPARE(report, QByteArray("refused, the old picture; code.png"));
}

void tst_QtQrEncode::copiesOwnTheirSymbols()
{
    auto original = std::make_unique<QtQrEncode>();
    original->setString(QStringLiteral("HELLO"));
    const QImage expected = original->QRCode(63);
    QtQrEncode copy(*original);
    // The original is destroyed before the copy is read, so a symbol shared between the two would
    // show up here.
    original.reset();
    QCOMPARE(copy.stringValue(), QStringLiteral("HELLO"));
    QCOMPARE(copy.QRWidth(), 21);
    QCOMPARE(copy.QRCode(63), expected);

    QtQrEncode other;
    // Gives the target a 25-module symbol first, so the assignment has to replace one that exists.
    // Changing the source afterwards shows that the two stay independent.
    other.setString(QString(30, QLatin1Char('a')));
    other = copy;
    copy.setString(QStringLiteral("WORLD"));
    QCOMPARE(other.QRWidth(), 21);
    QCOMPARE(other.QRCode(63), expected);
}

void tst_QtQrEncode::widgetPaintsSymbolAndAlwaysNotifies()
{
    kelui::QRWidget widget;
    // Gives each of the 21 modules 5 pixels, so module 20 is sampled at 20 * 5 + 2 = 102.
    widget.resize(105, 105);
    QSignalSpy changes(&widget, &kelui::QRWidget::textChanged);
    QVERIFY(changes.isValid());
    widget.setText(QStringLiteral("HELLO"));
    // Setting the same text again must still emit the signal, hence the count of 2.
    widget.setText(QStringLiteral("HELLO"));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(1).at(0).toString(), QStringLiteral("HELLO"));
    QCOMPARE(widget.property("text").toString(), QStringLiteral("HELLO"));

    QtQrEncode reference;
    reference.setString(QStringLiteral("HELLO"));
    const QImage modules = modulesOf(reference);
    const QImage shown = widget.grab().toImage();
    // Module centres: the outline pen only touches module edges.
    for (int row = 0; row < 21; ++row) {
        for (int column = 0; column < 21; ++column)
            QCOMPARE(isDark(shown, column * 5 + 2, row * 5 + 2), isDark(modules, column, row));
    }
}

// The class with Q_OBJECT is declared in this .cpp, so the generated moc code has to be included
// after it.
QTEST_MAIN(tst_QtQrEncode)
#include "tst_QtQrEncode.moc"
