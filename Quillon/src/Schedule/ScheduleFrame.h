#ifndef QUILLON_SCHEDULE_SCHEDULEFRAME_H
#define QUILLON_SCHEDULE_SCHEDULEFRAME_H

#include "quillon_export.h"

#include "Schedule/ScheduleData.h"

#include <QFrame>
#include <QPoint>
#include <QTime>
#include <QVector>

class QFormLayout;
class QPushButton;

namespace kelui {

class GraphicsView;
class ScheduleDayScene;
class ScheduleTimeFrame;

/**
 * The week of the schedule editor: one row per day, Monday to Sunday and, after LoadHoliday(),
 * Holiday; each row a day button ("DayBtn", "SelectedDayBtn" for the current day) and the day's
 * track. A touched bar makes its day current and opens the time strip below it; typed times go to
 * the current day. Days are indexed from 0 (Monday) here and numbered from 1 where days are
 * copied (GetCurrentSceneDay(), OnCheckdDay()).
 */
class QUILLON_EXPORT ScheduleFrame : public QFrame {
    Q_OBJECT

public:
    explicit ScheduleFrame(QWidget* parent = nullptr);
    ~ScheduleFrame() override;

    /** Adds the Holiday row; call once, right after construction. */
    void LoadHoliday();
    /**
     * Replaces every day with the template's periods, at most the maximum per day, skipping
     * periods whose begin equals their end or whose times are invalid, and clears the modified flags. A template whose key
     * count differs from the number of days loads nothing.
     */
    void LoadScheduleTemplate(ScheduleTemplateData data);
    /** Every day's periods in insertion order, one key per day. */
    ScheduleTemplateData GetCurTemplateData() const;
    /** Empties every day, marking each modified, and hides the time strip. */
    void Clear();
    /** Whether any day was changed since it was loaded. */
    bool CheckForSave() const;
    /** Periods per day for loading and drawing, 0 to 8; other values are ignored. */
    void SetMaxItemNum(int maximum);
    int GetMaxItemNum() const;
    void SetEnableEdit(bool enable);
    /** True makes every day read-only for the mouse. */
    void SetFilter(bool filter);
    /** The cursor over every day's empty track. */
    void SetCursor(const QCursor& cursor);
    /** Makes the scene's day current; null deselects every day and keeps the current day. */
    void SetSelectScene(ScheduleDayScene* scene);
    void SetNoSelected();
    /** The current day numbered from 1; 0 while no day was ever current. */
    int GetCurrentSceneDay() const;

    int DayCount() const;
    ScheduleDayScene* DayScene(int day) const;
    GraphicsView* DayView(int day) const;
    QPushButton* DayButton(int day) const;
    ScheduleTimeFrame* TimeFrame() const;

public Q_SLOTS:
    /** Copies the current day onto day (numbered from 1). */
    void OnCheckdDay(int day);
    void OnTimeItemDeleteSelect();

Q_SIGNALS:
    void SignalTypeChange(ScheduleData::ScheduleItemType type);
    void SignalDeleteSelectItem();
    /** Whether the current day has selected bars. */
    void SignalScenceSelected(bool selected);

private Q_SLOTS:
    void OnTimeItemChange(QTime begin, QTime end, QPoint globalPos);
    void OnBtnClickedDay();
    void OnScheduleTimeEditFinished(QTime begin, QTime end);
    void OnCopy(int from, int day);
    void OnSceneSelectChaned(bool selected);

private:
    void InitScheduleWeek(int day);
    void SetDayLook(int day, bool current);

    QVector<QPushButton*> m_vecDayBtns;
    QVector<ScheduleDayScene*> m_vsScheduleDayScenes;
    QVector<GraphicsView*> m_vecDayViews;
    ScheduleTimeFrame* m_pTimeFrame;
    int m_nCurDay = -1;
    int m_nMaxItemNum = 8;
    bool m_bEditable = false;
    QFormLayout* m_pLayout;
    ScheduleTemplateData m_mapTemplate;
};

}

#endif
