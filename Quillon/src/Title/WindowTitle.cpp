#include "Title/WindowTitle.h"

#include "Button/ToolButton.h"
#include "Label/Label.h"
#include "Layout/HBoxLayout.h"
#include "Layout/WidgetItem.h"
#include "MenuBar/TitleMenu.h"
#include "PublicControlFunc.h"
#include "ShareTools/ShareTools.h"

#include <QMouseEvent>

namespace kelui {

namespace {

    ToolButton* makeButton(QWidget* parent, const QString& name, Qt::FocusPolicy focus)
    {
        ToolButton* button = new ToolButton(parent);
        button->setObjectName(name);
        button->setFocusPolicy(focus);
        button->setFixedSize(24, 24);
        return button;
    }

}

WindowTitle::WindowTitle(QWidget* parent)
    : FancyTitle(parent)
    , m_labelTitle(new Label(this))
    , m_btnIcon(makeButton(this, QStringLiteral("m_btnIcon"), Qt::NoFocus))
    , m_btnMinimize(makeButton(this, QStringLiteral("m_btnMinimize"), Qt::ClickFocus))
    , m_btnMaximize(makeButton(this, QStringLiteral("m_btnMaximize"), Qt::ClickFocus))
    , m_btnClose(makeButton(this, QStringLiteral("m_btnClose"), Qt::ClickFocus))
    , m_btnSystemMenu(makeButton(this, QStringLiteral("m_btnSystemMenu"), Qt::ClickFocus))
    , m_systemMenu(new TitleMenu(this))
    , m_customLayout(new HBoxLayout)
{
    // Double clicks are handled here, through the maximise button's routine.
    SetOpenDoubleClickEnable(false);
    initTitle();
}

WindowTitle::~WindowTitle()
{
    m_interalBtns.clear();
    clearCustomButtons();
}

void WindowTitle::initTitle()
{
    setFixedHeight(35);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_btnClose->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));

    m_interalBtns.insert(TitleIconButton, m_btnIcon);
    m_interalBtns.insert(TitleSystemMenuButton, m_btnSystemMenu);
    m_interalBtns.insert(TitleMinimizeButton, m_btnMinimize);
    m_interalBtns.insert(TitleMaximizeButton, m_btnMaximize);
    m_interalBtns.insert(TitleCloseButton, m_btnClose);

    HBoxLayout* layout = new HBoxLayout(this);
    layout->SetLayoutContentsMargins(4, 0, 4, 0);
    layout->SetLayoutSpacing(10);
    layout->AddWidget(m_btnIcon);
    layout->AddItem(new WidgetItem(m_labelTitle, Qt::AlignLeft));
    layout->addSpacerItem(new QSpacerItem(5, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));

    QWidget* buttons = new QWidget(this);
    HBoxLayout* buttonsLayout = new HBoxLayout(buttons);
    buttonsLayout->SetLayoutContentsMargins(0, 0, 0, 0);
    buttonsLayout->SetLayoutSpacing(0);
    buttonsLayout->addStretch();
    buttonsLayout->AddLayout(m_customLayout);
    buttonsLayout->AddWidget(m_btnSystemMenu);
    buttonsLayout->addSpacerItem(new QSpacerItem(12, 1, QSizePolicy::Fixed, QSizePolicy::Minimum));
    buttonsLayout->AddWidget(m_btnMinimize);
    buttonsLayout->AddWidget(m_btnMaximize);
    buttonsLayout->AddWidget(m_btnClose);
    layout->AddWidget(buttons);

    connect(m_btnClose, &QToolButton::clicked, this, &WindowTitle::closeWindow);
    connect(m_btnMinimize, &QToolButton::clicked, this, &WindowTitle::minimizeWindow);
    // Queued: the window changes size only after the click has been handled.
    connect(m_btnMaximize, &QToolButton::clicked, this, &WindowTitle::maxOrRestoreWindow, Qt::QueuedConnection);
    connect(m_btnSystemMenu, &QToolButton::clicked, this, &WindowTitle::displaySystemMenu);
}

void WindowTitle::setAppIcon(const QIcon& icon)
{
    m_btnIcon->setIcon(icon);
    if (QWidget* window = GetIndependentWindow(this))
        window->setWindowIcon(icon);
}

void WindowTitle::setAppTitle(const QString& title)
{
    m_labelTitle->SetText(title);
    if (QWidget* window = GetIndependentWindow(this))
        window->setWindowTitle(title);
}

void WindowTitle::addCustomButton(QAbstractButton* btn)
{
    Q_ASSERT_X(btn, "WindowTitle::addCustomButton", "btn");
    if (!btn || m_customButtons.contains(btn))
        return;
    m_customButtons.append(btn);
    m_customLayout->AddWidget(btn);
}

void WindowTitle::removeCustomButton(QAbstractButton* btn)
{
    Q_ASSERT_X(btn, "WindowTitle::removeCustomButton", "btn");
    if (!btn || m_customButtons.removeAll(btn) == 0)
        return;
    delete btn;
}

void WindowTitle::clearCustomButtons()
{
    ShareTools::clearLayout(m_customLayout);
    for (const QPointer<QAbstractButton>& button : qAsConst(m_customButtons))
        delete button.data();
    m_customButtons.clear();
}

HBoxLayout* WindowTitle::customLayout() const { return m_customLayout; }

QList<QAbstractButton*> WindowTitle::customButtons()
{
    QList<QAbstractButton*> buttons;
    for (const QPointer<QAbstractButton>& button : qAsConst(m_customButtons)) {
        if (button)
            buttons.append(button.data());
    }
    return buttons;
}

QToolButton* WindowTitle::windowTitleButton(WindowTitleButton value) const
{
    Q_ASSERT_X(m_interalBtns.contains(value), "WindowTitle::windowTitleButton", "m_interalBtns.contains(value)");
    return m_interalBtns.value(value);
}

void WindowTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !GetIndependentWindow(this))
        return;
    maxOrRestoreWindow();
    Q_EMIT SignalWndSizeStatusChanged();
}

void WindowTitle::minimizeWindow()
{
    if (QWidget* window = GetIndependentWindow(this))
        window->showMinimized();
}

void WindowTitle::maxOrRestoreWindow()
{
    QWidget* window = GetIndependentWindow(this);
    if (!window)
        return;
    if (IsMaximized(window)) {
        ShowNormal(window, QSize());
        m_btnMaximize->setObjectName(QStringLiteral("m_btnMaximize"));
    } else {
        ShowMaximized(window);
        m_btnMaximize->setObjectName(QStringLiteral("m_btnResore"));
    }
    ShareTools::reloadStyle(m_btnMaximize);
    m_btnMaximize->update();
}

void WindowTitle::closeWindow()
{
    if (QWidget* window = GetIndependentWindow(this)) {
        window->close();
        Q_EMIT signalCloseApp();
    }
}

void WindowTitle::displaySystemMenu()
{
    if (GetIndependentWindow(this))
        Q_EMIT signalSystemMenu();
}

}
