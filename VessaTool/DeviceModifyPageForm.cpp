#include "DeviceModifyPageForm.h"

#include "CheckWidget/CheckBox.h"
#include "ComboBox/ComboBox.h"
#include "LineEdit/MultiStateLineEdit.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <optional>
#include <tuple>

namespace VessaTool {

namespace {
    constexpr Qt::Alignment RightAligned = Qt::AlignRight | Qt::AlignTrailing | Qt::AlignVCenter;

    // Texts translate in the context their translations were made in, the form's name.
    class FormText {
        Q_DECLARE_TR_FUNCTIONS(DeviceModifyPage)
    };

    QSpacerItem* expandingSpacer() { return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding); }

    // Takes height only when there is height to spare.
    QSpacerItem* collapsingSpacer() { return new QSpacerItem(20, 0, QSizePolicy::Minimum, QSizePolicy::Expanding); }

    // Keeps the pane's column as short as what it shows, so that the administrator password sits
    // right under the network form's "Security Verification" header whatever the form hides:
    // - the stack is as tall as its current page (a stack is as tall as its tallest page, here the
    //   activation notice, which left a band under the shorter form);
    // - the fixed gap between the activation and modification frames is there only while the
    //   activation frame shows (the two never show together, so alone it was a band too).
    class ColumnFitter : public QObject {
    public:
        ColumnFitter(QStackedWidget* stack, QSpacerItem* frameGap, QLayout* column)
            : QObject(stack)
            , m_stack(stack)
            , m_frameGap(frameGap)
            , m_frameGapHeight(frameGap->sizeHint().height())
            , m_column(column)
        {
            stack->installEventFilter(this);
            connect(stack, &QStackedWidget::currentChanged, this, &ColumnFitter::fitStack);
            fitFrameGap();
        }

        // The activation frame is built when the pane first shows it.
        void setActiveFrame(QWidget* activeFrame)
        {
            m_activeFrame = activeFrame;
            activeFrame->installEventFilter(this);
            fitFrameGap();
        }

        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (watched == m_activeFrame && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
                fitFrameGap();
            } else if (watched == m_stack && event->type() == QEvent::ChildAdded) {
                // A page added behind the current one must not make the stack taller.
                auto* page = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child());
                if (page && m_stack->currentWidget())
                    ignoreSize(page);
            }
            return QObject::eventFilter(watched, event);
        }

    private:
        void fitStack()
        {
            for (int index = 0; index < m_stack->count(); ++index) {
                QWidget* page = m_stack->widget(index);
                if (index == m_stack->currentIndex())
                    page->setSizePolicy(m_policies.take(page).value_or(page->sizePolicy()));
                else
                    ignoreSize(page);
            }
            m_stack->updateGeometry();
        }

        void ignoreSize(QWidget* page)
        {
            if (!m_policies.contains(page))
                m_policies.insert(page, page->sizePolicy());
            page->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        }

        void fitFrameGap()
        {
            const bool frameShown = m_activeFrame && !m_activeFrame->isHidden();
            m_frameGap->changeSize(20, frameShown ? m_frameGapHeight : 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
            m_column->invalidate();
        }

        QStackedWidget* m_stack;
        QWidget* m_activeFrame = nullptr;
        QSpacerItem* m_frameGap;
        int m_frameGapHeight;
        QLayout* m_column;
        QHash<QWidget*, std::optional<QSizePolicy>> m_policies;
    };

    template <typename Widget> Widget* named(Widget* widget, const char* name)
    {
        widget->setObjectName(QLatin1String(name));
        return widget;
    }

    QLabel* makeLabel(const char* name, QWidget* parent, Qt::Alignment alignment = {})
    {
        auto* created = named(new QLabel(parent), name);
        if (alignment)
            created->setAlignment(alignment);
        return created;
    }

    QLabel* hintLabel(const char* name, QWidget* parent)
    {
        QLabel* hint = makeLabel(name, parent);
        hint->setFixedSize(14, 14);
        return hint;
    }

    kelui::MultiStateLineEdit* passwordEdit(const char* name, QWidget* parent)
    {
        auto* edit = named(new kelui::MultiStateLineEdit(parent), name);
        edit->setMinimumSize(200, 30);
        edit->setFixedWidth(200);
        edit->setEchoMode(QLineEdit::Password);
        return edit;
    }

    // A right-hand column of the form: label, password edit and the 14 x 14 alert label.
    std::tuple<QLabel*, kelui::MultiStateLineEdit*, QLabel*> addPasswordRow(
        QGridLayout* grid, int row, QWidget* parent, const char* labelName, const char* editName, const char* hintName, Qt::Alignment labelAlignment)
    {
        QLabel* label = makeLabel(labelName, parent, labelAlignment);
        grid->addWidget(label, row, 0);
        kelui::MultiStateLineEdit* edit = passwordEdit(editName, parent);
        grid->addWidget(edit, row, 1);
        QLabel* hint = hintLabel(hintName, parent);
        grid->addWidget(hint, row, 2);
        return std::make_tuple(label, edit, hint);
    }

    QPushButton* button(const char* name, QWidget* parent, int minimumHeight)
    {
        auto* created = named(new QPushButton(parent), name);
        created->setMinimumHeight(minimumHeight);
        return created;
    }

    QFrame* frame(const char* name, QWidget* parent)
    {
        auto* created = named(new QFrame(parent), name);
        created->setFrameShape(QFrame::StyledPanel);
        created->setFrameShadow(QFrame::Raised);
        return created;
    }
}

void DeviceModifyPageForm::setupUi(QWidget* pane)
{
    if (pane->objectName().isEmpty())
        pane->setObjectName(QStringLiteral("DeviceModifyPage"));
    pane->resize(370, 834);
    pane->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    pane->setMinimumSize(370, 120);
    pane->setMaximumWidth(370);

    auto* paneGrid = named(new QGridLayout(pane), "gridLayout_5");
    paneGrid->setSpacing(0);
    paneGrid->setContentsMargins(0, 0, 0, 0);
    m_widgetModifyPage = named(new QWidget(pane), "m_widgetModifyPage");
    m_widgetModifyPage->setMinimumSize(0, 0);
    // The column takes the height it needs; the pane's spacer below it takes the rest.
    m_widgetModifyPage->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    paneGrid->addWidget(m_widgetModifyPage, 0, 0);
    paneGrid->addItem(expandingSpacer(), 1, 0);

    auto* modifyGrid = named(new QGridLayout(m_widgetModifyPage), "gridLayout_3");
    modifyGrid->setContentsMargins(0, 0, 0, 0);
    modifyGrid->setHorizontalSpacing(0);
    modifyGrid->setVerticalSpacing(6);
    m_stackedWidget = named(new QStackedWidget(m_widgetModifyPage), "m_stackedWidget");
    m_stackedWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_stackedWidget->setMinimumHeight(220);
    modifyGrid->addWidget(m_stackedWidget, 0, 0);
    modifyGrid->addItem(collapsingSpacer(), 1, 0);
    // Row 2 holds the activation frame once it is built; an empty row takes no room, as the
    // hidden frame took none.
    modifyGrid->addItem(collapsingSpacer(), 3, 0);
    auto* frameGap = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed);
    modifyGrid->addItem(frameGap, 4, 0);
    modifyGrid->addItem(collapsingSpacer(), 5, 0);
    setupModifyFrame(m_widgetModifyPage);
    modifyGrid->addWidget(m_frameModifyPara, 6, 0);
    m_columnFitter = new ColumnFitter(m_stackedWidget, frameGap, modifyGrid);

    QWidget::setTabOrder(m_btnModify, m_lineEditAdminPassword);
    QWidget::setTabOrder(m_lineEditAdminPassword, m_btnLostPassword);

    retranslateUi(pane);
}

// The frame's thirty widgets, polished with the pane, took a twentieth of the tool's start-up, and
// many sessions never select a device that is not activated.
void DeviceModifyPageForm::setupActiveFrame()
{
    if (m_frameActive)
        return;
    // Built after the rest of the window, the frame's widgets come last in its focus chain: the
    // tab order puts them where they stand, before and after the modification frame's. Qt orders
    // nothing after a widget that takes no focus, such as the label before the button.
    QWidget* before = m_btnModify->previousInFocusChain();
    while (before != m_btnModify && before->focusPolicy() == Qt::NoFocus)
        before = before->previousInFocusChain();
    buildActiveFrame(m_widgetModifyPage);
    m_frameActive->hide();
    static_cast<QGridLayout*>(m_widgetModifyPage->layout())->addWidget(m_frameActive, 2, 0);
    static_cast<ColumnFitter*>(m_columnFitter)->setActiveFrame(m_frameActive);

    if (before != m_btnModify)
        QWidget::setTabOrder(before, m_lineEditNewPassword);
    QWidget::setTabOrder(m_lineEditNewPassword, m_lineEditConfirmPassword);
    QWidget::setTabOrder(m_lineEditConfirmPassword, m_btnModify);
    QWidget::setTabOrder(m_btnLostPassword, channelPasswordEdit);
    QWidget::setTabOrder(channelPasswordEdit, m_checkBoxWifi);
    QWidget::setTabOrder(m_checkBoxWifi, m_comboBoxWifi);
    QWidget::setTabOrder(m_comboBoxWifi, m_checkBoxOrvantConnect);
    QWidget::setTabOrder(m_checkBoxOrvantConnect, channelDefaultPasswordCheckBox);
    QWidget* previous = channelDefaultPasswordCheckBox;
    for (QWidget* next : std::initializer_list<QWidget*> {
             m_btnActive, transferToSetSsidBtn, ssidLineEdit, wifiPasswordLineEdit, backToActiveBtn, configureWifiSsidBtn, checkWifiSsidBtn }) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }

    retranslateActiveFrame();
    inActivedSetWidget->setCurrentIndex(0);
}

void DeviceModifyPageForm::buildActiveFrame(QWidget* pane)
{
    m_frameActive = frame("m_frameActive", pane);
    auto* activeGrid = named(new QGridLayout(m_frameActive), "gridLayout");
    const QMargins margins = activeGrid->contentsMargins();
    activeGrid->setContentsMargins(0, margins.top(), 0, margins.bottom());

    passwordConfigureWidget = named(new QWidget(m_frameActive), "passwordConfigureWidget");
    auto* configureGrid = named(new QGridLayout(passwordConfigureWidget), "gridLayout_12");
    configureGrid->setSpacing(0);
    // No right margin of its own: its fields end, and so begin, where the network form's and the
    // administrator password's do, which a right margin of 6 moved 6 px to the left.
    const QMargins configureMargins = configureGrid->contentsMargins();
    configureGrid->setContentsMargins(configureMargins.left(), configureMargins.top(), 0, configureMargins.bottom());

    auto* passwordGrid = named(new QGridLayout, "gridLayout_6");
    passwordGrid->setHorizontalSpacing(9);
    passwordGrid->setVerticalSpacing(6);
    // The right margin of 7 stands in the hint column instead: the fields keep their place, and a
    // choice wider than a field and its hint (the English cloud box) takes the room without
    // moving the fields 1 px left of the other frames' fields.
    constexpr int HintColumnWidth = 14;
    constexpr int RightMargin = 7;
    passwordGrid->setContentsMargins(9, 0, 0, 0);
    passwordGrid->setColumnMinimumWidth(2, HintColumnWidth + RightMargin);
    QWidget* parent = passwordConfigureWidget;
    std::tie(m_labelNewPassword, m_lineEditNewPassword, m_labelHintNewPassword)
        = addPasswordRow(passwordGrid, 0, parent, "m_labelNewPassword", "m_lineEditNewPassword", "m_labelHintNewPassword", RightAligned);
    m_lineEditNewPassword->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_labelLevel = makeLabel("m_labelLevel", parent, RightAligned);
    passwordGrid->addWidget(m_labelLevel, 1, 0);
    auto* bars = named(new QHBoxLayout, "horizontalLayout_5");
    bars->setSpacing(2);
    m_labelLevel1 = makeLabel("m_labelLevel1", parent);
    m_labelLevel2 = makeLabel("m_labelLevel2", parent);
    m_labelLevel3 = makeLabel("m_labelLevel3", parent);
    for (QLabel* bar : { m_labelLevel1, m_labelLevel2, m_labelLevel3 }) {
        bar->setFixedWidth(65);
        bars->addWidget(bar);
    }
    passwordGrid->addLayout(bars, 1, 1);
    m_labelHintLevel = hintLabel("m_labelHintLevel", parent);
    passwordGrid->addWidget(m_labelHintLevel, 1, 2);
    std::tie(m_labelConfirmPasswoed, m_lineEditConfirmPassword, m_labelHintConfirmPassword)
        = addPasswordRow(passwordGrid, 2, parent, "m_labelConfirmPasswoed", "m_lineEditConfirmPassword", "m_labelHintConfirmPassword", RightAligned);
    std::tie(channelPasswordLabel, channelPasswordEdit, m_labelHintChannelPassword)
        = addPasswordRow(passwordGrid, 3, parent, "channelPasswordLabel", "channelPasswordEdit", "m_labelHintChannelPassword", RightAligned);
    configureGrid->addLayout(passwordGrid, 0, 0);

    // The choices stand in the password rows' grid, so that they line up with the fields above
    // and stand one row apart like them; a hidden choice leaves its row empty, and an empty row
    // takes no room. The indent labels would only keep their rows open: the column indents.
    label = named(new QLabel(parent), "label");
    label->setFixedWidth(120);
    label->hide();
    passwordGrid->addWidget(label, 4, 0);
    m_checkBoxOrvantConnect = named(new kelui::CheckBox(parent), "m_checkBoxOrvantConnect");
    passwordGrid->addWidget(m_checkBoxOrvantConnect, 4, 1, 1, 2);
    channelDefaultPasswordCheckBox = named(new kelui::CheckBox(parent), "channelDefaultPasswordCheckBox");
    passwordGrid->addWidget(channelDefaultPasswordCheckBox, 5, 1);
    label_2 = named(new QLabel(parent), "label_2");
    label_2->setFixedWidth(120);
    label_2->hide();
    passwordGrid->addWidget(label_2, 6, 0);
    m_checkBoxWifi = named(new kelui::CheckBox(parent), "m_checkBoxWifi");
    m_checkBoxWifi->setMinimumHeight(13);
    passwordGrid->addWidget(m_checkBoxWifi, 6, 1, 1, 2);
    m_labelWifiRegion = makeLabel("m_labelWifiRegion", parent, RightAligned);
    m_labelWifiRegion->setFixedWidth(129);
    passwordGrid->addWidget(m_labelWifiRegion, 7, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_comboBoxWifi = named(new kelui::ComboBox(parent), "m_comboBoxWifi");
    m_comboBoxWifi->setMinimumSize(120, 30);
    m_comboBoxWifi->setMaximumHeight(30);
    passwordGrid->addWidget(m_comboBoxWifi, 7, 1);
    activeGrid->addWidget(passwordConfigureWidget, 0, 0);
    activeGrid->addItem(expandingSpacer(), 1, 0);

    auto* setGrid = named(new QGridLayout, "gridLayout_8");
    setGrid->setHorizontalSpacing(0);
    setGrid->setContentsMargins(30, 0, 30, 0);
    inActivedSetWidget = named(new QStackedWidget(m_frameActive), "inActivedSetWidget");
    inActivedSetWidget->setMinimumSize(0, 0);
    page = named(new QWidget, "page");
    auto* activeButtons = named(new QGridLayout(page), "gridLayout_9");
    activeButtons->addItem(expandingSpacer(), 0, 0);
    m_btnActive = button("m_btnActive", page, 30);
    activeButtons->addWidget(m_btnActive, 1, 0);
    transferToSetSsidBtn = button("transferToSetSsidBtn", page, 30);
    transferToSetSsidBtn->setStyleSheet(QString());
    activeButtons->addWidget(transferToSetSsidBtn, 2, 0);
    activeButtons->addItem(expandingSpacer(), 3, 0);
    inActivedSetWidget->addWidget(page);
    setupWifiNetworkPage();
    setGrid->addWidget(inActivedSetWidget, 0, 0);
    activeGrid->addLayout(setGrid, 2, 0);
    activeGrid->addItem(expandingSpacer(), 3, 0);
}

void DeviceModifyPageForm::setupWifiNetworkPage()
{
    page_2 = named(new QWidget, "page_2");
    auto* pageGrid = named(new QGridLayout(page_2), "gridLayout_11");
    // The fields stand in the pane's one column of fields, 200 px wide and ending where the other
    // frames' fields end, which is the page's right edge: the page keeps its right margin for
    // the buttons alone. Stretching from the labels, they began 49 px left of the others.
    const QMargins pageMargins = pageGrid->contentsMargins();
    pageGrid->setContentsMargins(pageMargins.left(), pageMargins.top(), 0, pageMargins.bottom());
    auto* column = named(new QVBoxLayout, "verticalLayout_2");
    column->setSpacing(6);
    auto* fields = named(new QGridLayout, "gridLayout_10");
    fields->setContentsMargins(25, 0, 0, 0);
    label_3 = makeLabel("label_3", page_2, RightAligned);
    label_3->setMinimumHeight(30);
    fields->addWidget(label_3, 0, 0);
    ssidLineEdit = named(new kelui::MultiStateLineEdit(page_2), "ssidLineEdit");
    ssidLineEdit->setMinimumHeight(30);
    ssidLineEdit->setFixedWidth(200);
    fields->addWidget(ssidLineEdit, 0, 1);
    label_4 = makeLabel("label_4", page_2, RightAligned);
    fields->addWidget(label_4, 1, 0);
    wifiPasswordLineEdit = named(new kelui::MultiStateLineEdit(page_2), "wifiPasswordLineEdit");
    wifiPasswordLineEdit->setMinimumHeight(30);
    wifiPasswordLineEdit->setFixedWidth(200);
    wifiPasswordLineEdit->setEchoMode(QLineEdit::Password);
    fields->addWidget(wifiPasswordLineEdit, 1, 1);
    column->addLayout(fields);
    column->addItem(expandingSpacer());
    column->addItem(expandingSpacer());
    auto* buttons = named(new QHBoxLayout, "horizontalLayout");
    buttons->setContentsMargins(0, 0, pageMargins.right(), 0);
    backToActiveBtn = button("backToActiveBtn", page_2, 30);
    configureWifiSsidBtn = button("configureWifiSsidBtn", page_2, 30);
    checkWifiSsidBtn = button("checkWifiSsidBtn", page_2, 30);
    // One row of equals: "Back" grew past the other two, which stopped at 100 px.
    for (QPushButton* rowButton : { backToActiveBtn, configureWifiSsidBtn, checkWifiSsidBtn }) {
        rowButton->setMinimumWidth(80);
        rowButton->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        buttons->addWidget(rowButton, 1);
    }
    column->addLayout(buttons);
    pageGrid->addLayout(column, 0, 0);
    pageGrid->addItem(expandingSpacer(), 1, 0);
    inActivedSetWidget->addWidget(page_2);
}

void DeviceModifyPageForm::setupModifyFrame(QWidget* pane)
{
    m_frameModifyPara = frame("m_frameModifyPara", pane);
    auto* modifyGrid = named(new QGridLayout(m_frameModifyPara), "gridLayout_2");
    modifyGrid->setVerticalSpacing(15);
    modifyGrid->setContentsMargins(0, 9, 0, modifyGrid->contentsMargins().bottom());

    auto* passwordRow = named(new QGridLayout, "gridLayout_7");
    passwordRow->setHorizontalSpacing(9);
    passwordRow->setContentsMargins(9, 0, 7, 0);
    std::tie(m_labelAdminPassword, m_lineEditAdminPassword, m_labelHintAdimaPassword)
        = addPasswordRow(passwordRow, 0, m_frameModifyPara, "m_labelAdminPassword", "m_lineEditAdminPassword", "m_labelHintAdimaPassword", RightAligned);
    modifyGrid->addLayout(passwordRow, 0, 0);
    modifyGrid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed), 1, 0);

    auto* buttons = named(new QVBoxLayout, "verticalLayout");
    buttons->setSpacing(8);
    buttons->setContentsMargins(30, 0, 30, 0);
    m_btnModify = button("m_btnModify", m_frameModifyPara, 30);
    buttons->addWidget(m_btnModify);
    auto* lostPasswordRow = named(new QHBoxLayout, "horizontalLayout_3");
    lostPasswordRow->setSpacing(0);
    lostPasswordRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnLostPassword = button("m_btnLostPassword", m_frameModifyPara, 24);
    lostPasswordRow->addWidget(m_btnLostPassword);
    buttons->addLayout(lostPasswordRow);
    modifyGrid->addLayout(buttons, 3, 0);
    modifyGrid->addItem(expandingSpacer(), 4, 0);
}

void DeviceModifyPageForm::retranslateUi(QWidget* pane)
{
    pane->setWindowTitle(FormText::tr("Form"));
    if (m_frameActive)
        retranslateActiveFrame();
    m_labelAdminPassword->setText(FormText::tr("Admin Password:"));
    m_labelHintAdimaPassword->setText(QString());
    m_btnModify->setText(FormText::tr("Modify"));
    m_btnLostPassword->setText(FormText::tr("Forget Password"));
}

void DeviceModifyPageForm::retranslateActiveFrame()
{
    m_labelNewPassword->setText(FormText::tr("New Password:"));
    m_labelHintNewPassword->setText(QString());
    m_labelLevel->setText(QString());
    m_labelLevel1->setText(QString());
    m_labelLevel2->setText(QString());
    m_labelLevel3->setText(QString());
    m_labelHintLevel->setText(QString());
    m_labelConfirmPasswoed->setText(FormText::tr("Confirm Password:"));
    m_labelHintConfirmPassword->setText(QString());
    channelPasswordLabel->setText(FormText::tr("Channel Password:"));
    m_labelHintChannelPassword->setText(QString());
    label->setText(QString());
    channelDefaultPasswordCheckBox->setText(FormText::tr("Set IPC Channel Password"));
    label_2->setText(QString());
    m_checkBoxWifi->setText(FormText::tr("Wifi"));
    m_labelWifiRegion->setText(FormText::tr("Area/Country:"));
    m_btnActive->setText(FormText::tr("Active"));
    transferToSetSsidBtn->setText(FormText::tr("set wifi sid"));
    label_3->setText(FormText::tr("ssid:"));
    label_4->setText(FormText::tr("password:"));
    backToActiveBtn->setText(FormText::tr("back"));
    configureWifiSsidBtn->setText(FormText::tr("cofigure"));
    checkWifiSsidBtn->setText(FormText::tr("check"));
}

}
