/*
 * Checks what a push button hands to its style for drawing, which tooltip it shows and which hover
 * signals it emits. For text and icon decisions a RecordingButtonStyle keeps the
 * QStyleOptionButton of each draw, and grab() forces the paint that fills it. The size-hint test
 * looks at real pixels instead, and the tooltip and hover tests send events straight to the
 * widget.
 */
#include "Button/PushButton.h"

#include "RecordingButtonStyle.h"

#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

using kelui::PushButton;

class tst_PushButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsAmpersandsAsCharacters_data();
    void drawsAmpersandsAsCharacters();
    void dropsIconWhenTextDoesNotFit_data();
    void dropsIconWhenTextDoesNotFit();
    void keepsIconAtItsOwnSize_data();
    void keepsIconAtItsOwnSize();
    void showsCustomToolTip();
    void emptyCustomToolTipLeavesQtToolTip();
    void reportsEnterAndLeave();

private:
    static QPixmap iconPixmap()
    {
        QPixmap pixmap(16, 16);
        // One solid colour lets keepsIconAtItsOwnSize() find the icon by comparing pixels.
        pixmap.fill(Qt::blue);
        return pixmap;
    }
};

void tst_PushButton::drawsAmpersandsAsCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("drawnText");

    // Qt's mnemonic drawing takes a single ampersand as an underline marker and a doubled one as a
    // literal character, so "&File" has to reach the style as "&&File".
    QTest::newRow("mnemonic") << QStringLiteral("&File") << QStringLiteral("&&File");
    QTest::newRow("several") << QStringLiteral("Save & Exit & Close") << QStringLiteral("Save && Exit && Close");
    QTest::newRow("none") << QStringLiteral("Save") << QStringLiteral("Save");
}

void tst_PushButton::drawsAmpersandsAsCharacters()
{
    QFETCH(QString, text);
    QFETCH(QString, drawnText);

    // setStyle() does not take ownership. The style is declared before the button so that it is
    // destroyed after it.
    RecordingButtonStyle style;
    PushButton button(text);
    button.setStyle(&style);
    button.grab();

    QCOMPARE(style.drawn.size(), 1);
    QCOMPARE(style.drawn.first().text, drawnText);
    // The doubling applies to the drawn copy alone; text() still returns what the caller set.
    QCOMPARE(button.text(), text);
}

void tst_PushButton::dropsIconWhenTextDoesNotFit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("extraWidth");
    QTest::addColumn<bool>("iconDrawn");

    // extraWidth is what the contents rectangle holds beyond icon, text and the 4-pixel gap.
    QTest::newRow("room to spare") << QStringLiteral("Export devices") << 40 << true;
    QTest::newRow("one pixel over") << QStringLiteral("Export devices") << 1 << true;
    // The icon needs at least one pixel to spare: at exactly the needed width it is already
    // dropped.
    QTest::newRow("exactly full") << QStringLiteral("Export devices") << 0 << false;
    QTest::newRow("too narrow") << QStringLiteral("Export devices") << -30 << false;
    // Without text there is nothing to make room for, so the icon stays even when the width is 30
    // pixels short.
    QTest::newRow("empty text keeps icon") << QString() << -30 << true;
}

void tst_PushButton::dropsIconWhenTextDoesNotFit()
{
    QFETCH(QString, text);
    QFETCH(int, extraWidth);
    QFETCH(bool, iconDrawn);

    RecordingButtonStyle style;
    PushButton button(QIcon(iconPixmap()), text);
    button.setStyle(&style);
    button.setIconSize(QSize(16, 16));

    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    option.rect = QRect(0, 0, 200, 30);
    // The style's frame is measured on a trial rectangle 200 pixels wide: whatever the contents
    // rectangle lacks of 200 is frame. Adding it back below makes extraWidth count contents pixels
    // whatever style is in use.
    const int frame = option.rect.width() - style.subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    // A text 80 pixels wide would need 16 + 80 + 4 = 100 pixels of contents, so the row with 1
    // extra gives 101 and the row with -30 gives 70.
    const int needed = 16 + button.fontMetrics().boundingRect(text).width() + 4;
    // The lower bound matters for the empty text: 16 + 0 + 4 - 30 is -10, which a thin frame may
    // not lift above zero.
    button.setFixedSize(qMax(1, needed + extraWidth + frame), 30);
    button.grab();

    QCOMPARE(style.drawn.size(), 1);
    QCOMPARE(!style.drawn.first().icon.isNull(), iconDrawn);
}

void tst_PushButton::keepsIconAtItsOwnSize_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleSheet");

    // This padding and border take 2 * 14 + 2 * 1 = 30 pixels of the width, which the size hint
    // has to include on top of icon and text.
    const QString skinPadding = QStringLiteral("QPushButton { padding: 0px 14px; border: 1px solid #B5BDC8; }");
    for (const QString& text : { QStringLiteral("Command"), QStringLiteral("Event Recording"), QStringLiteral("Continuous"),
             QStringLiteral("\u547D\u4EE4\u5F55\u50CF"), QStringLiteral("Wide W"), QStringLiteral("ff") }) {
        QTest::newRow(qPrintable(text + QStringLiteral(", style"))) << text << QString();
        QTest::newRow(qPrintable(text + QStringLiteral(", skin's padding"))) << text << skinPadding;
    }
}

// A layout with no room to spare gives a button its size hint: there the icon must still fit.
void tst_PushButton::keepsIconAtItsOwnSize()
{
    QFETCH(QString, text);
    QFETCH(QString, styleSheet);

    PushButton button(QIcon(iconPixmap()), text);
    button.setStyleSheet(styleSheet);
    button.setIconSize(QSize(16, 16));
    // Polishing applies the style sheet now; otherwise the size hint could be taken before the
    // padding counts.
    button.ensurePolished();
    button.setFixedSize(button.sizeHint());
    const QImage shown = button.grab().toImage();
    bool iconShown = false;
    // The search stops at the first pixel that is exactly the icon's blue, and the message below
    // gives the button's width if none is found.
    for (int y = 0; y < shown.height() && !iconShown; ++y)
        for (int x = 0; x < shown.width() && !iconShown; ++x)
            iconShown = shown.pixelColor(x, y) == QColor(Qt::blue);
    QVERIFY2(iconShown, qPrintable(QStringLiteral("%1 px wide").arg(button.width())));
}

void tst_PushButton::showsCustomToolTip()
{
    PushButton button(QStringLiteral("Go"));
    // Both tips are set so that the text shown tells which one won.
    button.setToolTip(QStringLiteral("Qt's own"));
    button.setCustomToolTip(QStringLiteral("Custom text"));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    // Sending the help event directly skips the hover delay and does not depend on where the real
    // pointer is.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
    QVERIFY(QCoreApplication::sendEvent(&button, &help));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Custom text"));
    // The tooltip is shared by the whole application, so it is dismissed before another test looks
    // at it.
    QToolTip::hideText();
}

void tst_PushButton::emptyCustomToolTipLeavesQtToolTip()
{
    PushButton button(QStringLiteral("Go"));
    button.setToolTip(QStringLiteral("Qt's own"));
    button.setCustomToolTip(QStringLiteral("Custom text"));
    // Setting a text first and clearing it afterwards shows that an empty string undoes an earlier
    // custom tip.
    button.setCustomToolTip(QString());
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&button, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Qt's own"));
    QToolTip::hideText();
}

void tst_PushButton::reportsEnterAndLeave()
{
    PushButton button(QStringLiteral("Go"));
    QSignalSpy enterSpy(&button, &PushButton::SignalMouseEnter);
    QSignalSpy leaveSpy(&button, &PushButton::SignalMouseLeave);
    // A spy whose signal failed to connect would count 0 for ever, which the zero checks below
    // could not tell from a correct result.
    QVERIFY(enterSpy.isValid());
    QVERIFY(leaveSpy.isValid());

    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(&button, &enter);
    QCOMPARE(enterSpy.count(), 1);
    // Both spies are checked after each event, so a signal sent for the wrong event shows up as
    // well.
    QCOMPARE(leaveSpy.count(), 0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QCOMPARE(enterSpy.count(), 1);
    QCOMPARE(leaveSpy.count(), 1);
}

QTEST_MAIN(tst_PushButton)
#include "tst_PushButton.moc"
