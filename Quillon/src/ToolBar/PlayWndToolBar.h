#ifndef QUILLON_TOOLBAR_PLAYWNDTOOLBAR_H
#define QUILLON_TOOLBAR_PLAYWNDTOOLBAR_H

#include "quillon_export.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <memory>

namespace Ui {
class PlayWndToolBarUi;
}

namespace kelui {

/** The most widgets each group of a PlayWndToolBar takes. */
constexpr int PLAY_BOTTOM_LEFT_WND_NUM = 11;
constexpr int PLAY_BOTTOM_RIGHT_WND_NUM = 11;

/**
 * The bar of buttons along the bottom of a video play window. The owner hands it a left and a right
 * group of at most 11 widgets each; the bar lays them out in one row, the right group behind a
 * stretching gap, and moves what does not fit into a small pop-up opened by an extend button at the
 * end of the row. The widgets stay the owner's; one the owner deletes simply drops out.
 *
 * The pop-up hides when it loses the focus or the mouse leaves it, and takes the bar with it when the
 * mouse is not over the bar either. Nothing is laid out until the bar is next shown or changes width.
 */
class QUILLON_EXPORT PlayWndToolBar : public QFrame {
    Q_OBJECT

public:
    enum Side { LeftSide = 0, RightSide = 1 };
    Q_ENUM(Side)

    explicit PlayWndToolBar(QWidget* parent = nullptr);
    ~PlayWndToolBar() override;

    /** Replaces the group of side; a list of more than 11 widgets is refused and changes nothing. */
    void addWidgets(Side side, QList<QWidget*>& listWnds);
    void addWidgets(QList<QWidget*>& left, QList<QWidget*>& right);
    /** Puts a widget in front of the left group or behind the right one; refused when null or when the group is full. */
    void addExtraWidgets(Side side, QWidget* widget);
    void setToolBarContentsMargins(int left, int top, int right, int bottom);
    void hideExtendWnd();
    /** True when the pop-up is the active window and the cursor is inside it. */
    bool isMouseEnterExtend();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    /** Fills the row and the pop-up from the two groups. */
    void layoutAll();

private Q_SLOTS:
    void showExtendWnd();

private:
    /** Fills the row; returns the first left widget for the pop-up, 100 plus the first right one, or -1. */
    int getTurningIndex(int leftCount, int rightCount);
    void dropDeletedWidgets();

    std::unique_ptr<Ui::PlayWndToolBarUi> m_ui;
    QFrame* m_pExtendWnd = nullptr;
    int m_iExtendWidth = 0;
    QList<QPointer<QWidget>> m_listLeftBtns;
    QList<QPointer<QWidget>> m_listRightBtns;
};

}

#endif
