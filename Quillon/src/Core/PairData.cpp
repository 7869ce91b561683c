/*
 * Keeps pairs of variants in a vector, where inserting, removing and reading by key each start
 * with the same linear search for the key's position.
 */
#include "Core/PairData.h"

#include <algorithm>

namespace kelui {

PairData::PairData(const QVariant& first, const QVariant& second)
    : first(first)
    , second(second)
{
}

PairData::~PairData() = default;

bool PairData::operator==(const PairData& other) const { return first == other.first && second == other.second; }

void PairData::SetFirst(const QVariant& value) { first = value; }

QVariant PairData::GetFirst() const { return first; }

void PairData::SetSecond(const QVariant& value) { second = value; }

QVariant PairData::GetSecond() const { return second; }

MultiPairData::~MultiPairData() = default;

void MultiPairData::InsertPairData(const QVariant& key, const QVariant& value)
{
    const int index = indexOf(key);
    // A missing key is handled before the value's validity is looked at. Comparing through at()
    // first means that setting an equal value does not detach a vector shared with a copy.
    if (index < 0)
        m_pairs.append(PairData(key, value));
    else if (!value.isValid())
        m_pairs.remove(index);
    else if (m_pairs.at(index).second != value)
        m_pairs[index].second = value;
}

void MultiPairData::RemovePairData(const QVariant& key)
{
    const int index = indexOf(key);
    if (index >= 0)
        m_pairs.remove(index);
}

QVariant MultiPairData::GetPairData(const QVariant& key) const
{
    const int index = indexOf(key);
    // A pair stored with an invalid value reads the same as a missing key.
    return index >= 0 ? m_pairs.at(index).second : QVariant();
}

int MultiPairData::indexOf(const QVariant& key) const
{
    // The first match wins: among keys a, b, c, looking for c gives 2 and for d gives -1.
    const auto pair = std::find_if(m_pairs.cbegin(), m_pairs.cend(), [&key](const PairData& candidate) { return candidate.first == key; });
    return pair != m_pairs.cend() ? static_cast<int>(pair - m_pairs.cbegin()) : -1;
}

}
