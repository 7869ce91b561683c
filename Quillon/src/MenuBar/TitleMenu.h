#ifndef QUILLON_MENUBAR_TITLEMENU_H
#define QUILLON_MENUBAR_TITLEMENU_H

#include "MenuBar/Menu.h"
#include "quillon_export.h"

namespace kelui {

/** The system menu of the title bars; its slots are placeholders that do nothing. */
class QUILLON_EXPORT TitleMenu : public Menu {
    Q_OBJECT

public:
    explicit TitleMenu(QWidget* parent);
    ~TitleMenu() override;

public Q_SLOTS:
    void openUserManual();
    void updateData();
    void settings();
    void about();
};

}

#endif
