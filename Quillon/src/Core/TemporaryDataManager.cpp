#include "Core/TemporaryDataManager.h"

#include "Core/CoreLogging.h"
#include "Core/File.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

template <> kelui::TemporaryDataManager& kelui::UiSingleton<kelui::TemporaryDataManager>::Instance()
{
    static TemporaryDataManager instance;
    return instance;
}

namespace kelui {

namespace {

    QString ownGroup() { return QString::number(QCoreApplication::applicationPid()); }

    bool isProcessRunning(qint64 pid)
    {
#ifdef Q_OS_WIN
        HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
        if (!process)
            return GetLastError() == ERROR_ACCESS_DENIED;
        DWORD exitCode = 0;
        const bool running = GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
        CloseHandle(process);
        return running;
#else
        // EPERM: the process exists but belongs to someone else.
        return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
#endif
    }

    // Qt's settings open their file the waiting way and read it whole: with a FIFO or a device in
    // its place the store keeps nothing rather than hang or exhaust the program.
    bool isUsableStorage(const QString& organizationName)
    {
        const QString path
            = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + organizationName + QStringLiteral(".conf");
        const QFileInfo info(path);
        if (!info.exists() && !info.isSymLink())
            return true;
        // Only its kind and size are asked: Qt reads it afterwards.
        QFile file;
        if (!File::OpenRegular(file, path))
            return false;
        if (file.size() > File::DocumentLimit) {
            qCWarning(lcQuillonCore, "Not read: %s holds more than %lld bytes", qUtf8Printable(path), File::DocumentLimit);
            return false;
        }
        return true;
    }

    std::unique_ptr<QSettings> openSettings(const QString& organizationName)
    {
        if (!isUsableStorage(organizationName))
            return nullptr;
        auto settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, organizationName);
        settings->beginGroup(ownGroup());
        return settings;
    }

}

TemporaryDataManager::TemporaryDataManager()
{
    SetOrganizationName(QStringLiteral("_Movra_TemporaryData_"));
    // A crashed process of the same id may have left its data behind.
    Clear();
    removeEndedProcessesData();
}

TemporaryDataManager::~TemporaryDataManager() { Clear(); }

void TemporaryDataManager::SetValue(const QString& key, const QVariant& value)
{
    if (const auto settings = openSettings(m_organizationName))
        settings->setValue(key, value);
}

QVariant TemporaryDataManager::GetValue(const QString& key, const QVariant& defaultValue) const
{
    const auto settings = openSettings(m_organizationName);
    return settings ? settings->value(key, defaultValue) : defaultValue;
}

void TemporaryDataManager::RemoveKey(const QString& key)
{
    if (const auto settings = openSettings(m_organizationName))
        settings->remove(key);
}

void TemporaryDataManager::SetOrganizationName(const QString& organizationName) { m_organizationName = organizationName; }

void TemporaryDataManager::Clear()
{
    if (const auto settings = openSettings(m_organizationName))
        settings->remove(QString());
}

void TemporaryDataManager::removeEndedProcessesData()
{
    if (!isUsableStorage(m_organizationName))
        return;
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, m_organizationName);
    const QStringList groups = settings.childGroups();
    for (const QString& group : groups) {
        bool isProcessId = false;
        const qint64 pid = group.toLongLong(&isProcessId);
        if (isProcessId && pid > 0 && !isProcessRunning(pid))
            settings.remove(group);
    }
}

}
