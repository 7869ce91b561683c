/*
 * Builds the pop-up for choosing the days a day is copied to, and keeps its day boxes and the
 * "All" box in step. A table gives each day its grid cell and its id, and a button group maps ids
 * to boxes for the rest of the code. Ticking a day recomputes "All", and ticking "All" sets the
 * days; each handler disconnects the other around its own changes so that they do not trigger one
 * another. The host sets the current day first, then receives one signal per chosen day after OK.
 */
#include "Schedule/ScheduleDaySelect.h"

#include "Button/PushButton.h"
#include "CheckWidget/CheckBox.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPointer>

namespace kelui {

namespace {

    // The name is both the object name and the key by which the constructor finds the box again.
    // The text is the untranslated source string, because the table is filled before a translator
    // can be counted on. Row 0 of the grid belongs to "All", so the days start at row 1.
    struct DayBox {
        const char* name;
        const char* text;
        int row;
        int column;
        int id;
    };

    // In the group's order, which is the order OK reports in: down the two columns row by row.
    const DayBox dayBoxes[] = {
        { "pMonChkBox", QT_TRANSLATE_NOOP("ScheduleDaySelect", "Monday"), 1, 0, 1 },
        { "pFriChkBox", QT_TRANSLATE_NOOP("ScheduleDaySelect", "Friday"), 1, 1, 5 },
        { "pTueChkBox", QT_TRANSLATE_NOOP("ScheduleDaySelect", "Tuesday"), 2, 0, 2 },
        { "pSatChkBox", QT_TRANSLATE_NOOP("ScheduleDaySelect", "Saturday"), 2, 1, 6 },
        { "pWedChkBox", QT_TRANSLATE_NOOP("ScheduleDaySelect", "Wednesday"), 3, 0, 3 },
        { "pSunChkBox", QT_TRANSLATE_NOOP("ScheduleDaySelect", "Sunday"), 3, 1, 7 },
        { "pThuChkBox", QT_TRANSLATE_NOOP("ScheduleDaySelect", "Thursday"), 4, 0, 4 },
        { "pHolidayChkBox", QT_TRANSLATE_NOOP("ScheduleDaySelect", "Holiday"), 4, 1, 8 },
    };

    // The context has to equal the one in the QT_TRANSLATE_NOOP marks. tr() would search under the
    // class name with its namespace instead and miss these strings.
    QString translated(const char* text) { return QCoreApplication::translate("ScheduleDaySelect", text); }

}

ScheduleDaySelect::ScheduleDaySelect(QWidget* parent, bool holiday)
    : QFrame(parent)
{
    setWindowFlags(Qt::Popup);
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ScheduleDaySelect"));
    resize(254, 159);
    setWindowTitle(QStringLiteral("Form"));

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_pAllChkBox = new CheckBox(translated(QT_TRANSLATE_NOOP("ScheduleDaySelect", "All")), this);
    m_pAllChkBox->setObjectName(QStringLiteral("pAllChkBox"));
    grid->addWidget(m_pAllChkBox, 0, 0);

    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setObjectName(QStringLiteral("buttonGroup"));
    // A button group is exclusive by default, which would allow a single ticked day.
    m_pButtonGroup->setExclusive(false);
    CheckBox* holidayBox = nullptr;
    for (const DayBox& day : dayBoxes) {
        auto* box = new CheckBox(translated(day.text), this);
        box->setObjectName(QLatin1String(day.name));
        grid->addWidget(box, day.row, day.column);
        m_pButtonGroup->addButton(box);
        if (day.id == 8)
            holidayBox = box;
        else if (day.id == 7)
            box->setMinimumWidth(92);
    }
    m_pOkBtn = new PushButton(translated(QT_TRANSLATE_NOOP("ScheduleDaySelect", "OK")), this);
    m_pOkBtn->setObjectName(QStringLiteral("pOkBtn"));
    m_pOkBtn->setMaximumWidth(80);
    grid->addWidget(m_pOkBtn, 5, 0);
    m_pCancelBtn = new PushButton(translated(QT_TRANSLATE_NOOP("ScheduleDaySelect", "Cancel")), this);
    m_pCancelBtn->setObjectName(QStringLiteral("pCancelBtn"));
    m_pCancelBtn->setMaximumWidth(80);
    grid->addWidget(m_pCancelBtn, 5, 1);

    // addButton() without an id hands out negative ids, so the day numbers are set here, looked up
    // by object name. A box renamed in one place only would no longer be found.
    for (const DayBox& day : dayBoxes)
        m_pButtonGroup->setId(findChild<CheckBox*>(QLatin1String(day.name)), day.id);
    if (!holiday) {
        // Out of the group, the Holiday box no longer counts for "All" or OK, and button(8)
        // returns null, so day 8 cannot become the current day. The box itself remains a hidden
        // child.
        m_pButtonGroup->removeButton(holidayBox);
        holidayBox->hide();
    }

    connect(m_pCancelBtn, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_pOkBtn, &QPushButton::clicked, this, &ScheduleDaySelect::OnClickOkBtn);
    // Read after the Holiday box may have left the group, so a hidden box is not connected.
    const QList<QAbstractButton*> boxes = m_pButtonGroup->buttons();
    for (QAbstractButton* box : boxes)
        connect(static_cast<CheckBox*>(box), &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
    connect(m_pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnAllChkStateChanged);
}

ScheduleDaySelect::~ScheduleDaySelect() = default;

void ScheduleDaySelect::SetCurCheckedDay(int day)
{
    // A day the chooser does not offer has no box to tick; the current day stays as it was.
    if (day == m_nCurDay || !m_pButtonGroup->button(day))
        return;
    m_nCurDay = day;
    const QList<QAbstractButton*> boxes = m_pButtonGroup->buttons();
    for (QAbstractButton* box : boxes) {
        const bool current = m_pButtonGroup->id(box) == day;
        // A changed tick runs OnStateChanged(), which brings "All" up to date. Disabling the box
        // keeps the user from unticking the day being copied.
        box->setChecked(current);
        box->setEnabled(!current);
    }
}

int ScheduleDaySelect::GetCurCheckedDay() const { return m_nCurDay; }

void ScheduleDaySelect::OnClickOkBtn()
{
    // The days are read first: a receiver may delete the chooser, and its boxes with it.
    QList<int> days;
    const QList<QAbstractButton*> boxes = m_pButtonGroup->buttons();
    for (QAbstractButton* box : boxes) {
        const int id = m_pButtonGroup->id(box);
        // The current day is ticked too but is no target: with day 1 current and 2 and 5 ticked,
        // the list is 5, 2 in group order.
        if (box->isChecked() && id != m_nCurDay)
            days << id;
    }
    QPointer<ScheduleDaySelect> self(this);
    for (int day : qAsConst(days)) {
        Q_EMIT SignalCheckedDay(day);
        if (!self)
            return;
    }
    hide();
}

void ScheduleDaySelect::OnStateChanged(int)
{
    bool all = true;
    const QList<QAbstractButton*> boxes = m_pButtonGroup->buttons();
    for (QAbstractButton* box : boxes)
        all = all && box->isChecked();
    // Without this, unticking Tuesday in a full set would untick "All", whose handler would then
    // clear the other days too.
    disconnect(m_pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnAllChkStateChanged);
    m_pAllChkBox->setChecked(all);
    connect(m_pAllChkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnAllChkStateChanged);
}

void ScheduleDaySelect::OnAllChkStateChanged(int state)
{
    const QList<QAbstractButton*> boxes = m_pButtonGroup->buttons();
    for (QAbstractButton* box : boxes) {
        // The current day keeps its tick whatever "All" says.
        if (m_pButtonGroup->id(box) == m_nCurDay)
            continue;
        auto* checkBox = static_cast<CheckBox*>(box);
        // While the days are set one by one, the first would find the rest still unticked and
        // switch "All" off again in the middle of the loop.
        disconnect(checkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
        checkBox->setChecked(state == Qt::Checked);
        connect(checkBox, &QCheckBox::stateChanged, this, &ScheduleDaySelect::OnStateChanged);
    }
}

void ScheduleDaySelect::mousePressEvent(QMouseEvent* event)
{
    // A pop-up receives presses outside itself as well. As a top-level window its geometry() is in
    // screen coordinates, hence the global position.
    if (geometry().contains(event->globalPos()))
        return;
    // The press that closes the pop-up must not reach the widget under it as well.
    setAttribute(Qt::WA_NoMouseReplay);
    hide();
}

}
