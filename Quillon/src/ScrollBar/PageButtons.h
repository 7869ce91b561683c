#ifndef QUILLON_SCROLLBAR_PAGEBUTTONS_H
#define QUILLON_SCROLLBAR_PAGEBUTTONS_H

#include <QString>
#include <Qt>

class QAbstractSlider;
class QEvent;
class QObject;
class QWidget;

namespace kelui {

class ToolButton;

// The two page buttons that the horizontal and the vertical bar carry at their far end.
namespace PageButtons {

    // A hidden page button of the bar, named for style sheets; the bar filters its resize events.
    ToolButton* create(QAbstractSlider* bar, const QString& objectName);

    // Sets both buttons flush at the far end of a bar of that orientation, the page-back button
    // first, keeping their sizes.
    void place(const QAbstractSlider* bar, Qt::Orientation orientation, QWidget* back, QWidget* forward);

    // True for a resize of either button, after which they must be placed again.
    bool isResize(const QObject* watched, const QEvent* event, const QWidget* back, const QWidget* forward);

    // Puts back the orientation the bar was built with; false when it had been changed.
    bool keepOrientation(QAbstractSlider* bar, Qt::Orientation builtWith);

} // namespace PageButtons

} // namespace kelui

#endif
