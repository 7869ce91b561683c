#ifndef QUILLON_MENUBAR_WIDGETACTION_H
#define QUILLON_MENUBAR_WIDGETACTION_H

#include "quillon_export.h"

#include <QWidgetAction>

namespace kelui {

class Widget;

/** The toolkit's plain widget action. */
class QUILLON_EXPORT WidgetAction : public QWidgetAction {
    Q_OBJECT
    Q_DISABLE_COPY(WidgetAction)

public:
    explicit WidgetAction(QObject* parent);
    ~WidgetAction() override;
};

/** A widget action whose default widget is a toolkit Widget it owns; callers fill defaultWidget(). */
class QUILLON_EXPORT BaseWidgetAction : public WidgetAction {
    Q_OBJECT

public:
    explicit BaseWidgetAction(QObject* parent);
    ~BaseWidgetAction() override;

private:
    Widget* m_contentWidget;
};

}

#endif
