// The look check of the toolkit's calendars, date and time fields, time sliders and schedules.

#include "ToolFormsLook.h"

#include "Calendar/BeginEndCalendarWidget.h"
#include "Calendar/CalendarEdit.h"
#include "Calendar/CalendarTimePopup.h"
#include "Calendar/CalendarTimeWidget.h"
#include "Calendar/CalendarWidget.h"
#include "Calendar/DateTimeEdit.h"
#include "Calendar/RangeDateEdit.h"
#include "InitGuiModule.h"
#include "PublicControlFunc.h"
#include "Schedule/ScheduleDaySelect.h"
#include "Schedule/ScheduleWidget.h"
#include "TimeSlider/ChartView.h"
#include "TimeSlider/MultiTimeSlider.h"
#include "TimeSlider/SingleTimeSlider.h"
#include "TimeSlider/TagEditDialog.h"
#include "TimeSlider/TimeRectSeries.h"

#include <QGraphicsView>
#include <QMap>
#include <QPushButton>
#include <QScrollBar>

namespace {

using look::Form;
using toolforms::giveTitleIcon;
using toolforms::sized;
using toolforms::withTitleIcon;

// Builds a recording schedule with times of its own instead of a ready template: entry 0 of the
// week gets one Continuous span from 08:00 to 18:00. It then clicks a type button, so that the
// form is judged with one button in its chosen state.
std::unique_ptr<QWidget> customSchedule()
{
    auto schedule = std::make_unique<kelui::ScheduleWidget>(kelui::ScheduleWidget::RecordSchedule);
    kelui::ScheduleTemplateData week;
    week[0] = { kelui::ScheduleData(QTime(8, 0), QTime(18, 0), kelui::ScheduleData::Continuous) };
    schedule->SetRecordParameters(1000, week);
    // The Command type chosen, as a user does: the chosen button wears the skin's frame.
    const QList<QPushButton*> buttons = schedule->findChildren<QPushButton*>();
    // The button is found by its scheduleType property and not by its label, so the choice does
    // not depend on the language of the text. click() emits clicked as a mouse would, which
    // setting the checked state alone would not.
    for (QPushButton* button : buttons) {
        if (button->property("scheduleType").toInt() == kelui::ScheduleData::Command)
            button->click();
    }
    giveTitleIcon(schedule.get());
    return schedule;
}

// A button with an icon and a text shows both: the icon's middle colour is among the pixels the
// button paints.
QStringList buttonsShowTheirIcons(const QWidget* form)
{
    // One line is collected per faulty button; an empty list means that no fault was found.
    QStringList faults;
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        // A hidden button paints nothing, and one with only an icon or only a text has no pair to
        // check, so these are passed over.
        if (!button->isVisible() || button->icon().isNull() || button->text().isEmpty())
            continue;
        // The pixmap is taken in the mode of the button's state: a disabled button paints its icon
        // greyed, and the normal icon's middle colour would not be found in it.
        const QImage icon = button->icon().pixmap(button->iconSize(), button->isEnabled() ? QIcon::Normal : QIcon::Disabled).toImage();
        const QColor middle = icon.pixelColor(icon.width() / 2, icon.height() / 2);
        const QImage shown = button->grab().toImage();
        bool found = false;
        // Both loops test found, so the scan ends at the first match.
        for (int y = 0; y < shown.height() && !found; ++y)
            for (int x = 0; x < shown.width() && !found; ++x)
                found = shown.pixelColor(x, y).rgb() == middle.rgb();
        if (!found)
            faults << look::describe(button) + QStringLiteral(": its icon is not shown beside \"%1\" (%2 px wide)").arg(button->text()).arg(button->width());
    }
    return faults;
}

// Every second hour of a day's track is numbered in text of the form's fonts, centred on its hour
// and standing over the track: the numbers were seven-segment strokes drawn into the skin's picture.
QStringList hourNumbersAreText(const QWidget* form)
{
    QStringList faults;
    for (QWidget* outer : form->findChildren<QWidget*>(QStringLiteral("pScheduleOuter"))) {
        const auto* track = outer->findChild<QGraphicsView*>();
        if (!outer->isVisible() || !track)
            continue;
        // The day is painted into a recorder instead of a picture, which gives each painted text
        // with its baseline and width. Digits that are part of a picture do not turn up in texts.
        PaintRecorder recorder(outer->size());
        outer->render(&recorder);
        // toInt() gives 0 for a text that is no number, so such a text lands under hour 0, and a
        // later text replaces an earlier one of the same key. The lookup below therefore compares
        // the text as well as the key.
        QMap<int, PaintRecorder::Text> numbers;
        for (const PaintRecorder::Text& text : qAsConst(recorder.texts))
            numbers.insert(text.text.toInt(), text);
        for (int hour = 0; hour <= 24; hour += 2) {
            const auto found = numbers.constFind(hour);
            if (found == numbers.cend() || found->text != QString::number(hour)) {
                faults << look::describe(outer) + QStringLiteral(": hour %1 is not written as text").arg(hour);
                continue;
            }
            // The baseline starts at the text's left end, so half the width leads to its centre.
            const qreal middle = found->baseline.x() + found->width / 2;
            // Multiplying before dividing keeps the loss of the integer division under one pixel:
            // for a track at x = 60 and 500 px wide, hour 6 is at 60 + 3000 / 24 = 185. The 1.5 px
            // allowed below leave room for that loss.
            const int tick = track->x() + hour * track->width() / 24;
            if (qAbs(middle - tick) > 1.5)
                faults << look::describe(outer) + QStringLiteral(": hour %1 is centred at x = %2, its tick at %3").arg(hour).arg(middle).arg(tick);
            // y grows downwards, so a number above the track has a baseline smaller than the
            // track's top.
            if (found->baseline.y() >= track->y())
                faults << look::describe(outer) + QStringLiteral(": hour %1 stands on the track").arg(hour);
        }
        // The first day with faults ends the search, which keeps the report to one day.
        if (!faults.isEmpty())
            break;
    }
    return faults;
}

// Shows the schedule with its template 0, where customSchedule() passes in its own span; both
// forms go through the same two checks.
std::unique_ptr<QWidget> scheduleTemplate()
{
    auto schedule = std::make_unique<kelui::ScheduleWidget>(kelui::ScheduleWidget::RecordSchedule);
    schedule->SetCurrentTemplate(0);
    giveTitleIcon(schedule.get());
    return schedule;
}

// The fixed date keeps the shown times the same whatever day the test runs. The hour must be 0 to
// 23, since QTime(24, 0) is not a valid time.
QDateTime sampleTime(int hour) { return QDateTime(QDate(2024, 5, 1), QTime(hour, 0)); }

// Calendars show the month of today unless told otherwise: September has the longest name.
template <typename Widget> std::unique_ptr<QWidget> inSeptember(Widget* widget)
{
    // The new widget is owned from here on, so callers hand over a plain pointer and must not
    // delete it.
    std::unique_ptr<QWidget> form(widget);
    // findChildren() looks only below the form, so a form that is itself a CalendarWidget has to
    // be added by the cast that follows.
    QList<kelui::CalendarWidget*> calendars = form->findChildren<kelui::CalendarWidget*>();
    if (auto* calendar = qobject_cast<kelui::CalendarWidget*>(form.get()))
        calendars << calendar;
    for (kelui::CalendarWidget* calendar : calendars)
        calendar->SetSelectedDate(QDate(2024, 9, 18));
    return form;
}

// Three channels over a single day, each with one recording that starts an hour later than the row
// before: 02:00 to 09:00, 03:00 to 10:00 and 04:00 to 11:00.
std::unique_ptr<QWidget> multiRowSlider(bool simplified)
{
    auto slider = std::make_unique<kelui::MultiTimeSlider>();
    slider->resize(894, 120);
    if (simplified)
        slider->SetShowSimplifyMode();
    // The count, the list of names and the loop over the recordings must agree on three rows.
    slider->SetTimeSliderCount(3);
    slider->SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider->SetChartNames({ QStringLiteral("Camera 01"), QStringLiteral("Lobby"), QStringLiteral("Parking Gate") });
    for (int row = 0; row < 3; ++row) {
        QList<kelui::struTimeSliderData::TimeSegmentParam> recordings { { sampleTime(2 + row), sampleTime(9 + row), QColor(0x3c, 0x8d, 0xbc), 1 } };
        slider->AddTime(recordings, row);
    }
    slider->SetCurrentTime(sampleTime(12));
    // As a host gives three channels the height of their rows, which the slider's hint, one row's, does not.
    double top = 0;
    double bottom = 0;
    slider->findChild<kelui::ChartView*>()->YAxis().GetRange(top, bottom);
    // int() cuts the fraction off and the 2 px more than make up for it: a range of 150.7 gives
    // 152. A range of 90 gives 92, which qMax() raises to 120.
    slider->resize(894, qMax(120, int(bottom - top) + 2));
    return std::unique_ptr<QWidget>(std::move(slider));
}

// Every row of a multi-row slider can be seen whole: its bar lies inside the view's vertical
// range, and inside the view where no scroll bar offers the rest. The range ended at the last row's
// band, 10 px above the end of its bar, which stood cut however far the rows were scrolled, and its
// name was pushed off the row.
QStringList rowsShowWhole(const QWidget* form)
{
    // A slider without these parts is itself a fault, so the check cannot pass with nothing
    // measured.
    auto* view = form->findChild<kelui::ChartView*>();
    const auto* scrollBar = form->findChild<QScrollBar*>();
    if (!view || !scrollBar)
        return { QStringLiteral("the slider's view: not found") };
    double min = 0;
    double max = 0;
    view->YAxis().GetRange(min, max);
    QStringList faults;
    int row = 0;
    for (int i = 0; i < view->GetSeriesCount(); ++i) {
        const auto* series = view->GetSeries(i);
        // Other series are no rows. As row counts only the time bars, its number in a message can
        // differ from the index i.
        if (series->GetSeriesType() != kelui::ChartSeriesTypeTimeRect)
            continue;
        const auto* bars = static_cast<const kelui::TimeRectSeries*>(series);
        int bottom = -1;
        // The scan goes on below the view's edge, to y = 879 for a view 120 px high, so that a bar
        // ending out of sight is measured too. bottom keeps the last y inside the bar, or -1 if
        // there is none.
        for (int y = 0; y < 4 * view->height() + 400; ++y) {
            if (bars->ContainsY(QPoint(0, y)))
                bottom = y;
        }
        // Adding min turns a y of the view into a value on the axis. With min 0 and max 140, a bar
        // ending at 150 lies outside the range and is a fault. One ending at 135 in a 120 px view
        // is inside it, but needs the scroll bar that the second test asks for.
        if (bottom >= 0 && bottom + min > max)
            faults << QStringLiteral("row %1: its bar ends at %2, the rows' range at %3").arg(row).arg(bottom + min).arg(max);
        else if (bottom >= view->height() && !scrollBar->isVisible())
            faults << QStringLiteral("row %1: its bar ends at y = %2 of a %3-pixel view, and nothing scrolls").arg(row).arg(bottom).arg(view->height());
        ++row;
    }
    return faults;
}

// The one-channel counterpart of multiRowSlider(): a recording from 02:00 to 09:00, and a play
// time of 12:00 that stands clear of it.
std::unique_ptr<QWidget> singleSlider()
{
    auto slider = std::make_unique<kelui::SingleTimeSlider>();
    slider->resize(894, 60);
    slider->SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider->AddTime(sampleTime(2), sampleTime(9), QColor(0x3c, 0x8d, 0xbc), 1);
    slider->OnPlayTime(sampleTime(12));
    return std::unique_ptr<QWidget>(std::move(slider));
}

// An entry is a name, a function that makes the form and, for some, a check of its own. Since the
// entries hold functions, listing a form creates no widget. The table is built on the first call,
// and later calls return the same one.
const QVector<Form>& timeForms()
{
    static const QVector<Form> forms {
        { QStringLiteral("schedule template"), scheduleTemplate, [](const QWidget* form) { return buttonsShowTheirIcons(form) + hourNumbersAreText(form); } },
        { QStringLiteral("Customized Schedule"), customSchedule, [](const QWidget* form) { return buttonsShowTheirIcons(form) + hourNumbersAreText(form); } },
        { QStringLiteral("schedule day select"), [] { return std::unique_ptr<QWidget>(new kelui::ScheduleDaySelect(nullptr, false)); } },
        { QStringLiteral("range date edit"),
            [] {
                auto* field = new kelui::RangeDateEdit;
                field->SetDateRange(QDate(2024, 5, 1), QDate(2024, 5, 3));
                return sized(field, QSize(200, 24));
            } },
        { QStringLiteral("range pop-up, dates"), [] { return std::unique_ptr<QWidget>(new kelui::BeginEndCalendarTimePopup(false)); }, look::noEmptyBand },
        { QStringLiteral("range pop-up, dates and times"), [] { return std::unique_ptr<QWidget>(new kelui::BeginEndCalendarTimePopup(true)); } },
        { QStringLiteral("month calendar"), [] { return inSeptember(new kelui::CalendarWidget); } },
        { QStringLiteral("calendar pop-up"), [] { return inSeptember(new kelui::CalendarTimePopup); } },
        { QStringLiteral("calendar with time"), [] { return inSeptember(new kelui::CalendarTimeWidget); } },
        { QStringLiteral("calendar edit"), [] { return std::unique_ptr<QWidget>(new kelui::CalendarEdit); } },
        { QStringLiteral("date edit"), [] { return sized(new kelui::YearMonthDayEdit(QDate(2024, 9, 18)), QSize(120, 24)); } },
        { QStringLiteral("date-time edit"), [] { return sized(new kelui::DateTimeEdit(sampleTime(12)), QSize(180, 24)); } },
        { QStringLiteral("date-time pop-up"), [] { return inSeptember(new kelui::ComplexCalendarTimePopup); } },
        { QStringLiteral("range date-time edit"),
            [] {
                auto* field = new kelui::RangeDateTimeEdit;
                field->setDateTimeRange(sampleTime(8), sampleTime(18));
                return sized(field, QSize(330, 24));
            } },
        { QStringLiteral("multi-row time slider"), [] { return multiRowSlider(false); }, rowsShowWhole },
        { QStringLiteral("multi-row time slider, simplified"), [] { return multiRowSlider(true); }, rowsShowWhole },
        { QStringLiteral("single-channel time slider"), singleSlider },
        { QStringLiteral("tag dialog"),
            [] {
                auto* dialog = new kelui::TagEditDialog;
                // As a host shows it: in the toolkit's date form.
                dialog->SetTagTime(sampleTime(12).toString(kelui::GetGuiDateTimeFormat()));
                return withTitleIcon(dialog);
            } },
    };
    return forms;
}

}

// The test object is made inside the lambda, so timeForms() is not built until runLookTest() calls
// it.
int main(int argc, char* argv[])
{
    return toolforms::runLookTest(argc, argv, QStringLiteral("tst_ToolFormsLook_time"), [] { return std::make_unique<toolforms::FormsLookTest>(timeForms()); });
}
