#ifndef QUILLON_TABBAR_TABBARBACKGROUNDITEM_H
#define QUILLON_TABBAR_TABBARBACKGROUNDITEM_H

#include <QGraphicsObject>

namespace kelui {

/** The invisible band under the tabs that takes drops on the empty part of the strip. Internal to the toolkit. */
class TabBarBackgroundItem : public QGraphicsObject {
    Q_OBJECT

public:
    TabBarBackgroundItem(qreal width, qreal height, QGraphicsItem* parent = nullptr);
    ~TabBarBackgroundItem() override;

    void SetWidth(qreal width);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

Q_SIGNALS:
    void SignalDragEnter();
    void SignalDrop(int index);

protected:
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;

private:
    qreal m_dWidth;
    qreal m_dHeight;
};

}

#endif
