#ifndef VESSATOOL_DEVICENETPARAPAGE_H
#define VESSATOOL_DEVICENETPARAPAGE_H

#include "SelectionSummary.h"
#include "VessaDeviceInfo.h"

#include <QPoint>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <tuple>

class QLabel;
class QGridLayout;

namespace kelui {
class CheckBox;
class MultiStateLineEdit;
}

namespace VessaTool {

/** The cloud-hidden build: "VersionType" and "Translator" both 1 leave every cloud-service control out. */
bool isCloudServiceHidden();

/**
 * Runs the cloud verification-code dialog modally, without a parent. Returns the code the user
 * confirmed, or an empty text when the dialog was cancelled (an accepted code is never empty).
 */
QString askOrvantConnectVerifyCode();

/**
 * The network-parameter form of the right-hand pane, in one of three layouts: one activated
 * device (filled from the device store), several activated devices (a start address for
 * consecutive addresses), or cleared. It talks to no device: it fills itself, checks what was
 * typed (showing the first failure as an error toast that marks the field), and hands the values
 * to the pane. The cloud box asks for a verification code when switching the service on needs one.
 */
class DeviceNetParaPage : public QWidget {
    Q_OBJECT

public:
    explicit DeviceNetParaPage(QWidget* parent = nullptr);
    ~DeviceNetParaPage() override;

    void initSingleModify();
    void initBatchModify();
    void enableAllItems();
    void clearDeviceInfo();
    /**
     * Fills the single layout from the stored record; empty serial and MAC clear the form. With
     * @p useDhcpOverride the DHCP box follows @p dhcpOverride (0 on, 1 off) instead of the record.
     */
    void setDeviceInfo(const QString& serial, const QString& mac, bool useDhcpOverride, int dhcpOverride);
    /** Prepares the batch layout: a field is editable only where every selected device allows it. */
    void setBatchDeviceInfo(const QVector<DeviceInfo>& devices);
    /** The same from the devices' summary, without reading their records. */
    void setBatchDeviceInfo(const SelectionSummary& devices);
    /** Cloud support, status and code-state bytes of the device; empties the verification code. */
    void setOrvantConnectInfo(int support, int status, int codeState);
    void setOrvantConnectStatus(int status);
    void setOrvantConnectCodeState(int codeState);
    int getOrvantConnectSupport() const;
    /** 1 when the cloud box is checked, else 2. */
    int getOrvantConnectState() const;
    /** The code confirmed in the code dialog since the last setOrvantConnectInfo(); empty when none. */
    QString getOrvantConnectVerifyCode() const;

    /** Checks the single layout; the first failure is shown at @p position and answers false. */
    bool checkNetParam(const QPoint& position);
    /** Checks the enabled fields of the batch layout. */
    bool checkBatchNetParam(const QPoint& position);
    /** The single layout's values as the modify call takes them; HTTP port 0 becomes 80. */
    VessaNetParam getNetParam() const;
    /** Trimmed address texts; ports as integers, 0 when not a number. */
    void getBatchNetParam(QString& startIp, QString& mask, QString& gateway, int& port, int& httpPort) const;

    void applyDhcp();
    /** False empties and disables start address, mask and gateway; true enables those the batch's devices allow (setBatchDeviceInfo()). */
    void setBatchStaticItemsEnabled(bool enabled);
    int isBatchDhcpUnchecked() const;
    int isDhcpUnchecked() const;
    bool isIpv6Editable() const;
    void clearHintInfo();

public Q_SLOTS:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void onOrvantConnectCheckedStateChanged(int state);

Q_SIGNALS:
    void signalDhcpStateChanged(int state);
    void signalBatchDhcpStateChanged(int state);
    void signalCoverMainPage();
    void signalDisCoverMainPage();

private:
    struct Field {
        kelui::MultiStateLineEdit* edit;
        QLabel* hint;
    };

    void setupUi();
    // A label, @p edit (a plain field when null) and a hint in a row of the grid.
    std::tuple<QLabel*, kelui::MultiStateLineEdit*, QLabel*> addGridRow(
        QGridLayout* grid, int row, const QString& labelName, const QString& editName, const QString& hintName, kelui::MultiStateLineEdit* edit = nullptr);
    void setSerialAndIpRowsVisible(bool visible);
    void setServicePortRowVisible(bool visible);
    std::array<Field, 11> fields() const;
    void retranslateUi();
    void setCloudBoxState(Qt::CheckState state);
    void askForVerifyCode();

    bool fail(const QPoint& position, const QString& text, kelui::MultiStateLineEdit* edit, QLabel* hint);
    bool checkAddress(const QPoint& position, kelui::MultiStateLineEdit* edit, QLabel* hint, bool (*accepts)(const QString&), const QString& emptyText,
        const QString& wrongText);
    bool checkPortRange(const QPoint& position, kelui::MultiStateLineEdit* edit, QLabel* hint, int first, const QString& text);
    bool checkIpv4Field(const QPoint& position, kelui::MultiStateLineEdit* edit, QLabel* hint);
    bool checkStartIp(const QPoint& position);
    bool checkIpAddress(const QPoint& position);
    bool checkSubnetMask(const QPoint& position);
    bool checkGateway(const QPoint& position);
    bool checkPort(const QPoint& position);
    bool checkHttpPort(const QPoint& position);
    bool checkServicePort(const QPoint& position);
    bool checkIpv6(const QPoint& position);

    QLabel* m_labelNetParaPicture;
    QLabel* m_labelDeviceNetPara;
    kelui::CheckBox* m_checkBoxDHCP;
    kelui::CheckBox* m_checkBoxBatchDHCP;
    kelui::CheckBox* m_checkBoxConnect;
    QWidget* m_widgetStartIp;
    QLabel* m_labelStartIp;
    kelui::MultiStateLineEdit* m_lineEditStartIp;
    QLabel* m_labelHintStartIp;
    QWidget* m_tipWidget2;
    QLabel* m_lableStartIpDescription;
    QWidget* m_WidgetItems;
    QLabel* m_labelSerialNumber;
    kelui::MultiStateLineEdit* m_lineEditSerialNumber;
    QLabel* m_labelHintDeviceSerial;
    QLabel* m_labelIpAddress;
    kelui::MultiStateLineEdit* m_lineEditIpAddress;
    QLabel* m_labelHintIpAddress;
    QLabel* m_labelPort;
    kelui::MultiStateLineEdit* m_lineEditPort;
    QLabel* m_labelHintPort;
    QLabel* m_labelServicePort;
    kelui::MultiStateLineEdit* m_lineEditServicePort;
    QLabel* m_labelHintServicePort;
    QLabel* m_labelSubnetMask;
    kelui::MultiStateLineEdit* m_lineEditSubnetMask;
    QLabel* m_labelHintSubnetMask;
    QLabel* m_labelGateway;
    kelui::MultiStateLineEdit* m_lineEditGateway;
    QLabel* m_labelHintGateway;
    QLabel* m_labelIPV6Address;
    kelui::MultiStateLineEdit* m_lineEditIPV6Address;
    QLabel* m_labelHintIPv6Address;
    QLabel* m_labelIPV6Gateway;
    kelui::MultiStateLineEdit* m_lineEditIPV6Gateway;
    QLabel* m_labelHintIPv6Gateway;
    QLabel* m_labelIPV6SubnetMaskLen;
    kelui::MultiStateLineEdit* m_lineEditIPV6SubnetMaskLen;
    QLabel* m_labelHintPrefixLength;
    QLabel* m_labelHttpPort;
    kelui::MultiStateLineEdit* m_lineEditHttpPort;
    QLabel* m_labelHintHttpPort;
    QLabel* m_labelGrayLine;
    QLabel* m_labelSecurity;
    QLabel* m_labelGrayLine1;

    int m_orvantConnectCodeState;
    int m_orvantConnectStatus;
    int m_orvantConnectSupport;
    QString m_verifyCode;
    // What the batch's devices allow: turning batch DHCP off gives back these fields only.
    bool m_batchAddressEditable = false;
    bool m_batchGatewayEditable = false;
};

}

#endif
