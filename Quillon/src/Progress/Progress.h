#ifndef QUILLON_PROGRESS_PROGRESS_H
#define QUILLON_PROGRESS_PROGRESS_H

#include "quillon_export.h"

#include "Dialogs/BaseDialog.h"

#include <QScopedPointer>
#include <QString>

namespace Ui {
class ProgressUi;
}

namespace kelui {

/**
 * A frameless dialog titled "Progress" with a text line and a bar, fed with the fraction of the
 * work done. It accepts itself once per run when the bar is full: at the update that fills it, or
 * within a tick of being shown with a full bar; a rejection (the user's cancel or
 * close) emits SignalCancel(). Its size is fixed at 374 by 184 pixels.
 */
class QUILLON_EXPORT Progress : public BaseDialog {
    Q_OBJECT

public:
    explicit Progress(QWidget* parent = nullptr);
    ~Progress() override;

    /** The text above the bar. */
    void SetProgressText(const QString& text);

Q_SIGNALS:
    void SignalCancel();

protected Q_SLOTS:
    /** Shows the bar's value; also run every 100 ms. */
    void OnUpdateBar();
    /**
     * The fraction done, 0 to 1; the bar follows at once. Outside that range it is stored all the
     * same: above 1 (infinity included) it fills the bar, below 0 the bar keeps its value. NaN is
     * ignored: the bar and the dialog keep the last fraction.
     */
    void OnProgressChanged(float fPercent);

private:
    QScopedPointer<::Ui::ProgressUi> m_ui;
    float m_fPercent;
};

}

#endif
