#ifndef QUILLON_TEXTEDIT_SPINBOX_H
#define QUILLON_TEXTEDIT_SPINBOX_H

#include "quillon_export.h"

#include <QSpinBox>

namespace kelui {

/** Qt's spin box under the toolkit's class name, so that style sheets and forms can address it. */
class QUILLON_EXPORT SpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit SpinBox(QWidget* parent = nullptr);
    ~SpinBox() override;
};

}

#endif
