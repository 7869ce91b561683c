#ifndef QUILLON_LABEL_EDITABLELABEL_H
#define QUILLON_LABEL_EDITABLELABEL_H

#include "Label/Label.h"

#include <QList>
#include <QPoint>
#include <QPolygon>

namespace kelui {

/**
 * A label on which the user draws red freehand strokes with the left mouse button, over whatever the
 * label shows. Every release finishes a stroke, so a release of another button adds an empty one.
 */
class QUILLON_EXPORT EditableLabel : public Label {
    Q_OBJECT

public:
    explicit EditableLabel(QWidget* parent = nullptr);
    ~EditableLabel() override;

    /** The finished strokes, oldest first, in the label's coordinates. */
    QList<QPolygon> GetStrokes() const;

public Q_SLOTS:
    /** Removes the finished strokes and repaints; a stroke being drawn stays. */
    void OnPreviewChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool m_bDrawing = false;
    QPoint m_lastPoint;
    QPoint m_currentPoint;
    QPolygon m_currentStroke;
    QList<QPolygon> m_strokes;
};

} // namespace kelui

#endif
