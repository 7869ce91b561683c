#ifndef MOVRAGUITOOLKIT_BUTTON_PUSHBUTTON_H
#define MOVRAGUITOOLKIT_BUTTON_PUSHBUTTON_H

#include "movraguitoolkit_export.h"

#include "Button/PushButton.h"

#include <QIcon>
#include <QString>

namespace MovraGUIToolkit {

/**
 * The toolkit's push button under the name forms made with the older library's Qt Designer
 * plug-in know it by; it behaves exactly as kelui::PushButton.
 */
class MOVRAGUITOOLKIT_EXPORT CPushButton : public kelui::PushButton {
    Q_OBJECT

public:
    explicit CPushButton(QWidget* parent = nullptr);
    explicit CPushButton(const QString& text, QWidget* parent = nullptr);
    CPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    ~CPushButton() override;
};

}

#endif
