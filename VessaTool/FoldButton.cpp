/*
 * Toggles one widget's visibility on each click and swaps the button's own style sheet to match.
 * The state lives in m_unfolded, not in the widget, so hiding the widget by other means does not
 * change the picture.
 */
#include "FoldButton.h"

namespace kelui {

namespace {

    QString foldStyle()
    {
        // Style sheets write the "::" of a namespaced class as "--", so this selector matches
        // kelui::FoldButton.
        return QStringLiteral("kelui--FoldButton{border-image:url(:/button/Images/Control/Button/fold.png);}"
                              "kelui--FoldButton:hover{border-image:url(:/button/Images/Control/Button/fold_hover.png);}"
                              "kelui--FoldButton:pressed{border-image:url(:/button/Images/Control/Button/fold_sel.png);}");
    }

    QString unfoldStyle()
    {
        return QStringLiteral("kelui--FoldButton{border-image:url(:/button/Images/Control/Button/unfold.png);}"
                              "kelui--FoldButton:hover{border-image:url(:/button/Images/Control/Button/unfold_hover.png);}"
                              "kelui--FoldButton:pressed{border-image:url(:/button/Images/Control/Button/unfold_sel.png);}");
    }

}

FoldButton::FoldButton(QWidget* parent)
    : QPushButton(parent)
    , m_unfolded(true)
{
    connect(this, &QPushButton::clicked, this, &FoldButton::controlWidget);
    setObjectName(QStringLiteral("FoldButton"));
    setStyleSheet(unfoldStyle());
}

FoldButton::~FoldButton() = default;

void FoldButton::setControlledWidget(QWidget* widget) { m_controlledWidget = widget; }

void FoldButton::controlWidget()
{
    // The QPointer turns null when the widget is destroyed; the state and picture then stay as
    // they are.
    if (!m_controlledWidget)
        return;
    if (m_unfolded) {
        m_controlledWidget->hide();
        m_unfolded = false;
        setStyleSheet(foldStyle());
    } else {
        m_controlledWidget->show();
        m_unfolded = true;
        setStyleSheet(unfoldStyle());
    }
}

}
