#ifndef VESSATOOL_UNBUNDQUBBODIALOG_H
#define VESSATOOL_UNBUNDQUBBODIALOG_H

#include "Dialogs/BaseDialog.h"
#include "VessaDeviceInfo.h"

#include <QNetworkReply>
#include <QString>

#include <memory>

class QImage;
class QLabel;
struct TarvoUserConfig;

namespace Ui {
class UnbundQubboDialog;
}

namespace kelui {
class MultiStateLineEdit;
}

namespace VessaTool {
class QubboCloudClient;
}

/**
 * Releases one activated device from the cloud account it is bound to. The administrator's
 * credentials are proved on the device first (TarvoSDK login, the user list, logout); only then
 * is the unbind form with the captcha answer sent to the cloud. The owner keeps the dialog and
 * hands it each device with setDeviceInfo() before exec(); every show starts with a new captcha
 * and empty fields. It accepts after the cloud answers "0".
 */
class UnbundQubboDialog : public kelui::BaseDialog {
    Q_OBJECT

public:
    explicit UnbundQubboDialog(QWidget* parent = nullptr);
    ~UnbundQubboDialog() override;

    void setDeviceInfo(const DeviceInfo& device, const VessaDeviceInfo& record);

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void onConfirmBtnClicked();
    void onChangeOneBtnClicked();
    void onGetVerifyCodePostFinished(const QImage& picture);
    void onPostDeviceInfoFinished(const QString& resultCode);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool checkInput();
    bool loginDevice(const QString& userName, const QString& password);
    bool checkAdministrator(const QString& userName);
    void logoutDevice();
    void postUnbind(const QString& serialNumber, const QString& identity, const QString& captcha, const QString& deviceType, const QString& softwareVersion,
        const QString& mac, const QString& ipv4);
    void showResult(const QString& resultCode);
    void showNetworkError(QNetworkReply::NetworkError error);
    void showMessage(int kind, const QString& text, kelui::MultiStateLineEdit* field = nullptr, QLabel* hint = nullptr);

    std::unique_ptr<::Ui::UnbundQubboDialog> m_ui;
    // The network access manager and the prepared request live in the client.
    VessaTool::QubboCloudClient* m_cloud;
    DeviceInfo m_device;
    VessaDeviceInfo m_record;
    QString m_identity;
    int m_loginHandle;
    std::unique_ptr<TarvoUserConfig> m_userList;
};

#endif
