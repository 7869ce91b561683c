#ifndef QUILLON_DIALOGS_SNAPSHOTDIALOG_H
#define QUILLON_DIALOGS_SNAPSHOTDIALOG_H

#include "quillon_export.h"

#include "Dialogs/BaseDialog.h"

#include <QString>
#include <QStringList>

class QGridLayout;
class QLabel;

namespace kelui {

class PathComboBox;

/**
 * Shows a picture file: a path field on top, in which another picture can be chosen, and a large
 * preview below, onto which picture files can be dropped. A picture larger than the preview is
 * squeezed to it in that direction only; a smaller one keeps its size.
 */
class QUILLON_EXPORT SnapShotDialog : public BaseDialog {
    Q_OBJECT

public:
    explicit SnapShotDialog(QWidget* parent = nullptr);
    ~SnapShotDialog() override;

    /** Makes path the only entry of the path field; the preview follows. */
    void SetSnapFile(const QString& path);

Q_SIGNALS:
    /** Each time a picture is previewed; not for a path that does not load as a picture. */
    void SignalPreviewChanged(const QString& path);

private Q_SLOTS:
    void OnComboBoxChanged(const QString& path);
    void OnDragFile(const QStringList& files);

private:
    QGridLayout* m_gridLayout;
    PathComboBox* m_pPathComboBox;
    QLabel* m_pImageLabel;
};

}

#endif
