#ifndef QUILLON_TABBAR_TABWIDGET_H
#define QUILLON_TABBAR_TABWIDGET_H

#include "quillon_export.h"

#include <QTabWidget>

namespace kelui {

/** Qt's tab widget over the toolkit's TabBar. */
class QUILLON_EXPORT TabWidget : public QTabWidget {
    Q_OBJECT

public:
    explicit TabWidget(QWidget* parent = nullptr);
    ~TabWidget() override;
};

}

#endif
