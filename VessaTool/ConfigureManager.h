#ifndef VESSATOOL_CONFIGUREMANAGER_H
#define VESSATOOL_CONFIGUREMANAGER_H

#include "Core/UiSingleton.h"

#include <QList>
#include <QString>
#include <QVector>

class QTextCodec;

namespace kel {

/** One key of "Setup.xml": the key element's tag name and the text of its "Value" element. */
class Configure {
public:
    Configure() = default;
    virtual ~Configure() = default;

    QString getName() const;
    QString getValue() const;
    void setName(const QString& name);
    void setValue(const QString& value);
    void setNameValue(const QString& name, const QString& value);

private:
    QString m_name;
    QString m_value;
};

/**
 * The tool's settings from "Setup.xml", read once at start-up. A missing or malformed file leaves
 * no entries, and every getter then answers its missing-key value.
 */
class ConfigureManager : public kelui::UiSingleton<ConfigureManager> {
    friend class kelui::UiSingleton<ConfigureManager>;

public:
    enum Key { Translator = 0, Languages, LogLevel, VersionType, PingThread, TaskThread, LogSaveDay, Skin, Filter };

    /** Replaces the entries with the keys of the file; false when it cannot be read. */
    bool load(const QString& path);
    /** Rewrites one key's value in the file last loaded and in memory; false when nothing was written. */
    bool setValue(int key, const QString& value);
    /** The first entry named by the key, or null. */
    Configure* find(int key) const;
    /** The key's name; empty for an index outside the nine keys. */
    QString getKeyName(int key) const;
    /** The value as a decimal integer (0 when not a number), or -1 when the key is missing. */
    int getIntValue(int key) const;

    /** The language id: 0 English, 1 Chinese; 0 when missing. */
    unsigned int getTranslator() const;
    QList<unsigned int> getLanguages() const;
    /** 1 when missing or -1; 0 names one cloud brand, 1 the other. */
    int getVersionType() const;
    int getPingThread() const;
    int getTaskThread() const;
    int getLogSaveDay() const;
    /** True only when the value is the integer 1. */
    bool getFilter() const;
    QTextCodec* getTextCodec() const;
    void clear();

private:
    ConfigureManager();
    ~ConfigureManager() override;

    QVector<Configure*> m_entries;
    QTextCodec* m_codec;
    QString m_path;
};

}

#endif
