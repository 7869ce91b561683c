/*
 * Stacks a keyword field over an item view and passes the view's pressed and clicked signals on as
 * its own. SetView() does the assembling, for the constructor as for later replacements, so the
 * layout must exist before its first call. The field is made once and then pointed at each new
 * view.
 */
#include "ComboBox/FilterViewContainer.h"

#include "LineEdit/LocationViewWidget.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

namespace kelui {

FilterViewContainer::FilterViewContainer(QAbstractItemView* view, bool showFilter, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , m_bShowFilter(showFilter)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    SetView(view);
}

FilterViewContainer::~FilterViewContainer() = default;

void FilterViewContainer::SetView(QAbstractItemView* view)
{
    // Replacing the view with itself would delete it.
    if (!view || view == m_pView)
        return;

    auto* boxLayout = static_cast<QVBoxLayout*>(layout());
    auto* filter = findChild<LocationViewWidget*>(QString(), Qt::FindDirectChildrenOnly);
    if (!filter) {
        filter = new LocationViewWidget(this);
        boxLayout->insertWidget(0, filter);
    }
    // The field gets the new view while the earlier one still exists; the delete comes after.
    filter->SetView(view);
    filter->setVisible(m_bShowFilter);

    if (m_pView) {
        disconnect(m_pView, &QAbstractItemView::pressed, this, &FilterViewContainer::SignalPressed);
        disconnect(m_pView, &QAbstractItemView::clicked, this, &FilterViewContainer::SignalClicked);
        delete m_pView;
    }

    m_pView = view;
    view->setParent(this);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    boxLayout->insertWidget(1, view);
    // The view's size hint is ignored, so the container's size decides. A caller that wants a
    // horizontal scroll bar must set its policy after this call.
    view->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(view, &QAbstractItemView::pressed, this, &FilterViewContainer::SignalPressed);
    connect(view, &QAbstractItemView::clicked, this, &FilterViewContainer::SignalClicked);
}

QAbstractItemView* FilterViewContainer::View() const { return m_pView; }

void FilterViewContainer::ClearFilterText()
{
    if (auto* filter = findChild<LocationViewWidget*>(QString(), Qt::FindDirectChildrenOnly))
        filter->ClearFilterText();
}

void FilterViewContainer::mousePressEvent(QMouseEvent* event)
{
    auto* combo = qobject_cast<QComboBox*>(parentWidget());
    if (!combo)
        return;

    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_ComboBoxArrow;
    const QStyle::SubControl control = combo->style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, combo->mapFromGlobal(event->globalPos()), combo);
    // Qt can replay the press that closes a popup to the widget beneath, which would open it
    // again. The replay is stopped on the arrow of an editable box and anywhere on one that is not
    // editable; a press in an editable box's text may still go through.
    if ((combo->isEditable() && control == QStyle::SC_ComboBoxArrow) || (!combo->isEditable() && control != QStyle::SC_None))
        setAttribute(Qt::WA_NoMouseReplay);
    hide();
}

}
