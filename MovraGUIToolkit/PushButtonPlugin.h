/*
 * Adds to GuiPlugin what differs for the push button; QObject comes first among the bases because
 * moc requires it.
 */
#ifndef MOVRAGUITOOLKIT_PUSHBUTTONPLUGIN_H
#define MOVRAGUITOOLKIT_PUSHBUTTONPLUGIN_H

#include "GuiPlugin.h"

#include <QObject>

/** Offers MovraGUIToolkit::CPushButton to Qt Designer. */
class CPushButtonPlugin : public QObject, public GuiPlugin {
    Q_OBJECT

public:
    explicit CPushButtonPlugin(QObject* parent = nullptr);
    ~CPushButtonPlugin() override;

    QString includeFile() const override;
    QWidget* createWidget(QWidget* parent) override;
};

#endif
