#ifndef QUILLON_TEXTEDIT_STACKEDWIDGET_H
#define QUILLON_TEXTEDIT_STACKEDWIDGET_H

#include "quillon_export.h"

#include <QStackedWidget>

namespace kelui {

/** Qt's stacked widget under the toolkit's class name, so that style sheets and forms can address it. */
class QUILLON_EXPORT StackedWidget : public QStackedWidget {
    Q_OBJECT

public:
    explicit StackedWidget(QWidget* parent = nullptr);
    ~StackedWidget() override;
};

}

#endif
