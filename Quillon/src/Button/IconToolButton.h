#ifndef QUILLON_BUTTON_ICONTOOLBUTTON_H
#define QUILLON_BUTTON_ICONTOOLBUTTON_H

#include "quillon_export.h"

#include <QToolButton>

namespace kelui {

/** A plain tool button for icon-only buttons; a class of its own so that style sheets can address it. */
class QUILLON_EXPORT IconToolButton : public QToolButton {
    Q_OBJECT

public:
    explicit IconToolButton(QWidget* parent = nullptr);
    ~IconToolButton() override;
};

} // namespace kelui

#endif
