/*
 * Checks a label that stores its text and its punctuation apart and displays them joined, and that
 * turns mouse events into signals. The text tests compare the displayed string with the two stored
 * ones after using the label's own setters, Qt's setter and the property system. The signal tests
 * attach spies first, then send clicks or move the pointer, and count what arrived.
 */
#include "Label/Label.h"

#include <QSignalSpy>
#include <QTest>

// Lets the button travel through the test data table as a QVariant.
Q_DECLARE_METATYPE(Qt::MouseButton)

class tst_Label : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTextFollowedByPunctuation_data();
    void showsTextFollowedByPunctuation();
    void qtSetTextLeavesStoredStrings();
    void constructorTextIsStoredText();
    void pressesReportedAsSignals_data();
    void pressesReportedAsSignals();
    void enterAndLeaveReported();
};

void tst_Label::showsTextFollowedByPunctuation_data()
{
    QTest::addColumn<bool>("markFirst");

    QTest::newRow("text then mark") << false;
    QTest::newRow("mark then text") << true;
}

// Both orders must end in the same text, so each setter has to rebuild the display from both
// stored parts instead of appending to what is shown.
void tst_Label::showsTextFollowedByPunctuation()
{
    QFETCH(bool, markFirst);

    kelui::Label label;
    if (markFirst)
        label.SetPunctuation(QStringLiteral(":"));
    label.SetText(QStringLiteral("IPv4 Address"));
    if (!markFirst)
        label.SetPunctuation(QStringLiteral(":"));

    QCOMPARE(label.text(), QStringLiteral("IPv4 Address:"));
    QCOMPARE(label.GetText(), QStringLiteral("IPv4 Address"));
    QCOMPARE(label.GetPunctuation(), QStringLiteral(":"));
    // The property gives the stored text without the mark, like the getter.
    QCOMPARE(label.property("strText").toString(), QStringLiteral("IPv4 Address"));
}

void tst_Label::qtSetTextLeavesStoredStrings()
{
    kelui::Label label;
    label.SetText(QStringLiteral("Port"));
    label.SetPunctuation(QStringLiteral(":"));

    // This is Qt's setText, not the label's SetText: it changes what is shown and leaves the
    // stored text alone.
    label.setText(QStringLiteral("Other"));
    QCOMPARE(label.text(), QStringLiteral("Other"));
    QCOMPARE(label.GetText(), QStringLiteral("Port"));

    label.setProperty("strPunctuation", QStringLiteral("*"));
    // Setting the mark rebuilds the display from the stored Port, so Other, which was only
    // displayed, is lost.
    QCOMPARE(label.text(), QStringLiteral("Port*"));
}

void tst_Label::constructorTextIsStoredText()
{
    // The constructor has to fill the stored text as well as the displayed one; otherwise a later
    // change of punctuation would lose it.
    kelui::Label label(QStringLiteral("Mask"));
    QCOMPARE(label.text(), QStringLiteral("Mask"));
    QCOMPARE(label.GetText(), QStringLiteral("Mask"));
    QVERIFY(label.GetPunctuation().isEmpty());
}

void tst_Label::pressesReportedAsSignals_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<int>("expectedClicked");
    QTest::addColumn<int>("expectedDoubleClicked");

    QTest::newRow("left click") << Qt::LeftButton << false << 1 << 0;
    // The clicked signal does not depend on the left button.
    QTest::newRow("right click") << Qt::RightButton << false << 1 << 0;
    // The first click gives the one clicked signal; the double click that follows adds a
    // doubleClicked signal but no second clicked.
    QTest::newRow("double click") << Qt::LeftButton << true << 1 << 1;
}

void tst_Label::pressesReportedAsSignals()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, doubleClick);
    QFETCH(int, expectedClicked);
    QFETCH(int, expectedDoubleClicked);

    kelui::Label label(QStringLiteral("Name"));
    QSignalSpy clicked(&label, &kelui::Label::SignalMouseClicked);
    QSignalSpy doubleClicked(&label, &kelui::Label::SignalDoubleClicked);
    // A spy that failed to connect would count zero, which the rows expecting zero would accept.
    QVERIFY(clicked.isValid());
    QVERIFY(doubleClicked.isValid());

    // A double click arrives as press, release, double click, release.
    QTest::mouseClick(&label, button);
    if (doubleClick) {
        QTest::mouseDClick(&label, button);
        QTest::mouseRelease(&label, button);
    }

    QCOMPARE(clicked.count(), expectedClicked);
    QCOMPARE(doubleClicked.count(), expectedDoubleClicked);
}

void tst_Label::enterAndLeaveReported()
{
    QWidget window;
    window.resize(200, 100);
    auto* label = new kelui::Label(QStringLiteral("Name"), &window);
    label->setGeometry(10, 10, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Done before the spies exist, so an enter or leave caused by showing the window or by this
    // move is not counted.
    QTest::mouseMove(&window, QPoint(150, 80));

    QSignalSpy entered(label, &kelui::Label::SignalMouseEnter);
    QSignalSpy left(label, &kelui::Label::SignalMouseLeave);

    QTest::mouseMove(label, label->rect().center());
    // The comparison is made after one move into the label, so entering must report once and must
    // not report a leave.
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 0);

    QTest::mouseMove(&window, QPoint(150, 80));
    // Leaving must not raise the enter count again.
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 1);
}

QTEST_MAIN(tst_Label)
#include "tst_Label.moc"
