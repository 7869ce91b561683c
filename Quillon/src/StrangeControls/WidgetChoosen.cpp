/*
 * Shows a row of widgets through a sliding window of five. WidgetChoosen hands its widgets to
 * CWidgetGroup, which keeps them in order and stores a position, counted from 1, on each as a
 * dynamic property. Additions, visibility changes and arrow clicks all end in UpdateGroup(), which
 * shows or hides the widgets for a start index and emits SignalUpdateGroupIndex. That signal comes
 * back to WidgetChoosen, which sets the enabled state of the two arrow buttons from it.
 */
#include "StrangeControls/WidgetChoosen.h"

#include "Button/PushButton.h"

#include <QHBoxLayout>
#include <QVariant>

namespace kelui {

namespace {

    const char* const widgetIndexProperty = "__brelkan_widgetIndex__";
    const char* const outsideControlProperty = "__control_by_outside__";
    const int windowLength = 5;

    PushButton* makeArrowButton(QWidget* parent, const QString& icon)
    {
        auto* button = new PushButton(parent);
        button->setFixedSize(15, 32);
        button->setIcon(QIcon(icon));
        return button;
    }

}

CWidgetGroup::CWidgetGroup(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
}

CWidgetGroup::~CWidgetGroup()
{
    // Takes the widgets out of the layout without deleting them; entries whose widget was deleted
    // elsewhere are null and skipped.
    for (QWidget* widget : qAsConst(m_widgets)) {
        if (widget)
            m_layout->removeWidget(widget);
    }
    m_widgets.clear();
}

void CWidgetGroup::AddWidget(QWidget* widget)
{
    Q_ASSERT_X(widget, "CWidgetGroup::AddWidget", "false");
    if (!widget || m_widgets.contains(widget))
        return;
    m_widgets.append(widget);
    // Read after the append, so the size is the widget's own position: the first one gets 1.
    widget->setProperty(widgetIndexProperty, m_widgets.size());
    m_layout->addWidget(widget);
    // Applies the window again: a sixth widget added at index 1 is hidden, and the last index
    // becomes 6 - 4 = 2.
    UpdateGroup(m_currentIndex);
}

void CWidgetGroup::SetWidgetVisible(QWidget* widget, bool visible)
{
    if (!m_widgets.contains(widget))
        return;
    // Must precede the recount, because isCountable() asks a marked widget for its actual
    // visibility.
    widget->setVisible(visible);
    widget->setProperty(outsideControlProperty, visible);
    UpdateGroup(m_currentIndex);
}

// Steps by one widget without a range check; it relies on the previous button being disabled at
// index 1.
void CWidgetGroup::PreviousGroup() { UpdateGroup(--m_currentIndex); }

void CWidgetGroup::NextGroup() { UpdateGroup(++m_currentIndex); }

bool CWidgetGroup::isCountable(const QWidget* widget) const
{
    // Only the presence of the mark counts: a widget the caller once switched is the caller's.
    return !widget->property(outsideControlProperty).isValid() || widget->isVisible();
}

void CWidgetGroup::UpdateGroup(int index)
{
    // Must come first: deleted widgets have become null pointers, which the count and the loop
    // below would dereference.
    m_widgets.removeAll(QPointer<QWidget>());
    const int count = int(std::count_if(m_widgets.cbegin(), m_widgets.cend(), [this](const QWidget* widget) { return isCountable(widget); }));
    // Seven countable widgets give 3, the start that shows 3 to 7; fewer than five give 0 or less.
    const int lastIndex = count - (windowLength - 1);
    m_currentIndex = (index < 0 && index > lastIndex) ? 1 : index;

    int shown = 0;
    for (QWidget* widget : qAsConst(m_widgets)) {
        const QVariant position = widget->property(widgetIndexProperty);
        if (!position.isValid())
            continue;
        // With seven unmarked widgets and index 2, the first is hidden as lying before the start,
        // 2 to 6 are shown, and 7 is hidden because five are already shown.
        if (position.toInt() < index || shown >= windowLength) {
            widget->hide();
        } else if (isCountable(widget)) {
            widget->show();
            ++shown;
        } else {
            // A widget that does not count takes no slot, so a later one can fill the window.
            widget->hide();
        }
    }
    Q_EMIT SignalUpdateGroupIndex(lastIndex, index);
}

WidgetChoosen::WidgetChoosen(QWidget* parent)
    : QWidget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_previousButton(makeArrowButton(this, QStringLiteral(":/kelui/Timeslider/Images/Timeslider/MultiMoveLeft.png")))
    , m_nextButton(makeArrowButton(this, QStringLiteral(":/kelui/Timeslider/Images/Timeslider/MultiMoveRight.png")))
    , m_group(new CWidgetGroup(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_previousButton);
    m_layout->addSpacerItem(new QSpacerItem(8, 10, QSizePolicy::Fixed, QSizePolicy::Preferred));
    m_layout->addWidget(m_group);
    m_layout->addSpacerItem(new QSpacerItem(8, 10, QSizePolicy::Fixed, QSizePolicy::Preferred));
    m_layout->addWidget(m_nextButton);

    connect(m_previousButton, &QAbstractButton::clicked, this, &WidgetChoosen::OnPreviousGroup);
    connect(m_nextButton, &QAbstractButton::clicked, this, &WidgetChoosen::OnNextGroup);
    // Connected before any widget can be added, so the first AddWidget() already sets the buttons.
    connect(m_group, &CWidgetGroup::SignalUpdateGroupIndex, this, &WidgetChoosen::OnUpdateGroupIndex);
}

WidgetChoosen::~WidgetChoosen() = default;

void WidgetChoosen::AddWidget(QWidget* widget) { m_group->AddWidget(widget); }

void WidgetChoosen::SetWidgetVisible(QWidget* widget, bool visible) { m_group->SetWidgetVisible(widget, visible); }

void WidgetChoosen::OnPreviousGroup() { m_group->PreviousGroup(); }

void WidgetChoosen::OnNextGroup() { m_group->NextGroup(); }

// At index 1 there is nothing to go back to, and going on needs a last index above 1, that is, at
// least six countable widgets. With a last index of 3, index 1 enables only next, 2 enables both
// and 3 only previous.
void WidgetChoosen::OnUpdateGroupIndex(int lastIndex, int index)
{
    if (index < 0 && index > lastIndex) {
        Q_ASSERT_X(false, "WidgetChoosen::OnUpdateGroupIndex", "false");
        m_previousButton->setEnabled(false);
        m_nextButton->setEnabled(false);
    } else if (index <= 1) {
        m_previousButton->setEnabled(false);
        m_nextButton->setEnabled(lastIndex > 1);
    } else if (index == lastIndex) {
        m_previousButton->setEnabled(true);
        m_nextButton->setEnabled(false);
    } else if (index < lastIndex) {
        m_previousButton->setEnabled(true);
        m_nextButton->setEnabled(true);
    }
}

}
