#ifndef QUILLON_WIDGETS_MENUSTYLEWIDGET_H
#define QUILLON_WIDGETS_MENUSTYLEWIDGET_H

#include "quillon_export.h"

#include <QFrame>

namespace kelui {

/**
 * A frameless popup that hosts content widgets in a grid and hides itself when the mouse is pressed
 * outside it; that press does not reach the widget under the cursor. Presses inside are consumed.
 */
class QUILLON_EXPORT MenuStyleWidget : public QFrame {
    Q_OBJECT

public:
    explicit MenuStyleWidget(QWidget* parent = nullptr);
    ~MenuStyleWidget() override;

    /** Adds the widget at the grid's next free place; null is ignored. */
    void SetContentWidget(QWidget* widget);

protected:
    bool event(QEvent* event) override;
};

}

#endif
