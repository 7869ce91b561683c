/*
 * Joins GuiPlugin's shared answers to a QObject base, through which a parent can own the plug-in;
 * moc needs QObject listed first.
 */
#ifndef MOVRAGUITOOLKIT_LABELPLUGIN_H
#define MOVRAGUITOOLKIT_LABELPLUGIN_H

#include "GuiPlugin.h"

#include <QObject>

/** Offers MovraGUIToolkit::CLabel to Qt Designer. */
class CLabelPlugin : public QObject, public GuiPlugin {
    Q_OBJECT

public:
    explicit CLabelPlugin(QObject* parent = nullptr);
    ~CLabelPlugin() override;

    QString includeFile() const override;
    QWidget* createWidget(QWidget* parent) override;
};

#endif
