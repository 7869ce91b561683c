#include "Core/TemporaryDataManager.h"

#include <QCoreApplication>
#include <QSettings>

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

    std::unique_ptr<QSettings> openSettings(const QString& organizationName)
    {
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

void TemporaryDataManager::SetValue(const QString& key, const QVariant& value) { openSettings(m_organizationName)->setValue(key, value); }

QVariant TemporaryDataManager::GetValue(const QString& key, const QVariant& defaultValue) const
{
    return openSettings(m_organizationName)->value(key, defaultValue);
}

void TemporaryDataManager::RemoveKey(const QString& key) { openSettings(m_organizationName)->remove(key); }

void TemporaryDataManager::SetOrganizationName(const QString& organizationName) { m_organizationName = organizationName; }

void TemporaryDataManager::Clear() { openSettings(m_organizationName)->remove(QString()); }

void TemporaryDataManager::removeEndedProcessesData()
{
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
