#include "Label/ColorLabel.h"

#include <QColorDialog>
#include <QPointer>

namespace kelui {

ColorLabel::ColorLabel(QWidget* parent)
    : Label(parent)
{
    setAlignment(Qt::AlignCenter);
    connect(this, &Label::SignalMouseClicked, this, &ColorLabel::OnLabelClicked);
    applyColorStyle();
}

ColorLabel::~ColorLabel() = default;

void ColorLabel::SetColor(int red, int green, int blue)
{
    // Clamped: a value outside 0-255 made the style sheet invalid, and its "complement" with it.
    m_iRed = qBound(0, red, 255);
    m_iGreen = qBound(0, green, 255);
    m_iBlue = qBound(0, blue, 255);
    applyColorStyle();
}

void ColorLabel::GetColor(int& red, int& green, int& blue) const
{
    red = m_iRed;
    green = m_iGreen;
    blue = m_iBlue;
}

void ColorLabel::applyColorStyle()
{
    setStyleSheet(QStringLiteral("background-color:rgb(%1,%2,%3);border-width:1px;border-style: solid;border-color: rgb(%4,%5,%6);")
                      .arg(m_iRed)
                      .arg(m_iGreen)
                      .arg(m_iBlue)
                      .arg(255 - m_iRed)
                      .arg(255 - m_iGreen)
                      .arg(255 - m_iBlue));
}

void ColorLabel::OnLabelClicked()
{
    if (!isEnabled())
        return;
    if (!m_pColorDialog)
        m_pColorDialog = std::make_unique<QColorDialog>();
    m_pColorDialog->setCurrentColor(QColor(m_iRed, m_iGreen, m_iBlue));
    // The nested event loop may delete this label (and the dialog with it) before exec() returns.
    const QPointer<ColorLabel> self(this);
    if (m_pColorDialog->exec() != QDialog::Accepted || !self)
        return;
    const QColor chosen = m_pColorDialog->selectedColor();
    SetColor(chosen.red(), chosen.green(), chosen.blue());
}

} // namespace kelui
