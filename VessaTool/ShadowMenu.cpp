/*
 * Draws menu items in flat light colours and sets up the frameless popup window for them. The
 * style paints menu items itself, swaps the frame of a suitably named menu in a translucent window
 * for a stretched shadow picture, and hands other controls and primitives to the style it wraps.
 * ShadowMenu does not install that style on itself. Both its constructors go through init(),
 * sub-menus created from a title are shadow menus too, and events pass one shared shadow clearer
 * before QMenu handles them.
 */
#include "ShadowMenu.h"

#include "Core/PixmapSize.h"
#include "MenuBar/PlaneMenu.h"
#include "PublicControlFunc.h"

#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QVector>

namespace kelui {

namespace {

    // Shared by all shadow menus, apart from the toolkit's plane menus: the class style belongs to
    // the native window class, not to a menu.
    MenuShadowClearer s_shadowClearer;

    // Each of red, green and blue factor percent from a and the rest from b; a's alpha is kept.
    QColor mixColours(const QColor& a, const QColor& b, int factor)
    {
        // Each term is cut to a whole number by itself, so the sum can fall just short of the
        // exact mix: 244 and 209 at 50 percent give 122 + 104 = 226.
        const auto mix = [factor](int from, int to) { return factor * from / 100 + to * (100 - factor) / 100; };
        return QColor(mix(a.red(), b.red()), mix(a.green(), b.green()), mix(a.blue(), b.blue()), a.alpha());
    }

    namespace Colour {
        const QColor background(0xf4, 0xf4, 0xf4);
        const QColor separator(0xdf, 0xdf, 0xdf);
        const QColor selected(0xd1, 0xe6, 0xff);
        const QColor text(0x55, 0x55, 0x55);
        const QColor disabledText(0x99, 0x99, 0x99);
        const QColor subMenuArrow(0x9c, 0x9c, 0x9c);
        // Must stay below background and selected: objects at namespace scope are initialised in
        // the order of their definitions in the file, and this one reads both.
        const QColor checkedPanel = mixColours(background, selected, 50);
    }

    // The shadow picture is cut at 10 and 19 in both directions; the outer pieces keep their size,
    // the inner ones stretch.
    constexpr int shadowInnerStart = 10;
    constexpr int shadowInnerEnd = 19;

    QVector<int> shadowCuts(int sourceLength) { return { 0, shadowInnerStart, shadowInnerEnd, sourceLength }; }

    // Moves the second cut so that the last piece keeps its source length. A 29 pixel source is
    // cut at 0, 10, 19, 29; for a target of 200 the cuts are 0, 10, 190, 200, so both ends stay 10
    // wide and the middle grows from 9 to 180. The target must be at least the source length less
    // 9, or the cuts would cross.
    QVector<int> stretchedCuts(int sourceLength, int targetLength)
    {
        return { 0, shadowInnerStart, targetLength + shadowInnerEnd - sourceLength, targetLength };
    }

    QPixmap stretchShadow(const QPixmap& shadow, const QSize& size)
    {
        QPixmap target(size);
        // A new pixmap's content is undefined, so it is cleared to full transparency before the
        // shadow's half-transparent edge is painted on it.
        target.fill(QColor(255, 255, 255, 0));
        QPainter painter(&target);
        const QVector<int> sourceX = shadowCuts(shadow.width());
        const QVector<int> sourceY = shadowCuts(shadow.height());
        const QVector<int> targetX = stretchedCuts(shadow.width(), size.width());
        const QVector<int> targetY = stretchedCuts(shadow.height(), size.height());
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // A QRect made from two points includes both, hence the -1: cuts 0 and 10 give
                // pixels 0 to 9, and neighbouring pieces do not overlap.
                const QRect from(QPoint(sourceX[column], sourceY[row]), QPoint(sourceX[column + 1] - 1, sourceY[row + 1] - 1));
                const QRect to(QPoint(targetX[column], targetY[row]), QPoint(targetX[column + 1] - 1, targetY[row + 1] - 1));
                painter.drawPixmap(to, shadow, from);
            }
        }
        return target;
    }

}

// QProxyStyle takes ownership of the style passed in. A picture that cannot be loaded leaves the
// pixmap null, which drawPrimitive tests before using it.
ShadowMenu::CCustomStyle::CCustomStyle(QStyle* style)
    : QProxyStyle(style)
    , m_shadow(QStringLiteral("box-shadow.png"))
{
}

ShadowMenu::CCustomStyle::~CCustomStyle() = default;

int ShadowMenu::CCustomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // drawMenuItem asks for the small icon size through proxy(); the panel width is the frame
    // QMenu keeps around its items.
    switch (metric) {
    case PM_SmallIconSize:
        return 12;
    case PM_MenuPanelWidth:
        return 6;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void ShadowMenu::CCustomStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    if (element == CE_MenuItem)
        drawMenuItem(option, painter, widget);
    else
        QProxyStyle::drawControl(element, option, painter, widget);
}

void ShadowMenu::CCustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    // The shadow's soft edge needs a see-through window; an opaque one (no compositing manager) gets
    // the plain frame, as its ground would show through the shadow.
    if (element != PE_FrameMenu || m_shadow.isNull() || !widget || widget->objectName() != QLatin1String("CustomMenu")
        || !widget->window()->testAttribute(Qt::WA_TranslucentBackground)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    painter->save();
    // Nothing is cached: the picture is stretched anew to the frame's size at each paint.
    painter->drawPixmap(option->rect, stretchShadow(m_shadow, option->rect.size()));
    painter->restore();
}

void ShadowMenu::CCustomStyle::drawMenuItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item)
        return;
    painter->save();
    const QRect& rect = item->rect;
    const Qt::LayoutDirection direction = item->direction;
    const bool enabled = item->state & State_Enabled;
    painter->setPen(Colour::background);
    painter->setBrush(Colour::background);
    painter->drawRect(rect);

    if (item->menuItemType == QStyleOptionMenuItem::Separator) {
        int textWidth = 0;
        if (!item->text.isEmpty()) {
            painter->setFont(item->font);
            baseStyle()->drawItemText(
                painter, rect.adjusted(5, 0, -5, 0), Qt::AlignLeft | Qt::AlignVCenter, item->palette, enabled, item->text, QPalette::Text);
            textWidth = QFontMetrics(item->font).horizontalAdvance(item->text) + 5;
        }
        // With a 40 pixel title in a row from 0 to 199, textWidth is 45 and the line runs from 50
        // to 194. Right to left, the same room is taken off the other end, giving 5 to 149.
        const bool rightToLeft = direction == Qt::RightToLeft;
        painter->setPen(Colour::separator);
        painter->drawLine(
            rect.left() + 5 + (rightToLeft ? 0 : textWidth), rect.center().y(), rect.right() - 5 - (rightToLeft ? textWidth : 0), rect.center().y());
        painter->restore();
        return;
    }

    const bool selected = (item->state & State_Selected) && enabled;
    if (selected)
        painter->fillRect(rect, Colour::selected);

    const auto* comboBox = qobject_cast<const QComboBox*>(widget);
    const bool checkable = item->checkType != QStyleOptionMenuItem::NotCheckable;
    const bool checked = item->checked;
    // This column's width sets where the text starts. A menu keeps at least 20 even without icons,
    // so its texts line up; in a combo box's list an item without an icon gets no column at all.
    int checkColumn = qMax(item->maxIconWidth, 20);
    if (comboBox) {
        checkColumn = item->icon.isNull() ? 0 : item->maxIconWidth;
    } else if (item->checkType == QStyleOptionMenuItem::NonExclusive && item->icon.isNull()) {
        QStyleOptionButton box;
        // Assigns only the common part, such as state, rectangle and palette. Type and version
        // stay those of a button option, which the check box primitive expects.
        box.QStyleOption::operator=(*item);
        // Positions are worked out left to right and mirrored by visualRect. In a row 200 wide the
        // box starts at 7, or at 179 when the direction is right to left.
        box.rect = visualRect(direction, rect, QRect(rect.left() + 7, rect.center().y() - 6, 14, 14));
        if (checked)
            box.state |= State_On;
        proxy()->drawPrimitive(PE_IndicatorCheckBox, &box, painter, widget);
    }

    if (!item->icon.isNull()) {
        const QRect iconRect = visualRect(direction, rect, QRect(rect.x() + 4, rect.y(), checkColumn, rect.height()));
        const QIcon::Mode mode = !enabled ? QIcon::Disabled : (item->state & State_Selected) ? QIcon::Active : QIcon::Normal;
        const int smallIcon = proxy()->pixelMetric(PM_SmallIconSize, option, widget);
        const QSize iconSize = comboBox ? comboBox->iconSize() : QSize(smallIcon, smallIcon);
        const QPixmap pixmap = item->icon.pixmap(iconSize, mode, checked ? QIcon::On : QIcon::Off);
        // A checked item with an icon shows its state as a sunken panel, painted first so that the
        // icon lies on top of it.
        if (checkable && checked) {
            QStyleOption panel(*item);
            panel.state |= State_Sunken;
            panel.rect = iconRect;
            if (item->state & State_Selected)
                panel.palette.setBrush(QPalette::Button, Colour::checkedPanel);
            proxy()->drawPrimitive(PE_PanelButtonCommand, &panel, painter, widget);
        }
        QRect pixmapRect(QPoint(0, 0), kelui::LogicalPixmapSize(pixmap));
        pixmapRect.moveCenter(iconRect.center());
        painter->setPen(Colour::text);
        painter->drawPixmap(pixmapRect.topLeft(), pixmap);
    }

    const QColor textColour = enabled ? Colour::text : Colour::disabledText;
    painter->setPen(textColour);
    const int margin = checkColumn + 7;
    // In a row of 200 by 30 with a check column of 20 and a tabWidth of 40, the margin is 27 and
    // the width 119, so the text covers x 27 to 145 and y 8 to 21. The shortcut's rectangle starts
    // at that right edge and runs to the end of the row.
    const QRect textRect(rect.x() + margin, rect.y() + 8, rect.width() - margin - 15 - item->tabWidth + 1, rect.height() - 16);
    const QRect visualTextRect = visualRect(direction, rect, textRect);
    QString text = item->text;
    if (!text.isEmpty()) {
        painter->save();
        // The part after the first tab is the shortcut. It is drawn before the item's font is set
        // below, so a default item's bold type reaches only the label.
        const int tab = text.indexOf(QLatin1Char('\t'));
        int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
        if (!styleHint(SH_UnderlineShortcut, item, widget))
            flags |= Qt::TextHideMnemonic;
        flags |= Qt::AlignLeft;
        const bool etched = !enabled && !(item->state & State_Selected) && proxy()->styleHint(SH_EtchDisabledText, option, widget);
        if (tab >= 0) {
            const QRect shortcutRect = visualRect(direction, rect, QRect(textRect.topRight(), QPoint(rect.right(), textRect.bottom())));
            const QString shortcut = text.mid(tab + 1);
            if (etched) {
                painter->setPen(Colour::text);
                painter->drawText(shortcutRect.translated(1, 1), flags, shortcut);
                painter->setPen(textColour);
            }
            painter->drawText(shortcutRect, flags, shortcut);
            text = text.left(tab);
        }
        QFont font = item->font;
        // A font set in pixels reports a point size of -1; QFontInfo gives the size actually in
        // use.
        font.setPointSizeF(QFontInfo(item->font).pointSizeF());
        if (item->menuItemType == QStyleOptionMenuItem::DefaultItem)
            font.setBold(true);
        painter->setFont(font);
        // The light copy, one pixel right and down, goes first so that the real text covers it.
        if (etched) {
            painter->setPen(item->palette.light().color());
            painter->drawText(visualTextRect.translated(1, 1), flags, text);
            painter->setPen(textColour);
        }
        painter->drawText(visualTextRect, flags, text);
        painter->restore();
    }

    if (item->menuItemType == QStyleOptionMenuItem::SubMenu) {
        // A row 30 high and 200 wide gives a 13 pixel arrow at x 184, y 9, before mirroring.
        const int dim = (rect.height() - 4) / 2;
        QStyleOptionMenuItem arrow = *item;
        arrow.rect = visualRect(direction, rect, QRect(rect.left() + rect.width() - 3 - dim, rect.top() + rect.height() / 2 - dim / 2, dim, dim));
        // Only the enabled flag is passed on, so the wrapped style does not see the row as
        // selected when it draws the arrow.
        arrow.state = enabled ? State_Enabled : State_None;
        arrow.palette.setColor(QPalette::ButtonText, Colour::subMenuArrow);
        proxy()->drawPrimitive(direction == Qt::RightToLeft ? PE_IndicatorArrowLeft : PE_IndicatorArrowRight, &arrow, painter, widget);
    }
    painter->restore();
}

ShadowMenu::ShadowMenu(QWidget* parent)
    : QMenu(parent)
{
    init();
}

ShadowMenu::ShadowMenu(const QString& title, QWidget* parent)
    : QMenu(title, parent)
{
    init();
}

ShadowMenu::~ShadowMenu() = default;

void ShadowMenu::init()
{
    // On Windows a translucent background needs the frameless flag.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    // A see-through ground only where the desktop shows it: the corners would show black.
    setTranslucentWhereShown(this);
    // CCustomStyle frames only menus named "CustomMenu", so a menu keeping this name gets the
    // wrapped style's frame.
    setObjectName(QStringLiteral("Menu"));
}

// The overloads below hide QMenu's functions of the same name; this forwarder keeps adding an
// existing menu possible.
QAction* ShadowMenu::addMenu(QMenu* menu) { return QMenu::addMenu(menu); }

ShadowMenu* ShadowMenu::addMenu(const QString& title)
{
    auto* menu = new ShadowMenu(title, this);
    // Being the parent only settles ownership; adding the sub-menu's action is what makes it
    // appear as an item here.
    addAction(menu->menuAction());
    return menu;
}

ShadowMenu* ShadowMenu::addMenu(const QIcon& icon, const QString& title)
{
    auto* menu = new ShadowMenu(title, this);
    menu->setIcon(icon);
    addAction(menu->menuAction());
    return menu;
}

bool ShadowMenu::event(QEvent* event)
{
    // The clearer sees the event first but cannot hold it back; QMenu's answer is the one
    // returned.
    s_shadowClearer.onMenuEvent(this, event);
    return QMenu::event(event);
}

}
