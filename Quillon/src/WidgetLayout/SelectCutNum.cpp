/*
 * Shows a popup grid of layout buttons and reports the chosen split type through a signal. The
 * constructor creates the buttons once, the fixed ones from a table of types and grid cells and
 * the custom ones from a range of types, and records which type belongs to which button. Later
 * calls only relabel, show or hide them and rebuild the custom row from what the WidgetLayoutMgr
 * holds at that moment. A change in the manager therefore appears only after one of the update
 * methods has run.
 */
#include "WidgetLayout/SelectCutNum.h"

#include "Core/File.h"
#include "PublicControlFunc.h"
#include "WidgetLayout/WidgetLayoutMgr.h"

#include <QCursor>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QToolButton>

namespace kelui {

namespace {

    // One fixed button: its type and its cell in the grid. m_listBtns is filled in table order and
    // LayoutBtn() pairs the two by index, so entry 3 (Cut_3_9) lands in row 1, column 4 and entry
    // 4 (Cut_4_8) to its left in column 3.
    struct LayoutButton {
        SplitTypeData::SplitType type;
        int row;
        int column;
    };

    // In creation order; within a grid row the buttons stand by rising window count.
    const LayoutButton layoutButtons[] = {
        { SplitTypeData::Cut_1_1, 1, 0 },
        { SplitTypeData::Cut_2_4, 1, 1 },
        { SplitTypeData::Cut_3_6, 1, 2 },
        { SplitTypeData::Cut_3_9, 1, 4 },
        { SplitTypeData::Cut_4_8, 1, 3 },
        { SplitTypeData::Cut_4_13, 1, 5 },
        { SplitTypeData::Cut_4_16, 2, 0 },
        { SplitTypeData::Cut_5_25, 2, 1 },
        { SplitTypeData::Cut_7_32, 2, 2 },
        { SplitTypeData::Cut_6_36, 2, 3 },
        { SplitTypeData::Cut_8_64, 2, 4 },
        { SplitTypeData::Cut_3_4_4, 4, 0 },
        { SplitTypeData::Cut_3_4_6, 4, 1 },
        { SplitTypeData::Cut_3_4_9, 4, 3 },
        { SplitTypeData::Cut_3_4_12, 4, 4 },
        { SplitTypeData::Cut_6_8_7, 4, 2 },
        { SplitTypeData::Cut_6_8_16, 4, 5 },
        { SplitTypeData::Cut_6_8_24, 5, 0 },
        { SplitTypeData::Cut_6_8_36, 5, 1 },
        { SplitTypeData::Cut_6_8_48, 5, 2 },
    };

    // The label rows 0, 3 and 6 must stay free of table entries: the standard buttons use rows 1
    // and 2, the wide-screen ones rows 4 and 5.
    constexpr int standardLabelRow = 0;
    constexpr int wideLabelRow = 3;
    constexpr int customLabelRow = 6;
    constexpr int customRow = 7;
    // Six columns hold the Edit button and the five custom buttons in one row; the table uses
    // columns 0 to 5 as well.
    constexpr int gridColumns = 6;
    constexpr int labelHeight = 30;

    const QString customLayoutFile = QStringLiteral("WidgetLayout/CustomWidgetLayout.xml");

    // The icon's file is named after the type's enumerator: "Cut_3_9.png" for Cut_3_9.
    QString iconFileName(SplitTypeData::SplitType type)
    {
        // Renaming an enumerator also changes the picture that is looked for. valueToKey() finds a
        // name only for values in the enum, which holds for the types in the table.
        return QLatin1String(QMetaEnum::fromType<SplitTypeData::SplitType>().valueToKey(type)) + QStringLiteral(".png");
    }

    // A host may ship its own pictures in the run folder; the skin's stand in for the others.
    QIcon icon(const QString& fileName)
    {
        const QString own = GetTargetPathFile(fileName);
        // isFile() rather than a plain existence test, so that a folder of the same name does not
        // displace the built-in picture.
        const QString path = QFileInfo(own).isFile() ? own : QStringLiteral(":/kelui/WidgetLayout/Images/WidgetLayout/") + fileName;
        return QIcon(QPixmap::fromImage(File::ReadImage(path)));
    }

    // The text stands below an icon 19 pixels high, so a button of height 32 leaves 13 pixels for
    // it and the frame, and a custom one of height 37 leaves 18.
    QToolButton* newButton(QWidget* parent, int height)
    {
        auto* button = new QToolButton(parent);
        button->setIconSize(QSize(SelectCutNum::m_iBtnIconWidth, SelectCutNum::m_iBtnIconHeight));
        button->setFixedSize(SelectCutNum::m_iBtnWidth, height);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        return button;
    }

    QLabel* newSectionLabel(const QString& text, QWidget* parent)
    {
        auto* label = new QLabel(text, parent);
        label->setFixedHeight(labelHeight);
        label->setMinimumWidth(0);
        // QWIDGETSIZE_MAX means no upper limit, so only the height is fixed and the label can fill
        // the columns it spans.
        label->setMaximumWidth(QWIDGETSIZE_MAX);
        return label;
    }

}

SelectCutNum::SelectCutNum(WidgetLayoutMgr* manager, QWidget* parent)
    : QFrame(parent)
    , m_pWidgetLayoutMgr(manager)
    , m_pStanderdLabel(newSectionLabel(tr("Standard Screen Layout:"), this))
    , m_pWideLabel(newSectionLabel(tr("Wide Screen Layout:"), this))
    , m_pCustomLabel(newSectionLabel(LabelWithColon(tr("Custom Screen Layout")), this))
    , m_pEditBtn(newButton(this, m_iCustomBtnHeight))
    , m_pGridLayout(new QGridLayout(this))
{
    Q_ASSERT(manager);
    // Qt::Popup makes presses outside the window arrive here too, which event() needs in order to
    // close it.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    m_pStanderdLabel->setObjectName(QStringLiteral("m_pStanderdLabel"));
    m_pWideLabel->setObjectName(QStringLiteral("m_pWideLabel"));
    m_pCustomLabel->setObjectName(QStringLiteral("m_pCustomLabel"));
    for (const LayoutButton& layout : layoutButtons) {
        QToolButton* button = newButton(this, m_iBtnHeight);
        m_mapBtnType.insert(button, layout.type);
        // The map is sorted by button address, so the list is what preserves the creation order.
        m_listBtns.append(button);
        connect(button, &QToolButton::clicked, this, &SelectCutNum::OnBtnClicked);
    }
    // The loop relies on C_Split_1 to C_Split_5 being consecutive numbers, 201 to 205.
    for (int type = SplitTypeData::C_Split_1; type <= SplitTypeData::C_Split_5; ++type) {
        QToolButton* button = newButton(this, m_iCustomBtnHeight);
        m_mapCustomBtns.insert(static_cast<SplitTypeData::SplitType>(type), button);
        connect(button, &QToolButton::clicked, this, &SelectCutNum::OnBtnClicked);
    }
    // Passed on signal to signal, so OnBtnClicked() does not handle the Edit button.
    connect(m_pEditBtn, &QToolButton::clicked, this, &SelectCutNum::SignalClickedEditCustomBtn);
    SetBtnIcon();
    LayoutBtn();
}

// Nothing to free by hand: the buttons, labels and grid are children of the popup and go with it.
SelectCutNum::~SelectCutNum() = default;

void SelectCutNum::UpdateBtnText() { SetBtnText(); }

void SelectCutNum::UpdatetCustomLayoutBtns()
{
    // The result can be ignored: reloading first deletes the held custom layouts, so after a
    // failed read none are present and the custom row shrinks to the Edit button.
    if (m_pWidgetLayoutMgr)
        m_pWidgetLayoutMgr->ReLoadCustomLayout(GetTargetPathFile(customLayoutFile));
    SetCustomLayoutBtnText();
    LayoutCustomLayoutBtn();
}

void SelectCutNum::SetMaxWndNum(int count, bool limitCustom)
{
    m_iMaxWndNum = count;
    m_bLimitCustom = limitCustom;
    // The comparison uses the manager's count, not the numbers in the type's name. A layout that
    // is not held counts as 0, so its button stays shown for a limit of 0 or more.
    for (QToolButton* button : qAsConst(m_listBtns))
        button->setVisible(!m_pWidgetLayoutMgr || m_pWidgetLayoutMgr->GetWndCountByType(m_mapBtnType.value(button)) <= count);
    LayoutCustomLayoutBtn();
}

void SelectCutNum::GetSupportSplitType(QVector<SplitTypeData::SplitType>& types)
{
    types.clear();
    for (QToolButton* button : qAsConst(m_listBtns))
        types.append(m_mapBtnType.value(button));
    // keys() of a QMap come sorted, which gives the rising order. Hidden buttons are listed too.
    types += m_mapCustomBtns.keys().toVector();
}

// Both sides are screen coordinates only because the popup is a window; for an embedded widget
// geometry() would be relative to its parent.
bool SelectCutNum::IsMouseIn() { return geometry().contains(QCursor::pos()); }

void SelectCutNum::OnBtnClicked()
{
    // sender() is set only while a signal is being delivered, so a direct call of this slot ends
    // here.
    auto* button = qobject_cast<QToolButton*>(sender());
    if (!button)
        return;
    if (m_mapBtnType.contains(button))
        Q_EMIT SignalClickedBtn(m_mapBtnType.value(button));
    else if (m_mapCustomBtns.values().contains(button))
        Q_EMIT SignalClickedBtn(m_mapCustomBtns.key(button));
}

bool SelectCutNum::event(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (!geometry().contains(static_cast<QMouseEvent*>(event)->globalPos())) {
            // Without this Qt replays the press to the widget under the cursor once the popup hides.
            setAttribute(Qt::WA_NoMouseReplay);
            hide();
        }
        // Presses inside that no button took are consumed as well, so they do not reach QFrame's
        // handling.
        return true;
    }
    return QFrame::event(event);
}

void SelectCutNum::SetBtnIcon()
{
    for (QToolButton* button : qAsConst(m_listBtns))
        button->setIcon(icon(iconFileName(m_mapBtnType.value(button))));
    SetCustomLayoutBtnIcon();
}

void SelectCutNum::SetBtnText()
{
    for (QToolButton* button : qAsConst(m_listBtns)) {
        const int count = m_pWidgetLayoutMgr ? m_pWidgetLayoutMgr->GetWndCountByType(m_mapBtnType.value(button)) : 0;
        button->setText(QString::number(count));
    }
    SetCustomLayoutBtnText();
}

void SelectCutNum::LayoutBtn()
{
    m_pGridLayout->setContentsMargins(3, 3, 3, 3);
    m_pGridLayout->setHorizontalSpacing(0);
    m_pGridLayout->setVerticalSpacing(0);
    m_pGridLayout->addWidget(m_pStanderdLabel, standardLabelRow, 0, 1, gridColumns);
    m_pGridLayout->addWidget(m_pWideLabel, wideLabelRow, 0, 1, gridColumns);
    for (int i = 0; i < m_listBtns.size(); ++i)
        m_pGridLayout->addWidget(m_listBtns.at(i), layoutButtons[i].row, layoutButtons[i].column);
    LayoutCustomLayoutBtn();
}

void SelectCutNum::SetCustomLayoutBtnIcon()
{
    m_pEditBtn->setIcon(icon(QStringLiteral("UserEdit.png")));
    const QIcon userDefined = icon(QStringLiteral("UserDefined.png"));
    for (QToolButton* button : qAsConst(m_mapCustomBtns))
        button->setIcon(userDefined);
}

void SelectCutNum::SetCustomLayoutBtnText()
{
    m_pEditBtn->setText(tr("Edit"));
    for (auto it = m_mapCustomBtns.cbegin(); it != m_mapCustomBtns.cend(); ++it)
        it.value()->setText(m_pWidgetLayoutMgr ? m_pWidgetLayoutMgr->GetLayoutNameByType(it.key()) : QString());
}

void SelectCutNum::LayoutCustomLayoutBtn()
{
    QVector<SplitTypeData::SplitType> present;
    if (m_pWidgetLayoutMgr)
        m_pWidgetLayoutMgr->GetCustomLayoutType(present);
    for (auto it = m_mapCustomBtns.cbegin(); it != m_mapCustomBtns.cend(); ++it) {
        // Without a manager, present is empty and the && stops before the pointer is used.
        const bool shown = present.contains(it.key()) && !(m_bLimitCustom && m_pWidgetLayoutMgr->GetWndCountByType(it.key()) > m_iMaxWndNum);
        it.value()->setVisible(shown);
        // Taken out of the grid so that the shown ones close up from column 1.
        m_pGridLayout->removeWidget(it.value());
    }
    // The label and the Edit button are taken out before being added again, so that each stands in
    // the grid once however often this runs.
    m_pGridLayout->removeWidget(m_pCustomLabel);
    m_pGridLayout->removeWidget(m_pEditBtn);
    m_pGridLayout->addWidget(m_pCustomLabel, customLabelRow, 0, 1, gridColumns);
    m_pGridLayout->addWidget(m_pEditBtn, customRow, 0);
    int column = 1;
    // The buttons follow the order in which the manager received the layouts, not their numbers: a
    // file listing 203 before 201 puts 203 in column 1 and 201 in column 2.
    for (SplitTypeData::SplitType type : qAsConst(present)) {
        QToolButton* button = m_mapCustomBtns.value(type);
        // isHidden() tells what setVisible() asked for above. isVisible() would be false for all
        // buttons while the popup itself is not on screen, as during construction.
        if (button && !button->isHidden())
            m_pGridLayout->addWidget(button, customRow, column++);
    }
}

}
