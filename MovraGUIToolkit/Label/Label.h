#ifndef MOVRAGUITOOLKIT_LABEL_LABEL_H
#define MOVRAGUITOOLKIT_LABEL_LABEL_H

#include "movraguitoolkit_export.h"

#include "Label/Label.h"

#include <QString>

namespace MovraGUIToolkit {

/**
 * The toolkit's label under the name forms made with the older library's Qt Designer plug-in
 * know it by; it behaves exactly as kelui::Label.
 */
class MOVRAGUITOOLKIT_EXPORT CLabel : public kelui::Label {
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent = nullptr);
    explicit CLabel(const QString& text, QWidget* parent = nullptr);
    ~CLabel() override;
};

}

#endif
