#ifndef QUILLON_TABBAR_TABVIEW_H
#define QUILLON_TABBAR_TABVIEW_H

#include "quillon_export.h"

#include <QColor>
#include <QGraphicsView>
#include <QPixmap>
#include <QPointer>

namespace kelui {

class TabScene;

/**
 * Shows a TabScene, sizes the scene to itself and carries the strip's pictures and text colour as
 * properties that style sheets set. Writing a property does not lay out the strip: the tabs receive
 * the new values at the next layout (the next resize, insertion or move).
 */
class QUILLON_EXPORT TabView : public QGraphicsView {
    Q_OBJECT
    Q_PROPERTY(QPixmap m_pmBackground READ GetBkgroundPixmap WRITE SetBkgroundPixmap)
    Q_PROPERTY(QPixmap m_pmArrow READ GetArrowPixmap WRITE SetArrowPixmap)
    Q_PROPERTY(QPixmap m_pmSelArrowItem READ GetArrowItemSelPixmap WRITE SetArrowItemSelPixmap)
    Q_PROPERTY(QPixmap m_pmHoverArrowItem READ GetArrowItemHoverPixmap WRITE SetArrowItemHoverPixmap)
    Q_PROPERTY(QPixmap m_pmUnSelArrowItem READ GetArrowItemUnselPixmap WRITE SetArrowItemUnselPixmap)
    Q_PROPERTY(QPixmap m_pmSel READ GetSelPixmap WRITE SetSelPixmap)
    Q_PROPERTY(QPixmap m_pmUnSel READ GetUnSelPixmap WRITE SetUnSelPixmap)
    Q_PROPERTY(QPixmap m_pmClose READ GetClosePixmap WRITE SetClosePixmap)
    Q_PROPERTY(QPixmap m_pmCloseHover READ GetCloseHoverPixmap WRITE SetCloseHoverPixmap)
    Q_PROPERTY(QPixmap m_pmTabLine READ GetTabLinePixmap WRITE SetTabLinePixmap)
    Q_PROPERTY(QColor m_colorTabText READ GetTabTextColor WRITE SetTabTextColor)
    /** Whether the scene lays its tabs out in a column, so that style sheets can give such strips pictures of their own. */
    Q_PROPERTY(bool vertical READ isVertical)

public:
    TabView(TabScene* scene, QWidget* parent = nullptr);
    ~TabView() override;

    /** True when the scene lays its tabs out in a column; false without a scene. */
    bool isVertical() const;

    QPixmap GetBkgroundPixmap() const;
    /** Also becomes the view's background, tiled at its own size. */
    void SetBkgroundPixmap(const QPixmap& pixmap);
    QPixmap GetArrowPixmap() const;
    void SetArrowPixmap(const QPixmap& pixmap);
    QPixmap GetArrowItemSelPixmap() const;
    void SetArrowItemSelPixmap(const QPixmap& pixmap);
    QPixmap GetArrowItemHoverPixmap() const;
    void SetArrowItemHoverPixmap(const QPixmap& pixmap);
    QPixmap GetArrowItemUnselPixmap() const;
    void SetArrowItemUnselPixmap(const QPixmap& pixmap);
    QPixmap GetSelPixmap() const;
    void SetSelPixmap(const QPixmap& pixmap);
    QPixmap GetUnSelPixmap() const;
    void SetUnSelPixmap(const QPixmap& pixmap);
    QPixmap GetClosePixmap() const;
    void SetClosePixmap(const QPixmap& pixmap);
    QPixmap GetCloseHoverPixmap() const;
    void SetCloseHoverPixmap(const QPixmap& pixmap);
    QPixmap GetTabLinePixmap() const;
    void SetTabLinePixmap(const QPixmap& pixmap);
    QColor GetTabTextColor() const;
    void SetTabTextColor(const QColor& color);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<TabScene> m_pScene;
    QPixmap m_pmBackground;
    QPixmap m_pmArrow;
    QPixmap m_pmSelArrowItem;
    QPixmap m_pmHoverArrowItem;
    QPixmap m_pmUnSelArrowItem;
    QPixmap m_pmSel;
    QPixmap m_pmUnSel;
    QPixmap m_pmClose;
    QPixmap m_pmCloseHover;
    QPixmap m_pmTabLine;
    QColor m_colorTabText;
};

}

#endif
