/*
 * Assembles a frameless tool window with its own title bar, a scroll area for the content, a slot
 * on either side of it and a small status bar floating in the corner. initUi() builds everything
 * once, and callers then put their widgets into the contents widget or the side slots. An about
 * box can be handed over; it goes into a popup menu that opens when the title bar signals its
 * system menu. The box in use is tracked in m_aboutAction, and menu and pointer are filled and
 * emptied together.
 */
#include "MainWindow/ToolMainWindow.h"

#include "Dialogs/DialogAbout.h"
#include "MenuBar/PlaneMenu.h"
#include "PublicControlFunc.h"
#include "ShareTools/ShareTools.h"
#include "Title/WindowTitle.h"
#include "Widgets/ScrollArea.h"
#include "Widgets/Widget.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QVBoxLayout>

namespace kelui {

ToolMainWindow::ToolMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : MainWindow(parent, flags)
{
    initUi();
}

ToolMainWindow::~ToolMainWindow()
{
    // The menu first: it hands the about box's widget back before the box goes.
    m_aboutMenu.reset();
    if (m_aboutAction)
        m_aboutAction->deleteLater();
}

void ToolMainWindow::initUi()
{
    // Without a native frame, the title widget below and the edge resizer of the base class take
    // over the frame's work.
    setWindowFlags(Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("ToolMainWindow"));
    resize(400, 300);

    m_centralWidget = new Widget(this);
    m_centralWidget->setObjectName(QStringLiteral("ToolMainWindow__centralWidget"));
    m_verticalLayout = new QVBoxLayout(m_centralWidget);
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    // The margin of one pixel leaves a thin line of the central widget visible around the content.
    m_verticalLayout->setContentsMargins(1, 1, 1, 1);
    m_winTitle = new WindowTitle(m_centralWidget);
    m_winTitle->setObjectName(QStringLiteral("winTitle"));
    m_verticalLayout->addWidget(m_winTitle);

    m_scrollArea = new ScrollArea(m_centralWidget);
    m_scrollArea->setObjectName(QStringLiteral("ToolMainWindow__scrollArea"));
    m_scrollArea->setWidgetResizable(true);
    m_scrollArea->verticalScrollBar()->setObjectName(QStringLiteral("ToolMainWindow__VerticalScrollBar"));
    m_scrollArea->horizontalScrollBar()->setObjectName(QStringLiteral("ToolMainWindow__HorizontalScrollBar"));
    // Created without a parent, since setWidget() hands it to the scroll area, which then owns it.
    m_scrollAreaWidgetContents = new Widget;
    m_scrollAreaWidgetContents->setObjectName(QStringLiteral("ToolMainWindow__scrollAreaWidgetContents"));
    m_scrollArea->setWidget(m_scrollAreaWidgetContents);

    // The object names were set after the widgets were polished.
    ShareTools::reloadStyle() << m_scrollArea->horizontalScrollBar() << m_scrollArea->verticalScrollBar() << m_scrollArea << m_scrollAreaWidgetContents
                              << m_centralWidget << this << m_winTitle;

    m_rowLayout = new QHBoxLayout;
    m_leftLayout = new QHBoxLayout;
    m_rightLayout = new QHBoxLayout;
    m_rowLayout->addLayout(m_leftLayout);
    m_rowLayout->addWidget(m_scrollArea);
    m_rowLayout->addLayout(m_rightLayout);
    // Index 1 is the scroll area between the two side slots; it alone stretches, so the slots get
    // only the width their widgets need.
    m_rowLayout->setStretch(1, 1);
    m_verticalLayout->addLayout(m_rowLayout);
    setCentralWidget(m_centralWidget);

    // Not installed with setStatusBar(): it stays a free child raised above the content, and
    // resizeEvent() places it.
    m_statusBar = new QStatusBar(this);
    m_statusBar->setFixedSize(16, 16);
    m_statusBar->setObjectName(QStringLiteral("ToolMainWindow__Statusbar"));
    m_statusBar->raise();

    m_aboutMenu = std::make_unique<PlaneMenu>();
    m_aboutMenu->setObjectName(QStringLiteral("ToolMainWindow__aboutMenu"));
    m_aboutMenu->clear();
    m_aboutMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setTranslucentWhereShown(m_aboutMenu.get());
    m_aboutMenu->setFocusPolicy(Qt::NoFocus);

    // A direct connection runs the slot inside the title's emit.
    connect(m_winTitle, &WindowTitle::signalSystemMenu, this, &ToolMainWindow::onBtnSystemMenu, Qt::DirectConnection);
}

QWidget* ToolMainWindow::getSetupUiWidget() const { return m_scrollAreaWidgetContents; }

// Compares the whole value, so a combination such as left and top matches neither side, and the
// widget is not added and stays as it was.
void ToolMainWindow::setSpecialWidget(QWidget* widget, Qt::Alignment alignment)
{
    if (alignment == Qt::AlignLeft)
        m_leftLayout->addWidget(widget);
    else if (alignment == Qt::AlignRight)
        m_rightLayout->addWidget(widget);
}

void ToolMainWindow::setAppIcon(const QIcon& icon) { m_winTitle->setAppIcon(icon); }

void ToolMainWindow::setAppTitle(const QString& title) { m_winTitle->setAppTitle(title); }

void ToolMainWindow::setAboutDialog(DialogAbout* about)
{
    // Only one box is held at a time; another is ignored until removeAboutDialog() and stays with
    // the caller. An accepted box belongs to this window, which deletes it later.
    if (!m_aboutMenu->isEmpty() || m_aboutAction || !about)
        return;
    m_aboutMenu->addAction(about);
    m_aboutAction = about;
}

void ToolMainWindow::removeAboutDialog()
{
    // The menu lets go of the box before its deletion is scheduled, in the same order as in the
    // destructor.
    m_aboutMenu->clear();
    if (m_aboutAction)
        m_aboutAction->deleteLater();
    // setAboutDialog() takes a new box only with this pointer null and the menu empty.
    m_aboutAction = nullptr;
}

DialogAbout* ToolMainWindow::aboutDialog() const { return m_aboutAction; }

PlaneMenu* ToolMainWindow::aboutMenu() const { return m_aboutMenu.get(); }

WindowTitle* ToolMainWindow::windowTitle() const { return m_winTitle; }

int ToolMainWindow::getAboutXOffset() const { return -299; }

int ToolMainWindow::getAboutYOffset() const { return 19; }

void ToolMainWindow::resizeEvent(QResizeEvent* event)
{
    // In a window of 400 by 300 the bar goes to (382, 282); at 16 by 16 it ends 2 pixels short of
    // the right and bottom edges. resize() in initUi() sends no event while the window is hidden,
    // so the bar exists by the first one.
    m_statusBar->move(width() - 18, height() - 18);
    MainWindow::resizeEvent(event);
}

void ToolMainWindow::onBtnSystemMenu()
{
    if (m_aboutMenu->isEmpty() || !m_aboutAction)
        return;
    const QPoint topLeft = mapToGlobal(QPoint(0, 0));
    // The x offset counts from the right edge and the y offset from the top: a window at (100,
    // 100) and 400 wide opens the menu at 100 + 400 - 299 = 201 and 100 + 19 = 119.
    m_aboutMenu->popup(QPoint(topLeft.x() + width() + getAboutXOffset(), topLeft.y() + getAboutYOffset()));
}

}
