#ifndef QUILLON_STRANGECONTROLS_DOCKABLEWINDOW_H
#define QUILLON_STRANGECONTROLS_DOCKABLEWINDOW_H

#include "quillon_export.h"

#include <QDockWidget>
#include <QObject>
#include <QPointer>

namespace kelui {

/**
 * A dock widget that can be moved and floated but not closed, docking left or right at first. It
 * keeps a title widget of the owner's, placed wherever the owner put it, whose visibility it
 * toggles at every second change of the dock's native window (for example floating and docking
 * again); the title starts hidden. A title widget deleted by its owner is simply forgotten.
 */
class QUILLON_EXPORT DockWidget : public QDockWidget {
    Q_OBJECT

public:
    explicit DockWidget(QWidget* parent = nullptr);
    ~DockWidget() override;

    void SetWidget(QWidget* widget);
    /** Keeps and hides the title widget (when not null), and sets the dock's window title in every case. */
    void SetTitleWidget(QWidget* titleWidget, const QString& title);

protected:
    bool event(QEvent* event) override;

private:
    QPointer<QWidget> m_titleWidget;
    bool m_titleShown = false;
    int m_winIdChanges = 0;
};

/**
 * A wrapper that lays out one widget alone, without margins, and sizes itself like it; once that
 * widget is deleted, it sizes itself as a plain widget.
 */
class QUILLON_EXPORT DockWidgetTitle : public QWidget {
    Q_OBJECT

public:
    /** `widget` must not be null. */
    DockWidgetTitle(QWidget* widget, QWidget* parent = nullptr);
    ~DockWidgetTitle() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

private:
    QPointer<QWidget> m_pWidget;
};

/**
 * Gives a widget laid out with a grid a dockable side panel: the grid's widgets move, cell for cell
 * and span for span, into a main window that takes their place, and the panel is docked to that
 * main window in a DockWidget. The dock widget belongs to the main window, and so to the container:
 * it is created once and reused while it lives; once the container is gone, SetAllowedAreas() does
 * nothing and the next SetDockWidget() creates a new one.
 */
class QUILLON_EXPORT DockableWindow : public QObject {
    Q_OBJECT

public:
    explicit DockableWindow(QObject* parent = nullptr);
    ~DockableWindow() override;

    /**
     * Wraps the container's grid and docks `panel` in `area`. The dock may go left and right for a
     * left or right area, top and bottom for any other. With a title widget, the dock takes it and
     * the title. Nothing happens for a null container or panel, or a container without a grid layout.
     */
    void SetDockWidget(QWidget* container, QWidget* panel, Qt::DockWidgetArea area, QWidget* titleWidget, const QString& title);
    /** Nothing before the first SetDockWidget(). */
    void SetAllowedAreas(Qt::DockWidgetAreas areas);
    /** The dock widget; null before the first SetDockWidget() and once its container is gone. */
    DockWidget* dockWidget() const;

private:
    QPointer<DockWidget> m_dockWidget;
};

}

#endif
