#include "MovraGUIToolkit/Table/SortFilterProxyModel.h"

namespace MovraGUIToolkit {

namespace {

    const int pageRole = Qt::WhatsThisRole;

    // Lists shorter than the column count are the owner's fault; reading past them would crash,
    // so such a column is simply not tested.
    bool isSelectedAll(const std::vector<QStringList>& lists, const std::vector<bool>& selectAll, int column)
    {
        const auto index = static_cast<std::size_t>(column);
        return index >= selectAll.size() || index >= lists.size() || selectAll[index];
    }

    // The one row test, over whatever holds the texts: the source model on the GUI thread, a copy
    // of the rows' texts on a worker.
    template <typename PageText, typename CellText, typename BlankText>
    bool acceptsRow(const CSortFilterProxyModel::Settings& settings, const std::vector<QStringList>& lists, const std::vector<bool>& selectAll,
        PageText pageText, CellText cellText, BlankText blankText)
    {
        if (settings.pageTest && !settings.page.isEmpty() && pageText() != settings.page)
            return false;

        switch (settings.mode) {
        case CSortFilterProxyModel::FilterByTextgroup:
            for (int column = 0; column < settings.columnCount; ++column) {
                if (isSelectedAll(lists, selectAll, column))
                    continue;
                QString text = cellText(column);
                if (text.isEmpty())
                    text = blankText();
                const QStringList& allowed = lists[static_cast<std::size_t>(column)];
                // Column 0 holds the names the user typed a part of; the others hold whole values.
                const bool passes = column == 0 ? !allowed.isEmpty() && allowed.first().contains(text, Qt::CaseSensitive)
                                                : allowed.contains(text, Qt::CaseInsensitive);
                if (!passes)
                    return false;
            }
            return true;
        case CSortFilterProxyModel::FilterByCustomStr:
            // indexIn(), not QString::contains(): that copies the pattern for every cell.
            for (int column = 0; column < settings.columnCount; ++column) {
                if (settings.pattern.indexIn(cellText(column)) != -1)
                    return true;
            }
            return false;
        default:
            return true;
        }
    }

}

// RowTest

bool CSortFilterProxyModel::RowTest::ReadsPageText() const { return settings.pageTest && !settings.page.isEmpty(); }

bool CSortFilterProxyModel::RowTest::ReadsCellTexts() const
{
    if (settings.mode == FilterByCustomStr)
        return settings.columnCount > 0;
    if (settings.mode != FilterByTextgroup)
        return false;
    for (int column = 0; column < settings.columnCount; ++column) {
        if (!isSelectedAll(lists, selectAll, column))
            return true;
    }
    return false;
}

bool CSortFilterProxyModel::RowTest::Accepts(const QString& pageText, const QString* texts, int count) const
{
    return acceptsRow(
        settings, lists, selectAll, [&] { return pageText; }, [&](int column) { return column < count ? texts[column] : QString(); },
        [this] { return blankText; });
}

// CSortFilterProxyModel

CSortFilterProxyModel::CSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

CSortFilterProxyModel::~CSortFilterProxyModel() = default;

void CSortFilterProxyModel::SetPageRole(bool pageTest, const QString& page)
{
    m_settings.pageTest = pageTest;
    if (!page.isEmpty())
        m_settings.page = page;
}

void CSortFilterProxyModel::SetColumnNum(int count) { m_settings.columnCount = count; }

void CSortFilterProxyModel::SetCoustomFilter(FilterMode mode, const QRegExp& pattern)
{
    m_settings.mode = mode;
    if (mode == FilterByCustomStr)
        m_settings.pattern = pattern;
}

QString CSortFilterProxyModel::BlankText() { return tr("(Blank)"); }

CSortFilterProxyModel::RowTest CSortFilterProxyModel::GetRowTest() const { return { m_settings, m_listQstringFilter, m_vsSelectAll, BlankText() }; }

void CSortFilterProxyModel::ReFilter(const QRegExp& pattern, const QVector<bool>& accepted)
{
    m_pAcceptedRows = &accepted;
    setFilterRegExp(pattern);
    // A proxy nobody has asked yet builds its rows lazily: build them now, while the verdicts are at hand.
    rowCount();
    m_pAcceptedRows = nullptr;
}

bool CSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (m_pAcceptedRows && !sourceParent.isValid() && sourceRow < m_pAcceptedRows->size())
        return m_pAcceptedRows->at(sourceRow);

    const QAbstractItemModel* source = sourceModel();
    // Column 0 is read for the page whatever the column count: a missing cell has no page.
    return acceptsRow(
        m_settings, m_listQstringFilter, m_vsSelectAll, [&] { return source->index(sourceRow, 0, sourceParent).data(pageRole).toString(); },
        [&](int column) { return source->index(sourceRow, column, sourceParent).data().toString(); }, &BlankText);
}

// CMutilColumnFilterProxyModel

CMutilColumnFilterProxyModel::CMutilColumnFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

CMutilColumnFilterProxyModel::~CMutilColumnFilterProxyModel() = default;

void CMutilColumnFilterProxyModel::SetCoustomFilter(const QRegExp& pattern) { m_regExpCustom = pattern; }

bool CMutilColumnFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    const int columns = source->columnCount();
    for (int column = 0; column < columns; ++column) {
        if (m_regExpCustom.indexIn(source->index(sourceRow, column, sourceParent).data().toString()) != -1)
            return true;
    }
    return false;
}

}
