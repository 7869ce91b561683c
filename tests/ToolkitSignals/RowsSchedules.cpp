/*
 * Builds the rows that make the schedule widgets emit their signals; scheduleRows() joins the day
 * rows and the form rows into one list. A row starts from a factory that creates its subject for a
 * Case, names related objects with c.refer() and returns the subject. Actions registered on the
 * row then provoke a named signal, by clicks, calls or a direct emission. A receiver may delete
 * objects while an action is still running, so several actions of more than one step ask c.alive()
 * before they go on. The actions count on the bars that week(), templates() and dayScene() put in
 * place.
 */
#include "Drives.h"
#include "Rows.h"

#include "CheckWidget/CheckBox.h"
#include "CheckWidget/RadioEditComb.h"
#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleData.h"
#include "Schedule/ScheduleDayScene.h"
#include "Schedule/ScheduleDaySelect.h"
#include "Schedule/ScheduleFrame.h"
#include "Schedule/ScheduleTimeFrame.h"
#include "Schedule/ScheduleTimeItem.h"
#include "Schedule/ScheduleWidget.h"

#include <QPushButton>

namespace signalharness {

namespace {

    using namespace kelui;

    // Shared by the day scene's and the frame's rows, since both reach their signal by selecting a
    // bar. Qt still notifies the item after selectionChanged() returns, so a receiver that deletes
    // the scene would take the bar away under a running call.
    const char* barSelected = "emitted from the scene's selectionChanged() inside QGraphicsItem::setSelected(), which goes on with the bar the scene owns";

    // Gives all seven days an entry, so the days without a period are present with an empty list,
    // then puts one hour on day 0: week(12) holds 12:00 to 13:00. Hours 0 to 22 give two valid
    // times; 23 would ask for QTime(24, 0), which is invalid.
    ScheduleTemplateData week(int hour)
    {
        ScheduleTemplateData data;
        for (int day = 0; day < 7; ++day)
            data.insert(day, {});
        data[0] = { ScheduleData(QTime(hour, 0), QTime(hour + 1, 0), ScheduleData::Continuous) };
        return data;
    }

    // Templates 0 to count - 1 hold one period on Monday at that hour; the rest are empty.
    QList<ScheduleTemplateData> templates(int count)
    {
        QList<ScheduleTemplateData> list;
        for (int index = 0; index < 12; ++index)
            list << (index < count ? week(index) : week(-1));
        return list;
    }

    // A day's scene in its view, with one bar from eight to ten.
    ScheduleDayScene* dayScene(Case& c)
    {
        auto* scene = new ScheduleDayScene(0, 0, ScheduleDayTrackWidth, ScheduleDayTrackHeight, c.keeper());
        auto* view = new GraphicsView(scene, c.window());
        view->setFixedSize(ScheduleDayTrackWidth, ScheduleDayTrackHeight);
        scene->SetSelected(true);
        scene->SetEnableEdit(true);
        scene->AddTimeItem(QTime(8, 0), QTime(10, 0), ScheduleData::Continuous);
        c.refer("view", view);
        c.show();
        return scene;
    }

    // Null for a missing scene as well as for one without bars, so callers test one result and
    // skip the action in both cases.
    ScheduleTimeItem* firstBar(ScheduleDayScene* scene) { return scene && !scene->TimeItems().isEmpty() ? scene->TimeItems().first() : nullptr; }

    QVector<Row> dayRows()
    {
        RowOf<ScheduleDayScene> scene(&dayScene);
        scene.unparented().refers({ "view" });
        scene
            .drive("SignalTimeItemChange(QTime,QTime,QPoint)",
                [](Case&, ScheduleDayScene* scene) {
                    // Moves the bar from eight to ten over to nine to eleven. The x position is
                    // worked out from the same start time that is passed along, so the bar's place
                    // and its times agree.
                    if (ScheduleTimeItem* bar = firstBar(scene))
                        bar->SetGeometry(ScheduleTimeToPos(ScheduleDayTrackWidth, QTime(9, 0)), 48, QTime(9, 0), QTime(11, 0), true);
                })
            .via("SignalTimeItemChange(QTime,QTime,QPoint)", "ModifyTimeItemLastSelect",
                [](Case& c, ScheduleDayScene* scene) {
                    // This puts the bar at eight to ten, the times dayScene() gave it, before the
                    // scene is asked for twelve to thirteen. SetGeometry() can raise the signal by
                    // itself, as the drive above relies on, so c.alive() is asked before the scene
                    // is used again.
                    if (ScheduleTimeItem* bar = firstBar(scene))
                        bar->SetGeometry(ScheduleTimeToPos(ScheduleDayTrackWidth, QTime(8, 0)), 48, QTime(8, 0), QTime(10, 0), true);
                    if (c.alive())
                        scene->ModifyTimeItemLastSelect(QTime(12, 0), QTime(13, 0), c.window());
                })
            .drive("SignalTimeItemDeleteSelect()",
                [](Case&, ScheduleDayScene* scene) {
                    // DeleteSelectItem() takes no bar as an argument, so one has to be selected
                    // beforehand.
                    if (ScheduleTimeItem* bar = firstBar(scene))
                        bar->setSelected(true);
                    scene->DeleteSelectItem();
                })
            .unreachable("SceneSelectChaned()", "the scene declares it and never emits it")
            .drive("SetSaveBtnEnable(bool)", [](Case&, ScheduleDayScene* scene) { scene->SetModify(true); })
            .drive("SignalScenceSelect(bool)",
                [](Case&, ScheduleDayScene* scene) {
                    if (ScheduleTimeItem* bar = firstBar(scene))
                        bar->setSelected(true);
                })
            .noDeletionDuring(barSelected);
        scene.probe([](ScheduleDayScene* scene) {
            scene->TimeItems();
            scene->GetItemType();
            scene->HasModify();
            scene->GetRealMoveSize(QPointF(3, 0));
        });

        RowOf<ScheduleTimeItem> bar([](Case& c) {
            // Reuses the day scene but returns its bar as the subject. The bar belongs to the
            // scene and not to the window, which is why the case is told the parent explicitly.
            ScheduleDayScene* scene = dayScene(c);
            c.setParentOfSubject(scene);
            return firstBar(scene);
        });
        bar.refers({ "view" })
            .drive({ "SignalTimeItemChange(QTime,QTime,QPoint)", "SignalTimeItemModify()" },
                [](Case&, ScheduleTimeItem* bar) {
                    bar->SetGeometry(ScheduleTimeToPos(ScheduleDayTrackWidth, QTime(9, 0)), 48, QTime(9, 0), QTime(11, 0), true);
                })
            .probe([](ScheduleTimeItem* bar) {
                QTime begin;
                QTime end;
                bar->GetGeometry(begin, end);
                bar->GetBorderRect();
                bar->GetEnableMove(QPointF(4, 0));
                bar->GetEnableSize(QPointF(4, 0));
            });

        RowOf<GraphicsView> view([](Case& c) {
            // The roles are the reverse of dayScene(): here the view is the subject and the scene
            // the object it refers to.
            auto* scene = new ScheduleDayScene(0, 0, ScheduleDayTrackWidth, ScheduleDayTrackHeight, c.keeper());
            scene->AddTimeItem(QTime(8, 0), QTime(10, 0), ScheduleData::Continuous);
            auto* view = new GraphicsView(scene, c.window());
            c.refer("scene", scene);
            c.show();
            return view;
        });
        view.refers({ "scene" }).probe([](GraphicsView* view) {
            view->GetCursor();
            view->IsMouseFiltered();
        });
        return { scene, bar, view };
    }

    QVector<Row> formRows()
    {
        RowOf<ScheduleTimeFrame> timeFrame([](Case& c) {
            auto* frame = new ScheduleTimeFrame(c.window());
            frame->SetTimes(QTime(8, 0), QTime(10, 0));
            c.show();
            return frame;
        });
        timeFrame.drive("SignalEditingFinished(QTime,QTime)", [](Case&, ScheduleTimeFrame* frame) { clickPart(frame, QStringLiteral("m_pBtnOk")); })
            .via("SignalEditingFinished(QTime,QTime)", "Return", [](Case&, ScheduleTimeFrame* frame) {
                // The event is delivered straight to the frame and handled before sendEvent()
                // returns, so keyboard focus plays no part. It can live on the stack because
                // sendEvent(), unlike postEvent(), does not take ownership.
                QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QApplication::sendEvent(frame, &key);
            });

        RowOf<ScheduleDaySelect> daySelect([](Case& c) {
            auto* select = new ScheduleDaySelect(c.window(), false);
            select->SetCurCheckedDay(0);
            c.show();
            select->show();
            return select;
        });
        // Two other days ticked: one signal each, then the chooser hides.
        const auto tickTwoDays = [](Case&, ScheduleDaySelect* select) {
            int ticked = 0;
            for (CheckBox* box : select->findChildren<CheckBox*>()) {
                // Passes over the box for all days, which stands for no single day, and over
                // disabled boxes. The count stops at two, so that confirming reports exactly two
                // days if that many boxes are free.
                if (box->objectName() != QLatin1String("pAllChkBox") && box->isEnabled() && ticked < 2) {
                    box->setChecked(true);
                    ++ticked;
                }
            }
            clickPart(select, QStringLiteral("pOkBtn"));
        };
        // One action serves both entries: the first is met by the first emission, the second asks
        // for emission number 2.
        daySelect.drive("SignalCheckedDay(int)", tickTwoDays).via("SignalCheckedDay(int)", "the second of two days", tickTwoDays, 2);

        RowOf<ScheduleFrame> frame([](Case& c) {
            auto* frame = new ScheduleFrame(c.window());
            // Only Monday gets a bar, from 12:00 to 13:00, so the action that selects a bar has to
            // work on DayScene(0); days 1 and 2 serve where any scene will do.
            frame->LoadScheduleTemplate(week(12));
            c.show();
            return frame;
        });
        // The dialog's requests, which reach the frame as its own signals.
        frame
            .drive("SignalTypeChange(ScheduleData::ScheduleItemType)", [](Case&, ScheduleFrame* frame) { Q_EMIT frame->SignalTypeChange(ScheduleData::Event); })
            .drive("SignalDeleteSelectItem()", [](Case&, ScheduleFrame* frame) { Q_EMIT frame->SignalDeleteSelectItem(); })
            .drive("SignalScenceSelected(bool)", [](Case&, ScheduleFrame* frame) { click(frame->DayButton(1)); })
            .via("SignalScenceSelected(bool)", "SetSelectScene", [](Case&, ScheduleFrame* frame) { frame->SetSelectScene(frame->DayScene(2)); })
            .via("SignalScenceSelected(bool)", "a bar selected",
                [](Case&, ScheduleFrame* frame) {
                    frame->SetSelectScene(frame->DayScene(0));
                    if (ScheduleTimeItem* bar = firstBar(frame->DayScene(0)))
                        bar->setSelected(true);
                })
            .noDeletionDuring(barSelected);
        frame.probe([](ScheduleFrame* frame) {
            frame->GetCurTemplateData();
            frame->CheckForSave();
            frame->TimeFrame();
            frame->DayView(0);
        });

        RowOf<ScheduleWidget> dialog([](Case& c) {
            auto* dialog = new ScheduleWidget(ScheduleWidget::RecordSchedule, false, c.window());
            // Templates 0 to 5 get a Monday period at their own number as the hour, so template 3
            // runs from 3:00 to 4:00. The recording's own week is separate and has its period at
            // 20:00.
            dialog->AddScheduleTemplate(templates(6));
            dialog->SetRecordParameters(1000, week(20));
            c.show();
            dialog->show();
            return dialog;
        });
        // Template 3 is the first the dialog lets the user draw on; its Monday holds one period.
        const auto editable = [](ScheduleWidget* dialog) {
            // The template is switched first, so the frame handed back is already showing template
            // 3. Callers that use the frame test it for null.
            dialog->SetCurrentTemplate(3);
            return part<ScheduleFrame>(dialog);
        };
        const auto rename = [](ScheduleWidget* dialog) {
            for (RadioEditComb* entry : dialog->findChildren<RadioEditComb*>()) {
                if (entry->GetId() == 1)
                    entry->SetText(QStringLiteral("Renamed"));
            }
        };
        baseDialogDrives(dialog)
            .drive("SignalTypeChange(ScheduleData::ScheduleItemType)",
                [editable](Case&, ScheduleWidget* dialog) {
                    editable(dialog);
                    // The type buttons' object names are style selectors, which the dialog rewrites.
                    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                        // Buttons are told apart by their scheduleType property. Returning right
                        // after the click matters: receivers may have deleted buttons by then, and
                        // the list still holds plain pointers to them.
                        if (button->property("scheduleType").toInt() == ScheduleData::Event) {
                            click(button);
                            return;
                        }
                    }
                })
            .drive("SignalDeleteSelectItem()",
                [editable](Case& c, ScheduleWidget* dialog) {
                    // Day 0 is the day on which template 3 has its period, so it is chosen before
                    // the remove button is pressed. The click on the day may already run
                    // receivers, hence the question to c.alive().
                    if (ScheduleFrame* week = editable(dialog))
                        click(week->DayButton(0));
                    if (c.alive())
                        clickPart(dialog, QStringLiteral("m_pBtnRemove"));
                })
            .drive("SignalSaveTemplateModified()", [](Case&, ScheduleWidget* dialog) { clickPart(dialog, QStringLiteral("m_pBtnSaveAs")); })
            .via("SignalSaveTemplateModified()", "its confirmation after an edit and a rename",
                [editable, rename](Case& c, ScheduleWidget* dialog) {
                    // SetModify() marks the scene as edited without moving a bar. Together with
                    // the new name, two kinds of change are waiting when the dialog is confirmed.
                    if (ScheduleFrame* week = editable(dialog))
                        week->DayScene(0)->SetModify(true);
                    rename(dialog);
                    if (c.alive())
                        clickPart(dialog, QStringLiteral("btnConfirm"));
                })
            .drive("SignalSaveTempNameModified()", [rename](Case& c, ScheduleWidget* dialog) {
                // Here no scene is marked as edited, so the new name is the one change this action
                // makes before confirming.
                dialog->SetCurrentTemplate(0);
                rename(dialog);
                if (c.alive())
                    clickPart(dialog, QStringLiteral("btnConfirm"));
            });
        dialog.probe([](ScheduleWidget* dialog) {
            dialog->GetRecordParameters();
            dialog->GetTempText();
            dialog->GetTempTextByIndex(1);
            QList<ScheduleTemplateData> data;
            QList<bool> flags;
            dialog->GetModifiedTempData(&data, &flags);
        });
        return { timeFrame, daySelect, frame, dialog };
    }

}

QVector<Row> scheduleRows() { return dayRows() + formRows(); }

}
