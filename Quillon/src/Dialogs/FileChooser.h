#ifndef QUILLON_DIALOGS_FILECHOOSER_H
#define QUILLON_DIALOGS_FILECHOOSER_H

#include <QFileDialog>
#include <QString>
#include <QStringList>

namespace kelui {

/**
 * Asks for files or a folder in Qt's file dialog, as QFileDialog's static choosers do (AnyFile
 * saves, Directory shows folders only), with the dialog made on the heap under parent. The parent
 * may go while the dialog runs (its window closed from the dialog's own event loop): the dialog
 * then goes with it and nothing is chosen. Empty when the user cancels.
 */
QStringList ChooseWithFileDialog(QFileDialog::FileMode mode, QWidget* parent, const QString& caption, const QString& start, const QString& filter);

}

#endif
