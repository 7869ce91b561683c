#ifndef MOVRAGUITOOLKIT_MOVRAGUIPLUGIN_H
#define MOVRAGUITOOLKIT_MOVRAGUIPLUGIN_H

#include <QList>
#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

/**
 * The plug-in object Qt Designer loads: the older toolkit's push button and label, in that order,
 * in the widget box group "Gui Controls".
 */
class MovraGuiPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit MovraGuiPlugin(QObject* parent = nullptr);
    ~MovraGuiPlugin() override;

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    QList<QDesignerCustomWidgetInterface*> m_widgets;
};

#endif
