/*
 * Ties a search field to an item view. The filter slot and the search slot both collect their
 * candidates afresh with MatchNext() and then drop items barred by IsNotLocation(), so no result
 * list outlives a call. The place a search has reached is simply the view's current item. The view
 * is held by a guarded pointer, so a destroyed view reads as null.
 */
#include "LineEdit/LocationViewWidget.h"

#include "Table/ItemDataRole.h"

#include <algorithm>

namespace kelui {

namespace {

    // Runs of spaces yield no empty keyword, which contains() would find in every text; an empty
    // input gives an empty list and so no match.
    QStringList keywordsOf(const QString& text) { return text.split(QLatin1Char(' '), Qt::SkipEmptyParts); }

    bool containsKeyword(const QString& text, const QStringList& keywords)
    {
        for (const QString& keyword : keywords) {
            if (text.contains(keyword, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

}

LocationViewWidget::LocationViewWidget(QWidget* parent)
    : SearchLineEdit(parent)
{
    setToolTip(tr("Use space to separate the keywords."));
    connect(this, &SearchLineEdit::SignalFilterChanged, this, &LocationViewWidget::OnFilterChanged);
    connect(this, &SearchLineEdit::SignalSearch, this, &LocationViewWidget::OnSearchNext);
}

LocationViewWidget::~LocationViewWidget() = default;

void LocationViewWidget::SetView(QAbstractItemView* view)
{
    Q_ASSERT_X(view, "LocationViewWidget::SetView", "pView");
    if (!view)
        return;
    m_pView = view;
}

void LocationViewWidget::SetNotLocationKey(int role) { m_iNotLocationRole = role; }

QAbstractItemModel* LocationViewWidget::SearchedModel() const
{
    Q_ASSERT_X(m_pView, "LocationViewWidget", "m_pView");
    return m_pView ? m_pView->model() : nullptr;
}

bool LocationViewWidget::IsNotLocation(const QModelIndex& index) const { return m_iNotLocationRole >= 0 && index.data(m_iNotLocationRole).isValid(); }

void LocationViewWidget::OnFilterChanged(const QString& text)
{
    QAbstractItemModel* const model = SearchedModel();
    if (!model)
        return;

    const QStringList keywords = keywordsOf(text);
    // Sent for an empty list too, in place of the keywords of the previous text.
    model->setHeaderData(0, Qt::Horizontal, keywords, FilterKeywordsRole);

    QModelIndexList candidates = MatchNext(QModelIndex(), keywords, false);
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(), [this](const QModelIndex& index) { return IsNotLocation(index); }), candidates.end());

    // Without a match the view is left with no current item.
    m_pView->setCurrentIndex(QModelIndex());
    if (!candidates.isEmpty())
        m_pView->setCurrentIndex(candidates.first());
}

void LocationViewWidget::OnSearchNext()
{
    QAbstractItemModel* const model = SearchedModel();
    if (!model)
        return;

    // Passing true adds the current item even when its text holds no keyword, so that indexOf()
    // below can find it.
    QModelIndexList candidates = MatchNext(QModelIndex(), keywordsOf(GetCurrentFilterText()), true);
    const QModelIndex current = m_pView->currentIndex();
    // The current item stays in the walk even when it may not be located, so that the search
    // moves on from wherever the user is.
    candidates.erase(
        std::remove_if(candidates.begin(), candidates.end(), [this, &current](const QModelIndex& index) { return index != current && IsNotLocation(index); }),
        candidates.end());
    if (candidates.isEmpty())
        return;

    QModelIndex next;
    if (!current.isValid()) {
        next = candidates.first();
    } else {
        const int position = candidates.indexOf(current);
        // Happens when the current index lies in another column, because MatchNext() collects
        // column 0 only.
        if (position < 0)
            return;
        // Of three candidates, position 0 leads to 1 and position 2 wraps to 0; a lone current
        // item leads to itself.
        next = position == candidates.size() - 1 ? candidates.first() : candidates.at(position + 1);
    }
    m_pView->setCurrentIndex(next);
    m_pView->scrollTo(next, QAbstractItemView::EnsureVisible);
}

// Recurses depth first, a matching item ahead of its children, so the result has the order in
// which a fully expanded tree shows the rows. Rows that a lazy model has not fetched are not
// visited, as nothing here calls fetchMore().
QModelIndexList LocationViewWidget::MatchNext(const QModelIndex& parent, const QStringList& keywords, bool includeCurrent) const
{
    QModelIndexList result;
    const QAbstractItemModel* const model = m_pView ? m_pView->model() : nullptr;
    if (!model)
        return result;

    const QModelIndex current = m_pView->currentIndex();
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (containsKeyword(index.data().toString(), keywords) || (includeCurrent && index == current))
            result.append(index);
        if (model->hasChildren(index))
            result.append(MatchNext(index, keywords, includeCurrent));
    }
    return result;
}

}
