/*
 * Keeps a list of entries, each joining a number, a property name, the last value and weak
 * pointers to objects. Access by number goes through MappedStructAt(), a linear search whose
 * position holds only until the list changes. AddMapping() must create an entry before
 * SetMappedValue() can store into it; objects that join later receive the stored value.
 */
#include "Core/DataObjectMapper.h"

#include "Core/CoreLogging.h"

#include <algorithm>

namespace kelui {

void DataObjectMapper::AddMapping(unsigned int index, const QByteArray& propertyName, QObject* object)
{
    const int position = MappedStructAt(index);
    if (position < 0) {
        ObjectMapperParam mapping;
        mapping.index = index;
        mapping.baPropertyName = propertyName;
        // A null object still creates the entry, so a value can be stored before any object joins.
        mapping.objects.append(object);
        m_mappings.append(mapping);
        return;
    }

    ObjectMapperParam& mapping = m_mappings[position];
    // Where the assertion is compiled out, the check below still keeps one name per entry.
    Q_ASSERT_X(mapping.baPropertyName == propertyName, "DataObjectMapper::AddMapping", "pStruObjectMapperParam->baPropertyName == baPropertyName");
    if (mapping.baPropertyName != propertyName) {
        qCWarning(lcQuillonCore, "Mapping %u writes property %s, not %s.", index, mapping.baPropertyName.constData(), propertyName.constData());
        return;
    }
    if (!object || mapping.objects.contains(object))
        return;
    mapping.objects.append(object);
    // Until a value is set, joining leaves the object's property untouched.
    if (mapping.value.isValid())
        object->setProperty(mapping.baPropertyName.constData(), mapping.value);
}

void DataObjectMapper::RemoveMapping(unsigned int index)
{
    const int position = MappedStructAt(index);
    if (position >= 0)
        m_mappings.removeAt(position);
}

void DataObjectMapper::RemoveMapping(unsigned int index, QObject* object)
{
    const int position = MappedStructAt(index);
    // One removal is enough, as AddMapping() lists no live object twice; the entry stays even with
    // an empty list.
    if (object && position >= 0)
        m_mappings[position].objects.removeOne(object);
}

void DataObjectMapper::RemoveMapping(QObject* object)
{
    if (!object)
        return;
    for (ObjectMapperParam& mapping : m_mappings)
        mapping.objects.removeOne(object);
}

void DataObjectMapper::ClearAllMappingObjects()
{
    for (ObjectMapperParam& mapping : m_mappings)
        mapping.objects.clear();
}

void DataObjectMapper::ClearAllMapping() { m_mappings.clear(); }

bool DataObjectMapper::SetMappedValue(unsigned int index, const QVariant& value)
{
    const int position = MappedStructAt(index);
    if (position < 0)
        return false;
    ObjectMapperParam& mapping = m_mappings[position];
    mapping.value = value;
    mapping.objects.erase(
        std::remove_if(mapping.objects.begin(), mapping.objects.end(), [](const QPointer<QObject>& object) { return object.isNull(); }), mapping.objects.end());
    // A copy: a property change may run code that edits this mapper.
    const QList<QPointer<QObject>> objects = mapping.objects;
    // Copied too, since the entry itself may be removed during the loop.
    const QByteArray propertyName = mapping.baPropertyName;
    for (const QPointer<QObject>& object : objects) {
        // An earlier setProperty() may have destroyed this object, which makes its QPointer null.
        if (object)
            object->setProperty(propertyName.constData(), value);
    }
    return true;
}

QVariant DataObjectMapper::GetMappedValue(unsigned int index) const
{
    const int position = MappedStructAt(index);
    return position >= 0 ? m_mappings.at(position).value : QVariant();
}

// With entries numbered 7 and 3, index 3 gives position 1 and index 5 gives -1.
int DataObjectMapper::MappedStructAt(unsigned int index) const
{
    const auto mapping = std::find_if(m_mappings.cbegin(), m_mappings.cend(), [index](const ObjectMapperParam& candidate) { return candidate.index == index; });
    return mapping != m_mappings.cend() ? static_cast<int>(mapping - m_mappings.cbegin()) : -1;
}

}
