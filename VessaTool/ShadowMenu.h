#ifndef VESSATOOL_SHADOWMENU_H
#define VESSATOOL_SHADOWMENU_H

#include <QMenu>
#include <QPixmap>
#include <QProxyStyle>

namespace kelui {

/**
 * The tool's frameless, translucent popup menu, named "Menu" for the style sheets; opaque where
 * the desktop shows no translucent window (setTranslucentWhereShown). The first shadow menu of the
 * process that gets a native window clears the system drop shadow of its window class; later ones
 * leave the class alone.
 */
class ShadowMenu : public QMenu {
    Q_OBJECT

public:
    /**
     * Paints menu items in the tool's flat light-grey look, and frames a menu named "CustomMenu"
     * with the picture "box-shadow.png" of the working folder stretched around it, when the menu's
     * window is translucent. Without the picture, or on an opaque window, frames are the base
     * style's.
     */
    class CCustomStyle : public QProxyStyle {
        // No Q_OBJECT: moc cannot handle nested classes, and the style has no signals or slots.
    public:
        /** A proxy over style, or over the application style when style is null. */
        explicit CCustomStyle(QStyle* style = nullptr);
        ~CCustomStyle() override;

        void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget = nullptr) const override;
        void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget = nullptr) const override;
        int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr, const QWidget* widget = nullptr) const override;

        /** Paints one menu item; options other than menu-item options paint nothing. */
        virtual void drawMenuItem(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;

    private:
        QPixmap m_shadow;
    };

    explicit ShadowMenu(QWidget* parent = nullptr);
    explicit ShadowMenu(const QString& title, QWidget* parent = nullptr);
    ~ShadowMenu() override;

    /** Adds an existing menu as a sub-menu and returns its menu action. */
    QAction* addMenu(QMenu* menu);
    /** Creates a shadow sub-menu with the title, owned by this menu, adds it and returns it. */
    ShadowMenu* addMenu(const QString& title);
    /** The same, with the icon set on the sub-menu. */
    ShadowMenu* addMenu(const QIcon& icon, const QString& title);

protected:
    bool event(QEvent* event) override;

private:
    void init();
};

}

#endif
