#include "Core/TemporaryDataManager.h"

#include <QMutexLocker>
#include <QStringList>

template <> kelui::TemporaryDataManager& kelui::UiSingleton<kelui::TemporaryDataManager>::Instance()
{
    static TemporaryDataManager instance;
    return instance;
}

namespace kelui {

namespace {

    // The key as QSettings reads it: "//a//b/" is "a/b".
    QString normalizedKey(const QString& key) { return key.split(QLatin1Char('/'), Qt::SkipEmptyParts).join(QLatin1Char('/')); }

}

// Qt's settings storage was the home of these values once. On this platform it is a file that
// QSettings opens by name and reads whole: a FIFO swapped in under that name blocked a read, a
// value past the file cap left the store dead for every later process, and the data of a crashed
// process stayed behind. Data meant to live as long as the process lives in it.
TemporaryDataManager::TemporaryDataManager() { SetOrganizationName(QStringLiteral("_Movra_TemporaryData_")); }

TemporaryDataManager::~TemporaryDataManager() { Clear(); }

void TemporaryDataManager::SetValue(const QString& key, const QVariant& value)
{
    const QString normalized = normalizedKey(key);
    const QMutexLocker lock(&m_mutex);
    if (!normalized.isEmpty())
        m_values.insert(normalized, value);
}

QVariant TemporaryDataManager::GetValue(const QString& key, const QVariant& defaultValue) const
{
    const QString normalized = normalizedKey(key);
    const QMutexLocker lock(&m_mutex);
    return m_values.value(normalized, defaultValue);
}

void TemporaryDataManager::RemoveKey(const QString& key)
{
    const QString normalized = normalizedKey(key);
    if (normalized.isEmpty()) {
        Clear();
        return;
    }
    const QMutexLocker lock(&m_mutex);
    m_values.remove(normalized);
    // The keys below the group form one run in the map, from the first at or after "group/".
    const QString group = normalized + QLatin1Char('/');
    auto below = m_values.lowerBound(group);
    while (below != m_values.end() && below.key().startsWith(group))
        below = m_values.erase(below);
}

void TemporaryDataManager::SetOrganizationName(const QString& organizationName) { m_organizationName = organizationName; }

void TemporaryDataManager::Clear()
{
    const QMutexLocker lock(&m_mutex);
    m_values.clear();
}

}
