/*
 * Keeps the settings file's keys in memory as name and text pairs and converts them to numbers
 * when asked. A getter passes a key number to find(), which turns it into a tag name through
 * getKeyName() and searches the entries in file order. Writing goes through the file again:
 * setValue() reloads the document, changes one element and saves it, so load() must have succeeded
 * before.
 */
#include "ConfigureManager.h"

#include "Core/GenericDS.h"

#include <QStringList>
#include <QTextCodec>

namespace kel {

QString Configure::getName() const { return m_name; }

QString Configure::getValue() const { return m_value; }

void Configure::setName(const QString& name) { m_name = name; }

void Configure::setValue(const QString& value) { m_value = value; }

void Configure::setNameValue(const QString& name, const QString& value)
{
    m_name = name;
    m_value = value;
}

// Qt owns the codec, so the destructor frees just the entries.
ConfigureManager::ConfigureManager()
    : m_codec(QTextCodec::codecForLocale())
{
}

ConfigureManager::~ConfigureManager() { clear(); }

bool ConfigureManager::load(const QString& path)
{
    // Emptied before reading, so a failed load leaves no entries of an earlier file.
    clear();
    kelui::GenericDS document;
    if (!document.loadXML(path))
        return false;
    // Remembered after a successful read only, as setValue() writes to this path.
    m_path = path;
    for (int i = 0; i < document.GetChildrenCount(); ++i) {
        const kelui::GenericDS key = document.GetChild(i);
        auto* entry = new Configure;
        entry->setNameValue(key.GetName(), key.GetChildByName(QStringLiteral("Value")).GetValue());
        m_entries.append(entry);
    }
    return true;
}

bool ConfigureManager::setValue(int key, const QString& value)
{
    if (m_path.isEmpty())
        return false;
    kelui::GenericDS document;
    if (!document.loadXML(m_path))
        return false;
    const QString name = getKeyName(key);
    bool valueSet = false;
    for (int i = 0; i < document.GetChildrenCount(); ++i) {
        kelui::GenericDS child = document.GetChild(i);
        if (child.GetName() == name) {
            valueSet = child.GetChildByName(QStringLiteral("Value")).SetValue(value);
            // Stops at the first element of that name, the one whose entry find() returns too.
            break;
        }
    }
    if (Configure* entry = find(key))
        entry->setValue(value);
    return valueSet && document.SaveXML(m_path);
}

// The entry stays owned by the manager: clear() or another load() deletes it, so the pointer must
// not be kept across them.
Configure* ConfigureManager::find(int key) const
{
    const QString name = getKeyName(key);
    for (Configure* entry : m_entries) {
        if (entry->getName() == name)
            return entry;
    }
    return nullptr;
}

QString ConfigureManager::getKeyName(int key) const
{
    // Indexed by the enum Key, so both lists must keep the same order: VersionType is 3, and
    // names[3] is "VersionType".
    static const char* const names[] = { "Translator", "Languages", "LogLevel", "VersionType", "PingThread", "TaskThread", "LogSaveDay", "Skin", "Filter" };
    if (key < 0 || key >= int(sizeof names / sizeof names[0]))
        return QString();
    return QString::fromLatin1(names[key]);
}

int ConfigureManager::getIntValue(int key) const
{
    const Configure* entry = find(key);
    return entry ? entry->getValue().toInt() : -1;
}

// Does not use getIntValue(), whose -1 for a missing key would become a huge unsigned id.
unsigned int ConfigureManager::getTranslator() const
{
    const Configure* entry = find(Translator);
    return entry ? entry->getValue().toUInt() : 0;
}

// The value "0,1" gives the ids 0 and 1. A missing key gives an empty list, but an empty value
// gives one id, 0, because split() returns one empty part.
QList<unsigned int> ConfigureManager::getLanguages() const
{
    QList<unsigned int> languages;
    const Configure* entry = find(Languages);
    if (!entry)
        return languages;
    const QStringList parts = entry->getValue().split(QLatin1Char(','));
    for (const QString& part : parts)
        languages.append(part.toUInt());
    return languages;
}

int ConfigureManager::getVersionType() const
{
    const int value = getIntValue(VersionType);
    return value == -1 ? 1 : value;
}

int ConfigureManager::getPingThread() const { return getIntValue(PingThread); }

int ConfigureManager::getTaskThread() const { return getIntValue(TaskThread); }

int ConfigureManager::getLogSaveDay() const { return getIntValue(LogSaveDay); }

bool ConfigureManager::getFilter() const { return getIntValue(Filter) == 1; }

QTextCodec* ConfigureManager::getTextCodec() const { return m_codec; }

void ConfigureManager::clear()
{
    qDeleteAll(m_entries);
    // Without this the freed pointers would stay listed, and the next clear(), at the latest the
    // destructor's, would delete them again.
    m_entries.clear();
}

}
