#ifndef QUILLON_TITLE_FANCYTITLE_H
#define QUILLON_TITLE_FANCYTITLE_H

#include "quillon_export.h"

#include "Widgets/WidgetSizeFactory.h"

#include <QFrame>
#include <QPoint>

namespace kelui {

/**
 * The draggable strip at the top of a frameless window: while the left button is held it moves
 * the window it belongs to (its nearest ancestor window), keeping the cursor inside the screens'
 * available area. A full-screen window is not dragged.
 *
 * With the double-click behaviour enabled (off by default), a left double click maximises the
 * window or makes it full screen, as WidgetMaximizeManager says, and restores it again; dragging
 * a maximised or full-screen window first restores it.
 */
class QUILLON_EXPORT FancyTitle : public QFrame, public WidgetSizeFactory {
    Q_OBJECT

public:
    explicit FancyTitle(QWidget* parent = nullptr);
    ~FancyTitle() override;

    /** Switches dragging on (the default) or off. */
    void SetOpenWidgetMoveEnable(bool enable);
    /** Switches the double click and the restore before a drag on or off (the default). */
    void SetOpenDoubleClickEnable(bool enable);

public Q_SLOTS:
    /** Does what a left double click does; nothing while the double-click behaviour is off. */
    void OnImitateDoubleClick();

Q_SIGNALS:
    /** The window's size or size state may have changed. */
    void SignalWndSizeStatusChanged();
    /** Emitted for a press of any mouse button. */
    void SignalClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QPoint m_pressPosition;
    bool m_moveEnabled;
    bool m_doubleClickEnabled;
};

}

#endif
