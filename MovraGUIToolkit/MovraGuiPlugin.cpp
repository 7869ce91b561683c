#include "MovraGuiPlugin.h"

#include "LabelPlugin.h"
#include "PushButtonPlugin.h"

MovraGuiPlugin::MovraGuiPlugin(QObject* parent)
    : QObject(parent)
{
    // Children of the collection, so that they end with it.
    auto* label = new CLabelPlugin(this);
    auto* pushButton = new CPushButtonPlugin(this);
    m_widgets << pushButton << label;
}

MovraGuiPlugin::~MovraGuiPlugin() = default;

QList<QDesignerCustomWidgetInterface*> MovraGuiPlugin::customWidgets() const { return m_widgets; }
