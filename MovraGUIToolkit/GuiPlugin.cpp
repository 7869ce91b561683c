/*
 * Builds the widget description once in the constructor and answers Designer's queries from stored
 * or constant values; the one state that changes later is the flag set by initialize().
 */
#include "GuiPlugin.h"

#include <QIcon>

GuiPlugin::GuiPlugin(const QString& className, const QString& extraXml)
    : m_className(className)
    , m_initialized(false)
{
    // For example, "MovraGUIToolkit::CLabel" gives the object name "movraGUIToolkit::CLabel"; an
    // empty class name is left alone, as it has no first character to change.
    QString objectName = className;
    if (!objectName.isEmpty())
        objectName[0] = objectName.at(0).toLower();
    // The "::" stays in the default object name: uic turns it into an identifier of its own.
    m_domXml = QLatin1String("<ui language=\"c++\"><widget class=\"") + className + QLatin1String("\" name=\"") + objectName + QLatin1String("\"/>") + extraXml
        + QLatin1String("</ui>");
}

GuiPlugin::~GuiPlugin() = default;

QString GuiPlugin::name() const { return m_className; }

QString GuiPlugin::group() const { return QStringLiteral("Gui Controls"); }

QString GuiPlugin::toolTip() const { return QString(); }

QString GuiPlugin::whatsThis() const { return QString(); }

QIcon GuiPlugin::icon() const { return QIcon(); }

bool GuiPlugin::isContainer() const { return false; }

bool GuiPlugin::isInitialized() const { return m_initialized; }

void GuiPlugin::initialize(QDesignerFormEditorInterface*) { m_initialized = true; }

QString GuiPlugin::domXml() const { return m_domXml; }

QString GuiPlugin::codeTemplate() const { return QString(); }
