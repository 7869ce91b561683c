#include "Button/PushButton.h"

#include "Button/CustomToolTip.h"
#include "Core/PixmapSize.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace kelui {

PushButton::PushButton(QWidget* parent)
    : QPushButton(parent)
{
}

PushButton::PushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

PushButton::PushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
}

void PushButton::setCustomToolTip(const QString& text) { m_customToolTip = text; }

bool PushButton::event(QEvent* event) { return showCustomToolTip(this, event, m_customToolTip) || QPushButton::event(event); }

void PushButton::enterEvent(QEvent* event)
{
    Q_EMIT SignalMouseEnter();
    QPushButton::enterEvent(event);
}

void PushButton::leaveEvent(QEvent* event)
{
    Q_EMIT SignalMouseLeave();
    QPushButton::leaveEvent(event);
}

void PushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.replace(QLatin1Char('&'), QStringLiteral("&&"));

    if (!option.icon.isNull() && !option.text.isEmpty()) {
        const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        QIcon::Mode mode = QIcon::Normal;
        if (!(option.state & QStyle::State_Enabled))
            mode = QIcon::Disabled;
        else if (option.state & QStyle::State_HasFocus)
            mode = QIcon::Active;
        const QIcon::State state = (option.state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        const QPixmap pixmap = option.icon.pixmap(option.iconSize, mode, state);
        const int pixmapWidth = LogicalPixmapSize(pixmap).width();
        const int textWidth = fontMetrics().boundingRect(option.text).width();
        if (pixmapWidth + textWidth + 4 >= contents.width()) {
            option.icon = QIcon();
            option.iconSize = QSize();
        }
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

CommandButton::CommandButton(QWidget* parent)
    : PushButton(parent)
{
}

} // namespace kelui
