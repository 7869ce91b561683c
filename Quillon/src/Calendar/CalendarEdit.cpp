#include "Calendar/CalendarEdit.h"

#include "InitGuiModule.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

namespace kelui {

struct CalendarEdit::Form {
    QHBoxLayout* horizontalLayout = nullptr;
    QLineEdit* m_lineEditCalendar = nullptr;
    QToolButton* m_btnShowCalendar = nullptr;

    void setupUi(QWidget* widget)
    {
        if (widget->objectName().isEmpty())
            widget->setObjectName(QStringLiteral("CalendarEdit"));
        widget->resize(173, 22);
        widget->setBaseSize(139, 40);
        horizontalLayout = new QHBoxLayout(widget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        m_lineEditCalendar = new QLineEdit(widget);
        m_lineEditCalendar->setObjectName(QStringLiteral("m_lineEditCalendar"));
        horizontalLayout->addWidget(m_lineEditCalendar);
        m_btnShowCalendar = new QToolButton(widget);
        m_btnShowCalendar->setObjectName(QStringLiteral("m_btnShowCalendar"));
        horizontalLayout->addWidget(m_btnShowCalendar);
        widget->setWindowTitle(QCoreApplication::translate("CalendarEdit", "CalendarEdit"));
    }
};

CalendarEdit::CalendarEdit(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Form)
    , m_pCalendar(nullptr)
{
    m_ui->setupUi(this);
    // A child of the edit, so that it dies with it; hidden, since nothing places or shows it.
    m_pCalendar = new QCalendarWidget(this);
    m_pCalendar->hide();
    // Qt's calendar names its months by its locale; shown by a host, it speaks the tool's language.
    m_pCalendar->setLocale(GetGuiLocale());
}

CalendarEdit::~CalendarEdit() = default;

}
