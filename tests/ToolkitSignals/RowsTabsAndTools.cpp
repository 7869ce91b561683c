/*
 * Builds a table of test rows for tool boxes, tab strips, tool bars, layout dialogs and charts. A
 * row starts from a factory that makes its widget inside a Case; many rows add actions that make a
 * named signal fire, actions that change the object, a state check, or a probe that calls its
 * getters. Factories hand objects to the Case by name, and later steps read them back, as dragOut
 * does with "view". The helpers ahead of tabRows fake mouse and drag input and find tab items by
 * class name. Where an action has two steps, the first can emit a signal whose receiver ends the
 * object, so several of them ask c.alive() before going on.
 */
#include "Drives.h"
#include "Rows.h"

#include "ChartWidget/MainChartStatistic.h"
#include "ChartWidget/VCAChartWidget.h"
#include "ChartWidget/VQDChartWidget.h"
#include "Dialogs/WarnDlg.h"
#include "PublicControlFunc.h"
#include "TabBar/TabBar.h"
#include "TabBar/TabScene.h"
#include "TabBar/TabView.h"
#include "TabBar/TabWidget.h"
#include "ToolBar/PlayWndToolBar.h"
#include "ToolBox/CToolBoxButton.h"
#include "ToolBox/CustomToolBox.h"
#include "ToolBox/ToolBox.h"
#include "WidgetLayout/CustomLayout/ConfigurableLayoutWidget.h"
#include "WidgetLayout/CustomLayout/CustomLayoutEdit.h"
#include "WidgetLayout/CustomLayout/LayoutNameEdit.h"
#include "WidgetLayout/SelectCutNum.h"
#include "WidgetLayout/WidgetLayoutMgr.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include <algorithm>

namespace signalharness {

namespace {

    using namespace kelui;

    // Picks by position in findChildren's result, which follows the object tree and need not be
    // the order on screen. An index past the end gives nullptr; a negative one is not checked, so
    // callers pass zero or more.
    CToolBoxButton* header(CustomToolBox* box, int index)
    {
        const QList<CToolBoxButton*> headers = box->findChildren<CToolBoxButton*>(QStringLiteral("qmo_CustomToolBox_toolboxbutton"));
        return index < headers.size() ? headers.at(index) : nullptr;
    }

    // The headers a user sees are the box's items, once each, in their order.
    void expectHeadersOfTheItems(Case&, CustomToolBox* box)
    {
        // isVisibleTo(box) asks whether a header would show if the box did, so a hidden window
        // does not empty the list. Headers hidden on their own account are left out here, just as
        // invisible items are left out of the other list below.
        QList<CToolBoxButton*> shown;
        for (CToolBoxButton* header : box->findChildren<CToolBoxButton*>(QStringLiteral("qmo_CustomToolBox_toolboxbutton"))) {
            if (header->isVisibleTo(box))
                shown << header;
        }
        // The object tree keeps children in its own order, so a header inserted in front may come
        // late in it; its height on screen gives the real place. y() is relative to the parent, so
        // this holds as long as the headers share one.
        std::sort(shown.begin(), shown.end(), [](const CToolBoxButton* above, const CToolBoxButton* below) { return above->y() < below->y(); });
        QStringList texts;
        for (const CToolBoxButton* header : qAsConst(shown))
            texts << header->text();
        QStringList items;
        for (int index = 0; index < box->GetItemCount(); ++index) {
            if (box->IsItemVisible(index))
                items << box->GetItemText(index);
        }
        // Comparing whole lists checks number, order and text at once. With "In front" inserted
        // before First and Second, both lists have to read In front, First, Second; a header left
        // behind by a removed item makes the first list longer and fails.
        QCOMPARE(texts, items);
    }

    // The factories add their items before the rows' actions run, so each action has something to
    // work on. The name given to c.refer is the one the row repeats in refers, and the two have to
    // stay the same.
    QVector<Row> toolBoxRows()
    {
        return {
            RowOf<ToolBox>([](Case& c) {
                auto* box = new ToolBox(c.window());
                auto* page = new QLabel(QStringLiteral("page"));
                box->addItem(page, QStringLiteral("Page"));
                c.refer("page", page);
                return box;
            })
                .refers({ "page" })
                .drive("SingnalItemInserted(int)", [](Case&, ToolBox* box) { box->addItem(new QLabel(QStringLiteral("more")), QStringLiteral("More")); })
                .probe([](ToolBox* box) {
                    // The answers are dropped: the calls are there to run the getters, not to
                    // check what they return.
                    box->count();
                    box->currentWidget();
                }),
            RowOf<CustomToolBox>([](Case& c) {
                auto* box = new CustomToolBox(c.window());
                auto* page = new QLabel(QStringLiteral("first page"));
                box->AddItem(page, QStringLiteral("First"));
                box->AddItem(new QLabel(QStringLiteral("second page")), QStringLiteral("Second"));
                // Only index 1 is expanded by a call here; the action for SignalExpandOrCollapse
                // then asks for index 0.
                box->SetExpandOrCollapseIndex(1, true);
                c.refer("page", page);
                // Showing the window lets the layout place the headers, and
                // expectHeadersOfTheItems sorts them by that place.
                c.show();
                return box;
            })
                .refers({ "page" })
                .drive({ "SignalClickedItem(int)", "SignalClickedItem(int,bool)" }, [](Case&, CustomToolBox* box) { click(header(box, 0)); })
                .drive("SignalExpandOrCollapse(int,bool)", [](Case&, CustomToolBox* box) { box->SetExpandOrCollapseIndex(0, true); })
                .drive("SingnalItemInserted(int)",
                    [](Case&, CustomToolBox* box) { box->InsertItem(0, new QLabel(QStringLiteral("inserted")), QStringLiteral("Inserted")); })
                .reenter("removes the first item", [](Case&, CustomToolBox* box) { box->RemoveItem(0); })
                .reenter("inserts an item in front",
                    [](Case&, CustomToolBox* box) { box->InsertItem(0, new QLabel(QStringLiteral("in front")), QStringLiteral("In front")); })
                .reenter("collapses the first item", [](Case&, CustomToolBox* box) { box->SetExpandOrCollapseIndex(0, false); })
                .expect(&expectHeadersOfTheItems)
                .probe([](CustomToolBox* box) {
                    // The count is read again on each turn, and a box with no items left skips the
                    // body, so no getter is asked for an index the box does not have.
                    for (int index = 0; index < box->GetItemCount(); ++index) {
                        box->IsExpanded(index);
                        box->GetWidget(index);
                        box->IsItemEnabled(index);
                        box->IsItemVisible(index);
                        box->GetItemText(index);
                        box->GetItemIcon(index);
                        box->GetItemToolTip(index);
                    }
                }),
            RowOf<CToolBoxButton>([](Case& c) { return new CToolBoxButton(c.window()); }).probe([](CToolBoxButton* button) { button->IsSelected(); }),
        };
    }

    // The tab items are the scene's own: found by class, their signals emitted by name, as their
    // mouse handling would. The scene's dispatch of a graphics mouse event goes on with the scene,
    // so a receiver deleting it there cannot be survived, while the toolkit's part must.
    QList<QGraphicsObject*> tabItems(TabScene* scene)
    {
        // The result is in stacking order, not tab order; callers that need positions sort it by
        // x() themselves. Items that are no QGraphicsObject give a null pointer and are skipped,
        // and the class name has to match exactly, so a subclass with a meta-object of its own
        // would not be found.
        QList<QGraphicsObject*> tabs;
        for (QGraphicsItem* item : scene->items(Qt::AscendingOrder)) {
            QGraphicsObject* object = item->toGraphicsObject();
            if (object && qstrcmp(object->metaObject()->className(), "kelui::TabItem") == 0)
                tabs << object;
        }
        return tabs;
    }

    // Key 32 is where a tab item holds the value that the scene returns from TabData, as
    // expectTabs checks. If two tabs hold equal data the lowest in the stacking order wins, and
    // nullptr means that no tab has it, which callers test because a tab may have gone.
    QGraphicsObject* tabWithData(TabScene* scene, const QVariant& data)
    {
        for (QGraphicsObject* tab : tabItems(scene)) {
            if (tab->data(32) == data)
                return tab;
        }
        return nullptr;
    }

    // sendEvent delivers before it returns, so the event can live on the stack. The widget passed
    // in is a view's viewport, as it would be for an event that a view sends to its scene.
    void sendSceneMouse(TabScene* scene, QEvent::Type type, const QPointF& at, QWidget* widget)
    {
        QGraphicsSceneMouseEvent event(type);
        event.setScenePos(at);
        event.setScreenPos(at.toPoint());
        event.setButton(Qt::LeftButton);
        // buttons() is the state after the event, so a release has none held, while button() still
        // names the left one.
        event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::LeftButton);
        event.setButtonDownScenePos(Qt::LeftButton, at);
        event.setWidget(widget);
        QCoreApplication::sendEvent(scene, &event);
    }

    // A tab pulled down out of the strip: offscreen, its drag ends at once with nobody taking it.
    void dragOut(Case& c, TabScene* scene)
    {
        // "c" is the data of one of the four tabs the scene row's factory inserts, and "view" is
        // the name it gave the view. With either missing nothing is sent, so the row's signal is
        // not driven.
        QGraphicsObject* tab = tabWithData(scene, QStringLiteral("c"));
        auto* view = qobject_cast<TabView*>(c.referent("view"));
        if (!tab || !view)
            return;
        // The centre is copied before the press, so the tab need not exist any more when the move
        // is sent.
        const QPointF centre = tab->sceneBoundingRect().center();
        sendSceneMouse(scene, QEvent::GraphicsSceneMousePress, centre, view->viewport());
        // The press may already have ended the scene. The move goes 200 below the tab's centre,
        // well clear of a view that is 56 high.
        if (c.alive())
            sendSceneMouse(scene, QEvent::GraphicsSceneMouseMove, centre + QPointF(0, 200), view->viewport());
    }

    // A tab of another strip dragged in and dropped on the tab of that data.
    void dropTab(TabScene* scene, const QVariant& on)
    {
        // The tab's details travel as dynamic properties of the mime object, not as mime formats,
        // so the property names are the contract with the scene. The picture is a QIcon wrapped in
        // a QVariant, and a reader has to take it out as a QIcon.
        QMimeData payload;
        payload.setProperty("TabItemText", QStringLiteral("Dropped"));
        payload.setProperty("TabItemData", QStringLiteral("dropped"));
        payload.setProperty("TabItemIndex", 0);
        payload.setProperty("TabItemTips", QString());
        QPixmap picture(32, 32);
        picture.fill(Qt::darkMagenta);
        payload.setImageData(QVariant::fromValue(QIcon(picture)));
        QGraphicsSceneDragDropEvent enter(QEvent::GraphicsSceneDragEnter);
        enter.setMimeData(&payload);
        enter.setPossibleActions(Qt::MoveAction);
        enter.setProposedAction(Qt::MoveAction);
        // The enter event may lead to the scene's deletion; the QPointer then turns null and the
        // lookup below is skipped instead of running on a dead scene.
        const QPointer<TabScene> alive(scene);
        QCoreApplication::sendEvent(scene, &enter);
        // No drop event is sent: the tab's own signal stands in for it. The direct connection runs
        // the receivers before this returns, while payload and enter are still on the stack, so a
        // pointer to the mime data taken during the enter is still good.
        if (QGraphicsObject* tab = alive ? tabWithData(scene, on) : nullptr)
            QMetaObject::invokeMethod(tab, "SignalDragDropItem", Qt::DirectConnection, Q_ARG(int, 0), Q_ARG(bool, true));
    }

    // More tabs than the strip has room for: true once the last one is hidden.
    bool showSomeHidden(Case& c, TabScene* scene)
    {
        // alive() is tested first, since an added tab may end the scene and the later tests would
        // touch it. If the strip had room for six, the four tabs would grow as 4 of 4, 5 of 5, 6
        // of 6 and stop at 6 of 7. The limit of 40 ends the loop when no tab is ever hidden, and
        // the result is then false.
        for (int added = 0; c.alive() && added < 40 && scene->CurrentShowTabNum() >= scene->Count(); ++added)
            scene->AddTab(QStringLiteral("Tab with a long title %1").arg(added));
        return c.alive() && scene->CurrentShowTabNum() < scene->Count();
    }

    // One flat colour, so the picture looks the same at whatever point it is sampled or however it
    // is stretched; expectTabs compares an exact pixel.
    QPixmap filled(const QColor& colour)
    {
        QPixmap picture(8, 8);
        picture.fill(colour);
        return picture;
    }

    // Both colours are opaque, so they come through the premultiplied image in expectTabs
    // unchanged. That check compares with the selected colour only; the other one just has to
    // differ from it.
    const QColor selectedColour(200, 0, 0);
    const QColor unselectedColour(0, 0, 200);

    // What the strip shows: every tab the scene holds is a tab of the strip, the shown ones stand
    // in index order, and the one drawn selected is the current tab, the one the strip reported last.
    void expectTabs(Case& c, TabScene* scene)
    {
        // Counts hidden tabs too, so an item left in the scene after its tab was removed fails
        // here. A failing QCOMPARE returns from this function, and the later checks can rely on
        // the earlier ones.
        const QList<QGraphicsObject*> items = tabItems(scene);
        QCOMPARE(items.size(), scene->Count());
        QList<QGraphicsObject*> shown;
        for (QGraphicsObject* tab : items) {
            if (tab->isVisible())
                shown << tab;
        }
        // tabItems gives stacking order, so the position from left to right has to come from x().
        std::sort(shown.begin(), shown.end(), [](const QGraphicsObject* left, const QGraphicsObject* right) { return left->x() < right->x(); });
        // A negative number of shown tabs is not compared.
        if (scene->CurrentShowTabNum() >= 0)
            QCOMPARE(shown.size(), scene->CurrentShowTabNum());
        // Place i in the strip has to hold the data of scene index i, so the shown tabs are the
        // first ones of the scene and the hidden ones the last. With 6 of 7 shown, index 6 is the
        // hidden one.
        for (int index = 0; index < shown.size(); ++index)
            QCOMPARE(shown.at(index)->data(32), scene->TabData(index));
        // An empty scene has no current tab and nothing to draw, so the check ends here.
        if (scene->Count() == 0) {
            QCOMPARE(scene->CurrentIndex(), -1);
            return;
        }
        // Tabs without a current one are accepted, and then there is no selection to look for.
        if (scene->CurrentIndex() < 0)
            return;
        QVERIFY(scene->CurrentIndex() < scene->Count());
        // The factory starts this record; it is invalid when no change has been reported since,
        // and only the scene's own index is then used.
        const QVariant reported = lastRecorded(c, "current tab");
        if (reported.isValid())
            QCOMPARE(reported.toInt(), scene->CurrentIndex());
        // The image has the size of the scene's rectangle, so the scene is drawn at its own scale
        // and a scene point becomes a pixel by subtracting the rectangle's top left corner.
        QImage drawn(scene->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&drawn);
            scene->render(&painter, QRectF(drawn.rect()), scene->sceneRect());
        }
        for (int index = 0; index < shown.size(); ++index) {
            // Samples 6 in from the tab's left edge at half its height. For a tab at x 100 in a
            // scene whose rectangle starts at -10, that is pixel column 116.
            const QPointF inside = shown.at(index)->mapToScene(QPointF(6, shown.at(index)->boundingRect().height() / 2)) - scene->sceneRect().topLeft();
            const QColor colour = drawn.pixelColor(inside.toPoint());
            // Checks both ways: with index 2 current out of four shown, tab 2 has to have the
            // selected colour and tabs 0, 1 and 3 must not. If the current tab is hidden, no shown
            // tab may have it.
            QCOMPARE(colour == selectedColour, index == scene->CurrentIndex());
        }
    }

    // The scene's row carries nearly all the work. The view's row only swaps the roles, and the
    // last two rows just construct their widgets.
    QVector<Row> tabRows()
    {
        RowOf<TabScene> scene([](Case& c) {
            // The scene's parent is the case's keeper and the view's is the window, so the two do
            // not hang on the same parent.
            auto* scene = new TabScene(c.keeper());
            scene->SetSelPixmap(filled(selectedColour));
            scene->SetUnSelPixmap(filled(unselectedColour));
            // The texts are left empty; the name goes in as the tab's data, which is what the
            // actions below look tabs up by.
            for (const char* name : { "a", "b", "c", "d" })
                scene->InsertTab(-1, QIcon(filled(Qt::darkCyan)), QString(), QString::fromLatin1(name), false);
            // Recording starts after the four insertions, so whatever they emitted is not in it.
            record(c, scene, SIGNAL(SignalCurrentChanged(int)), "current tab");
            auto* view = new TabView(scene, c.window());
            // The width of 400 limits how many tabs have room, which showSomeHidden depends on.
            view->setGeometry(0, 0, 400, 56);
            c.refer("view", view);
            c.show();
            // repaint() paints at once instead of waiting for the event loop, so the view has been
            // drawn before an action runs.
            view->viewport()->repaint();
            return scene;
        });
        scene.unparented().refers({ "view" });
        scene
            .drive("SignalCurrentChanged(int)", [](Case&, TabScene* scene) { scene->SetCurrentIndex(2); })
            // The layout after a removal reports the current tab, and then the tab before it becomes current.
            .via(
                "SignalCurrentChanged(int)", "a tab before the current one removed",
                [](Case& c, TabScene* scene) {
                    // Removing index 1 while index 2 is current shifts the current tab down, so
                    // the strip has to work out its current index afresh. Setting the index may
                    // already end the scene, hence the test before the removal.
                    scene->SetCurrentIndex(2);
                    if (c.alive())
                        scene->RemoveTab(1);
                },
                2)
            .via("SignalCurrentChanged(int)", "its tab's selection",
                [](Case&, TabScene* scene) {
                    if (QGraphicsObject* tab = tabWithData(scene, QStringLiteral("b")))
                        QMetaObject::invokeMethod(tab, "SignalItemSelected", Qt::DirectConnection);
                })
            .via(
                "SignalCurrentChanged(int)", "a tab inserted after one is current",
                [](Case& c, TabScene* scene) {
                    // Index 1 is made current first so that the insertion at 0 pushes the current
                    // tab along.
                    scene->SetCurrentIndex(1);
                    if (c.alive())
                        scene->InsertTab(0, QIcon(), QString(), QStringLiteral("e"), false);
                },
                2)
            .drive("SignalTabDuplicateSelected(int)",
                [](Case&, TabScene* scene) {
                    // The tab is looked up through the current index, not by a fixed name, so the
                    // selection is sure to hit the one that is already current.
                    scene->SetCurrentIndex(1);
                    if (QGraphicsObject* tab = tabWithData(scene, scene->TabData(scene->CurrentIndex())))
                        QMetaObject::invokeMethod(tab, "SignalItemSelected", Qt::DirectConnection);
                })
            .drive("SignalTabAboutToClose(int)",
                [](Case&, TabScene* scene) {
                    if (QGraphicsObject* tab = tabWithData(scene, QStringLiteral("b")))
                        QMetaObject::invokeMethod(tab, "SignalCloseTabItem", Qt::DirectConnection);
                })
            .drive("SignalTabMoved(int,int)", [](Case&, TabScene* scene) { scene->SetTabFixed(2, true); })
            .via("SignalTabMoved(int,int)", "a fixed tab inserted",
                [](Case&, TabScene* scene) { scene->InsertTab(-1, QIcon(), QStringLiteral("Fixed"), QStringLiteral("fixed"), true); })
            .via("SignalTabMoved(int,int)", "a hidden tab made current",
                [](Case& c, TabScene* scene) {
                    // The last index is a hidden tab once showSomeHidden is true, because the
                    // hidden ones come last; without one hidden there would be nothing to bring
                    // into the strip.
                    if (showSomeHidden(c, scene))
                        scene->SetCurrentIndex(scene->Count() - 1);
                })
            .via("SignalTabMoved(int,int)", "a hidden tab chosen from the list",
                [](Case& c, TabScene* scene) {
                    if (!showSomeHidden(c, scene))
                        return;
                    // The arrow's list holds every tab, the hidden ones last.
                    for (QWidget* top : QApplication::topLevelWidgets()) {
                        // A menu is a window of its own, so it turns up among the top-level
                        // widgets without access to the scene's members. Several menus may exist:
                        // the right one is known by its last action holding the last tab's index,
                        // 6 for seven tabs. The isEmpty test has to come first, as last() needs a
                        // non-empty list.
                        auto* list = qobject_cast<QMenu*>(top);
                        if (list && !list->actions().isEmpty() && list->actions().last()->data().toInt() == scene->Count() - 1) {
                            // Triggers the action without opening the menu, which would wait for a
                            // user. The return matters, since the list being walked is a copy
                            // whose widgets the receivers may have deleted.
                            list->actions().last()->trigger();
                            return;
                        }
                    }
                })
            .drive("SignalDragLeaveTabBar()", [](Case& c, TabScene* scene) { dragOut(c, scene); })
            .drive("SignalDragOutTabBar()", [](Case& c, TabScene* scene) { dragOut(c, scene); })
            .drive("SignalTabDragAdded(int)", [](Case&, TabScene* scene) { dropTab(scene, QStringLiteral("b")); })
            .unreachable("SignalBeginDrag(int)", "the scene declares it and never emits it");
        // These change the tabs or the current index, the very state that expectTabs compares.
        scene.reenter("removes the current tab", [](Case&, TabScene* scene) { scene->RemoveTab(scene->CurrentIndex()); })
            .reenter("inserts a tab in front", [](Case&, TabScene* scene) { scene->InsertTab(0, QIcon(), QString(), QStringLiteral("inserted"), false); })
            .reenter("makes the last tab current", [](Case&, TabScene* scene) { scene->SetCurrentIndex(scene->Count() - 1); })
            .expect(&expectTabs);
        // The getters also have to cope with unusual moments: TabText(0) is asked even of an empty
        // scene, and the drag-out getters without a drag having taken place.
        scene.probe([](TabScene* scene) {
            scene->Count();
            scene->CurrentIndex();
            scene->CurrentShowTabNum();
            scene->TabText(0);
            scene->GetDragOutTabData();
            scene->GetDragOutTab();
        });

        // Here the view is the object under test and the scene the one it refers to, the reverse
        // of the row above.
        RowOf<TabView> view([](Case& c) {
            auto* scene = new TabScene(c.keeper());
            scene->AddTab(QStringLiteral("One"));
            auto* view = new TabView(scene, c.window());
            c.refer("scene", scene);
            c.show();
            return view;
        });
        view.refers({ "scene" }).probe([](TabView* view) { view->isVertical(); });
        return {
            scene,
            view,
            RowOf<TabBar>([](Case& c) { return new TabBar(c.window()); }),
            RowOf<TabWidget>([](Case& c) { return new TabWidget(c.window()); }),
        };
    }

    // The factory gives the bar three buttons at a width of 120, and the probe then halves the
    // width before asking about the extension, so the bar is queried and its extension hidden
    // while it is short of the room it started with.
    QVector<Row> toolBarRows()
    {
        RowOf<PlayWndToolBar> bar([](Case& c) {
            auto* bar = new PlayWndToolBar(c.window());
            auto* first = new QPushButton(QStringLiteral("Play"), bar);
            QList<QWidget*> left { first, new QPushButton(QStringLiteral("Stop"), bar) };
            QList<QWidget*> right { new QPushButton(QStringLiteral("Sound"), bar) };
            bar->addWidgets(left, right);
            bar->resize(120, 30);
            c.refer("button", first);
            c.show();
            return bar;
        });
        bar.refers({ "button" }).probe([](PlayWndToolBar* bar) {
            bar->resize(60, 30);
            bar->isMouseEnterExtend();
            bar->hideExtendWnd();
        });
        return { bar };
    }

    QVector<Row> layoutRows()
    {
        RowOf<ConfigurableLayoutWidget> grid([](Case& c) {
            auto* grid = new ConfigurableLayoutWidget(c.window());
            grid->resize(300, 300);
            // The starting grid is 3 by 3; the action asks for 4 by 4, so the numbers really
            // change.
            grid->SetRowColParam(3, 3);
            c.show();
            return grid;
        });
        grid.drive("SignalRowColChanged(int,int)", [](Case&, ConfigurableLayoutWidget* grid) { grid->SetRowColParam(4, 4); })
            .via("SignalRowColChanged(int,int)", "a layout added", [](Case&, ConfigurableLayoutWidget* grid) { grid->AddLayoutElementConfig(2, 5); });
        grid.probe([](ConfigurableLayoutWidget* grid) {
            // Filled by the call through a reference. The merge after it runs with no cells
            // selected by the factory or the probe.
            QVector<LayoutConfigStruct> configs;
            grid->GetCustomLayoutConfigs(configs);
            grid->ExecOpeartion(ConfigurableLayoutWidget::Merge);
        });

        RowOf<CustomLayoutEdit> editor([](Case& c) {
            // The layouts go to the case's folder; each new one gets a name of its own, and a removal is confirmed.
            QDir().mkpath(c.file(QStringLiteral("WidgetLayout")));
            // QFile::copy creates no folders and overwrites nothing, which is why the folder is
            // made first. The editor's changes then stay in the case's own copy.
            QFile::copy(qEnvironmentVariable("VESSA_SHIPPED_DIR") + QStringLiteral("/WidgetLayout/CustomWidgetLayout.xml"),
                c.file(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml")));
            // Has to be set before an action opens a dialog, since a modal dialog holds up the
            // code that opened it until something answers. The counter lives in the lambda, so a
            // case names its layouts Layout 1, Layout 2 and so on, and the next case starts again.
            // False tells the caller that the dialog was not handled here.
            setModalAnswer([added = 0](QWidget* modal) mutable {
                if (auto* name = qobject_cast<LayoutNameEdit*>(modal)) {
                    if (auto* edit = part<QLineEdit>(name, QStringLiteral("m_pNameEdit")))
                        edit->setText(QStringLiteral("Layout %1").arg(++added));
                    name->OnSaveName();
                    return true;
                }
                if (auto* question = qobject_cast<WarningDlg*>(modal)) {
                    question->accept();
                    return true;
                }
                return false;
            });
            // The layout file and the answers are in place before the editor is made.
            auto* editor = new CustomLayoutEdit(c.window());
            c.show();
            editor->show();
            return editor;
        });
        baseDialogDrives(editor).drive("SignalConfigChanged(CustomLayoutEdit::ConfigChangedType,SplitTypeData::SplitType)",
            [](Case&, CustomLayoutEdit* editor) { clickPart(editor, QStringLiteral("m_pBtnAdd")); });
        editor.via(
            "SignalConfigChanged(CustomLayoutEdit::ConfigChangedType,SplitTypeData::SplitType)", "its remove button",
            [](Case& c, CustomLayoutEdit* editor) {
                // A layout is added first so that there is one to remove; this passes through the
                // name dialog and the warning, both answered above. The same signal reports either
                // step, so a receiver may end the editor after the first.
                clickPart(editor, QStringLiteral("m_pBtnAdd"));
                if (c.alive())
                    clickPart(editor, QStringLiteral("m_pBtnRemove"));
            },
            2);
        editor.via(
            "SignalConfigChanged(CustomLayoutEdit::ConfigChangedType,SplitTypeData::SplitType)", "its save button",
            [](Case& c, CustomLayoutEdit* editor) {
                // The added layout gives the save button a change to save.
                clickPart(editor, QStringLiteral("m_pBtnAdd"));
                if (c.alive())
                    clickPart(editor, QStringLiteral("btnConfirm"));
            },
            2);

        RowOf<LayoutNameEdit> nameEdit([](Case& c) {
            auto* dialog = new LayoutNameEdit({ QStringLiteral("Alpha") }, 0, c.window());
            c.show();
            dialog->show();
            return dialog;
        });
        // The row itself is extended, so the result can be dropped here, where the editor's row
        // chains further actions onto it.
        baseDialogDrives(nameEdit);

        RowOf<SelectCutNum> chooser([](Case& c) {
            const QString run = qEnvironmentVariable("VESSA_SHIPPED_DIR") + QStringLiteral("/WidgetLayout/");
            // Made with no owner. destroyed is emitted from the QObject part of the destructor,
            // after the chooser's own destructor has run, so the manager outlives whatever that
            // destructor does with it.
            auto* manager = new WidgetLayoutMgr;
            auto* host = new QWidget(c.window());
            manager->Init(QStringList { run + QStringLiteral("StandardWidgetLayout.xml") }, host, {}, SplitTypeData::Cut_2_4);
            auto* chooser = new SelectCutNum(manager, c.window());
            // As a host does before it shows the chooser: the buttons are found by their texts.
            chooser->UpdateBtnText();
            // The manager is no QObject: it goes when the chooser does.
            QObject::connect(chooser, &QObject::destroyed, [manager] { delete manager; });
            c.show();
            chooser->show();
            return chooser;
        });
        chooser
            .drive("SignalClickedBtn(int)",
                [](Case&, SelectCutNum* chooser) {
                    // Takes the first visible button that is not the edit one. It returns right
                    // after the click because a receiver may delete the chooser, and the remaining
                    // pointers in the list with it.
                    for (QToolButton* button : chooser->findChildren<QToolButton*>()) {
                        if (button->text() != QLatin1String("Edit") && button->isVisibleTo(chooser)) {
                            trigger(button);
                            return;
                        }
                    }
                })
            .drive("SignalClickedEditCustomBtn()",
                [](Case&, SelectCutNum* chooser) {
                    // Found by its English text, so this depends on the UpdateBtnText call in the
                    // factory; visibility is not asked for here.
                    for (QToolButton* button : chooser->findChildren<QToolButton*>()) {
                        if (button->text() == QLatin1String("Edit")) {
                            trigger(button);
                            return;
                        }
                    }
                })
            .unreachable("SignalHide()", "the chooser declares it and never emits it");
        chooser.probe([](SelectCutNum* chooser) {
            // An output argument, filled through a reference. UpdateBtnText runs a second time
            // here, as the factory has already called it.
            QVector<SplitTypeData::SplitType> types;
            chooser->GetSupportSplitType(types);
            chooser->UpdateBtnText();
        });
        return { grid, editor, nameEdit, chooser };
    }

    // StatisticChartWidget is made by subclasses only.
    class Chart : public StatisticChartWidget {
    public:
        // Chart declares no Q_OBJECT, so its meta-object is the base's and its row can be listed
        // under StatisticChartWidget.
        explicit Chart(QWidget* parent)
            : StatisticChartWidget({ QStringLiteral("Column3D"), QStringLiteral("Line2D") }, parent)
        {
        }
    };

    // These rows only construct the charts and hand them over, with no actions, checks or probes
    // of their own.
    QVector<Row> chartRows()
    {
        return {
            RowOf<MainChartStatistic>([](Case& c) { return new MainChartStatistic(c.window()); }),
            RowOf<VCAChartWidget>([](Case& c) { return new VCAChartWidget(c.window()); }),
            RowOf<VQDChartWidget>([](Case& c) { return new VQDChartWidget(c.window()); }),
            RowOf<StatisticChartWidget>([](Case& c) { return new Chart(c.window()); }),
        };
    }

}

// The one function here that other code can link to. Calling it makes no widgets: the factories
// need a Case, and none is passed.
QVector<Row> tabAndToolRows() { return toolBoxRows() + tabRows() + toolBarRows() + layoutRows() + chartRows(); }

}
