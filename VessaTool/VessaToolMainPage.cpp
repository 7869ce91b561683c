/*
 * Builds the main window, wires its parts together and starts discovery as the last step of
 * construction. Device reports flow from the handler's signals into the table page; the page tells
 * the pane about the selection, and the results of the pane's changes return to the page. The pin,
 * its border and the cover belong to no layout, so resizeEvent() has to place them, and a pin
 * click places the pin again. One flag holds the cover's state for the dialogs' signals, the
 * closing question and resizing.
 */
#include "VessaToolMainPage.h"

#include "AboutDialog.h"
#include "ConfigureManager.h"
#include "DeviceDisplayPage.h"
#include "DeviceModifyPage.h"
#include "PinButton.h"
#include "ShadowMenu.h"
#include "TipDialog.h"
#include "ToolsApplication.h"
#include "VessaDeviceInfo.h"
#include "VessaHandler.h"

#include "Dialogs/BaseDialog.h"
#include "PublicControlFunc.h"
#include "ShareTools/ShareTools.h"
#include "Title/WindowTitle.h"
#include "Widgets/CoverWidget.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPointer>
#include <QVBoxLayout>

namespace VessaTool {

namespace {

    constexpr int mainWindowHeight = 768;
    // Serves as the width of the pin and its border and also as the spacing of the content layout,
    // so that the pin fits the gap between table and pane.
    constexpr int pinWidth = 20;
    constexpr int pinButtonHeight = 80;
    // While the pane is hidden the pin keeps this far from the right edge, beside the spacer.
    constexpr int hiddenPaneMargin = 11;

    // The pin button sits at 30 % of the window's height less 20, truncated toward zero; integer
    // arithmetic keeps 600 * 0.3 from rounding down to 179.
    int pinButtonTop(int windowHeight) { return (windowHeight * 3 - 200) / 10; }

}

// On a 1920 x 1080 area the width is 1920 * 768 / 1080 = 1365.33, truncated to 1365, and the
// result is 1365 x 768. An area of 1280 x 700 is returned whole, with the move to the origin.
MainWindowPlacement mainWindowPlacement(const QSize& available)
{
    // The height check also keeps the divisor from being zero; the product is taken in 64 bits so
    // that a very wide area cannot overflow it.
    if (available.height() >= mainWindowHeight)
        return { QSize(int(qint64(available.width()) * mainWindowHeight / available.height()), mainWindowHeight), false };
    return { available, true };
}

VessaToolMainPage::VessaToolMainPage(QWidget* parent)
    : QMainWindow(parent)
    , m_centralWidget(nullptr)
    , m_gridLayout(nullptr)
    , m_verticalLayout(nullptr)
    , m_contentLayout(new QHBoxLayout)
    , m_title(nullptr)
    , m_devicePage(nullptr)
    , m_modifyPage(nullptr)
    , m_rightSpacer(nullptr)
    , m_pinButton(nullptr)
    , m_pinBorder(nullptr)
    , m_cover(nullptr)
    , m_covered(false)
    , m_aboutMenu(nullptr)
{
    // Has to come first: the widgets below are built inside the central widget and added to the
    // vertical layout, and both are created there.
    setupUi();
    setWindowFlags(Qt::FramelessWindowHint);

    // Built inside the central widget, where the layouts put them anyway: a widget moved to another
    // parent after it was built is polished again under the style sheet, and the two pages are large.
    // Built there, they do not find this window as their parent, so their cover signals are
    // connected here.
    m_title = new kelui::WindowTitle(m_centralWidget);
    m_devicePage = new DeviceDisplayPage(m_centralWidget);
    connect(m_devicePage, &DeviceDisplayPage::signalCoverMainPage, this, &VessaToolMainPage::enableCover);
    connect(m_devicePage, &DeviceDisplayPage::signalDisCoverMainPage, this, &VessaToolMainPage::disableCover);
    m_modifyPage = new DeviceModifyPage(m_centralWidget);
    connect(m_modifyPage, &DeviceModifyPage::signalCoverMainPage, this, &VessaToolMainPage::enableCover);
    connect(m_modifyPage, &DeviceModifyPage::signalDisCoverMainPage, this, &VessaToolMainPage::disableCover);
    m_rightSpacer = new QWidget(m_centralWidget);
    // These 10 pixels and the vertical layout's margin of 1 make up hiddenPaneMargin (11); change
    // them together.
    m_rightSpacer->setFixedWidth(10);
    m_contentLayout->addWidget(m_devicePage);
    m_contentLayout->addWidget(m_modifyPage);
    m_contentLayout->addWidget(m_rightSpacer);
    // The pin stands between the table and the pane (or the window's edge): over the table, it hid
    // the last column's texts beside it.
    m_contentLayout->setSpacing(pinWidth);
    m_verticalLayout->addWidget(m_title);
    m_verticalLayout->addLayout(m_contentLayout);
    m_rightSpacer->hide();

    // A child of the window and not of the central widget, so that it can lie over the content;
    // mouse events pass through it to whatever is beneath.
    m_pinBorder = new QWidget(this);
    m_pinBorder->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pinBorder->setObjectName(QStringLiteral("m_PinBorder"));
    m_pinButton = new kelui::PinButton(this);
    m_pinButton->raise();
    m_pinButton->setBuddy(m_modifyPage);
    m_pinButton->setObjectName(QStringLiteral("m_pSpreadButton"));

    const QString title = tr("VESSA Tool");
    m_title->setAppTitle(title);
    setWindowTitle(title);

    m_cover = new kelui::CoverWidget(this);
    m_cover->hide();
    m_cover->lower();
    const QIcon logo(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png"));
    m_title->setAppIcon(logo);
    setWindowIcon(logo);

    m_aboutMenu = new kelui::ShadowMenu(this);
    // Held by a member, so it is destroyed before the base class deletes the child menu that lists
    // it.
    m_aboutDialog.reset(new AboutDialog);
    m_aboutMenu->addAction(m_aboutDialog.get());
    m_aboutMenu->setObjectName(QStringLiteral("aboutMenu"));
    m_aboutMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    kelui::setTranslucentWhereShown(m_aboutMenu);
    m_aboutMenu->setFocusPolicy(Qt::NoFocus);

    connect(m_title, &kelui::WindowTitle::signalSystemMenu, this, &VessaToolMainPage::OnBtnSystemMenu, Qt::DirectConnection);
    connect(m_aboutDialog.get(), &AboutDialog::signalCover, this, &VessaToolMainPage::enableCover);
    connect(m_aboutDialog.get(), &AboutDialog::signalDiscover, this, &VessaToolMainPage::disableCover);
    connect(this, &VessaToolMainPage::signalGetHelp, m_aboutDialog.get(), &AboutDialog::onGetHelp);

    // Qt must know the record types before it can carry them through a queued connection, so they
    // are registered ahead of the connections and of discovery.
    registerDeviceMetaTypes();
    Vessa::VessaHandler* const handler = Vessa::VessaHandler::Instance();
    connect(handler, &Vessa::VessaHandler::signalDeviceOnline, m_devicePage, &DeviceDisplayPage::onDeviceLogin);
    connect(handler, &Vessa::VessaHandler::signalDeviceOffline, m_devicePage, &DeviceDisplayPage::onDeviceLogout);
    connect(handler, &Vessa::VessaHandler::signalDeviceUpdate, m_devicePage, &DeviceDisplayPage::onDeviceUpdate);
    // Direct, so the pane has the new summary before the page's emit returns.
    connect(m_devicePage, &DeviceDisplayPage::signalSelectionSummary, m_modifyPage, &DeviceModifyPage::setSelectionSummary, Qt::DirectConnection);
    // The pane is told the selection's kind and count, and reads its devices when the user acts.
    m_modifyPage->setSelectionSource([page = QPointer<DeviceDisplayPage>(m_devicePage)] { return page ? page->checkedDevices() : QVector<DeviceInfo>(); });
    connect(m_devicePage, &DeviceDisplayPage::signalCurrentSelectionCount, m_modifyPage, &DeviceModifyPage::onCurrentSelectionCount, Qt::DirectConnection);
    connect(m_modifyPage, &DeviceModifyPage::signalModifyResult, m_devicePage, &DeviceDisplayPage::onDevicesModifyResult);
    connect(m_modifyPage, &DeviceModifyPage::signalActiveResult, m_devicePage, &DeviceDisplayPage::onDevicesActiveResult);
    // In this order: the pin moves to where the pane's new visibility puts it, then the spacer follows.
    connect(m_pinButton, &kelui::PinButton::pinButtonClicked, this, &VessaToolMainPage::onMovePinButtion);
    connect(m_pinButton, &kelui::PinButton::pinButtonClicked, this, &VessaToolMainPage::onShowOrHideRightSpace);

    // Last, so that the first reports already find their receivers connected. A refused start runs
    // a modal notice from within this constructor.
    startDiscovery();
}

// Defined here because the header only declares AboutDialog, and the unique_ptr needs the complete
// type to delete it.
VessaToolMainPage::~VessaToolMainPage() = default;

void VessaToolMainPage::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("VESSAToolMainPage"));
    resize(833, 583);
    m_centralWidget = new QWidget(this);
    m_centralWidget->setObjectName(QStringLiteral("centralWidget"));
    m_gridLayout = new QGridLayout(m_centralWidget);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(0);
    m_gridLayout->setContentsMargins(0, 0, 0, 0);
    m_verticalLayout = new QVBoxLayout;
    m_verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_verticalLayout->setSpacing(0);
    m_verticalLayout->setContentsMargins(1, 1, 1, 1);
    m_gridLayout->addLayout(m_verticalLayout, 0, 0);
    setCentralWidget(m_centralWidget);
}

void VessaToolMainPage::startDiscovery()
{
    Vessa::VessaHandler* const handler = Vessa::VessaHandler::Instance();
    // The configured filter rule is handed over before discovery starts; its result is not
    // checked, and the start goes ahead either way.
    handler->setDeviceFilterRule(kel::ConfigureManager::Instance().getFilter());
    if (handler->start())
        return;

    kelui::BaseDialog notice(false, false, false, false, true, false, false);
    notice.setFixedSize(400, 256);
    notice.setTitle(tr("Hint"));
    notice.setBottomVisible(false);
    notice.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    notice.setDefaultText(tr("Initialization failed."));
    kel::ToolsApplication::execNotice(notice);
}

bool VessaToolMainPage::isCovered() const { return m_covered; }

void VessaToolMainPage::onMovePinButtion()
{
    // The pin button is created after the title, the pane and the border, so once it exists the
    // others used below exist too.
    if (!m_modifyPage || !m_pinButton)
        return;
    const int titleHeight = m_title->height();
    m_pinBorder->setFixedSize(pinWidth, height() - titleHeight);
    m_pinButton->setFixedSize(pinWidth, pinButtonHeight);
    // For a window 768 pixels high this is (2304 - 200) / 10 = 210.
    const int top = pinButtonTop(height());
    // Asks isHidden() and not isVisible(): while the window itself is not shown, the pane is not
    // visible either, yet it still counts as open.
    if (!m_modifyPage->isHidden()) {
        // With a window 1365 wide and a pane 300 wide, x is 1365 - 20 - 300 = 1045, and pin and
        // border go to 1046.
        const int x = width() - m_pinBorder->width() - m_modifyPage->width();
        m_pinBorder->move(x + 1, titleHeight);
        m_pinButton->move(x + 1, top);
        m_pinButton->setObjectName(QStringLiteral("m_pUnSpreadButton"));
    } else {
        // At a width of 1365, x is 1365 - 20 - 11 = 1334. The pin then ends where the spacer
        // begins, filling the gap between table and spacer.
        const int x = width() - m_pinBorder->width() - hiddenPaneMargin;
        m_pinButton->move(x, top);
        m_pinBorder->move(x, titleHeight);
        m_pinButton->setObjectName(QStringLiteral("m_pSpreadButton"));
    }
    // Qt does not apply a style sheet again by itself when an object name changes, so this has to
    // follow the renaming above.
    ShareTools::reloadStyle(m_pinButton);
}

// Without the spacer the table would reach the window's edge while the pane is hidden, and the pin
// would cover part of it.
void VessaToolMainPage::onShowOrHideRightSpace() { m_rightSpacer->setVisible(m_modifyPage->isHidden()); }

// Opens 190 pixels left of the cursor, so the menu extends back under the title bar. popup()
// returns at once, without waiting for a choice.
void VessaToolMainPage::OnBtnSystemMenu() { m_aboutMenu->popup(QCursor::pos() - QPoint(190, 0)); }

// The state is a flag and not a count: one call with false takes the cover off, however many calls
// with true came before.
void VessaToolMainPage::setCover(bool on)
{
    m_covered = on;
    m_cover->setCovering(on);
}

void VessaToolMainPage::enableCover() { setCover(true); }

void VessaToolMainPage::disableCover() { setCover(false); }

void VessaToolMainPage::keyPressEvent(QKeyEvent* event)
{
    // Swallowed: no key closes the tool.
    Q_UNUSED(event)
}

void VessaToolMainPage::resizeEvent(QResizeEvent* event)
{
    // The cover is null until late in the constructor. The flag is passed on so that a resize
    // keeps the cover's current state.
    if (m_cover)
        m_cover->fitParent(m_covered);
    onMovePinButtion();
    QWidget::resizeEvent(event);
}

void VessaToolMainPage::closeEvent(QCloseEvent* event)
{
    TipDialog question;
    question.resize(350, 220);
    question.setTitle(tr("Exit"));
    question.setTipText(tr("Exit the VESSA software?"));
    // The cover goes on before the question runs. It stays on after a yes, since the window is
    // closing, and comes off when the user stays.
    setCover(true);
    if (kel::ToolsApplication::execNotice(question) == QDialog::Accepted) {
        event->accept();
        return;
    }
    setCover(false);
    event->ignore();
}

}
