#ifndef QUILLON_SCHEDULE_GRAPHICSVIEW_H
#define QUILLON_SCHEDULE_GRAPHICSVIEW_H

#include "quillon_export.h"

#include <QCursor>
#include <QGraphicsView>
#include <QPixmap>

namespace kelui {

/**
 * The view of one day track: no frame, no scroll bars, a background picture that style sheets
 * set, and a cursor of its own over empty track. With the mouse filter on (the default) the day
 * is read-only: mouse moves never reach the scene, while presses and releases still select bars.
 */
class QUILLON_EXPORT GraphicsView : public QGraphicsView {
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ GetBackgroundPixmap WRITE SetBackgroundPixmap)

public:
    explicit GraphicsView(QGraphicsScene* scene, QWidget* parent = nullptr);
    ~GraphicsView() override;

    /** Becomes the view's background brush, tiled. */
    void SetBackgroundPixmap(const QPixmap& pixmap);
    QPixmap GetBackgroundPixmap() const;
    /** The cursor over empty track while the filter is off; takes effect at the next enter or move. */
    void SetCursor(const QCursor& cursor);
    QCursor GetCursor() const;
    /** True: mouse moves are dropped (read-only day). */
    void SetMouseChaned(bool filter);
    bool IsMouseFiltered() const;
    void SetId(int id);
    int GetId() const;

protected:
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool IsOverEmptyTrack(const QPoint& viewportPos) const;

    int m_nId = 0;
    bool m_bMouseFilter = true;
    QPixmap m_pmBackground;
    QCursor m_cursor;
};

}

#endif
