#ifndef QUILLON_TIMESLIDER_TAGEDITDIALOG_H
#define QUILLON_TIMESLIDER_TAGEDITDIALOG_H

#include "Dialogs/BaseDialog.h"
#include "quillon_export.h"

namespace kelui {

class LineEdit;

/**
 * Takes a tag's name for a tag time. Accepting with an empty name (after trimming) or a name the
 * GUI codec cannot carry keeps the dialog open with a tip at the name field. A changed name is
 * reported with SignalSaveInput(); SignalClosed() follows every close.
 */
class QUILLON_EXPORT TagEditDialog : public BaseDialog {
    Q_OBJECT

public:
    explicit TagEditDialog(QWidget* parent = nullptr);
    ~TagEditDialog() override;

    void SetTagTime(const QString& time);
    /** The name the dialog opens with; an unchanged name is not reported. */
    void SetInputText(const QString& name);

public Q_SLOTS:
    void done(int result) override;

Q_SIGNALS:
    void SignalSaveInput(const QString& time, const QString& name);
    void SignalClosed();

private:
    LineEdit* m_pTimeEdit = nullptr;
    LineEdit* m_pNameEdit = nullptr;
    QString m_strInput;
};

} // namespace kelui

#endif
