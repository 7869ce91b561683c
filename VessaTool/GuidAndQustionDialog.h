#ifndef VESSATOOL_GUIDANDQUSTIONDIALOG_H
#define VESSATOOL_GUIDANDQUSTIONDIALOG_H

#include "VessaDeviceInfo.h"

#include "Dialogs/BaseDialog.h"

#include <QString>
#include <QVector>

#include <memory>

class QLabel;

namespace Ui {
class CSecurityQuestionsDlg;
}

namespace kelui {
class MultiStateLineEdit;
}

namespace VessaTool {

/**
 * Prepares a later password reset of devices that were just activated, while their new
 * administrator password is known: exports each device's GUID file into a chosen folder, sets
 * three security questions, or sets a reserved e-mail address. The modes offered are the ones
 * the flags name; every device is asked only for what its own record says it supports. Results
 * go into the device list (string 7 GUID export, string 9 e-mail), read back with
 * getDeviceInfoList(). Confirm runs the current mode and keeps the dialog open, except after a
 * GUID export of several devices.
 */
class GuidAndQustionDialog : public kelui::BaseDialog {
    Q_OBJECT

public:
    enum Mode { GuidMode = 0, QuestionMode = 1, EmailMode = 2 };

    /** With all three flags false the mode list stays empty and nothing else is set up. */
    GuidAndQustionDialog(QWidget* parent, bool guidSupported, bool questionSupported, bool emailSupported);
    ~GuidAndQustionDialog() override;

    void setPassword(const QString& password);
    /** The devices to set up: string 3 the serial number, string 4 the MAC. */
    void setDeviceInfoList(const QVector<DeviceInfo>& devices);
    QVector<DeviceInfo> getDeviceInfoList() const;

public Q_SLOTS:
    void OnSecurityModeChanged(int index);
    void onOkClicked();
    void onSelectionFilePath();
    void onClearFilePathError();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void lineUpFieldColumn();
    void exportGuidFiles();
    void setSecurityQuestions();
    void setReservedEmail();
    QPoint messagePosition() const;
    void showResult(int kind, const QString& text, kelui::MultiStateLineEdit* field = nullptr, QLabel* hint = nullptr);

    std::unique_ptr<::Ui::CSecurityQuestionsDlg> m_ui;
    QWidget* m_centerWidget;
    QString m_password;
    QVector<DeviceInfo> m_devices;
    bool m_guidSupported;
    bool m_questionSupported;
    bool m_emailSupported;
};

}

#endif
