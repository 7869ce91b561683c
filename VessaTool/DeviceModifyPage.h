#ifndef VESSATOOL_DEVICEMODIFYPAGE_H
#define VESSATOOL_DEVICEMODIFYPAGE_H

#include "DeviceModifyPageForm.h"
#include "SelectionSummary.h"
#include "VessaDeviceInfo.h"

#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QLabel;

namespace VessaTool {

class DeviceActivePage;
class DeviceNetParaPage;

/**
 * The right-hand pane of the main window. It follows the devices checked in the device table:
 * the network-parameter form for activated devices, the activation frame for devices that are not
 * activated (built when first needed: its slots build it too), a notice for a mixed selection,
 * and a cleared, disabled form for none. Its messages are toasts centred on the pane;
 * signalCoverMainPage() and signalDisCoverMainPage() bracket every modal dialog it or its form
 * opens. When the parent offers the slots enableCover() and disableCover(), the constructor
 * connects them to those two signals.
 */
class DeviceModifyPage : public QWidget {
    Q_OBJECT

public:
    explicit DeviceModifyPage(QWidget* parent = nullptr);
    ~DeviceModifyPage() override;

    /** Top-left corner of a 310 x 120 toast centred on the pane, in screen coordinates. */
    QPoint messagePosition() const;
    /** Returns the password fields to the normal state and empties their alert labels. */
    void clearHintInfo();
    QString getAdminPassword() const;
    /**
     * What the table page read of the selection it hands over next, so that the pane need not read
     * each device's record again; used only for a selection of as many devices.
     */
    void setSelectionSummary(const SelectionSummary& summary);
    /**
     * Where the pane reads the ticked devices once the user acts on them, for a selection told by
     * onCurrentSelectionCount(); an empty source reads as none ticked.
     */
    void setSelectionSource(std::function<QVector<DeviceInfo>()> source);

public Q_SLOTS:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onForgetPassword();
    /** The table's checked devices and their kind; an empty vector means none, whatever the kind. */
    void onCurrentSelectionChange(ModifyPage kind, const QVector<DeviceInfo>& devices);
    /**
     * The kind and the count of the table's ticked devices, told by the summary just before
     * (setSelectionSummary()); the devices themselves are read from the selection source only
     * when the user acts on them. 0 means none, whatever the kind.
     */
    void onCurrentSelectionCount(ModifyPage kind, int count);
    void onModifyNetParas();
    void onActiveDevices();
    void onNewPasswordTextChanged(const QString& text);
    void onDhcpStateChanged(int state);
    void onBatchDhcpStateChanged(int state);
    void onOrvantConnectCheckedStateChanged(int state);
    void onWifiCheckBoxStateChanged(int state);
    void setWifiSSID();
    void transferToSetSsidWidget();
    void backToActiveWidget();
    void checkWifiSSID();

Q_SIGNALS:
    void signalModifyResult(const QVector<DeviceInfo>& devices);
    void signalActiveResult(const QVector<DeviceInfo>& devices);
    void signalCoverMainPage();
    void signalDisCoverMainPage();

private:
    void ensureActiveFrame();
    void preparePasswordEdits(std::initializer_list<kelui::MultiStateLineEdit*> edits);

    struct RegionState {
        int state;
        int region;
        int mask;
    };

    /** The frame's Wi-Fi choice: kind 0 none, 1 enhancement (with the box's state), 2 region. */
    struct WifiSetting {
        int kind = 0;
        Qt::CheckState checkState = Qt::Unchecked;
        int region = 0;
    };

    /** What one activation run works on, taken when it starts; the selection may change meanwhile. */
    struct ActivationRun {
        QVector<DeviceInfo> devices;
        QString password;
        WifiSetting wifi;
        bool cloud = false;
    };

    void takeSelection(const QVector<DeviceInfo>& devices);
    /** Shows the state of a selection of @p kind, with m_summary set for it. */
    void showSelectionState(ModifyPage kind);
    /** The ticked devices, read from the selection source first when they were only counted. */
    QVector<DeviceInfo>& selectedDevices();
    void showNoSelectionState();
    void showSingleModifyState();
    void showBatchModifyState();
    void showActivationState(bool batch);
    void setChannelPasswordRowVisible(bool visible);
    void showMixedState();
    void showModifyFrame(bool lostPasswordVisible);
    void initOrvantConnectBox(const SelectionSummary& devices);
    void setOrvantConnectBoxState(Qt::CheckState state);

    void initWifiWidgets(const SelectionSummary& devices);
    void getWifiEnhancementState(const SelectionSummary& devices, int& supportState, int& checkState) const;
    RegionState getWifiRegionState(const SelectionSummary& devices) const;
    void fillWifiRegionCombo(kelui::ComboBox* combo, int mask) const;
    void selectWifiRegion(kelui::ComboBox* combo, int region) const;
    void setWifiCheckBoxState(Qt::CheckState state);

    QVector<VessaDeviceInfo> selectedRecords();
    bool isSupportChannelDefaultPassword(const QString& serial, const QString& mac) const;
    bool isSupportWifiSsid(const QString& serial, const QString& mac) const;

    bool refuse(const QString& text, kelui::MultiStateLineEdit* edit = nullptr, QLabel* hint = nullptr);
    bool refuseLong(const QString& text, kelui::MultiStateLineEdit* edit, QLabel* hint);
    bool checkModifyInput();
    bool checkActivationInput();

    // The device actions, run once the pane's checks above have passed.
    void modifySingleDevice();
    void batchModifyNetParam();
    void modifyNetParam();
    void modifyNetParamWithCloud(int state, const QString& code);
    /** Sends the form's parameters to the first device; a failure is shown, a success stored and noted in its result. */
    bool modifyFirstDevice();
    /** The form's record with its address texts rebuilt from their numbers. */
    VessaNetParam formNetParam(const DeviceInfo& device) const;
    /** The modify call; on success the stored record takes @p param. @p out is the 128-byte output area. */
    bool sendNetParam(const DeviceInfo& device, VessaNetParam& param, char* out);
    bool setOrvantConnect(const QString& serial, const QString& password, int state, const QString& code, char* out);
    static QString getOrvantConnectResultText(int versionType, int state, bool succeeded);
    void showNetParamError(int code, const char* out);
    void emitModifyResult();
    void showBatchResult(const QVector<DeviceInfo>& results);
    void activateSelectedDevices();
    void openPasswordRecovery();
    void configureWifiNetwork();
    void checkWifiNetwork();

    // Activation, on the run's own copy of the selection.
    bool activateDevice(DeviceInfo& device, const QString& password);
    void activateSingle(ActivationRun& run);
    void activateSingleWithOrvantConnect(ActivationRun& run, int state, const QString& code);
    void activateBatch(ActivationRun& run);
    void activateBatchWithOrvantConnect(ActivationRun& run, int state, const QString& code);
    void activateWithChannelPassword(ActivationRun& run, int state, const QString& channelPassword);
    void finishSingleActivation(ActivationRun& run);
    bool enableCloudInBatch(DeviceInfo& device, const QString& password, int state, const QString& code);
    void showActivateError(int code);
    void showBatchActivationResult(const QVector<DeviceInfo>& results, bool cloudColumnShown, bool wifiColumnShown, bool channelRun);
    /** Offers the security setup for the activated devices of the run and returns its list with their statuses. */
    QVector<DeviceInfo> showBatchSecuritySetting(ActivationRun& run);

    // Wi-Fi settings of the activation frame and the Wi-Fi network page.
    WifiSetting getWifiSetting() const;
    int setDeviceWifi(const QString& serial, const QString& password, const WifiSetting& wifi, char* area);
    void showWifiResult(bool failed, const WifiSetting& wifi);
    void setBatchWifi(QVector<DeviceInfo>& devices, const QString& password, const WifiSetting& wifi);
    void sendWifiNetwork(bool checkOnly);
    static QString getErrorText(int code);

    DeviceModifyPageForm m_ui;
    DeviceNetParaPage* m_netParaPage;
    DeviceActivePage* m_activePage;
    // The devices of the selection, or, while m_selectionUnread, only their count: a select-all
    // of 100,000 devices spent most of its time collecting devices that no action might use.
    QVector<DeviceInfo> m_selectedDevices;
    int m_selectionCount = 0;
    bool m_selectionUnread = false;
    std::function<QVector<DeviceInfo>()> m_selectionSource;
    QString m_verifyCode;
    QString m_channelPassword;
    // The summary of the selection last received, and the one the table page told for the next.
    SelectionSummary m_summary;
    SelectionSummary m_toldSummary;
    bool m_summaryTold = false;
};

}

#endif
