/*
 * Supplies Designer with the label's class name, header and instances; GuiPlugin answers the rest.
 */
#include "LabelPlugin.h"

#include "MovraGUIToolkit/Label/Label.h"

CLabelPlugin::CLabelPlugin(QObject* parent)
    : QObject(parent)
    , GuiPlugin(QStringLiteral("MovraGUIToolkit::CLabel"), QString())
{
}

CLabelPlugin::~CLabelPlugin() = default;

QString CLabelPlugin::includeFile() const { return QStringLiteral("MovraGUIToolkit/Label/Label.h"); }

// The sample text is set here alone; the description passed to GuiPlugin carries none.
QWidget* CLabelPlugin::createWidget(QWidget* parent) { return new MovraGUIToolkit::CLabel(QStringLiteral("TextLabel"), parent); }
