/*
 * Tells which way a strip runs and moves a tab between strips as a drag payload. CreatePayload()
 * writes a record into a QMimeData as dynamic properties plus image data, and ReadPayload() turns
 * them back into a record. Both use the same key constants, so the two sides must change together.
 * A refusal mark set on that same object is read back by IsRefused().
 */
#include "TabBar/TabStripShared.h"

#include "TabBar/TabScene.h"

#include <QMimeData>

namespace kelui {

namespace TabStrip {

    namespace {
        const char* const textProperty = "TabItemText";
        const char* const dataProperty = "TabItemData";
        const char* const indexProperty = "TabItemIndex";
        const char* const tipsProperty = "TabItemTips";
        const char* const refusedProperty = "TabItemRefused";
    }

    bool IsVertical(const QGraphicsScene* scene)
    {
        const TabScene* tabScene = qobject_cast<const TabScene*>(scene);
        return tabScene && tabScene->GetLayoutDirect() == TabScene::LayoutVertical;
    }

    bool IsTabScene(const QGraphicsScene* scene) { return qobject_cast<const TabScene*>(scene); }

    QMimeData* CreatePayload(const TabRecord& tab)
    {
        auto* payload = new QMimeData;
        payload->setProperty(textProperty, tab.text);
        // Setting a dynamic property to an invalid QVariant removes it, so a tab without data
        // leaves nothing here and IsValidPayload() turns the payload down.
        payload->setProperty(dataProperty, tab.data);
        payload->setProperty(indexProperty, tab.index);
        payload->setProperty(tipsProperty, tab.toolTip);
        payload->setImageData(QVariant::fromValue(tab.icon));
        return payload;
    }

    TabRecord ReadPayload(const QMimeData* payload)
    {
        TabRecord tab;
        if (!payload)
            return tab;
        tab.text = payload->property(textProperty).toString();
        tab.data = payload->property(dataProperty);
        // A missing index must come out as -1; a bare toInt() on the absent property would give 0,
        // the place of the first tab.
        tab.index = PayloadIndex(payload);
        tab.toolTip = payload->property(tipsProperty).toString();
        tab.icon = qvariant_cast<QIcon>(payload->imageData());
        return tab;
    }

    bool IsValidPayload(const QMimeData* payload) { return payload && payload->property(dataProperty).isValid(); }

    int PayloadIndex(const QMimeData* payload)
    {
        const QVariant index = payload ? payload->property(indexProperty) : QVariant();
        return index.isValid() ? index.toInt() : -1;
    }

    void MarkRefused(const QMimeData* payload)
    {
        // Within one process a drop event carries the very object its source strip made; the mark
        // is the only way back to the source, whose QDrag::exec() sees a plain refusal.
        if (payload)
            const_cast<QMimeData*>(payload)->setProperty(refusedProperty, true);
    }

    bool IsRefused(const QMimeData* payload) { return payload && payload->property(refusedProperty).toBool(); }

}

}
