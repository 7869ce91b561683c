#ifndef VESSATOOL_TIPDIALOG_H
#define VESSATOOL_TIPDIALOG_H

#include "Dialogs/BaseDialog.h"

class QLabel;

namespace VessaTool {

/** A question on the frameless dialog base: exec() answers 1 for Confirm, 0 for Cancel or the title's close button. */
class TipDialog : public kelui::BaseDialog {
    Q_OBJECT

public:
    explicit TipDialog(QWidget* parent = nullptr);
    ~TipDialog() override;

    void setTipText(const QString& text);

private:
    QLabel* m_labelTip;
};

}

#endif
