/*
 * Unbinds a device from its cloud account after proving that the user administers the device.
 * Confirming runs a chain that stops at the first failure: check the input, log in to the device,
 * look the user up in its user list, log out, then post the unbind request with the captcha code.
 * The cloud's answer comes back later through signals and either accepts the dialog or fetches a
 * new captcha. setDeviceInfo() has to be called before the user confirms, and m_identity ties the
 * typed code to the captcha requested last.
 */
#include "UnbundQubboDialog.h"
#include "ui_UnbundQubboDialog.h"

#include "CloudSettings.h"
#include "ConfigureManager.h"
#include "QubboCloudClient.h"
#include "ToolLogging.h"
#include "WarningDialog.h"

#include "tarvosdk/TarvoSdk.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <cstring>

UnbundQubboDialog::UnbundQubboDialog(QWidget* parent)
    : kelui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_ui(new ::Ui::UnbundQubboDialog)
    , m_cloud(new VessaTool::QubboCloudClient(VessaTool::CloudSettings::load(), this))
    , m_record()
    , m_loginHandle(-1)
{
    auto* center = new QWidget;
    m_ui->setupUi(center);
    setCenterWidget(center);

    setTitle(kel::ConfigureManager::Instance().getVersionType() == 0 ? tr("Unbind Orvant-Connect Account") : tr("Unbind Calvex Account"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setConfirmButtonBehavior(false);
    SetFixedSize(511, 300);

    // The filter resets an edit's error state on a click and keeps clipboard shortcuts out of the
    // password edit.
    m_ui->usernameEdit->installEventFilter(this);
    m_ui->passwordEdit->installEventFilter(this);
    m_ui->verifyCodeEdit->installEventFilter(this);
    m_ui->passwordEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_ui->passwordEdit->setContextMenuPolicy(Qt::NoContextMenu);
    m_ui->passwordEdit->setMaxLength(16);

    TARVO_Init();

    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &UnbundQubboDialog::onConfirmBtnClicked);
    connect(m_ui->m_btnChangeOne, &QPushButton::clicked, this, &UnbundQubboDialog::onChangeOneBtnClicked);
    connect(m_cloud, &VessaTool::QubboCloudClient::captchaReceived, this, &UnbundQubboDialog::onGetVerifyCodePostFinished);
    connect(m_cloud, &VessaTool::QubboCloudClient::unbindAnswered, this, &UnbundQubboDialog::onPostDeviceInfoFinished);
    connect(m_cloud, &VessaTool::QubboCloudClient::requestFailed, this, &UnbundQubboDialog::showNetworkError);
}

// Ends a device session that is still open; without one, logoutDevice() does nothing.
UnbundQubboDialog::~UnbundQubboDialog() { logoutDevice(); }

// Keeps what the confirm step needs: entries 2, 3 and 4 of the device are sent as IPv4 address,
// serial number and MAC, and entry 2 is also the login address. The record supplies the login
// port, device type and software version.
void UnbundQubboDialog::setDeviceInfo(const DeviceInfo& device, const VessaDeviceInfo& record)
{
    m_device = device;
    m_record = record;
}

bool UnbundQubboDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_ui->usernameEdit) {
            m_ui->hintUsernameLabel->clear();
            m_ui->usernameEdit->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
        } else if (watched == m_ui->passwordEdit) {
            m_ui->hintPasswordLabel->clear();
            m_ui->passwordEdit->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
        } else if (watched == m_ui->verifyCodeEdit) {
            m_ui->verifyCodeEdit->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
        }
    } else if (watched == m_ui->passwordEdit && event->type() == QEvent::KeyPress) {
        // Returning true swallows the key press, so the edit never sees these shortcuts; the
        // disabled context menu covers the same commands there.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut))
            return true;
    }
    return BaseDialog::eventFilter(watched, event);
}

void UnbundQubboDialog::onConfirmBtnClicked()
{
    if (!checkInput())
        return;
    const QString userName = m_ui->usernameEdit->text().trimmed();
    // The short circuit matters: checkAdministrator() needs the handle that a successful
    // loginDevice() leaves open, and it closes that handle itself, so the device session is over
    // before the cloud request starts.
    if (!loginDevice(userName, m_ui->passwordEdit->text().trimmed()) || !checkAdministrator(userName))
        return;
    postUnbind(m_device[3], m_identity, m_ui->verifyCodeEdit->text().trimmed(), QString::fromLatin1(fixedFieldBytes(m_record.deviceType)),
        QString::fromLatin1(fixedFieldBytes(m_record.softwareVersion)), m_device[4], m_device[2]);
}

// Each new picture replaces the identity, so a code read from an earlier picture no longer matches
// what postUnbind() sends.
void UnbundQubboDialog::onChangeOneBtnClicked() { m_identity = m_cloud->requestCaptcha(); }

void UnbundQubboDialog::onGetVerifyCodePostFinished(const QImage& picture)
{
    QLabel* place = m_ui->verifyCodePicLabel;
    if (picture.isNull()) {
        // "Change One" beside an empty place read as a picture still to come.
        place->setText(tr("Not loaded."));
        return;
    }
    // The service chooses the picture's size; the row keeps its height, and the place its width
    // beside "Change One" under the code field.
    QPixmap shown = QPixmap::fromImage(picture);
    // The height limit is the label's maximum height less its frame and margins: with a maximum of
    // 30, a height of 30 and contents of 28, the picture may be 28 high.
    const QSize room(place->contentsRect().width(), place->maximumHeight() - (place->height() - place->contentsRect().height()));
    // Pictures are only ever shrunk, first to the height and then, if still too wide, to the
    // width, keeping their proportions. In a room of 100 x 30, a 300 x 60 picture becomes 150 x 30
    // and then 100 x 20.
    if (shown.height() > room.height())
        shown = shown.scaledToHeight(room.height(), Qt::SmoothTransformation);
    // Scaling to a width of zero would give a null pixmap, so a label without room skips this
    // step.
    if (room.width() > 0 && shown.width() > room.width())
        shown = shown.scaledToWidth(room.width(), Qt::SmoothTransformation);
    place->setPixmap(shown);
}

// Only "0" closes the dialog as accepted. After any other code it stays open with a new picture
// and identity for another try.
void UnbundQubboDialog::onPostDeviceInfoFinished(const QString& resultCode)
{
    showResult(resultCode);
    if (resultCode == QLatin1String("0"))
        accept();
    else
        onChangeOneBtnClicked();
}

// Every showing starts afresh, with a new captcha request, empty edits and no error marks, so the
// dialog object can be reused.
void UnbundQubboDialog::showEvent(QShowEvent* event)
{
    // The picture shown last belongs to an identity that is no longer sent.
    m_ui->verifyCodePicLabel->clear();
    onChangeOneBtnClicked();
    for (kelui::MultiStateLineEdit* edit : { m_ui->usernameEdit, m_ui->passwordEdit, m_ui->verifyCodeEdit }) {
        edit->clear();
        edit->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
    }
    m_ui->hintUsernameLabel->clear();
    m_ui->hintPasswordLabel->clear();
    BaseDialog::showEvent(event);
}

void UnbundQubboDialog::hideEvent(QHideEvent* event)
{
    // A reply that arrives after the dialog was left must not act on its next use.
    m_cloud->abandonPending();
    BaseDialog::hideEvent(event);
}

void UnbundQubboDialog::closeEvent(QCloseEvent* event)
{
    m_ui->verifyCodePicLabel->clear();
    BaseDialog::closeEvent(event);
}

// Stops at the first problem, so the user gets one message at a time, and runs before the login so
// that bad input costs no attempt on the device. The verify code needs no Latin-1 check because it
// goes to the cloud, not to the device.
bool UnbundQubboDialog::checkInput()
{
    if (m_ui->usernameEdit->text().isEmpty()) {
        showMessage(VessaTool::WarningDialog::Error, tr("User name cannot be empty."), m_ui->usernameEdit, m_ui->hintUsernameLabel);
        return false;
    }
    if (m_ui->passwordEdit->text().isEmpty()) {
        showMessage(VessaTool::WarningDialog::Error, tr("Password cannot be empty."), m_ui->passwordEdit, m_ui->hintPasswordLabel);
        return false;
    }
    // The device takes Latin-1 only; anything else would arrive as "?" and count as a wrong
    // attempt toward a lock.
    if (!isLatin1Text(m_ui->usernameEdit->text())) {
        showMessage(
            VessaTool::WarningDialog::Error, tr("The user name contains characters the device cannot accept."), m_ui->usernameEdit, m_ui->hintUsernameLabel);
        return false;
    }
    if (!isLatin1Text(m_ui->passwordEdit->text())) {
        showMessage(
            VessaTool::WarningDialog::Error, tr("The password contains characters the device cannot accept."), m_ui->passwordEdit, m_ui->hintPasswordLabel);
        return false;
    }
    if (m_ui->verifyCodeEdit->text().isEmpty()) {
        showMessage(VessaTool::WarningDialog::Error, tr("Verify code cannot be empty."));
        return false;
    }
    return true;
}

// On success m_loginHandle stays open for checkAdministrator(); on failure it is -1 and the user
// has been told why.
bool UnbundQubboDialog::loginDevice(const QString& userName, const QString& password)
{
    TarvoLoginDeviceInfo deviceInfo;
    std::memset(&deviceInfo, 0, sizeof deviceInfo);
    // A named array, unlike the temporaries for address and user name, so that its bytes can be
    // overwritten once the login call returns.
    QByteArray secret = password.toLatin1();
    // The mask keeps the low 16 bits of the port: 8000 stays 8000, and 73536 would also become
    // 8000. The temporaries live until the call ends, so their constData() pointers stay valid
    // throughout it.
    m_loginHandle = TARVO_Login_V30(
        m_device[2].toLatin1().constData(), quint16(m_record.devicePort & 0xffff), userName.toLatin1().constData(), secret.constData(), &deviceInfo);
    secret.fill('\0');
    qCDebug(lcCloud) << "============lUserID=========" << m_loginHandle;
    if (m_loginHandle >= 0)
        return true;
    // Any negative handle is stored as -1, the value that means no session.
    m_loginHandle = -1;
    const int errorCode = TARVO_GetLastError();
    qCDebug(lcCloud) << "============errorCode=========" << errorCode;
    showMessage(VessaTool::WarningDialog::Error, errorCode == TARVO_ERR_PASSWORD ? tr("Incorrect username or password.") : tr("Connect the device failed."));
    return false;
}

// Fetches the device's user list over the open session and looks for the name just used to log in.
// The session is closed on every path, whatever the result.
bool UnbundQubboDialog::checkAdministrator(const QString& userName)
{
    // Allocated at the first check and reused afterwards; zeroing it each time keeps entries of an
    // earlier device out of the new list.
    if (!m_userList)
        m_userList = std::make_unique<TarvoUserConfig>();
    std::memset(m_userList.get(), 0, sizeof(TarvoUserConfig));
    // Has to follow the memset, which would wipe it.
    m_userList->size = sizeof(TarvoUserConfig);
    int returnedSize = -1;
    if (!TARVO_GetDVRConfig(m_loginHandle, TARVO_GET_USER_CONFIG, 0, m_userList.get(), sizeof(TarvoUserConfig), &returnedSize)) {
        qCDebug(lcCloud) << "--------TARVO_GetDVRConfig--------------------failed----------------" << TARVO_GetLastError();
        logoutDevice();
        // Saying nothing here left the user waiting for a cloud answer that never comes.
        showMessage(VessaTool::WarningDialog::Error, tr("Connect the device failed."));
        return false;
    }
    bool administrator = false;
    for (const TarvoUserEntry& user : m_userList->users) {
        // The first entry with exactly this name, case included, decides. Names are read as
        // Latin-1, the encoding the login sent, and a name that is not found counts as no
        // administrator.
        if (QString::fromLatin1(fixedFieldBytes(user.userName)) == userName) {
            administrator = user.privilege == TARVO_PRIVILEGE_ADMINISTRATOR;
            break;
        }
    }
    logoutDevice();
    if (!administrator)
        showMessage(VessaTool::WarningDialog::Error, tr("The user is not administrator."));
    return administrator;
}

// Can be called repeatedly: resetting the handle makes a second call, such as the destructor's, do
// nothing. Zero is a valid handle, so only negative values mean there is no session.
void UnbundQubboDialog::logoutDevice()
{
    if (m_loginHandle < 0)
        return;
    TARVO_Logout(m_loginHandle);
    m_loginHandle = -1;
}

void UnbundQubboDialog::postUnbind(const QString& serialNumber, const QString& identity, const QString& captcha, const QString& deviceType,
    const QString& softwareVersion, const QString& mac, const QString& ipv4)
{
    m_cloud->postUnbind(serialNumber, identity, captcha, deviceType, softwareVersion, mac, ipv4);
}

void UnbundQubboDialog::showResult(const QString& resultCode)
{
    // QT_TR_NOOP only marks the texts for translation; tr() translates them when shown, so the
    // static table does not fix the language at first use.
    static const struct {
        const char* code;
        const char* message;
    } messages[] = {
        { "0", QT_TR_NOOP("Success.") },
        { "-6", QT_TR_NOOP("Parameter error.") },
        { "1012", QT_TR_NOOP("Verification code is invalid.") },
        { "1011", QT_TR_NOOP("Verification code error.") },
        { "-1", QT_TR_NOOP("Server internal error.") },
        { "2070", QT_TR_NOOP("Device unbind with IP exceeds limit.") },
        { "2071", QT_TR_NOOP("The device unbinds the external network IP does not match.") },
        { "2072", QT_TR_NOOP("The device unbinding parameters do not match.") },
        { "2073", QT_TR_NOOP("Unbundling of equipment cannot cross areas.") },
        { "2003", QT_TR_NOOP("The device is not online.") },
        { "2074", QT_TR_NOOP("The device is not bound.") },
    };
    for (const auto& entry : messages) {
        if (resultCode == QLatin1String(entry.code)) {
            showMessage(resultCode == QLatin1String("0") ? VessaTool::WarningDialog::Success : VessaTool::WarningDialog::Error, tr(entry.message));
            return;
        }
    }
    // Reached for a code that is not in the table.
    showMessage(VessaTool::WarningDialog::Error, tr("Failed."));
}

// A timeout gets its own text; other errors show the numeric value of Qt's enum, for instance 3
// for HostNotFoundError.
void UnbundQubboDialog::showNetworkError(QNetworkReply::NetworkError error)
{
    if (error == QNetworkReply::TimeoutError)
        showMessage(VessaTool::WarningDialog::Error, tr("The connection to the remote server timed out."));
    else
        showMessage(VessaTool::WarningDialog::Error,
            tr(R"(Error code: %1
Connect network error.)")
                .arg(int(error)));
}

// Shows the message centred on this dialog. The optional field and hint are the edit and label
// that eventFilter() resets when the user clicks the edit again.
void UnbundQubboDialog::showMessage(int kind, const QString& text, kelui::MultiStateLineEdit* field, QLabel* hint)
{
    VessaTool::WarningDialog::showMessage(VessaTool::WarningDialog::centredOn(this), kind, text, this, field, hint);
}
