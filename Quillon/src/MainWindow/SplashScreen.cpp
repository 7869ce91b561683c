/*
 * Draws two lines of text over a splash pixmap. The setters store the text and repaint at once,
 * which leads to drawContents(), where both bands are written from the stored values.
 */
#include "MainWindow/SplashScreen.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace kelui {

SplashScreen::SplashScreen(const QPixmap& pixmap, Qt::WindowFlags flags)
    : QSplashScreen(pixmap, flags)
{
}

// The flags are passed along because setParent() with the parent alone would make the splash an
// embedded child.
SplashScreen::SplashScreen(QWidget* parent, const QPixmap& pixmap, Qt::WindowFlags flags)
    : QSplashScreen(parent ? parent->screen() : nullptr, pixmap, flags)
{
    // Owned by the parent, still a window of its own.
    setParent(parent, windowFlags());
}

SplashScreen::~SplashScreen() = default;

void SplashScreen::SetMessageInfo(const QString& text, Qt::Alignment alignment, const QColor& color)
{
    m_message = text;
    m_messageAlignment = alignment;
    m_messageColor = color;
    repaint();
}

void SplashScreen::SetVersionInfo(const QString& text)
{
    m_version = text;
    repaint();
}

// The base class hides the splash on a press, so it is not called.
void SplashScreen::mousePressEvent(QMouseEvent*) { }

void SplashScreen::drawContents(QPainter* painter)
{
    const int bandWidth = width() - 48;
    // Saving the painter keeps the message colour from reaching the version text.
    painter->save();
    painter->setPen(m_messageColor);
    painter->drawText(QRect(24, 235, bandWidth, 40), int(m_messageAlignment), m_message);
    painter->restore();
    painter->drawText(QRect(24, 274, bandWidth, 83), Qt::AlignLeft | Qt::AlignVCenter, m_version);
}

}
