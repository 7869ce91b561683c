/*
 * Builds the form for device network parameters, fills it from the device store, checks the input
 * and hands it back. The constructor creates the widgets through setupUi() and then attaches
 * signals, the event filter and validators. initSingleModify() or initBatchModify() picks the
 * visible rows, and setDeviceInfo() or setBatchDeviceInfo() fills them and enables what can be
 * edited. Enabled and hidden states are shared data: the checks read them to decide which fields
 * count. The getters convert without checking, so checkNetParam() or checkBatchNetParam() has to
 * pass first. The cloud box follows three values kept from setOrvantConnectInfo().
 */
#include "DeviceNetParaPage.h"

#include "AddressCheck.h"
#include "ConfigureManager.h"
#include "ElidedLineEdit.h"
#include "Ipv4Validator.h"
#include "OrvantConnectWidget.h"
#include "VessaDeviceInfoManager.h"
#include "WarningDialog.h"

#include "CheckWidget/CheckBox.h"
#include "LineEdit/IntValidator.h"
#include "LineEdit/MultiStateLineEdit.h"
#include "PublicControlFunc.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QStyle>
#include <QVBoxLayout>

#include <utility>

namespace VessaTool {

namespace {
    constexpr int FieldWidth = 200;
    // The start-IP row and the parameter grid share their side margins and column spacing, so
    // that the start IP lines up with the fields below it; the pane's password rows below use
    // the same, so that every field of the column lines up.
    constexpr int FormLeftMargin = 9;
    constexpr int FormRightMargin = 7;
    constexpr int FormColumnSpacing = 9;
    constexpr int FieldHeight = 30;
    constexpr int Ipv4TextLength = 15;
    // More than the device record holds, so the length limit of the field alone does not make a
    // text acceptable; checkIpv6() compares it with Ipv6FieldBytes.
    constexpr int Ipv6TextLength = 64;
    constexpr int FirstDevicePort = 2000;
    // The same limit as FirstDevicePort, but unsigned, because setDeviceInfo() compares it with an
    // unsigned port; a signed constant there would mix the two kinds in one comparison.
    constexpr unsigned FirstServicePort = 2000;
    constexpr int LastPort = 65535;
    // The device record keeps IPv6 texts in 46 bytes, and the device refuses longer ones.
    constexpr int Ipv6FieldBytes = int(sizeof(VessaDeviceInfo::ipv6Address));

    // Texts translate in the context their translations were made in, the form's name.
    class FormText {
        // The macro gives the class a static tr() that looks up under the bare name. A Q_OBJECT
        // class inside the namespace would look under "VessaTool::DeviceNetParaPage" and miss
        // those translations.
        Q_DECLARE_TR_FUNCTIONS(DeviceNetParaPage)
    };

    QString latin1Text(const QByteArray& bytes) { return QString::fromLatin1(bytes); }

    // Empty text, text that is no number and a number too large for int all give 0. Callers for
    // which 0 is a valid value must test for empty text themselves, as checkIpv6() does for the
    // prefix.
    int decimal(const QString& text)
    {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        return ok ? value : 0;
    }

    // Leaves room for the terminator the library reads up to; the checks keep every text inside.
    template <std::size_t N> void copyTerminated(char (&field)[N], const QString& text) { setFixedFieldBytes(field, int(N) - 1, text.trimmed().toLatin1()); }

    // Converts to Latin-1 and back and compares, because toLatin1() cannot carry characters
    // outside Latin-1 and the text would change on the way. The width counts bytes, which for
    // Latin-1 equals the number of characters.
    bool fitsLatin1Field(const QString& text, int width)
    {
        const QByteArray bytes = text.toLatin1();
        return bytes.size() <= width && QString::fromLatin1(bytes) == text;
    }

    // The fixed size keeps the hint column equally wide whether a hint is empty or marked, so a
    // failed check does not shift the fields.
    QLabel* hintLabel(const QString& name, QWidget* parent)
    {
        auto* hint = new QLabel(parent);
        hint->setObjectName(name);
        hint->setFixedSize(14, 14);
        return hint;
    }

    QLabel* grayLine(const QString& name, QWidget* parent)
    {
        auto* line = new QLabel(parent);
        line->setObjectName(name);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        return line;
    }

    // Takes an edit that is already built, so that the caller can pass a derived class such as
    // ElidedLineEdit, and returns the same pointer after setting the name and size.
    kelui::MultiStateLineEdit* lineEdit(const QString& name, kelui::MultiStateLineEdit* edit)
    {
        edit->setObjectName(name);
        edit->setFixedWidth(FieldWidth);
        edit->setMinimumHeight(FieldHeight);
        return edit;
    }

    kelui::CheckBox* checkBox(const QString& name, QWidget* parent)
    {
        auto* box = new kelui::CheckBox(parent);
        box->setObjectName(name);
        return box;
    }
}

// Both values must be 1. A version type of 1 alone changes the text of the cloud box in the
// constructor but does not hide the box.
bool isCloudServiceHidden()
{
    const kel::ConfigureManager& configuration = kel::ConfigureManager::Instance();
    return configuration.getVersionType() == 1 && configuration.getTranslator() == 1;
}

// Runs a modal dialog, so the call returns once the user has closed it. An empty result stands for
// a cancelled dialog, and askForVerifyCode() treats an empty code the same way.
QString askOrvantConnectVerifyCode()
{
    OrvantConnectWidget dialog(nullptr);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.getVerifyCode();
}

DeviceNetParaPage::DeviceNetParaPage(QWidget* parent)
    : QWidget(parent)
    , m_orvantConnectCodeState(0)
    , m_orvantConnectStatus(0)
    , m_orvantConnectSupport(0)
{
    // Must come first: the connections, fields() and the validators below use the widget pointers
    // that this call fills in.
    setupUi();
    // Both DHCP boxes pass their changes straight on as signals of the page, changes made by
    // setChecked() in code included. The page enables or disables no field on a toggle by itself;
    // applyDhcp() and setBatchStaticItemsEnabled() do that when called.
    connect(m_checkBoxDHCP, &QCheckBox::stateChanged, this, &DeviceNetParaPage::signalDhcpStateChanged);
    connect(m_checkBoxBatchDHCP, &QCheckBox::stateChanged, this, &DeviceNetParaPage::signalBatchDhcpStateChanged);
    connect(m_checkBoxConnect, &QCheckBox::stateChanged, this, &DeviceNetParaPage::onOrvantConnectCheckedStateChanged);
    // Lets eventFilter() see the mouse presses that take the error mark off a field.
    for (const Field& field : fields())
        field.edit->installEventFilter(this);

    // The validators for the ports start at 0; the real lower limits, 2000 for the device port and
    // 1 for the HTTP port, are applied by checkPort() and checkHttpPort().
    m_lineEditPort->setValidator(new kelui::IntValidator(0, LastPort, this));
    m_lineEditHttpPort->setValidator(new kelui::IntValidator(0, LastPort, this));
    m_lineEditIPV6SubnetMaskLen->setValidator(new kelui::IntValidator(0, 127, this));
    m_lineEditStartIp->setMaxLength(Ipv4TextLength);
    m_lineEditIpAddress->setMaxLength(Ipv4TextLength);
    m_lineEditSubnetMask->setMaxLength(Ipv4TextLength);
    m_lineEditGateway->setMaxLength(Ipv4TextLength);
    // Letters typed into an address were marked only after Modify.
    m_lineEditStartIp->setValidator(new Ipv4Validator(ParseIp4, this));
    // The address validators use the same functions as checkIpAddress(), checkSubnetMask() and
    // checkGateway(), so what is marked while typing agrees with what is refused later. Change
    // both places together.
    m_lineEditIpAddress->setValidator(new Ipv4Validator(ParseIp4, this));
    m_lineEditSubnetMask->setValidator(new Ipv4Validator(IsNetMask, this));
    m_lineEditGateway->setValidator(new Ipv4Validator(ParseGatewayIp4, this));
    m_lineEditIPV6Address->setMaxLength(Ipv6TextLength);
    m_lineEditIPV6Gateway->setMaxLength(Ipv6TextLength);

    // This text depends on the version type and is set here alone; retranslateUi() does not touch
    // it.
    m_checkBoxConnect->setText(
        kel::ConfigureManager::Instance().getVersionType() == 1 ? FormText::tr("Enable Calvex service") : FormText::tr("Enable Orvant-Connect service"));
    // initSingleModify() and initBatchModify() repeat this test before they show the box, since a
    // plain show() would undo the hiding.
    if (isCloudServiceHidden())
        m_checkBoxConnect->hide();
}

DeviceNetParaPage::~DeviceNetParaPage() = default;

void DeviceNetParaPage::setupUi()
{
    setObjectName(QStringLiteral("DeviceNetParaPage"));
    auto* page = new QVBoxLayout(this);
    page->setObjectName(QStringLiteral("verticalLayout"));
    page->setContentsMargins(0, 21, 0, style()->pixelMetric(QStyle::PM_LayoutBottomMargin));
    // With no spacing of its own, the page gets the gaps between its blocks from margins and from
    // the fixed spacer items.
    page->setSpacing(0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(20, 0, 28, 0);
    m_labelNetParaPicture = new QLabel(this);
    m_labelNetParaPicture->setObjectName(QStringLiteral("m_labelNetParaPicture"));
    m_labelNetParaPicture->setFixedSize(3, 11);
    titleRow->addWidget(m_labelNetParaPicture);
    m_labelDeviceNetPara = new QLabel(this);
    m_labelDeviceNetPara->setObjectName(QStringLiteral("m_labelDeviceNetPara"));
    titleRow->addWidget(m_labelDeviceNetPara);
    titleRow->addStretch();
    page->addLayout(titleRow);
    page->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* dhcpRow = new QHBoxLayout;
    dhcpRow->setContentsMargins(32, 0, 0, 0);
    // Two boxes share this row, one for each mode. initSingleModify() and initBatchModify() show
    // one and hide the other, so each mode keeps its own state and its own signal.
    m_checkBoxDHCP = checkBox(QStringLiteral("m_checkBoxDHCP"), this);
    dhcpRow->addWidget(m_checkBoxDHCP);
    m_checkBoxBatchDHCP = checkBox(QStringLiteral("m_checkBoxBatchDHCP"), this);
    dhcpRow->addWidget(m_checkBoxBatchDHCP);
    dhcpRow->addStretch();
    page->addLayout(dhcpRow);

    auto* cloudRow = new QHBoxLayout;
    cloudRow->setContentsMargins(32, 0, 0, 0);
    m_checkBoxConnect = checkBox(QStringLiteral("m_checkBoxConnect"), this);
    cloudRow->addWidget(m_checkBoxConnect);
    cloudRow->addStretch();
    page->addLayout(cloudRow);
    page->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));

    // The start IP, its hint and the description sit in one container, so that a single hide()
    // takes the whole block out of the single-device form.
    m_widgetStartIp = new QWidget(this);
    m_widgetStartIp->setObjectName(QStringLiteral("m_widgetStartIp"));
    auto* startIpBlock = new QVBoxLayout(m_widgetStartIp);
    startIpBlock->setContentsMargins(0, 0, 0, 0);
    auto* startIpRow = new QHBoxLayout;
    startIpRow->setContentsMargins(FormLeftMargin, 0, FormRightMargin, 0);
    startIpRow->setSpacing(FormColumnSpacing);
    m_labelStartIp = new QLabel(m_widgetStartIp);
    m_labelStartIp->setObjectName(QStringLiteral("m_labelStartIp"));
    m_labelStartIp->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    startIpRow->addWidget(m_labelStartIp, 1);
    m_lineEditStartIp = lineEdit(QStringLiteral("m_lineEditStartIp"), new kelui::MultiStateLineEdit(m_widgetStartIp));
    startIpRow->addWidget(m_lineEditStartIp, 2);
    m_labelHintStartIp = hintLabel(QStringLiteral("m_labelHintStartIp"), m_widgetStartIp);
    startIpRow->addWidget(m_labelHintStartIp);
    startIpBlock->addLayout(startIpRow);
    m_tipWidget2 = new QWidget(m_widgetStartIp);
    m_tipWidget2->setObjectName(QStringLiteral("m_tipWidget2"));
    m_tipWidget2->setMinimumHeight(45);
    auto* descriptionRow = new QHBoxLayout(m_tipWidget2);
    descriptionRow->setContentsMargins(30, 0, 30, 0);
    m_lableStartIpDescription = new QLabel(m_tipWidget2);
    m_lableStartIpDescription->setObjectName(QStringLiteral("m_lableStartIpDescription"));
    m_lableStartIpDescription->setAlignment(Qt::AlignCenter);
    m_lableStartIpDescription->setWordWrap(true);
    descriptionRow->addWidget(m_lableStartIpDescription);
    startIpBlock->addWidget(m_tipWidget2);
    page->addWidget(m_widgetStartIp);

    m_WidgetItems = new QWidget(this);
    m_WidgetItems->setObjectName(QStringLiteral("m_WidgetItems"));
    auto* grid = new QGridLayout(m_WidgetItems);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(8);
    grid->setHorizontalSpacing(FormColumnSpacing);
    // Only the side margins are replaced; top and bottom keep the values the layout has from the
    // style.
    const QMargins gridMargins = grid->contentsMargins();
    grid->setContentsMargins(FormLeftMargin, gridMargins.top(), FormRightMargin, gridMargins.bottom());
    // A serial longer than its field shows elided at its end while the user is not in the field (to
    // select or copy it); its tip holds it whole.
    std::tie(m_labelSerialNumber, m_lineEditSerialNumber, m_labelHintDeviceSerial) = addGridRow(grid, 0, QStringLiteral("m_labelSerialNumber"),
        QStringLiteral("m_lineEditSerialNumber"), QStringLiteral("m_labelHintDeviceSerial"), new ElidedLineEdit(Qt::ElideRight, m_WidgetItems));
    // Read-only, so out of the Tab chain: when the focused control is disabled, Qt hands the focus on
    // as a Tab would, and a line edit taking focus by Tab selects all, scrolling a long serial to its end.
    m_lineEditSerialNumber->setFocusPolicy(Qt::ClickFocus);
    // std::tie stores the returned label, field and hint in that order. Label and hint are both
    // QLabel pointers, so swapping them would still compile and would put the caption into the
    // hint's place.
    std::tie(m_labelIpAddress, m_lineEditIpAddress, m_labelHintIpAddress)
        = addGridRow(grid, 1, QStringLiteral("m_labelIpAddress"), QStringLiteral("m_lineEditIpAddress"), QStringLiteral("m_labelHintIpAddress"));
    std::tie(m_labelPort, m_lineEditPort, m_labelHintPort)
        = addGridRow(grid, 2, QStringLiteral("m_labelPort"), QStringLiteral("m_lineEditPort"), QStringLiteral("m_labelHintPort"));
    std::tie(m_labelServicePort, m_lineEditServicePort, m_labelHintServicePort)
        = addGridRow(grid, 3, QStringLiteral("m_labelServicePort"), QStringLiteral("m_lineEditServicePort"), QStringLiteral("m_labelHintServicePort"));
    std::tie(m_labelSubnetMask, m_lineEditSubnetMask, m_labelHintSubnetMask)
        = addGridRow(grid, 4, QStringLiteral("m_labelSubnetMask"), QStringLiteral("m_lineEditSubnetMask"), QStringLiteral("m_labelHintSubnetMask"));
    std::tie(m_labelGateway, m_lineEditGateway, m_labelHintGateway)
        = addGridRow(grid, 5, QStringLiteral("m_labelGateway"), QStringLiteral("m_lineEditGateway"), QStringLiteral("m_labelHintGateway"));
    std::tie(m_labelIPV6Address, m_lineEditIPV6Address, m_labelHintIPv6Address)
        = addGridRow(grid, 6, QStringLiteral("m_labelIPV6Address"), QStringLiteral("m_lineEditIPV6Address"), QStringLiteral("m_labelHintIPv6Address"));
    std::tie(m_labelIPV6Gateway, m_lineEditIPV6Gateway, m_labelHintIPv6Gateway)
        = addGridRow(grid, 7, QStringLiteral("m_labelIPV6Gateway"), QStringLiteral("m_lineEditIPV6Gateway"), QStringLiteral("m_labelHintIPv6Gateway"));
    std::tie(m_labelIPV6SubnetMaskLen, m_lineEditIPV6SubnetMaskLen, m_labelHintPrefixLength) = addGridRow(
        grid, 8, QStringLiteral("m_labelIPV6SubnetMaskLen"), QStringLiteral("m_lineEditIPV6SubnetMaskLen"), QStringLiteral("m_labelHintPrefixLength"));
    std::tie(m_labelHttpPort, m_lineEditHttpPort, m_labelHintHttpPort)
        = addGridRow(grid, 9, QStringLiteral("m_labelHttpPort"), QStringLiteral("m_lineEditHttpPort"), QStringLiteral("m_labelHintHttpPort"));
    page->addWidget(m_WidgetItems);
    page->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* securityRow = new QHBoxLayout;
    securityRow->setContentsMargins(30, 0, 30, 0);
    m_labelGrayLine = grayLine(QStringLiteral("m_labelGrayLine"), this);
    securityRow->addWidget(m_labelGrayLine, 1);
    m_labelSecurity = new QLabel(this);
    m_labelSecurity->setObjectName(QStringLiteral("m_labelSecurity"));
    securityRow->addWidget(m_labelSecurity);
    m_labelGrayLine1 = grayLine(QStringLiteral("m_labelGrayLine1"), this);
    securityRow->addWidget(m_labelGrayLine1, 1);
    page->addLayout(securityRow);

    setTabOrder(m_checkBoxDHCP, m_checkBoxBatchDHCP);
    setTabOrder(m_checkBoxBatchDHCP, m_lineEditStartIp);
    // Sets texts on labels and boxes created above, so it has to stay after the last of them.
    retranslateUi();
}

// Builds one row in columns 0 to 2 and returns its widgets as label, field and hint. Without an
// edit it creates a plain MultiStateLineEdit; the serial row passes its own. m_WidgetItems must
// exist already, as it becomes the parent, and the row number must not be in use.
std::tuple<QLabel*, kelui::MultiStateLineEdit*, QLabel*> DeviceNetParaPage::addGridRow(
    QGridLayout* grid, int row, const QString& labelName, const QString& editName, const QString& hintName, kelui::MultiStateLineEdit* edit)
{
    auto* label = new QLabel(m_WidgetItems);
    label->setObjectName(labelName);
    label->setAlignment(Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter);
    grid->addWidget(label, row, 0);
    edit = lineEdit(editName, edit ? edit : new kelui::MultiStateLineEdit(m_WidgetItems));
    grid->addWidget(edit, row, 1);
    QLabel* hint = hintLabel(hintName, m_WidgetItems);
    grid->addWidget(hint, row, 2);
    return std::make_tuple(label, edit, hint);
}

// Sets the texts that do not depend on the mode. The heading comes from initSingleModify() or
// initBatchModify() and the cloud box text from the constructor, so calling this again leaves both
// as they are.
void DeviceNetParaPage::retranslateUi()
{
    m_checkBoxDHCP->setText(FormText::tr("Enable DHCP"));
    m_checkBoxBatchDHCP->setText(FormText::tr("Enable DHCP"));
    m_labelStartIp->setText(FormText::tr("StartIp:"));
    m_lableStartIpDescription->setText(FormText::tr("Please set the start Ip address,then add one"));
    m_labelSerialNumber->setText(FormText::tr("Device Serial:"));
    m_labelIpAddress->setText(FormText::tr("IP Address:"));
    m_labelPort->setText(FormText::tr("Port:"));
    m_labelServicePort->setText(FormText::tr("Service Port:"));
    m_labelSubnetMask->setText(FormText::tr("Subnet Mask:"));
    m_labelGateway->setText(FormText::tr("Gateway:"));
    m_labelIPV6Address->setText(FormText::tr("IPv6 Address:"));
    m_labelIPV6Gateway->setText(FormText::tr("IPv6 Gateway:"));
    m_labelIPV6SubnetMaskLen->setText(FormText::tr("IPv6 Prefix Length:"));
    m_labelHttpPort->setText(FormText::tr("Http Port:"));
    m_labelSecurity->setText(FormText::tr("Security Verification"));
}

// The one table that pairs a field with its hint, used to install the event filter and to clear
// error marks. A new field must be added here too, and the array size must match the entries: a
// size of 12 with 11 entries would leave a pair of null pointers that the loops then use.
std::array<DeviceNetParaPage::Field, 11> DeviceNetParaPage::fields() const
{
    return { { { m_lineEditStartIp, m_labelHintStartIp }, { m_lineEditIpAddress, m_labelHintIpAddress }, { m_lineEditSerialNumber, m_labelHintDeviceSerial },
        { m_lineEditPort, m_labelHintPort }, { m_lineEditServicePort, m_labelHintServicePort }, { m_lineEditSubnetMask, m_labelHintSubnetMask },
        { m_lineEditGateway, m_labelHintGateway }, { m_lineEditIPV6Address, m_labelHintIPv6Address }, { m_lineEditIPV6Gateway, m_labelHintIPv6Gateway },
        { m_lineEditIPV6SubnetMaskLen, m_labelHintPrefixLength }, { m_lineEditHttpPort, m_labelHintHttpPort } } };
}

// Changes which widgets are visible but neither the values nor the enabled states; those come from
// setDeviceInfo(), clearDeviceInfo() and enableAllItems().
void DeviceNetParaPage::initSingleModify()
{
    m_labelDeviceNetPara->setText(FormText::tr("Modify Network parameters"));
    m_widgetStartIp->hide();
    setSerialAndIpRowsVisible(true);
    m_checkBoxDHCP->show();
    m_checkBoxBatchDHCP->hide();
    if (!isCloudServiceHidden())
        m_checkBoxConnect->show();
    clearHintInfo();
}

void DeviceNetParaPage::initBatchModify()
{
    m_labelDeviceNetPara->setText(FormText::tr("Batch Modify Network parameters"));
    m_widgetStartIp->show();
    setSerialAndIpRowsVisible(false);
    m_checkBoxDHCP->hide();
    m_checkBoxBatchDHCP->show();
    // Emits signalBatchDhcpStateChanged() if the box was checked before, so a listener learns that
    // batch mode starts without DHCP.
    m_checkBoxBatchDHCP->setChecked(false);
    if (!isCloudServiceHidden()) {
        m_checkBoxConnect->show();
        // In batch mode the box shows a neither-nor state and cannot be clicked.
        // setOrvantConnectInfo() enables it again for a device that supports the service.
        m_checkBoxConnect->setEnabled(false);
        // Setting PartiallyChecked switches a QCheckBox to three states, and it stays that way
        // afterwards. In later single mode a click on the empty box therefore gives
        // PartiallyChecked first, which onOrvantConnectCheckedStateChanged() turns into Checked.
        setCloudBoxState(Qt::PartiallyChecked);
    }
    clearHintInfo();
}

// Switches the label, field and hint of both rows together. Batch mode hides them because one
// serial number or address cannot serve several devices; the start IP block is shown instead.
void DeviceNetParaPage::setSerialAndIpRowsVisible(bool visible)
{
    for (QWidget* widget : std::initializer_list<QWidget*> {
             m_labelSerialNumber, m_lineEditSerialNumber, m_labelHintDeviceSerial, m_labelIpAddress, m_lineEditIpAddress, m_labelHintIpAddress })
        widget->setVisible(visible);
}

// Enables the fields whatever the device can do, so it belongs before setDeviceInfo(), which then
// disables what does not apply. It is needed after clearDeviceInfo(), since setDeviceInfo() does
// not enable the serial and service port fields again.
void DeviceNetParaPage::enableAllItems()
{
    for (QWidget* widget : { m_lineEditSerialNumber, m_lineEditIpAddress, m_lineEditPort, m_lineEditServicePort, m_lineEditSubnetMask, m_lineEditGateway,
             m_lineEditHttpPort, m_lineEditIPV6Address, m_lineEditIPV6Gateway, m_lineEditIPV6SubnetMaskLen })
        widget->setEnabled(true);
    m_checkBoxDHCP->setEnabled(true);
}

void DeviceNetParaPage::clearDeviceInfo()
{
    for (kelui::MultiStateLineEdit* edit : { m_lineEditSerialNumber, m_lineEditIpAddress, m_lineEditPort, m_lineEditServicePort, m_lineEditSubnetMask,
             m_lineEditGateway, m_lineEditIPV6Address, m_lineEditIPV6Gateway, m_lineEditIPV6SubnetMaskLen, m_lineEditHttpPort }) {
        edit->clear();
        edit->setEnabled(false);
    }
    m_lineEditSerialNumber->setReadOnly(true);
    m_lineEditSerialNumber->setToolTip(QString());
    // Emits signalDhcpStateChanged() if DHCP was on.
    m_checkBoxDHCP->setChecked(false);
    m_checkBoxDHCP->setEnabled(false);
    // No signal blocker is needed here: onOrvantConnectCheckedStateChanged() does nothing when the
    // new state is Unchecked.
    m_checkBoxConnect->setChecked(false);
    m_checkBoxConnect->setEnabled(false);
    // The empty form keeps every row, so that it does not change shape before a device is chosen.
    setServicePortRowVisible(true);
    clearHintInfo();
}

// Fills the single-device form. The two DHCP sources count in opposite ways: the stored value uses
// 1 for on, while dhcpOverride uses 0 for on, the encoding isDhcpUnchecked() returns. So an
// override of 0 checks the box and a stored 0 unchecks it. Empty serial and MAC together clear the
// form.
void DeviceNetParaPage::setDeviceInfo(const QString& serial, const QString& mac, bool useDhcpOverride, int dhcpOverride)
{
    if (serial.isEmpty() && mac.isEmpty()) {
        clearDeviceInfo();
        return;
    }
    // A device the store no longer holds reads as all zero.
    VessaNetParam param {};
    VessaDeviceInfo record {};
    VessaDeviceInfoManager* store = VessaDeviceInfoManager::Instance();
    store->getNetParam(serial, mac, param);
    store->getDeviceInfo(serial, mac, &record);

    m_lineEditSerialNumber->setText(serial);
    m_lineEditSerialNumber->setReadOnly(true);
    // setText() leaves the cursor at the end, which would scroll a long serial number away from
    // its beginning.
    m_lineEditSerialNumber->setCursorPosition(0);
    // A full serial number outgrows the field, which cannot scroll without the keyboard: the tip
    // shows it whole, as the characters the device sent.
    m_lineEditSerialNumber->setToolTip(kelui::PlainTextForDisplay(serial));
    m_lineEditIpAddress->setText(latin1Text(fixedFieldBytes(param.ipv4Address)));
    m_lineEditPort->setText(QString::number(param.devicePort));
    m_lineEditSubnetMask->setText(latin1Text(fixedFieldBytes(param.ipv4Mask)));
    m_lineEditGateway->setText(latin1Text(fixedFieldBytes(param.ipv4Gateway)));
    for (QWidget* widget : { m_lineEditIpAddress, m_lineEditPort, m_lineEditSubnetMask, m_lineEditGateway })
        widget->setEnabled(true);
    const QString httpPort = QString::number(param.httpPort);
    m_lineEditHttpPort->setText(httpPort);
    // A stored HTTP port of 0 is shown but cannot be edited. checkHttpPort() then skips the field,
    // and getNetParam() returns 80 for it.
    m_lineEditHttpPort->setEnabled(httpPort != QLatin1String("0"));

    if (record.detailsPresent == 1) {
        // An empty stored address is shown as "::", the unspecified IPv6 address, because
        // checkIpv6() refuses an empty text.
        const auto unspecifiedWhenEmpty = [](const QByteArray& bytes) { return bytes.isEmpty() ? QStringLiteral("::") : latin1Text(bytes); };
        m_lineEditIPV6Address->setText(unspecifiedWhenEmpty(fixedFieldBytes(param.ipv6Address)));
        m_lineEditIPV6Gateway->setText(unspecifiedWhenEmpty(fixedFieldBytes(param.ipv6Gateway)));
        m_lineEditIPV6SubnetMaskLen->setText(QString::number(param.ipv6PrefixLength));
        // Without this capability bit the IPv6 values are displayed but locked, and
        // checkNetParam() leaves them out.
        const bool modifiable = (record.capability & CapabilityIpv6Modifiable) != 0;
        for (QWidget* widget : { m_lineEditIPV6Address, m_lineEditIPV6Gateway, m_lineEditIPV6SubnetMaskLen })
            widget->setEnabled(modifiable);
    } else if (record.detailsPresent == 0) {
        for (kelui::MultiStateLineEdit* edit : { m_lineEditIPV6Address, m_lineEditIPV6Gateway, m_lineEditIPV6SubnetMaskLen }) {
            edit->clear();
            edit->setEnabled(false);
        }
    }

    // This block has to follow the code that enables the address fields: applyDhcp() disables
    // them, and the lines above would enable them again if they ran later.
    if (record.capability & CapabilityDhcp) {
        m_checkBoxDHCP->setEnabled(true);
        // A value other than 0 or 1 makes both on and off false, and the box then keeps its state.
        const int wanted = useDhcpOverride ? dhcpOverride : param.dhcpEnabled;
        const bool on = useDhcpOverride ? wanted == 0 : wanted == 1;
        const bool off = useDhcpOverride ? wanted == 1 : wanted == 0;
        if (on) {
            applyDhcp();
            // With DHCP on the address field is disabled and cannot take the focus, so the focus
            // goes to the port.
            m_lineEditPort->setFocus();
        } else if (off) {
            m_checkBoxDHCP->setChecked(false);
            m_lineEditIpAddress->setFocus();
        }
    } else {
        m_checkBoxDHCP->setChecked(false);
        m_checkBoxDHCP->setEnabled(false);
        m_lineEditIpAddress->setFocus();
    }

    const unsigned servicePort = unsigned(record.sdkServicePort);
    // A stored port below 2000, for instance the 0 of a zeroed record, hides the row.
    // checkServicePort() and getNetParam() then ignore the field, so the text left in it from an
    // earlier device does no harm.
    const bool offerServicePort = servicePort >= FirstServicePort;
    setServicePortRowVisible(offerServicePort);
    if (offerServicePort)
        m_lineEditServicePort->setText(QString::number(servicePort));
}

void DeviceNetParaPage::setBatchDeviceInfo(const QVector<DeviceInfo>& devices) { setBatchDeviceInfo(SelectionSummary::ofStored(devices)); }

// The address and gateway fields need at least one device that qualifies, the HTTP field needs
// that no device lacks the port. With three devices, two with an editable address and one without
// an HTTP port, the start IP and mask are enabled and the HTTP port is not.
void DeviceNetParaPage::setBatchDeviceInfo(const SelectionSummary& devices)
{
    const bool addressEditable = devices.addressEditable > 0;
    const bool samePort = devices.sameDevicePort;
    const bool gatewayEditable = devices.gatewayReported > 0;
    const bool httpEditable = devices.withoutHttpPort == 0;

    for (kelui::MultiStateLineEdit* edit : { m_lineEditStartIp, m_lineEditPort, m_lineEditSubnetMask, m_lineEditGateway, m_lineEditIPV6Address,
             m_lineEditIPV6Gateway, m_lineEditIPV6SubnetMaskLen, m_lineEditHttpPort })
        edit->clear();
    // Kept so that setBatchStaticItemsEnabled() can later restore just what this selection
    // permits. Set before the batch DHCP box is unchecked below, because its signal may lead a
    // slot to that method, which must find the new values.
    m_batchAddressEditable = addressEditable;
    m_batchGatewayEditable = gatewayEditable;
    m_lineEditStartIp->setEnabled(addressEditable);
    m_lineEditSubnetMask->setEnabled(addressEditable);
    m_lineEditPort->setEnabled(samePort);
    m_lineEditGateway->setEnabled(gatewayEditable);
    m_lineEditHttpPort->setEnabled(httpEditable);
    // Batch mode does not edit IPv6; getBatchNetParam() has no values for it.
    for (QWidget* widget : { m_lineEditIPV6Address, m_lineEditIPV6Gateway, m_lineEditIPV6SubnetMaskLen })
        widget->setEnabled(false);

    m_checkBoxBatchDHCP->setChecked(false);
    m_lineEditStartIp->setFocus();
    setServicePortRowVisible(false);
}

// The hidden state set here is also read as data: checkServicePort() and getNetParam() use
// isHidden(), which tells whether the field itself was hidden and not whether the page is on
// screen.
void DeviceNetParaPage::setServicePortRowVisible(bool visible)
{
    // The hint label goes and comes with the field: left behind, its fixed height keeps the row
    // open as a gap, and a failed check could not mark a field that came back without it.
    m_labelServicePort->setVisible(visible);
    m_lineEditServicePort->setVisible(visible);
    m_labelHintServicePort->setVisible(visible);
}

// Takes over the cloud values of a newly chosen device. The values are stored even when the box is
// hidden, so getOrvantConnectSupport() still answers correctly.
void DeviceNetParaPage::setOrvantConnectInfo(int support, int status, int codeState)
{
    m_orvantConnectSupport = support;
    m_orvantConnectStatus = status;
    m_orvantConnectCodeState = codeState;
    // A code entered for the previous device must not be returned for the next one.
    m_verifyCode.clear();
    if (isCloudServiceHidden()) {
        m_checkBoxConnect->hide();
        return;
    }
    m_checkBoxConnect->setEnabled(support == 1);
    // The box is checked only if the service is both supported and on: support 0 with status 1
    // still shows it empty. The blocked setter keeps this from opening the code dialog.
    setCloudBoxState(support == 1 && status == 1 ? Qt::Checked : Qt::Unchecked);
}

// This setter and the next leave the box as it is; the new value takes effect the next time the
// user toggles it.
void DeviceNetParaPage::setOrvantConnectStatus(int status) { m_orvantConnectStatus = status; }

void DeviceNetParaPage::setOrvantConnectCodeState(int codeState) { m_orvantConnectCodeState = codeState; }

int DeviceNetParaPage::getOrvantConnectSupport() const { return m_orvantConnectSupport; }

// Returns 1 for on and 2 for off. A partly checked QCheckBox also answers true to isChecked(), so
// the state that initBatchModify() sets reads as 1.
int DeviceNetParaPage::getOrvantConnectState() const { return m_checkBoxConnect->isChecked() ? 1 : 2; }

QString DeviceNetParaPage::getOrvantConnectVerifyCode() const { return m_verifyCode; }

void DeviceNetParaPage::setCloudBoxState(Qt::CheckState state)
{
    // Only the user's changes may open the code dialog.
    const QSignalBlocker blocker(m_checkBoxConnect);
    // With its signals blocked, the box can be changed from within
    // onOrvantConnectCheckedStateChanged() without that slot being entered again.
    m_checkBoxConnect->setCheckState(state);
}

// Decides whether a toggle needs a verify code. With support 1, status 0 and code state 1, a click
// that gives PartiallyChecked is first raised to Checked and then opens the dialog; with any other
// code state the box just stays checked. Unchecking asks nothing.
void DeviceNetParaPage::onOrvantConnectCheckedStateChanged(int state)
{
    // The service is already on for this device, so checking the box again needs no code; only the
    // middle state is turned into a plain check mark.
    if (m_orvantConnectStatus == 1) {
        if (state == Qt::PartiallyChecked)
            setCloudBoxState(Qt::Checked);
        return;
    }
    if (m_orvantConnectSupport != 1)
        return;
    if (state == Qt::PartiallyChecked) {
        setCloudBoxState(Qt::Checked);
        if (m_orvantConnectCodeState == 1)
            askForVerifyCode();
    } else if (state == Qt::Checked && m_orvantConnectCodeState == 1) {
        askForVerifyCode();
    }
}

// The two signals form a pair around the modal dialog, and the second is sent whether or not a
// code was entered; leaving early between them would keep the main page covered. Without a code
// the box goes back to Unchecked, so getOrvantConnectState() returns 2.
void DeviceNetParaPage::askForVerifyCode()
{
    Q_EMIT signalCoverMainPage();
    m_verifyCode = askOrvantConnectVerifyCode();
    if (m_verifyCode.isEmpty())
        setCloudBoxState(Qt::Unchecked);
    Q_EMIT signalDisCoverMainPage();
}

// Stops at the first field that fails, so the user gets one warning at a time. With DHCP on, only
// the ports are checked, because the address fields are disabled and not for the user to correct.
bool DeviceNetParaPage::checkNetParam(const QPoint& position)
{
    if (m_checkBoxDHCP->isChecked())
        return checkPort(position) && checkHttpPort(position) && checkServicePort(position);
    if (!checkIpAddress(position) || !checkPort(position) || !checkServicePort(position) || !checkSubnetMask(position) || !checkGateway(position))
        return false;
    // The address field speaks for all three IPv6 fields, which are enabled and disabled together
    // throughout this class.
    if (m_lineEditIPV6Address->isEnabled() && !checkIpv6(position))
        return false;
    return checkHttpPort(position);
}

// Skips disabled fields, which the user could not correct. With batch DHCP on, for example,
// setBatchStaticItemsEnabled(false) has disabled the start IP, mask and gateway, and only the
// ports are left to check.
bool DeviceNetParaPage::checkBatchNetParam(const QPoint& position)
{
    if (m_lineEditStartIp->isEnabled() && !checkStartIp(position))
        return false;
    if (m_lineEditPort->isEnabled() && !checkPort(position))
        return false;
    if (m_lineEditSubnetMask->isEnabled() && !checkSubnetMask(position))
        return false;
    if (m_lineEditGateway->isEnabled() && !checkGateway(position))
        return false;
    return !m_lineEditHttpPort->isEnabled() || checkHttpPort(position);
}

// Returns false in every case, so that a check can report and leave in one statement. The edit and
// its hint go along with the message; clearHintInfo() or a click in the field resets them.
bool DeviceNetParaPage::fail(const QPoint& position, const QString& text, kelui::MultiStateLineEdit* edit, QLabel* hint)
{
    WarningDialog::showMessage(position, WarningDialog::Error, text, this, edit, hint);
    return false;
}

// Tests for empty text before calling accepts, so that a missing entry gets its own message. The
// text is trimmed as the getters trim it, so the value checked is the value returned.
bool DeviceNetParaPage::checkAddress(
    const QPoint& position, kelui::MultiStateLineEdit* edit, QLabel* hint, bool (*accepts)(const QString&), const QString& emptyText, const QString& wrongText)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return fail(position, emptyText, edit, hint);
    if (!accepts(text))
        return fail(position, wrongText, edit, hint);
    return true;
}

// Relies on first being at least 1: decimal() gives 0 for empty or unreadable text, which then
// falls below the range. For the device port, 1999 and 65536 are refused while 2000 and 65535
// pass.
bool DeviceNetParaPage::checkPortRange(const QPoint& position, kelui::MultiStateLineEdit* edit, QLabel* hint, int first, const QString& text)
{
    const int port = decimal(edit->text());
    if (port < first || port > LastPort)
        return fail(position, text, edit, hint);
    return true;
}

bool DeviceNetParaPage::checkIpv4Field(const QPoint& position, kelui::MultiStateLineEdit* edit, QLabel* hint)
{
    return checkAddress(position, edit, hint, ParseIp4, FormText::tr("Please input IP Address."), FormText::tr("IP Address not correct."));
}

bool DeviceNetParaPage::checkStartIp(const QPoint& position) { return checkIpv4Field(position, m_lineEditStartIp, m_labelHintStartIp); }

bool DeviceNetParaPage::checkIpAddress(const QPoint& position) { return checkIpv4Field(position, m_lineEditIpAddress, m_labelHintIpAddress); }

bool DeviceNetParaPage::checkSubnetMask(const QPoint& position)
{
    return checkAddress(position, m_lineEditSubnetMask, m_labelHintSubnetMask, IsNetMask, FormText::tr("Subnet mask can not be empty."),
        FormText::tr("Subnet Mask not correct."));
}

bool DeviceNetParaPage::checkGateway(const QPoint& position)
{
    return checkAddress(
        position, m_lineEditGateway, m_labelHintGateway, ParseGatewayIp4, FormText::tr("Gateway can not be empty"), FormText::tr("Gateway not correct."));
}

bool DeviceNetParaPage::checkPort(const QPoint& position)
{
    return checkPortRange(position, m_lineEditPort, m_labelHintPort, FirstDevicePort, FormText::tr("Device port ranges from 2000 to 65535."));
}

// A disabled field passes, because setDeviceInfo() locks it when the stored port is 0, a value the
// range from 1 would refuse.
bool DeviceNetParaPage::checkHttpPort(const QPoint& position)
{
    return !m_lineEditHttpPort->isEnabled()
        || checkPortRange(position, m_lineEditHttpPort, m_labelHintHttpPort, 1, FormText::tr("Http port ranges from 1 to 65535."));
}

// A hidden row passes unchecked, since the user can neither see nor correct it.
bool DeviceNetParaPage::checkServicePort(const QPoint& position)
{
    return m_lineEditServicePort->isHidden()
        || checkPortRange(
            position, m_lineEditServicePort, m_labelHintServicePort, FirstDevicePort, FormText::tr("SDK Service Port ranges from 2000 to 65535."));
}

bool DeviceNetParaPage::checkIpv6(const QPoint& position)
{
    // An address the device's field cannot hold whole is refused like a malformed one.
    const auto acceptable = [](const QString& text) { return !text.isEmpty() && ParseIpv6(text) && fitsLatin1Field(text, Ipv6FieldBytes); };
    if (!acceptable(m_lineEditIPV6Address->text().trimmed()))
        return fail(position, FormText::tr("IPv6 Address not correct."), m_lineEditIPV6Address, m_labelHintIPv6Address);
    if (!acceptable(m_lineEditIPV6Gateway->text().trimmed()))
        return fail(position, FormText::tr("IPv6 gateway not correct."), m_lineEditIPV6Gateway, m_labelHintIPv6Gateway);
    const QString prefix = m_lineEditIPV6SubnetMaskLen->text().trimmed();
    // An empty text also reads as 0 here, and 0 is a valid prefix length, so the condition below
    // has to test for empty text separately.
    const int prefixLength = decimal(prefix);
    if (prefix.isEmpty() || prefixLength < 0 || prefixLength > 127)
        return fail(position, FormText::tr("IPv6 prefix length ranges from 0 to 127."), m_lineEditIPV6SubnetMaskLen, m_labelHintPrefixLength);
    return true;
}

// Reads the fields even when they are disabled: applyDhcp() locks the addresses without clearing
// them, so with DHCP on they are still returned along with the flag. Call it after checkNetParam()
// has passed, since nothing is reported from here.
VessaNetParam DeviceNetParaPage::getNetParam() const
{
    VessaNetParam param {};
    copyTerminated(param.ipv4Address, m_lineEditIpAddress->text());
    copyTerminated(param.ipv4Mask, m_lineEditSubnetMask->text());
    copyTerminated(param.ipv4Gateway, m_lineEditGateway->text());
    copyTerminated(param.ipv6Address, m_lineEditIPV6Address->text());
    copyTerminated(param.ipv6Gateway, m_lineEditIPV6Gateway->text());
    // The cast keeps the low 16 bits, so 65537 would become 1; the range check beforehand rules
    // that out. The prefix length is cut to 8 bits in the same way, 300 becoming 44.
    param.devicePort = static_cast<unsigned short>(m_lineEditPort->text().trimmed().toUInt());
    param.ipv6PrefixLength = static_cast<unsigned char>(m_lineEditIPV6SubnetMaskLen->text().trimmed().toUInt());
    param.dhcpEnabled = m_checkBoxDHCP->isChecked() ? 1 : 0;
    const unsigned short httpPort = static_cast<unsigned short>(m_lineEditHttpPort->text().trimmed().toUInt());
    // Covers both an empty field and the locked "0" of a device stored without an HTTP port; 80 is
    // the standard port of HTTP.
    param.httpPort = httpPort == 0 ? 80 : httpPort;
    // With the row hidden, the port stays 0 from the initialisation above instead of taking a
    // leftover text.
    if (!m_lineEditServicePort->isHidden())
        param.sdkServicePort = int(m_lineEditServicePort->text().trimmed().toUInt());
    return param;
}

// An empty port field comes back as 0, which lies outside both permitted ranges and so can be told
// from an entered port. The DHCP choice is not included; isBatchDhcpUnchecked() gives it.
void DeviceNetParaPage::getBatchNetParam(QString& startIp, QString& mask, QString& gateway, int& port, int& httpPort) const
{
    startIp = m_lineEditStartIp->text().trimmed();
    mask = m_lineEditSubnetMask->text().trimmed();
    gateway = m_lineEditGateway->text().trimmed();
    port = decimal(m_lineEditPort->text());
    httpPort = decimal(m_lineEditHttpPort->text());
}

void DeviceNetParaPage::applyDhcp()
{
    // If this changes the box, signalDhcpStateChanged() goes out before the fields are disabled,
    // so the disabling below has the last word over a directly connected slot. The port fields
    // stay usable and the address texts are kept.
    m_checkBoxDHCP->setChecked(true);
    for (QWidget* widget :
        { m_lineEditIpAddress, m_lineEditSubnetMask, m_lineEditGateway, m_lineEditIPV6Address, m_lineEditIPV6Gateway, m_lineEditIPV6SubnetMaskLen })
        widget->setEnabled(false);
}

// Disabling also clears the texts, so getBatchNetParam() returns them empty, and enabling does not
// bring them back. If no selected device reports a gateway, turning DHCP on and off again enables
// the start IP and mask, if the selection permits, but leaves the gateway locked.
void DeviceNetParaPage::setBatchStaticItemsEnabled(bool enabled)
{
    const std::pair<kelui::MultiStateLineEdit*, bool> fields[]
        = { { m_lineEditStartIp, m_batchAddressEditable }, { m_lineEditSubnetMask, m_batchAddressEditable }, { m_lineEditGateway, m_batchGatewayEditable } };
    for (const auto& field : fields) {
        if (!enabled)
            field.first->clear();
        field.first->setEnabled(enabled && field.second);
    }
}

// The result is inverted: 1 means that DHCP is off and 0 that it is on.
int DeviceNetParaPage::isBatchDhcpUnchecked() const { return m_checkBoxBatchDHCP->isChecked() ? 0 : 1; }

// Inverted like the batch variant, and in the encoding that setDeviceInfo() expects for
// dhcpOverride, so the user's choice can be passed back there unchanged.
int DeviceNetParaPage::isDhcpUnchecked() const { return m_checkBoxDHCP->isChecked() ? 0 : 1; }

// A hidden batch DHCP box is the sign of single-device mode, so this depends on initSingleModify()
// and initBatchModify() having set the visibility.
bool DeviceNetParaPage::isIpv6Editable() const { return m_checkBoxBatchDHCP->isHidden() && m_lineEditIPV6Address->isEnabled(); }

// Resets the hint and the state of the edit together, so that no mark from an earlier device or
// mode remains.
void DeviceNetParaPage::clearHintInfo()
{
    for (const Field& field : fields()) {
        field.hint->clear();
        field.edit->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
    }
}

// A mouse press in a field removes the error mark of that field alone; the marks of others stay.
// The event is passed on to the base class and not consumed, so the click still places the cursor.
bool DeviceNetParaPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (const Field& field : fields()) {
            if (watched == field.edit) {
                field.hint->clear();
                field.edit->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
                break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

}
