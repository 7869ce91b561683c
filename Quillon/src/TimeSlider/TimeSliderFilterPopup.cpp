/*
 * Lets the user tick levels in a form and sends the ticked ones out on OK. A map ties each box to
 * its level, and a separate list holds the levels accepted last: OK rebuilds that list from the
 * boxes, Cancel sets the boxes back from it. The "All" box and the level boxes drive each other
 * through OnStateChanged and OnFilterStateChanged, and each slot blocks the signals of the boxes
 * it sets so that the two do not trigger one another.
 */
#include "TimeSlider/TimeSliderFilterPopup.h"

#include "Button/PushButton.h"
#include "CheckWidget/CheckBox.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpacerItem>

namespace kelui {

TimeSliderFilterPopup::TimeSliderFilterPopup(QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_pFormLayout(new QFormLayout)
    , m_pAllCheckBox(new CheckBox(tr("All")))
{
    auto* grid = new QGridLayout(this);
    auto* form = new QWidget(this);
    form->setObjectName(QStringLiteral("widget"));
    auto* formGrid = new QGridLayout(form);
    m_pFormLayout->setContentsMargins(9, 9, 9, 9);
    m_pFormLayout->setSpacing(6);
    formGrid->addLayout(m_pFormLayout, 0, 0);
    grid->addWidget(form, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* ok = new PushButton(tr("OK"), this);
    auto* cancel = new PushButton(tr("Cancel"), this);
    ok->setMinimumWidth(80);
    cancel->setMinimumWidth(80);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 1, 0);

    m_pAllCheckBox->setTristate(true);
    m_pAllCheckBox->setCheckState(Qt::Checked);
    m_pFormLayout->setWidget(0, QFormLayout::LabelRole, m_pAllCheckBox);
    connect(m_pAllCheckBox, &QCheckBox::stateChanged, this, &TimeSliderFilterPopup::OnStateChanged);
    connect(ok, &QPushButton::clicked, this, &TimeSliderFilterPopup::OnClickOkBtn);
    connect(cancel, &QPushButton::clicked, this, &TimeSliderFilterPopup::OnClickCancelBtn);
}

TimeSliderFilterPopup::~TimeSliderFilterPopup() = default;

void TimeSliderFilterPopup::AddLevel(const QIcon& icon, const QString& text, int level)
{
    // One box per level: a level unchecked at the last OK is not in the checked list, and got a second box.
    for (int existing : qAsConst(m_mapLevels)) {
        if (existing == level)
            return;
    }
    QString shown = text;
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    auto* box = new CheckBox(shown, this);
    box->setIcon(icon);
    // Checked before the connect, so the slot does not run for a box that is not in the map yet;
    // the call at the end brings "All" up to date.
    box->setChecked(true);
    connect(box, &QCheckBox::stateChanged, this, &TimeSliderFilterPopup::OnFilterStateChanged);
    // "All" is the first item, alone in row 0. The first level then gets n = 2 (row 1, label
    // column), the second n = 3 (row 1, field column) and the third n = 4 (row 2, label column).
    const int n = m_pFormLayout->count() + 1;
    m_pFormLayout->setWidget(n / 2, n % 2 ? QFormLayout::FieldRole : QFormLayout::LabelRole, box);
    m_mapLevels.insert(box, level);
    // A new level counts as accepted without an OK, so Cancel leaves its box checked.
    m_listChecked.append(level);
    OnFilterStateChanged();
}

void TimeSliderFilterPopup::RemoveLevels()
{
    const QList<QCheckBox*> boxes = m_mapLevels.keys();
    for (QCheckBox* box : boxes) {
        m_pFormLayout->removeWidget(box);
        delete box;
    }
    m_mapLevels.clear();
    m_listChecked.clear();
}

bool TimeSliderFilterPopup::HasNoLevels() const { return m_pFormLayout->count() < 2; }

QPoint TimeSliderFilterPopup::PopupPosition(const QPoint& cursor, const QSize& size, const QRect& screen)
{
    // QRect::right() is the last pixel inside, hence the + 1: with a screen 0 to 1919 and a width
    // of 200, a cursor at 1800 gives x = 1720. A pop-up wider than the screen starts at its left
    // edge.
    const int x = qMax(screen.left(), qMin(cursor.x(), screen.right() + 1 - size.width()));
    const int above = cursor.y() - size.height();
    return QPoint(x, above >= screen.top() ? above : cursor.y() + 2);
}

void TimeSliderFilterPopup::OnClickOkBtn()
{
    m_listChecked.clear();
    for (auto box = m_mapLevels.cbegin(); box != m_mapLevels.cend(); ++box) {
        if (box.key()->isChecked())
            m_listChecked.append(box.value());
    }
    // A copy goes out: a receiver that deletes the pop-up would leave the later ones a freed list.
    const QList<int> checked = m_listChecked;
    QPointer<TimeSliderFilterPopup> self(this);
    Q_EMIT SignalFilter(checked);
    if (self)
        hide();
}

void TimeSliderFilterPopup::OnClickCancelBtn()
{
    for (auto box = m_mapLevels.cbegin(); box != m_mapLevels.cend(); ++box) {
        const QSignalBlocker blocker(box.key());
        box.key()->setChecked(m_listChecked.contains(box.value()));
    }
    OnFilterStateChanged();
    hide();
}

void TimeSliderFilterPopup::OnStateChanged(int state)
{
    // A click on an unchecked tristate box moves it to partially checked first. Forcing it to
    // checked emits the signal again, and that nested call checks the level boxes.
    if (state == Qt::PartiallyChecked) {
        m_pAllCheckBox->setCheckState(Qt::Checked);
        return;
    }
    for (QCheckBox* box : m_mapLevels.keys()) {
        const QSignalBlocker blocker(box);
        box->setChecked(state == Qt::Checked);
    }
}

void TimeSliderFilterPopup::OnFilterStateChanged()
{
    int checked = 0;
    for (QCheckBox* box : m_mapLevels.keys())
        checked += box->isChecked() ? 1 : 0;
    // Without the blocker, setting the partial state here would reach OnStateChanged, which would
    // turn it into checked and tick every level.
    const QSignalBlocker blocker(m_pAllCheckBox);
    if (checked == m_mapLevels.size())
        m_pAllCheckBox->setCheckState(Qt::Checked);
    else
        m_pAllCheckBox->setCheckState(checked ? Qt::PartiallyChecked : Qt::Unchecked);
}

void TimeSliderFilterPopup::mousePressEvent(QMouseEvent* event)
{
    if (!rect().contains(event->pos())) {
        // Keeps Qt from replaying the closing press to the widget under the cursor.
        setAttribute(Qt::WA_NoMouseReplay);
        OnClickCancelBtn();
        return;
    }
    QFrame::mousePressEvent(event);
}

} // namespace kelui
