#ifndef QUILLON_WIDGETLAYOUT_SELECTCUTNUM_H
#define QUILLON_WIDGETLAYOUT_SELECTCUTNUM_H

#include "WidgetLayout/SplitTypeData.h"
#include "quillon_export.h"

#include <QFrame>
#include <QList>
#include <QMap>
#include <QVector>

class QGridLayout;
class QLabel;
class QToolButton;

namespace kelui {

class WidgetLayoutMgr;

/**
 * The popup from which the user picks a window split layout: buttons for the standard, the
 * wide-screen and the present custom layouts, each with an icon and its window count (a custom
 * one with its name), and an Edit button for the custom layouts. Counts, names and the present
 * custom layouts come from the caller's layout manager, which is not owned. The icons are the
 * bare file names "Cut_1_1.png" ..., "UserEdit.png" and "UserDefined.png", found from the
 * working folder; where the working folder lacks one, the skin's picture of that name under
 * ":/kelui/WidgetLayout/Images/WidgetLayout/" is shown. A press outside hides the popup and reaches nothing below; a click on a button
 * does not hide it.
 */
class QUILLON_EXPORT SelectCutNum : public QFrame {
    Q_OBJECT

public:
    /** Button texts stay empty until UpdateBtnText() or UpdatetCustomLayoutBtns(). */
    explicit SelectCutNum(WidgetLayoutMgr* manager, QWidget* parent = nullptr);
    ~SelectCutNum() override;

    /** Window counts on the layout buttons (0 for a layout the manager does not hold), names on the custom ones. */
    void UpdateBtnText();
    /** Reads the custom layout file into the manager again and shows its custom layouts. */
    void UpdatetCustomLayoutBtns();
    /**
     * Hides the standard and wide-screen buttons of layouts with more than count windows, and,
     * with limitCustom, the custom ones too (those apply at every later custom-row update). 64 and
     * true until set.
     */
    void SetMaxWndNum(int count, bool limitCustom);
    /** The types of the standard and wide-screen buttons in creation order, then 201 to 205. */
    void GetSupportSplitType(QVector<SplitTypeData::SplitType>& types);
    /** Whether the cursor lies inside the popup. */
    bool IsMouseIn();

    static const int m_iBtnIconWidth = 21;
    static const int m_iBtnIconHeight = 19;
    static const int m_iBtnWidth = 40;
    static const int m_iBtnHeight = 32;
    static const int m_iCustomBtnHeight = 37;

public Q_SLOTS:
    void OnBtnClicked();

Q_SIGNALS:
    void SignalClickedBtn(int iSplitType);
    void SignalClickedEditCustomBtn();
    /** Declared for clients; the popup itself never emits it. */
    void SignalHide();

protected:
    bool event(QEvent* event) override;

private:
    void SetBtnIcon();
    void SetBtnText();
    void LayoutBtn();
    void SetCustomLayoutBtnIcon();
    void SetCustomLayoutBtnText();
    void LayoutCustomLayoutBtn();

    WidgetLayoutMgr* m_pWidgetLayoutMgr;
    QLabel* m_pStanderdLabel;
    QLabel* m_pWideLabel;
    QLabel* m_pCustomLabel;
    QToolButton* m_pEditBtn;
    QGridLayout* m_pGridLayout;
    QMap<QToolButton*, SplitTypeData::SplitType> m_mapBtnType;
    QList<QToolButton*> m_listBtns;
    QMap<SplitTypeData::SplitType, QToolButton*> m_mapCustomBtns;
    int m_iMaxWndNum = 64;
    bool m_bLimitCustom = true;
};

}

#endif
