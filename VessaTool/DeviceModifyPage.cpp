/*
 * Runs the side pane that changes network settings of the selected devices, activates new ones and
 * sets up their Wi-Fi. A selection arrives as a list or a bare count, is summed up, and decides
 * which frame shows. A button then checks the input, sends it device by device, notes the outcome
 * in the device entries and the store, and shows a message or a result table. Signals sent on the
 * way can replace the selection, so the flows copy what they still need. The activation frame is
 * built on first need, and code that touches its widgets must build it or test for it.
 */
#include "DeviceModifyPage.h"

#include "AddressCheck.h"
#include "ConfigureManager.h"
#include "DeviceActivePage.h"
#include "DeviceModifyResultPage.h"
#include "DeviceNetParaPage.h"
#include "FreedMemory.h"
#include "GuidAndQustionDialog.h"
#include "PasswordStrength.h"
#include "ResetPasswordDialog.h"
#include "RestorePasswordDialog.h"
#include "ToolLogging.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"
#include "WarningDialog.h"

#include "vessa/VessaSdk.h"

#include "CheckWidget/CheckBox.h"
#include "ComboBox/ComboBox.h"
#include "LineEdit/MultiStateLineEdit.h"
#include "PublicControlFunc.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace VessaTool {

namespace {
    constexpr int PaneWidth = 410;
    // A limit on typed characters, while PasswordFieldBytes counts encoded bytes. With a codec
    // that needs two bytes for a character, nine such characters pass this limit and still make 18
    // bytes, which fitsPasswordField() refuses.
    constexpr int PasswordLength = 16;
    constexpr int WifiPasswordLength = 64;
    // Devices keep their administrator password in 16 bytes; a longer one could never be sent whole.
    constexpr int PasswordFieldBytes = 16;
    // The account name a new password is rated against, and a text that neither the new password
    // nor the channel password may contain.
    const QString UserName = QStringLiteral("admin");

    // Texts translate in the context their translations were made in, the form's name.
    class FormText {
        Q_DECLARE_TR_FUNCTIONS(DeviceModifyPage)
    };

    bool fitsPasswordField(const QString& password) { return kelui::ConvertFromUnicode(password).size() <= PasswordFieldBytes; }

    // The Latin-1 test comes first because toLatin1() replaces what it cannot hold. If the
    // toolkit's codec were UTF-8, "é" would be two bytes there and one in Latin-1, and a password
    // with it would be refused.
    bool sameBytesAsLatin1(const QString& password) { return isLatin1Text(password) && kelui::ConvertFromUnicode(password) == password.toLatin1(); }

    // Bits of the record's byte 499.
    enum ExtraCapability : unsigned char { ChannelDefaultPassword = 0x01, WifiNetwork = 0x04 };

    // Answers false for a device the store does not hold, so callers treat it like one that lacks
    // the capability and send it nothing that needs it.
    bool hasExtraCapability(const QString& serial, const QString& mac, ExtraCapability capability)
    {
        VessaDeviceInfo record {};
        if (!VessaDeviceInfoManager::Instance()->getDeviceInfo(serial, mac, &record)) {
            qCDebug(lcModifyPane) << "no stored record for device" << serial << "to read its capabilities from";
            return false;
        }
        return (record.extraCapability & capability) != 0;
    }

    bool isClipboardKey(const QEvent* event)
    {
        // The type has to be tested before the cast below, since the filter sees every event of
        // the watched edits and only key events may be read as QKeyEvent.
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        // Matching the standard sequences instead of fixed keys covers all the bindings a platform
        // has, such as Shift+Insert beside Ctrl+V for pasting on Windows.
        return key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut);
    }

    // The size every output buffer in this file must have: sendNetParam() gets a bare pointer and
    // zeroes this many bytes behind it.
    constexpr int OutputAreaSize = 128;
    // The cloud states are 1 and 2, not a truth value: testing a state for non-zero would take
    // CloudOff for on. Compare with CloudOn instead.
    constexpr int CloudOn = 1;
    constexpr int CloudOff = 2;

    // Library error codes that have a text of their own.
    constexpr int DeviceDenied = 2009;
    constexpr int TimedOut = 2011;
    constexpr int Locked = 2018;
    constexpr int WrongPassword = 2024;

    // The style changes only the texts for DeviceDenied and TimedOut, where a table cell also
    // names the code. The other codes read alike in both.
    enum class ErrorStyle { Message, BatchCell };

    // After a failure the output area holds the attempts left (byte 0) and the lock minutes (byte 1).
    QString netParamErrorText(int code, const char* out, ErrorStyle style)
    {
        const bool cell = style == ErrorStyle::BatchCell;
        switch (code) {
        case DeviceDenied:
            return cell ? FormText::tr("Error%1:device deny").arg(code) : FormText::tr("Device deny.");
        case TimedOut:
            return cell ? FormText::tr("Error%1:time out").arg(code) : FormText::tr("Time out.");
        case Locked: {
            // The cast matters where char is signed: a byte of 0xC8 has to read as 200 minutes,
            // not as -56. Zero minutes gives the text without a time.
            const int minutes = static_cast<unsigned char>(out[1]);
            return minutes != 0 ? FormText::tr("Locked,lock time:%1minutes").arg(minutes) : FormText::tr("Locked.");
        }
        case WrongPassword:
            return FormText::tr("Error password, retry times:%1").arg(static_cast<unsigned char>(out[0]));
        default:
            return FormText::tr("Error%1:others").arg(code);
        }
    }

    constexpr int AlreadyActivated = 2021;

    // The activation column of a batch, and the channel-password column, for a failed device.
    QString activationCellText(int code)
    {
        if (code == DeviceDenied)
            return FormText::tr("Error%1:Device deny.").arg(code);
        if (code == AlreadyActivated)
            return FormText::tr("Error%1:reactive").arg(code);
        return FormText::tr("Error%1:others").arg(code);
    }

    // Four plain decimal numbers up to 255, as the form's checks accept them.
    std::optional<quint32> ipv4Number(const QString& text)
    {
        const QString trimmed = text.trimmed();
        if (!kelui::ParseIp4(trimmed))
            return std::nullopt;
        quint32 number = 0;
        for (const QString& part : trimmed.split(QLatin1Char('.')))
            number = (number << 8) | part.toUInt();
        return number;
    }

    QByteArray ipv4Text(quint32 number) { return QHostAddress(number).toString().toLatin1(); }

    // The checks let "010" through as 10, which a device may read as octal 8, and they do not look
    // behind an IPv6 scope sign: what reaches a device is written anew from the parsed numbers.
    QByteArray canonicalIpv4(const QString& text)
    {
        const std::optional<quint32> number = ipv4Number(text);
        return number ? ipv4Text(*number) : QByteArray();
    }

    QByteArray canonicalIpv6(const QString& text)
    {
        QString address = text.trimmed();
        if (!ParseIpv6(address))
            return QByteArray();
        // Cuts the scope off, sign included, so "fe80::1%3" goes on as "fe80::1".
        const int scope = address.lastIndexOf(QLatin1Char('%'));
        if (scope >= 0)
            address.truncate(scope);
        const int tail = address.lastIndexOf(QLatin1Char(':')) + 1;
        if (address.indexOf(QLatin1Char('.'), tail) >= 0) {
            const QByteArray ipv4 = canonicalIpv4(address.mid(tail));
            if (ipv4.isEmpty())
                return QByteArray();
            address = address.left(tail) + QString::fromLatin1(ipv4);
        }
        // The text is parsed once more after the edits above, and anything that is not an IPv6
        // address by then gives an empty result instead of reaching a device.
        const QHostAddress parsed(address);
        return parsed.protocol() == QAbstractSocket::IPv6Protocol ? parsed.toString().toLatin1() : QByteArray();
    }

    // A rebuilt address always fits, with room for the terminator the library reads up to.
    template <std::size_t N> void putAddress(char (&field)[N], const QByteArray& text)
    {
        // The last byte is set to zero here and kept out of the length handed on, so a terminator
        // stands at the end of the field whatever the text.
        field[N - 1] = '\0';
        setFixedFieldBytes(field, int(N) - 1, text);
    }

    // The field's own text when it is an address, else the stored one (fields the checks skipped
    // under DHCP may hold anything), else nothing.
    template <std::size_t N, std::size_t M> void rebuildAddress(char (&field)[N], const char (&stored)[M], QByteArray (*canonical)(const QString&))
    {
        // The field is both source and target: its text is copied out before putAddress() writes
        // over it. When neither the field nor the stored value is an address, the empty text is
        // what gets written.
        QByteArray text = canonical(QString::fromLatin1(fixedFieldBytes(field)));
        if (text.isEmpty())
            text = canonical(QString::fromLatin1(fixedFieldBytes(stored)));
        putAddress(field, text);
    }

    // The devices' addresses from the start on, one each; none when one of them would pass .255,
    // leave the start's subnet or be its network or broadcast address (a two-address link has neither).
    QVector<quint32> consecutiveHostAddresses(quint32 start, quint32 mask, int count)
    {
        // Needs a count of at least 1, which checkModifyInput() ensures by refusing an empty
        // selection. From .250 on, six devices end at 250 + 6 - 1 = 255 and pass; seven would
        // reach 256 and get no addresses.
        if ((start & 0xff) + quint32(count) - 1 > 0xff)
            return {};
        const quint32 network = start & mask;
        const quint32 broadcast = network | ~mask;
        const bool twoAddressLink = mask == 0xfffffffe;
        QVector<quint32> addresses;
        for (quint32 index = 0; index < quint32(count); ++index) {
            const quint32 address = start + index;
            if ((address & mask) != network || (!twoAddressLink && (address == network || address == broadcast)))
                return {};
            addresses.append(address);
        }
        return addresses;
    }
}

DeviceModifyPage::DeviceModifyPage(QWidget* parent)
    : QWidget(parent)
{
    m_ui.setupUi(this);
    m_activePage = new DeviceActivePage(this);
    m_netParaPage = new DeviceNetParaPage(this);
    // Later code switches pages by number, 0 for changing parameters and 1 for activating, so the
    // order of these two calls must stay.
    m_ui.m_stackedWidget->addWidget(m_netParaPage);
    m_ui.m_stackedWidget->addWidget(m_activePage);
    m_ui.m_stackedWidget->setCurrentIndex(0);

    showNoSelectionState();
    setFixedWidth(PaneWidth);

    // The page's cover signals are passed on as the pane's own, so whoever dims the window needs
    // to listen only to the pane.
    connect(m_netParaPage, &DeviceNetParaPage::signalCoverMainPage, this, &DeviceModifyPage::signalCoverMainPage);
    connect(m_netParaPage, &DeviceNetParaPage::signalDisCoverMainPage, this, &DeviceModifyPage::signalDisCoverMainPage);
    connect(m_ui.m_btnModify, &QPushButton::clicked, this, &DeviceModifyPage::onModifyNetParas);
    connect(m_netParaPage, &DeviceNetParaPage::signalDhcpStateChanged, this, &DeviceModifyPage::onDhcpStateChanged);
    connect(m_netParaPage, &DeviceNetParaPage::signalBatchDhcpStateChanged, this, &DeviceModifyPage::onBatchDhcpStateChanged);
    // The main window is not known here by type; it offers the cover slots by name.
    if (parent && parent->metaObject()->indexOfSlot("enableCover()") >= 0 && parent->metaObject()->indexOfSlot("disableCover()") >= 0) {
        // String-based connections are resolved at run time. Both slots were looked up first, so a
        // parent that offers just one of them gets neither connection and cannot be covered
        // without being uncovered again.
        connect(this, SIGNAL(signalCoverMainPage()), parent, SLOT(enableCover()));
        connect(this, SIGNAL(signalDisCoverMainPage()), parent, SLOT(disableCover()));
    }
    connect(m_ui.m_btnLostPassword, &QPushButton::clicked, this, &DeviceModifyPage::onForgetPassword);
    preparePasswordEdits({ m_ui.m_lineEditAdminPassword });
}

// Keeps the clipboard away from password fields in two halves: eventFilter() swallows the keys,
// and the missing context menu closes the way by mouse. An edit that skips this call has neither.
void DeviceModifyPage::preparePasswordEdits(std::initializer_list<kelui::MultiStateLineEdit*> edits)
{
    for (kelui::MultiStateLineEdit* edit : edits) {
        edit->installEventFilter(this);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        // The constructor comes here before the Wi-Fi edit is built. That works because the edit
        // is only compared as a pointer, and the administrator edit then gets the 16 characters.
        edit->setMaxLength(edit == m_ui.wifiPasswordLineEdit ? WifiPasswordLength : PasswordLength);
    }
}

// The activation frame is built the first time the pane needs it, whatever asks first.
void DeviceModifyPage::ensureActiveFrame()
{
    // Callers may ask as often as they like. Without this return the frame would be set up again
    // and its signals connected anew for each caller.
    if (m_ui.m_frameActive)
        return;
    m_ui.setupActiveFrame();
    connect(m_ui.m_lineEditNewPassword, &QLineEdit::textChanged, this, &DeviceModifyPage::onNewPasswordTextChanged);
    connect(m_ui.m_btnActive, &QPushButton::clicked, this, &DeviceModifyPage::onActiveDevices);
    connect(m_ui.m_checkBoxOrvantConnect, &QCheckBox::stateChanged, this, &DeviceModifyPage::onOrvantConnectCheckedStateChanged);
    connect(m_ui.m_checkBoxWifi, &QCheckBox::stateChanged, this, &DeviceModifyPage::onWifiCheckBoxStateChanged);
    connect(m_ui.configureWifiSsidBtn, &QPushButton::clicked, this, &DeviceModifyPage::setWifiSSID);
    connect(m_ui.transferToSetSsidBtn, &QPushButton::clicked, this, &DeviceModifyPage::transferToSetSsidWidget);
    connect(m_ui.backToActiveBtn, &QPushButton::clicked, this, &DeviceModifyPage::backToActiveWidget);
    connect(m_ui.checkWifiSsidBtn, &QPushButton::clicked, this, &DeviceModifyPage::checkWifiSSID);
    preparePasswordEdits({ m_ui.m_lineEditConfirmPassword, m_ui.m_lineEditNewPassword, m_ui.channelPasswordEdit, m_ui.wifiPasswordLineEdit });

    m_ui.m_checkBoxOrvantConnect->setText(
        kel::ConfigureManager::Instance().getVersionType() == 1 ? FormText::tr("Enable Calvex service") : FormText::tr("Enable Orvant-Connect service"));
    if (isCloudServiceHidden())
        m_ui.m_checkBoxOrvantConnect->hide();
    m_ui.channelDefaultPasswordCheckBox->hide();
    // Has to follow setupActiveFrame(), since setChannelPasswordRowVisible() does nothing while
    // the frame is missing. The row stays hidden until a selection has a device that takes a
    // channel password.
    setChannelPasswordRowVisible(false);
}

DeviceModifyPage::~DeviceModifyPage() = default;

QPoint DeviceModifyPage::messagePosition() const { return WarningDialog::centredOn(this); }

void DeviceModifyPage::clearHintInfo()
{
    m_ui.m_lineEditAdminPassword->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
    m_ui.m_labelHintAdimaPassword->clear();
    // A frame not built yet has nothing to clear.
    if (!m_ui.m_frameActive)
        return;
    for (kelui::MultiStateLineEdit* edit : { m_ui.m_lineEditNewPassword, m_ui.m_lineEditConfirmPassword, m_ui.channelPasswordEdit })
        edit->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
    for (QLabel* hint : { m_ui.m_labelHintNewPassword, m_ui.m_labelHintConfirmPassword, m_ui.m_labelHintChannelPassword })
        hint->clear();
}

QString DeviceModifyPage::getAdminPassword() const { return m_ui.m_lineEditAdminPassword->text(); }

void DeviceModifyPage::onCurrentSelectionChange(ModifyPage kind, const QVector<DeviceInfo>& devices)
{
    // A told summary is used only when it counts as many devices as the selection: one told for
    // three devices is dropped when two arrive. The flag falls right after, so a summary serves
    // one selection and cannot be taken for a later one of the same size.
    const bool summaryTold = m_summaryTold && m_toldSummary.devices == devices.size();
    m_summaryTold = false;
    takeSelection(devices);
    if (devices.isEmpty()) {
        showNoSelectionState();
        return;
    }
    // The table page tells what it read of its rows as it collected them; a selection handed in
    // by anyone else is read from the store.
    m_summary = summaryTold ? m_toldSummary : SelectionSummary::ofStored(devices);
    showSelectionState(kind);
}

// Takes a selection by its size alone. The devices stay unread until selectedDevices() is first
// called, so a large selection with a told summary costs no list at all until an action or a state
// needs it.
void DeviceModifyPage::onCurrentSelectionCount(ModifyPage kind, int count)
{
    const bool summaryTold = m_summaryTold && m_toldSummary.devices == count;
    m_summaryTold = false;
    freeLater(std::exchange(m_selectedDevices, QVector<DeviceInfo>()));
    // A negative count is treated as no selection, and then nothing is marked as unread either.
    m_selectionCount = qMax(0, count);
    m_selectionUnread = m_selectionCount > 0;
    if (m_selectionCount == 0) {
        showNoSelectionState();
        return;
    }
    // Without a fitting summary the devices are read here after all, and the count is corrected to
    // what the source returned.
    m_summary = summaryTold ? m_toldSummary : SelectionSummary::ofStored(selectedDevices());
    showSelectionState(kind);
}

void DeviceModifyPage::showSelectionState(ModifyPage kind)
{
    m_netParaPage->enableAllItems();
    switch (kind) {
    case OneActivated:
        showSingleModifyState();
        break;
    case SeveralActivated:
        showBatchModifyState();
        break;
    case OneNotActivated:
    case SeveralNotActivated:
        showActivationState(kind == SeveralNotActivated);
        break;
    case MixedActivation:
        showMixedState();
        break;
    }
}

void DeviceModifyPage::showModifyFrame(bool lostPasswordVisible)
{
    // Page 0 may be shown before any activation, so the activation frame is tested before it is
    // hidden.
    m_ui.m_stackedWidget->setCurrentIndex(0);
    if (m_ui.m_frameActive)
        m_ui.m_frameActive->hide();
    m_ui.m_frameModifyPara->show();
    // The password was typed for the earlier selection; emptying the field keeps it from being
    // sent to the devices of this one.
    m_ui.m_lineEditAdminPassword->clear();
    // Recovery works on the first selected device only, so the batch state passes false here and
    // hides the button.
    m_ui.m_btnLostPassword->setVisible(lostPasswordVisible);
}

void DeviceModifyPage::showNoSelectionState()
{
    // The empty serial and MAC stand for no device. The constructor also uses this method for the
    // first look of the pane, before the activation frame exists, which the row and hint calls
    // below allow for.
    m_netParaPage->initSingleModify();
    m_netParaPage->setDeviceInfo(QString(), QString(), false, 1);
    showModifyFrame(true);
    m_ui.m_btnModify->setFocus();
    for (QWidget* widget : std::initializer_list<QWidget*> { m_ui.m_btnModify, m_ui.m_lineEditAdminPassword, m_ui.m_btnLostPassword })
        widget->setEnabled(false);
    setChannelPasswordRowVisible(false);
    clearHintInfo();
}

void DeviceModifyPage::showSingleModifyState()
{
    m_netParaPage->initSingleModify();
    showModifyFrame(true);
    m_ui.m_btnModify->setFocus();
    for (QWidget* widget : std::initializer_list<QWidget*> { m_ui.m_btnModify, m_ui.m_lineEditAdminPassword, m_ui.m_btnLostPassword })
        widget->setEnabled(true);
    clearHintInfo();

    // A device that left before it was read leaves nothing to show.
    if (selectedDevices().isEmpty())
        return;
    // Column 3 of a device is its serial number and column 4 its MAC address; the store is asked
    // by this pair throughout the file.
    const DeviceInfo& device = selectedDevices().constFirst();
    m_netParaPage->setDeviceInfo(device[3], device[4], false, 1);
    // One record comes back for each selected device, so after the test above there is a first one
    // to take.
    const QVector<VessaDeviceInfo> records = selectedRecords();
    const VessaDeviceInfo& record = records.constFirst();
    m_netParaPage->setOrvantConnectInfo(record.cloudSupported, record.cloudStatus, record.cloudCodeState);
}

void DeviceModifyPage::showBatchModifyState()
{
    m_netParaPage->initBatchModify();
    showModifyFrame(false);
    m_ui.m_btnModify->setEnabled(true);
    m_ui.m_lineEditAdminPassword->setEnabled(true);
    clearHintInfo();
    // Fills the page from the summary instead of the devices, so a selection known only by its
    // count can stay unread here.
    m_netParaPage->setBatchDeviceInfo(m_summary);
}

void DeviceModifyPage::takeSelection(const QVector<DeviceInfo>& devices)
{
    // The selection this one replaces goes a slice at a time: a select-none of 100,000 devices
    // spent most of its time freeing them.
    freeLater(std::exchange(m_selectedDevices, devices));
    m_selectionCount = devices.size();
    m_selectionUnread = false;
}

// The one way to the selected devices: reading m_selectedDevices directly could show an empty list
// while the selection is still unread. The reference is to the pane's own list, whose content a
// new selection replaces.
QVector<DeviceInfo>& DeviceModifyPage::selectedDevices()
{
    if (m_selectionUnread) {
        // The flag falls before the source is called, so a source that comes back to this method
        // gets the current list instead of being called again without end.
        m_selectionUnread = false;
        m_selectedDevices = m_selectionSource ? m_selectionSource() : QVector<DeviceInfo>();
        // Devices may have left between the count and this read, so the count follows the list.
        // Callers have to allow for an empty list even after a count above zero.
        m_selectionCount = m_selectedDevices.size();
    }
    return m_selectedDevices;
}

void DeviceModifyPage::setSelectionSource(std::function<QVector<DeviceInfo>()> source) { m_selectionSource = std::move(source); }

// Must be called before the selection it describes: the next selection call either uses the
// summary or drops it.
void DeviceModifyPage::setSelectionSummary(const SelectionSummary& summary)
{
    m_toldSummary = summary;
    m_summaryTold = true;
}

// The row's alert mark goes with it: left shown, it would hold the empty row open.
void DeviceModifyPage::setChannelPasswordRowVisible(bool visible)
{
    if (!m_ui.m_frameActive)
        return;
    for (QWidget* widget : std::initializer_list<QWidget*> { m_ui.channelPasswordLabel, m_ui.channelPasswordEdit, m_ui.m_labelHintChannelPassword })
        widget->setVisible(visible);
}

void DeviceModifyPage::showActivationState(bool batch)
{
    ensureActiveFrame();
    // One capable device is enough to show the row, likewise for the Wi-Fi button below. The
    // devices without the capability are sorted out one by one when the action runs.
    setChannelPasswordRowVisible(m_summary.channelPassword > 0);
    m_ui.channelPasswordEdit->clear();
    m_ui.transferToSetSsidBtn->setVisible(m_summary.wifiNetwork > 0);
    // A network's name and password belong to the devices they were typed for: kept, they would
    // go unseen to the next selection's devices, and what the user types would be added to them.
    m_ui.ssidLineEdit->clear();
    m_ui.wifiPasswordLineEdit->clear();

    m_ui.m_stackedWidget->setCurrentIndex(1);
    if (batch)
        m_activePage->initBatchActivePage();
    else
        m_activePage->initSingleActivePage();
    // A new selection leaves the Wi-Fi network page shown, and with it no activation header.
    m_activePage->setActiveNowHeaderVisible(m_ui.inActivedSetWidget->currentIndex() == 0);
    m_ui.m_lineEditNewPassword->clear();
    m_ui.m_lineEditConfirmPassword->clear();
    m_ui.m_frameActive->show();
    // Clearing a line edit tells of a change only if it held text, so the strength display is
    // reset here by hand. It has to be empty for a new selection because checkActivationInput()
    // reads its label.
    showPasswordStrength({ m_ui.m_labelLevel1, m_ui.m_labelLevel2, m_ui.m_labelLevel3, m_ui.m_labelLevel }, PasswordStrengthDisplay::None, QString());
    m_ui.m_frameModifyPara->hide();

    initOrvantConnectBox(m_summary);
    initWifiWidgets(m_summary);
    clearHintInfo();
}

void DeviceModifyPage::showMixedState()
{
    // Shows the notice page and hides both frames, so neither a parameter change nor an activation
    // can be started on a selection that mixes the two kinds.
    m_ui.m_stackedWidget->setCurrentIndex(1);
    m_activePage->initMixedSelectionPage();
    if (m_ui.m_frameActive)
        m_ui.m_frameActive->hide();
    m_ui.m_frameModifyPara->hide();
}

void DeviceModifyPage::initOrvantConnectBox(const SelectionSummary& devices)
{
    // The cases are tried in order. Of three devices, all capable and none on gives a box to tick;
    // none capable hides it; all capable and on hides it ticked; two capable of three shows it
    // half ticked and locked.
    kelui::CheckBox* box = m_ui.m_checkBoxOrvantConnect;
    if (isCloudServiceHidden()) {
        setOrvantConnectBoxState(Qt::Unchecked);
        box->setEnabled(false);
        box->hide();
    } else if (devices.cloudSupported == devices.devices && devices.cloudOn == 0) {
        setOrvantConnectBoxState(Qt::Unchecked);
        box->setEnabled(true);
        box->show();
    } else if (devices.cloudSupported == 0) {
        setOrvantConnectBoxState(Qt::Unchecked);
        box->setEnabled(false);
        box->hide();
    } else if (devices.cloudSupportedAndOn == devices.devices) {
        setOrvantConnectBoxState(Qt::Checked);
        // Disabling the box is more than looks: activateSelectedDevices() asks for the cloud
        // service only when the box is ticked and enabled, so devices that already have it are not
        // switched on again.
        box->setEnabled(false);
        box->hide();
    } else {
        setOrvantConnectBoxState(Qt::PartiallyChecked);
        // A half-ticked box counts as checked for isChecked(), so only its being disabled keeps a
        // mixed batch from enabling the service.
        box->setEnabled(false);
        box->show();
    }
}

void DeviceModifyPage::setOrvantConnectBoxState(Qt::CheckState state)
{
    // Only the user's changes may open the code dialog.
    const QSignalBlocker blocker(m_ui.m_checkBoxOrvantConnect);
    m_ui.m_checkBoxOrvantConnect->setCheckState(state);
}

void DeviceModifyPage::onOrvantConnectCheckedStateChanged(int state)
{
    ensureActiveFrame();
    if (state == Qt::Unchecked)
        return;
    // A click can bring the box to the half-ticked state, which stands for no choice of the user;
    // it is moved on to ticked. The setter blocks signals, so this slot is not entered a second
    // time.
    if (state == Qt::PartiallyChecked)
        setOrvantConnectBoxState(Qt::Checked);
    Q_EMIT signalCoverMainPage();
    // The code is kept in a member because it is needed only later, when the devices are
    // activated.
    m_verifyCode = askOrvantConnectVerifyCode();
    // An empty code means that none was given, so the tick is taken back and the coming activation
    // runs without the cloud step.
    if (m_verifyCode.isEmpty())
        setOrvantConnectBoxState(Qt::Unchecked);
    Q_EMIT signalDisCoverMainPage();
}

void DeviceModifyPage::initWifiWidgets(const SelectionSummary& devices)
{
    // The same configuration value decides here and in getWifiSetting() whether the box or the
    // region list is in use. The two tests have to agree, or the setting would be read from the
    // widget that was hidden.
    if (kel::ConfigureManager::Instance().getTranslator() == 1) {
        int supportState = 0;
        int checkState = 0;
        getWifiEnhancementState(devices, supportState, checkState);
        if (supportState == 0) {
            m_ui.m_checkBoxWifi->show();
            m_ui.m_checkBoxWifi->setEnabled(true);
            // Ticked only when the enhancement is on in each device, which
            // getWifiEnhancementState() reports as 3.
            setWifiCheckBoxState(checkState == 3 ? Qt::Checked : Qt::Unchecked);
        } else if (supportState == 1) {
            m_ui.m_checkBoxWifi->show();
            m_ui.m_checkBoxWifi->setEnabled(false);
            setWifiCheckBoxState(Qt::PartiallyChecked);
        } else {
            m_ui.m_checkBoxWifi->hide();
            m_ui.m_checkBoxWifi->setEnabled(false);
        }
        m_ui.m_labelWifiRegion->hide();
        m_ui.m_comboBoxWifi->hide();
        m_ui.m_comboBoxWifi->setEnabled(false);
        return;
    }
    // State 0 means all devices offer the same regions, 1 that all offer some but differ, 2 that
    // only some devices offer any, and 3 that none does. The list is hidden for 3 and can be used
    // only for 0.
    const RegionState region = getWifiRegionState(devices);
    fillWifiRegionCombo(m_ui.m_comboBoxWifi, region.mask);
    m_ui.m_labelWifiRegion->setVisible(region.state != 3);
    m_ui.m_comboBoxWifi->setVisible(region.state != 3);
    m_ui.m_comboBoxWifi->setEnabled(region.state == 0);
    // Has to come after the list is filled, since it searches the entries for the region.
    selectWifiRegion(m_ui.m_comboBoxWifi, region.region);
    m_ui.m_checkBoxWifi->hide();
    m_ui.m_checkBoxWifi->setEnabled(false);
}

void DeviceModifyPage::getWifiEnhancementState(const SelectionSummary& devices, int& supportState, int& checkState) const
{
    // Of four devices, four supporting it gives 0, none gives 2, and one to three give 1. The
    // second value is 3 when it is on in all of them and 4 otherwise.
    supportState = devices.enhancementSupported == devices.devices ? 0 : devices.enhancementSupported == 0 ? 2 : 1;
    checkState = devices.enhancementOn == devices.devices ? 3 : 4;
}

DeviceModifyPage::RegionState DeviceModifyPage::getWifiRegionState(const SelectionSummary& devices) const
{
    // The mask comes from the device: a bit beyond the regions the combo can name offers nothing,
    // and must not leave an empty combo to choose from or set two devices apart (the summary
    // counts only the regions the combo names).
    if (devices.regionsOffered == 0)
        return { 3, 0, 0 };
    // The region and the mask come from the first device that offers any. That stands for the
    // whole selection only in state 0, the one state in which the list can be used.
    if (devices.regionsOffered == devices.devices)
        return { devices.offeredRegionsAlike ? 0 : 1, devices.firstOfferedRegion, devices.firstOfferedRegions };
    return { 2, devices.firstOfferedRegion, devices.firstOfferedRegions };
}

void DeviceModifyPage::fillWifiRegionCombo(kelui::ComboBox* combo, int mask) const
{
    static const char* const regions[] = { QT_TRANSLATE_NOOP("DeviceModifyPage", "Default"), QT_TRANSLATE_NOOP("DeviceModifyPage", "China"),
        QT_TRANSLATE_NOOP("DeviceModifyPage", "NorthAmerica"), QT_TRANSLATE_NOOP("DeviceModifyPage", "Japan"), QT_TRANSLATE_NOOP("DeviceModifyPage", "Europe"),
        QT_TRANSLATE_NOOP("DeviceModifyPage", "World") };
    combo->clear();
    for (int region = 0; region < int(std::size(regions)); ++region) {
        // Bit n of the mask offers entry n of the table: a mask of 10 has bits 1 and 3 and lists
        // China and Japan. The region number goes along as item data, since the position in the
        // list differs from it.
        if (mask & (1 << region))
            combo->addItem(FormText::tr(regions[region]), region);
    }
}

void DeviceModifyPage::selectWifiRegion(kelui::ComboBox* combo, int region) const
{
    for (int index = 0; index < combo->count(); ++index) {
        // Only the low byte of the region is compared. When no entry matches, the list keeps the
        // choice it had.
        if (combo->itemData(index).toInt() == (region & 0xff)) {
            combo->setCurrentIndex(index);
            return;
        }
    }
}

void DeviceModifyPage::setWifiCheckBoxState(Qt::CheckState state)
{
    const QSignalBlocker blocker(m_ui.m_checkBoxWifi);
    m_ui.m_checkBoxWifi->setCheckState(state);
}

void DeviceModifyPage::onWifiCheckBoxStateChanged(int state)
{
    ensureActiveFrame();
    // The half-ticked state is for display only: setDeviceWifi() sends nothing for it, so a click
    // that lands on it is turned into ticked.
    if (state == Qt::PartiallyChecked)
        setWifiCheckBoxState(Qt::Checked);
}

// Returns one record per selected device in the same order, so an index fits both lists.
QVector<VessaDeviceInfo> DeviceModifyPage::selectedRecords()
{
    VessaDeviceInfoManager* store = VessaDeviceInfoManager::Instance();
    QVector<VessaDeviceInfo> records;
    records.reserve(selectedDevices().size());
    for (const DeviceInfo& device : selectedDevices()) {
        // A device the store no longer holds reads as all zero: no capability, cloud unsupported.
        VessaDeviceInfo record {};
        store->getDeviceInfo(device[3], device[4], &record);
        records.append(record);
    }
    return records;
}

bool DeviceModifyPage::isSupportChannelDefaultPassword(const QString& serial, const QString& mac) const
{
    return hasExtraCapability(serial, mac, ChannelDefaultPassword);
}

bool DeviceModifyPage::isSupportWifiSsid(const QString& serial, const QString& mac) const { return hasExtraCapability(serial, mac, WifiNetwork); }

void DeviceModifyPage::onNewPasswordTextChanged(const QString& text)
{
    ensureActiveFrame();
    // Rates the text at each change. A level that is none of weak, medium or strong leaves the
    // word empty, and checkActivationInput() takes an empty strength label as a password that
    // breaks the rule.
    const int level = getPasswordLevel(UserName.toLatin1(), text.toLatin1());
    const PasswordStrengthDisplay display = passwordStrengthDisplay(level);
    QString word;
    if (display == PasswordStrengthDisplay::Weak)
        word = FormText::tr("Weak");
    else if (display == PasswordStrengthDisplay::Medium)
        word = FormText::tr("Medium");
    else if (display == PasswordStrengthDisplay::Strong)
        word = FormText::tr("Strong");
    showPasswordStrength({ m_ui.m_labelLevel1, m_ui.m_labelLevel2, m_ui.m_labelLevel3, m_ui.m_labelLevel }, display, word);
}

void DeviceModifyPage::onDhcpStateChanged(int state)
{
    // The count is enough to see that nothing is selected, without reading an unread selection.
    if (m_selectionCount == 0)
        return;
    if (state == Qt::Checked) {
        m_netParaPage->applyDhcp();
        return;
    }
    if (selectedDevices().isEmpty())
        return;
    const DeviceInfo& device = selectedDevices().constFirst();
    // Turning DHCP off fills the page again from the selected device, so the values on show are
    // its own and not what applyDhcp() left there.
    m_netParaPage->setDeviceInfo(device[3], device[4], true, 1);
}

void DeviceModifyPage::onBatchDhcpStateChanged(int state) { m_netParaPage->setBatchStaticItemsEnabled(state != Qt::Checked); }

// The Wi-Fi network page sets a network, not an activation: the notice's "Activate Now" divider
// stood over its fields as over the activation's.
void DeviceModifyPage::transferToSetSsidWidget()
{
    ensureActiveFrame();
    m_ui.inActivedSetWidget->setCurrentIndex(1);
    m_ui.passwordConfigureWidget->hide();
    m_activePage->setActiveNowHeaderVisible(false);
}

void DeviceModifyPage::backToActiveWidget()
{
    ensureActiveFrame();
    // showActivationState() leaves this index alone and reads it to decide on the header, so the
    // index, the password widget and the header must be changed together, here as in
    // transferToSetSsidWidget().
    m_ui.inActivedSetWidget->setCurrentIndex(0);
    m_ui.passwordConfigureWidget->show();
    m_activePage->setActiveNowHeaderVisible(true);
}

bool DeviceModifyPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // The pairs are read from the form at each press. Before the activation frame is built its
        // entries are null and cannot equal a watched object, so their labels are not touched.
        const std::pair<kelui::MultiStateLineEdit*, QLabel*> marked[]
            = { { m_ui.m_lineEditAdminPassword, m_ui.m_labelHintAdimaPassword }, { m_ui.m_lineEditConfirmPassword, m_ui.m_labelHintConfirmPassword },
                  { m_ui.m_lineEditNewPassword, m_ui.m_labelHintNewPassword }, { m_ui.channelPasswordEdit, m_ui.m_labelHintChannelPassword } };
        for (const auto& field : marked) {
            if (watched == field.first) {
                field.second->clear();
                field.first->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
            }
        }
    }
    // Returning true ends the key here, before the edit sees it. The Wi-Fi password is in this
    // list but not in the one above, as its refusals mark no hint label.
    if (isClipboardKey(event)) {
        for (QObject* password : std::initializer_list<QObject*> { m_ui.m_lineEditAdminPassword, m_ui.m_lineEditConfirmPassword, m_ui.m_lineEditNewPassword,
                 m_ui.channelPasswordEdit, m_ui.wifiPasswordLineEdit }) {
            if (watched == password)
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Returns false so that a check can show its message and fail in one return statement. The edit
// and the label may be left out when no single field is at fault.
bool DeviceModifyPage::refuse(const QString& text, kelui::MultiStateLineEdit* edit, QLabel* hint)
{
    WarningDialog::showMessage(messagePosition(), WarningDialog::Error, text, this, edit, hint);
    return false;
}

bool DeviceModifyPage::refuseLong(const QString& text, kelui::MultiStateLineEdit* edit, QLabel* hint)
{
    WarningDialog::showLongMessage(messagePosition(), WarningDialog::Error, text, this, edit, hint);
    return false;
}

bool DeviceModifyPage::checkModifyInput()
{
    if (selectedDevices().isEmpty())
        return refuse(FormText::tr("Sorry, please select the equipment."));
    const QString password = m_ui.m_lineEditAdminPassword->text();
    if (password.isEmpty())
        return refuse(FormText::tr("Sorry, please enter the administrator password."), m_ui.m_lineEditAdminPassword, m_ui.m_labelHintAdimaPassword);
    // The input limit counts characters, so the encoded length is measured again here; a password
    // that does not fit is refused instead of being sent cut, which would count as a wrong one.
    if (!fitsPasswordField(password))
        return refuse(FormText::tr("The password is too long for the device."), m_ui.m_lineEditAdminPassword, m_ui.m_labelHintAdimaPassword);
    if (!isGuiCodecText(password))
        return refuse(FormText::tr("The password contains characters the device cannot accept."), m_ui.m_lineEditAdminPassword, m_ui.m_labelHintAdimaPassword);
    // Splits by the same size as onModifyNetParas(), so each of the two sending paths runs only
    // after its own check.
    if (selectedDevices().size() == 1)
        return m_netParaPage->checkNetParam(messagePosition());
    return m_netParaPage->checkBatchNetParam(messagePosition());
}

void DeviceModifyPage::onModifyNetParas()
{
    if (!checkModifyInput())
        return;
    // The check above refused an empty selection, so each path can count on a first device.
    if (selectedDevices().size() == 1)
        modifySingleDevice();
    else
        batchModifyNetParam();
}

bool DeviceModifyPage::checkActivationInput()
{
    kelui::MultiStateLineEdit* newPassword = m_ui.m_lineEditNewPassword;
    kelui::MultiStateLineEdit* confirmation = m_ui.m_lineEditConfirmPassword;
    kelui::MultiStateLineEdit* channel = m_ui.channelPasswordEdit;
    // Asks whether the row was hidden inside the pane, whatever the state of the window around it.
    // A hidden row needs no text, so its emptiness is not held against the user.
    const bool channelShown = channel->isVisibleTo(this);
    const QString emptyPassword = FormText::tr("The password can not be empty.");
    const QString passwordRule = FormText::tr(
        "Valid password range [8-16]. You can use a combination of numbers,lowercase, uppercase and special character for your password with at least two kinds of them contained.");
    const QString containsUserName = FormText::tr("The password can not contain userName.");
    const QString cannotAccept = FormText::tr("The password contains characters the device cannot accept.");

    // The order matters to the user: first what is missing, then what does not match, then what
    // the device cannot take, and last the strength rule. Only the first failure is shown.
    if (selectedDevices().isEmpty())
        return refuse(FormText::tr("Please select a device."));
    if (newPassword->text().isEmpty())
        return refuse(emptyPassword, newPassword, m_ui.m_labelHintNewPassword);
    if (confirmation->text().isEmpty())
        return refuse(emptyPassword, confirmation, m_ui.m_labelHintConfirmPassword);
    if (channelShown && channel->text().isEmpty())
        return refuse(emptyPassword, channel, m_ui.m_labelHintChannelPassword);
    if (newPassword->text() != confirmation->text())
        return refuse(FormText::tr("The password you typed do not match."));
    if (!fitsPasswordField(newPassword->text()))
        return refuse(FormText::tr("The password is too long for the device."), newPassword, m_ui.m_labelHintNewPassword);
    // Activation sends the password in the toolkit's codec, the channel-password and e-mail
    // records send it as Latin-1: it must come out as the same bytes both ways, or a later step
    // counts as a wrong password.
    if (!isGuiCodecText(newPassword->text()) || !sameBytesAsLatin1(newPassword->text()))
        return refuse(cannotAccept, newPassword, m_ui.m_labelHintNewPassword);
    // The label was filled by onNewPasswordTextChanged() as the user typed; empty means the
    // password got no rating.
    if (m_ui.m_labelLevel->text().isEmpty())
        return refuseLong(passwordRule, newPassword, m_ui.m_labelHintNewPassword);
    // The comparison minds case: "xadmin12" is refused here, "xAdmin12" is not.
    if (newPassword->text().contains(UserName))
        return refuse(containsUserName, newPassword, m_ui.m_labelHintNewPassword);
    if (channelShown && channel->text().contains(UserName))
        return refuse(containsUserName, channel, m_ui.m_labelHintChannelPassword);
    if (channelShown && !isLatin1Text(channel->text()))
        return refuse(cannotAccept, channel, m_ui.m_labelHintChannelPassword);
    // The Latin-1 test above ran for a shown row, so the conversion loses nothing there.
    // "abcdefgh" has the eight bytes but one kind of character and is refused; "abcdefg1" has two
    // kinds and passes. The upper limit is the edit's own.
    const QByteArray channelBytes = channel->text().toLatin1();
    if (!channelBytes.isEmpty() && (channelBytes.size() < 8 || passwordCharacterClassCount(channelBytes) == 1))
        return refuseLong(passwordRule, channel, m_ui.m_labelHintChannelPassword);
    return true;
}

void DeviceModifyPage::onActiveDevices()
{
    ensureActiveFrame();
    if (checkActivationInput())
        activateSelectedDevices();
}

void DeviceModifyPage::onForgetPassword()
{
    if (selectedDevices().isEmpty()) {
        refuse(FormText::tr("Please select a device."));
        return;
    }
    openPasswordRecovery();
}

void DeviceModifyPage::setWifiSSID()
{
    ensureActiveFrame();
    configureWifiNetwork();
}

void DeviceModifyPage::checkWifiSSID()
{
    ensureActiveFrame();
    checkWifiNetwork();
}

// The device actions below talk to the devices through the discovery handler; each is reached
// only after the checks above, and each reports its own results.

void DeviceModifyPage::modifySingleDevice()
{
    // Without a cloud service to offer, the network parameters go alone and no state is compared.
    if (isCloudServiceHidden() || m_netParaPage->getOrvantConnectSupport() != 1) {
        modifyNetParam();
        return;
    }
    const DeviceInfo& device = selectedDevices().constFirst();
    VessaDeviceInfo record {};
    VessaDeviceInfoManager::Instance()->getDeviceInfo(device[3], device[4], &record);
    // The box holds the wanted state; an unknown stored state counts as off.
    const int state = m_netParaPage->getOrvantConnectState();
    // Both sides are reduced to on or not on. A stored status of 0 and a wanted CloudOff of 2
    // therefore count as equal, and the service is not switched for nothing.
    if ((record.cloudStatus == CloudOn) == (state == CloudOn))
        modifyNetParam();
    else
        modifyNetParamWithCloud(state, m_netParaPage->getOrvantConnectVerifyCode());
}

void DeviceModifyPage::modifyNetParam()
{
    // The failure has already been shown by the called method, so nothing more is reported and no
    // result goes to the table.
    if (!modifyFirstDevice())
        return;
    emitModifyResult();
    WarningDialog::showMessage(messagePosition(), WarningDialog::Success, FormText::tr("Modify network parameters succeed."), this);
}

void DeviceModifyPage::modifyNetParamWithCloud(int state, const QString& code)
{
    if (!modifyFirstDevice())
        return;
    // Copies, because the signal sent further down can replace the selection these texts come
    // from.
    const QString serial = selectedDevices().constFirst()[3];
    const QString mac = selectedDevices().constFirst()[4];
    char out[OutputAreaSize] = {};
    const bool switched = setOrvantConnect(serial, getAdminPassword(), state, code, out);
    if (switched) {
        Vessa::VessaHandler::Instance()->sendInquiry();
        {
            // The braces end the store lock before the page is updated and the result signal goes
            // out, so receivers that read the store do not run into a lock held here.
            VessaDeviceInfoManager* store = VessaDeviceInfoManager::Instance();
            const DeviceStoreLocker lock(store);
            store->setCloudStatus(serial, mac, state);
        }
        if (state == CloudOn) {
            m_netParaPage->setOrvantConnectStatus(CloudOn);
            m_netParaPage->setOrvantConnectCodeState(2);
        } else {
            m_netParaPage->setOrvantConnectStatus(CloudOff);
        }
    }
    emitModifyResult();
    // The parameters are set either way; a failed switch only turns the message into a notice.
    WarningDialog::showMessage(messagePosition(), switched ? WarningDialog::Success : WarningDialog::Information,
        FormText::tr("Setting network parameters succeeded.") + getOrvantConnectResultText(kel::ConfigureManager::Instance().getVersionType(), state, switched),
        this);
}

bool DeviceModifyPage::modifyFirstDevice()
{
    // A reference into the selection: the result set at the end is what emitModifyResult() hands
    // to the table.
    DeviceInfo& device = selectedDevices().first();
    VessaNetParam param = formNetParam(device);
    // Left unset here because sendNetParam() zeroes it before its call, so an error text cannot
    // read leftovers as attempts or minutes.
    char out[OutputAreaSize];
    if (!sendNetParam(device, param, out)) {
        // On failure sendNetParam() returns at once, with no other handler call between, so the
        // code asked for here belongs to this attempt.
        showNetParamError(Vessa::VessaHandler::Instance()->getLastError(), out);
        return false;
    }
    device.setResult(DeviceInfo::Result::Succeeded, FormText::tr("Succeed"));
    return true;
}

VessaNetParam DeviceModifyPage::formNetParam(const DeviceInfo& device) const
{
    VessaNetParam param = m_netParaPage->getNetParam();
    // Starts as zeros, so for a device missing from the store the fallback addresses are empty and
    // not chance bytes.
    VessaNetParam stored {};
    VessaDeviceInfoManager::Instance()->getNetParam(device[3], device[4], stored);
    rebuildAddress(param.ipv4Address, stored.ipv4Address, canonicalIpv4);
    rebuildAddress(param.ipv4Mask, stored.ipv4Mask, canonicalIpv4);
    rebuildAddress(param.ipv4Gateway, stored.ipv4Gateway, canonicalIpv4);
    rebuildAddress(param.ipv6Address, stored.ipv6Address, canonicalIpv6);
    rebuildAddress(param.ipv6Gateway, stored.ipv6Gateway, canonicalIpv6);
    return param;
}

bool DeviceModifyPage::sendNetParam(const DeviceInfo& device, VessaNetParam& param, char* out)
{
    std::fill_n(out, OutputAreaSize, '\0');
    const QByteArray mac = device[4].toLatin1();
    // Both byte arrays are named variables because the call takes pointers into them; they have to
    // live until it returns.
    const QByteArray password = kelui::ConvertFromUnicode(getAdminPassword());
    if (!Vessa::VessaHandler::Instance()->modifyDeviceNetParam_V40(mac.constData(), password.constData(), &param, out, OutputAreaSize))
        return false;
    VessaDeviceInfoManager* store = VessaDeviceInfoManager::Instance();
    // The store takes the new values only after the device accepted them, so a refused change
    // leaves the old ones to fall back on. The lock lasts until the return.
    const DeviceStoreLocker lock(store);
    store->setNetParam(device[3], device[4], param);
    return true;
}

bool DeviceModifyPage::setOrvantConnect(const QString& serial, const QString& password, int state, const QString& code, char* out)
{
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    const QByteArray deviceId = serial.toLatin1();
    // The code goes first and only when the service is switched on; if the device refuses it, the
    // service is not enabled. An empty code skips this step and leaves the device with the code it
    // has.
    if (state == CloudOn && !code.isEmpty() && !handler->setOrvantConnectVerifyCode(deviceId.constData(), code, password, out))
        return false;
    return handler->setOrvantConnectEnable(deviceId.constData(), static_cast<unsigned char>(state), password, out);
}

QString DeviceModifyPage::getOrvantConnectResultText(int versionType, int state, bool succeeded)
{
    if (versionType == 0) {
        if (state == CloudOn)
            return succeeded ? FormText::tr("Orvant-Connect service enabled.") : FormText::tr("Enabling Orvant-Connect service Failed.");
        return succeeded ? FormText::tr("Orvant-Connect service disabled.") : FormText::tr("Disabling Orvant-Connect service Failed.");
    }
    if (state == CloudOn)
        return succeeded ? FormText::tr("Calvex service enabled.") : FormText::tr("Enabling Calvex service Failed.");
    return succeeded ? FormText::tr("Calvex service disabled.") : FormText::tr("Disabling Calvex service Failed.");
}

void DeviceModifyPage::showNetParamError(int code, const char* out) { refuse(netParamErrorText(code, out, ErrorStyle::Message)); }

void DeviceModifyPage::emitModifyResult()
{
    // A copy: a receiver that changes the selection must not pull the list from under the others.
    const QVector<DeviceInfo> results = selectedDevices();
    Q_EMIT signalModifyResult(results);
}

void DeviceModifyPage::batchModifyNetParam()
{
    QString startText;
    QString maskText;
    QString gatewayText;
    // A port of 0 after the call means that the user set none, and each device keeps its own.
    int port = 0;
    int httpPort = 0;
    m_netParaPage->getBatchNetParam(startText, maskText, gatewayText, port, httpPort);
    // Zero from this query means that DHCP is on for the batch.
    const bool dhcp = m_netParaPage->isBatchDhcpUnchecked() == 0;
    const int count = selectedDevices().size();

    // Start address and mask are offered together, and only when some device's address may be set
    // from here; without them every device keeps its own. Consecutive addresses are checked before
    // any device is contacted, so that a batch never ends with two devices on one address.
    QVector<quint32> addresses;
    const std::optional<quint32> start = ipv4Number(startText);
    const std::optional<quint32> subnetMask = ipv4Number(maskText);
    if (!dhcp && start && subnetMask) {
        addresses = consecutiveHostAddresses(*start, *subnetMask, count);
        if (addresses.isEmpty()) {
            // The edit and its label are found by object name at run time. Renaming them in the
            // form compiles without complaint, but the message would then mark no field.
            refuseLong(
                FormText::tr(
                    "The start IP cannot give %1 devices consecutive addresses: they may not pass .255, leave its subnet or fall on its network or broadcast address.")
                    .arg(count),
                m_netParaPage->findChild<kelui::MultiStateLineEdit*>(QStringLiteral("m_lineEditStartIp")),
                m_netParaPage->findChild<QLabel*>(QStringLiteral("m_labelHintStartIp")));
            return;
        }
    }
    // One mask and one gateway serve all devices, so they are rebuilt once. An empty result leaves
    // each device the value it has.
    const QByteArray mask = canonicalIpv4(maskText);
    const QByteArray gateway = canonicalIpv4(gatewayText);

    VessaDeviceInfoManager* store = VessaDeviceInfoManager::Instance();
    for (int index = 0; index < count; ++index) {
        DeviceInfo& device = selectedDevices()[index];
        VessaNetParam param {};
        // The stored parameters are the base, so whatever the batch does not set, such as the IPv6
        // fields, is sent back as it was.
        store->getNetParam(device[3], device[4], param);
        if (port != 0)
            param.devicePort = static_cast<unsigned short>(port);
        if (httpPort != 0)
            param.httpPort = static_cast<unsigned short>(httpPort);
        param.dhcpEnabled = dhcp ? 1 : 0;
        QByteArray address;
        // With DHCP on, the static fields go out unchanged from the store.
        if (!dhcp) {
            if (!addresses.isEmpty()) {
                address = ipv4Text(addresses.at(index));
                putAddress(param.ipv4Address, address);
            }
            if (!mask.isEmpty())
                putAddress(param.ipv4Mask, mask);
            if (!gateway.isEmpty())
                putAddress(param.ipv4Gateway, gateway);
        }
        char out[OutputAreaSize];
        if (sendNetParam(device, param, out)) {
            device.setResult(DeviceInfo::Result::Succeeded, FormText::tr("Succeed"));
            // Column 2 shows the IP address. It changes only for a device that took a new one, so
            // a failed device is listed under the address it still has.
            if (!address.isEmpty())
                device[2] = QString::fromLatin1(address);
        } else {
            // The failure is noted in the entry and the loop goes on, so one locked or unreachable
            // device does not hold up the others.
            device.setResult(DeviceInfo::Result::Failed, netParamErrorText(Vessa::VessaHandler::Instance()->getLastError(), out, ErrorStyle::BatchCell));
        }
    }
    // Kept before the signal: the table answers it with a fresh selection, without the results.
    const QVector<DeviceInfo> results = selectedDevices();
    emitModifyResult();
    showBatchResult(results);
}

void DeviceModifyPage::showBatchResult(const QVector<DeviceInfo>& results)
{
    DeviceModifyResultPage page;
    page.SetFixedSize(700, 500);
    page.setDeviceInfoList(results);
    // A network change sets no channel password and no reserved e-mail: their columns stood empty
    // beside the results, whether the devices took DHCP or static addresses.
    for (int column : { DeviceModifyResultPage::ExportGuidColumn, DeviceModifyResultPage::CloudServiceColumn, DeviceModifyResultPage::WifiColumn,
             DeviceModifyResultPage::ChannelPasswordColumn, DeviceModifyResultPage::ReservedEmailColumn })
        page.hideColumn(column);
    // The cover goes up before the modal table opens and comes down after it closes; each dialog
    // of the pane keeps this pair together, or the window would stay covered.
    Q_EMIT signalCoverMainPage();
    page.exec();
    Q_EMIT signalDisCoverMainPage();
}

void DeviceModifyPage::activateSelectedDevices()
{
    // Every flow works on this copy: signalActiveResult makes the table hand the pane a new
    // selection, and a new selection empties the password fields, while the run goes on.
    ActivationRun run;
    run.devices = selectedDevices();
    run.password = m_ui.m_lineEditNewPassword->text();
    run.wifi = getWifiSetting();
    // Both tests are needed: a half-ticked box also counts as checked, and a box ticked for
    // devices that have the service already is disabled.
    run.cloud = m_ui.m_checkBoxOrvantConnect->isChecked() && m_ui.m_checkBoxOrvantConnect->isEnabled();
    for (DeviceInfo& device : run.devices) {
        device.setResult(DeviceInfo::Result::None, QString());
        // Columns 6 to 9 take the outcomes of this run: Wi-Fi, GUID export, channel password and
        // reserved e-mail. Cleared here, they cannot show what an earlier run left.
        for (int index : { 6, 7, 8, 9 })
            device[index].clear();
    }
    const bool several = run.devices.size() > 1;
    // The channel password decides first, for one device as for many, and its flow does the cloud
    // step itself. The remaining choices are split by cloud service and by number of devices.
    if (m_ui.channelPasswordEdit->isVisibleTo(this)) {
        // Copied out of the edit, since the selection that follows the result signal empties it.
        m_channelPassword = m_ui.channelPasswordEdit->text();
        activateWithChannelPassword(run, CloudOn, m_channelPassword);
    } else if (!isCloudServiceHidden() && run.cloud) {
        if (several)
            activateBatchWithOrvantConnect(run, CloudOn, m_verifyCode);
        else
            activateSingleWithOrvantConnect(run, CloudOn, m_verifyCode);
    } else if (several) {
        activateBatch(run);
    } else {
        activateSingle(run);
    }
}

bool DeviceModifyPage::activateDevice(DeviceInfo& device, const QString& password)
{
    const QByteArray serial = device[3].toLatin1();
    // The converted password is a temporary that lives until the end of this expression, which is
    // long enough for the call; a pointer to it must not be kept.
    if (!Vessa::VessaHandler::Instance()->activateDevice(serial.constData(), kelui::ConvertFromUnicode(password).constData()))
        return false;
    VessaDeviceInfoManager* store = VessaDeviceInfoManager::Instance();
    const DeviceStoreLocker lock(store);
    // The store marks an activated device with 0, so do not read this value as a truth value. It
    // is written only once the device accepted the password.
    store->setActivateStatus(device[3], device[4], 0);
    return true;
}

void DeviceModifyPage::activateSingle(ActivationRun& run)
{
    DeviceInfo& device = run.devices.first();
    if (!activateDevice(device, run.password)) {
        showActivateError(Vessa::VessaHandler::Instance()->getLastError());
        return;
    }
    device.setResult(DeviceInfo::Result::Succeeded, FormText::tr("Succeed"));
    // The receivers get a copy, while the run's own list goes on into the Wi-Fi and recovery steps
    // below.
    const QVector<DeviceInfo> results = run.devices;
    Q_EMIT signalActiveResult(results);
    WarningDialog::showMessage(messagePosition(), WarningDialog::Success, FormText::tr("Activate Succeed."), this);
    // Reached only after a successful activation, as those steps send the new password to the
    // device.
    finishSingleActivation(run);
}

void DeviceModifyPage::activateSingleWithOrvantConnect(ActivationRun& run, int state, const QString& code)
{
    DeviceInfo& device = run.devices.first();
    if (!activateDevice(device, run.password)) {
        showActivateError(Vessa::VessaHandler::Instance()->getLastError());
        return;
    }
    char out[OutputAreaSize] = {};
    const bool enabled = setOrvantConnect(device[3], run.password, state, code, out);
    // Only a confirmed switch is stored; after a failure the store keeps the former cloud status.
    if (enabled) {
        VessaDeviceInfoManager* store = VessaDeviceInfoManager::Instance();
        const DeviceStoreLocker lock(store);
        store->setCloudStatus(device[3], device[4], state);
    }
    // A failed cloud step does not lower this result; the message tells of it. A batch differs
    // here and notes such a device as partly succeeded.
    device.setResult(DeviceInfo::Result::Succeeded, FormText::tr("Succeed"));
    const QVector<DeviceInfo> results = run.devices;
    Q_EMIT signalActiveResult(results);
    const bool orvant = kel::ConfigureManager::Instance().getVersionType() == 0;
    QString text;
    if (enabled)
        text = orvant ? FormText::tr("Activate Succeed. Enable Orvant-connect Succeed.") : FormText::tr("Activate Succeed. Enable Calvex Succeed.");
    else
        text = orvant ? FormText::tr("Activate Succeed. Enable Orvant-connect failed.") : FormText::tr("Activate Succeed. Enable Calvex failed.");
    // The device is active either way; a failed cloud step only turns the message into a notice.
    WarningDialog::showMessage(messagePosition(), enabled ? WarningDialog::Success : WarningDialog::Information, text, this);
    finishSingleActivation(run);
}

void DeviceModifyPage::finishSingleActivation(ActivationRun& run)
{
    // Kind 0 means there is no Wi-Fi setting to send. The call returns 0 for success, so a value
    // other than 0 becomes the failed flag.
    if (run.wifi.kind != 0) {
        char area[OutputAreaSize] = {};
        showWifiResult(setDeviceWifi(run.devices.first()[3], run.password, run.wifi, area) != 0, run.wifi);
    }
    // The returned list is dropped because a single activation ends without a result table.
    showBatchSecuritySetting(run);
}

void DeviceModifyPage::showActivateError(int code)
{
    if (code == DeviceDenied)
        refuse(FormText::tr("Device deny."));
    else if (code == TimedOut)
        refuse(FormText::tr("Time out."));
    else
        refuse(FormText::tr("Error%1:others").arg(code));
}

// Activates all devices first and only then sends Wi-Fi and recovery settings, which need the new
// password. A failed device stays in the list for the table, and the later steps pass over it.
void DeviceModifyPage::activateBatch(ActivationRun& run)
{
    for (DeviceInfo& device : run.devices) {
        if (activateDevice(device, run.password))
            device.setResult(DeviceInfo::Result::Succeeded, FormText::tr("Succeed"));
        else
            device.setResult(DeviceInfo::Result::Failed, activationCellText(Vessa::VessaHandler::Instance()->getLastError()));
    }
    setBatchWifi(run.devices, run.password, run.wifi);
    const QVector<DeviceInfo> results = showBatchSecuritySetting(run);
    // The Wi-Fi column has to be hidden for kind 0: setBatchWifi() then sends nothing but still
    // writes "Succeed" into it.
    showBatchActivationResult(results, !isCloudServiceHidden(), run.wifi.kind != 0, false);
}

bool DeviceModifyPage::enableCloudInBatch(DeviceInfo& device, const QString& password, int state, const QString& code)
{
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    const QByteArray serial = device[3].toLatin1();
    char area[OutputAreaSize] = {};
    // The second call runs only if the first succeeded, so the service is not enabled with a
    // refused code. A failure of either leaves the device active, hence the partial result, and
    // the store unchanged.
    if (!handler->setOrvantConnectVerifyCode(serial.constData(), code, password, area)
        || !handler->setOrvantConnectEnable(serial.constData(), static_cast<unsigned char>(state), password, area)) {
        device.setResult(DeviceInfo::Result::PartlySucceeded, FormText::tr("Part Succeed"));
        return false;
    }
    device.setResult(DeviceInfo::Result::Succeeded, FormText::tr("Succeed"));
    VessaDeviceInfoManager* store = VessaDeviceInfoManager::Instance();
    const DeviceStoreLocker lock(store);
    store->setCloudStatus(device[3], device[4], state);
    return true;
}

void DeviceModifyPage::activateBatchWithOrvantConnect(ActivationRun& run, int state, const QString& code)
{
    for (DeviceInfo& device : run.devices) {
        if (activateDevice(device, run.password))
            enableCloudInBatch(device, run.password, state, code);
        else
            device.setResult(DeviceInfo::Result::Failed, activationCellText(Vessa::VessaHandler::Instance()->getLastError()));
    }
    setBatchWifi(run.devices, run.password, run.wifi);
    const QVector<DeviceInfo> results = showBatchSecuritySetting(run);
    showBatchActivationResult(results, true, run.wifi.kind != 0, false);
}

void DeviceModifyPage::activateWithChannelPassword(ActivationRun& run, int state, const QString& channelPassword)
{
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    for (DeviceInfo& device : run.devices) {
        if (!activateDevice(device, run.password)) {
            device.setResult(DeviceInfo::Result::Failed, activationCellText(handler->getLastError()));
            // Skips the channel and cloud steps for a device that did not take the password, and
            // leaves its channel column empty.
            continue;
        }
        // Set before the steps below: the channel password reports into its own column 8 and does
        // not touch this result, while a failed cloud step can still lower it to partly succeeded.
        device.setResult(DeviceInfo::Result::Succeeded, FormText::tr("Succeed"));
        // The row is shown when at least one device has the capability, so each one is asked here
        // and an incapable one gets a text instead of a call.
        if (!isSupportChannelDefaultPassword(device[3], device[4])) {
            device[8] = FormText::tr("Set error:device does not support channel default password.");
        } else {
            const QByteArray serial = device[3].toLatin1();
            device[8] = handler->setChannelDefaultPassword(serial.constData(), run.password, channelPassword) ? FormText::tr("Succeed")
                                                                                                              : activationCellText(handler->getLastError());
        }
        if (run.cloud && !isCloudServiceHidden())
            enableCloudInBatch(device, run.password, state, m_verifyCode);
    }
    setChannelPasswordRowVisible(false);
    setBatchWifi(run.devices, run.password, run.wifi);
    const QVector<DeviceInfo> results = showBatchSecuritySetting(run);
    // With the last flag set the two column flags are not looked at; the table always hides the
    // cloud and Wi-Fi columns in this flow.
    showBatchActivationResult(results, false, false, true);
}

void DeviceModifyPage::showBatchActivationResult(const QVector<DeviceInfo>& results, bool cloudColumnShown, bool wifiColumnShown, bool channelRun)
{
    DeviceModifyResultPage page;
    if (channelRun) {
        page.SetFixedSize(700, 500);
        for (int column : { DeviceModifyResultPage::ExportGuidColumn, DeviceModifyResultPage::CloudServiceColumn, DeviceModifyResultPage::WifiColumn })
            page.hideColumn(column);
    } else {
        if (!cloudColumnShown)
            page.hideColumn(DeviceModifyResultPage::CloudServiceColumn);
        if (!wifiColumnShown) {
            page.hideColumn(DeviceModifyResultPage::WifiColumn);
            // The size is fixed only where the Wi-Fi column is hidden; with it, the page keeps its
            // own size.
            page.SetFixedSize(700, 500);
        }
        page.setDeviceNumberLabel(FormText::tr("Batch activate devices"));
        page.setFailNumberLabel(FormText::tr("Activate fail numbers"));
    }
    page.setHeaderText(DeviceModifyResultPage::ModificationColumn, FormText::tr("Activation"));
    page.setDeviceInfoList(results);
    // Every flow reports to the table, the channel-password one included, so that the activated
    // rows are read again from the store.
    Q_EMIT signalActiveResult(results);
    // The table has been told before the modal page opens, so the rows behind it need not wait for
    // the user to close it.
    Q_EMIT signalCoverMainPage();
    page.exec();
    Q_EMIT signalDisCoverMainPage();
}

QVector<DeviceInfo> DeviceModifyPage::showBatchSecuritySetting(ActivationRun& run)
{
    constexpr unsigned char GuidCapability = 0x04;
    constexpr unsigned char QuestionCapability = 0x08;
    constexpr unsigned char ReservedEmailCapability = 0x02;

    // Only devices that took the new password are asked: any other call would be a wrong
    // password attempt toward a lock. The dialog offers a way when any of them supports it and
    // asks each device only for what it supports itself.
    bool guid = false;
    bool questions = false;
    bool email = false;
    QVector<DeviceInfo> toSetUp;
    // Maps each entry given to the dialog back to its place in the run. If the second of three
    // devices failed, the list holds devices 0 and 2 and the positions are 0 and 2, so the
    // dialog's entry 1 belongs to device 2.
    QVector<int> positions;
    VessaDeviceInfoManager* store = VessaDeviceInfoManager::Instance();
    for (int index = 0; index < run.devices.size(); ++index) {
        DeviceInfo& device = run.devices[index];
        if (device.result != DeviceInfo::Result::Succeeded && device.result != DeviceInfo::Result::PartlySucceeded)
            continue;
        VessaDeviceInfo record {};
        store->getDeviceInfo(device[3], device[4], &record);
        const bool deviceGuid = (record.recoveryCapability & GuidCapability) != 0;
        const bool deviceQuestions = (record.recoveryCapability & QuestionCapability) != 0;
        const bool deviceEmail = (record.extraCapability & ReservedEmailCapability) != 0;
        // These texts stand until the dialog reports otherwise, and they remain as the final ones
        // for a device that is not passed on to it.
        device[7] = deviceGuid ? FormText::tr("Not Exported") : FormText::tr("Not Suport");
        device[9] = deviceEmail ? FormText::tr("Not Set") : FormText::tr("Not Suport");
        if (!deviceGuid && !deviceQuestions && !deviceEmail)
            continue;
        // Gathers what any device supports; the dialog gets the sum, not the abilities of the last
        // device.
        guid = guid || deviceGuid;
        questions = questions || deviceQuestions;
        email = email || deviceEmail;
        toSetUp.append(device);
        positions.append(index);
    }
    // No device can be set up, so no empty dialog opens, but the columns filled above are still
    // returned.
    if (toSetUp.isEmpty())
        return run.devices;

    GuidAndQustionDialog dialog(nullptr, guid, questions, email);
    dialog.setDeviceInfoList(toSetUp);
    dialog.setPassword(run.password);
    Q_EMIT signalCoverMainPage();
    dialog.exec();
    Q_EMIT signalDisCoverMainPage();
    const QVector<DeviceInfo> statuses = dialog.getDeviceInfoList();
    // The second bound covers a dialog that returns fewer entries than it was given; the devices
    // beyond it keep their first texts. Only columns 7 and 9 are taken over, so the results of the
    // earlier steps stay.
    for (int index = 0; index < positions.size() && index < statuses.size(); ++index) {
        run.devices[positions.at(index)][7] = statuses.at(index)[7];
        run.devices[positions.at(index)][9] = statuses.at(index)[9];
    }
    return run.devices;
}

DeviceModifyPage::WifiSetting DeviceModifyPage::getWifiSetting() const
{
    WifiSetting setting;
    if (kel::ConfigureManager::Instance().getTranslator() == 1) {
        // A box that is hidden or locked leaves the kind untouched, so a mixed selection is not
        // sent a setting the user could not choose.
        if (m_ui.m_checkBoxWifi->isVisibleTo(this) && m_ui.m_checkBoxWifi->isEnabled()) {
            setting.kind = 1;
            setting.checkState = m_ui.m_checkBoxWifi->checkState();
        }
    } else if (m_ui.m_comboBoxWifi->isVisibleTo(this) && m_ui.m_comboBoxWifi->isEnabled() && m_ui.m_comboBoxWifi->currentIndex() >= 0) {
        setting.kind = 2;
        // Reads the region number stored with the entry by fillWifiRegionCombo(), not the position
        // in the list.
        setting.region = m_ui.m_comboBoxWifi->currentData().toInt();
    }
    return setting;
}

int DeviceModifyPage::setDeviceWifi(const QString& serial, const QString& password, const WifiSetting& wifi, char* area)
{
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    const QByteArray deviceId = serial.toLatin1();
    // Starts as true so that a setting with nothing to send, kind 0 or a half-ticked box, returns
    // 0 like a success. Callers that show a result have to test the kind themselves.
    bool sent = true;
    if (wifi.kind == 1 && wifi.checkState == Qt::Checked)
        sent = handler->setWifiEnhancement(deviceId.constData(), true, password, area);
    else if (wifi.kind == 1 && wifi.checkState == Qt::Unchecked)
        sent = handler->setWifiEnhancement(deviceId.constData(), false, password, area);
    else if (wifi.kind == 2)
        sent = handler->setWifiRegion(deviceId.constData(), static_cast<unsigned char>(wifi.region), password, area);
    return sent ? 0 : handler->getLastError();
}

void DeviceModifyPage::showWifiResult(bool failed, const WifiSetting& wifi)
{
    QString text;
    if (wifi.kind == 1 && wifi.checkState == Qt::Checked)
        text = failed ? FormText::tr("Set wifi enhancement failed.") : FormText::tr("Set wifi enhancement succeed.");
    else if (wifi.kind == 1)
        text = failed ? FormText::tr("Close wifi enhancement failed.") : FormText::tr("Close wifi enhancement succeed.");
    else if (wifi.kind == 2)
        text = failed ? FormText::tr("Set wifi region failed.") : FormText::tr("Set wifi region succeed.");
    // Kind 0 leaves the text empty and shows no message.
    if (!text.isEmpty())
        WarningDialog::showMessage(messagePosition(), failed ? WarningDialog::Error : WarningDialog::Success, text, this);
}

void DeviceModifyPage::setBatchWifi(QVector<DeviceInfo>& devices, const QString& password, const WifiSetting& wifi)
{
    for (DeviceInfo& device : devices) {
        // A device that refused the activation does not have the new password, so a call with it
        // would fail and could count as a wrong attempt.
        if (device.result != DeviceInfo::Result::Succeeded && device.result != DeviceInfo::Result::PartlySucceeded)
            continue;
        // Zeroed for every device: a failure text reads the counters this device's call left.
        char area[OutputAreaSize] = {};
        const int code = setDeviceWifi(device[3], password, wifi, area);
        device[6] = code == 0 ? FormText::tr("Succeed") : netParamErrorText(code, area, ErrorStyle::Message);
    }
}

// Works from the code alone, for calls that fill no output area; attempts left and lock minutes
// therefore do not appear in these texts.
QString DeviceModifyPage::getErrorText(int code)
{
    switch (code) {
    case 2005:
        return FormText::tr("Error%1:parameter error.").arg(code);
    case 2007:
        return FormText::tr("Error%1:send data failed.").arg(code);
    case DeviceDenied:
        return FormText::tr("Error%1:device deny.").arg(code);
    case TimedOut:
    case 2019:
        return FormText::tr("Error%1:time out.").arg(code);
    case WrongPassword:
        return FormText::tr("Error%1:Incorrect password.").arg(code);
    case 2033:
        return FormText::tr("Error%1:Incorrect verification code.").arg(code);
    default:
        return FormText::tr("Error%1:other.").arg(code);
    }
}

void DeviceModifyPage::sendWifiNetwork(bool checkOnly)
{
    kelui::MultiStateLineEdit* ssidEdit = m_ui.ssidLineEdit;
    kelui::MultiStateLineEdit* passwordEdit = m_ui.wifiPasswordLineEdit;
    // The name loses blanks at its ends, while the password is taken as typed, since a blank may
    // belong to it.
    const QString ssid = ssidEdit->text().trimmed();
    const QString password = passwordEdit->text();
    // Shows the message and then moves the focus to the field at fault. It returns nothing, so a
    // step can refuse and leave the method in one statement.
    const auto refuseWith = [this](const QString& text, QWidget* focus, bool longText) {
        if (longText)
            refuseLong(text, nullptr, nullptr);
        else
            refuse(text);
        focus->setFocus();
    };
    // A mere check skips the tests for empty fields and for length, so it may go out with either
    // field blank; the character tests below hold for both uses.
    if (!checkOnly) {
        if (ssid.isEmpty())
            return refuseWith(FormText::tr("The ssid can not be empty."), ssidEdit, false);
        if (password.isEmpty())
            return refuseWith(FormText::tr("The WiFi password can not be empty."), passwordEdit, false);
        // Seven characters are refused, 8 and 64 are accepted. Characters equal bytes here,
        // because the next test lets only Latin-1 text through.
        if (password.size() < 8 || password.size() > 64)
            return refuseWith(FormText::tr("Valid password range [8-64]."), passwordEdit, true);
    }
    // The library takes the password as Latin-1 and the name in the toolkit's codec; a character
    // either cannot carry would reach the device as "?".
    if (!isLatin1Text(password))
        return refuseWith(FormText::tr("The WiFi password contains characters the device cannot accept."), passwordEdit, false);
    if (!isGuiCodecText(ssid))
        return refuseWith(FormText::tr("The ssid contains characters the device cannot accept."), ssidEdit, false);
    if (selectedDevices().isEmpty())
        return refuseWith(FormText::tr("Please select a device."), ssidEdit, false);

    // Results are written into this copy, so the pane's selection keeps the ones from its own
    // actions.
    QVector<DeviceInfo> devices = selectedDevices();
    const bool single = devices.size() == 1;
    // Encoded once before the loop; the arrays must outlive it because each call takes pointers
    // into them.
    const QByteArray ssidBytes = kelui::ConvertFromUnicode(ssid);
    const QByteArray passwordBytes = password.toLatin1();
    for (DeviceInfo& device : devices) {
        if (!isSupportWifiSsid(device[3], device[4])) {
            // A single device answers with a message and ends here; in a batch the refusal becomes
            // a line of the table and the next device follows.
            if (single)
                return refuseWith(FormText::tr("Not Support."), ssidEdit, false);
            device.setResult(DeviceInfo::Result::Failed, FormText::tr("Not Support."));
            continue;
        }
        const QByteArray mac = device[4].toLatin1();
        // These calls find the device by its MAC address, where activation uses the serial number.
        // A result of 0 means failure.
        const int result = checkOnly ? VESSA_WifiParamCheck(mac.constData(), ssidBytes.constData(), passwordBytes.constData())
                                     : VESSA_WifiParamCfg(mac.constData(), ssidBytes.constData(), passwordBytes.constData());
        QString failure;
        if (result == 0)
            failure = (checkOnly ? FormText::tr("Check Failed.") : QString()) + getErrorText(Vessa::VessaHandler::Instance()->getLastError());
        // The table further down is for batches only, so a single device leaves the method here,
        // whatever its outcome.
        if (single) {
            if (failure.isEmpty())
                WarningDialog::showMessage(messagePosition(), WarningDialog::Success, FormText::tr("Succeed"), this);
            else
                refuse(failure);
            return;
        }
        if (failure.isEmpty())
            device.setResult(DeviceInfo::Result::Succeeded, FormText::tr("Succeed"));
        else
            device.setResult(DeviceInfo::Result::Failed, failure);
    }
    DeviceModifyResultPage page;
    page.setWifiSsidResult(devices);
    Q_EMIT signalCoverMainPage();
    page.exec();
    Q_EMIT signalDisCoverMainPage();
}

void DeviceModifyPage::openPasswordRecovery()
{
    // Bits of the record's bytes 484 and 499 that name the reset ways.
    constexpr unsigned char KeyQrSupported = 0x01, GuidSupported = 0x04, QuestionsSupported = 0x08;
    constexpr unsigned char ReservedEmailSupported = 0x02;
    // A device the store no longer holds reads as all zero, and so gets the restore dialog.
    const VessaDeviceInfo record = selectedRecords().constFirst();
    const QString serial = selectedDevices().constFirst()[3];
    Q_EMIT signalCoverMainPage();
    // This bit alone chooses the dialog. The other bits only tell the newer dialog which ways it
    // may offer, and the restore dialog gets nothing but the serial.
    if (record.capability & CapabilityNewReset) {
        // Turns a masked bit into a plain truth value, so that bits such as 0x04 and 0x08 reach
        // the dialog as true.
        const auto has = [](unsigned char bits, unsigned char bit) { return (bits & bit) != 0; };
        ResetPasswordDialog dialog(nullptr, serial, has(record.recoveryCapability, KeyQrSupported), has(record.capability, CapabilityResetFlag),
            has(record.recoveryCapability, GuidSupported), has(record.recoveryCapability, QuestionsSupported),
            has(record.extraCapability, ReservedEmailSupported), record.emailResetType, char(record.passwordRuleType),
            QString::fromLatin1(fixedFieldBytes(record.userName)));
        dialog.exec();
    } else {
        RestorePasswordDialog dialog(nullptr, serial);
        dialog.exec();
    }
    // Sent after either dialog and whatever its outcome, so the window does not stay covered when
    // the user gives up.
    Q_EMIT signalDisCoverMainPage();
}

void DeviceModifyPage::configureWifiNetwork() { sendWifiNetwork(false); }

void DeviceModifyPage::checkWifiNetwork() { sendWifiNetwork(true); }

}
