#ifndef QUILLON_CORE_TEMPORARYDATAMANAGER_H
#define QUILLON_CORE_TEMPORARYDATAMANAGER_H

#include "quillon_export.h"

#include "Core/UiSingleton.h"

#include <QMap>
#include <QMutex>
#include <QString>
#include <QVariant>

namespace kelui {

/**
 * Key/value data that lives exactly as long as the process, under the organisation
 * "_Movra_TemporaryData_". Keys are grouped by "/" as in QSettings ("window/x" lies in the group
 * "window"; repeated, leading and trailing slashes do not count). The values are kept in the
 * process's own memory, never in a file: nothing another process put in the settings storage is
 * read, nothing this one stores outlives it, even when it crashes, and no value is too large to
 * read back. The store is empty when created and emptied when destroyed at exit. Any thread may call it.
 */
class QUILLON_EXPORT TemporaryDataManager : public UiSingleton<TemporaryDataManager> {
    friend class UiSingleton<TemporaryDataManager>;

public:
    /** Stores the value under the key; an empty key stores nothing. */
    void SetValue(const QString& key, const QVariant& value);
    /** The stored value, or defaultValue when the key holds none. */
    QVariant GetValue(const QString& key, const QVariant& defaultValue = QVariant()) const;
    /** Removes the key and, for a group key, everything below it; an empty key removes everything. */
    void RemoveKey(const QString& key);

private:
    TemporaryDataManager();
    ~TemporaryDataManager() override;

    void SetOrganizationName(const QString& organizationName);
    void Clear();

    QString m_organizationName;
    mutable QMutex m_mutex;
    QMap<QString, QVariant> m_values;
};

}

template <> QUILLON_EXPORT kelui::TemporaryDataManager& kelui::UiSingleton<kelui::TemporaryDataManager>::Instance();

#endif
