/*
 * Holds where the cloud services are reached, how long a request may take and which extra
 * authorities' file to use. A new object starts from the built-in defaults; load() then hands what
 * it finds in the user's settings file to the same setters that other code would call, so both
 * sources pass the same checks. The https check is shared, but its failure is answered in two
 * ways: the base address becomes empty, while a site returns to its default.
 */
#include "CloudSettings.h"

#include "ToolLogging.h"

#include "Core/File.h"
#include "PublicControlFunc.h"

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace VessaTool {

namespace {

    // In milliseconds; serves the constructor, a key absent from the file, and a value below 1.
    const int DefaultTransferTimeout = 30000;
    // Twice the time-out: a captcha or a result code that still comes after that comes too slowly.
    const int DefaultRequestDeadline = 60000;

    QString defaultBaseUrl() { return QStringLiteral("https://www.qubbo.com"); }

    QString defaultMakerSite() { return QStringLiteral("https://www.orvantis.com"); }

    // Splits the brands as brandSite() does: 0 is one brand, any other number the second.
    QString defaultSite(int versionType)
    {
        return versionType == 0 ? QStringLiteral("https://www.orvant-connect.com") : QStringLiteral("https://www.calvex.com");
    }

}

// m_caFile is not set here: its empty text already stands for no extra file.
CloudSettings::CloudSettings()
    : m_baseUrl(defaultBaseUrl())
    , m_transferTimeout(DefaultTransferTimeout)
    , m_requestDeadline(DefaultRequestDeadline)
    , m_orvantConnectSite(defaultSite(0))
    , m_calvexSite(defaultSite(1))
    , m_makerSite(defaultMakerSite())
{
}

CloudSettings CloudSettings::load()
{
    CloudSettings settings;
    // Qt's settings would open the file the waiting way and read it whole: it is read as the
    // program reads every file, and Qt reads a private copy.
    const QString path = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/VessaTool/Cloud.ini");
    const std::optional<QByteArray> content = kelui::File::ReadRegular(path, kelui::File::DocumentLimit);
    if (!content)
        return settings;
    // Declared before the QSettings object, so it is destroyed after it; the temporary file is
    // removed on destruction.
    QTemporaryFile copy;
    // QSettings opens the copy by its name, so bytes still in this object's buffer would be
    // missing from what it reads; hence the flush.
    if (!copy.open() || copy.write(*content) != content->size() || !copy.flush()) {
        qCWarning(lcCloud) << "The cloud settings cannot be read; the defaults stay:" << copy.errorString();
        return settings;
    }
    const QSettings file(copy.fileName(), QSettings::IniFormat);
    // The default given here covers an absent key only. A line "BaseUrl=" with nothing after it
    // reaches the setter as an empty text and is refused.
    settings.setBaseUrl(file.value(QStringLiteral("BaseUrl"), defaultBaseUrl()).toString());
    settings.setCaFile(file.value(QStringLiteral("CaFile")).toString());
    // Text that is no number, such as "30s", becomes 0 in toInt(), which the setter turns into
    // 30000.
    settings.setTransferTimeout(file.value(QStringLiteral("TransferTimeout"), DefaultTransferTimeout).toInt());
    settings.setRequestDeadline(file.value(QStringLiteral("RequestDeadline"), DefaultRequestDeadline).toInt());
    settings.setBrandSite(0, file.value(QStringLiteral("OrvantConnectSite"), defaultSite(0)).toString());
    settings.setBrandSite(1, file.value(QStringLiteral("CalvexSite"), defaultSite(1)).toString());
    settings.setMakerSite(file.value(QStringLiteral("MakerSite"), defaultMakerSite()).toString());
    return settings;
}

QUrl CloudSettings::baseUrl() const { return m_baseUrl; }

void CloudSettings::setBaseUrl(const QString& address)
{
    m_baseUrl = checkedHttpsUrl(address);
    // Falling back to the public cloud would send a private installation's devices elsewhere.
    if (m_baseUrl.isEmpty())
        qCWarning(lcCloud) << "The cloud address is no https address; nothing will be sent:" << address;
}

QString CloudSettings::caFile() const { return m_caFile; }

// An empty path is kept from GetTargetPathFile(), since empty must go on meaning that there is no
// file.
void CloudSettings::setCaFile(const QString& path) { m_caFile = path.isEmpty() ? QString() : kelui::GetTargetPathFile(path); }

int CloudSettings::transferTimeout() const { return m_transferTimeout; }

void CloudSettings::setTransferTimeout(int milliseconds) { m_transferTimeout = milliseconds > 0 ? milliseconds : DefaultTransferTimeout; }

int CloudSettings::requestDeadline() const { return m_requestDeadline; }

void CloudSettings::setRequestDeadline(int milliseconds) { m_requestDeadline = milliseconds > 0 ? milliseconds : DefaultRequestDeadline; }

QUrl CloudSettings::brandSite(int versionType) const { return versionType == 0 ? m_orvantConnectSite : m_calvexSite; }

void CloudSettings::setBrandSite(int versionType, const QString& address)
{
    QUrl site = checkedHttpsUrl(address);
    if (site.isEmpty()) {
        qCWarning(lcCloud) << "The brand site is no https address; the default stays:" << address;
        // The fallback is looked up with the same versionType, so one brand never gets the other's
        // site.
        site = QUrl(defaultSite(versionType));
    }
    (versionType == 0 ? m_orvantConnectSite : m_calvexSite) = site;
}

QUrl CloudSettings::makerSite() const { return m_makerSite; }

void CloudSettings::setMakerSite(const QString& address)
{
    m_makerSite = checkedHttpsUrl(address);
    if (m_makerSite.isEmpty()) {
        qCWarning(lcCloud) << "The maker's site is no https address; the default stays:" << address;
        m_makerSite = QUrl(defaultMakerSite());
    }
}

QUrl CloudSettings::checkedHttpsUrl(const QString& address)
{
    // Blanks around the address are forgiven, but strict mode makes malformed characters within it
    // invalid instead of repairing them. A port is accepted.
    QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return QUrl();
    QString path = url.path();
    // Addresses that differ just in closing slashes become equal: the path "/api//" ends as
    // "/api", and "/" as an empty path.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path);
    return url;
}

}
