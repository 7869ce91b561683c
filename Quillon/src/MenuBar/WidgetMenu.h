#ifndef QUILLON_MENUBAR_WIDGETMENU_H
#define QUILLON_MENUBAR_WIDGETMENU_H

#include "MenuBar/Menu.h"
#include "quillon_export.h"

namespace kelui {

/**
 * A menu that hosts widgets: it is as large as its layout asks and paints neither a menu frame nor
 * items. The caller gives it a layout with its content widgets.
 */
class QUILLON_EXPORT WidgetMenu : public Menu {
    Q_OBJECT

public:
    explicit WidgetMenu(QWidget* parent = nullptr);
    ~WidgetMenu() override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}

#endif
