/*
 * Tests that a container's grid layout moves into a main window nested in that container, with a
 * panel docked at one side of it. Most tests build a GridForm, pass its container and panel to
 * SetDockWidget and read the result back through layouts, parents and dock areas. A second group
 * sends window changes to the dock, by hand or by really floating it, and watches a title widget
 * being hidden and shown. The remaining tests destroy the container, the DockableWindow, the title
 * or a wrapped widget early and check what the survivors still hold.
 */
#include "StrangeControls/DockableWindow.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QStackedWidget>
#include <QTest>

#include <memory>

// QTest keeps column values by meta-type, so both the single area and the flag set must be
// declared before addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Qt::DockWidgetArea)
Q_DECLARE_METATYPE(Qt::DockWidgetAreas)

namespace {

// A form with a 2 by 2 grid of labels, the bottom one spanning both columns.
struct GridForm {
    // The labels are made without a parent; adding them to a grid that is already installed on the
    // container makes them its children, so they are freed with it.
    GridForm()
    {
        auto* grid = new QGridLayout(&container);
        // Two different values, so a test can tell horizontal from vertical spacing once they have
        // been carried over to another grid.
        grid->setHorizontalSpacing(7);
        grid->setVerticalSpacing(3);
        topLeft = new QLabel(QStringLiteral("top left"));
        topRight = new QLabel(QStringLiteral("top right"));
        bottom = new QLabel(QStringLiteral("bottom"));
        grid->addWidget(topLeft, 0, 0);
        grid->addWidget(topRight, 0, 1);
        grid->addWidget(bottom, 1, 0, 1, 2);
        container.resize(500, 300);
    }

    // Looks the layout up at each call instead of keeping a pointer: after SetDockWidget the
    // container's grid holds just the stack, while the labels sit in an inner grid.
    QGridLayout* grid() const { return qobject_cast<QGridLayout*>(container.layout()); }

    QWidget container;
    QLabel* topLeft;
    QLabel* topRight;
    QLabel* bottom;
    // Has no parent and is not in the grid, so the form does not free it. A test has to hand it to
    // SetDockWidget, which puts it into the dock widget.
    QLabel* panel = new QLabel(QStringLiteral("panel"));
};

// Packs a grid position into a rectangle: x is the column, y the row, width the column span and
// height the row span. The bottom label, in row 1, column 0, spanning one row and two columns,
// gives QRect(0, 1, 2, 1). The widget must have a parent; if that parent's layout is no grid, the
// result is a null rectangle.
QRect cellOf(QWidget* widget)
{
    auto* grid = qobject_cast<QGridLayout*>(widget->parentWidget()->layout());
    if (!grid)
        return {};
    // getItemPosition leaves these values untouched for an index that is not in the grid, so a
    // widget missing from it shows up as row and column -1.
    int row = -1, column = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(widget), &row, &column, &rowSpan, &columnSpan);
    return QRect(column, row, columnSpan, rowSpan);
}

// Floats a docked dock widget, or docks a floating one, by a double click on its title bar: its own
// while docked, the window frame's while floating.
void toggleFloating(QDockWidget* dock)
{
    // Read before the event is sent, because the check at the end compares against the opposite of
    // this state.
    const bool floating = dock->isFloating();
    // Halfway across and four pixels down lies on the title bar of a docked widget, away from the
    // buttons at its end.
    const QPoint onTitle(dock->width() / 2, 4);
    if (floating) {
        // A floating dock hears of a double click on its window frame as a non-client event.
        // QTest's mouse functions send client-area events, so this one is built by hand.
        QMouseEvent doubleClick(QEvent::NonClientAreaMouseButtonDblClick, onTitle, dock->mapToGlobal(onTitle), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(dock, &doubleClick);
    } else {
        QTest::mouseDClick(dock, Qt::LeftButton, {}, onTitle);
    }
    // Polls while events are processed, so the change of state may arrive a little after the
    // double click.
    QTRY_COMPARE(dock->isFloating(), !floating);
}

} // namespace

// Holds no members, so each test builds what it needs. The slots run in the order declared, and
// one ending in _data supplies the rows for the slot it is named after.
class tst_DockableWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void containerWithoutGridIsLeftAlone();
    void gridMovesIntoAWrappingMainWindow();
    void panelIsDockedWithAreasForItsSide_data();
    void panelIsDockedWithAreasForItsSide();
    void allowedAreasNeedTheDockFirst();
    void titleWidgetTogglesAtEverySecondWindowChange();
    void floatingAndDockingAgainMovesTheTitle();
    void withoutTitleWidgetOnlyTheLineIsWritten();
    void titleWrapperSizesLikeItsWidget();
    void containerFreedFirstLeavesNoDock();
    void dockableFreedFirstLeavesTheDock();
    void titleWidgetFreedFirstIsForgotten();
    void wrappedWidgetFreedFirstIsForgotten();
};

// SetDockWidget needs a QGridLayout to move. With a box layout it must leave the layout, its one
// item and the label's parent as they were, and create neither a dock nor a stack.
void tst_DockableWindow::containerWithoutGridIsLeftAlone()
{
    QWidget container;
    auto* box = new QHBoxLayout(&container);
    auto* label = new QLabel(QStringLiteral("content"));
    box->addWidget(label);
    kelui::DockableWindow dockable;
    // The panel is given the container as parent, so it is still freed when no dock takes it over.
    dockable.SetDockWidget(&container, new QLabel(&container), Qt::LeftDockWidgetArea, nullptr, QString());
    QCOMPARE(container.layout(), box);
    QCOMPARE(box->count(), 1);
    QCOMPARE(label->parentWidget(), &container);
    QVERIFY(!dockable.dockWidget());
    QVERIFY(!container.findChild<QStackedWidget*>());

    // A null panel or a null container must likewise end the call without a dock.
    dockable.SetDockWidget(&container, nullptr, Qt::LeftDockWidgetArea, nullptr, QString());
    dockable.SetDockWidget(nullptr, new QLabel(&container), Qt::LeftDockWidgetArea, nullptr, QString());
    QVERIFY(!dockable.dockWidget());
}

// Follows the nesting from the outside in: container, outer grid, stack, main window, central
// widget, inner grid. The dock then hangs on the main window beside the central widget.
void tst_DockableWindow::gridMovesIntoAWrappingMainWindow()
{
    GridForm form;
    kelui::DockableWindow dockable;
    dockable.SetDockWidget(&form.container, form.panel, Qt::RightDockWidgetArea, nullptr, QString());

    QGridLayout* outer = form.grid();
    auto* stack = qobject_cast<QStackedWidget*>(outer->itemAtPosition(0, 0)->widget());
    QVERIFY(stack);
    QCOMPARE(outer->count(), 1);
    auto* mainWindow = qobject_cast<QMainWindow*>(stack->currentWidget());
    QVERIFY(mainWindow);
    // By default a main window offers a context menu that lists its dock widgets; the policy turns
    // that off.
    QCOMPARE(mainWindow->contextMenuPolicy(), Qt::NoContextMenu);

    auto* inner = qobject_cast<QGridLayout*>(mainWindow->centralWidget()->layout());
    QVERIFY(inner);
    // Margins of the outer and inner grid would add up and indent the labels twice, so the inner
    // one has none. The spacings are those set in GridForm.
    QCOMPARE(inner->contentsMargins(), QMargins());
    QCOMPARE(inner->horizontalSpacing(), 7);
    QCOMPARE(inner->verticalSpacing(), 3);
    QCOMPARE(cellOf(form.topLeft), QRect(0, 0, 1, 1));
    QCOMPARE(cellOf(form.topRight), QRect(1, 0, 1, 1));
    QCOMPARE(cellOf(form.bottom), QRect(0, 1, 2, 1)); // the span is kept
    QCOMPARE(form.topLeft->parentWidget(), mainWindow->centralWidget());

    QCOMPARE(dockable.dockWidget()->widget(), form.panel);
    QCOMPARE(dockable.dockWidget()->parentWidget(), mainWindow);
    QCOMPARE(mainWindow->dockWidgetArea(dockable.dockWidget()), Qt::RightDockWidgetArea);
}

void tst_DockableWindow::panelIsDockedWithAreasForItsSide_data()
{
    QTest::addColumn<Qt::DockWidgetArea>("area");
    QTest::addColumn<Qt::DockWidgetAreas>("allowed");

    // The allowed areas come in pairs: a panel docked left may also go right, but not to the top
    // or bottom, and the other way round.
    const Qt::DockWidgetAreas sides = Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea;
    const Qt::DockWidgetAreas ends = Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea;
    QTest::newRow("left") << Qt::LeftDockWidgetArea << sides;
    QTest::newRow("right") << Qt::RightDockWidgetArea << sides;
    QTest::newRow("top") << Qt::TopDockWidgetArea << ends;
    QTest::newRow("bottom") << Qt::BottomDockWidgetArea << ends;
}

void tst_DockableWindow::panelIsDockedWithAreasForItsSide()
{
    QFETCH(Qt::DockWidgetArea, area);
    QFETCH(Qt::DockWidgetAreas, allowed);

    GridForm form;
    kelui::DockableWindow dockable;
    dockable.SetDockWidget(&form.container, form.panel, area, nullptr, QString());
    kelui::DockWidget* dock = dockable.dockWidget();
    QCOMPARE(dock->allowedAreas(), allowed);
    QCOMPARE(qobject_cast<QMainWindow*>(dock->parentWidget())->dockWidgetArea(dock), area);
    // The closable flag is missing, so the user can move or float the panel but gets no button to
    // close it.
    QCOMPARE(dock->features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

// Before SetDockWidget there is no dock to restrict, and the call must not create one. Afterwards
// it replaces the pair chosen for the side: docking left allowed left and right, and here that is
// widened to all four areas.
void tst_DockableWindow::allowedAreasNeedTheDockFirst()
{
    GridForm form;
    kelui::DockableWindow dockable;
    dockable.SetAllowedAreas(Qt::TopDockWidgetArea);
    QVERIFY(!dockable.dockWidget());

    dockable.SetDockWidget(&form.container, form.panel, Qt::LeftDockWidgetArea, nullptr, QString());
    dockable.SetAllowedAreas(Qt::AllDockWidgetAreas);
    QCOMPARE(dockable.dockWidget()->allowedAreas(), Qt::AllDockWidgetAreas);
}

// SetTitleWidget hides the title, and window changes then act in pairs: after the first it is
// still hidden, after the second shown, after the fourth hidden again.
void tst_DockableWindow::titleWidgetTogglesAtEverySecondWindowChange()
{
    kelui::DockWidget dock;
    QWidget title;
    // A widget that was never shown already counts as hidden. Showing it first makes the later
    // check prove that SetTitleWidget hid it.
    title.show();
    dock.SetTitleWidget(&title, QStringLiteral("Devices"));
    QCOMPARE(dock.windowTitle(), QStringLiteral("Devices"));
    QVERIFY(title.isHidden());

    QEvent change(QEvent::WinIdChange);
    // An ignored message that never arrives fails the test, so each of these calls also requires
    // that one window change writes one line.
    QTest::ignoreMessage(QtDebugMsg, "11111");
    QApplication::sendEvent(&dock, &change);
    QVERIFY(title.isHidden());
    QTest::ignoreMessage(QtDebugMsg, "11111");
    QApplication::sendEvent(&dock, &change);
    QVERIFY(!title.isHidden());
    QTest::ignoreMessage(QtDebugMsg, "11111");
    QApplication::sendEvent(&dock, &change);
    QTest::ignoreMessage(QtDebugMsg, "11111");
    QApplication::sendEvent(&dock, &change);
    QVERIFY(title.isHidden());
}

// Gets the window changes from really floating and docking the widget instead of sending events by
// hand, so the form must be on screen first.
void tst_DockableWindow::floatingAndDockingAgainMovesTheTitle()
{
    GridForm form;
    auto* title = new QLabel(QStringLiteral("Device list"), &form.container);
    kelui::DockableWindow dockable;
    dockable.SetDockWidget(&form.container, form.panel, Qt::LeftDockWidgetArea, title, QStringLiteral("Devices"));
    form.container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.container));
    kelui::DockWidget* dock = dockable.dockWidget();
    QCOMPARE(dock->windowTitle(), QStringLiteral("Devices"));
    // Showing the container shows those children that were not hidden explicitly, so a title still
    // hidden here was hidden by SetTitleWidget.
    QVERIFY(title->isHidden());

    // One change of the native window on floating, one on docking again.
    QTest::ignoreMessage(QtDebugMsg, "11111");
    QTest::ignoreMessage(QtDebugMsg, "11111");
    toggleFloating(dock);
    QVERIFY(dock->isWindow());
    toggleFloating(dock);
    QVERIFY(!dock->isWindow());
    // Floating and docking again made two window changes, which is one toggle: the title hidden at
    // the start is now shown.
    QVERIFY(!title->isHidden());
}

// With a null title widget the window title is still set, and a pair of changes writes its two
// lines with nothing to toggle.
void tst_DockableWindow::withoutTitleWidgetOnlyTheLineIsWritten()
{
    kelui::DockWidget dock;
    dock.SetTitleWidget(nullptr, QStringLiteral("Plain"));
    QCOMPARE(dock.windowTitle(), QStringLiteral("Plain"));
    QEvent change(QEvent::WinIdChange);
    QTest::ignoreMessage(QtDebugMsg, "11111");
    QApplication::sendEvent(&dock, &change);
    QTest::ignoreMessage(QtDebugMsg, "11111");
    QApplication::sendEvent(&dock, &change);
}

// The wrapper takes the widget as its child and lays it out without margins, so its size hints
// must equal the widget's own, not a few pixels more.
void tst_DockableWindow::titleWrapperSizesLikeItsWidget()
{
    auto* button = new QLabel(QStringLiteral("A longer title text"));
    kelui::DockWidgetTitle wrapper(button);
    QCOMPARE(wrapper.sizeHint(), button->sizeHint());
    QCOMPARE(wrapper.minimumSizeHint(), button->minimumSizeHint());
    QCOMPARE(button->parentWidget(), &wrapper);
    QCOMPARE(wrapper.layout()->contentsMargins(), QMargins());
}

// The dock belongs to the container's widget tree and dies with it at the end of the inner scope.
// The DockableWindow outlives it and must then report no dock rather than a stale pointer.
void tst_DockableWindow::containerFreedFirstLeavesNoDock()
{
    kelui::DockableWindow dockable;
    {
        GridForm form;
        dockable.SetDockWidget(&form.container, form.panel, Qt::LeftDockWidgetArea, new QLabel(&form.container), QStringLiteral("Devices"));
        QVERIFY(dockable.dockWidget());
    }
    QVERIFY(!dockable.dockWidget());
    // Must do nothing now that the dock is gone. The object stays usable: the next SetDockWidget
    // builds a fresh dock in a second container.
    dockable.SetAllowedAreas(Qt::AllDockWidgetAreas);

    GridForm second;
    dockable.SetDockWidget(&second.container, second.panel, Qt::TopDockWidgetArea, nullptr, QString());
    kelui::DockWidget* dock = dockable.dockWidget();
    QVERIFY(dock);
    QCOMPARE(dock->widget(), second.panel);
    QCOMPARE(qobject_cast<QMainWindow*>(dock->parentWidget())->dockWidgetArea(dock), Qt::TopDockWidgetArea);
    dockable.SetAllowedAreas(Qt::BottomDockWidgetArea);
    QCOMPARE(dock->allowedAreas(), Qt::BottomDockWidgetArea);
}

// The opposite order: the DockableWindow does not own the dock, so its end leaves dock and panel
// in place. The QPointer would turn null if the dock had been deleted along with it.
void tst_DockableWindow::dockableFreedFirstLeavesTheDock()
{
    GridForm form;
    QPointer<kelui::DockWidget> dock;
    {
        kelui::DockableWindow dockable;
        dockable.SetDockWidget(&form.container, form.panel, Qt::LeftDockWidgetArea, nullptr, QString());
        dock = dockable.dockWidget();
    }
    QVERIFY(dock);
    QCOMPARE(dock->widget(), form.panel);
}

// Deletes the title while the dock still refers to it. The two window changes that follow would
// toggle it, so the dock must have dropped the pointer; the window title text stays.
void tst_DockableWindow::titleWidgetFreedFirstIsForgotten()
{
    GridForm form;
    auto* title = new QLabel(QStringLiteral("Device list"), &form.container);
    kelui::DockableWindow dockable;
    dockable.SetDockWidget(&form.container, form.panel, Qt::LeftDockWidgetArea, title, QStringLiteral("Devices"));
    form.container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form.container));
    delete title;

    kelui::DockWidget* dock = dockable.dockWidget();
    QTest::ignoreMessage(QtDebugMsg, "11111");
    QTest::ignoreMessage(QtDebugMsg, "11111");
    toggleFloating(dock);
    toggleFloating(dock);
    QCOMPARE(dock->windowTitle(), QStringLiteral("Devices"));
}

// Once the wrapped widget is deleted, the wrapper has nothing to ask for a size and falls back to
// the plain QWidget hints. The qualified calls fetch those directly, past the wrapper's own
// versions.
void tst_DockableWindow::wrappedWidgetFreedFirstIsForgotten()
{
    auto* button = new QLabel(QStringLiteral("A longer title text"));
    kelui::DockWidgetTitle wrapper(button);
    delete button;
    QCOMPARE(wrapper.sizeHint(), wrapper.QWidget::sizeHint());
    QCOMPARE(wrapper.minimumSizeHint(), wrapper.QWidget::minimumSizeHint());
}

// The Q_OBJECT class is defined in a source file rather than a header, so the moc output has to be
// included after it.
QTEST_MAIN(tst_DockableWindow)
#include "tst_DockableWindow.moc"
