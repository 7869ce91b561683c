#ifndef QUILLON_WIDGETS_DISPLAYWIDGET_H
#define QUILLON_WIDGETS_DISPLAYWIDGET_H

#include "Widgets/Widget.h"

#include <QImage>
#include <QPixmap>

namespace kelui {

/**
 * Shows an image stretched over the whole widget after first reducing it to a percentage of its own
 * resolution, so that a low percentage gives a coarse, blocky picture. A scale of 0 shows nothing.
 */
class QUILLON_EXPORT DisplayWidget : public Widget {
    Q_OBJECT

public:
    explicit DisplayWidget(QImage image = QImage(), float scale = 100, QWidget* parent = nullptr);
    /** No image yet, and the scale 1 percent. */
    explicit DisplayWidget(QWidget* parent);
    ~DisplayWidget() override;

    /** Replaces the image, keeping the scale. */
    void setImage(QImage image);
    /** The percentage of the image's resolution kept, 0 to 100; other values are refused. Repaints at once. */
    void setScale(float scale);
    float scale() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    QImage m_reducedImage;
    QPixmap m_displayPixmap;
    float m_scale = 100;
    QSize m_paintedSize { 0, 0 };
    bool m_stale = false;
};

}

#endif
