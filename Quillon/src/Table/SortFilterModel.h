#ifndef QUILLON_TABLE_SORTFILTERMODEL_H
#define QUILLON_TABLE_SORTFILTERMODEL_H

#include "quillon_export.h"

#include <QRegExp>
#include <QSortFilterProxyModel>

namespace kelui {

/**
 * A sort and filter proxy that accepts (FilterInclude) or rejects (FilterExclude) the rows whose
 * text contains a match of the filter pattern (set as a QRegExp or as a QRegularExpression, the
 * last one set counting), in the filter key column or, with key column -1,
 * in any column. An empty pattern accepts every row; a mode of neither value accepts every row.
 * With one key column, a row whose key cell has no data for the filter role is accepted in both
 * modes; with every column, a row without any such data is rejected under FilterInclude only.
 * Sorting is not dynamic.
 */
class QUILLON_EXPORT SortFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    // A fixed underlying type: a mode outside the two named ones is a value the filter handles
    // (it filters nothing out), not undefined behaviour.
    enum FilterMode : int {
        FilterInclude = 0,
        FilterExclude = 1,
    };
    Q_ENUM(FilterMode)

    explicit SortFilterModel(QObject* parent = nullptr);
    ~SortFilterModel() override;

    /** Stores the mode only: it applies from the next filtering (a new pattern, key column or role, or invalidateFilter()). */
    void SetFilterMode(FilterMode mode);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    FilterMode m_eFilterMode = FilterInclude;
};

/**
 * A SortFilterModel with a second pattern, role and key column that a row must also match. The
 * second pattern is a case-sensitive regular expression and has no exclude mode; empty, it accepts
 * every row the first filter accepts. Its setters re-filter at once.
 */
class QUILLON_EXPORT SecondarySortFilterModel : public SortFilterModel {
    Q_OBJECT

public:
    explicit SecondarySortFilterModel(QObject* parent = nullptr);
    ~SecondarySortFilterModel() override;

    /** Qt::DisplayRole by default. */
    void SetSecondaryFilterRole(int role);
    /** -1 (every column) by default. */
    void SetSecondaryFilterKeyColumn(int column);
    void SetSecondaryFilterRegExp(const QString& pattern);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int m_iSecondaryFilterRole = Qt::DisplayRole;
    QRegExp m_regExpSecondary;
    int m_iSecondaryKeyColumn = -1;
};

}

#endif
