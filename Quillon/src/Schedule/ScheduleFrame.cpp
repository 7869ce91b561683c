/*
 * Lays out the week as rows of a day button and a track, and keeps one current day and one shared
 * time editor across them. A bar's change travels from its day scene to the frame, which makes
 * that day current and opens the editor beside the bar; finished input goes back to the current
 * day's scene for checking. Templates are loaded into the scenes and read back from their bars.
 * Buttons, scenes and views sit in parallel lists under one index from 0, while day numbers
 * exchanged with hosts start at 1.
 */
#include "Schedule/ScheduleFrame.h"

#include "InitGuiModule.h"
#include "Schedule/GraphicsView.h"
#include "Schedule/ScheduleDayScene.h"
#include "Schedule/ScheduleTimeFrame.h"
#include "Schedule/ScheduleTimeItem.h"
#include "ShareTools/ShareTools.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFormLayout>
#include <QGridLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelui {

namespace {
    // Every second hour's number over a day's track, in the frame's font and text colour, centred
    // on its tick of the skin's scale. Drawn into the skin's picture they were seven-segment
    // strokes, unlike every other figure of the tool.
    class HourNumbers : public QObject {
    public:
        // Being a child of the outer widget, the filter is deleted together with it.
        HourNumbers(QWidget* outer, QWidget* track)
            : QObject(outer)
            , m_track(track)
        {
            outer->installEventFilter(this);
        }

        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // The style sheet's picture is painted before the widget sees its paint event.
            if (event->type() == QEvent::Paint)
                paint(static_cast<QWidget*>(watched));
            // The base filter returns false, so the event still reaches the widget after the
            // numbers are drawn.
            return QObject::eventFilter(watched, event);
        }

    private:
        void paint(QWidget* outer) const
        {
            QPainter painter(outer);
            painter.setFont(outer->font());
            painter.setPen(outer->palette().color(QPalette::WindowText));
            const QFontMetrics metrics(outer->font());
            // Clear of the hour ticks, which rise 7 px over the track.
            const int baseline = m_track->y() - TickHeight - metrics.descent() - 1;
            for (int hour = 0; hour <= 24; hour += 2) {
                const QString number = QString::number(hour);
                // Multiplying before dividing keeps the ticks from drifting: hour 12 on a 576 px
                // track at x = 9 gives 9 + 6912 / 24 = 297. Half the text's width is then taken
                // off to centre the number there.
                const int middle = m_track->x() + hour * m_track->width() / 24;
                painter.drawText(QPoint(middle - metrics.horizontalAdvance(number) / 2, baseline), number);
            }
        }

        static constexpr int TickHeight = 7;
        QWidget* m_track;
    };
}

ScheduleFrame::ScheduleFrame(QWidget* parent)
    : QFrame(parent)
    , m_pTimeFrame(nullptr)
    , m_pLayout(new QFormLayout(this))
{
    setMouseTracking(true);
    m_pLayout->setHorizontalSpacing(0);
    m_pLayout->setVerticalSpacing(9);
    m_pLayout->setContentsMargins(8, 15, 50, 15);
    // The editor does not exist yet while the seven weekdays are built, so InitScheduleWeek() must
    // not touch it.
    for (int day = 0; day < 7; ++day)
        InitScheduleWeek(day);

    m_pTimeFrame = new ScheduleTimeFrame(this);
    m_pTimeFrame->setEnabled(false);
    m_pTimeFrame->hide();
    connect(m_pTimeFrame, &ScheduleTimeFrame::SignalEditingFinished, this, &ScheduleFrame::OnScheduleTimeEditFinished);
}

ScheduleFrame::~ScheduleFrame()
{
    // The days are destroyed with the child widgets, after this part: they must not call back.
    for (ScheduleDayScene* scene : qAsConst(m_vsScheduleDayScenes))
        disconnect(scene, nullptr, this, nullptr);
}

// Builds the row for one day index, 0 for Monday to 6 for Sunday and 7 for Holiday. Calls have to
// come in index order, because the lists are appended to and their position is the day.
void ScheduleFrame::InitScheduleWeek(int day)
{
    auto* label = new QVBoxLayout();
    label->addSpacerItem(new QSpacerItem(10, 13, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto* button = new QPushButton(this);
    button->setObjectName(QStringLiteral("DayBtn"));
    button->setFixedSize(50, 34);
    // QLocale counts Monday as 1, so index 0 asks for day 1. Index 7 would ask for a day 8 that
    // does not exist and takes the Holiday text instead.
    button->setText(day == 7 ? tr("Holiday") : GetGuiLocale().dayName(day + 1, QLocale::ShortFormat));
    connect(button, &QPushButton::clicked, this, &ScheduleFrame::OnBtnClickedDay);
    label->addWidget(button);

    auto* outer = new QWidget(this);
    outer->setObjectName(QStringLiteral("pScheduleOuter"));
    outer->setFixedSize(635, 44);
    auto* grid = new QGridLayout(outer);
    // The margins leave exactly the track: 635 - 9 - 50 = 576 wide and 44 - 26 - 4 = 14 high. The
    // 26 px on top hold the hour numbers and ticks.
    grid->setContentsMargins(9, 26, 50, 4);
    // The outer widget is the scene's parent and so owns it; OnTimeItemChange() also goes through
    // this parent to place the editor.
    auto* scene = new ScheduleDayScene(0, 0, ScheduleDayTrackWidth, ScheduleDayTrackHeight, outer);
    // A new day keeps the scene's own editable default (true); the frame's flag reaches the days
    // through SetEnableEdit and template loads only.
    scene->SetMaxItemNum(m_nMaxItemNum);
    auto* view = new GraphicsView(scene);
    view->setFixedSize(ScheduleDayTrackWidth, ScheduleDayTrackHeight);
    grid->addWidget(view, 0, 0);
    new HourNumbers(outer, view);
    // Taken once before anything is added, so that button and track land in the same new row.
    const int row = m_pLayout->rowCount();
    m_pLayout->setLayout(row, QFormLayout::LabelRole, label);
    m_pLayout->setWidget(row, QFormLayout::FieldRole, outer);

    connect(scene, &ScheduleDayScene::SignalScenceSelect, this, &ScheduleFrame::OnSceneSelectChaned);
    connect(scene, &ScheduleDayScene::SignalTimeItemChange, this, &ScheduleFrame::OnTimeItemChange);
    // Delete and type change are sent to all days alike; each scene decides for itself, and
    // deletion acts only on the current one.
    connect(this, &ScheduleFrame::SignalDeleteSelectItem, scene, &ScheduleDayScene::DeleteSelectItem);
    connect(scene, &ScheduleDayScene::SignalTimeItemDeleteSelect, this, &ScheduleFrame::OnTimeItemDeleteSelect);
    connect(this, &ScheduleFrame::SignalTypeChange, scene, &ScheduleDayScene::OnTypeChange);

    // All three lists grow together, so one index finds the button, scene and view of the same
    // day.
    m_vecDayBtns.append(button);
    m_vsScheduleDayScenes.append(scene);
    m_vecDayViews.append(view);
}

void ScheduleFrame::LoadHoliday()
{
    // Holds only while there are just the seven weekdays, so a second call adds no further row.
    if (m_vsScheduleDayScenes.size() == 7)
        InitScheduleWeek(7);
}

void ScheduleFrame::LoadScheduleTemplate(ScheduleTemplateData data)
{
    Q_ASSERT_X(m_vsScheduleDayScenes.size() == data.size(), "ScheduleFrame::LoadScheduleTemplate", "m_vsScheduleDayScenes.size() == mapTemplateData.size()");
    // The template needs as many entries as there are days, 7, or 8 after LoadHoliday(). A debug
    // build stops at the assertion above; a release build returns and leaves the week as it was.
    if (m_vsScheduleDayScenes.size() != data.size())
        return;
    m_mapTemplate = data;
    for (int day = 0; day < m_vsScheduleDayScenes.size(); ++day) {
        ScheduleDayScene* scene = m_vsScheduleDayScenes.at(day);
        scene->SetModify(false);
        scene->clear();
        // Set before the bars are added, since each new bar copies the scene's flag.
        scene->SetEnableEdit(m_bEditable);
        const std::vector<ScheduleData> periods = data.value(day);
        // The limit counts stored periods: with a maximum of 8, a day of 10 loads its first 8. An
        // empty period among them is skipped below but still uses up a place.
        const size_t count = std::min(periods.size(), size_t(std::max(0, m_nMaxItemNum)));
        for (size_t i = 0; i < count; ++i) {
            const ScheduleData& period = periods.at(i);
            if (period.GetBeginTime() != period.GetEndTime())
                scene->AddTimeItem(period.GetBeginTime(), period.GetEndTime(), period.GetScheduleType());
        }
    }
}

// Reads the bars as they stand now, not the template loaded last. A day without bars still gets an
// empty entry, so the result has the size LoadScheduleTemplate() demands.
ScheduleTemplateData ScheduleFrame::GetCurTemplateData() const
{
    ScheduleTemplateData data;
    for (int day = 0; day < m_vsScheduleDayScenes.size(); ++day) {
        std::vector<ScheduleData> periods;
        const QList<ScheduleTimeItem*> items = m_vsScheduleDayScenes.at(day)->TimeItems();
        for (ScheduleTimeItem* item : items) {
            QTime begin;
            QTime end;
            item->GetGeometry(begin, end);
            periods.emplace_back(begin, end, item->GetItemType());
        }
        data.insert(day, periods);
    }
    return data;
}

void ScheduleFrame::Clear()
{
    for (ScheduleDayScene* scene : qAsConst(m_vsScheduleDayScenes)) {
        // Each day is marked as modified, even one that was already empty.
        scene->SetModify(true);
        scene->clear();
    }
    m_pTimeFrame->hide();
}

bool ScheduleFrame::CheckForSave() const
{
    for (ScheduleDayScene* scene : m_vsScheduleDayScenes) {
        if (scene->HasModify())
            return true;
    }
    return false;
}

void ScheduleFrame::SetMaxItemNum(int maximum)
{
    // The days take 0 to 8 only; storing anything else here would load every day empty (below 0)
    // or past what a day lets the user draw.
    if (maximum < 0 || maximum > 8 || maximum == m_nMaxItemNum)
        return;
    m_nMaxItemNum = maximum;
    // A lower maximum removes no bars; a day holding more keeps them and just refuses to draw.
    for (ScheduleDayScene* scene : qAsConst(m_vsScheduleDayScenes))
        scene->SetMaxItemNum(maximum);
}

int ScheduleFrame::GetMaxItemNum() const { return m_nMaxItemNum; }

void ScheduleFrame::SetEnableEdit(bool enable)
{
    if (enable == m_bEditable)
        return;
    m_bEditable = enable;
    m_pTimeFrame->setEnabled(enable);
    for (ScheduleDayScene* scene : qAsConst(m_vsScheduleDayScenes))
        scene->SetEnableEdit(enable);
}

void ScheduleFrame::SetFilter(bool filter)
{
    for (GraphicsView* view : qAsConst(m_vecDayViews))
        view->SetMouseChaned(filter);
}

void ScheduleFrame::SetCursor(const QCursor& cursor)
{
    for (GraphicsView* view : qAsConst(m_vecDayViews))
        view->SetCursor(cursor);
}

void ScheduleFrame::SetDayLook(int day, bool current)
{
    QPushButton* button = m_vecDayBtns.at(day);
    button->setObjectName(current ? QStringLiteral("SelectedDayBtn") : QStringLiteral("DayBtn"));
    // The object name is a style-sheet selector: the button takes the new look only when polished
    // again. The font comes after: polishing under an application style sheet drops an underline.
    ShareTools::reloadStyle(button);
    // Starts from the default font rather than the button's own, so nothing but the underline is
    // set on it.
    QFont font;
    font.setUnderline(current);
    button->setFont(font);
}

// Makes one day current and takes the mark off the others; null leaves no day marked. In that case
// m_nCurDay keeps its last value, so GetCurrentSceneDay() and OnCheckdDay() go on using that day.
void ScheduleFrame::SetSelectScene(ScheduleDayScene* scene)
{
    for (int day = 0; day < m_vsScheduleDayScenes.size(); ++day) {
        ScheduleDayScene* dayScene = m_vsScheduleDayScenes.at(day);
        if (scene && dayScene == scene) {
            dayScene->SetSelected(true);
            m_nCurDay = day;
            SetDayLook(day, true);
            Q_EMIT SignalScenceSelected(true);
        } else if (dayScene->IsSelected()) {
            dayScene->SetSelected(false);
            SetDayLook(day, false);
        }
    }
}

void ScheduleFrame::SetNoSelected()
{
    SetSelectScene(nullptr);
    m_pTimeFrame->hide();
}

// The list index becomes the numbering of ScheduleDaySelect: index 0 is returned as 1, Monday.
int ScheduleFrame::GetCurrentSceneDay() const { return m_nCurDay + 1; }

int ScheduleFrame::DayCount() const { return m_vsScheduleDayScenes.size(); }

// value() gives null for an index outside the list, so callers have to check the result; the same
// holds for the view and button getters below.
ScheduleDayScene* ScheduleFrame::DayScene(int day) const { return m_vsScheduleDayScenes.value(day); }

GraphicsView* ScheduleFrame::DayView(int day) const { return m_vecDayViews.value(day); }

QPushButton* ScheduleFrame::DayButton(int day) const { return m_vecDayBtns.value(day); }

ScheduleTimeFrame* ScheduleFrame::TimeFrame() const { return m_pTimeFrame; }

// The two arguments count differently: the source is a list index from 0, the target a day number
// from 1.
void ScheduleFrame::OnCheckdDay(int day) { OnCopy(m_nCurDay, day); }

void ScheduleFrame::OnTimeItemDeleteSelect() { m_pTimeFrame->hide(); }

void ScheduleFrame::OnTimeItemChange(QTime begin, QTime end, QPoint globalPos)
{
    auto* scene = qobject_cast<ScheduleDayScene*>(sender());
    // A call that does not come from a day's signal yields a null scene, which is not in the list,
    // and ends here.
    const int day = m_vsScheduleDayScenes.indexOf(scene);
    if (day < 0)
        return;
    // The day must be current before the editor opens, because OnScheduleTimeEditFinished() sends
    // the typed times to the day marked as selected.
    SetSelectScene(scene);
    const QWidget* outer = qobject_cast<QWidget*>(scene->parent());
    // Both coordinates are the frame's own. The x follows the reported point, 68 px to its left;
    // the y depends on the row alone, 42 px below the top of its 44 px high outer widget.
    m_pTimeFrame->move(mapFromGlobal(globalPos).x() - 68, outer->mapTo(this, QPoint(0, 0)).y() + 42);
    m_pTimeFrame->SetTimes(begin, end);
    // A row added later, such as Holiday, is stacked above the editor and would cover it.
    m_pTimeFrame->raise();
    m_pTimeFrame->show();
    update();
}

// Selects the whole day: the clicked button's day becomes current with all its items selected,
// ready for a delete or type change. Other days lose only the current mark, and their bars keep
// their selection; DeleteSelectItem() passes them over because of the missing mark.
void ScheduleFrame::OnBtnClickedDay()
{
    auto* clicked = qobject_cast<QPushButton*>(sender());
    for (int day = 0; day < m_vecDayBtns.size(); ++day) {
        ScheduleDayScene* scene = m_vsScheduleDayScenes.at(day);
        if (m_vecDayBtns.at(day) == clicked) {
            // Set before the items are selected, since selecting them already emits signals whose
            // receivers may ask for the current day.
            m_nCurDay = day;
            const QList<QGraphicsItem*> items = scene->items();
            for (QGraphicsItem* item : items)
                item->setSelected(true);
            scene->SetSelected(true);
            SetDayLook(day, true);
            // A day without items reports false although it is current now, as there is nothing
            // selected in it.
            Q_EMIT SignalScenceSelected(!items.isEmpty());
        } else {
            scene->SetSelected(false);
            SetDayLook(day, false);
        }
        m_pTimeFrame->hide();
    }
}

void ScheduleFrame::OnScheduleTimeEditFinished(QTime begin, QTime end)
{
    for (ScheduleDayScene* scene : qAsConst(m_vsScheduleDayScenes)) {
        if (scene->IsSelected()) {
            // The scene picks the bar, the one that last reported a change, and shows its refusals
            // over this frame.
            scene->ModifyTimeItemLastSelect(begin, end, this);
            return;
        }
    }
}

void ScheduleFrame::OnCopy(int from, int day)
{
    // Copying a day onto itself has to stop here: the target is cleared before the source is read,
    // so the day would lose its bars. With from = 0, day = 1 is that case, while day = 5 fills
    // index 4, Friday.
    if (from < 0 || from >= m_vsScheduleDayScenes.size() || day - 1 == from)
        return;
    if (day - 1 < 0 || day - 1 >= m_vsScheduleDayScenes.size())
        return;
    ScheduleDayScene* source = m_vsScheduleDayScenes.at(from);
    ScheduleDayScene* target = m_vsScheduleDayScenes.at(day - 1);
    target->clear();
    const QList<ScheduleTimeItem*> items = source->TimeItems();
    for (ScheduleTimeItem* item : items) {
        QTime begin;
        QTime end;
        item->GetGeometry(begin, end);
        target->AddTimeItem(begin, end, item->GetItemType());
    }
    // Marked even if the source had no bars, since clearing the target may have changed it too.
    target->SetModify(true);
}

void ScheduleFrame::OnSceneSelectChaned(bool selected)
{
    Q_EMIT SignalScenceSelected(selected);
    // With no bar selected in the reporting day, the editor has nothing left to refer to and is
    // hidden.
    if (!selected)
        m_pTimeFrame->hide();
}

}
