#ifndef VESSATOOL_SYSTEMMENU_H
#define VESSATOOL_SYSTEMMENU_H

#include "MenuBar/Menu.h"

namespace kelui {

/** The tool's own system menu, a toolkit menu whose slots are placeholders that do nothing. */
class SystemMenu : public Menu {
    Q_OBJECT

public:
    explicit SystemMenu(QWidget* parent = nullptr);
    ~SystemMenu() override;

public Q_SLOTS:
    void openUserManual();
    void updateData();
    void settings();
    void about();
};

}

#endif
