#ifndef MOVRAGUITOOLKIT_TABLE_SORTFILTERPROXYMODEL_H
#define MOVRAGUITOOLKIT_TABLE_SORTFILTERPROXYMODEL_H

#include "MovraGUIToolkit/Table/PatternSearch.h"
#include "movraguitoolkit_export.h"

#include <QRegExp>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace MovraGUIToolkit {

/**
 * The row filter of the paged tree view: keeps the rows of one page (the page text a row carries
 * in Qt::WhatsThisRole of column 0), and of those the rows whose cells lie in per-column lists of
 * allowed values or in which any cell holds a match of a pattern. Sorts as QSortFilterProxyModel
 * does; sorting and filtering are not dynamic.
 *
 * None of the setters re-filters: the owner does, with setFilterRegExp() (whose pattern, role and
 * key column the row test does not read) or any other invalidation. Rows the source inserts later
 * are tested with the settings of the moment.
 *
 * The column filter's verdict of each top-level row is kept until the source announces a change
 * of that row's texts, rows come, go or move, or the settings or lists differ from those of the
 * verdict: re-filtering for another page or for a sort then reads only the page texts. A change
 * made to an item behind the source's back goes unseen here, as it does in any proxy.
 */
class MOVRAGUITOOLKIT_EXPORT CSortFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    enum FilterMode {
        FilterByTextgroup = 1, ///< per-column lists of allowed values
        FilterByCustomStr = 2, ///< a pattern matched anywhere in any cell
        FilterNone = 6, ///< no column filter; so is any other value
    };

    /** The settings that decide whether a row passes. */
    struct Settings {
        FilterMode mode = FilterNone;
        QRegExp pattern;
        bool pageTest = false;
        QString page;
        int columnCount = 0;
    };

    /**
     * The row test apart from any model, on a copy of a proxy's settings and lists, so that rows
     * can be tested from their texts on another thread.
     */
    struct MOVRAGUITOOLKIT_EXPORT RowTest {
        Settings settings;
        std::vector<QStringList> lists;
        std::vector<bool> selectAll;
        /** Stands for an empty cell, as BlankText() gave it when the copy was made. */
        QString blankText;

        /** The texts the test reads: none, only the page text, or also the cells' display texts. */
        bool ReadsPageText() const;
        bool ReadsCellTexts() const;
        /**
         * The verdict for a row whose column 0 carries pageText and whose columns 0 to
         * settings.columnCount - 1 show texts; cells past count read as empty.
         */
        bool Accepts(const QString& pageText, const QString* texts, int count) const;

        /** The search for settings.pattern, made again when the pattern differs. */
        mutable PatternSearch search;
    };

    explicit CSortFilterProxyModel(QObject* parent = nullptr);
    ~CSortFilterProxyModel() override;

    /** Switches the page test on or off; an empty page keeps the page text set before. */
    void SetPageRole(bool pageTest, const QString& page);
    /** The number of source columns the tests read. */
    void SetColumnNum(int count);
    /** Sets the mode; keeps the pattern only for FilterByCustomStr. */
    void SetCoustomFilter(FilterMode mode, const QRegExp& pattern);

    /** The translated text that stands for an empty cell in the value lists. */
    static QString BlankText();

    /** A copy of the current settings and lists. */
    RowTest GetRowTest() const;
    /**
     * Re-filters as setFilterRegExp(pattern) does, taking the column filter's verdicts of the
     * top-level source rows from accepted, one per row in source order, as madeWith gave them
     * for the rows as they are. Verdicts made with other settings than those in force (the page
     * test apart), or for another number of rows, are not used: the rows are tested as usual.
     */
    void ReFilter(const QRegExp& pattern, const RowTest& madeWith, const QVector<bool>& accepted);

    void setSourceModel(QAbstractItemModel* sourceModel) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    /** The allowed values of each column; a column without an entry counts as all selected. */
    std::vector<QStringList> m_listQstringFilter;
    /** true: the column is not tested; a column without an entry counts as true. */
    std::vector<bool> m_vsSelectAll;

protected:
    bool event(QEvent* event) override;
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& sourceLeft, const QModelIndex& sourceRight) const override;

private:
    struct SortKey;
    const QString* SortText(const QModelIndex& sourceIndex) const;
    bool PassesColumnFilter(int sourceRow, const QModelIndex& sourceParent) const;
    qint8* KeptVerdict(int sourceRow, const QModelIndex& sourceParent) const;
    void ForgetVerdicts();
    void ForgetVerdicts(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    void MakeRoomForVerdicts(const QModelIndex& parent, int first, int last);
    void DropVerdicts(const QModelIndex& parent, int first, int last);

    Settings m_settings;
    PatternSearch m_search;
    // The column filter's verdicts of the top-level source rows (-1 for a row not yet tested),
    // kept while their rows' display texts stay as they were, and the test they are verdicts of:
    // sorting or showing another page tests each row again, and most of those tests would
    // otherwise match a pattern against every cell.
    mutable RowTest m_verdictTest;
    mutable QVector<qint8> m_verdicts;
    QVector<QMetaObject::Connection> m_sourceConnections;
    // While sort() runs: the sort column's value of each top-level source row, read in row order.
    int m_nSortKeyColumn = -1;
    QVector<SortKey> m_sortKeys;
};

/**
 * A proxy that keeps the rows in which the display text of any column holds a match of its
 * pattern; the initial empty pattern keeps every row of a source that has columns. Setting the
 * pattern does not re-filter. Sorting and filtering are not dynamic.
 */
class MOVRAGUITOOLKIT_EXPORT CMutilColumnFilterProxyModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit CMutilColumnFilterProxyModel(QObject* parent = nullptr);
    ~CMutilColumnFilterProxyModel() override;

    void SetCoustomFilter(const QRegExp& pattern);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    QRegExp m_regExpCustom;
    PatternSearch m_search;
};

}

#endif
