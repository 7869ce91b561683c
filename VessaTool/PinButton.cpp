/*
 * Hides or shows a buddy widget on a click and swaps the arrow picture to match. The constructor
 * connects the click to the toggle before the public signal, and Qt calls slots in the order of
 * connection. A buddy destroyed elsewhere turns the QPointer null, after which the toggle and both
 * arrow setters do nothing.
 */
#include "PinButton.h"

namespace kelui {

namespace {

    QString leftArrowStyle()
    {
        // Style sheets write the "::" of a namespaced class as "--".
        return QStringLiteral("kelui--PinButton{     border-image:url(:/kelui/complex/Images/System/Complex/left.png);}"
                              "kelui--PinButton:pressed{     border-image:url(:/kelui/complex/Images/System/Complex/leftSel.png);}");
    }

    QString rightArrowStyle()
    {
        return QStringLiteral("kelui--PinButton{     border-image:url(:/kelui/complex/Images/System/Complex/right.png);}"
                              "kelui--PinButton:pressed{     border-image:url(:/kelui/complex/Images/System/Complex/RightSel.png);}");
    }

}

PinButton::PinButton(QWidget* parent)
    : QPushButton(parent)
{
    // Connected first: the buddy has changed by the time pinButtonClicked() reaches anyone.
    connect(this, &QPushButton::clicked, this, &PinButton::buddyState);
    connect(this, &QPushButton::clicked, this, &PinButton::pinButtonClicked);
    // Set directly, since setLeftArrowStyle() does nothing while there is no buddy.
    setStyleSheet(leftArrowStyle());
    setFixedSize(14, 69);
}

PinButton::~PinButton() = default;

void PinButton::setBuddy(QWidget* buddy) { m_buddy = buddy; }

void PinButton::setLeftArrowStyle()
{
    if (m_buddy)
        setStyleSheet(leftArrowStyle());
}

void PinButton::setRightArrowStyle()
{
    if (m_buddy)
        setStyleSheet(rightArrowStyle());
}

void PinButton::buddyState()
{
    if (!m_buddy)
        return;
    if (m_buddy->isVisible()) {
        m_buddy->hide();
        setRightArrowStyle();
    } else {
        m_buddy->show();
        setLeftArrowStyle();
    }
}

}
