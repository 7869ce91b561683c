#ifndef QUILLON_WIDGETS_WIDGET_H
#define QUILLON_WIDGETS_WIDGET_H

#include "quillon_export.h"

#include <QWidget>

namespace kelui {

/**
 * A plain widget that paints its style sheet (background, border and image given to its class or
 * object name) and reports presses of any mouse button, double clicks, entering and leaving as
 * signals. The base of the toolkit's self-drawn widgets and the content widget of frameless
 * dialogs.
 */
class QUILLON_EXPORT Widget : public QWidget {
    Q_OBJECT

public:
    explicit Widget(QWidget* parent = nullptr);
    ~Widget() override;

Q_SIGNALS:
    void signalDoubleClicked();
    /** Emitted for a press of any mouse button, so for the first press of a double click too. */
    void signalMouseClicked();
    void signalMouseEnter();
    void signalMouseLeave();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}

#endif
