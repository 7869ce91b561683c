/*
 * Checks the toolkit-wide text codec and locale, the conversions that fall back on that codec, and
 * the event that carries a tip state. The codec and locale belong to the process, so what one test
 * sets stays set for the next. Qt Test runs the slots in the order they are declared, which makes
 * that order part of the tests.
 */
#include "InitGuiModule.h"
#include "PublicControlFunc.h"

#include <QTest>
#include <QTextCodec>

class tst_InitGuiModule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs first: the defaults hold only until a test replaces them.
    void defaultsAreSystemCodecAndLocale();
    void localeIsReplacedByACopy();
    void nullCodecIsRefused();
    void convertsInGivenOrToolkitCodec_data();
    void convertsInGivenOrToolkitCodec();
    void convertToUnicodeOfNullIsEmpty();
    void toolkitEventCarriesItsState();
};

void tst_InitGuiModule::defaultsAreSystemCodecAndLocale()
{
    QCOMPARE(kelui::GetGuiTextCodec(), QTextCodec::codecForLocale());
    QCOMPARE(kelui::GetGuiLocale(), QLocale::system());
}

void tst_InitGuiModule::localeIsReplacedByACopy()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    kelui::InitGuiLocale(english);
    QCOMPARE(kelui::GetGuiLocale(), english);

    QLocale copy = kelui::GetGuiLocale();
    // The number options are changed on the copy alone: if it shared state with the toolkit's
    // locale, the options read back below would differ from those of english.
    copy.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    QCOMPARE(kelui::GetGuiLocale().numberOptions(), english.numberOptions());
}

void tst_InitGuiModule::nullCodecIsRefused()
{
#ifndef QT_NO_DEBUG
    // QSKIP returns from the function, so the rest runs only in builds that define QT_NO_DEBUG.
    QSKIP("A null codec trips the debug assertion.");
#endif
    QTextCodec* latin1 = QTextCodec::codecForName("ISO-8859-1");
    kelui::InitGuiTextCodec(latin1);
    kelui::InitGuiTextCodec(nullptr);
    QCOMPARE(kelui::GetGuiTextCodec(), latin1);
}

void tst_InitGuiModule::convertsInGivenOrToolkitCodec_data()
{
    QTest::addColumn<QByteArray>("toolkitCodec");
    QTest::addColumn<QByteArray>("givenCodec");
    QTest::addColumn<QByteArray>("bytes");

    // One text of two characters in both encodings, four bytes against six, so a conversion in the
    // wrong codec cannot match.
    const QByteArray gbk("\xd6\xd0\xce\xc4");
    const QByteArray utf8("\xe4\xb8\xad\xe6\x96\x87");
    QTest::newRow("toolkit codec when none given") << QByteArray("GB2312") << QByteArray() << gbk;
    QTest::newRow("given codec over toolkit codec") << QByteArray("GB2312") << QByteArray("UTF-8") << utf8;
    QTest::newRow("another toolkit codec") << QByteArray("UTF-8") << QByteArray() << utf8;
}

void tst_InitGuiModule::convertsInGivenOrToolkitCodec()
{
    QFETCH(QByteArray, toolkitCodec);
    QFETCH(QByteArray, givenCodec);
    QFETCH(QByteArray, bytes);

    kelui::InitGuiTextCodec(QTextCodec::codecForName(toolkitCodec));
    // An empty name stands for no codec given; the conversions then get nullptr and must use the
    // toolkit's.
    QTextCodec* codec = givenCodec.isEmpty() ? nullptr : QTextCodec::codecForName(givenCodec);
    const QString text = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87");

    QCOMPARE(kelui::ConvertFromUnicode(text, codec), bytes);
    QCOMPARE(kelui::ConvertToUnicode(bytes.constData(), codec), text);
}

void tst_InitGuiModule::convertToUnicodeOfNullIsEmpty() { QVERIFY(kelui::ConvertToUnicode(nullptr).isEmpty()); }

void tst_InitGuiModule::toolkitEventCarriesItsState()
{
    const kelui::GUIToolkEvent event(kelui::GUIToolkEvent::PSWTipHide);
    QCOMPARE(event.type(), QEvent::User);
    QCOMPARE(int(event.type()), 1000);
    QCOMPARE(event.GetStateType(), kelui::GUIToolkEvent::PSWTipHide);
    QCOMPARE(int(event.GetStateType()), 1);

    const kelui::GUIToolkEvent copy(event);
    QCOMPARE(copy.type(), QEvent::User);
    QCOMPARE(copy.GetStateType(), kelui::GUIToolkEvent::PSWTipHide);

    // Starts from the other state, so the check passes only if the assignment carries the state
    // over.
    kelui::GUIToolkEvent assigned(kelui::GUIToolkEvent::PSWTipShow);
    assigned = event;
    QCOMPARE(assigned.GetStateType(), kelui::GUIToolkEvent::PSWTipHide);
}

QTEST_GUILESS_MAIN(tst_InitGuiModule)
#include "tst_InitGuiModule.moc"
