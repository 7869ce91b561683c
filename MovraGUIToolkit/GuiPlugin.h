#ifndef MOVRAGUITOOLKIT_GUIPLUGIN_H
#define MOVRAGUITOOLKIT_GUIPLUGIN_H

#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

/**
 * What the older toolkit's widgets tell Qt Designer alike: the group "Gui Controls", no tool
 * tip, icon or code template, no container, and a widget description whose default object name
 * is the class name with a lower-case first letter. Subclasses give the header and make the widget.
 */
class GuiPlugin : public QDesignerCustomWidgetInterface {
public:
    /** extraXml follows the widget element inside the description; empty for a plain widget. */
    GuiPlugin(const QString& className, const QString& extraXml);
    ~GuiPlugin() override;

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QString domXml() const override;
    QString codeTemplate() const override;

private:
    QString m_className;
    QString m_domXml;
    bool m_initialized;
};

#endif
