#include "Button/PushButton.h"

#include "Button/CustomToolTip.h"
#include "Core/PixmapSize.h"

#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace kelui {

namespace {

    // The pixels the contents rectangle holds beyond icon, text and the 4-pixel gap; the icon is
    // drawn only while some remain.
    int roomBesideIcon(const QPushButton* button, const QStyleOptionButton& option)
    {
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QIcon::Mode mode = QIcon::Normal;
        if (!(option.state & QStyle::State_Enabled))
            mode = QIcon::Disabled;
        else if (option.state & QStyle::State_HasFocus)
            mode = QIcon::Active;
        const QIcon::State state = (option.state & QStyle::State_On) ? QIcon::On : QIcon::Off;
        const QPixmap pixmap = option.icon.pixmap(option.iconSize, mode, state);
        const int pixmapWidth = LogicalPixmapSize(pixmap).width();
        const int textWidth = button->fontMetrics().boundingRect(option.text).width();
        return contents.width() - (pixmapWidth + textWidth + 4);
    }

}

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
    // A receiver may delete the button.
    const QPointer<PushButton> alive(this);
    Q_EMIT SignalMouseEnter();
    if (alive)
        QPushButton::enterEvent(event);
}

void PushButton::leaveEvent(QEvent* event)
{
    const QPointer<PushButton> alive(this);
    Q_EMIT SignalMouseLeave();
    if (alive)
        QPushButton::leaveEvent(event);
}

void PushButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.replace(QLatin1Char('&'), QStringLiteral("&&"));

    if (!option.icon.isNull() && !option.text.isEmpty() && roomBesideIcon(this, option) <= 0) {
        option.icon = QIcon();
        option.iconSize = QSize();
    }
    painter.drawControl(QStyle::CE_PushButton, option);
}

QSize PushButton::sizeHint() const
{
    QSize hint = QPushButton::sizeHint();
    if (icon().isNull() || text().isEmpty())
        return hint;
    // Qt's hint leaves exactly icon, gap and advance, and the text's ink may be wider than its
    // advance: at that width the painting above would drop the icon.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    option.rect = QRect(QPoint(0, 0), hint);
    const int room = roomBesideIcon(this, option);
    if (room <= 0)
        hint.rwidth() += 1 - room;
    return hint;
}

CommandButton::CommandButton(QWidget* parent)
    : PushButton(parent)
{
}

} // namespace kelui
