#ifndef VESSATOOL_ORVANTCONNECTWIDGET_H
#define VESSATOOL_ORVANTCONNECTWIDGET_H

#include "Dialogs/BaseDialog.h"

#include <QPoint>
#include <QString>

#include <memory>

namespace Ui {
class QOrvantConnect;
}

namespace VessaTool {

/**
 * Asks for the verification code that switching a device's cloud service on needs: typed twice,
 * 6 to 12 ASCII letters or digits. Explains the service in the configured brand's words and,
 * except in Chinese, links its terms of service and privacy policy. Run it with exec(); when it
 * was accepted, getVerifyCode() holds the code.
 */
class OrvantConnectWidget : public kelui::BaseDialog {
    Q_OBJECT

public:
    explicit OrvantConnectWidget(QWidget* parent = nullptr);
    ~OrvantConnectWidget() override;

    /** The accepted code; empty until the dialog accepts. */
    QString getVerifyCode() const;
    /** Where a 310 x 120 toast is centred on the dialog. */
    QPoint getWarningPos() const;

public Q_SLOTS:
    void onSaveVerifyCode();
    /** Opens an https address in the desktop's browser; anything else is refused. */
    void onOpenUrl(const QString& url);
    void onClearWarningInfo();
    void onClearLineEditFilePathError();
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<::Ui::QOrvantConnect> m_ui;
    QWidget* m_centerWidget;
    QString m_verifyCode;
};

}

#endif
