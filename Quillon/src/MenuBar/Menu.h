#ifndef QUILLON_MENUBAR_MENU_H
#define QUILLON_MENUBAR_MENU_H

#include "quillon_export.h"

#include <QMenu>

namespace kelui {

/** The toolkit's plain menu, base of its other menus; the style sheets address it by class. */
class QUILLON_EXPORT Menu : public QMenu {
    Q_OBJECT

public:
    explicit Menu(QWidget* parent = nullptr);
    explicit Menu(const QString& title, QWidget* parent = nullptr);
    ~Menu() override;
};

}

#endif
