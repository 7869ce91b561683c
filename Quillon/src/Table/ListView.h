#ifndef QUILLON_TABLE_LISTVIEW_H
#define QUILLON_TABLE_LISTVIEW_H

#include "quillon_export.h"

#include <QListView>

namespace kelui {

/** A list view with the toolkit's scroll bars; the popup list of the toolkit's combo boxes. */
class QUILLON_EXPORT ListView : public QListView {
    Q_OBJECT

public:
    explicit ListView(QWidget* parent = nullptr);
    ~ListView() override;

    /** Sets the model as QListView does, then emits SignalModelChanged(). */
    void setModel(QAbstractItemModel* model) override;

Q_SIGNALS:
    void SignalModelChanged();
};

}

#endif
