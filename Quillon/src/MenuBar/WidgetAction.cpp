#include "MenuBar/WidgetAction.h"

#include "MenuBar/SafeDelete.h"
#include "Widgets/Widget.h"

namespace kelui {

WidgetAction::WidgetAction(QObject* parent)
    : QWidgetAction(parent)
{
}

WidgetAction::~WidgetAction() = default;

BaseWidgetAction::BaseWidgetAction(QObject* parent)
    : WidgetAction(parent)
    , m_contentWidget(new Widget)
{
    setDefaultWidget(m_contentWidget);
}

// The base class would delete the default widget too; it keeps it in a guarded pointer, so deleting
// it here first is safe.
BaseWidgetAction::~BaseWidgetAction() { SafeDelete(m_contentWidget); }

}
