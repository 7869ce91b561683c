/*
 * Supplies Designer with the push button's class name, header and instances; GuiPlugin answers the
 * rest.
 */
#include "PushButtonPlugin.h"

#include "MovraGUIToolkit/Button/PushButton.h"

CPushButtonPlugin::CPushButtonPlugin(QObject* parent)
    : QObject(parent)
    , GuiPlugin(QStringLiteral("MovraGUIToolkit::CPushButton"), QString())
{
}

CPushButtonPlugin::~CPushButtonPlugin() = default;

// uic writes this path into the code of forms that use the button, so it must stay a valid
// include.
QString CPushButtonPlugin::includeFile() const { return QStringLiteral("MovraGUIToolkit/Button/PushButton.h"); }

QWidget* CPushButtonPlugin::createWidget(QWidget* parent) { return new MovraGUIToolkit::CPushButton(QStringLiteral("PushButton"), parent); }
