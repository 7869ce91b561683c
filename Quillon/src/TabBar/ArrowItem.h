/*
 * Declares a graphics item that combines mouse events and its owner's menu notifications into one
 * click signal.
 */
#ifndef QUILLON_TABBAR_ARROWITEM_H
#define QUILLON_TABBAR_ARROWITEM_H

#include <QGraphicsObject>
#include <QPixmap>

namespace kelui {

/** The button at the end of the tab strip that opens the menu of all tabs. Internal to the toolkit. */
class ArrowItem : public QGraphicsObject {
    Q_OBJECT

public:
    explicit ArrowItem(QGraphicsItem* parent = nullptr);
    ~ArrowItem() override;

    void SetArrowPixmap(const QPixmap& pixmap);
    void SetSelPixmap(const QPixmap& pixmap);
    void SetHoverPixmap(const QPixmap& pixmap);
    void SetUnSelPixmap(const QPixmap& pixmap);
    /* Makes the next click emit SignalArrowClicked again instead of being taken as the one that
       closed the menu. */
    void ResetMenuOpen();

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

public Q_SLOTS:
    /* To be called when the menu has closed; the arrow cannot notice that itself. */
    void OnMenuHide();

Q_SIGNALS:
    void SignalArrowClicked();

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool m_bPressed = false;
    /* Set by the release that emits SignalArrowClicked; it outlasts the menu's closing. */
    bool m_bMenuOpen = false;
    /* Together with m_bMenuOpen, makes the next release clear both flags without a signal. */
    bool m_bMenuHidden = false;
    bool m_bHover = false;
    QPixmap m_pmArrow;
    QPixmap m_pmSelected;
    QPixmap m_pmHover;
    QPixmap m_pmUnselected;
};

}

#endif
