#ifndef QUILLON_MAINWINDOW_TOOLMAINWINDOW_H
#define QUILLON_MAINWINDOW_TOOLMAINWINDOW_H

#include "MainWindow/MainWindow.h"

#include <QPointer>

#include <memory>

class QHBoxLayout;
class QIcon;
class QStatusBar;
class QVBoxLayout;

namespace kelui {

class DialogAbout;
class PlaneMenu;
class ScrollArea;
class Widget;
class WindowTitle;

/**
 * A frameless main window for small tools: the main-window title bar "winTitle", a scrolling
 * content area whose widget (getSetupUiWidget()) takes the tool's form, optional widgets left and
 * right of it, a resize grip in the bottom-right corner, and an about menu that the title's
 * system-menu button pops up near the top-right corner. The window owns its about menu.
 */
class QUILLON_EXPORT ToolMainWindow : public MainWindow {
    Q_OBJECT

public:
    explicit ToolMainWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~ToolMainWindow() override;

    /** The widget inside the scroll area that holds the tool's form. */
    QWidget* getSetupUiWidget() const;
    /** Adds the widget left (exactly Qt::AlignLeft) or right (exactly Qt::AlignRight) of the content; other values add nothing. */
    void setSpecialWidget(QWidget* widget, Qt::Alignment alignment);
    void setAppIcon(const QIcon& icon);
    void setAppTitle(const QString& title);
    /** Puts the about box into the about menu; ignored while one is set, or for null. */
    void setAboutDialog(DialogAbout* about);
    /** Empties the about menu and deletes the about box later. */
    void removeAboutDialog();
    DialogAbout* aboutDialog() const;
    PlaneMenu* aboutMenu() const;

protected:
    WindowTitle* windowTitle() const;
    /** Where the about menu opens, from the window's right edge; −299 by default. */
    virtual int getAboutXOffset() const;
    /** Where the about menu opens, from the window's top; 19 by default. */
    virtual int getAboutYOffset() const;

    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void onBtnSystemMenu();

private:
    void initUi();

    Widget* m_centralWidget;
    QVBoxLayout* m_verticalLayout;
    WindowTitle* m_winTitle;
    ScrollArea* m_scrollArea;
    Widget* m_scrollAreaWidgetContents;
    QStatusBar* m_statusBar;
    QHBoxLayout* m_rowLayout;
    QHBoxLayout* m_leftLayout;
    QHBoxLayout* m_rightLayout;
    QPointer<DialogAbout> m_aboutAction;
    std::unique_ptr<PlaneMenu> m_aboutMenu;
};

}

#endif
