/*
 * Lays out two "HH:mm" fields and an OK button and turns what is typed into one signal. The owner
 * fills the fields through SetTimes(), which does not emit that signal; a click on OK or a
 * confirming key ends in OnOkBtnClick(), which sends both field values together. The order of the
 * two times is not checked here, so the receiver has to deal with an empty or reversed period.
 */
#include "Schedule/ScheduleTimeFrame.h"

#include "Button/PushButton.h"
#include "Calendar/TimeEdit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

namespace kelui {

namespace {

    // 09:30:45 becomes 09:30:00. An invalid time has hour and minute -1 and therefore stays
    // invalid.
    QTime withoutSeconds(const QTime& time) { return QTime(time.hour(), time.minute()); }

    TimeEdit* timeField(const char* name, QWidget* parent)
    {
        auto* field = new TimeEdit(parent);
        field->setObjectName(QLatin1String(name));
        field->setFixedWidth(58);
        QFont font = field->font();
        font.setBold(false);
        font.setWeight(50);
        field->setFont(font);
        field->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        field->setDisplayFormat(QStringLiteral("HH:mm"));
        return field;
    }

}

ScheduleTimeFrame::ScheduleTimeFrame(QWidget* parent)
    : QFrame(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CScheduleTimeFrame"));
    setWindowTitle(QStringLiteral("ScheduleTimeFrame"));
    setStyleSheet(QString());

    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* row = new QGridLayout();
    row->setObjectName(QStringLiteral("gridLayout"));
    row->setSpacing(6);
    // Has to follow setSpacing(), which would put the 6 pixels back between the columns. The four
    // widgets take 58 + 8 + 58 + 38 = 162 of the strip's 164 pixels, which leaves no room for
    // gaps.
    row->setHorizontalSpacing(0);

    m_pEditStartTime = timeField("m_pEditStartTime", this);
    m_pLabelTo = new QLabel(QStringLiteral("-"), this);
    m_pLabelTo->setObjectName(QStringLiteral("m_pLabelTo"));
    m_pLabelTo->setFixedWidth(8);
    QFont labelFont = m_pLabelTo->font();
    labelFont.setPointSize(9);
    labelFont.setWeight(50);
    m_pLabelTo->setFont(labelFont);
    m_pLabelTo->setLineWidth(1);
    m_pLabelTo->setAlignment(Qt::AlignCenter);
    m_pEditStopTime = timeField("m_pEditStopTime", this);
    QFont stopFont = m_pEditStopTime->font();
    stopFont.setPointSize(9);
    stopFont.setKerning(true);
    m_pEditStopTime->setFont(stopFont);
    m_pBtnOk = new PushButton(QCoreApplication::translate("CScheduleTimeFrame", "OK"), this);
    m_pBtnOk->setObjectName(QStringLiteral("m_pBtnOk"));
    m_pBtnOk->setFixedSize(38, 21);

    row->addWidget(m_pEditStartTime, 0, 0);
    row->addWidget(m_pLabelTo, 0, 1);
    row->addWidget(m_pEditStopTime, 0, 2);
    row->addWidget(m_pBtnOk, 0, 3);
    outer->addLayout(row, 0, 0);

    setFixedSize(164, 20);
    // The flags name no window type, so a strip that has a parent stays embedded in it.
    setWindowFlags(Qt::FramelessWindowHint);
    connect(m_pBtnOk, &QPushButton::clicked, this, &ScheduleTimeFrame::OnOkBtnClick);
}

ScheduleTimeFrame::~ScheduleTimeFrame() = default;

void ScheduleTimeFrame::SetTimes(const QTime& begin, const QTime& end)
{
    m_pEditStartTime->setTime(withoutSeconds(begin));
    m_pEditStopTime->setTime(withoutSeconds(end));
}

void ScheduleTimeFrame::OnOkBtnClick() { Q_EMIT SignalEditingFinished(m_pEditStartTime->time(), m_pEditStopTime->time()); }

void ScheduleTimeFrame::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        // Swallowed: the strip lives in a dialog that Escape would otherwise close.
        return;
    // Qt reports the main Return key and the keypad's Enter as different keys.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        OnOkBtnClick();
        return;
    // QWidget ignores the key, which lets it travel on to the parent widget.
    default:
        QWidget::keyPressEvent(event);
    }
}

}
