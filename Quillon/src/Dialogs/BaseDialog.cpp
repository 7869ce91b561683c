/*
 * Builds a frameless dialog from a generated form, a title bar and one replaceable content widget,
 * and decides where it opens and what its buttons do. Title clicks are forwarded as the dialog's
 * own signals, while the default actions are separate connections that can be removed one by one.
 * Confirm and Cancel stay connected for good, and their slots look at a flag at each click.
 * Content passes through one install step that swaps out the placeholder or the previous widget.
 * Fixed sizing works from the bars, margins and content present at the time of the call, so those
 * are set up first.
 */
#include "Dialogs/BaseDialog.h"

#include "Core/ScreenPlacement.h"
#include "Layout/LayoutFunction.h"
#include "Title/BaseTitle.h"
#include "Widgets/Widget.h"

#include "ui_BaseDialog.h"

#include <QApplication>

namespace kelui {

namespace {
    // The window a parentless dialog belongs to: the active one, or, when no window is active (a
    // desktop that returns activation to no window once a modal dialog has closed), the largest
    // ordinary window shown. Without the second, the dialog opened over its window the first time
    // and in the middle of the screen the next.
    const QWidget* placementOwner(const QWidget* dialog)
    {
        // The dialog itself may already be the active window, and centring it over itself would
        // place nothing.
        const QWidget* active = QApplication::activeWindow();
        if (active && active != dialog && active->isVisible())
            return active;
        const QWidget* owner = nullptr;
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (const QWidget* window : windows) {
            // Popups, tool windows and other dialogs are top-level widgets too; the exact type
            // test leaves only ordinary windows.
            if (window == dialog || !window->isVisible() || window->windowType() != Qt::Window || window->isMinimized())
                continue;
            const QSize size = window->frameGeometry().size();
            // Compares areas: 800 by 600 (480000) beats 1000 by 400 (400000). On a tie the window
            // found first stays.
            if (!owner || size.width() * size.height() > owner->frameGeometry().width() * owner->frameGeometry().height())
                owner = window;
        }
        // Null when no window qualifies; the caller then leaves the placing to QDialog.
        return owner;
    }
}

BaseDialog::BaseDialog(bool app, bool option, bool min, bool max, bool close, bool confirm, bool cancel, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ui(new ::Ui::BaseDialog)
    , m_title(nullptr)
    , m_minConnected(false)
    , m_maxConnected(false)
    , m_closeConnected(false)
    , m_confirmBehavior(true)
    , m_cancelBehavior(true)
    , m_titleVisible(true)
    , m_bottomVisible(true)
    , m_centerIsSetupWidget(false)
{
    // Has to come first: the layouts and buttons used below exist only once the form is set up.
    m_ui->setupUi(this);
    m_title = new BaseTitle(app, option, min, max, close, this);
    m_ui->titleLayout->addWidget(m_title);
    setConfirmButtonVisible(confirm);
    setCancelButtonVisible(cancel);

    // These forwarding connections are never removed, so the signals still arrive when a default
    // action is switched off.
    connect(m_title, &BaseTitle::signalAppButtonClicked, this, &BaseDialog::signalAppButtonClicked);
    connect(m_title, &BaseTitle::signalOptionButtonClicked, this, &BaseDialog::signalOptionButtonClicked);
    connect(m_title, &BaseTitle::signalMinButtonClicked, this, &BaseDialog::signalMinButtonClicked);
    connect(m_title, &BaseTitle::signalMaxButtonClicked, this, &BaseDialog::signalMaxButtonClicked);
    connect(m_title, &BaseTitle::signalCloseButtonClicked, this, &BaseDialog::signalCloseButtonClicked);
    connect(m_ui->btnConfirm, &QPushButton::clicked, this, &BaseDialog::onConfirmButtonClicked);
    connect(m_ui->btnCancel, &QPushButton::clicked, this, &BaseDialog::onCancelButtonClicked);
    // Made after the forwarding above, so a click on the title's close button is reported
    // before the dialog closes.
    m_minConnected = connect(m_title, &BaseTitle::signalMinButtonClicked, this, &QWidget::showMinimized);
    // The connection handle converts to true when the connection was made, which is the state
    // setDefaultConnection() relies on later.
    m_maxConnected = connect(m_title, &BaseTitle::signalMaxButtonClicked, this, &BaseDialog::restoreWindow);
    m_closeConnected = connect(m_title, &BaseTitle::signalCloseButtonClicked, this, &QWidget::close);
}

BaseDialog::BaseDialog(QWidget* parent)
    : BaseDialog(true, true, true, true, true, true, true, parent)
{
}

BaseDialog::BaseDialog(FixedSizeTitle, QWidget* parent)
    : BaseDialog(true, false, false, false, true, true, true, parent)
{
}

// Frees only the struct of pointers; the widgets it points to are children of the dialog and go
// with it.
BaseDialog::~BaseDialog() { delete m_ui; }

void BaseDialog::setVisible(bool visible)
{
    // Applies only to a real change from hidden to shown. move() sets WA_Moved, so a later show of
    // the same dialog skips this block and keeps its position.
    if (visible && !isVisible() && !parentWidget() && !testAttribute(Qt::WA_Moved)) {
        const QWidget* owner = placementOwner(this);
        // A dialog that nobody resized does not have its final size before it is shown, so the
        // size hint, raised to the minimum, stands in for it.
        if (owner) {
            // Moving marks the dialog as placed, so QDialog keeps it there.
            const QSize size = testAttribute(Qt::WA_Resized) ? frameSize() : sizeHint().expandedTo(minimumSize());
            move(centredOverPosition(owner->frameGeometry(), size, currentScreenRects()));
        }
    }
    QDialog::setVisible(visible);
}

void BaseDialog::setConfirmButtonVisible(bool visible)
{
    m_ui->btnConfirm->setVisible(visible);
    // Showing also enables: a button disabled earlier through setConfirmButtonEnable(false)
    // becomes clickable again, so disable it after showing it.
    m_ui->btnConfirm->setEnabled(visible);
}

void BaseDialog::setCancelButtonVisible(bool visible)
{
    m_ui->btnCancel->setVisible(visible);
    m_ui->btnCancel->setEnabled(visible);
}

void BaseDialog::setConfirmButtonEnable(bool enable) { m_ui->btnConfirm->setEnabled(enable); }

void BaseDialog::setCancelButtonEnable(bool enable) { m_ui->btnCancel->setEnabled(enable); }

void BaseDialog::setCloseButtonVisible(bool visible) { m_title->setCloseButtonShow(visible); }

void BaseDialog::addTitleButton(QAbstractButton* button) { m_title->addCustomButton(button); }

void BaseDialog::addBottomBarButton(QAbstractButton* button)
{
    if (button)
        m_ui->layoutMyBtns->addWidget(button);
}

// Changes no connection; onConfirmButtonClicked() reads the flag at the next click.
void BaseDialog::setConfirmButtonBehavior(bool on) { m_confirmBehavior = on; }

void BaseDialog::setCancelButtonBehavior(bool on) { m_cancelBehavior = on; }

// Slot is a template parameter because the slots belong to different classes, QWidget and
// BaseDialog. The connected flag is passed by reference and must be the one that goes with the
// given signal.
template <typename Slot> void BaseDialog::setDefaultConnection(bool on, bool& connected, void (BaseTitle::*signal)(), Slot slot)
{
    // Naming both signal and slot removes just the default action and leaves the forwarding in
    // place. Switching off twice does no harm.
    if (!on)
        disconnect(m_title, signal, this, slot);
    else if (!connected)
        connect(m_title, signal, this, slot);
    connected = on;
}

void BaseDialog::setMinBtnBehavior(bool on) { setDefaultConnection(on, m_minConnected, &BaseTitle::signalMinButtonClicked, &QWidget::showMinimized); }

void BaseDialog::setMaxBtnBehavior(bool on) { setDefaultConnection(on, m_maxConnected, &BaseTitle::signalMaxButtonClicked, &BaseDialog::restoreWindow); }

void BaseDialog::setCloseBtnBehavior(bool on) { setDefaultConnection(on, m_closeConnected, &BaseTitle::signalCloseButtonClicked, &QWidget::close); }

bool BaseDialog::isEnabledMinConnection() const { return m_minConnected; }

bool BaseDialog::isEnabledMaxConnection() const { return m_maxConnected; }

bool BaseDialog::isEnabledCloseConnection() const { return m_closeConnected; }

bool BaseDialog::isEnabledConfirmConnection() const { return m_confirmBehavior; }

bool BaseDialog::isEnabledCancelConnection() const { return m_cancelBehavior; }

QWidget* BaseDialog::getSetupUiWidget()
{
    // Repeated calls return the same widget. The guarded pointer turns null if that widget was
    // deleted elsewhere, and a fresh one is then made.
    if (!m_centerWidget) {
        installCenterWidget(new Widget(this));
        m_centerIsSetupWidget = true;
    }
    return m_centerWidget;
}

void BaseDialog::setCenterWidget(QWidget* widget)
{
    // Passing the current widget again would delete it and then install the dangling pointer.
    if (!widget || widget == m_centerWidget)
        return;
    installCenterWidget(widget);
    m_centerIsSetupWidget = false;
}

void BaseDialog::installCenterWidget(QWidget* widget)
{
    // Kept aside because the member is overwritten before the old widget can be deleted.
    QWidget* previous = m_centerWidget;
    LayoutFunction::RemoveAllItem(m_ui->BorderLayout);
    // From the second installation on this deletes null, which does nothing. The null also tells
    // setDefaultText() that the placeholder is gone.
    delete m_ui->m_labelNULL;
    m_ui->m_labelNULL = nullptr;
    // Added before the previous widget goes: adding reparents the new widget, so it survives
    // even when it was a child of the previous one.
    m_ui->BorderLayout->addWidget(widget);
    m_centerWidget = widget;
    delete previous;
}

QMargins BaseDialog::toplevelContentsMargins() const { return m_ui->verticalLayout_3->contentsMargins(); }

// With a title 30 high, a bottom bar 40 high and margins of 5, a size of 290 by 200 gives a
// content area of 290 by 130 and a centre widget of 280 by 120. Nothing is recomputed when a bar,
// a margin or the centre widget changes afterwards.
void BaseDialog::SetFixedSize(int width, int height)
{
    setFixedSize(width, height);
    // Polished first, so that bar heights given by the style sheet count before the first show.
    ensurePolished();
    int contentHeight = height;
    // Uses the recorded flag, since isVisible() is false for every child until the dialog is
    // shown.
    if (m_titleVisible)
        contentHeight -= m_title->height();
    if (m_bottomVisible)
        contentHeight -= m_ui->m_BaseDialogBottom->height();
    m_ui->mainBorder->setFixedSize(width, contentHeight);
    if (m_centerWidget) {
        const QMargins margins = m_ui->BorderLayout->contentsMargins();
        m_centerWidget->setFixedSize(width - margins.left() - margins.right(), contentHeight - margins.top() - margins.bottom());
    }
}

void BaseDialog::SetFixedSize(const QSize& size) { SetFixedSize(size.width(), size.height()); }

void BaseDialog::setEnableDefaultConnections(bool enableMin, bool enableMax, bool enableClose, bool enableConfirm, bool enableCancel)
{
    setMinBtnBehavior(enableMin);
    setMaxBtnBehavior(enableMax);
    setCloseBtnBehavior(enableClose);
    m_confirmBehavior = enableConfirm;
    m_cancelBehavior = enableCancel;
}

void BaseDialog::setTitle(const QString& title)
{
    m_title->setTitle(title);
    // A frameless window has no system caption, but the desktop can still use the window title,
    // for instance in a task bar.
    setWindowTitle(title);
}

void BaseDialog::setDefaultText(const QString& text, int fontSize, bool blod)
{
    if (!m_ui->m_labelNULL)
        return;
    // The markers are numbered, not positional: %1 takes the text and %2 the size, so 12 becomes
    // "font-size:12pt".
    const QString html = blod
        ? QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:%2pt; font-weight:600;\">%1</span></p></body></html>")
        : QStringLiteral("<html><head/><body><p align=\"center\"><span style=\" font-size:%2pt;\">%1</span></p></body></html>");
    // Both in one pass, so a "%2" inside the text stays as written.
    m_ui->m_labelNULL->setText(html.arg(text, QString::number(fontSize)));
}

void BaseDialog::setDefaultText(const QString& text)
{
    if (m_ui->m_labelNULL)
        m_ui->m_labelNULL->setText(text);
}

void BaseDialog::setConfirmButtonText(const QString& text) { m_ui->btnConfirm->setText(text); }

void BaseDialog::setCancelButtonText(const QString& text) { m_ui->btnCancel->setText(text); }

void BaseDialog::setBottomBarHeight(int height) { m_ui->m_BaseDialogBottom->setFixedHeight(height); }

void BaseDialog::setBottomVisible(bool value)
{
    m_ui->m_BaseDialogBottom->setVisible(value);
    m_bottomVisible = value;
}

void BaseDialog::setTitleVisible(bool value)
{
    m_title->setVisible(value);
    m_titleVisible = value;
}

void BaseDialog::onConfirmButtonClicked()
{
    if (m_confirmBehavior)
        accept();
    else
        Q_EMIT signalConfirmButtonClicked();
}

void BaseDialog::onCancelButtonClicked()
{
    // Closing a visible QDialog rejects it, so rejected() and finished() are emitted before
    // signalCancelButtonClicked().
    if (m_cancelBehavior)
        close();
    Q_EMIT signalCancelButtonClicked();
}

void BaseDialog::setCenterMargin(int margin) { setCenterMargins(margin, margin, margin, margin); }

void BaseDialog::setCenterMargins(int leftMargin, int topMargin, int rightMargin, int bottomMargin)
{
    m_ui->BorderLayout->setContentsMargins(leftMargin, topMargin, rightMargin, bottomMargin);
}

void BaseDialog::restoreWindow()
{
    // Asks the window for its state instead of keeping a flag, so the toggle is also right after
    // the desktop itself maximised or restored the dialog.
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

}
