#ifndef QUILLON_MAINWINDOW_MAINWINDOW_H
#define QUILLON_MAINWINDOW_MAINWINDOW_H

#include "quillon_export.h"

#include <QMainWindow>
#include <QPointer>

namespace kelui {

class CoverWidget;
class EdgeResizer;

/**
 * A main window that the user can resize by dragging its edges (moving by dragging is off), and
 * that can lay the translucent cover "MainWindow__CoverWidget" over its whole content while a
 * modal dialog runs. The cover follows the window's size.
 */
class QUILLON_EXPORT MainWindow : public QMainWindow {
    Q_OBJECT

public:
    class AutoCoverIt;

    explicit MainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~MainWindow() override;

    bool covered() const;

public Q_SLOTS:
    /** Shows the cover above all content, or hides it below. */
    void setCover(bool coverIt);
    void enableCover();
    void disableCover();
    /** Moving by dragging inside the window, and resizing by dragging its edges. */
    void setWindowAtrrib(bool move, bool resize);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CoverWidget* m_cover;
    bool m_covered = false;
    EdgeResizer* m_resizer;
};

/**
 * Covers a main window for the lifetime of a scope. With processEvents, pending events are
 * processed once after covering and once after uncovering, so that the cover shows before a long
 * operation. A null window is refused, and a window destroyed within the scope is left alone.
 * Neither copied nor assigned: two guards would uncover twice.
 */
class QUILLON_EXPORT MainWindow::AutoCoverIt {
public:
    AutoCoverIt(MainWindow* mainWindow, bool processEvents);
    virtual ~AutoCoverIt();

    AutoCoverIt(const AutoCoverIt&) = delete;
    AutoCoverIt& operator=(const AutoCoverIt&) = delete;

private:
    QPointer<MainWindow> m_mainWindow;
    bool m_processEvents;
};

}

#endif
