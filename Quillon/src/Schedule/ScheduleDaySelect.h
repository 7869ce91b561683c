#ifndef QUILLON_SCHEDULE_SCHEDULEDAYSELECT_H
#define QUILLON_SCHEDULE_SCHEDULEDAYSELECT_H

#include "quillon_export.h"

#include <QFrame>

class QButtonGroup;

namespace kelui {

class CheckBox;
class PushButton;

/**
 * The pop-up in which the days that the current day is copied to are ticked. Days are numbered
 * from 1 (Monday) to 7 (Sunday), 8 for Holiday when the chooser has one. OK reports every ticked
 * day but the current one, in the order of the two columns (Monday, Friday, Tuesday, Saturday,
 * Wednesday, Sunday, Thursday, Holiday), and hides the chooser; a press outside hides it.
 */
class QUILLON_EXPORT ScheduleDaySelect : public QFrame {
    Q_OBJECT

public:
    ScheduleDaySelect(QWidget* parent, bool holiday);
    ~ScheduleDaySelect() override;

    /** The day being copied: ticked and disabled, every other day unticked. Ignored outside the chooser's days. */
    void SetCurCheckedDay(int day);
    int GetCurCheckedDay() const;

public Q_SLOTS:
    void OnClickOkBtn();
    void OnStateChanged(int state);
    void OnAllChkStateChanged(int state);

Q_SIGNALS:
    void SignalCheckedDay(int day);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int m_nCurDay = 0;
    CheckBox* m_pAllChkBox;
    QButtonGroup* m_pButtonGroup;
    PushButton* m_pOkBtn;
    PushButton* m_pCancelBtn;
};

}

#endif
