/*
 * Holds the state of a single tab and the hooks by which its strip drives it. TabScene sets the
 * selection, the drag-over mark, the pictures, the colour and the direction from outside. The tab
 * answers only with signals: they say what happened to it and leave every change of the strip's
 * order to the strip.
 */
#ifndef QUILLON_TABBAR_TABITEM_H
#define QUILLON_TABBAR_TABITEM_H

#include <QColor>
#include <QGraphicsObject>
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace kelui {

/**
 * One tab of the drawn tab strip. It paints itself from the pixmaps and colour the strip hands it at
 * every layout, reports presses and drops by signals and keeps its user data under key 32.
 * Internal to the toolkit.
 */
class TabItem : public QGraphicsObject {
    Q_OBJECT

public:
    TabItem(const QIcon& icon, const QString& text, QGraphicsItem* parent = nullptr);
    ~TabItem() override;

    void SetSelected(bool selected);
    void SetDragOver(bool dragOver);
    void SetCloseVisible(bool visible);
    /* TabScene keeps its own count of fixed tabs and adjusts it together with this flag, so
       setting the flag elsewhere would put the two out of step. */
    void SetFixed(bool fixed);
    bool IsFixed() const;
    QString GetText() const;
    QIcon GetIcon() const;
    QString GetToolTip() const;
    void SetToolTip(const QString& tip);
    void SetSelPixmap(const QPixmap& pixmap);
    void SetUnSelPixmap(const QPixmap& pixmap);
    void SetClosePixmap(const QPixmap& pixmap);
    void SetCloseHoverPixmap(const QPixmap& pixmap);
    void SetTabLinePixmap(const QPixmap& pixmap);
    void SetTextColor(const QColor& color);
    void SetDirection(int direction);

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

Q_SIGNALS:
    void SignalItemSelected();
    void SignalCloseTabItem();
    /* TabScene ignores index and finds the tab through sender(); dropLeft true inserts in front of
       this tab, false behind it. */
    void SignalDragDropItem(int index, bool dropLeft);

protected:
    void dragEnterEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragLeaveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent* event) override;
    void dropEvent(QGraphicsSceneDragDropEvent* event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;

private:
    bool isVertical() const;
    void paintVertical(QPainter* painter, const QRectF& bounds, const QPixmap& background);
    void paintHorizontal(QPainter* painter, const QRectF& bounds, const QPixmap& background);
    void paintCloseButton(QPainter* painter);

    QString m_strText;
    QString m_strToolTip;
    QIcon m_icon;
    bool m_bSelected = false;
    bool m_bDragOver = false;
    bool m_bDropLeft = false;
    bool m_bCloseHover = false;
    bool m_bFixed = false;
    QRectF m_rectClose;
    QPixmap m_pmSelected;
    QPixmap m_pmUnselected;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    bool m_bCloseVisible = true;
    /* TabScene hands over the line and the text colour only when it lays out a row. */
    QPixmap m_pmTabLine;
    QColor m_colorText;
    /* Holds a Qt::LayoutDirection value; 0 is Qt::LeftToRight. */
    int m_iDirection = 0;
};

}

#endif
