#ifndef QUILLON_CORE_DATAOBJECTMAPPER_H
#define QUILLON_CORE_DATAOBJECTMAPPER_H

#include "quillon_export.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

namespace kelui {

/**
 * Keeps numbered values and writes each into a named property of every object mapped to its
 * number. The objects are not owned; destroyed ones are dropped on the next SetMappedValue().
 */
class QUILLON_EXPORT DataObjectMapper {
public:
    struct ObjectMapperParam {
        quint32 index = UINT32_MAX;
        QByteArray baPropertyName;
        QVariant value;
        QList<QPointer<QObject>> objects;
    };

    /**
     * Maps the object to the index. The first mapping of an index creates its entry with the
     * property name; later ones must give the same name (another name is refused). An object
     * added to an entry that holds a value gets the value at once.
     */
    void AddMapping(unsigned int index, const QByteArray& propertyName, QObject* object);
    /** Removes the index's entry with its value and objects. */
    void RemoveMapping(unsigned int index);
    /** Removes the object from the index's entry. */
    void RemoveMapping(unsigned int index, QObject* object);
    /** Removes the object from every entry. */
    void RemoveMapping(QObject* object);
    /** Empties every entry's object list; the entries keep their names and values. */
    void ClearAllMappingObjects();
    /** Removes every entry. */
    void ClearAllMapping();

    /** Stores the value and writes it into every live object of the entry; false for an unknown index. */
    bool SetMappedValue(unsigned int index, const QVariant& value);
    /** The entry's value, or an invalid QVariant for an unknown index. */
    QVariant GetMappedValue(unsigned int index) const;

private:
    int MappedStructAt(unsigned int index) const;

    QList<ObjectMapperParam> m_mappings;
};

}

#endif
