#ifndef QUILLON_TABBAR_TABSTRIPSHARED_H
#define QUILLON_TABBAR_TABSTRIPSHARED_H

#include <QIcon>
#include <QString>
#include <QVariant>

class QGraphicsScene;
class QMimeData;

namespace kelui {

// What the tab strip's items and scene share: the strip's direction as an item sees it, and the
// payload that carries a tab from one strip to another. The payload's values are dynamic properties
// of the QMimeData, so only a strip of this process can read them.
namespace TabStrip {

    /** The user-data key under which a tab item keeps its data. */
    constexpr int DataKey = 32;

    /** True when the scene is a tab strip laid out in a column; any other scene counts as a row. */
    bool IsVertical(const QGraphicsScene* scene);
    /** True when the scene is a tab strip. */
    bool IsTabScene(const QGraphicsScene* scene);

    struct TabRecord {
        QString text;
        QVariant data;
        int index = -1;
        QString toolTip;
        QIcon icon;
    };

    /** A new payload for the tab; the caller owns it (a QDrag takes it over). */
    QMimeData* CreatePayload(const TabRecord& tab);
    /** The tab a payload carries; the index is the tab's place in its source strip. */
    TabRecord ReadPayload(const QMimeData* payload);
    /** A payload is valid when it carries valid tab data: a tab with null data cannot be dropped. */
    bool IsValidPayload(const QMimeData* payload);
    /** The index of the tab in its source strip; -1 when there is none. */
    int PayloadIndex(const QMimeData* payload);

    /** Marks the payload as refused by the strip it was dropped on, so its source can take the tab back. */
    void MarkRefused(const QMimeData* payload);
    bool IsRefused(const QMimeData* payload);

}

}

#endif
