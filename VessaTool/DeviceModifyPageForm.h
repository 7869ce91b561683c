#ifndef VESSATOOL_DEVICEMODIFYPAGEFORM_H
#define VESSATOOL_DEVICEMODIFYPAGEFORM_H

class QFrame;
class QLabel;
class QObject;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace kelui {
class CheckBox;
class ComboBox;
class MultiStateLineEdit;
}

namespace VessaTool {

/**
 * The widget tree of the right-hand pane: a page stack on top, the activation frame below it and
 * the modification frame at the bottom. setupUi() builds every widget as a child of the pane but
 * the activation frame's, which setupActiveFrame() adds, hidden, when the pane first needs them;
 * until then their pointers are null. Which of them show is the pane's business.
 */
class DeviceModifyPageForm {
public:
    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
    /** Builds the activation frame in its place, once; the pane must have been set up. */
    void setupActiveFrame();

    QWidget* m_widgetModifyPage = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;

    QFrame* m_frameActive = nullptr;
    QWidget* passwordConfigureWidget = nullptr;
    QLabel* m_labelNewPassword = nullptr;
    kelui::MultiStateLineEdit* m_lineEditNewPassword = nullptr;
    QLabel* m_labelHintNewPassword = nullptr;
    QLabel* m_labelLevel = nullptr;
    QLabel* m_labelLevel1 = nullptr;
    QLabel* m_labelLevel2 = nullptr;
    QLabel* m_labelLevel3 = nullptr;
    QLabel* m_labelHintLevel = nullptr;
    QLabel* m_labelConfirmPasswoed = nullptr;
    kelui::MultiStateLineEdit* m_lineEditConfirmPassword = nullptr;
    QLabel* m_labelHintConfirmPassword = nullptr;
    QLabel* channelPasswordLabel = nullptr;
    kelui::MultiStateLineEdit* channelPasswordEdit = nullptr;
    QLabel* m_labelHintChannelPassword = nullptr;
    QLabel* label = nullptr;
    kelui::CheckBox* m_checkBoxOrvantConnect = nullptr;
    kelui::CheckBox* channelDefaultPasswordCheckBox = nullptr;
    QLabel* label_2 = nullptr;
    kelui::CheckBox* m_checkBoxWifi = nullptr;
    QLabel* m_labelWifiRegion = nullptr;
    kelui::ComboBox* m_comboBoxWifi = nullptr;

    QStackedWidget* inActivedSetWidget = nullptr;
    QWidget* page = nullptr;
    QPushButton* m_btnActive = nullptr;
    QPushButton* transferToSetSsidBtn = nullptr;
    QWidget* page_2 = nullptr;
    QLabel* label_3 = nullptr;
    kelui::MultiStateLineEdit* ssidLineEdit = nullptr;
    QLabel* label_4 = nullptr;
    kelui::MultiStateLineEdit* wifiPasswordLineEdit = nullptr;
    QPushButton* backToActiveBtn = nullptr;
    QPushButton* configureWifiSsidBtn = nullptr;
    QPushButton* checkWifiSsidBtn = nullptr;

    QFrame* m_frameModifyPara = nullptr;
    QLabel* m_labelAdminPassword = nullptr;
    kelui::MultiStateLineEdit* m_lineEditAdminPassword = nullptr;
    QLabel* m_labelHintAdimaPassword = nullptr;
    QPushButton* m_btnModify = nullptr;
    QPushButton* m_btnLostPassword = nullptr;

private:
    void buildActiveFrame(QWidget* pane);
    void setupWifiNetworkPage();
    void setupModifyFrame(QWidget* pane);
    void retranslateActiveFrame();

    // Fits the column to what it shows; it learns of the activation frame when that is built.
    QObject* m_columnFitter = nullptr;
};

}

#endif
