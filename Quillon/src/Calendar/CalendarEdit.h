#ifndef QUILLON_CALENDAR_CALENDAREDIT_H
#define QUILLON_CALENDAR_CALENDAREDIT_H

#include "quillon_export.h"

#include <QWidget>

#include <memory>

class QCalendarWidget;

namespace kelui {

/** A line edit with a calendar button beside it; it has no behaviour of its own. */
class QUILLON_EXPORT CalendarEdit : public QWidget {
    Q_OBJECT

public:
    explicit CalendarEdit(QWidget* parent = nullptr);
    ~CalendarEdit() override;

    /** The edit's own hidden calendar, freed with it. */
    QCalendarWidget* GetCalendar() const { return m_pCalendar; }

private:
    struct Form;
    std::unique_ptr<Form> m_ui;
    QCalendarWidget* m_pCalendar;
};

}

#endif
