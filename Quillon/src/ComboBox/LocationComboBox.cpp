/*
 * Shows a popup frame of its own in place of QComboBox's list: showPopup() and hidePopup() work on
 * the frame, and the location model sits in the view inside it. With the follow flag the box
 * shares that model, and a click in the frame sets the current row. The frame is held by a guarded
 * pointer that turns null if it is deleted elsewhere, so the methods test it before use.
 */
#include "ComboBox/LocationComboBox.h"

#include "ComboBox/ComboBoxTreeView.h"
#include "ComboBox/FilterViewContainer.h"

#include <QAbstractItemModel>
#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>

namespace kelui {

LocationComboBox::LocationComboBox(QWidget* parent, bool follow)
    : ComboBox(parent)
    , m_bFollow(follow)
    , m_nViewWidth(-1)
    , m_nViewHeight(-1)
{
    setEditable(true);
    // A tool tip window does not grab the mouse and keyboard as a popup does, so the user can go
    // on typing in the box while it is open.
    SetViewContainer(new FilterViewContainer(new ComboBoxTreeView, false, nullptr, Qt::ToolTip));
}

LocationComboBox::~LocationComboBox()
{
    // The container made here has no parent widget; one given later may be a child already.
    delete m_pContainer;
}

// The container belongs to the box from here on, which deletes it on replacement or in its
// destructor. Clicks are connected just with the follow flag; without it, a row of the tree says
// nothing about the box's own items.
void LocationComboBox::SetViewContainer(FilterViewContainer* container)
{
    if (!container || container == m_pContainer)
        return;
    if (m_pContainer) {
        disconnect(m_pContainer, &FilterViewContainer::SignalClicked, this, &LocationComboBox::OnSetCurrentIndex);
        delete m_pContainer;
    }
    m_pContainer = container;
    container->hide();
    if (m_bFollow)
        connect(container, &FilterViewContainer::SignalClicked, this, &LocationComboBox::OnSetCurrentIndex);
}

void LocationComboBox::SetLocationModel(QAbstractItemModel* model)
{
    if (m_bFollow)
        setModel(model);
    if (!m_pContainer)
        return;
    m_pContainer->ClearFilterText();
    if (QAbstractItemView* view = m_pContainer->View())
        view->setModel(model);
}

QAbstractItemModel* LocationComboBox::LocationModel() const
{
    QAbstractItemView* view = LocationView();
    return view ? view->model() : nullptr;
}

void LocationComboBox::SetLocationView(QAbstractItemView* view)
{
    if (m_pContainer)
        m_pContainer->SetView(view);
}

QAbstractItemView* LocationComboBox::LocationView() const { return m_pContainer ? m_pContainer->View() : nullptr; }

void LocationComboBox::SetViewSize(int width, int height)
{
    m_nViewWidth = width;
    m_nViewHeight = height;
}

void LocationComboBox::showPopup() { ShowCompletionList(); }

void LocationComboBox::hidePopup()
{
    if (!m_pContainer)
        return;
    m_pContainer->ClearFilterText();
    m_pContainer->hide();
}

FilterViewContainer* LocationComboBox::ViewContainer() const { return m_pContainer; }

bool LocationComboBox::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // These keys end here whether or not the popup is open, so Return does not go on to a
        // dialog around the box.
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (m_pContainer)
                m_pContainer->hide();
            return true;
        }
    }
    return QComboBox::event(event);
}

void LocationComboBox::mousePressEvent(QMouseEvent* event)
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QStyle::SubControl control = style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, event->pos(), this);
    // The box gets this press itself while the popup is open; passing it on would show the popup
    // again.
    if (m_pContainer && m_pContainer->isVisible() && control == QStyle::SC_ComboBoxArrow) {
        m_pContainer->hide();
        return;
    }
    QComboBox::mousePressEvent(event);
}

void LocationComboBox::ShowCompletionList()
{
    QAbstractItemModel* model = LocationModel();
    QAbstractItemView* view = LocationView();
    if (!model || !view || !m_pContainer || model->rowCount(view->rootIndex()) == 0)
        return;

    const QRect screen = this->screen()->availableGeometry();
    const int referenceHeight = height();
    QPoint position = mapToGlobal(QPoint(0, height() - 2));

    const int width = std::min(m_nViewWidth == -1 ? this->width() : m_nViewWidth, screen.width());
    int popupHeight = m_nViewHeight;
    if (popupHeight == -1) {
        // Counts the rows directly under the root, not their expanded children: 4 rows of 22
        // pixels give 22 * 4 + 6 = 94.
        const int rows = std::min(maxVisibleItems(), model->rowCount(view->rootIndex()));
        popupHeight = view->sizeHintForRow(0) * rows + 6;
        if (view->horizontalScrollBar()->isVisible())
            popupHeight += view->horizontalScrollBar()->sizeHint().height();
    }

    // On a screen from 0 to 1919, a popup 200 wide at x 1800 moves left to 1720. The width is
    // already capped to the screen, so the left-edge step that follows cannot push it out on the
    // right.
    position.setX(std::min(position.x(), screen.x() + screen.width() - width));
    position.setX(std::max(position.x(), screen.x()));

    // With the box's top at 100, its height 24 and screen rows 0 to 599, position.y() is 122,
    // above is 100 and below 477. A popup of 500 is cut to 477 and stays under the box; with more
    // room above it would move up to end at the box's top.
    const int above = position.y() - referenceHeight - screen.top() + 2;
    const int below = screen.bottom() - position.y();
    popupHeight = std::max(popupHeight, view->minimumHeight());
    if (popupHeight > below) {
        popupHeight = std::min(popupHeight, std::max(above, below));
        if (above > below)
            position.setY(position.y() - popupHeight - referenceHeight + 2);
    }

    view->setFixedWidth(width);
    m_pContainer->setGeometry(position.x(), position.y(), width, popupHeight);
    // Lays the view out in the new size before the popup is first painted.
    if (QLayout* layout = m_pContainer->layout())
        layout->activate();
    if (m_pContainer->isHidden()) {
        m_pContainer->show();
        m_pContainer->repaint();
    }
}

// The test is a case-sensitive substring match, so "Doc" finds "My Documents" if that comes before
// an item named "Doc". An empty text would match the very first item, which is why
// OnLocationViewItem() handles it before calling.
QModelIndex LocationComboBox::ParseModel(QAbstractItemModel* model, const QModelIndex& parent, QString text)
{
    if (!model)
        return QModelIndex();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        if (index.data(Qt::DisplayRole).toString().contains(text, Qt::CaseSensitive))
            return index;
        const QModelIndex found = ParseModel(model, index, text);
        if (found.isValid())
            return found;
    }
    return QModelIndex();
}

bool LocationComboBox::IsAtValidRect()
{
    const QPoint cursor = QCursor::pos();
    if (QRect(mapToGlobal(QPoint(0, 0)), size()).contains(cursor))
        return true;
    // The popup is a window, so its geometry() is in screen coordinates like the cursor position.
    return m_pContainer && m_pContainer->geometry().contains(cursor);
}

void LocationComboBox::OnLocationViewItem()
{
    QAbstractItemView* view = LocationView();
    if (!view)
        return;
    if (currentText().isEmpty())
        view->setCurrentIndex(QModelIndex());
    else
        view->setCurrentIndex(ParseModel(LocationModel(), view->rootIndex(), currentText()));
}

void LocationComboBox::OnSetCurrentIndex(const QModelIndex& index)
{
    setCurrentIndex(index.row());
    if (m_pContainer)
        m_pContainer->hide();
}

}
