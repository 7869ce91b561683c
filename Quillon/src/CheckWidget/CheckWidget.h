#ifndef QUILLON_CHECKWIDGET_CHECKWIDGET_H
#define QUILLON_CHECKWIDGET_CHECKWIDGET_H

#include "quillon_export.h"

#include "Widgets/Widget.h"

#include <QImage>
#include <QPixmap>

class QToolButton;
class QVBoxLayout;

namespace kelui {

/**
 * A checkable button drawn over a background picture: the button ("m_btnClick") fills the whole
 * widget and lies on "m_borderWidget", which paints the picture stretched to its size. Named
 * "CheckWidget" unless it already has a name.
 */
class QUILLON_EXPORT CheckWidget : public Widget {
    Q_OBJECT

public:
    /** Paints its pixmap stretched over its whole area, under any style-sheet drawing. */
    class BackWidget : public QWidget {
    public:
        BackWidget();

        /** Takes effect with the next paint. */
        void setPixmap(const QPixmap& pixmap);

    protected:
        void paintEvent(QPaintEvent* event) override;

    private:
        QPixmap m_pixmap;
    };

    explicit CheckWidget(QWidget* parent = nullptr);
    ~CheckWidget() override;

    bool isChecked() const;
    bool isCheckable() const;

public Q_SLOTS:
    /** The picture under the button, converted to a pixmap. */
    void setBackgroundImage(QImage image);
    void setChecked(bool checked);

Q_SIGNALS:
    void clicked(bool checked);
    /** The button's checked state changed, by a click or by setChecked(). */
    void toggle();
    void pressed();
    void released();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* m_borderLayout = nullptr;
    BackWidget* m_borderWidget = nullptr;
    QVBoxLayout* m_backLayout = nullptr;
    QToolButton* m_btnClick = nullptr;
};

} // namespace kelui

#endif
