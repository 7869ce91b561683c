#ifndef QUILLON_BUTTON_ICONBUTTON_H
#define QUILLON_BUTTON_ICONBUTTON_H

#include "quillon_export.h"

#include <QPixmap>
#include <QPushButton>

namespace kelui {

/**
 * A borderless button that draws nothing but its pixmap, centred, and takes no focus. With the
 * open animation on, the pixmap is drawn at the icon opacity (1.0 at first), which AnimateShow()
 * fades.
 */
class QUILLON_EXPORT IconButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(float m_fIconOpacity READ GetIconOpacity WRITE SetIconOpacity)
    Q_PROPERTY(bool m_bOpenAnimation READ IsOpenAnimation WRITE SetOpenAnimation)
    Q_PROPERTY(QPixmap m_pixmap READ GetPixmap WRITE SetPixmap)

public:
    explicit IconButton(QWidget* parent = nullptr);

    void SetPixmap(const QPixmap& pixmap);
    QPixmap GetPixmap() const;
    void SetIconOpacity(float opacity);
    float GetIconOpacity() const;
    /** Stores the flag without repainting. */
    void SetOpenAnimation(bool on);
    bool IsOpenAnimation() const;
    /** Fades the icon opacity to 1.0 (visible) or 0.0 over 160 ms from its current value. */
    void AnimateShow(bool visible);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_fIconOpacity = 1.0f;
    bool m_bOpenAnimation = false;
    QPixmap m_pixmap;
};

} // namespace kelui

#endif
