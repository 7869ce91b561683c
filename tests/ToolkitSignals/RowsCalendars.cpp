/*
 * Builds the test rows for the calendar, date and time classes. In a typical row a factory makes
 * one subject inside a Case and puts it in a known state around shownDay, drives then move it away
 * from that state so that a signal fires, and a probe calls its getters. Where a signal can be
 * reached in several ways, via() adds a further route under a label. A receiver may delete the
 * subject in the middle of an action, so some actions ask the case before touching it again, and
 * noDeletionDuring() gives the reason where the emitting code still needs the object.
 */
#include "Drives.h"
#include "Rows.h"

#include "Button/PushButton.h"
#include "Calendar/BeginEndCalendarWidget.h"
#include "Calendar/CalendarEdit.h"
#include "Calendar/CalendarModel.h"
#include "Calendar/CalendarTimePopup.h"
#include "Calendar/CalendarTimeWidget.h"
#include "Calendar/CalendarView.h"
#include "Calendar/CalendarWidget.h"
#include "Calendar/DateTimeEdit.h"
#include "Calendar/RangeDateEdit.h"
#include "Calendar/TimeEdit.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QWheelEvent>

namespace signalharness {

namespace {

    using namespace kelui;

    // A fixed date keeps the rows independent of the day they run on. Offsets below go up to 8
    // days, which ends on 23 May, so the dates stay in the month first shown and can be found in
    // the view without turning a page.
    const QDate shownDay(2024, 5, 15);

    // TimePickGrid is made by subclasses only.
    class PickGrid : public TimePickGrid {
    public:
        explicit PickGrid(QWidget* parent)
            : TimePickGrid(parent, QStringLiteral("PickGrid"), QSize(130, 49), QSize(130, 49), 2, 5)
        {
        }
    };

    // Shared by the view's own row and the calendar widget's row, since a key press reaches the
    // same moveCursor() in both.
    const char* const keyMovesCursor = "emitted from the view's moveCursor(), inside QAbstractItemView's key handling, which goes on with the view";

    // Takes a plain QWidget, so the calendar widget and the pop-up that holds one can both be
    // searched for their inner view.
    CalendarView* viewOf(QWidget* calendar) { return part<CalendarView>(calendar); }

    // Gives the middle of a day's cell in viewport coordinates, which is what visualRect() works
    // in and why the mouse helpers are pointed at the viewport and not at the view. Without a
    // view, or with a model of another class, the result is the point (0, 0).
    QPoint cellCentre(CalendarView* view, const QDate& date)
    {
        // The cast gives null both for a view with no model and for a model that is not a
        // CalendarModel, so the next line has one case to test.
        auto* model = view ? qobject_cast<CalendarModel*>(view->model()) : nullptr;
        return model ? view->visualRect(model->IndexForDate(date)).center() : QPoint();
    }

    // A click on a day of the calendar's view, as the user makes it.
    void clickDay(CalendarView* view, const QDate& date)
    {
        if (!view)
            return;
        // The place is worked out from the month on show before the click is sent, because the
        // click itself may change what the view shows.
        const QPoint centre = cellCentre(view, date);
        click(view->viewport(), centre);
    }

    // Turns the wheel one notch away from the user over the middle of the view. A missing view
    // sends nothing, so the signal simply does not come.
    void wheel(CalendarView* view)
    {
        if (!view)
            return;
        const QPoint centre = view->viewport()->rect().center();
        // Qt counts wheel angles in eighths of a degree: 120 is 15 degrees, one step of a common
        // mouse. The event can live on the stack because sendEvent() delivers it before returning
        // and does not take ownership.
        QWheelEvent event(centre, view->viewport()->mapToGlobal(centre), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &event);
    }

    // Pairs a model with a view in two rows, once with the model as the subject and once with the
    // view. In both, the model is given the case's keeper and the view the case's window, so
    // neither is made as a child of the other.
    QVector<Row> calendarModelRows()
    {
        RowOf<CalendarModel> model([](Case& c) {
            auto* model = new CalendarModel(c.keeper());
            auto* view = new QTableView(c.window());
            view->setModel(model);
            // The link is made in both directions: setModel() tells the view about the model, and
            // this call tells the model about the view. The month is chosen after both are in
            // place.
            model->SetView(view);
            model->ShowMonth(shownDay.year(), shownDay.month());
            // The label has to be the same text as in refers() below, because strings are what tie
            // the two together.
            c.refer("view", view);
            return model;
        });
        model.refers({ "view" }).unparented();
        // The first route picks a single day, 18 May; the second picks a range, 15 to 19 May. Both
        // end in the same signal.
        model.drive("SignalDateChanged(QDate,QDate)", [](Case&, CalendarModel* model) { model->SetDate(shownDay.addDays(3)); })
            .via("SignalDateChanged(QDate,QDate)", "SetSelectedRange",
                [](Case&, CalendarModel* model) { model->SetSelectedRange(shownDay, shownDay.addDays(4)); });
        // The results are dropped, here and in the other probes, so a wrong value would pass
        // unnoticed. The calls themselves are the point.
        model.probe([](CalendarModel* model) {
            model->GetReferenceDate();
            model->GetSelectedDate();
            model->GetDateForCell(2, 3);
            model->IndexForDate(shownDay);
            model->GetFormatForCell(2, 3);
            model->InternalUpdate();
        });

        // The same pair seen from the view, driven by wheel, mouse and keyboard. The order
        // matters: the model must be set and the month shown before an index can be looked up for
        // the day.
        RowOf<CalendarView> view([](Case& c) {
            auto* view = new CalendarView(c.window());
            auto* model = new CalendarModel(c.keeper());
            view->setModel(model);
            model->SetView(view);
            model->ShowMonth(shownDay.year(), shownDay.month());
            model->SetDate(shownDay);
            view->setSelectionMode(QAbstractItemView::SingleSelection);
            // Gives the arrow key a place to start from: Key_Right then moves from 15 to 16 May.
            // With 16 May as the starting day there, a click on the following day would have
            // nothing to change.
            view->setCurrentIndex(model->IndexForDate(shownDay));
            // Every day in sight: a press on a day out of sight scrolls it into view under the pointer.
            view->resize(view->horizontalHeader()->length() + 4, view->verticalHeader()->length() + 4);
            c.refer("model", model);
            c.show();
            return view;
        });
        view.refers({ "model" });
        // The wheel asks for another month, while clicks and keys ask for another day, so the two
        // kinds of input have separate signals.
        view.drive("SignalShowDate(QDate)", [](Case&, CalendarView* view) { wheel(view); })
            .drive("SignalChangeDate(QDate,bool)", [](Case&, CalendarView* view) { clickDay(view, shownDay.addDays(1)); })
            .via("SignalChangeDate(QDate,bool)", "a key to the focused view", [](Case&, CalendarView* view) { keyToFocus(view, Qt::Key_Right); })
            .noDeletionDuring(keyMovesCursor)
            .drive("SignalClicked(QDate)", [](Case&, CalendarView* view) { clickDay(view, shownDay.addDays(1)); })
            .drive("SignalSelectDate(QDate,QDate)",
                [](Case&, CalendarView* view) {
                    const QPointer<QWidget> viewport(view->viewport());
                    press(viewport, cellCentre(view, shownDay));
                    dragTo(viewport, cellCentre(view, shownDay.addDays(2)));
                    release(viewport, cellCentre(view, shownDay.addDays(2)));
                })
            .drive("SignalEnterCalendar()", [](Case&, CalendarView* view) { enter(view); });
        view.probe([](CalendarView* view) { view->UpdateViewGeometries(); });
        return { model, view };
    }

    // Calls the getters of a calendar and hands the same row back, so the call can stand in a
    // chain. T needs to offer these getters; no common base is asked for.
    template <typename T> RowOf<T>& calendarWidgetProbe(RowOf<T>& row)
    {
        return row.probe([](T* calendar) {
            calendar->GetSelectedDate();
            calendar->GetYearShown();
            calendar->GetMonthShown();
            calendar->GetMinimumDate();
            calendar->GetDateTextFormat(shownDay);
            calendar->GetColorByTickType(shownDay);
            calendar->IsHeaderVisible();
        });
    }

    // Rows for the whole calendar widget, its delegate and the calendar edit. Input goes to the
    // inner view found by viewOf(), while the signals are awaited on the outer widget, so these
    // drives also cover the forwarding between them.
    QVector<Row> calendarWidgetRows()
    {
        RowOf<CalendarWidget> calendar([](Case& c) {
            auto* calendar = new CalendarWidget(c.window());
            calendar->SetSelectedDate(shownDay);
            // Marks the day that the probe later passes to GetColorByTickType(), so that the
            // getter is asked about a day with a colour set.
            calendar->SetDayMarkColor(shownDay, Qt::red);
            c.show();
            return calendar;
        });
        // One action stands for two signals here, since setting 17 May changes the selection and
        // the date together. The key route below names just one of them.
        calendar
            .drive({ "SignalSelectionChanged()", "SignalDateChanged(QDate,QDate)" },
                [](Case&, CalendarWidget* calendar) { calendar->SetSelectedDate(shownDay.addDays(2)); })
            .via({ "SignalSelectionChanged()", "SignalDateChanged(QDate,QDate)" }, "a click on a day",
                [](Case&, CalendarWidget* calendar) { clickDay(viewOf(calendar), shownDay.addDays(1)); })
            .via("SignalSelectionChanged()", "a key to the focused view", [](Case&, CalendarWidget* calendar) { keyToFocus(viewOf(calendar), Qt::Key_Down); })
            .noDeletionDuring(keyMovesCursor)
            .via("SignalDateChanged(QDate,QDate)", "a range", [](Case&, CalendarWidget* calendar) {
                // The mode is switched before the range is set, as a range of four days, 15 to 18
                // May, needs more than a single selection.
                calendar->SetSelectionMode(CalendarWidget::MultiSelection);
                calendar->SetSelectedDate(shownDay, shownDay.addDays(3));
            });
        // Part names such as m_pNextMonth are plain strings: renaming the part in the widget still
        // compiles, and the mismatch shows up when the row runs.
        calendar.drive("SignalClicked(QDate)", [](Case&, CalendarWidget* calendar) { clickDay(viewOf(calendar), shownDay.addDays(1)); })
            .drive("SignalYearMonthChanged(int,int)", [](Case&, CalendarWidget* calendar) { clickPart(calendar, QStringLiteral("m_pNextMonth")); })
            .via("SignalYearMonthChanged(int,int)", "the wheel over its view", [](Case&, CalendarWidget* calendar) { wheel(viewOf(calendar)); })
            .via("SignalYearMonthChanged(int,int)", "ShowPreviousYear", [](Case&, CalendarWidget* calendar) { calendar->ShowPreviousYear(); })
            .drive("SignalEnterCalendar()", [](Case&, CalendarWidget* calendar) { enter(viewOf(calendar)); });
        calendarWidgetProbe(calendar);

        // The delegate is made on a calendar already on show. It has no drives, and neither has
        // the edit below.
        RowOf<CalendarDelegate> delegate([](Case& c) {
            auto* calendar = new CalendarWidget(c.window());
            c.show();
            return new CalendarDelegate(calendar);
        });
        RowOf<CalendarEdit> edit([](Case& c) { return new CalendarEdit(c.window()); });
        edit.probe([](CalendarEdit* edit) { edit->GetCalendar(); });
        return { calendar, delegate, edit };
    }

    // The pop-up is shown after its window, with a date set beforehand, so the drives find it open
    // with 15 May as the date to move away from.
    QVector<Row> popupRows()
    {
        RowOf<CalendarTimePopup> popup([](Case& c) {
            auto* popup = new CalendarTimePopup(c.window());
            popup->SetDate(shownDay);
            c.show();
            popup->show();
            return popup;
        });
        // A click by the user and a call from code are told apart: clicking 16 May is the way to
        // activated(), and setting 20 May on the inner calendar is the way to newDateSelected().
        popup.drive("activated(QDate)", [](Case&, CalendarTimePopup* popup) { clickDay(viewOf(popup), shownDay.addDays(1)); })
            .drive("newDateSelected(QDate)", [](Case&, CalendarTimePopup* popup) { popup->GetCalendarWidget()->SetSelectedDate(shownDay.addDays(5)); })
            .drive("hidingCalendar(QDate)",
                [](Case&, CalendarTimePopup* popup) {
                    // Escape takes back the date changed since it opened, and closes it.
                    keyToFocus(popup, Qt::Key_Escape);
                    // If Escape has already hidden the pop-up, this does nothing, as hiding a
                    // hidden widget sends no second hide event. Otherwise it makes sure that the
                    // pop-up closes.
                    popup->hide();
                })
            .noDeletionDuring("emitted from the pop-up's hide event, after which QWidget::hide() goes on with it")
            .drive("resetButton()", [](Case&, CalendarTimePopup* popup) { release(popup); })
            .via("resetButton()", "its hiding", [](Case&, CalendarTimePopup* popup) { popup->hide(); })
            .noDeletionDuring("emitted from the pop-up's hide event, after which QWidget::hide() goes on with it");
        popup.probe([](CalendarTimePopup* popup) {
            popup->GetSelectedDate();
            popup->GetCalendarWidget();
        });
        return { popup };
    }

    // Shared by the plain widget and its pop-up form, which offer the same getters. The date
    // signal is reached in two steps: choose 18 May in the inner calendar, then confirm it.
    template <typename T> RowOf<T>& calendarTimeWidgetDrives(RowOf<T>& row)
    {
        row.drive("SignalDateChanged(QDateTime)",
               [](Case& c, T* widget) {
                   widget->GetCalendarWidget()->SetSelectedDate(shownDay.addDays(3));
                   // Choosing the date already sends signals, and a receiver may have deleted the
                   // widget by now. Reading the confirm button from it would then use a dangling
                   // pointer.
                   if (c.alive())
                       click(widget->GetConfirmButton());
               })
            .drive("SignalClickedConfirmBtn()", [](Case&, T* widget) { click(widget->GetConfirmButton()); });
        return row.probe([](T* widget) {
            QDateTime chosen;
            widget->GetDateTime(chosen);
            widget->GetCalendarWidget();
            widget->GetTimeEdit();
        });
    }

    // Shared by the two-calendar widget and its pop-up. The factories start with 15 to 17 May, and
    // the drives choose other ends, 19 or 21 May, so that the range really changes.
    template <typename T> RowOf<T>& beginEndDrives(RowOf<T>& row)
    {
        row.drive("SignalDateChanged(QDate,QDate)", [](Case&, T* widget) { widget->SetDate(shownDay, shownDay.addDays(4)); })
            .via("SignalDateChanged(QDate,QDate)", "its confirm button",
                [](Case& c, T* widget) {
                    part<CalendarWidget>(widget, QStringLiteral("m_pEndCalendarWidget"))->SetSelectedDate(shownDay.addDays(6));
                    // The new end date may have led a receiver to delete the widget, so the
                    // confirm button is looked for on a living one.
                    if (c.alive())
                        clickPart(widget, QStringLiteral("m_pConfirmBtn"));
                })
            .drive("SignalClickedConfirmBtn()", [](Case&, T* widget) { clickPart(widget, QStringLiteral("m_pConfirmBtn")); })
            .drive("SignalYearMonthChanged(int,int)", [](Case&, T* widget) { clickPart(widget, QStringLiteral("m_pNextMonthBegin")); })
            .via("SignalYearMonthChanged(int,int)", "the end calendar's previous month",
                [](Case&, T* widget) { clickPart(widget, QStringLiteral("m_pPrevMonthEnd")); })
            .drive("SignalDateTimeChanged(QDateTime,QDateTime)", [](Case& c, T* widget) {
                // Time handling is switched on before the times are given. The range starts as 15
                // May 8:00 to 16 May 9:00, then the end day moves to 21 May and the button
                // confirms it.
                widget->SetWithTime();
                widget->SetDateTime(QDateTime(shownDay, QTime(8, 0)), QDateTime(shownDay.addDays(1), QTime(9, 0)));
                // Asked again after both steps that can send signals, because either may be the
                // one after which the widget is gone.
                if (c.alive())
                    part<CalendarWidget>(widget, QStringLiteral("m_pEndCalendarWidget"))->SetSelectedDate(shownDay.addDays(6));
                if (c.alive())
                    clickPart(widget, QStringLiteral("m_pConfirmBtn"));
            });
        return row.probe([](T* widget) {
            widget->GetSelectedBeginDate();
            widget->GetSelectedEndDate();
            widget->GetBeginYearShown();
            widget->GetEndMonthShown();
        });
    }

    // Factories for the composed widgets. They are made before c.show(), since Qt does not by
    // itself show a child added to a parent that is already visible; the two pop-ups get a show()
    // of their own as well.
    QVector<Row> composedRows()
    {
        RowOf<CalendarTimeWidget> timeWidget([](Case& c) {
            auto* widget = new CalendarTimeWidget(c.window());
            widget->SetDateTime(QDateTime(shownDay, QTime(8, 30)));
            c.show();
            return widget;
        });
        RowOf<ComplexCalendarTimePopup> complexPopup([](Case& c) {
            auto* widget = new ComplexCalendarTimePopup(c.window());
            widget->SetDateTime(QDateTime(shownDay, QTime(8, 30)));
            c.show();
            widget->show();
            return widget;
        });
        RowOf<BeginEndCalendarWidget> beginEnd([](Case& c) {
            auto* widget = new BeginEndCalendarWidget(c.window());
            widget->SetDate(shownDay, shownDay.addDays(2));
            c.show();
            return widget;
        });
        RowOf<BeginEndCalendarTimePopup> beginEndPopup([](Case& c) {
            auto* widget = new BeginEndCalendarTimePopup(false, c.window());
            widget->SetDate(shownDay, shownDay.addDays(2));
            c.show();
            widget->show();
            return widget;
        });
        // The helpers add the drives while this list is being built and return the same row, so
        // the Row stored here already has them.
        return { calendarTimeWidgetDrives(timeWidget), calendarTimeWidgetDrives(complexPopup), beginEndDrives(beginEnd), beginEndDrives(beginEndPopup) };
    }

    // Rows for the edits and their time grids. The range edits start from the common line edit
    // drives and add their own signals.
    QVector<Row> dateEditRows()
    {
        RowOf<RangeDateEdit> rangeDate([](Case& c) {
            auto* edit = new RangeDateEdit(c.window());
            edit->SetDateRange(shownDay, shownDay.addDays(2));
            c.show();
            return edit;
        });
        fancyLineEditDrives(rangeDate)
            .drive("SignalDateChanged(QDate,QDate)", [](Case&, RangeDateEdit* edit) { edit->SetDateRange(shownDay, shownDay.addDays(5)); })
            .via("SignalDateChanged(QDate,QDate)", "its pop-up", [](Case& c, RangeDateEdit* edit) {
                // The right-hand button has to be switched on before it can be clicked to open the
                // pop-up.
                edit->SetButtonVisible(FancyLineEdit::Right, true);
                // Looking at direct children alone leaves out icon buttons that sit deeper, such
                // as those inside a pop-up. The enum value then serves as an index, which holds
                // while there are exactly two buttons, found in the order left, right.
                const QList<IconButton*> buttons = edit->findChildren<IconButton*>(QString(), Qt::FindDirectChildrenOnly);
                if (buttons.size() == 2)
                    click(buttons.at(FancyLineEdit::Right));
                // The click may have ended the edit's life. If it lives and has a pop-up, the
                // range moves from 15 to 17 May to 16 to 23 May.
                if (!c.alive())
                    return;
                if (BeginEndCalendarTimePopup* popup = edit->GetPopup())
                    popup->SetDate(shownDay.addDays(1), shownDay.addDays(8));
            });
        rangeDate.probe([](RangeDateEdit* edit) {
            QDate begin;
            QDate end;
            edit->GetDateRange(begin, end);
            edit->GetPopup();
        });

        RowOf<RangeDateTimeEdit> rangeDateTime([](Case& c) {
            auto* edit = new RangeDateTimeEdit(c.window());
            edit->setDateTimeRange(QDateTime(shownDay, QTime(8, 0)), QDateTime(shownDay.addDays(2), QTime(9, 0)));
            c.show();
            return edit;
        });
        // The signals of this class start with a small letter, unlike those of RangeDateEdit, and
        // the strings have to follow that. The last drive changes the start from 8:00 to 7:00 and
        // the end from 17 to 18 May.
        fancyLineEditDrives(rangeDateTime)
            .drive("signalCalendarShow()",
                [](Case&, RangeDateTimeEdit* edit) {
                    const QList<IconButton*> buttons = edit->findChildren<IconButton*>(QString(), Qt::FindDirectChildrenOnly);
                    if (buttons.size() == 2)
                        click(buttons.at(FancyLineEdit::Right));
                })
            .drive("signalDateChanged(QDate,QDate)", [](Case&, RangeDateTimeEdit* edit) { edit->GetPopup()->SetDate(shownDay, shownDay.addDays(6)); })
            .drive("signalYearMonthChanged(int,int)", [](Case&, RangeDateTimeEdit* edit) { clickPart(edit->GetPopup(), QStringLiteral("m_pNextMonthBegin")); })
            .drive("signalDataTimeChanged(QDateTime,QDateTime)",
                [](Case&, RangeDateTimeEdit* edit) { edit->setDateTimeRange(QDateTime(shownDay, QTime(7, 0)), QDateTime(shownDay.addDays(3), QTime(9, 0))); });
        rangeDateTime.probe([](RangeDateTimeEdit* edit) {
            QDateTime begin;
            QDateTime end;
            edit->getDateTimeRange(begin, end);
            edit->getSelectedBeginDate();
            edit->getBeginYearShown();
            edit->getEndMonthShown();
        });

        RowOf<TimeEdit> timeEdit([](Case& c) {
            auto* edit = new TimeEdit(QTime(8, 30), c.window());
            c.show();
            return edit;
        });
        // The release goes to the line edit inside, not to the TimeEdit, and no press is sent
        // before it.
        timeEdit.drive("signalClicked()", [](Case&, TimeEdit* edit) { release(edit->findChild<QLineEdit*>()); });

        RowOf<HourTimeEditPopup> hours([](Case& c) {
            auto* grid = new HourTimeEditPopup(c.window());
            c.show();
            grid->show();
            return grid;
        });
        RowOf<MinuteTimeEditPopup> minutes([](Case& c) {
            auto* grid = new MinuteTimeEditPopup(c.window());
            c.show();
            grid->show();
            return grid;
        });
        // The table's own signal, as its mouse handling emits it: Qt's code goes on with a table
        // deleted by a receiver of its press.
        const auto pressItem = [](QTableWidget* table) {
            // Cell (1, 1) is the second row and second column, counted from zero. A missing table
            // or an empty cell emits nothing.
            if (table && table->item(1, 1))
                Q_EMIT table->itemPressed(table->item(1, 1));
        };
        // The helper is captured by value because it is a local of this function, while the drive
        // is kept in the row and runs after the function has returned.
        hours.drive("SignalTimeChanged(int)", [pressItem](Case&, HourTimeEditPopup* grid) { pressItem(grid->Table()); });
        // The row is for the base class, though the object made is a PickGrid; the pointer
        // converts on return.
        RowOf<TimePickGrid> pickGrid([](Case& c) {
            auto* grid = new PickGrid(c.window());
            c.show();
            grid->show();
            return grid;
        });
        pickGrid.drive("SignalTimeChanged(int)", [pressItem](Case&, TimePickGrid* grid) { pressItem(grid->Table()); });
        minutes.drive("SignalTimeChanged(int)", [pressItem](Case&, MinuteTimeEditPopup* grid) { pressItem(grid->Table()); });

        return {
            rangeDate,
            rangeDateTime,
            timeEdit,
            hours,
            minutes,
            pickGrid,
            RowOf<DateTimeEdit>([](Case& c) { return new DateTimeEdit(QDateTime(shownDay, QTime(8, 0)), c.window()); }).probe([](DateTimeEdit* edit) {
                edit->GetPopup();
            }),
            RowOf<YearMonthDayEdit>([](Case& c) { return new YearMonthDayEdit(shownDay, c.window()); }).probe([](YearMonthDayEdit* edit) { edit->GetPopup(); }),
            RowOf<DateEdit>([](Case& c) { return new DateEdit(c.window()); }),
        };
    }

}

// The one function here that other files can link to. Rows come out in the order of the sum,
// models first and date edits last, and a new builder has to be added to it to be run.
QVector<Row> calendarRows() { return calendarModelRows() + calendarWidgetRows() + popupRows() + composedRows() + dateEditRows(); }

}
