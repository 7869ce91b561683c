/*
 * Builds the rows for the toolkit's general widgets, its drag, docking and grouping helpers, its
 * sliders and scroll bars, and its menus and actions. Each group function makes rows from a
 * factory lambda or from shownInWindow, adds drives for signals and probes for plain calls, and
 * returns the rows by value. Many factories hand the subject another object and register it with
 * the case under a name; the row repeats that name in refers, so the two strings have to agree.
 * Where a drive takes two steps on one subject, it checks that the subject survived the first,
 * because a slot may delete it.
 */
#include "Drives.h"
#include "Rows.h"

#include "Core/FileDragFilter.h"
#include "Layout/FlowLayout.h"
#include "MenuBar/Action.h"
#include "MenuBar/FixedIconStyle.h"
#include "MenuBar/LanguageMenu.h"
#include "MenuBar/Menu.h"
#include "MenuBar/MenuBar.h"
#include "MenuBar/PlaneMenu.h"
#include "MenuBar/TitleMenu.h"
#include "MenuBar/WidgetAction.h"
#include "MenuBar/WidgetMenu.h"
#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/ScrollBar.h"
#include "ScrollBar/VerScrollBar.h"
#include "Slider/RankSlider.h"
#include "Slider/Slider.h"
#include "Slider/SliderLineEdit.h"
#include "StrangeControls/DockableWindow.h"
#include "StrangeControls/WidgetChoosen.h"
#include "Widgets/CoverWidget.h"
#include "Widgets/DisplayWidget.h"
#include "Widgets/Frame.h"
#include "Widgets/FullScreenWidget.h"
#include "Widgets/MenuStyleWidget.h"
#include "Widgets/PasswordStrengtrhWidget.h"
#include "Widgets/QRWidget.h"
#include "Widgets/ScrollArea.h"
#include "Widgets/ToolTip.h"
#include "Widgets/Widget.h"
#include "Widgets/WidgetComboBox.h"

#include <QDropEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMimeData>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QUrl>

namespace signalharness {

namespace {

    using namespace kelui;

    // Rows for the general widgets. Some are completed where they are declared and others only in
    // the returned list, so look in both places before adding a drive.
    QVector<Row> widgetRows()
    {
        RowOf<Widget> widget(shownInWindow<Widget>());
        RowOf<CoverWidget> cover([](Case& c) {
            auto* cover = new CoverWidget(c.window());
            // Covering is switched on before the window is shown, so the widget is already in that
            // state when it first appears.
            cover->setCovering(true);
            c.show();
            return cover;
        });
        RowOf<DisplayWidget> display([](Case& c) {
            // A new QImage has uninitialised pixels, so it is filled to give the widget defined
            // content to paint.
            QImage image(32, 24, QImage::Format_RGB32);
            image.fill(Qt::darkBlue);
            auto* widget = new DisplayWidget(image, 100, c.window());
            c.show();
            return widget;
        });
        display.probe([](DisplayWidget* widget) { widget->scale(); });

        RowOf<PasswordStrengtrhWidget> strength(shownInWindow<PasswordStrengtrhWidget>());
        // Each change signal is paired with the setter of its own property, so a failure points at
        // a single property. The drives are added to the row in place, which is why the result of
        // the chain is not kept.
        widgetDrives(strength)
            .drive("lowLevelColorChanged(QColor)", [](Case&, PasswordStrengtrhWidget* bar) { bar->setLowLevelColor(Qt::red); })
            .drive("weakColorChanged(QColor)", [](Case&, PasswordStrengtrhWidget* bar) { bar->setWeakColor(Qt::red); })
            .drive("mediumColorChanged(QColor)", [](Case&, PasswordStrengtrhWidget* bar) { bar->setMediumColor(Qt::red); })
            .drive("strongColorChanged(QColor)", [](Case&, PasswordStrengtrhWidget* bar) { bar->setStrongColor(Qt::red); })
            .drive("passwordStrengthChanged(PasswordStrength)",
                [](Case&, PasswordStrengtrhWidget* bar) { bar->setPasswordStrength(PasswordStrengtrhWidget::Medium); })
            .drive("displayModeChanged(DisplayMode)", [](Case&, PasswordStrengtrhWidget* bar) { bar->setDisplayMode(PasswordStrengtrhWidget::LevelColor); })
            .probe([](PasswordStrengtrhWidget* bar) {
                bar->passwordStrength();
                bar->displayMode();
                bar->weakColor();
            });

        RowOf<QRWidget> qr(shownInWindow<QRWidget>());
        widgetDrives(qr)
            .drive("textChanged(QString)", [](Case&, QRWidget* widget) { widget->setText(QStringLiteral("https://192.0.2.1/")); })
            .probe([](QRWidget* widget) { widget->text(); });

        RowOf<FullScreenWidget> fullScreen(shownInWindow<FullScreenWidget>());
        // Negating the current state makes the call a real change whichever mode the widget is in.
        fullScreen.drive("SignalScreenChanged()", [](Case&, FullScreenWidget* widget) { widget->SetFullScreen(!widget->IsFullScreen()); })
            .via(
                "SignalScreenChanged()", "Escape while full screen",
                [](Case& c, FullScreenWidget* widget) {
                    // Entering full screen comes first because the Escape route starts from that
                    // state. Entering may itself run slots that delete the widget, so the case is
                    // asked whether it is still alive before the key is sent through the pointer.
                    widget->EnterFullScreen();
                    if (c.alive())
                        keyToFocus(widget, Qt::Key_Escape);
                },
                2)
            .probe([](FullScreenWidget* widget) { widget->IsFullScreen(); });

        RowOf<MenuStyleWidget> menuStyle([](Case& c) {
            auto* widget = new MenuStyleWidget(c.window());
            // The label has no parent when it is handed over. Registering it lets the case follow
            // it separately from the widget that now uses it.
            auto* content = new QLabel(QStringLiteral("content"));
            widget->SetContentWidget(content);
            c.refer("content", content);
            return widget;
        });
        menuStyle.refers({ "content" });

        RowOf<WidgetComboBox> widgetCombo([](Case& c) {
            auto* box = new WidgetComboBox(c.window());
            auto* content = new QLabel(QStringLiteral("content"));
            box->setComboWidget(content);
            c.refer("content", content);
            c.show();
            return box;
        });
        widgetCombo.refers({ "content" }).probe([](WidgetComboBox* box) {
            // The popup is opened and closed again within the probe, so it is not left open for
            // whatever runs next.
            box->showPopup();
            box->hidePopup();
        });
        RowOf<WidgetComboBox::WidgetView> widgetView([](Case& c) {
            auto* view = new WidgetComboBox::WidgetView(c.window());
            // A Qt item view does not take ownership of its model, so the model is parented to the
            // view and dies with it. Its single row and column give the view one cell, and the
            // model is in place before the content widget is set.
            view->setModel(new QStandardItemModel(1, 1, view));
            auto* content = new QLabel(QStringLiteral("content"));
            view->setWidget(content, 28);
            c.refer("content", content);
            return view;
        });
        widgetView.refers({ "content" });

        RowOf<ToolLabel> toolLabel([](Case& c) {
            auto* label = new ToolLabel(QStringLiteral("tip"), c.window());
            // The target is a child of the window and not of the label, so either of the two can
            // be destroyed while the other lives on. The tip refers to it without owning it
            // through the Qt parent.
            auto* target = new QWidget(c.window());
            label->setTipRect(target, QRect(0, 0, 10, 10));
            c.refer("tip's widget", target);
            return label;
        });
        toolLabel.refers({ "tip's widget" }).probe([](ToolLabel* label) {
            label->lifetime();
            label->isHidePending();
            label->RestartExpireTimer();
            label->placeTip(QPoint(10, 10), nullptr);
        });
        RowOf<CToolLabelForStatus> statusLabel([](Case& c) { return new CToolLabelForStatus(QStringLiteral("tip"), c.window()); });

        // The first three rows get the shared widget drives here. The strength and QR rows already
        // received them above, so wrapping those again would add the same drives twice.
        return {
            widgetDrives(widget),
            widgetDrives(cover),
            widgetDrives(display),
            strength,
            qr,
            fullScreen,
            RowOf<Frame>(shownInWindow<Frame>()),
            menuStyle,
            RowOf<ScrollArea>(shownInWindow<ScrollArea>()),
            widgetCombo,
            widgetView,
            toolLabel,
            statusLabel,
            RowOf<HeightItemDelegate>([](Case& c) { return new HeightItemDelegate(24, c.window()); }),
            RowOf<FlowLayout>([](Case& c) {
                // The layout is installed on a host widget, which becomes its Qt parent. The
                // labels are children of the host as well, since a layout does not own the widgets
                // it arranges.
                auto* host = new QWidget(c.window());
                auto* layout = new FlowLayout(host);
                layout->addWidget(new QLabel(QStringLiteral("one"), host));
                layout->addWidget(new QLabel(QStringLiteral("two"), host));
                // The subject's parent is the host here, not the case's window as in the other
                // factories of this list, so the case has to be told.
                c.setParentOfSubject(host);
                return layout;
            }),
        };
    }

    // Rows for objects that work on other widgets: the drop filter, the docking classes and the
    // two containers that hold a series of widgets.
    QVector<Row> helperRows()
    {
        RowOf<FileDragFilter> dragFilter([](Case& c) {
            auto* target = new QWidget(c.window());
            target->setAcceptDrops(true);
            // The filter belongs to the window and not to the widget it watches, so the two have
            // separate lifetimes.
            auto* filter = new FileDragFilter(c.window());
            target->installEventFilter(filter);
            c.refer("watched widget", target);
            // The file is really written, so the dropped URL names something that exists. The
            // QFile closes and flushes it when the factory returns, before a drive can use it. If
            // it cannot be opened, the filter is returned all the same and the file is simply
            // absent.
            QFile file(c.file(QStringLiteral("dropped.png")));
            if (file.open(QIODevice::WriteOnly))
                file.write("picture");
            return filter;
        });
        dragFilter.refers({ "watched widget" }).drive("SignalDragFileList(QStringList)", [](Case& c, FileDragFilter* filter) {
            // The watched widget is looked up by name because a captureless drive cannot hold the
            // factory's pointer. If it is gone, the cast yields null and no drop is sent.
            auto* target = qobject_cast<QWidget*>(c.referent("watched widget"));
            if (!target)
                return;
            // Straight to the filter: Qt delivers a drop only to the target of a drag under way.
            QMimeData data;
            // This has to be the same file name that the factory wrote.
            data.setUrls({ QUrl::fromLocalFile(c.file(QStringLiteral("dropped.png"))) });
            // The event keeps only a pointer to the mime data and does not own it. Both live on
            // the stack, with the data declared first so that it outlives the event.
            QDropEvent drop(QPointF(4, 4), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            filter->eventFilter(target, &drop);
        });

        RowOf<DockableWindow> dockable([](Case& c) {
            auto* container = new QWidget(c.window());
            // Constructing the layout with the container as parent installs it and passes
            // ownership, so the pointer is not needed. The container has its grid before it is
            // given to the dockable window.
            new QGridLayout(container);
            auto* panel = new QLabel(QStringLiteral("panel"));
            auto* title = new QLabel(QStringLiteral("title"));
            auto* dockable = new DockableWindow(c.window());
            dockable->SetDockWidget(container, panel, Qt::RightDockWidgetArea, title, QStringLiteral("Panel"));
            c.refer("container", container);
            c.refer("title widget", title);
            return dockable;
        });
        // The dock widget is created by the subject and not by the factory, so it is declared as a
        // child and fetched through the accessor instead of being registered by name.
        dockable.refers({ "container", "title widget" }).child("dock widget", [](DockableWindow* dockable) { return dockable->dockWidget(); });
        dockable.probe([](DockableWindow* dockable) {
            dockable->dockWidget();
            dockable->SetAllowedAreas(Qt::AllDockWidgetAreas);
        });
        RowOf<DockWidget> dock([](Case& c) {
            auto* dock = new DockWidget(c.window());
            auto* content = new QLabel(QStringLiteral("content"));
            auto* title = new QLabel(QStringLiteral("title"));
            // The content and the title are set separately and each is registered, so the row
            // covers both references of the dock widget.
            dock->SetWidget(content);
            dock->SetTitleWidget(title, QStringLiteral("Panel"));
            c.refer("content", content);
            c.refer("title widget", title);
            return dock;
        });
        dock.refers({ "content", "title widget" });
        RowOf<DockWidgetTitle> dockTitle([](Case& c) {
            // The inner label has to exist first because the title takes it in its constructor. It
            // is the label, not the title around it, that is registered.
            auto* inner = new QLabel(QStringLiteral("title"));
            auto* title = new DockWidgetTitle(inner, c.window());
            c.refer("title widget", inner);
            return title;
        });
        dockTitle.refers({ "title widget" });

        RowOf<CWidgetGroup> group([](Case& c) {
            auto* group = new CWidgetGroup(c.window());
            // Seven labels are added in all, this one and six more. Only the first is kept by
            // name, so that the second route below can find it and hide it.
            auto* first = new QLabel(QStringLiteral("one"));
            group->AddWidget(first);
            for (int index = 0; index < 6; ++index)
                group->AddWidget(new QLabel(QStringLiteral("more")));
            c.refer("widget", first);
            c.show();
            return group;
        });
        group.refers({ "widget" })
            .drive("SignalUpdateGroupIndex(int,int)", [](Case&, CWidgetGroup* group) { group->NextGroup(); })
            .via("SignalUpdateGroupIndex(int,int)", "a widget hidden", [](Case& c, CWidgetGroup* group) {
                // The widget may already have been destroyed. The cast then gives null and the
                // group is left alone.
                if (auto* widget = qobject_cast<QWidget*>(c.referent("widget")))
                    group->SetWidgetVisible(widget, false);
            });
        RowOf<WidgetChoosen> chooser([](Case& c) {
            auto* chooser = new WidgetChoosen(c.window());
            auto* first = new QLabel(QStringLiteral("one"));
            chooser->AddWidget(first);
            for (int index = 0; index < 6; ++index)
                chooser->AddWidget(new QLabel(QStringLiteral("more")));
            c.refer("widget", first);
            c.show();
            return chooser;
        });
        chooser.refers({ "widget" }).probe([](WidgetChoosen* chooser) {
            // findChildren returns a list made before the loop starts, so buttons that a trigger
            // creates are not visited. It searches all levels, so nested tool buttons are
            // included.
            for (QToolButton* button : chooser->findChildren<QToolButton*>())
                trigger(button);
        });

        return { dragFilter, dockable, dock, dockTitle, group, chooser };
    }

    // Rows for the sliders and scroll bars. The two sliders that report a value on release share
    // one drag helper, which takes the base Slider type and so accepts a rank slider too.
    QVector<Row> rangeRows()
    {
        // Presses and releases at one point, with no movement between. In a plain slider 200
        // pixels wide with range 0 to 100, x 150 is about three quarters along, far from the
        // starting value of 0, so the value does change.
        const auto drag = [](Case& c, Slider* slider) {
            // A press on the groove jumps there; the release reports the new value.
            slider->resize(200, 24);
            c.show();
            // On the groove itself: beside it (under a rank slider's ticks) Qt's slider pages instead.
            QStyleOptionSlider option;
            // initFrom fills in only what every widget has, such as the rectangle, state and
            // palette. The slider's own fields are copied by hand because QSlider::initStyleOption
            // is protected. The resize and the show come earlier, so the rectangle is the one the
            // press will meet.
            option.initFrom(slider);
            option.orientation = slider->orientation();
            option.minimum = slider->minimum();
            option.maximum = slider->maximum();
            option.sliderPosition = slider->sliderPosition();
            option.tickPosition = slider->tickPosition();
            option.subControls = QStyle::SC_All;
            // The style decides where the groove lies, and ticks can move it off the middle of the
            // widget. Only its vertical centre is used; x stays fixed.
            const QRect groove = slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
            const QPoint point(150, groove.center().y());
            // A slot run by the press may delete the slider. The QPointer turns null in that case
            // and the release is skipped.
            const QPointer<Slider> alive(slider);
            press(slider, point);
            if (alive)
                release(slider, point);
        };
        RowOf<Slider> slider([](Case& c) {
            auto* slider = new Slider(Qt::Horizontal, c.window());
            slider->setRange(0, 100);
            return slider;
        });
        // The helper is captured by value because the row outlives this function; a reference to
        // the local lambda would dangle by the time the drive runs.
        slider.drive("SignalValueChangedReleased(int)", [drag](Case& c, Slider* slider) { drag(c, slider); });

        RowOf<RankSlider> rank([](Case& c) {
            auto* slider = new RankSlider(Qt::Horizontal, c.window());
            // The tick strings define the ranks, so they have to be set before the drives ask for
            // ranks 1 and 2.
            slider->SetTickStrings({ QStringLiteral("Low"), QStringLiteral("Middle"), QStringLiteral("High") });
            return slider;
        });
        // One call is paired with both overloads, the number and the text. The second route goes
        // through setValue, which takes a slider value and not a rank, so rankValue converts rank
        // 1 first. A slot that deleted the slider on that route would return into a destroyed
        // object, hence the ban on deletion.
        rank.drive({ "SignalRankChanged(int)", "SignalRankChanged(QString)" }, [](Case&, RankSlider* slider) { slider->OnSetRankValue(2); })
            .via("SignalRankChanged(int)", "its value", [](Case&, RankSlider* slider) { slider->setValue(slider->rankValue(1)); })
            .noDeletionDuring("emitted from QAbstractSlider's valueChanged() inside setValue(), which goes on with the slider")
            .drive("SignalValueChangedReleased(int)", [drag](Case& c, RankSlider* slider) { drag(c, slider); })
            .probe([](RankSlider* slider) {
                slider->GetCurTickString();
                slider->GetTextColor();
                slider->nearestRankValue(40);
            });

        RowOf<SliderLineEdit> sliderEdit([](Case& c) {
            auto* edit = new SliderLineEdit(c.window());
            edit->SetRange(0, 100);
            return edit;
        });
        // The text passed in is a number within the 0 to 100 range set by the factory, so the
        // handler is given ordinary input.
        sliderEdit.probe([](SliderLineEdit* edit) {
            edit->GetValue();
            edit->Minimum();
            edit->OnTextEditChanged(QStringLiteral("40"));
        });

        // ScrollBar needs an orientation and so has its own factory. The horizontal and vertical
        // classes take the generic one, and their probes trigger the tool buttons found inside
        // them.
        return {
            slider,
            rank,
            sliderEdit,
            RowOf<ScrollBar>([](Case& c) { return new ScrollBar(Qt::Vertical, c.window()); }),
            RowOf<HorScrollBar>(shownInWindow<HorScrollBar>()).probe([](HorScrollBar* bar) {
                for (QToolButton* button : bar->findChildren<QToolButton*>())
                    trigger(button);
            }),
            RowOf<VerScrollBar>(shownInWindow<VerScrollBar>()).probe([](VerScrollBar* bar) {
                for (QToolButton* button : bar->findChildren<QToolButton*>())
                    trigger(button);
            }),
        };
    }

    // Rows for menus, actions and the icon style. Most factories only construct the subject under
    // the window; the exceptions give it a linked button, entries or another owner.
    QVector<Row> menuRows()
    {
        RowOf<kelui::Action> action([](Case& c) {
            auto* action = new kelui::Action(QStringLiteral("Open"), c.window());
            // The button is a child of the window, not of the action, so the action can outlive it
            // and the reverse. That is why it is registered as a reference.
            auto* button = new QToolButton(c.window());
            action->SetLinkButton(button);
            c.refer("link button", button);
            return action;
        });
        // This probe writes instead of reading: it disables, renames and hides the action while
        // the button is still linked to it.
        action.refers({ "link button" }).probe([](kelui::Action* action) {
            action->setEnabled(false);
            action->setText(QStringLiteral("Close"));
            action->setVisible(false);
        });
        RowOf<FixedIconStyle> style([](Case& c) {
            // The style is created without a Qt parent, so the window would not delete it. It is
            // handed to the case through keep, and the row is marked unparented to match.
            auto* style = new FixedIconStyle(24);
            c.keep(style);
            return style;
        });
        style.unparented();
        RowOf<LanguageMenu> language([](Case& c) {
            auto* menu = new LanguageMenu(QStringLiteral("Language"), c.window());
            menu->AddLanguageAction(QPixmap(16, 16));
            return menu;
        });
        RowOf<TitleMenu> titleMenu([](Case& c) { return new TitleMenu(c.window()); });
        RowOf<BaseWidgetAction> baseWidgetAction([](Case& c) { return new BaseWidgetAction(c.window()); });
        RowOf<WidgetAction> widgetAction([](Case& c) { return new WidgetAction(c.window()); });
        RowOf<CLanguageAction> languageAction([](Case& c) { return new CLanguageAction(c.window()); });
        languageAction.probe([](CLanguageAction* action) { action->pixmap(); });
        RowOf<PlaneMenu> plane([](Case& c) {
            auto* menu = new PlaneMenu(QStringLiteral("Plane"), c.window());
            // The menu gets one submenu and one plain item, so both kinds of entry are present.
            menu->addMenu(QStringLiteral("Sub"));
            menu->addAction(QStringLiteral("Item"));
            return menu;
        });
        return {
            action,
            style,
            language,
            RowOf<Menu>([](Case& c) { return new Menu(QStringLiteral("Menu"), c.window()); }),
            RowOf<MenuBar>(shownInWindow<MenuBar>()),
            plane,
            titleMenu,
            baseWidgetAction,
            widgetAction,
            languageAction,
            RowOf<WidgetMenu>([](Case& c) { return new WidgetMenu(c.window()); }),
        };
    }

}

// Concatenates the groups in a fixed order: widgets, helpers, ranges, menus. A new group function
// has to be added here, or its rows are never part of the table.
QVector<Row> widgetAndMenuRows() { return widgetRows() + helperRows() + rangeRows() + menuRows(); }

}
