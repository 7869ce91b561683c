#include "ToolBar/PlayWndToolBar.h"

#include "PublicControlFunc.h"
#include "ui_PlayWndToolBar.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QResizeEvent>

namespace kelui {

namespace {
    // The row keeps the layout's left margin and a little more free; each widget takes one pixel
    // more than its width.
    constexpr int rowReserve = 18;
    constexpr int rightGroupCode = 100;
    constexpr int popupRowMargin = 9;
    constexpr int oneRowHeight = 31;
    constexpr int twoRowsHeight = 57;

    QList<QPointer<QWidget>> guarded(const QList<QWidget*>& widgets)
    {
        QList<QPointer<QWidget>> list;
        for (QWidget* widget : widgets)
            list.append(widget);
        return list;
    }
}

PlayWndToolBar::PlayWndToolBar(QWidget* parent)
    : QFrame(parent)
    , m_ui(new Ui::PlayWndToolBarUi)
{
    m_ui->setupUi(this);
    m_pExtendWnd = new QFrame(this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pExtendWnd->setObjectName(QStringLiteral("m_pExtendWnd"));
    m_ui->m_pFrameExtend->setParent(m_pExtendWnd);
    m_ui->m_pFrameExtend->move(0, 0);
    m_pExtendWnd->installEventFilter(this);
    m_pExtendWnd->setMouseTracking(true);
    m_ui->m_pFrameToolBtns->setMouseTracking(true);
    connect(m_ui->m_pBtnExtend, &QToolButton::clicked, this, &PlayWndToolBar::showExtendWnd);
}

PlayWndToolBar::~PlayWndToolBar() = default;

void PlayWndToolBar::addWidgets(Side side, QList<QWidget*>& listWnds)
{
    const int limit = side == LeftSide ? PLAY_BOTTOM_LEFT_WND_NUM : PLAY_BOTTOM_RIGHT_WND_NUM;
    Q_ASSERT_X(listWnds.size() <= limit, "PlayWndToolBar::addWidgets", "too many widgets for one group");
    // The turning index counts right widgets from 100 on, so a larger group would be misread.
    if (listWnds.size() > limit)
        return;
    if (side == LeftSide)
        m_listLeftBtns = guarded(listWnds);
    else if (side == RightSide)
        m_listRightBtns = guarded(listWnds);
}

void PlayWndToolBar::addWidgets(QList<QWidget*>& left, QList<QWidget*>& right)
{
    addWidgets(LeftSide, left);
    addWidgets(RightSide, right);
}

void PlayWndToolBar::addExtraWidgets(Side side, QWidget* widget)
{
    Q_ASSERT_X(widget, "PlayWndToolBar::addExtraWidgets", "NULL != pWnd");
    if (!widget)
        return;
    dropDeletedWidgets();
    if (side == LeftSide) {
        Q_ASSERT_X(m_listLeftBtns.size() < PLAY_BOTTOM_LEFT_WND_NUM, "PlayWndToolBar::addExtraWidgets", "left group full");
        if (m_listLeftBtns.size() < PLAY_BOTTOM_LEFT_WND_NUM)
            m_listLeftBtns.prepend(widget);
    } else if (side == RightSide) {
        Q_ASSERT_X(m_listRightBtns.size() < PLAY_BOTTOM_RIGHT_WND_NUM, "PlayWndToolBar::addExtraWidgets", "right group full");
        if (m_listRightBtns.size() < PLAY_BOTTOM_RIGHT_WND_NUM)
            m_listRightBtns.append(widget);
    }
}

void PlayWndToolBar::setToolBarContentsMargins(int left, int top, int right, int bottom)
{
    m_ui->m_pToolBarLayout->setContentsMargins(left, top, right, bottom);
}

void PlayWndToolBar::hideExtendWnd() { m_pExtendWnd->hide(); }

bool PlayWndToolBar::isMouseEnterExtend()
{
    if (QApplication::activeWindow() != m_pExtendWnd)
        return false;
    return m_pExtendWnd->geometry().contains(QCursor::pos());
}

void PlayWndToolBar::dropDeletedWidgets()
{
    m_listLeftBtns.removeAll(QPointer<QWidget>());
    m_listRightBtns.removeAll(QPointer<QWidget>());
}

int PlayWndToolBar::getTurningIndex(int leftCount, int rightCount)
{
    QHBoxLayout* row = m_ui->hlayoutToolBtns;
    QToolButton* extend = m_ui->m_pBtnExtend;
    const int room = width() - rowReserve;
    int used = 0;

    auto moveSpacerToEnd = [this, row] {
        row->removeItem(m_ui->groupSpacer);
        row->addItem(m_ui->groupSpacer);
    };
    auto showExtendButton = [row, extend] {
        row->addWidget(extend);
        extend->show();
    };

    for (int left = 0; left < leftCount; ++left) {
        QWidget* widget = m_listLeftBtns.at(left);
        const int widgetWidth = widget->width();
        if (widgetWidth + 1 + used >= room) {
            // One more widget leaves the row when the extend button would not fit either.
            if (extend->width() + used > room && left > 0)
                --left;
            moveSpacerToEnd();
            showExtendButton();
            return left;
        }
        row->addWidget(widget);
        used += widgetWidth + 1;
    }
    moveSpacerToEnd();

    for (int right = 0; right < rightCount; ++right) {
        QWidget* widget = m_listRightBtns.at(right);
        const int widgetWidth = widget->width();
        if (widgetWidth + 1 + used > room) {
            if (extend->width() + 1 + used > room && right > 0)
                --right;
            showExtendButton();
            return right + rightGroupCode;
        }
        row->addWidget(widget);
        used += widgetWidth + 1;
    }
    return -1;
}

void PlayWndToolBar::layoutAll()
{
    m_ui->m_pBtnExtend->hide();
    m_ui->m_pFrameExtendTop->setMaximumWidth(100000);
    m_iExtendWidth = 0;
    dropDeletedWidgets();

    const int turn = getTurningIndex(m_listLeftBtns.size(), m_listRightBtns.size());
    setMinimumHeight(26);
    if (turn < 0)
        return;

    int topWidth = 2 * popupRowMargin;
    int bottomWidth = 2 * popupRowMargin;
    int firstRightInPopup = 0;
    if (turn >= rightGroupCode) {
        m_ui->m_pFrameExtendBottom->hide();
        firstRightInPopup = turn - rightGroupCode;
    } else {
        m_ui->m_pFrameExtendBottom->show();
        QHBoxLayout* bottomRow = m_ui->hlayoutExtendBottom;
        bottomRow->removeItem(m_ui->bottomSpacer);
        for (int left = turn; left < m_listLeftBtns.size(); ++left) {
            QWidget* widget = m_listLeftBtns.at(left);
            bottomRow->addWidget(widget);
            bottomWidth += widget->minimumWidth() + 1;
        }
        bottomRow->addItem(m_ui->bottomSpacer);
    }

    QHBoxLayout* topRow = m_ui->hlayoutExtendTop;
    topRow->removeItem(m_ui->topSpacer);
    for (int right = firstRightInPopup; right < m_listRightBtns.size(); ++right) {
        QWidget* widget = m_listRightBtns.at(right);
        topRow->addWidget(widget);
        topWidth += widget->minimumWidth() + 1;
    }
    topRow->addItem(m_ui->topSpacer);

    m_iExtendWidth = qMax(topWidth, bottomWidth);
    if (bottomWidth > 2 * popupRowMargin) {
        topRow->setContentsMargins(popupRowMargin, 1, popupRowMargin, 1);
        m_ui->hlayoutExtendBottom->setContentsMargins(popupRowMargin, 1, popupRowMargin, 1);
        m_ui->m_pFrameExtend->resize(m_iExtendWidth, twoRowsHeight);
    } else {
        topRow->setContentsMargins(popupRowMargin, 1, popupRowMargin, 1);
        m_ui->m_pFrameExtend->resize(m_iExtendWidth, oneRowHeight);
    }
    m_pExtendWnd->resize(m_ui->m_pFrameExtend->size());
}

void PlayWndToolBar::showExtendWnd()
{
    const QRect button = m_ui->m_pBtnExtend->geometry();
    m_pExtendWnd->setFocus(Qt::MouseFocusReason);
    QPoint position = mapToGlobal(QPoint(button.right() - m_pExtendWnd->width(), button.bottom()));
    const QRect available = GetAvailableGeometry(QRect(position, m_pExtendWnd->size()), this);
    // Moved to stay on the screen: the pop-up goes above the bar instead of covering it.
    if (available.topLeft() != position)
        position = available.topLeft() - QPoint(0, height());
    m_pExtendWnd->move(position);
    m_pExtendWnd->show();
}

bool PlayWndToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pExtendWnd) {
        if (event->type() == QEvent::FocusOut) {
            m_pExtendWnd->hide();
            return true;
        }
        if (event->type() == QEvent::Leave) {
            m_pExtendWnd->hide();
            if (!rect().contains(mapFromGlobal(QCursor::pos())))
                hide();
        }
    }
    return QObject::eventFilter(watched, event);
}

void PlayWndToolBar::resizeEvent(QResizeEvent* event)
{
    if (event->size().width() != event->oldSize().width())
        layoutAll();
    QFrame::resizeEvent(event);
}

void PlayWndToolBar::showEvent(QShowEvent* event)
{
    layoutAll();
    QFrame::showEvent(event);
}

void PlayWndToolBar::hideEvent(QHideEvent* event)
{
    m_pExtendWnd->hide();
    QFrame::hideEvent(event);
}

}
