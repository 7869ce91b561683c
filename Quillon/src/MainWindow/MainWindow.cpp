/*
 * Combines a main window with a resizer for its edges and a cover over its content. setCover()
 * drives the cover and records the state in m_covered, which resizeEvent() passes on when the
 * cover has to fit a new size. AutoCoverIt calls the same path at both ends of a scope.
 */
#include "MainWindow/MainWindow.h"

#include "MainWindow/EdgeResizer.h"
#include "Widgets/CoverWidget.h"

#include <QCoreApplication>
#include <QResizeEvent>

namespace kelui {

MainWindow::MainWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
    , m_cover(new CoverWidget(this))
    , m_resizer(new EdgeResizer(this))
{
    m_cover->setObjectName(QStringLiteral("MainWindow__CoverWidget"));
    m_cover->hide();
    m_cover->lower();
    setWindowAtrrib(false, true);
}

MainWindow::~MainWindow() = default;

bool MainWindow::covered() const { return m_covered; }

void MainWindow::setCover(bool coverIt)
{
    m_cover->setCovering(coverIt);
    m_covered = coverIt;
}

void MainWindow::enableCover() { setCover(true); }

void MainWindow::disableCover() { setCover(false); }

void MainWindow::setWindowAtrrib(bool move, bool resize)
{
    m_resizer->setMovingEnabled(move);
    m_resizer->setResizingEnabled(resize);
}

void MainWindow::resizeEvent(QResizeEvent* event)
{
    // No layout manages the cover, so it is fitted by hand at each resize.
    m_cover->fitParent(m_covered);
    QMainWindow::resizeEvent(event);
}

MainWindow::AutoCoverIt::AutoCoverIt(MainWindow* mainWindow, bool processEvents)
    : m_mainWindow(mainWindow)
    , m_processEvents(processEvents)
{
    Q_ASSERT_X(mainWindow, "MainWindow::AutoCoverIt", "m_mainwindow != NULL");
    if (!m_mainWindow)
        return;
    m_mainWindow->enableCover();
    // Handlers run here may destroy the window, which the guarded pointer then reports to the
    // destructor.
    if (m_processEvents)
        QCoreApplication::processEvents();
}

MainWindow::AutoCoverIt::~AutoCoverIt()
{
    if (!m_mainWindow)
        return;
    // m_covered is a flag and not a count: the inner of two nested guards already clears it.
    m_mainWindow->disableCover();
    if (m_processEvents)
        QCoreApplication::processEvents();
    m_mainWindow = nullptr;
}

}
