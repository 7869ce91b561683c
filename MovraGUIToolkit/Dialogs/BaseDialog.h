#ifndef MOVRAGUITOOLKIT_DIALOGS_BASEDIALOG_H
#define MOVRAGUITOOLKIT_DIALOGS_BASEDIALOG_H

#include "movraguitoolkit_export.h"

#include "Widgets/WidgetSizeFactory.h"

#include <QDialog>
#include <QString>

#include <memory>

class QHBoxLayout;
class QToolButton;

namespace Ui {
class CBaseDialogClass;
}

namespace MovraGUIToolkit {

/**
 * A frameless dialog of the older toolkit: a title bar ("m_pTitleWidget") over a content frame
 * ("m_pContentFrame") that a subclass fills, both inside the inner widget "m_pNoBottomWidget",
 * which style sheets address. The window is masked to a rectangle with corners rounded by 2
 * pixels, and the window-size operations of kelui::WidgetSizeFactory apply to it.
 *
 * The title's close button is hidden until SetCloseBtnVisible(true); a click on it closes the
 * dialog. Escape, Return, Enter and Select do nothing: a form typed into is neither rejected
 * nor accepted by a stray key.
 */
class MOVRAGUITOOLKIT_EXPORT CBaseDialog : public QDialog, public kelui::WidgetSizeFactory {
    Q_OBJECT

public:
    explicit CBaseDialog(QWidget* parent = nullptr);
    ~CBaseDialog() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    /**
     * Lays the widget into the content frame, filling it. The widget must be a child of
     * GetSetUpUiWidget() and this must be the first call; a null widget, a widget with another
     * parent and a second call are refused with a warning.
     */
    void SetContentWnd(QWidget* pWidget);
    /** The content frame; a subclass creates its content as children of it. */
    QWidget* GetSetUpUiWidget() const;
    /** Appends the widget to the title bar, after the title text and earlier widgets, before the close button. */
    void AddTitleWidget(QWidget* widget);
    /** Switches the title bar's double-click maximise and restore on or off (off until switched on). */
    void SetTitleDoubleClickEnable(bool enable);
    QToolButton* GetCloseBtn() const;
    void SetCloseBtnVisible(bool visible);

Q_SIGNALS:
    /** The title bar was resized, or a double click maximised or restored the dialog. */
    void SignalWndSizeStatusChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    /** The widgets of the generated form, for subclasses that extend it. */
    const std::unique_ptr<Ui::CBaseDialogClass> m_ui;

private:
    QHBoxLayout* m_pTitleLayout;
};

}

#endif
