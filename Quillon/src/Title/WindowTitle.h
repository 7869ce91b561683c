#ifndef QUILLON_TITLE_WINDOWTITLE_H
#define QUILLON_TITLE_WINDOWTITLE_H

#include "quillon_export.h"

#include "Title/FancyTitle.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>

class QAbstractButton;
class QToolButton;

namespace kelui {

class HBoxLayout;
class Label;
class TitleMenu;
class ToolButton;

/**
 * The title bar of main windows: icon, title text, custom buttons, and system-menu, minimise,
 * maximise/restore and close buttons that act on the window themselves. Alt+F4 closes the window.
 * A double click, or the maximise button, maximises the window and restores it again; the
 * maximise button is named "m_btnMaximize" while the window is shown normal and "m_btnResore"
 * while this title keeps it maximised, so that the style sheet shows the right picture.
 */
class QUILLON_EXPORT WindowTitle : public FancyTitle {
    Q_OBJECT

public:
    enum WindowTitleButton {
        TitleIconButton = 0,
        TitleSystemMenuButton = 1,
        TitleMinimizeButton = 2,
        TitleMaximizeButton = 3,
        TitleCloseButton = 4,
    };
    Q_ENUM(WindowTitleButton)

    explicit WindowTitle(QWidget* parent = nullptr);
    ~WindowTitle() override;

    /** The icon of "m_btnIcon" and of the window. */
    void setAppIcon(const QIcon& icon);
    /** The text of "m_labelTitle" and the window's title. */
    void setAppTitle(const QString& title);
    /** Appends the button left of the window buttons; a button already added is ignored. Null is refused. */
    void addCustomButton(QAbstractButton* btn);
    /** Removes and deletes a button added with addCustomButton(); any other button is left alone. */
    void removeCustomButton(QAbstractButton* btn);
    /** Empties the custom-buttons layout and deletes every custom button. */
    void clearCustomButtons();
    /** The layout of the custom buttons, for callers that place their own widgets there. */
    HBoxLayout* customLayout() const;
    /** The custom buttons, in the order they were added. */
    QList<QAbstractButton*> customButtons();
    /** The title's own button for the value; null for a value outside the enumeration. */
    QToolButton* windowTitleButton(WindowTitleButton value) const;

Q_SIGNALS:
    /** Emitted after the close button closed the window. */
    void signalCloseApp();
    /** The system-menu button was clicked; the owner pops up its menu. */
    void signalSystemMenu();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private Q_SLOTS:
    void minimizeWindow();
    void maxOrRestoreWindow();
    void closeWindow();
    void displaySystemMenu();

private:
    void initTitle();

    Label* m_labelTitle;
    ToolButton* m_btnIcon;
    ToolButton* m_btnMinimize;
    ToolButton* m_btnMaximize;
    ToolButton* m_btnClose;
    ToolButton* m_btnSystemMenu;
    TitleMenu* m_systemMenu;
    HBoxLayout* m_customLayout;
    // Guarded: a button its owner deleted directly must not be deleted again here.
    QList<QPointer<QAbstractButton>> m_customButtons;
    QMap<WindowTitleButton, QToolButton*> m_interalBtns;
};

}

#endif
