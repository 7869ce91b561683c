/*
 * Creates, places and watches a pair of page buttons for a slider of either orientation; it holds
 * no state, so the bar passes its buttons in on each call.
 */
#include "ScrollBar/PageButtons.h"

#include "Button/ToolButton.h"

#include <QAbstractSlider>
#include <QEvent>

namespace kelui {
namespace PageButtons {

    ToolButton* create(QAbstractSlider* bar, const QString& objectName)
    {
        auto* button = new ToolButton(bar);
        button->setObjectName(objectName);
        button->hide();
        button->installEventFilter(bar);
        return button;
    }

    void place(const QAbstractSlider* bar, Qt::Orientation orientation, QWidget* back, QWidget* forward)
    {
        const QRect r = bar->rect();
        if (orientation == Qt::Horizontal) {
            // QRect::right() is the last pixel inside, hence the + 1. In a bar 100 wide with
            // buttons 10 and 12 wide, back starts at 99 - 12 - 10 + 1 = 78 and forward at 88,
            // ending at 99.
            back->move(r.right() - forward->width() - back->width() + 1, r.y());
            forward->move(back->geometry().right() + 1, r.y());
        } else {
            back->move(r.x(), r.bottom() - forward->height() - back->height() + 1);
            forward->move(r.x(), back->geometry().bottom() + 1);
        }
    }

    bool isResize(const QObject* watched, const QEvent* event, const QWidget* back, const QWidget* forward)
    {
        return event->type() == QEvent::Resize && (watched == back || watched == forward);
    }

    bool keepOrientation(QAbstractSlider* bar, Qt::Orientation builtWith)
    {
        if (bar->orientation() == builtWith)
            return true;
        bar->setOrientation(builtWith);
        return false;
    }

} // namespace PageButtons
} // namespace kelui
