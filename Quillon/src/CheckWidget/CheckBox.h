#ifndef QUILLON_CHECKWIDGET_CHECKBOX_H
#define QUILLON_CHECKWIDGET_CHECKBOX_H

#include "quillon_export.h"

#include <QCheckBox>
#include <QString>

namespace kelui {

/** Qt's check box with an optional custom tool-tip text shown through Qt's tool tip. */
class QUILLON_EXPORT CheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString customToolTip READ customToolTip WRITE setCustomToolTip)

public:
    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& text, QWidget* parent = nullptr);

    /** Shown in place of toolTip(); empty (the default) gives the tool tip back to Qt. */
    void setCustomToolTip(const QString& text);
    QString customToolTip() const;

protected:
    bool event(QEvent* event) override;

private:
    QString m_customToolTip;
};

} // namespace kelui

#endif
