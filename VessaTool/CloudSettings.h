#ifndef VESSATOOL_CLOUDSETTINGS_H
#define VESSATOOL_CLOUDSETTINGS_H

#include <QString>
#include <QUrl>

namespace VessaTool {

/**
 * Where the cloud services live. load() reads the user's settings file "VessaTool/Cloud.ini" in
 * the settings folder (on Linux $XDG_CONFIG_HOME, else ~/.config), and no other, keys without a
 * group; a file that is no regular file or holds more than kelui::File::DocumentLimit bytes gives
 * the defaults:
 *
 * - BaseUrl: the cloud's web interface, an https address; default "https://www.qubbo.com".
 * - CaFile: a PEM file of authorities trusted besides the system's, for a private server; a
 *   relative path is taken from the program's folder; default none.
 * - TransferTimeout: milliseconds a request may go without progress before it fails; default 30000.
 * - RequestDeadline: milliseconds a request may last in all, however it progresses; default 60000.
 * - OrvantConnectSite, CalvexSite: the brands' web sites holding the terms and privacy pages;
 *   defaults "https://www.orvant-connect.com" and "https://www.calvex.com".
 * - MakerSite: the device maker's web site holding its privacy policy; default
 *   "https://www.orvantis.com".
 *
 * Only https addresses with a host are taken. A base address that is not one is refused (empty,
 * so that nothing is sent); a site that is not one falls back to its default.
 */
class CloudSettings {
public:
    CloudSettings();

    static CloudSettings load();

    /** The base address, or an empty URL when the configured one was refused. */
    QUrl baseUrl() const;
    void setBaseUrl(const QString& address);
    /** The extra authorities' file as an absolute path; empty for none. */
    QString caFile() const;
    void setCaFile(const QString& path);
    int transferTimeout() const;
    /** Values below 1 give the default. */
    void setTransferTimeout(int milliseconds);
    int requestDeadline() const;
    /** Values below 1 give the default. */
    void setRequestDeadline(int milliseconds);
    /** The site of the brand that VersionType @p versionType names: 0 Orvant-Connect, any other Calvex. */
    QUrl brandSite(int versionType) const;
    void setBrandSite(int versionType, const QString& address);
    QUrl makerSite() const;
    void setMakerSite(const QString& address);

    /** The address when it is https with a host and nothing but a path; otherwise an empty URL. */
    static QUrl checkedHttpsUrl(const QString& address);

private:
    QUrl m_baseUrl;
    QString m_caFile;
    int m_transferTimeout;
    int m_requestDeadline;
    QUrl m_orvantConnectSite;
    QUrl m_calvexSite;
    QUrl m_makerSite;
};

}

#endif
