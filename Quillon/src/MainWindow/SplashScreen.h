#ifndef QUILLON_MAINWINDOW_SPLASHSCREEN_H
#define QUILLON_MAINWINDOW_SPLASHSCREEN_H

#include "quillon_export.h"

#include <QColor>
#include <QSplashScreen>

namespace kelui {

/**
 * A splash screen that writes a message in the band from y 235 (40 high) and a version text in the
 * band from y 274 (83 high), both 24 pixels in from the sides, and that a click does not close.
 * The message is centred in black until SetMessageInfo() says otherwise.
 */
class QUILLON_EXPORT SplashScreen : public QSplashScreen {
    Q_OBJECT

public:
    explicit SplashScreen(const QPixmap& pixmap = QPixmap(), Qt::WindowFlags flags = Qt::WindowFlags());
    explicit SplashScreen(QWidget* parent, const QPixmap& pixmap = QPixmap(), Qt::WindowFlags flags = Qt::WindowFlags());
    ~SplashScreen() override;

    /** Repaints at once. */
    void SetMessageInfo(const QString& text, Qt::Alignment alignment, const QColor& color);
    /** Written left-aligned with the painter's own pen, not the message colour; repaints at once. */
    void SetVersionInfo(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void drawContents(QPainter* painter) override;

private:
    QString m_message;
    QString m_version;
    Qt::Alignment m_messageAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    QColor m_messageColor = Qt::black;
};

}

#endif
