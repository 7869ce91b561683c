#include "MovraGUIToolkit/Table/SortFilterProxyModel.h"

#include <QEvent>

#include <utility>

namespace MovraGUIToolkit {

namespace {

    const int pageRole = Qt::WhatsThisRole;
    const qint8 untested = -1;

    // Lists shorter than the column count are the owner's fault; reading past them would crash,
    // so such a column is simply not tested.
    bool isSelectedAll(const std::vector<QStringList>& lists, const std::vector<bool>& selectAll, int column)
    {
        const auto index = static_cast<std::size_t>(column);
        return index >= selectAll.size() || index >= lists.size() || selectAll[index];
    }

    bool readsCellTexts(const CSortFilterProxyModel::Settings& settings, const std::vector<QStringList>& lists, const std::vector<bool>& selectAll)
    {
        if (settings.mode == CSortFilterProxyModel::FilterByCustomStr)
            return settings.columnCount > 0;
        if (settings.mode != CSortFilterProxyModel::FilterByTextgroup)
            return false;
        for (int column = 0; column < settings.columnCount; ++column) {
            if (!isSelectedAll(lists, selectAll, column))
                return true;
        }
        return false;
    }

    // Whether verdicts made by test hold under the settings and lists given: only what the
    // column filter reads counts. Asked for every row tested, so equal lists that are not shared
    // are shared once they have been compared.
    bool sameColumnFilter(CSortFilterProxyModel::RowTest& test, const CSortFilterProxyModel::Settings& settings, const std::vector<QStringList>& lists,
        const std::vector<bool>& selectAll)
    {
        if (test.settings.mode != settings.mode || test.settings.columnCount != settings.columnCount)
            return false;
        if (settings.mode == CSortFilterProxyModel::FilterByCustomStr)
            return test.settings.pattern == settings.pattern;
        if (test.selectAll != selectAll || test.lists.size() != lists.size())
            return false;
        for (std::size_t column = 0; column < lists.size(); ++column) {
            if (test.lists[column].isSharedWith(lists[column]))
                continue;
            if (test.lists[column] != lists[column])
                return false;
            test.lists[column] = lists[column];
        }
        return true;
    }

    template <typename PageText> bool passesPage(const CSortFilterProxyModel::Settings& settings, PageText pageText)
    {
        return !settings.pageTest || settings.page.isEmpty() || pageText() == settings.page;
    }

    // The one column filter, over whatever holds the texts: the source model on the GUI thread,
    // a copy of the rows' texts on a worker.
    template <typename CellText, typename BlankText>
    bool passesColumns(const CSortFilterProxyModel::Settings& settings, const PatternSearch& search, const std::vector<QStringList>& lists,
        const std::vector<bool>& selectAll, CellText cellText, BlankText blankText)
    {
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
                const bool passes
                    = column == 0 ? !allowed.isEmpty() && allowed.first().contains(text, Qt::CaseSensitive) : allowed.contains(text, Qt::CaseInsensitive);
                if (!passes)
                    return false;
            }
            return true;
        case CSortFilterProxyModel::FilterByCustomStr:
            for (int column = 0; column < settings.columnCount; ++column) {
                if (search.FindsIn(cellText(column)))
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

bool CSortFilterProxyModel::RowTest::ReadsCellTexts() const { return readsCellTexts(settings, lists, selectAll); }

bool CSortFilterProxyModel::RowTest::Accepts(const QString& pageText, const QString* texts, int count) const
{
    if (!passesPage(settings, [&] { return pageText; }))
        return false;
    if (settings.mode == FilterByCustomStr && !(search.Pattern() == settings.pattern))
        search = PatternSearch(settings.pattern);
    return passesColumns(
        settings, search, lists, selectAll, [&](int column) { return column < count ? texts[column] : QString(); }, [this] { return blankText; });
}

// CSortFilterProxyModel

struct CSortFilterProxyModel::SortKey {
    // The source index's own identity beside its row and column: a row below the top level may
    // share the number.
    quintptr id = 0;
    bool isText = false;
    QString text;
};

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
    if (mode == FilterByCustomStr && !(m_settings.pattern == pattern)) {
        m_settings.pattern = pattern;
        m_search = PatternSearch(pattern);
    }
}

QString CSortFilterProxyModel::BlankText() { return tr("(Blank)"); }

CSortFilterProxyModel::RowTest CSortFilterProxyModel::GetRowTest() const { return { m_settings, m_listQstringFilter, m_vsSelectAll, BlankText(), m_search }; }

void CSortFilterProxyModel::ReFilter(const QRegExp& pattern, const RowTest& madeWith, const QVector<bool>& accepted)
{
    RowTest test = madeWith;
    const bool current = sourceModel() && accepted.size() == sourceModel()->rowCount() && readsCellTexts(m_settings, m_listQstringFilter, m_vsSelectAll)
        && sameColumnFilter(test, m_settings, m_listQstringFilter, m_vsSelectAll) && test.blankText == BlankText();
    if (current) {
        m_verdictTest = std::move(test);
        m_verdicts.resize(accepted.size());
        for (int row = 0; row < accepted.size(); ++row)
            m_verdicts[row] = accepted.at(row) ? 1 : 0;
    }
    // setFilterRegExp() alone takes out each run of rejected rows by itself and re-indexes the
    // whole mapping after each: quadratic in the rows. Dropped first, the mapping is built again
    // in one pass.
    invalidate();
    setFilterRegExp(pattern);
    // A proxy nobody has asked yet builds its rows lazily: build them now.
    rowCount();
}

void CSortFilterProxyModel::setSourceModel(QAbstractItemModel* sourceModel)
{
    for (const QMetaObject::Connection& connection : qAsConst(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    ForgetVerdicts();
    // Connected before QSortFilterProxyModel's own handlers, so that no verdict of a changed row
    // is left when they test rows again.
    if (sourceModel) {
        using Model = QAbstractItemModel;
        const auto forget = [this] { ForgetVerdicts(); };
        m_sourceConnections = {
            connect(sourceModel, &Model::dataChanged, this,
                QOverload<const QModelIndex&, const QModelIndex&, const QVector<int>&>::of(&CSortFilterProxyModel::ForgetVerdicts)),
            connect(sourceModel, &Model::rowsAboutToBeInserted, this, &CSortFilterProxyModel::MakeRoomForVerdicts),
            connect(sourceModel, &Model::rowsRemoved, this, &CSortFilterProxyModel::DropVerdicts),
            connect(sourceModel, &Model::rowsMoved, this, forget),
            connect(sourceModel, &Model::columnsInserted, this, forget),
            connect(sourceModel, &Model::columnsRemoved, this, forget),
            connect(sourceModel, &Model::columnsMoved, this, forget),
            connect(sourceModel, &Model::layoutChanged, this, forget),
            connect(sourceModel, &Model::modelReset, this, forget),
        };
    }
    QSortFilterProxyModel::setSourceModel(sourceModel);
    // Qt's proxy forgets a destroyed source without a reset: the views over it would go on with
    // indexes into its freed mapping. Connected after Qt's own handler, which has let the source go.
    if (sourceModel)
        m_sourceConnections.append(connect(sourceModel, &QObject::destroyed, this, [this] { setSourceModel(nullptr); }));
}

void CSortFilterProxyModel::sort(int column, Qt::SortOrder order)
{
    // Each comparison would read two cells of the source, at random over all its rows, about
    // log2(rows) times a row: read each top-level row's value once, in row order, instead.
    const QAbstractItemModel* source = sourceModel();
    const int rows = source && column >= 0 ? source->rowCount() : 0;
    m_sortKeys.resize(rows);
    const int role = sortRole();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = source->index(row, column);
        const QVariant value = index.data(role);
        SortKey& key = m_sortKeys[row];
        key.id = index.internalId();
        key.isText = value.userType() == QMetaType::QString;
        key.text = key.isText ? value.toString() : QString();
    }
    m_nSortKeyColumn = column;
    QSortFilterProxyModel::sort(column, order);
    m_nSortKeyColumn = -1;
    m_sortKeys.clear();
}

bool CSortFilterProxyModel::event(QEvent* event)
{
    // A blank cell's verdict was made with the text that stood for it in the language of then.
    if (event->type() == QEvent::LanguageChange)
        ForgetVerdicts();
    return QSortFilterProxyModel::event(event);
}

bool CSortFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    // Column 0 is read for the page whatever the column count: a missing cell has no page. The
    // page is read every time: the paging writes it, and it is quickly compared.
    if (!passesPage(m_settings, [&] { return sourceModel()->index(sourceRow, 0, sourceParent).data(pageRole).toString(); }))
        return false;
    qint8* verdict = KeptVerdict(sourceRow, sourceParent);
    if (verdict && *verdict != untested)
        return *verdict == 1;
    const bool passes = PassesColumnFilter(sourceRow, sourceParent);
    if (verdict)
        *verdict = passes ? 1 : 0;
    return passes;
}

bool CSortFilterProxyModel::lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const
{
    const QString* left = SortText(sourceLeft);
    const QString* right = left ? SortText(sourceRight) : nullptr;
    if (!right)
        return QSortFilterProxyModel::lessThan(sourceLeft, sourceRight);
    // Two texts compare as QSortFilterProxyModel compares them; any other value is left to it.
    return isSortLocaleAware() ? left->localeAwareCompare(*right) < 0 : left->compare(*right, sortCaseSensitivity()) < 0;
}

const QString* CSortFilterProxyModel::SortText(const QModelIndex& sourceIndex) const
{
    const int row = sourceIndex.row();
    if (sourceIndex.column() != m_nSortKeyColumn || row < 0 || row >= m_sortKeys.size() || sourceIndex.model() != sourceModel())
        return nullptr;
    const SortKey& key = m_sortKeys.at(row);
    return key.isText && key.id == sourceIndex.internalId() ? &key.text : nullptr;
}

bool CSortFilterProxyModel::PassesColumnFilter(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    return passesColumns(
        m_settings, m_search, m_listQstringFilter, m_vsSelectAll, [&](int column) { return source->index(sourceRow, column, sourceParent).data().toString(); },
        &BlankText);
}

qint8* CSortFilterProxyModel::KeptVerdict(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid() || !readsCellTexts(m_settings, m_listQstringFilter, m_vsSelectAll))
        return nullptr;
    const int rows = sourceModel()->rowCount();
    if (sourceRow < 0 || sourceRow >= rows)
        return nullptr;
    // Verdicts of other settings, or out of step with the rows (asked between a change's two
    // signals), start again.
    if (!sameColumnFilter(m_verdictTest, m_settings, m_listQstringFilter, m_vsSelectAll)) {
        m_verdictTest = GetRowTest();
        m_verdicts.clear();
    }
    if (m_verdicts.size() != rows)
        m_verdicts.fill(untested, rows);
    return &m_verdicts[sourceRow];
}

void CSortFilterProxyModel::ForgetVerdicts() { m_verdicts.clear(); }

void CSortFilterProxyModel::ForgetVerdicts(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    // The page and the other roles do not enter a verdict; a change that names no role may be any.
    if (!roles.isEmpty() && !roles.contains(Qt::DisplayRole) && !roles.contains(Qt::EditRole))
        return;
    if (topLeft.parent().isValid())
        return;
    const int last = qMin(bottomRight.row(), m_verdicts.size() - 1);
    for (int row = qMax(topLeft.row(), 0); row <= last; ++row)
        m_verdicts[row] = untested;
}

void CSortFilterProxyModel::MakeRoomForVerdicts(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    if (m_verdicts.size() == sourceModel()->rowCount() && first >= 0 && first <= m_verdicts.size())
        m_verdicts.insert(first, last - first + 1, untested);
    else
        ForgetVerdicts();
}

void CSortFilterProxyModel::DropVerdicts(const QModelIndex& parent, int first, int last)
{
    if (parent.isValid())
        return;
    const int count = last - first + 1;
    if (m_verdicts.size() == sourceModel()->rowCount() + count && first >= 0 && last < m_verdicts.size())
        m_verdicts.remove(first, count);
    else
        ForgetVerdicts();
}

// CMutilColumnFilterProxyModel

CMutilColumnFilterProxyModel::CMutilColumnFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(false);
}

CMutilColumnFilterProxyModel::~CMutilColumnFilterProxyModel() = default;

void CMutilColumnFilterProxyModel::SetCoustomFilter(const QRegExp& pattern)
{
    if (m_regExpCustom == pattern)
        return;
    m_regExpCustom = pattern;
    m_search = PatternSearch(pattern);
}

bool CMutilColumnFilterProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QAbstractItemModel* source = sourceModel();
    const int columns = source->columnCount();
    for (int column = 0; column < columns; ++column) {
        if (m_search.FindsIn(source->index(sourceRow, column, sourceParent).data().toString()))
            return true;
    }
    return false;
}

}
