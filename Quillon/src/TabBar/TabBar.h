#ifndef QUILLON_TABBAR_TABBAR_H
#define QUILLON_TABBAR_TABBAR_H

#include "quillon_export.h"

#include <QTabBar>

namespace kelui {

/** Qt's tab bar with tabs at their own width (not expanding) and long texts elided at the right. */
class QUILLON_EXPORT TabBar : public QTabBar {
    Q_OBJECT

public:
    explicit TabBar(QWidget* parent = nullptr);
    ~TabBar() override;
};

}

#endif
