#ifndef VESSATOOL_EMAILSECURITYTIPDIALOG_H
#define VESSATOOL_EMAILSECURITYTIPDIALOG_H

#include <QDialog>

#include <memory>

namespace Ui {
class EmailSecurityTipDialog;
}

namespace VessaTool {

/**
 * The notice the installer accepts before the reserved-e-mail reset hands the device's request
 * and e-mail address to the maker: NEXT accepts, CLOSE (or Escape) rejects. A press on the
 * address opens the maker's privacy policy in the browser, if the address is an https one, and
 * leaves the notice open. The address is the "MakerSite" setting (see CloudSettings) followed by
 * the policy's path.
 */
class EmailSecurityTipDialog : public QDialog {
    Q_OBJECT

public:
    explicit EmailSecurityTipDialog(QWidget* parent = nullptr);
    ~EmailSecurityTipDialog() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void onNextBtnClicked();
    void onCloseBtnClicked();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<::Ui::EmailSecurityTipDialog> m_ui;
};

}

#endif
