#ifndef TESTS_QUILLON_TABBAR_TABSTRIPFIXTURE_H
#define TESTS_QUILLON_TABBAR_TABSTRIPFIXTURE_H

// Mouse events go through the window as the platform delivers them, so a move carries the buttons
// that QTest pressed and a running drag sees it.
#define QTEST_QPA_MOUSE_HANDLING

#include "TabBar/TabScene.h"
#include "TabBar/TabView.h"

#include <QGraphicsObject>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

// A tab strip in its view, with tabs found by the data each test gives them. The view stands at the
// top of a taller window, so a tab pulled out of the strip is still over the window.
struct TabStrip {
    kelui::TabScene scene;
    QWidget window;
    kelui::TabView view { &scene, &window };

    // Icon-only tabs are 72 pixels long whatever the fonts.
    static QIcon icon(const QColor& colour = Qt::darkCyan)
    {
        QPixmap pixmap(32, 32);
        pixmap.fill(colour);
        return QIcon(pixmap);
    }

    int addIconTab(const QString& name, const QString& text = QString()) { return scene.InsertTab(-1, icon(), text, name, false); }

    bool show(int length, int breadth = 56)
    {
        const QSize size = scene.GetLayoutDirect() == kelui::TabScene::LayoutVertical ? QSize(breadth, length) : QSize(length, breadth);
        view.setGeometry(QRect(QPoint(0, 0), size));
        window.resize(size + QSize(80, 80));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        // The tabs learn where their close buttons are when they are painted.
        view.viewport()->repaint();
        return true;
    }

    QGraphicsObject* item(const QVariant& data) const
    {
        const QList<QGraphicsItem*> all = scene.items();
        for (QGraphicsItem* candidate : all) {
            QGraphicsObject* object = candidate->toGraphicsObject();
            if (object && isTab(object) && object->data(32) == data)
                return object;
        }
        return nullptr;
    }

    QGraphicsObject* arrow() const { return itemOfClass("kelui::ArrowItem"); }

    QGraphicsObject* itemOfClass(const char* className) const
    {
        const QList<QGraphicsItem*> all = scene.items();
        for (QGraphicsItem* candidate : all) {
            QGraphicsObject* object = candidate->toGraphicsObject();
            if (object && qstrcmp(object->metaObject()->className(), className) == 0)
                return object;
        }
        return nullptr;
    }

    static bool isTab(const QGraphicsObject* object) { return qstrcmp(object->metaObject()->className(), "kelui::TabItem") == 0; }

    // A point of the viewport over the item, at fractions of its size.
    QPoint over(const QGraphicsItem* target, qreal xFraction = 0.5, qreal yFraction = 0.5) const
    {
        const QRectF bounds = target->sceneBoundingRect();
        return view.mapFromScene(bounds.left() + bounds.width() * xFraction, bounds.top() + bounds.height() * yFraction);
    }

    QPoint overTab(const QVariant& data, qreal xFraction = 0.5, qreal yFraction = 0.5) const { return over(item(data), xFraction, yFraction); }

    QStringList order() const
    {
        QStringList texts;
        for (int index = 0; index < scene.Count(); ++index)
            texts << scene.TabData(index).toString();
        return texts;
    }
};

// The payload a strip makes for a tab it lets go of.
inline QMimeData* tabPayload(const QString& text, const QVariant& data, int index = 0, const QString& tips = QString())
{
    auto* payload = new QMimeData;
    payload->setProperty("TabItemText", text);
    payload->setProperty("TabItemData", data);
    payload->setProperty("TabItemIndex", index);
    payload->setProperty("TabItemTips", tips);
    payload->setImageData(QVariant::fromValue(TabStrip::icon(Qt::darkMagenta)));
    return payload;
}

#endif
