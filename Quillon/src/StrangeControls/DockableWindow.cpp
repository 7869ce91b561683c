/*
 * Makes the contents of a container with a grid layout share their space with a dockable panel.
 * SetDockWidget() moves the grid's widgets into the central widget of a nested QMainWindow, puts
 * that window into the container inside a stacked widget and docks the panel beside them. The dock
 * widget is created once and used again by later calls. DockWidget can also switch a title widget
 * on and off as its native window id changes, and DockWidgetTitle wraps a widget and passes on its
 * size hints.
 */
#include "StrangeControls/DockableWindow.h"

#include <QEvent>
#include <QGridLayout>
#include <QMainWindow>
#include <QStackedWidget>

#include <vector>

namespace kelui {

DockWidget::DockWidget(QWidget* parent)
    : QDockWidget(parent)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    // Closable is left out, so the user can move and float the panel but gets no close button.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

DockWidget::~DockWidget() = default;

void DockWidget::SetWidget(QWidget* widget) { setWidget(widget); }

void DockWidget::SetTitleWidget(QWidget* titleWidget, const QString& title)
{
    m_titleWidget = titleWidget;
    if (m_titleWidget) {
        // The flag has to agree with the widget's real visibility, because event() switches
        // according to the flag.
        m_titleShown = false;
        m_titleWidget->hide();
    }
    setWindowTitle(title);
}

bool DockWidget::event(QEvent* event)
{
    if (event->type() == QEvent::WinIdChange) {
        qDebug("11111");
        // Changes are counted only while there is a title widget. The first leaves it alone; the
        // second switches it and sets the count back to 0.
        if (m_titleWidget && ++m_winIdChanges % 2 == 0) {
            m_titleWidget->setVisible(!m_titleShown);
            m_titleShown = !m_titleShown;
            m_winIdChanges = 0;
        }
    }
    return QDockWidget::event(event);
}

DockWidgetTitle::DockWidgetTitle(QWidget* widget, QWidget* parent)
    : QWidget(parent)
    , m_pWidget(widget)
{
    Q_ASSERT_X(widget, "DockWidgetTitle", "m_pWidget != NULL");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (widget)
        layout->addWidget(widget);
}

DockWidgetTitle::~DockWidgetTitle() = default;

// Answers with the wrapped widget's own hint; without one it falls back to QWidget's.
QSize DockWidgetTitle::sizeHint() const { return m_pWidget ? m_pWidget->sizeHint() : QWidget::sizeHint(); }

QSize DockWidgetTitle::minimumSizeHint() const { return m_pWidget ? m_pWidget->minimumSizeHint() : QWidget::minimumSizeHint(); }

DockableWindow::DockableWindow(QObject* parent)
    : QObject(parent)
{
}

DockableWindow::~DockableWindow() = default;

DockWidget* DockableWindow::dockWidget() const { return m_dockWidget; }

void DockableWindow::SetDockWidget(QWidget* container, QWidget* panel, Qt::DockWidgetArea area, QWidget* titleWidget, const QString& title)
{
    if (!container || !panel)
        return;
    // The cast gives null for another kind of layout and for a container without one; the call
    // then ends before anything has been created or moved.
    auto* containerGrid = qobject_cast<QGridLayout*>(container->layout());
    if (!containerGrid)
        return;

    auto* stackedWidget = new QStackedWidget(container);
    // Created without a parent; the stacked widget takes it over when it is added as a page below.
    auto* mainWindow = new QMainWindow;
    mainWindow->setContextMenuPolicy(Qt::NoContextMenu);
    auto* centralWidget = new QWidget(mainWindow);
    auto* grid = new QGridLayout(centralWidget);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(containerGrid->horizontalSpacing());
    grid->setVerticalSpacing(containerGrid->verticalSpacing());

    // Taken out of the old grid before they enter the new one, each once with its span: a widget that
    // covers several cells keeps its shape, and no layout complains of a widget it still holds.
    struct Cell {
        QWidget* widget;
        int row, column, rowSpan, columnSpan;
    };
    std::vector<Cell> cells;
    for (int index = 0; index < containerGrid->count(); ++index) {
        QWidget* widget = containerGrid->itemAt(index)->widget();
        // Spacers and nested layouts have no widget; they are passed over and stay in the
        // container's grid.
        if (!widget)
            continue;
        Cell cell { widget, 0, 0, 1, 1 };
        containerGrid->getItemPosition(index, &cell.row, &cell.column, &cell.rowSpan, &cell.columnSpan);
        cells.push_back(cell);
    }
    // Removal waits for a loop of its own, since taking an item out shifts the indices the first
    // loop counts by.
    for (const Cell& cell : cells)
        containerGrid->removeWidget(cell.widget);
    for (const Cell& cell : cells)
        grid->addWidget(cell.widget, cell.row, cell.column, cell.rowSpan, cell.columnSpan);

    containerGrid->addWidget(stackedWidget, 0, 0);
    mainWindow->setCentralWidget(centralWidget);
    stackedWidget->addWidget(mainWindow);
    stackedWidget->update();

    if (!m_dockWidget)
        m_dockWidget = new DockWidget(mainWindow);
    m_dockWidget->SetWidget(panel);
    // The title text is used only together with a title widget.
    if (titleWidget)
        m_dockWidget->SetTitleWidget(titleWidget, title);
    const bool sideArea = area == Qt::LeftDockWidgetArea || area == Qt::RightDockWidgetArea;
    // Keeps the panel on the axis it starts on: one docked left may move to the right, but not to
    // the top. This replaces areas set earlier, so SetAllowedAreas() has to be called afterwards.
    m_dockWidget->setAllowedAreas(sideArea ? Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea : Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    mainWindow->addDockWidget(area, m_dockWidget);
}

void DockableWindow::SetAllowedAreas(Qt::DockWidgetAreas areas)
{
    // Before SetDockWidget() has created the dock widget there is nothing to set, and the areas
    // are not remembered.
    if (m_dockWidget)
        m_dockWidget->setAllowedAreas(areas);
}

}
