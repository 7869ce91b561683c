/*
 * Checks an about box that is a menu action carrying its own widget: its texts, its size, the
 * build number, the buttons and who owns the widget. Form parts are looked up by object name
 * inside the content widget. Cases that depend on visibility, layout or clicks put the action into
 * a QMenu and pop it up first, since the parts become visible only with the menu. The
 * application's style sheet is the one state the cases share, and it is reset after each of them.
 */
#include "Dialogs/DialogAbout.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using kelui::DialogAbout;

namespace {

// Returns null for an unknown name, which the cases that check for a part's presence rely on.
QWidget* part(const DialogAbout& about, const char* name) { return about.getContentWidget()->findChild<QWidget*>(QLatin1String(name)); }

// The name has to belong to a QLabel of the form, because the lookup result is used without a
// check.
QString labelText(const DialogAbout& about, const char* name) { return about.getContentWidget()->findChild<QLabel*>(QLatin1String(name))->text(); }

QString buttonText(const DialogAbout& about, const char* name) { return about.getContentWidget()->findChild<QPushButton*>(QLatin1String(name))->text(); }

// popup() returns at once, unlike exec(), so the case can go on while the menu is open. The wait
// is needed because visibility and geometry count only once the window is exposed; false means
// that it did not appear in time.
bool popUp(QMenu& menu)
{
    menu.popup(QPoint(40, 40));
    return QTest::qWaitForWindowExposed(&menu);
}

}

class tst_DialogAbout : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each data row, also after a failed one. Without it the 20pt sheet
    // of one row would widen the boxes of the cases that follow.
    void cleanup() { qApp->setStyleSheet(QString()); }
    void contentWidgetIsTheActionsNamedFixedForm();
    void freshBoxShowsBuildText();
    void settersFillTheLines();
    void boxWidensToItsLongestLine_data();
    void boxWidensToItsLongestLine();
    void buildNumberFromCompilerDate_data();
    void buildNumberFromCompilerDate();
    void bottomButtonsHideTogether();
    void buttonVisibilitySetsTheLines_data();
    void buttonVisibilitySetsTheLines();
    void buttonClicksSignalOnlyTheirOwn_data();
    void buttonClicksSignalOnlyTheirOwn();
    void contentWidgetDiesWithTheAction();
};

void tst_DialogAbout::contentWidgetIsTheActionsNamedFixedForm()
{
    DialogAbout about;
    QWidget* content = about.getContentWidget();
    QVERIFY(content);
    QCOMPARE(about.defaultWidget(), content);
    QVERIFY(content->inherits("kelui::Widget"));
    QCOMPARE(content->objectName(), QStringLiteral("AboutDialog_ID_FX_CANNOT_BE_MULTI"));
    QCOMPARE(content->windowTitle(), QStringLiteral("About"));
    // Equal minimum and maximum sizes are what makes the form fixed.
    QCOMPARE(content->minimumSize(), QSize(288, 134));
    QCOMPARE(content->maximumSize(), QSize(288, 134));
    for (const char* name : { "AboutWidget", "SoftIcon", "m_conerBtn", "aboutLine1", "aboutLine2", "aboutbtn1", "aboutbtn2" })
        QVERIFY2(part(about, name), name);
    QCOMPARE(part(about, "SoftIcon")->size(), QSize(40, 40));
}

void tst_DialogAbout::freshBoxShowsBuildText()
{
    DialogAbout about;
    // TextLabel and PushButton are the texts that Qt Designer gives new widgets; they stay until a
    // setter replaces them.
    QCOMPARE(labelText(about, "m_labNameValue"), QStringLiteral("TextLabel"));
    for (const char* name : { "m_conerBtn", "aboutbtn1", "aboutbtn2" })
        QCOMPARE(buttonText(about, name), QStringLiteral("PushButton"));

    // Takes the eight digits after Build as a date, so 20181022 is read as 22 October 2018. The
    // text starts with a blank, which the pattern requires.
    const QRegularExpressionMatch build = QRegularExpression(QStringLiteral("^ v2\\.0\\.0\\.3 Build(\\d{8})$")).match(labelText(about, "m_labVersionValue"));
    QVERIFY2(build.hasMatch(), qPrintable(labelText(about, "m_labVersionValue")));
    const QDate built = QDate::fromString(build.captured(1), QStringLiteral("yyyyMMdd"));
    // Eight digits need not form a date: 20181322 would match the pattern but fail here for its
    // month 13.
    QVERIFY(built.isValid());
    QVERIFY(built <= QDate::currentDate());
}

void tst_DialogAbout::settersFillTheLines()
{
    DialogAbout about;
    about.SetNameValue(QStringLiteral("Probe"));
    about.SetVersionValue(QStringLiteral("v1.2"));
    about.SetBtn1Text(QStringLiteral("Licence"));
    about.SetBtn2Text(QStringLiteral("Website"));
    about.setConerText(QStringLiteral("Help"));

    // The name and version setters put a prefix before the value, while the button setters below
    // use the text as it is.
    QCOMPARE(labelText(about, "m_labNameValue"), QStringLiteral("Name: Probe"));
    QCOMPARE(labelText(about, "m_labVersionValue"), QStringLiteral("Version: v1.2"));
    QCOMPARE(buttonText(about, "aboutbtn1"), QStringLiteral("Licence"));
    QCOMPARE(buttonText(about, "aboutbtn2"), QStringLiteral("Website"));
    QCOMPARE(buttonText(about, "m_conerBtn"), QStringLiteral("Help"));
}

void tst_DialogAbout::boxWidensToItsLongestLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("styleSheet");
    // True where the box must keep its 288 px, false where it must grow.
    QTest::addColumn<bool>("designedWidth");

    const QString longLine = QStringLiteral("V3.0.0.50 build 20181022_049, a release for every site of the network");
    QTest::newRow("lines that fit") << QStringLiteral("Probe") << QStringLiteral("v1.2") << QString() << true;
    QTest::newRow("a long version line") << QStringLiteral("Probe") << longLine << QString() << false;
    QTest::newRow("a long name line") << longLine << QStringLiteral("v1.2") << QString() << false;
    // The skin's sheet gives the lines their fonts: the width follows the font the sheet gives.
    QTest::newRow("a short line in the sheet's large font") << QStringLiteral("Probe") << QStringLiteral("V3.0.0.50 build 20181022_049")
                                                            << QStringLiteral("QLabel#m_labVersionValue { font-size: 20pt; }") << false;
}

// A line longer than the box was drawn for widens it, in the font the line is shown in: the
// English version line lost its last glyph at the fixed 288 px. The height stays.
void tst_DialogAbout::boxWidensToItsLongestLine()
{
    QFETCH(QString, name);
    QFETCH(QString, version);
    QFETCH(QString, styleSheet);
    QFETCH(bool, designedWidth);

    // Set before the menu and the box exist, so that their widgets have the sheet's font when the
    // width is worked out.
    qApp->setStyleSheet(styleSheet);
    QMenu menu;
    DialogAbout about(&menu);
    menu.addAction(&about);
    about.SetNameValue(name);
    about.SetVersionValue(version);
    QVERIFY(popUp(menu));

    QWidget* content = about.getContentWidget();
    // The box must still be of fixed size after it has grown.
    QCOMPARE(content->minimumSize(), content->maximumSize());
    QCOMPARE(content->height(), 134);
    // Compares two truths: rows that fit need exactly 288 px, the others need any other width.
    // With the next check, those others must be wider than 288.
    QCOMPARE(content->width() == 288, designedWidth);
    QVERIFY(content->width() >= 288);
    for (const char* line : { "m_labNameValue", "m_labVersionValue" }) {
        const auto* label = static_cast<QLabel*>(part(about, line));
        // A label narrower than its size hint would cut off its text.
        QVERIFY2(label->width() >= label->sizeHint().width(),
            qPrintable(QStringLiteral("%1: %2 px for %3").arg(QLatin1String(line)).arg(label->width()).arg(label->sizeHint().width())));
        // The label may sit inside nested widgets, so its corner is mapped to the content widget
        // first. A label wide enough for its text but reaching past the edge of the box fails
        // here.
        QVERIFY(content->rect().contains(QRect(label->mapTo(content, QPoint()), label->size())));
    }
}

void tst_DialogAbout::buildNumberFromCompilerDate_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<uint>("number");

    // The text has the form of the compiler's __DATE__, and the number is year, month and day in a
    // row: 2018 * 10000 + 10 * 100 + 22 = 20181022.
    QTest::newRow("two-digit day") << QStringLiteral("Oct 22 2018") << 20181022u;
    // __DATE__ pads a one-digit day with a blank, and the number has to fill that place with a
    // zero: 3 becomes 03.
    QTest::newRow("one-digit day with leading blank") << QStringLiteral("Feb  3 2021") << 20210203u;
    QTest::newRow("January") << QStringLiteral("Jan 01 2000") << 20000101u;
    QTest::newRow("December") << QStringLiteral("Dec 31 1999") << 19991231u;
    QTest::newRow("May") << QStringLiteral("May  9 2024") << 20240509u;
    // Text that cannot be read as a date gives 0 instead of a partly filled number.
    QTest::newRow("unknown month") << QStringLiteral("Foo 12 2020") << 0u;
    QTest::newRow("too short") << QStringLiteral("Oct 22 18") << 0u;
}

void tst_DialogAbout::buildNumberFromCompilerDate()
{
    QFETCH(QString, date);
    QFETCH(uint, number);
    QCOMPARE(DialogAbout::buildNumber(date), number);
}

void tst_DialogAbout::bottomButtonsHideTogether()
{
    QMenu menu;
    DialogAbout about(&menu);
    menu.addAction(&about);
    QVERIFY(popUp(menu));
    for (const char* name : { "aboutLine1", "aboutLine2", "aboutbtn1", "aboutbtn2" })
        QVERIFY2(part(about, name)->isVisible(), name);

    about.setBottomBtnsVisible(false);
    for (const char* name : { "aboutLine1", "aboutLine2", "aboutbtn1", "aboutbtn2" })
        QVERIFY2(part(about, name)->isHidden(), name);
    // Hiding the bottom buttons must leave the corner button alone and must not close the open
    // menu.
    QVERIFY(part(about, "m_conerBtn")->isVisible());
    QVERIFY(menu.isVisible());

    about.setBottomBtnsVisible(true);
    for (const char* name : { "aboutLine1", "aboutLine2", "aboutbtn1", "aboutbtn2" })
        QVERIFY2(part(about, name)->isVisible(), name);
}

// The rows fit one rule, applied when the setter is called: the first line shows if this button is
// asked for or the other one is visible, the second only if both hold. On an open popup, hiding
// one button gives true and false.
void tst_DialogAbout::buttonVisibilitySetsTheLines_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("line1");
    QTest::addColumn<bool>("line2");

    // A button counts as visible only while the popup shows it.
    for (int button : { 1, 2 }) {
        const QByteArray tag = "button " + QByteArray::number(button) + ": ";
        QTest::newRow(tag + "hidden on a shown popup") << button << true << false << true << false;
        QTest::newRow(tag + "shown on a shown popup") << button << true << true << true << true;
        // The other button is not yet visible at the time of the call, so the second line stays
        // hidden even though both buttons appear later.
        QTest::newRow(tag + "shown before the popup") << button << false << true << true << false;
        QTest::newRow(tag + "hidden before the popup") << button << false << false << false << false;
    }
}

void tst_DialogAbout::buttonVisibilitySetsTheLines()
{
    QFETCH(int, button);
    QFETCH(bool, shown);
    QFETCH(bool, visible);
    QFETCH(bool, line1);
    QFETCH(bool, line2);

    QMenu menu;
    DialogAbout about(&menu);
    menu.addAction(&about);
    if (shown)
        QVERIFY(popUp(menu));
    if (button == 1)
        about.setBtn1Visible(visible);
    else
        about.setBtn2Visible(visible);
    // The popup opens after the setter in these rows, and the lines are checked as the earlier
    // call left them.
    if (!shown)
        QVERIFY(popUp(menu));

    QCOMPARE(part(about, "aboutLine1")->isVisible(), line1);
    QCOMPARE(part(about, "aboutLine2")->isVisible(), line2);
    QCOMPARE(part(about, button == 1 ? "aboutbtn1" : "aboutbtn2")->isVisible(), visible);
    // The button that was not touched has to be visible in each row, including those where both
    // lines are hidden.
    QVERIFY(part(about, button == 1 ? "aboutbtn2" : "aboutbtn1")->isVisible());
}

void tst_DialogAbout::buttonClicksSignalOnlyTheirOwn_data()
{
    QTest::addColumn<QString>("button");
    // Index of the one spy that must count the click: 0 and 1 for the bottom buttons, 2 for the
    // corner.
    QTest::addColumn<int>("signal");

    QTest::newRow("first bottom button") << QStringLiteral("aboutbtn1") << 0;
    QTest::newRow("second bottom button") << QStringLiteral("aboutbtn2") << 1;
    QTest::newRow("corner button") << QStringLiteral("m_conerBtn") << 2;
}

void tst_DialogAbout::buttonClicksSignalOnlyTheirOwn()
{
    QFETCH(QString, button);
    QFETCH(int, signal);

    QMenu menu;
    DialogAbout about(&menu);
    menu.addAction(&about);
    QSignalSpy first(&about, &DialogAbout::siganlBtn1Clicked);
    QSignalSpy second(&about, &DialogAbout::siganlBtn2Clicked);
    QSignalSpy corner(&about, &DialogAbout::signalConerBtnClicked);
    // A spy without a connection would count 0 and so pass for a signal that rightly stayed
    // silent.
    QVERIFY(first.isValid() && second.isValid() && corner.isValid());
    QVERIFY(popUp(menu));

    auto* target = about.getContentWidget()->findChild<QPushButton*>(button);
    QVERIFY(target && target->isVisible());
    QTest::mouseClick(target, Qt::LeftButton);

    QCOMPARE(first.count(), signal == 0 ? 1 : 0);
    QCOMPARE(second.count(), signal == 1 ? 1 : 0);
    QCOMPARE(corner.count(), signal == 2 ? 1 : 0);
    // A click on a button inside the action must not close the menu, as choosing an ordinary entry
    // would.
    QVERIFY(menu.isVisible());
}

void tst_DialogAbout::contentWidgetDiesWithTheAction()
{
    // Shown and closed in a menu that dies first, as in a window being closed: the widget goes back
    // to the action, which frees it.
    auto about = std::make_unique<DialogAbout>();
    // The QPointer becomes null when the widget is deleted, which lets the case look at it after
    // its owner is gone.
    const QPointer<QWidget> content = about->getContentWidget();
    {
        QMenu menu;
        menu.addAction(about.get());
        QVERIFY(popUp(menu));
        // While the action is in the menu, the widget is the menu's child, and a parent deletes
        // its children. It has to be handed back before the menu is gone.
        QCOMPARE(content->parentWidget(), &menu);
    }
    // The inner block has destroyed the menu by now; the widget must have outlived it and have no
    // parent.
    QVERIFY(content);
    QVERIFY(!content->parentWidget());
    about.reset();
    QVERIFY(!content);
}

// Creates the QApplication that the widgets and the qApp call in cleanup() need.
QTEST_MAIN(tst_DialogAbout)
#include "tst_DialogAbout.moc"
