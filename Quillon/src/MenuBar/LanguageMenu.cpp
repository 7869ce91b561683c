/*
 * Builds and paints menu entries that show pictures. AddLanguageAction gives an entry a text of
 * blanks and stores the picture in it; paintEvent later finds these entries by cast and draws each
 * picture over the blanks.
 */
#include "MenuBar/LanguageMenu.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

namespace kelui {

CLanguageAction::CLanguageAction(QObject* parent)
    : QAction(parent)
{
}

CLanguageAction::~CLanguageAction() = default;

QPixmap CLanguageAction::pixmap() const { return m_pixmap; }

void CLanguageAction::setPixmap(const QPixmap& pixmap) { m_pixmap = pixmap; }

LanguageMenu::LanguageMenu(QWidget* parent)
    : Menu(parent)
{
}

LanguageMenu::LanguageMenu(const QString& title, QWidget* parent)
    : Menu(title, parent)
{
}

LanguageMenu::~LanguageMenu() = default;

QAction* LanguageMenu::AddLanguageAction(const QPixmap& pixmap)
{
    auto* action = new CLanguageAction(this);
    QStyleOptionMenuItem option;
    initStyleOption(&option, action);

    // Measured the way the menu measures item texts, so the layout reserves the picture's width.
    const int flags = Qt::TextSingleLine | Qt::TextShowMnemonic;
    QString blanks;
    // Grows the text until it is at least as wide as the picture: if two blanks measure 8 pixels,
    // a 30-pixel picture gets four pairs, 32 pixels. A null pixmap has width 0 and leaves the text
    // empty.
    while (option.fontMetrics.boundingRect(QRect(), flags, blanks).width() < pixmap.width())
        blanks += QLatin1String("  ");

    action->setText(blanks);
    action->setPixmap(pixmap);
    addAction(action);
    return action;
}

QAction* LanguageMenu::AddLanguageAction(const QIcon& icon, const QPixmap& pixmap)
{
    QAction* action = AddLanguageAction(pixmap);
    action->setIcon(icon);
    return action;
}

void LanguageMenu::paintEvent(QPaintEvent* event)
{
    // The base paints the background and highlight first; painted later, they would cover the
    // pictures.
    Menu::paintEvent(event);

    QPainter painter(this);
    const QList<QAction*> entries = actions();
    for (QAction* entry : entries) {
        auto* languageAction = qobject_cast<CLanguageAction*>(entry);
        if (!languageAction)
            continue;
        const QRect itemRect = actionGeometry(languageAction);
        QStyleOptionMenuItem option;
        initStyleOption(&option, languageAction);
        // Skips the icon column, taken as at least 12 pixels, plus a gap of 5: with an item at x 1
        // and no icons, the picture starts at 18.
        const int x = itemRect.x() + qMax(option.maxIconWidth, 12) + 5;
        const QRect pictureRect = QStyle::visualRect(option.direction, itemRect, QRect(x, itemRect.y(), itemRect.width() - x, itemRect.height()));
        painter.drawPixmap(pictureRect.topLeft(), languageAction->pixmap());
    }
}

}
