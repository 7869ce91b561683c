/*
 * Shows a tab scene and keeps its own copy of the pixmaps and the text colour, so the getters
 * answer without asking the scene. A setter stores the value and then forwards it to the scene;
 * only the background stays with the view, which paints it itself. The scene is held through a
 * QPointer that turns null when the scene is deleted elsewhere, hence the test before each use.
 */
#include "TabBar/TabView.h"

#include "TabBar/TabScene.h"

#include <QResizeEvent>

namespace kelui {

TabView::TabView(TabScene* scene, QWidget* parent)
    : QGraphicsView(scene, parent)
    , m_pScene(scene)
{
    setAcceptDrops(true);
    setMouseTracking(true);
    // A visible bar would take room from the viewport, and resizeEvent() would then shrink the
    // scene to what is left.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scene is as large as the view: a frame would cover the far end of the strip.
    setFrameShape(QFrame::NoFrame);
}

TabView::~TabView() = default;

// Asked from the scene on each call, so it follows a change of direction; style sheet rules that
// select on it take effect when the widget is polished again.
bool TabView::isVertical() const { return m_pScene && m_pScene->GetLayoutDirect() == TabScene::LayoutVertical; }

QPixmap TabView::GetBkgroundPixmap() const { return m_pmBackground; }

void TabView::SetBkgroundPixmap(const QPixmap& pixmap)
{
    m_pmBackground = pixmap;
    setBackgroundBrush(QBrush(pixmap));
}

QPixmap TabView::GetArrowPixmap() const { return m_pmArrow; }

void TabView::SetArrowPixmap(const QPixmap& pixmap)
{
    m_pmArrow = pixmap;
    if (m_pScene)
        m_pScene->SetArrowPixmap(pixmap);
}

QPixmap TabView::GetArrowItemSelPixmap() const { return m_pmSelArrowItem; }

void TabView::SetArrowItemSelPixmap(const QPixmap& pixmap)
{
    m_pmSelArrowItem = pixmap;
    if (m_pScene)
        m_pScene->SetArrowItemSelPixmap(pixmap);
}

QPixmap TabView::GetArrowItemHoverPixmap() const { return m_pmHoverArrowItem; }

void TabView::SetArrowItemHoverPixmap(const QPixmap& pixmap)
{
    m_pmHoverArrowItem = pixmap;
    if (m_pScene)
        m_pScene->SetArrowItemHoverPixmap(pixmap);
}

QPixmap TabView::GetArrowItemUnselPixmap() const { return m_pmUnSelArrowItem; }

void TabView::SetArrowItemUnselPixmap(const QPixmap& pixmap)
{
    m_pmUnSelArrowItem = pixmap;
    if (m_pScene)
        m_pScene->SetArrowItemUnselPixmap(pixmap);
}

QPixmap TabView::GetSelPixmap() const { return m_pmSel; }

void TabView::SetSelPixmap(const QPixmap& pixmap)
{
    m_pmSel = pixmap;
    if (m_pScene)
        m_pScene->SetSelPixmap(pixmap);
}

QPixmap TabView::GetUnSelPixmap() const { return m_pmUnSel; }

void TabView::SetUnSelPixmap(const QPixmap& pixmap)
{
    m_pmUnSel = pixmap;
    if (m_pScene)
        m_pScene->SetUnSelPixmap(pixmap);
}

QPixmap TabView::GetClosePixmap() const { return m_pmClose; }

void TabView::SetClosePixmap(const QPixmap& pixmap)
{
    m_pmClose = pixmap;
    if (m_pScene)
        m_pScene->SetClosePixmap(pixmap);
}

QPixmap TabView::GetCloseHoverPixmap() const { return m_pmCloseHover; }

void TabView::SetCloseHoverPixmap(const QPixmap& pixmap)
{
    m_pmCloseHover = pixmap;
    if (m_pScene)
        m_pScene->SetCloseHoverPixmap(pixmap);
}

QPixmap TabView::GetTabLinePixmap() const { return m_pmTabLine; }

void TabView::SetTabLinePixmap(const QPixmap& pixmap)
{
    m_pmTabLine = pixmap;
    if (m_pScene)
        m_pScene->SetTabLinePixmap(pixmap);
}

QColor TabView::GetTabTextColor() const { return m_colorTabText; }

void TabView::SetTabTextColor(const QColor& color)
{
    m_colorTabText = color;
    if (m_pScene)
        m_pScene->SetTabTextColor(color);
}

void TabView::resizeEvent(QResizeEvent* event)
{
    // Scene and viewport coordinates coincide while the view has no transform: a viewport of 300
    // by 30 gives the rectangle (0, 0, 300, 30). It is set before the base class runs, which works
    // out its scroll ranges from the scene rectangle.
    if (m_pScene)
        m_pScene->setSceneRect(0, 0, event->size().width(), event->size().height());
    QGraphicsView::resizeEvent(event);
}

}
