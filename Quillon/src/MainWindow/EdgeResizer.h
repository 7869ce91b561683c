#ifndef QUILLON_MAINWINDOW_EDGERESIZER_H
#define QUILLON_MAINWINDOW_EDGERESIZER_H

#include "quillon_export.h"

#include <QObject>
#include <QPoint>
#include <QRect>

class QMouseEvent;
class QWidget;

namespace kelui {

/**
 * Lets the user resize a frameless widget by dragging its edges and corners with the left button,
 * and, when moving is on, move it by dragging where no child takes the press. A press in the band
 * along an edge resizes whatever child lies under it, and a resize cursor shows over the band. The
 * widget's minimum and maximum sizes hold; a maximised or full-screen window is left alone.
 * Resizing is on and moving off at first. The resizer is a child of the widget.
 */
class QUILLON_EXPORT EdgeResizer : public QObject {
    Q_OBJECT

public:
    /** The width, in pixels, of the band along each edge that resizes. */
    static constexpr int EdgeBand = 4;

    explicit EdgeResizer(QWidget* widget);
    ~EdgeResizer() override;

    void setMovingEnabled(bool enabled);
    bool isMovingEnabled() const;
    void setResizingEnabled(bool enabled);
    bool isResizingEnabled() const;

    /** The edges of a widget of `size` whose band of `band` pixels holds `pos`, given in the widget's coordinates. */
    static Qt::Edges edgesAt(const QSize& size, const QPoint& pos, int band = EdgeBand);
    /** `start` with the given edges moved by `delta`; the opposite edges stay. */
    static QRect draggedGeometry(const QRect& start, Qt::Edges edges, const QPoint& delta);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Drag { None, Resize, Move };

    bool mousePress(QWidget* target, QMouseEvent* event);
    bool mouseMove(QMouseEvent* event);
    void showCursorFor(Qt::Edges edges);

    QWidget* m_widget;
    bool m_movingEnabled = false;
    bool m_resizingEnabled = true;
    Drag m_drag = Drag::None;
    Qt::Edges m_dragEdges;
    QPoint m_pressGlobalPos;
    QRect m_pressGeometry;
    bool m_cursorShown = false;
};

}

#endif
