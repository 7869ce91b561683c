#ifndef QUILLON_COMBOBOX_FILTERVIEWCONTAINER_H
#define QUILLON_COMBOBOX_FILTERVIEWCONTAINER_H

#include "quillon_export.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QWidget>

namespace kelui {

/**
 * The popup frame of the location combo boxes: an item view, owned by the container, under an
 * optional keyword field that searches it. Opened as a popup of a combo box, a press outside
 * closes it without the press opening the popup again.
 */
class QUILLON_EXPORT FilterViewContainer : public QWidget {
    Q_OBJECT

public:
    FilterViewContainer(QAbstractItemView* view, bool showFilter, QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~FilterViewContainer() override;

    /** Takes the view over and deletes the one it replaces; null, or the current view, changes nothing. */
    void SetView(QAbstractItemView* view);
    QAbstractItemView* View() const;
    /** Empties the keyword field, if there is one. */
    void ClearFilterText();

Q_SIGNALS:
    void SignalPressed(const QModelIndex& index);
    void SignalClicked(const QModelIndex& index);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QPointer<QAbstractItemView> m_pView;
    bool m_bShowFilter;
};

}

#endif
