/*
 * Checks a check box that carries a custom tool tip beside Qt's own one. Each test runs once per
 * row of its _data function and builds a new box, so no checked state carries over between rows.
 * One test sends the box a tool tip event and reads the outcome back from QToolTip; the other
 * toggles the box by mouse or keyboard and counts the signals.
 */
#include "CheckWidget/CheckBox.h"

#include <QHelpEvent>
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>

using kelui::CheckBox;

class tst_CheckBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void customToolTipTakesPrecedence_data();
    void customToolTipTakesPrecedence();
    void togglesByMouseAndSpace_data();
    void togglesByMouseAndSpace();
};

void tst_CheckBox::customToolTipTakesPrecedence_data()
{
    QTest::addColumn<QString>("customText");
    QTest::addColumn<QString>("expectedTip");

    QTest::newRow("custom text") << QStringLiteral("Remember the password") << QStringLiteral("Remember the password");
    QTest::newRow("empty custom text") << QString() << QStringLiteral("Qt's own");
}

void tst_CheckBox::customToolTipTakesPrecedence()
{
    QFETCH(QString, customText);
    QFETCH(QString, expectedTip);

    CheckBox box(QStringLiteral("Remember"));
    box.setToolTip(QStringLiteral("Qt's own"));
    box.setCustomToolTip(QStringLiteral("stale"));
    // Replaces a custom text that is already set. With the null text of the second row the box
    // must fall back to Qt's own tip, so clearing has to undo "stale" and not merely cope with a
    // text that was never set.
    box.setCustomToolTip(customText);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    const QPoint pos = box.rect().center();
    QHelpEvent help(QEvent::ToolTip, pos, box.mapToGlobal(pos));
    QVERIFY(QCoreApplication::sendEvent(&box, &help));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), expectedTip);
    // The tip belongs to the application and not to the box, so it is dismissed before the next
    // row waits for its own.
    QToolTip::hideText();
}

void tst_CheckBox::togglesByMouseAndSpace_data()
{
    QTest::addColumn<bool>("byKeyboard");

    QTest::newRow("mouse click") << false;
    QTest::newRow("space key") << true;
}

void tst_CheckBox::togglesByMouseAndSpace()
{
    QFETCH(bool, byKeyboard);

    CheckBox box(QStringLiteral("Remember"));
    box.setCustomToolTip(QStringLiteral("Remember the password"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QSignalSpy stateChanged(&box, &QCheckBox::stateChanged);
    QVERIFY(stateChanged.isValid());

    if (byKeyboard)
        QTest::keyClick(&box, Qt::Key_Space);
    else
        QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, box.rect().center());

    QVERIFY(box.isChecked());
    QCOMPARE(stateChanged.count(), 1);
    QCOMPARE(stateChanged.first().first().toInt(), int(Qt::Checked));
}

QTEST_MAIN(tst_CheckBox)
#include "tst_CheckBox.moc"
