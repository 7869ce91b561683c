#ifndef QUILLON_CHECKWIDGET_RADIOBUTTON_H
#define QUILLON_CHECKWIDGET_RADIOBUTTON_H

#include "quillon_export.h"

#include <QRadioButton>
#include <QString>

namespace kelui {

/** Qt's radio button under a class name of the toolkit, for style sheets. */
class QUILLON_EXPORT RadioButton : public QRadioButton {
    Q_OBJECT

public:
    explicit RadioButton(QWidget* parent = nullptr);
    explicit RadioButton(const QString& text, QWidget* parent = nullptr);
};

} // namespace kelui

#endif
