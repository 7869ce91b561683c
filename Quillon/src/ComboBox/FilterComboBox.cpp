/*
 * Shows one item model in two lists: the box's own drop-down and a separate popup that sees the
 * model through a filtering proxy. An edit by the user sets the proxy's pattern, then sizes and
 * shows the popup. While the popup is open, its key and mouse presses pass through eventFilter()
 * first, which leaves them to the list, hands them to the box or ends them there. A choice is
 * mapped back to its source row before it becomes the current index.
 */
#include "ComboBox/FilterComboBox.h"

#include "Table/ListView.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSortFilterProxyModel>

namespace kelui {

FilterComboBox::FilterComboBox(QWidget* parent)
    : ComboBox(parent)
    , m_completion(new ListView)
    , m_filterModel(new QSortFilterProxyModel(this))
{
    setInsertPolicy(QComboBox::NoInsert);
    setEditable(true);
    // The box's own completer would fight the completion list over the typed text.
    setCompleter(nullptr);

    auto* ownView = new ListView;
    setView(ownView);

    // The popup has no parent widget, so the unique_ptr is its one owner. It takes no focus itself
    // and names the box as its proxy, so typing goes on in the box while the list is open.
    m_completion->setParent(nullptr, Qt::Popup);
    m_completion->setFocusPolicy(Qt::NoFocus);
    m_completion->setAttribute(Qt::WA_SetStyle);
    m_completion->setFocusProxy(this);
    m_completion->installEventFilter(this);

    // The proxy does not filter again by itself when the source data changes; setting a pattern
    // does that.
    m_filterModel->setDynamicSortFilter(false);
    m_filterModel->setFilterKeyColumn(0);
    m_filterModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_completion->setModel(m_filterModel);

    // Slots run in the order of their connection, so the pattern is set before the list is
    // measured. The other way round, the list would be sized for the matches of the previous text.
    connect(lineEdit(), &QLineEdit::textEdited, m_filterModel, qOverload<const QString&>(&QSortFilterProxyModel::setFilterWildcard));
    connect(lineEdit(), &QLineEdit::textEdited, this, &FilterComboBox::OnShowFilterCompletion);
    connect(m_completion.get(), &QAbstractItemView::clicked, this, &FilterComboBox::OnComplete);
    connect(this, &FilterComboBox::SignalActivated, m_completion.get(), &QWidget::hide);
    connect(ownView, &ListView::SignalModelChanged, this, &FilterComboBox::OnModelChanged);

    // The view's signal was connected after setView(), so the first source model has to be set by
    // hand.
    m_filterModel->setSourceModel(model());
}

FilterComboBox::~FilterComboBox() = default;

void FilterComboBox::OnModelChanged() { m_filterModel->setSourceModel(model()); }

void FilterComboBox::OnShowFilterCompletion() { ShowGeometry(QRect()); }

void FilterComboBox::ShowGeometry(const QRect& rect)
{
    const int rows = m_filterModel->rowCount();
    if (rows == 0)
        return;

    const QRect screenArea = screen() ? screen()->availableGeometry() : QRect();

    // With 20-pixel rows, 25 matches and at most 10 visible items this is 20 * 10 + 6 = 206.
    int height = m_completion->sizeHintForRow(0) * qMin(maxVisibleItems(), rows) + 6;
    const QScrollBar* const horizontalBar = m_completion->horizontalScrollBar();
    if (horizontalBar && horizontalBar->isVisible())
        height += horizontalBar->sizeHint().height();

    QPoint position;
    int referenceHeight;
    int width;
    if (rect.isValid()) {
        referenceHeight = rect.height();
        width = rect.width();
        position = mapToGlobal(layoutDirection() == Qt::RightToLeft ? rect.bottomRight() : rect.bottomLeft());
    } else {
        referenceHeight = this->height();
        width = this->width();
        position = mapToGlobal(QPoint(0, this->height() - 2));
    }

    if (width > screenArea.width())
        width = screenArea.width();
    if (position.x() + width > screenArea.x() + screenArea.width())
        position.setX(screenArea.x() + screenArea.width() - width);
    if (position.x() < screenArea.x())
        position.setX(screenArea.x());

    // With the box's top at 800, its height 24 and screen rows 0 to 1039, position.y() is 822, the
    // space above 800 and below 217. A list of 300 does not fit below, so it moves to 822 - 300 -
    // 24 + 2 = 500 and ends at the box's top.
    const int spaceAbove = position.y() - referenceHeight - screenArea.top() + 2;
    const int spaceBelow = screenArea.bottom() - position.y();
    height = qMax(height, m_completion->minimumHeight());
    if (height > spaceBelow) {
        height = qMin(qMax(spaceAbove, spaceBelow), height);
        if (spaceAbove > spaceBelow)
            position.setY(position.y() - height - referenceHeight + 2);
    }

    m_completion->setGeometry(position.x(), position.y(), width, height);
    if (m_completion->isHidden())
        m_completion->show();
}

void FilterComboBox::OnComplete(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QModelIndex sourceIndex = m_filterModel->mapToSource(index);
    setCurrentIndex(sourceIndex.row());
    Q_EMIT SignalActivated(sourceIndex);
}

// Gives the key to the box by a direct call and reports it as handled in either case, so the list
// does not act on it as well.
bool FilterComboBox::PassKeyOn(QKeyEvent* event, bool reopen)
{
    QComboBox::event(event);
    if (!event->isAccepted() && m_completion->isVisible())
        return true;
    // A key that closed the list must not open it again on its way through the box.
    if (reopen)
        ShowGeometry(QRect());
    return true;
}

bool FilterComboBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_completion.get())
        return ComboBox::eventFilter(watched, event);

    if (event->type() == QEvent::MouseButtonPress) {
        const auto* mouseEvent = static_cast<QMouseEvent*>(event);
        if (m_completion->rect().contains(m_completion->mapFromGlobal(mouseEvent->globalPos())))
            return false;
        m_completion->hide();
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;

    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const QModelIndex current = m_completion->currentIndex();
    const int lastRow = m_filterModel->rowCount() - 1;
    switch (keyEvent->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // With no current row this just closes the list, as OnComplete() ignores an invalid index.
        m_completion->hide();
        OnComplete(current);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Backtab:
        m_completion->hide();
        return PassKeyOn(keyEvent, false);
    case Qt::Key_Home:
    case Qt::Key_End:
        if (keyEvent->modifiers() & Qt::ControlModifier)
            return false;
        return PassKeyOn(keyEvent, true);
    // Without a current row, Up starts at the last match and Down at the first. On the end row the
    // key is swallowed and the current row stays; elsewhere the list moves it.
    case Qt::Key_Up:
        if (!current.isValid()) {
            m_completion->setCurrentIndex(m_filterModel->index(lastRow, 0));
            return true;
        }
        return current.row() == 0;
    case Qt::Key_Down:
        if (!current.isValid()) {
            m_completion->setCurrentIndex(m_filterModel->index(0, 0));
            return true;
        }
        return current.row() == lastRow;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return false;
    case Qt::Key_F4:
        if (keyEvent->modifiers() & Qt::AltModifier) {
            m_completion->hide();
            return PassKeyOn(keyEvent, false);
        }
        return PassKeyOn(keyEvent, true);
    default:
        return PassKeyOn(keyEvent, true);
    }
}

}
