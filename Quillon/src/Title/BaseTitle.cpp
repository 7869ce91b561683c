/*
 * Wraps a generated form as a title bar whose buttons can be switched on and off one by one.
 * Clicks are passed on by connecting each button's signal straight to a signal of the title. The
 * constructor sets the initial flags through the silent showButton overload, while the public
 * setters use the one that also emits the change signal. No flag is stored: the getters read the
 * state back from the widgets.
 */
#include "Title/BaseTitle.h"

#include "Layout/LayoutFunction.h"

#include "ui_BaseTitle.h"

namespace kelui {

BaseTitle::BaseTitle(bool app, bool option, bool min, bool max, bool close, QWidget* parent)
    : FancyTitle(parent)
    , m_ui(new ::Ui::BaseTitle)
{
    m_ui->setupUi(this);
    showButton(m_ui->btnApp, app);
    showButton(m_ui->btnOption, option);
    showButton(m_ui->btnMin, min);
    showButton(m_ui->btnMax, max);
    showButton(m_ui->btnClose, close);
    connect(m_ui->btnApp, &QToolButton::clicked, this, &BaseTitle::signalAppButtonClicked);
    connect(m_ui->btnOption, &QToolButton::clicked, this, &BaseTitle::signalOptionButtonClicked);
    connect(m_ui->btnMin, &QToolButton::clicked, this, &BaseTitle::signalMinButtonClicked);
    connect(m_ui->btnMax, &QToolButton::clicked, this, &BaseTitle::signalMaxButtonClicked);
    connect(m_ui->btnClose, &QToolButton::clicked, this, &BaseTitle::signalCloseButtonClicked);
}

// Without this overload a lone parent pointer would convert to bool and be taken for the app flag,
// leaving the title without a parent.
BaseTitle::BaseTitle(QWidget* parent)
    : BaseTitle(true, true, true, true, true, parent)
{
}

BaseTitle::~BaseTitle()
{
    // The custom buttons themselves stay with their Qt parent.
    LayoutFunction::RemoveAllItem(m_ui->m_hlayoutCustomButtons);
    // Frees only the struct of pointers; the widgets it names are children of the title and go
    // with it. The layout above is reached through it, so this has to come last.
    delete m_ui;
}

bool BaseTitle::appButtonShow() const { return isShown(m_ui->btnApp); }

bool BaseTitle::optionButtonShow() const { return isShown(m_ui->btnOption); }

bool BaseTitle::minButtonShow() const { return isShown(m_ui->btnMin); }

bool BaseTitle::maxButtonShow() const { return isShown(m_ui->btnMax); }

bool BaseTitle::closeButtonShow() const { return isShown(m_ui->btnClose); }

QString BaseTitle::title() const { return m_ui->labelTitle->text(); }

void BaseTitle::setAppButtonShow(bool showIt) { showButton(m_ui->btnApp, showIt, &BaseTitle::signalAppButtonShowChanged); }

void BaseTitle::setOptionButtonShow(bool showIt) { showButton(m_ui->btnOption, showIt, &BaseTitle::signalOptionButtonShowChanged); }

void BaseTitle::setMinButtonShow(bool showIt) { showButton(m_ui->btnMin, showIt, &BaseTitle::signalMinButtonShowChanged); }

void BaseTitle::setMaxButtonShow(bool showIt) { showButton(m_ui->btnMax, showIt, &BaseTitle::signalMaxButtonShowChanged); }

void BaseTitle::setCloseButtonShow(bool showIt) { showButton(m_ui->btnClose, showIt, &BaseTitle::signalCloseButtonShowChanged); }

void BaseTitle::addCustomButton(QAbstractButton* btn)
{
    if (btn)
        m_ui->m_hlayoutCustomButtons->addWidget(btn);
}

void BaseTitle::setTitle(const QString& title)
{
    m_ui->labelTitle->setText(title);
    Q_EMIT signalTitleChanged(title);
}

void BaseTitle::setTitleIcon(const QIcon& icon) { m_ui->btnApp->setIcon(icon); }

// isVisible() is also false while an ancestor is hidden, so a setter called with true before the
// title is on screen still reads back as false. Receivers of the change signal should use its
// argument.
bool BaseTitle::isShown(const QWidget* button) { return button->isVisible() && button->isEnabled(); }

void BaseTitle::showButton(QWidget* button, bool showIt)
{
    button->setVisible(showIt);
    button->setEnabled(showIt);
}

void BaseTitle::showButton(QWidget* button, bool showIt, void (BaseTitle::*showChanged)(bool))
{
    showButton(button, showIt);
    Q_EMIT(this->*showChanged)(showIt);
}

}
