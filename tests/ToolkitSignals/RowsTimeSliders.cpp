/*
 * Builds the table rows that exercise the toolkit's chart views, time sliders, tag dialog and
 * filter popup. A row pairs a factory, which makes a new subject under the case's window, with
 * drives that map a signal's full signature to the action meant to emit it. Signals with no such
 * action are entered as unreachable with a reason, and probes call methods and discard the
 * results. The pointer drives depend on geometry: the factories fix the size and the date, and the
 * drives aim at pixels worked out from them, so the two have to change together.
 */
#include "Drives.h"
#include "Rows.h"

#include "Button/PushButton.h"
#include "Button/ToolButton.h"
#include "LineEdit/LineEdit.h"
#include "TimeSlider/ChartView.h"
#include "TimeSlider/MultiChartView.h"
#include "TimeSlider/MultiTimeSlider.h"
#include "TimeSlider/SingleChartView.h"
#include "TimeSlider/SingleTimeSlider.h"
#include "TimeSlider/TagEditDialog.h"
#include "TimeSlider/TimeSlider.h"
#include "TimeSlider/TimeSliderFilterPopup.h"

namespace signalharness {

namespace {

    using namespace kelui;

    // Hours run from 0 to 23. An hour of 24 makes an invalid QTime, which QDateTime turns into
    // midnight of the same day, not of the next.
    QDateTime at(int hour) { return QDateTime(QDate(2024, 5, 1), QTime(hour, 0)); }

    // x of an hour on 2024-05-01 in a chart 864 pixels wide from x: 100 seconds a pixel.
    int xOf(int left, int hour) { return left + hour * 36; }

    // Pointer events for a slider are sent to the chart view inside it, so their positions are in
    // the view's coordinates.
    ChartView* viewOf(QWidget* slider) { return part<ChartView>(slider); }

    // Adds the drives that the chart view rows share. The row is changed in place and also
    // returned, so a caller may ignore the result or chain entries of its own onto it. The
    // calendar drive moves the time from the factory's 1 May 12:00 to 4 May 09:00, so the date
    // changes and not just the hour.
    template <typename T> RowOf<T>& chartViewDrives(RowOf<T>& row)
    {
        const char* const neverEmitted = "the view declares it and never emits it";
        return row.drive("SignalZoomIn()", [](Case&, T* view) { press(part<ToolButton>(view, QStringLiteral("ZoomInBtn"))); })
            .drive("SignalZoomOut()", [](Case&, T* view) { press(part<ToolButton>(view, QStringLiteral("ZoomOutBtn"))); })
            .drive("SignalCalendarBtnClicked()", [](Case&, T* view) { press(part<PushButton>(view, QStringLiteral("CalendarBtn"))); })
            .drive("SignalCalendarDateChanged(QDate)", [](Case&, T* view) { view->SetTime(at(9).addDays(3)); })
            .unreachable("SignalMoveRight()", neverEmitted)
            .unreachable("SignalMoveLeft()", neverEmitted)
            .unreachable("SignalDelayRelease()", neverEmitted);
    }

    // Returns a factory for any view type that can be built from a parent widget alone. The time
    // is set before the window is shown, which gives the drives a known starting date.
    template <typename T> std::function<T*(Case&)> chartView()
    {
        return [](Case& c) {
            auto* view = new T(c.window());
            view->resize(600, 80);
            view->SetTime(at(12));
            c.show();
            return view;
        };
    }

    // ChartView leaves its paint style to subclasses.
    class PlainChartView : public ChartView {
    public:
        using ChartView::ChartView;
        // Left empty on purpose: the override only makes the class concrete, so that the base view
        // can be created and driven by itself.
        void InitPaintStyle(ChartPaintStyle*) override { }
    };

    QVector<Row> viewRows()
    {
        // The variable is typed as the base class, so the lambda returns ChartView* and the row is
        // about ChartView, not about the stub.
        RowOf<ChartView> view([](Case& c) {
            ChartView* view = new PlainChartView(c.window());
            view->resize(600, 80);
            view->SetTime(at(12));
            c.show();
            return view;
        });
        RowOf<SingleChartView> single(chartView<SingleChartView>());
        RowOf<MultiChartView> multi(chartView<MultiChartView>());
        chartViewDrives(view);
        chartViewDrives(single);
        chartViewDrives(multi).unreachable("SignalFilterBtnClicked()", "the view declares it and never emits it");
        return { view, single, multi };
    }

    QVector<Row> sliderRows()
    {
        // The slider owns its view through the Qt parent, as each subclass makes it.
        RowOf<TimeSlider> base([](Case& c) {
            // The view is made without a parent because the slider's constructor needs it before
            // the slider exists. It is handed over straight afterwards, so deleting the slider
            // deletes the view too.
            auto* view = new SingleChartView;
            auto* slider = new TimeSlider(view, c.window());
            view->setParent(slider);
            return slider;
        });
        const char* const bySubclasses = "emitted only by the multi-row and single sliders' hover handling; their rows drive it";
        base.unreachable("SignalMouseEnter()", bySubclasses).unreachable("SignalMouseLeave()", bySubclasses).probe([](TimeSlider* slider) {
            slider->CurrentTime();
            QDateTime begin;
            QDateTime end;
            slider->GetTimeRange(begin, end);
        });

        RowOf<MultiTimeSlider> multi([](Case& c) {
            auto* slider = new MultiTimeSlider(c.window());
            // The width is 15 + 864 + 15, so with the one-day range below a day fills 864 pixels
            // and starts at x 15. That 15 is the left value the drives pass to xOf; another width
            // or range would send their clicks to other times.
            slider->resize(894, 300);
            slider->SetTimeSliderCount(3);
            slider->SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
            c.show();
            slider->show();
            slider->OnPlayTime(at(12));
            // The bar goes on row 1 of the three and covers 08:00 to 16:00, which is x 303 to 591.
            // The drives below aim inside it.
            QList<struTimeSliderData::TimeSegmentParam> segments { { at(8), at(16), QBrush(Qt::red), 1 } };
            slider->AddTime(segments, 1);
            settle();
            return slider;
        });
        // Row 1's bars lie from y 84 to 108.
        const auto clickRow = [](Case&, MultiTimeSlider* slider) { click(viewOf(slider), QPoint(xOf(15, 12), 90)); };
        multi.drive({ "SignalMouseClick(qlonglong)", "SignalMouseClick(int,qlonglong)", "SignalClicked(int)" }, clickRow)
            .drive("SignalSelect(int,qlonglong,qlonglong)",
                [](Case&, MultiTimeSlider* slider) {
                    // A slot run by the press may delete the view. The QPointer then turns null,
                    // so the release is not given a dangling pointer. The drag goes from x 375
                    // (10:00) to 411 (11:00), with both ends inside row 1.
                    const QPointer<ChartView> view(viewOf(slider));
                    press(view, QPoint(xOf(15, 10), 90));
                    release(view, QPoint(xOf(15, 11), 95));
                })
            .drive("SignalPopupCalendar()", [](Case&, MultiTimeSlider* slider) { press(part<PushButton>(slider, QStringLiteral("CalendarBtn"))); })
            .drive("SignalCalendarDateChanged(QDate)", [](Case&, MultiTimeSlider* slider) { slider->SetCurrentTime(at(9).addDays(2)); })
            .drive("SignalMouseEnter()", [](Case&, MultiTimeSlider* slider) { enter(slider); })
            .drive("SignalMouseLeave()", [](Case&, MultiTimeSlider* slider) { leave(slider); });
        multi.probe([](MultiTimeSlider* slider) {
            slider->GetSelectIndex();
            slider->IsSyncTime();
            slider->IsOpenSelectRect();
            uint row = 0;
            QList<struTimeSliderData::SelectedData> areas;
            slider->GetMarqueeAreaRects(row, areas);
        });

        RowOf<SingleTimeSlider> single([](Case& c) {
            auto* slider = new SingleTimeSlider(c.window());
            // The chart is again 864 pixels wide for one day, but here it starts at x 24.
            slider->resize(24 + 864 + 8, 60);
            slider->SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
            c.show();
            slider->show();
            slider->OnPlayTime(at(12));
            settle();
            return slider;
        });
        // 216 pixels into the chart is 216 / 36 = 6, so the click lands on 06:00, well away from
        // the play time of 12:00. Enter and leave go to the view here, while the multi-row slider
        // receives them itself.
        single.drive("SignalMouseClick(qlonglong)", [](Case&, SingleTimeSlider* slider) { click(viewOf(slider), QPoint(24 + 216, 30)); })
            .drive("SignalMouseEnter()", [](Case&, SingleTimeSlider* slider) { enter(viewOf(slider)); })
            .drive("SignalMouseLeave()", [](Case&, SingleTimeSlider* slider) {
                // The order matters: the tick has to follow the leave, or there would be no leave
                // yet for it to act on.
                leave(viewOf(slider));
                tick(slider);
            });
        single.probe([](SingleTimeSlider* slider) { slider->CurrentTime(); });
        return { base, multi, single };
    }

    QVector<Row> dialogRows()
    {
        RowOf<TagEditDialog> tag([](Case& c) {
            auto* dialog = new TagEditDialog(c.window());
            dialog->SetTagTime(QStringLiteral("2024-05-01 12:00:00"));
            dialog->SetInputText(QStringLiteral("Gate"));
            c.show();
            dialog->show();
            return dialog;
        });
        baseDialogDrives(tag)
            .drive("SignalSaveInput(QString,QString)",
                [](Case&, TagEditDialog* dialog) {
                    // The name is changed from the factory's "Gate" before accepting. If the edit
                    // is not found, the dialog is still accepted with the text it had.
                    if (auto* name = part<LineEdit>(dialog, QStringLiteral("TagNameEdit")))
                        name->setText(QStringLiteral("Front gate"));
                    dialog->accept();
                })
            .drive("SignalClosed()", [](Case&, TagEditDialog* dialog) { dialog->reject(); });

        RowOf<TimeSliderFilterPopup> filter([](Case& c) {
            auto* popup = new TimeSliderFilterPopup(c.window());
            // Two levels are added before the popup is shown, so OK is confirmed on a popup that
            // has entries to filter by.
            popup->AddLevel(QIcon(), QStringLiteral("Alarm"), 1);
            popup->AddLevel(QIcon(), QStringLiteral("Motion"), 2);
            c.show();
            popup->show();
            return popup;
        });
        filter.drive("SignalFilter(QList<int>)", [](Case&, TimeSliderFilterPopup* popup) { popup->OnClickOkBtn(); }).probe([](TimeSliderFilterPopup* popup) {
            popup->HasNoLevels();
        });
        return { tag, filter };
    }

}

// Rows come out in the order views, sliders, dialogs. This is the one function here with external
// linkage; the helpers stay private to the anonymous namespace.
QVector<Row> timeSliderRows() { return viewRows() + sliderRows() + dialogRows(); }

}
