#ifndef QUILLON_DIALOGS_BASEDIALOG_H
#define QUILLON_DIALOGS_BASEDIALOG_H

#include "quillon_export.h"

#include <QDialog>
#include <QMargins>
#include <QPointer>
#include <QString>

class QAbstractButton;

namespace Ui {
class BaseDialog;
}

namespace kelui {

class BaseTitle;

/**
 * The frameless dialog most dialogs are built on: a BaseTitle on top, a content area in the
 * middle ("mainBorder", showing the placeholder "m_labelNULL" until content is given) and a
 * bottom bar ("m_BaseDialogBottom") with room for extra buttons and "btnConfirm" and "btnCancel".
 *
 * By default the title's minimise, maximise and close buttons minimise the dialog, toggle it
 * maximised and close it; Confirm accepts the dialog and Cancel closes it. Confirm either accepts
 * or emits signalConfirmButtonClicked(), never both: a dialog that checks its input first switches
 * the confirm behaviour off and calls accept() itself. Cancel always emits
 * signalCancelButtonClicked(), after closing the dialog when the cancel behaviour is on.
 *
 * Content comes either from getSetupUiWidget(), a widget for a generated form to build in, or
 * from setCenterWidget(); either replaces the placeholder for good.
 *
 * A dialog without a parent that nobody moved opens centred over the active window, or over the
 * largest window shown when none is active, where Qt would put it in the middle of the screen,
 * away from the window it belongs to.
 */
class QUILLON_EXPORT BaseDialog : public QDialog {
    Q_OBJECT

public:
    /** The five title flags show the title's buttons, the last two "Confirm" and "Cancel". */
    explicit BaseDialog(bool app = true, bool option = true, bool min = true, bool max = true, bool close = true, bool confirm = true, bool cancel = true,
        QWidget* parent = nullptr);
    explicit BaseDialog(QWidget* parent);
    /** Marks the constructor below. */
    struct FixedSizeTitle { };
    /**
     * For a dialog of fixed size: its title shows the application picture and the close button
     * only, as there is nothing to minimise or maximise and no options to offer; "Confirm" and
     * "Cancel" show.
     */
    BaseDialog(FixedSizeTitle, QWidget* parent);
    ~BaseDialog() override;

    void setVisible(bool visible) override;

    /** Shows and enables, or hides and disables, the button. */
    void setConfirmButtonVisible(bool visible);
    void setCancelButtonVisible(bool visible);
    void setConfirmButtonEnable(bool enable);
    void setCancelButtonEnable(bool enable);
    /** The title's close button, shown and enabled or hidden and disabled. */
    void setCloseButtonVisible(bool visible);
    /** Appends a custom button to the title. */
    void addTitleButton(QAbstractButton* button);
    /** Appends a button to the bottom bar, left of "Confirm" and "Cancel". */
    void addBottomBarButton(QAbstractButton* button);

    /** On (the default): Confirm accepts the dialog. Off: Confirm only emits signalConfirmButtonClicked(). */
    void setConfirmButtonBehavior(bool on);
    /** On (the default): Cancel closes the dialog before emitting signalCancelButtonClicked(). */
    void setCancelButtonBehavior(bool on);
    /** Connects or disconnects the title's minimise button and showMinimized(); never connected twice. */
    void setMinBtnBehavior(bool on);
    /** Connects or disconnects the title's maximise button and the maximise/restore toggle. */
    void setMaxBtnBehavior(bool on);
    /** Connects or disconnects the title's close button and close(). */
    void setCloseBtnBehavior(bool on);
    bool isEnabledMinConnection() const;
    bool isEnabledMaxConnection() const;
    bool isEnabledCloseConnection() const;
    bool isEnabledConfirmConnection() const;
    bool isEnabledCancelConnection() const;

    /**
     * The centre widget; without one, a new kelui::Widget is made the centre widget first. A
     * subclass builds its generated form in it. The dialog deletes it.
     */
    QWidget* getSetupUiWidget();
    /**
     * Makes widget the content, in place of the placeholder or of the previous centre widget,
     * which is deleted. Null, and the current centre widget, are ignored.
     */
    void setCenterWidget(QWidget* widget);
    /** The margins of the dialog's own top-level layout. */
    QMargins toplevelContentsMargins() const;
    /**
     * Fixes the dialog at the size, the content area at the width by the height the visible title
     * and bottom bar leave, and the centre widget at that less the content margins.
     */
    void SetFixedSize(int width, int height);
    void SetFixedSize(const QSize& size);

public Q_SLOTS:
    /** The three title connections as the three Behavior calls, then the confirm and cancel behaviours. */
    void setEnableDefaultConnections(bool enableMin, bool enableMax, bool enableClose, bool enableConfirm, bool enableCancel);
    /** The title text and the window title. */
    void setTitle(const QString& title);
    /** The placeholder's text, centred, at fontSize points, bold with blod; ignored once the placeholder is gone. */
    void setDefaultText(const QString& text, int fontSize, bool blod = false);
    /** The placeholder's text; ignored once the placeholder is gone. */
    void setDefaultText(const QString& text);
    void setConfirmButtonText(const QString& text);
    void setCancelButtonText(const QString& text);
    /** Fixes the height of the bottom bar. */
    void setBottomBarHeight(int height);
    void setBottomVisible(bool value);
    void setTitleVisible(bool value);
    void onConfirmButtonClicked();
    void onCancelButtonClicked();
    /** The content margins around the centre widget, the same on every side. */
    void setCenterMargin(int margin);
    void setCenterMargins(int leftMargin, int topMargin, int rightMargin, int bottomMargin);

Q_SIGNALS:
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();
    /** Emitted by "Confirm" only while the confirm behaviour is off. */
    void signalConfirmButtonClicked();
    void signalCancelButtonClicked();

private Q_SLOTS:
    void restoreWindow();

private:
    template <typename Slot> void setDefaultConnection(bool on, bool& connected, void (BaseTitle::*signal)(), Slot slot);
    void installCenterWidget(QWidget* widget);

    ::Ui::BaseDialog* m_ui;
    BaseTitle* m_title;
    bool m_minConnected;
    bool m_maxConnected;
    bool m_closeConnected;
    bool m_confirmBehavior;
    bool m_cancelBehavior;
    bool m_titleVisible;
    bool m_bottomVisible;
    // Guarded: a centre widget its owner deleted must not be deleted again on replacement.
    QPointer<QWidget> m_centerWidget;
    bool m_centerIsSetupWidget;
};

}

#endif
