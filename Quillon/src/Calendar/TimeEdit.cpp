/*
 * Lets the user fill a time field one section at a time from a small grid of numbers. An event
 * filter on the field's line edit turns a click on the text into a signal, which the owner can
 * answer with ShowTimePickGrid(). That function reads the field's current section, creates or
 * reuses the matching grid and marks the present value in it. A press on a number hides the grid
 * and passes the number to onChangeTime(), which looks up the current section again, so the cursor
 * alone decides where the number lands.
 */
#include "Calendar/TimeEdit.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTableWidget>

namespace kelui {

TimeEdit::TimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    init();
}

TimeEdit::TimeEdit(const QTime& time, QWidget* parent)
    : QTimeEdit(time, parent)
{
    init();
}

void TimeEdit::init()
{
    setDisplayFormat(QStringLiteral("hh:mm:ss"));
    // Mouse events on the text go to the inner line edit, not to the field itself, so the filter
    // has to sit there.
    lineEdit()->installEventFilter(this);
}

bool TimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    // The spin arrows are not part of the line edit, so only clicks on the text count.
    if (watched != lineEdit() || event->type() != QEvent::MouseButtonRelease)
        return false;
    // A receiver may delete the field, and its line edit with it: the event then goes no further.
    const QPointer<QObject> alive(watched);
    Q_EMIT signalClicked();
    return !alive;
}

void TimeEdit::onChangeTime(int value)
{
    const QTime current = time();
    QTime changed;
    // The other parts are carried over unchanged: at 14:35:20 with the cursor in the minutes, 50
    // gives 14:50:20.
    switch (sectionAt(currentSectionIndex())) {
    case HourSection:
        changed = QTime(value, current.minute(), current.second(), current.msec());
        break;
    case MinuteSection:
        changed = QTime(current.hour(), value, current.second(), current.msec());
        break;
    case SecondSection:
        changed = QTime(current.hour(), current.minute(), value, current.msec());
        break;
    default:
        return;
    }
    // QTime does not carry over: an hour of 24 or a minute of 60 makes an invalid time, which is
    // dropped here.
    if (changed.isValid())
        setTime(changed);
}

TimePickGrid::TimePickGrid(QWidget* parent, const QString& objectName, const QSize& frameSize, const QSize& tableSize, int rows, int step)
    : QFrame(parent)
    , m_pTable(new QTableWidget(this))
{
    // The parameter hides the method of the same name, hence the explicit this.
    if (this->objectName().isEmpty())
        setObjectName(objectName);
    resize(frameSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(QStringLiteral("Frame"));
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Sunken);

    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pTable, 0, 0);

    m_pTable->setObjectName(QStringLiteral("tableWidget"));
    m_pTable->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pTable->setFixedSize(tableSize);
    // A press on the grid must not take the keyboard focus away from the time field.
    m_pTable->setFocusPolicy(Qt::NoFocus);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTable->setAutoScroll(false);
    m_pTable->setShowGrid(false);
    // The cells are narrow: two digits are drawn whole rather than elided.
    m_pTable->setTextElideMode(Qt::ElideNone);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setColumnCount(6);
    m_pTable->setRowCount(rows);
    for (QHeaderView* header : { m_pTable->horizontalHeader(), m_pTable->verticalHeader() }) {
        header->setVisible(false);
        header->setHighlightSections(false);
    }
    // The minimums lie below the cell size of 20 by 19, so that a larger minimum from the style
    // cannot stretch the cells past the fixed table.
    m_pTable->horizontalHeader()->setMinimumSectionSize(2);
    m_pTable->horizontalHeader()->setDefaultSectionSize(20);
    m_pTable->verticalHeader()->setMinimumSectionSize(7);
    m_pTable->verticalHeader()->setDefaultSectionSize(19);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 6; ++column) {
            // Numbers run row by row: with step 5, row 1 and column 2 give 5 * (6 + 2) = 40. The
            // text has no leading zero, which SetSelectedTime() relies on.
            auto* item = new QTableWidgetItem(QString::number(step * (6 * row + column)));
            item->setTextAlignment(Qt::AlignCenter);
            m_pTable->setItem(row, column, item);
        }
    }

    // Hidden first, so that the owner receives the value with the grid already out of the way.
    connect(m_pTable, &QTableWidget::itemPressed, this, &QWidget::hide);
    // Slots run in the order they were connected, so this must stay below the connection that
    // hides the grid.
    connect(m_pTable, &QTableWidget::itemPressed, this, &TimePickGrid::OnItemPressed);
}

void TimePickGrid::SetSelectedTime(const QString& text)
{
    // A value between the steps, such as minute 37, matches no cell; without this the previous
    // mark would stay.
    m_pTable->clearSelection();
    if (!m_pTable->model())
        return;
    for (int row = 0; row < m_pTable->rowCount(); ++row) {
        for (int column = 0; column < m_pTable->columnCount(); ++column) {
            const QTableWidgetItem* item = m_pTable->item(row, column);
            if (item && item->text() == text) {
                m_pTable->setCurrentCell(row, column);
                // Leaves the inner loop only; the remaining rows hold no second match, as each
                // number is entered once.
                break;
            }
        }
    }
}

void TimePickGrid::OnItemPressed(QTableWidgetItem* item)
{
    if (item)
        Q_EMIT SignalTimeChanged(item->text().toInt(nullptr, 10));
}

HourTimeEditPopup::HourTimeEditPopup(QWidget* parent)
    : TimePickGrid(parent, QStringLiteral("HourTimeEditPopupClass"), QSize(132, 88), QSize(130, 88), 4, 1)
{
}

MinuteTimeEditPopup::MinuteTimeEditPopup(QWidget* parent)
    : TimePickGrid(parent, QStringLiteral("MinuteTimeEditPopupClass"), QSize(130, 49), QSize(130, 49), 2, 5)
{
}

namespace {

    // The grid parameter refers to the owner's own pointer, which must be null before the first
    // call: a new grid is stored there and found again by later calls.
    template <typename Grid> Grid* gridFor(TimeEdit* field, QWidget* owner, Grid*& grid)
    {
        if (!grid) {
            grid = new Grid(owner);
            // For a field at (100, 200) that is 90 wide, topRight() is (189, 200); a grid of 130
            // by 49 then starts at (59, 151) and ends at y 199, just above the field.
            const QPoint corner = field->geometry().topRight() - QPoint(grid->width(), grid->height());
            // The corner is in the coordinates of the field's parent, so owner must be that parent
            // or one of its ancestors.
            grid->move(field->parentWidget()->mapTo(owner, corner));
            // Connected only on creation; doing it on each showing would deliver one press several
            // times.
            QObject::connect(grid, &TimePickGrid::SignalTimeChanged, field, &TimeEdit::onChangeTime);
        }
        return grid;
    }

    void showWith(TimePickGrid* grid, int value)
    {
        grid->SetSelectedTime(QString::number(value));
        grid->show();
        grid->raise();
    }

}

bool ShowTimePickGrid(TimeEdit* field, QWidget* owner, HourTimeEditPopup*& hourGrid, MinuteTimeEditPopup*& minuteGrid)
{
    const QTime time = field->time();
    switch (field->sectionAt(field->currentSectionIndex())) {
    case QDateTimeEdit::HourSection:
        if (minuteGrid)
            minuteGrid->hide();
        showWith(gridFor(field, owner, hourGrid), time.hour());
        return true;
    case QDateTimeEdit::MinuteSection:
        if (hourGrid)
            hourGrid->hide();
        showWith(gridFor(field, owner, minuteGrid), time.minute());
        return true;
    // Seconds reuse the minute grid, marked with the seconds instead; its connection needs no
    // change because onChangeTime() asks for the section when the number arrives.
    case QDateTimeEdit::SecondSection:
        if (hourGrid)
            hourGrid->hide();
        showWith(gridFor(field, owner, minuteGrid), time.second());
        return true;
    default:
        return false;
    }
}

}
