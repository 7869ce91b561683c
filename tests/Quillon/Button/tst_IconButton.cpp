/*
 * Drives an icon-only button widget and judges it by rendered pixels and by its child animation. A
 * small red pixmap is handed to the button, render() captures the result on a transparent image,
 * and the alpha of chosen pixels tells painted from unpainted. The fade test reads the opacity
 * value directly and then looks at the QPropertyAnimation owned by the button.
 */
#include "Button/IconButton.h"

#include <QtTest>

using kelui::IconButton;

namespace {

QPixmap redSquare()
{
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::red);
    return pixmap;
}

QImage render(IconButton& button)
{
    QImage image(button.size(), QImage::Format_ARGB32_Premultiplied);
    // A QImage made from a size holds uninitialised pixels, so the alpha checks need this fill
    // first.
    image.fill(Qt::transparent);
    // Empty render flags leave out DrawWindowBackground, which the default flags include and which
    // would make the corners opaque.
    button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class tst_IconButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void drawsOnlyCentredPixmap();
    void opacityAppliesOnlyWithOpenAnimation_data();
    void opacityAppliesOnlyWithOpenAnimation();
    void animateShowFadesOpacity();
    void takesNoFocus();
};

void tst_IconButton::drawsOnlyCentredPixmap()
{
    IconButton button;
    button.setText(QStringLiteral("never drawn"));
    button.resize(40, 30);
    button.SetPixmap(redSquare());

    const QImage image = render(button);

    // The 10-pixel square is centred in 40 by 30: it starts at (40-10)/2 = 15 and (30-10)/2 = 10,
    // so it covers x 15 to 24 and y 10 to 19. The samples take its middle, both extreme corners
    // and the pixels just outside at x 14 and 25.
    QCOMPARE(image.pixelColor(20, 15), QColor(Qt::red));
    QCOMPARE(image.pixelColor(15, 10), QColor(Qt::red));
    QCOMPARE(image.pixelColor(24, 19), QColor(Qt::red));
    QCOMPARE(image.pixelColor(14, 15).alpha(), 0);
    QCOMPARE(image.pixelColor(25, 15).alpha(), 0);
    QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
}

void tst_IconButton::opacityAppliesOnlyWithOpenAnimation_data()
{
    QTest::addColumn<bool>("openAnimation");
    QTest::addColumn<int>("alpha");

    QTest::newRow("animation on") << true << 0;
    // With the animation off, an opacity of 0 is ignored and the red stays at alpha 255.
    QTest::newRow("animation off") << false << 255;
}

void tst_IconButton::opacityAppliesOnlyWithOpenAnimation()
{
    QFETCH(bool, openAnimation);
    QFETCH(int, alpha);

    IconButton button;
    button.resize(40, 30);
    button.SetPixmap(redSquare());
    button.SetOpenAnimation(openAnimation);
    button.SetIconOpacity(0.0f);

    QCOMPARE(render(button).pixelColor(20, 15).alpha(), alpha);
}

void tst_IconButton::animateShowFadesOpacity()
{
    IconButton button;
    button.SetOpenAnimation(true);
    QCOMPARE(button.GetIconOpacity(), 1.0f);

    button.AnimateShow(false);
    // The fade needs a running event loop, which QTRY_COMPARE supplies while it polls.
    QTRY_COMPARE(button.GetIconOpacity(), 0.0f);
    button.AnimateShow(true);
    QTRY_COMPARE(button.GetIconOpacity(), 1.0f);
    // One animation serves every fade, and it goes with the button even while it runs.
    const QList<QPropertyAnimation*> animations = button.findChildren<QPropertyAnimation*>();
    QCOMPARE(animations.size(), 1);
    button.AnimateShow(false);
    QCOMPARE(animations.first()->state(), QAbstractAnimation::Running);
    QCOMPARE(button.findChildren<QPropertyAnimation*>(), animations);
    QPointer<QPropertyAnimation> running;
    {
        IconButton gone;
        gone.AnimateShow(false);
        // QPointer turns null when its object is destroyed, so it can be read after the button has
        // gone.
        running = gone.findChild<QPropertyAnimation*>();
        QVERIFY(running);
    }
    QVERIFY(running.isNull());
}

void tst_IconButton::takesNoFocus()
{
    IconButton button;
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(tst_IconButton)
#include "tst_IconButton.moc"
