/*
 * Drives a window title bar with simulated mouse and key input and checks what happens to the
 * window it sits in. Most tests build a frameless window with the title as its top row, act on a
 * button or on the bare caption, and compare the window's geometry, visibility or state and the
 * signals sent. The custom button tests check ownership instead: guarded pointers show whether a
 * button was deleted, and the list and layout of the title must agree with that. Tests that click
 * or type show the window and wait for it to become active first.
 */
#include "Title/WindowTitle.h"

#include "Layout/HBoxLayout.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

using kelui::WindowTitle;

namespace {

// The geometry that restoring must bring back exactly, and the starting point of the drag test.
const QRect normalGeometry(60, 50, 500, 300);

// A frameless main window with the title on top of its content.
struct MainWindow {
    // With zero margins and the title added before the stretch, the title spans the window's full
    // width at its top, so a point such as (200, 17) lies on the caption. Having no frame lets a
    // maximized window match the available screen area exactly.
    MainWindow()
        : window(std::make_unique<QWidget>(nullptr, Qt::FramelessWindowHint))
        , title(new WindowTitle(window.get()))
    {
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(title);
        layout->addStretch();
        window->setGeometry(normalGeometry);
    }

    // Returns false if the window does not become active in time; callers check this before
    // sending input.
    bool show()
    {
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    QToolButton* button(WindowTitle::WindowTitleButton value) const { return title->windowTitleButton(value); }

    // Declared before the title, which is constructed with window.get() as its parent and is
    // deleted along with it.
    std::unique_ptr<QWidget> window;
    WindowTitle* title;
};

QRect availableGeometry() { return QGuiApplication::primaryScreen()->availableGeometry(); }

}

class tst_WindowTitle : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsNamedButtons_data();
    void buildsNamedButtons();
    void maximizeButtonTogglesAndRenames();
    void doubleClickMaximizesAndRestores();
    void dragMovesWindow();
    void closeButtonClosesAndSignals();
    void altF4ClosesAndSignals();
    void minimizeButtonMinimizes();
    void systemMenuButtonSignals();
    void appTitleAndIconReachWindow();
    void customButtonAddedOnce();
    void removeCustomButtonDeletesOnlyItsOwn();
    void clearCustomButtonsDeletesAll();
    void customButtonDeletedByOwnerIsForgotten();
};

void tst_WindowTitle::buildsNamedButtons_data()
{
    QTest::addColumn<WindowTitle::WindowTitleButton>("value");
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<Qt::FocusPolicy>("focus");

    // The icon button is the one that takes no focus at all; the other four accept it by click.
    QTest::newRow("icon") << WindowTitle::TitleIconButton << QStringLiteral("m_btnIcon") << Qt::NoFocus;
    QTest::newRow("system menu") << WindowTitle::TitleSystemMenuButton << QStringLiteral("m_btnSystemMenu") << Qt::ClickFocus;
    QTest::newRow("minimize") << WindowTitle::TitleMinimizeButton << QStringLiteral("m_btnMinimize") << Qt::ClickFocus;
    QTest::newRow("maximize") << WindowTitle::TitleMaximizeButton << QStringLiteral("m_btnMaximize") << Qt::ClickFocus;
    QTest::newRow("close") << WindowTitle::TitleCloseButton << QStringLiteral("m_btnClose") << Qt::ClickFocus;
}

void tst_WindowTitle::buildsNamedButtons()
{
    QFETCH(WindowTitle::WindowTitleButton, value);
    QFETCH(QString, objectName);
    QFETCH(Qt::FocusPolicy, focus);
    // There is no parent and nothing is shown, so the sizes checked below must already hold after
    // construction.
    WindowTitle title;

    QToolButton* button = title.windowTitleButton(value);

    QVERIFY(button);
    QCOMPARE(button->objectName(), objectName);
    QCOMPARE(button->focusPolicy(), focus);
    QCOMPARE(button->size(), QSize(24, 24));
    QCOMPARE(title.height(), 35);
    QVERIFY(title.findChild<QLabel*>(QStringLiteral("m_labelTitle")));
}

void tst_WindowTitle::maximizeButtonTogglesAndRenames()
{
    MainWindow main;
    QVERIFY(main.show());
    QToolButton* maximize = main.button(WindowTitle::TitleMaximizeButton);

    QTest::mouseClick(maximize, Qt::LeftButton);

    // Polled, because a window system may apply the new geometry only after the click has
    // returned.
    QTRY_COMPARE(main.window->geometry(), availableGeometry());
    // The same button object serves both states; its object name changes with the state, spelled
    // exactly like this.
    QCOMPARE(maximize->objectName(), QStringLiteral("m_btnResore"));
    // The window carries the state as a dynamic property: 1 while maximized and 0 after restoring.
    QCOMPARE(main.window->property("_qmo_WidgetSizeFactory_"), QVariant(1));

    QTest::mouseClick(maximize, Qt::LeftButton);

    QTRY_COMPARE(main.window->geometry(), normalGeometry);
    QCOMPARE(maximize->objectName(), QStringLiteral("m_btnMaximize"));
    QCOMPARE(main.window->property("_qmo_WidgetSizeFactory_"), QVariant(0));
}

void tst_WindowTitle::doubleClickMaximizesAndRestores()
{
    MainWindow main;
    QVERIFY(main.show());
    QSignalSpy changed(main.title, &WindowTitle::SignalWndSizeStatusChanged);
    QToolButton* maximize = main.button(WindowTitle::TitleMaximizeButton);
    // Half the title's height of 35 and well inside its width of 500, away from the edges.
    const QPoint onCaption(200, 17);

    QTest::mouseDClick(main.title, Qt::LeftButton, {}, onCaption);

    QCOMPARE(main.window->geometry(), availableGeometry());
    QCOMPARE(maximize->objectName(), QStringLiteral("m_btnResore"));
    // One change may be announced more than once, so just a minimum is required.
    QVERIFY(changed.count() >= 1);

    QTest::mouseDClick(main.title, Qt::LeftButton, {}, onCaption);

    QCOMPARE(main.window->geometry(), normalGeometry);
    QCOMPARE(maximize->objectName(), QStringLiteral("m_btnMaximize"));

    // Emptied so that the zero below covers the right-button double click alone.
    changed.clear();
    QTest::mouseDClick(main.title, Qt::RightButton, {}, onCaption);
    QCOMPARE(main.window->geometry(), normalGeometry);
    QCOMPARE(changed.count(), 0);
}

void tst_WindowTitle::dragMovesWindow()
{
    MainWindow main;
    QVERIFY(main.show());

    QTest::mousePress(main.title, Qt::LeftButton, {}, QPoint(200, 17));
    // Converted to global coordinates before the move is sent, since the title's local origin
    // travels with the window.
    const QPoint to = main.title->mapToGlobal(QPoint(240, 47));
    // A move event names no button of its own but lists the left one as held, which is what marks
    // it as a drag.
    QMouseEvent move(QEvent::MouseMove, main.title->mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(main.title, &move);
    QTest::mouseRelease(main.title, Qt::LeftButton, {}, QPoint(240, 47));

    // The pointer went from (200, 17) to (240, 47), so the window moves by (40, 30) and keeps its
    // size. The release is sent at a local point after the window has moved, and must not shift it
    // further.
    QCOMPARE(main.window->geometry(), normalGeometry.translated(40, 30));
}

void tst_WindowTitle::closeButtonClosesAndSignals()
{
    MainWindow main;
    QVERIFY(main.show());
    QSignalSpy closed(main.title, &WindowTitle::signalCloseApp);

    QTest::mouseClick(main.button(WindowTitle::TitleCloseButton), Qt::LeftButton);

    QVERIFY(!main.window->isVisible());
    QCOMPARE(closed.count(), 1);
}

void tst_WindowTitle::altF4ClosesAndSignals()
{
    MainWindow main;
    QVERIFY(main.show());
    QSignalSpy closed(main.title, &WindowTitle::signalCloseApp);

    // The key goes to the window and not to the title, so the title has to react to keys its
    // window receives.
    QTest::keyClick(main.window.get(), Qt::Key_F4, Qt::AltModifier);

    QTRY_VERIFY(!main.window->isVisible());
    // Closing by key must announce itself once, just as the close button does.
    QCOMPARE(closed.count(), 1);
}

void tst_WindowTitle::minimizeButtonMinimizes()
{
    MainWindow main;
    QVERIFY(main.show());

    QTest::mouseClick(main.button(WindowTitle::TitleMinimizeButton), Qt::LeftButton);

    QTRY_VERIFY(main.window->isMinimized());
}

void tst_WindowTitle::systemMenuButtonSignals()
{
    MainWindow main;
    QVERIFY(main.show());
    QSignalSpy menu(main.title, &WindowTitle::signalSystemMenu);

    QTest::mouseClick(main.button(WindowTitle::TitleSystemMenuButton), Qt::LeftButton);

    QCOMPARE(menu.count(), 1);
    // The button merely reports; the window stays open.
    QVERIFY(main.window->isVisible());
}

void tst_WindowTitle::appTitleAndIconReachWindow()
{
    MainWindow main;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::blue);

    main.title->setAppTitle(QStringLiteral("VESSA"));
    main.title->setAppIcon(QIcon(pixmap));

    // One call sets both the caption label and the window's own title; the icon likewise reaches
    // the window and the icon button.
    QCOMPARE(main.title->findChild<QLabel*>(QStringLiteral("m_labelTitle"))->text(), QStringLiteral("VESSA"));
    QCOMPARE(main.window->windowTitle(), QStringLiteral("VESSA"));
    QVERIFY(!main.window->windowIcon().isNull());
    QVERIFY(!main.button(WindowTitle::TitleIconButton)->icon().isNull());
}

void tst_WindowTitle::customButtonAddedOnce()
{
    MainWindow main;
    auto* custom = new QToolButton;

    main.title->addCustomButton(custom);
    // Adding the same button again must leave a single entry in both the list and the layout.
    main.title->addCustomButton(custom);

    QCOMPARE(main.title->customButtons(), QList<QAbstractButton*> { custom });
    QCOMPARE(main.title->customLayout()->count(), 1);
    QCOMPARE(main.title->customLayout()->indexOf(custom), 0);
}

void tst_WindowTitle::removeCustomButtonDeletesOnlyItsOwn()
{
    MainWindow main;
    QPointer<QToolButton> own = new QToolButton;
    main.title->addCustomButton(own);
    // Lives on the stack, so a title that deleted it would corrupt memory; the guard reveals such
    // a deletion first.
    QToolButton stranger;
    QPointer<QToolButton> strangerGuard = &stranger;

    main.title->removeCustomButton(&stranger);
    QVERIFY(strangerGuard);
    QCOMPARE(main.title->customButtons().size(), 1);

    main.title->removeCustomButton(own);
    // Checked without running the event loop, so the removal has to delete the button at once and
    // not through deleteLater().
    QVERIFY(!own);
    QVERIFY(main.title->customButtons().isEmpty());
    QCOMPARE(main.title->customLayout()->count(), 0);
}

void tst_WindowTitle::clearCustomButtonsDeletesAll()
{
    MainWindow main;
    QPointer<QToolButton> first = new QToolButton;
    QPointer<QToolButton> second = new QToolButton;
    main.title->addCustomButton(first);
    main.title->addCustomButton(second);

    main.title->clearCustomButtons();

    QVERIFY(!first);
    QVERIFY(!second);
    QVERIFY(main.title->customButtons().isEmpty());
    QCOMPARE(main.title->customLayout()->count(), 0);
}

void tst_WindowTitle::customButtonDeletedByOwnerIsForgotten()
{
    MainWindow main;
    auto* deleted = new QToolButton;
    QPointer<QToolButton> kept = new QToolButton;
    main.title->addCustomButton(deleted);
    main.title->addCustomButton(kept);

    // Deletes the button behind the title's back. The title must drop its pointer, or the later
    // clearing would delete it a second time.
    delete deleted;

    QCOMPARE(main.title->customButtons(), QList<QAbstractButton*> { kept.data() });
    main.title->clearCustomButtons();
    QVERIFY(!kept);
}

QTEST_MAIN(tst_WindowTitle)
#include "tst_WindowTitle.moc"
