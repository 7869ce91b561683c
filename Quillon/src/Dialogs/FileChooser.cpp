#include "Dialogs/FileChooser.h"

#include "Dialogs/GuardedDialog.h"

namespace kelui {

// Qt's static choosers make their dialog on the stack under the parent given: a parent deleted
// while it runs would free the dialog a second time.
QStringList ChooseWithFileDialog(QFileDialog::FileMode mode, QWidget* parent, const QString& caption, const QString& start, const QString& filter)
{
    GuardedDialog<QFileDialog> dialog(parent, caption, start, filter);
    dialog->setFileMode(mode);
    if (mode == QFileDialog::AnyFile)
        dialog->setAcceptMode(QFileDialog::AcceptSave);
    if (mode == QFileDialog::Directory)
        dialog->setOption(QFileDialog::ShowDirsOnly);
    if (dialog->exec() != QDialog::Accepted || !dialog)
        return QStringList();
    return dialog->selectedFiles();
}

}
