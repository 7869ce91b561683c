#include "ToolBox/CToolBoxButton.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolBox>

namespace kelui {

CToolBoxButton::CToolBoxButton(QWidget* parent)
    : QAbstractButton(parent)
{
    setBackgroundRole(QPalette::Window);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setFocusPolicy(Qt::NoFocus);
}

CToolBoxButton::~CToolBoxButton() = default;

void CToolBoxButton::SetSelected(bool selected)
{
    m_bSelected = selected;
    update();
}

bool CToolBoxButton::IsSelected() const { return m_bSelected; }

QSize CToolBoxButton::sizeHint() const
{
    QSize iconSize(8, 8);
    if (!icon().isNull()) {
        const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
        iconSize += QSize(side + 2, side);
    }
    QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, text());
    textSize += QSize(0, 8);
    return QSize(iconSize.width() + textSize.width(), qMax(iconSize.height(), textSize.height())).expandedTo(QApplication::globalStrut());
}

QSize CToolBoxButton::minimumSizeHint() const
{
    if (icon().isNull())
        return QSize();
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, parentWidget());
    return QSize(side + 8, side + 8);
}

void CToolBoxButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionToolBox option;
    option.initFrom(this);
    if (m_bSelected)
        option.state |= QStyle::State_Selected;
    option.text = text();
    option.icon = icon();
    style()->drawControl(QStyle::CE_ToolBoxTab, &option, &painter, parentWidget());
}

}
