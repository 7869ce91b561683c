#ifndef QUILLON_CORE_TEMPORARYDATAMANAGER_H
#define QUILLON_CORE_TEMPORARYDATAMANAGER_H

#include "quillon_export.h"

#include "Core/UiSingleton.h"

#include <QString>
#include <QVariant>

namespace kelui {

/**
 * Key/value data that lives as long as the process: kept in the user's native settings storage
 * under the organisation "_Movra_TemporaryData_", in a group of this process's own, so that
 * processes running side by side never see or wipe each other's values. The group is emptied
 * when the store is created and when it is destroyed at exit; groups left behind by processes
 * that no longer run (a crash) are removed when the next process creates its store.
 * Every call opens the settings afresh, so each write is flushed at once. While the settings file
 * is no regular file, or holds more than File::DocumentLimit bytes, nothing is kept and every
 * value reads as its default.
 */
class QUILLON_EXPORT TemporaryDataManager : public UiSingleton<TemporaryDataManager> {
    friend class UiSingleton<TemporaryDataManager>;

public:
    void SetValue(const QString& key, const QVariant& value);
    /** The stored value, or defaultValue when the key holds none. */
    QVariant GetValue(const QString& key, const QVariant& defaultValue = QVariant()) const;
    /** Removes the key and, for a group key, everything below it. */
    void RemoveKey(const QString& key);

private:
    TemporaryDataManager();
    ~TemporaryDataManager() override;

    void SetOrganizationName(const QString& organizationName);
    void Clear();
    void removeEndedProcessesData();

    QString m_organizationName;
};

}

template <> QUILLON_EXPORT kelui::TemporaryDataManager& kelui::UiSingleton<kelui::TemporaryDataManager>::Instance();

#endif
