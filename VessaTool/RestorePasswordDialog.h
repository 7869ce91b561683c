#ifndef VESSATOOL_RESTOREPASSWORDDIALOG_H
#define VESSATOOL_RESTOREPASSWORDDIALOG_H

#include "Dialogs/BaseDialog.h"

#include <QString>

#include <memory>

namespace Ui {
class ResrotePasswordDialog;
}

namespace VessaTool {

/**
 * Restores the factory default password of a device that lacks the newer reset ways, with the
 * security code the maker gives for it. Confirm sends the typed code; a success accepts the
 * dialog, a failure keeps it open with the code for correction. An empty code is never sent.
 */
class RestorePasswordDialog : public kelui::BaseDialog {
    Q_OBJECT

public:
    RestorePasswordDialog(QWidget* parent, const QString& deviceId);
    ~RestorePasswordDialog() override;

public Q_SLOTS:
    void onRestorePassword();
    void onClearWarningInfo();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPoint messagePosition() const;

    std::unique_ptr<::Ui::ResrotePasswordDialog> m_ui;
    QWidget* m_centerWidget;
    QString m_deviceId;
};

}

#endif
