#ifndef QUILLON_BUTTON_TOOLPUSHBUTTON_H
#define QUILLON_BUTTON_TOOLPUSHBUTTON_H

#include "quillon_export.h"

#include <QToolButton>

namespace kelui {

/** A tool button that looks like a flat push button: auto-raise on, text beside the icon. */
class QUILLON_EXPORT ToolPushButton : public QToolButton {
    Q_OBJECT

public:
    explicit ToolPushButton(QWidget* parent = nullptr);
    ~ToolPushButton() override;
};

} // namespace kelui

#endif
