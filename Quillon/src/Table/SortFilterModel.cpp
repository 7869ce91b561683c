/*
 * Decides which source rows a proxy lets through by testing cell text against a pattern. One
 * shared helper reduces a row to three outcomes, and each filter turns the outcome into accept or
 * reject by its own rule. The second model runs the first filter before its own pattern, so a row
 * has to pass both.
 */
#include "Table/SortFilterModel.h"

#include <QRegularExpression>

namespace kelui {

namespace {

    // NoData is kept apart from DoesNotMatch because some filters accept a row without data where
    // they reject one whose text fails.
    enum class RowMatch { NoData, Matches, DoesNotMatch };

    // Whether any cell of the row (column -1) or its key cell has data for the role, and whether
    // such a text contains a match of the pattern; columns are tried from 0 up.
    template <typename Pattern>
    RowMatch matchRow(const QAbstractItemModel* model, int row, const QModelIndex& parent, int keyColumn, int role, const Pattern& pattern)
    {
        // Key column 2 gives the range 2 to 2, and -1 in a model of four columns gives 0 to 3.
        // With no columns last is -1, the loop is skipped and the result is NoData.
        const int first = keyColumn == -1 ? 0 : keyColumn;
        const int last = keyColumn == -1 ? model->columnCount(parent) - 1 : keyColumn;
        bool anyData = false;
        for (int column = first; column <= last; ++column) {
            const QVariant value = model->index(row, column, parent).data(role);
            // Only an invalid value counts as missing: an empty string is data and can make the
            // row DoesNotMatch.
            if (!value.isValid())
                continue;
            anyData = true;
            if (value.toString().contains(pattern))
                return RowMatch::Matches;
        }
        return anyData ? RowMatch::DoesNotMatch : RowMatch::NoData;
    }

}

SortFilterModel::SortFilterModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

SortFilterModel::~SortFilterModel() = default;

void SortFilterModel::SetFilterMode(FilterMode mode) { m_eFilterMode = mode; }

bool SortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // The proxy holds its pattern in one of two forms, whichever was set last; the other reads empty.
    RowMatch match;
    const QRegExp pattern = filterRegExp();
    if (!pattern.isEmpty()) {
        match = matchRow(sourceModel(), sourceRow, sourceParent, filterKeyColumn(), filterRole(), pattern);
    } else {
        const QRegularExpression expression = filterRegularExpression();
        // Without this test an empty expression would match any text, and exclude mode would
        // reject those rows.
        if (expression.pattern().isEmpty())
            return true;
        match = matchRow(sourceModel(), sourceRow, sourceParent, filterKeyColumn(), filterRole(), expression);
    }
    if (filterKeyColumn() == -1) {
        if (match == RowMatch::Matches)
            return m_eFilterMode != FilterExclude;
        return m_eFilterMode != FilterInclude;
    }
    switch (match) {
    case RowMatch::NoData:
        return true;
    case RowMatch::Matches:
        return m_eFilterMode != FilterExclude;
    case RowMatch::DoesNotMatch:
        return m_eFilterMode != FilterInclude;
    }
    return true;
}

SecondarySortFilterModel::SecondarySortFilterModel(QObject* parent)
    : SortFilterModel(parent)
{
}

SecondarySortFilterModel::~SecondarySortFilterModel() = default;

void SecondarySortFilterModel::SetSecondaryFilterRole(int role)
{
    m_iSecondaryFilterRole = role;
    // Rows already filtered would otherwise stay as the old role left them.
    invalidateFilter();
}

void SecondarySortFilterModel::SetSecondaryFilterKeyColumn(int column)
{
    m_iSecondaryKeyColumn = column;
    invalidateFilter();
}

void SecondarySortFilterModel::SetSecondaryFilterRegExp(const QString& pattern)
{
    m_regExpSecondary.setPatternSyntax(QRegExp::RegExp);
    m_regExpSecondary.setPattern(pattern);
    invalidateFilter();
}

bool SecondarySortFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!SortFilterModel::filterAcceptsRow(sourceRow, sourceParent))
        return false;
    if (m_regExpSecondary.isEmpty())
        return true;
    // Comparing with DoesNotMatch lets NoData through, so a row without data for the second role
    // is kept even when all columns are searched.
    return matchRow(sourceModel(), sourceRow, sourceParent, m_iSecondaryKeyColumn, m_iSecondaryFilterRole, m_regExpSecondary) != RowMatch::DoesNotMatch;
}

}
