/*
 * Checks a widget that wraps a tool button and behaves from outside like a checkable button
 * itself. The tests reach the inner parts through their object names, which buildsNamedForm pins.
 * State is driven from both sides, by setChecked() on the widget and by clicks on the inner
 * button, while signal spies count what the widget passes on. Size and background are checked on
 * the shown or grabbed result.
 */
#include "CheckWidget/CheckWidget.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using kelui::CheckWidget;

class tst_CheckWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsNamedForm();
    void isCheckedFollowsSetChecked();
    void relaysClickOfInnerButton();
    void buttonFillsWidget();
    void paintsBackgroundStretched();
};

void tst_CheckWidget::buildsNamedForm()
{
    CheckWidget widget;
    QCOMPARE(widget.objectName(), QStringLiteral("CheckWidget"));
    QVERIFY(widget.findChild<QWidget*>(QStringLiteral("m_borderWidget")));
    QVERIFY(widget.findChild<QToolButton*>(QStringLiteral("m_btnClick")));
    QVERIFY(widget.isCheckable());
    QVERIFY(!widget.isChecked());
}

void tst_CheckWidget::isCheckedFollowsSetChecked()
{
    CheckWidget widget;
    QSignalSpy toggle(&widget, &CheckWidget::toggle);
    QSignalSpy clicked(&widget, &CheckWidget::clicked);
    QVERIFY(toggle.isValid());
    QVERIFY(clicked.isValid());

    widget.setChecked(true);
    QVERIFY(widget.isChecked());
    QVERIFY(widget.findChild<QToolButton*>(QStringLiteral("m_btnClick"))->isChecked());
    // Setting the same value again is no change, so toggle must stay at one. No click took place
    // either, so clicked stays at zero.
    widget.setChecked(true);

    QCOMPARE(toggle.count(), 1);
    QCOMPARE(clicked.count(), 0);
}

void tst_CheckWidget::relaysClickOfInnerButton()
{
    CheckWidget widget;
    widget.resize(60, 30);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QSignalSpy clicked(&widget, &CheckWidget::clicked);
    QSignalSpy pressed(&widget, &CheckWidget::pressed);
    QSignalSpy released(&widget, &CheckWidget::released);
    QSignalSpy toggle(&widget, &CheckWidget::toggle);
    QVERIFY(clicked.isValid() && pressed.isValid() && released.isValid() && toggle.isValid());

    auto* button = widget.findChild<QToolButton*>(QStringLiteral("m_btnClick"));
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QVERIFY(widget.isChecked());
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    QVERIFY(!widget.isChecked());

    QCOMPARE(pressed.count(), 2);
    QCOMPARE(released.count(), 2);
    QCOMPARE(toggle.count(), 2);
    QCOMPARE(clicked.count(), 2);
    // The argument is the state after the click: the first click goes from unchecked to true, the
    // second back to false.
    QCOMPARE(clicked.at(0).first().toBool(), true);
    QCOMPARE(clicked.at(1).first().toBool(), false);
}

void tst_CheckWidget::buttonFillsWidget()
{
    CheckWidget widget;
    widget.resize(80, 24);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));

    // Polled, since the layout may resize the button only after the window is exposed.
    QTRY_COMPARE(widget.findChild<QToolButton*>(QStringLiteral("m_btnClick"))->size(), QSize(80, 24));
}

void tst_CheckWidget::paintsBackgroundStretched()
{
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(QColor(Qt::red));

    CheckWidget widget;
    // Hidden so that the button cannot cover the pixels compared below.
    widget.findChild<QToolButton*>(QStringLiteral("m_btnClick"))->hide();
    widget.setBackgroundImage(picture);
    auto* back = widget.findChild<QWidget*>(QStringLiteral("m_borderWidget"));
    back->setFixedSize(40, 20);

    const QImage painted = back->grab().toImage();
    QCOMPARE(painted.pixelColor(0, 0), QColor(Qt::red));
    // The last pixel of the 40 by 20 area. A 2 by 2 picture drawn once at its own size would end
    // at (1, 1) and leave this one unpainted.
    QCOMPARE(painted.pixelColor(39, 19), QColor(Qt::red));
}

QTEST_MAIN(tst_CheckWidget)
#include "tst_CheckWidget.moc"
