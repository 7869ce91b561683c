#ifndef QUILLON_LINEEDIT_LOCATIONVIEWWIDGET_H
#define QUILLON_LINEEDIT_LOCATIONVIEWWIDGET_H

#include "quillon_export.h"

#include "LineEdit/SearchLineEdit.h"

#include <QAbstractItemView>
#include <QModelIndexList>
#include <QPointer>
#include <QStringList>

namespace kelui {

/**
 * A search edit bound to an item view. The words typed (separated by spaces) are keywords: they
 * are handed to the view's model as horizontal header data of section 0 under FilterKeywordsRole,
 * and the first item of column 0 whose text contains one of them, ignoring case, becomes the
 * view's current item. Each search request (Return or the search button) moves on to the next
 * such item in depth-first order, wrapping at the end.
 */
class QUILLON_EXPORT LocationViewWidget : public SearchLineEdit {
    Q_OBJECT

public:
    explicit LocationViewWidget(QWidget* parent = nullptr);
    ~LocationViewWidget() override;

    /** The view to search, not owned; null is refused. */
    void SetView(QAbstractItemView* view);
    /** Items with valid data under this role are never made current by the search; -1 (the default) excludes none. */
    void SetNotLocationKey(int role);

private Q_SLOTS:
    void OnFilterChanged(const QString& text);
    void OnSearchNext();

private:
    QModelIndexList MatchNext(const QModelIndex& parent, const QStringList& keywords, bool includeCurrent) const;
    QAbstractItemModel* SearchedModel() const;
    bool IsNotLocation(const QModelIndex& index) const;

    QPointer<QAbstractItemView> m_pView;
    int m_iNotLocationRole = -1;
};

}

#endif
