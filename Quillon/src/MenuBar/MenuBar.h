#ifndef QUILLON_MENUBAR_MENUBAR_H
#define QUILLON_MENUBAR_MENUBAR_H

#include "quillon_export.h"

#include <QMenuBar>

namespace kelui {

/**
 * A menu bar whose empty area lets presses, the moves that follow them and their releases travel on
 * to the parent widget (so a frameless window can be dragged by it). Presses on an action open its
 * menu as usual and stay with the bar.
 */
class QUILLON_EXPORT MenuBar : public QMenuBar {
    Q_OBJECT

public:
    explicit MenuBar(QWidget* parent = nullptr);
    ~MenuBar() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool m_pressOutsideActions = false;
};

}

#endif
