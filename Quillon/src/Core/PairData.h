#ifndef QUILLON_CORE_PAIRDATA_H
#define QUILLON_CORE_PAIRDATA_H

#include "quillon_export.h"

#include <QMetaType>
#include <QVariant>
#include <QVector>

namespace kelui {

/** A key and a value; two pairs are equal when both keys and both values are. */
struct QUILLON_EXPORT PairData {
    PairData() = default;
    PairData(const QVariant& first, const QVariant& second);
    PairData(const PairData& other) = default;
    PairData& operator=(const PairData& other) = default;
    virtual ~PairData();

    bool operator==(const PairData& other) const;

    void SetFirst(const QVariant& value);
    QVariant GetFirst() const;
    void SetSecond(const QVariant& value);
    QVariant GetSecond() const;

    QVariant first;
    QVariant second;
};

/** An ordered list of pairs, one per key as long as only InsertPairData() adds them. */
class QUILLON_EXPORT MultiPairData {
public:
    MultiPairData() = default;
    MultiPairData(const MultiPairData& other) = default;
    MultiPairData& operator=(const MultiPairData& other) = default;
    virtual ~MultiPairData();

    /**
     * Sets the value of the key's pair; an invalid value removes the pair. A key that has no pair
     * yet is appended, even with an invalid value.
     */
    void InsertPairData(const QVariant& key, const QVariant& value);
    /** Removes the key's pair, if any. */
    void RemovePairData(const QVariant& key);
    /** The value of the key's pair, or an invalid QVariant. */
    QVariant GetPairData(const QVariant& key) const;

private:
    int indexOf(const QVariant& key) const;

    QVector<PairData> m_pairs;
};

}

Q_DECLARE_METATYPE(kelui::PairData)
Q_DECLARE_METATYPE(kelui::MultiPairData)

#endif
