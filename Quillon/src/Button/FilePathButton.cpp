/*
 * Routes each path request either to one replacement function shared by all buttons or to the file
 * dialogs. The choice is made at every ChoosePath() call, so SetChooser() also affects buttons
 * that already exist.
 */
#include "Button/FilePathButton.h"

#include "Dialogs/FileChooser.h"

namespace kelui {

namespace {

    FilePathButton::Chooser& replacementChooser()
    {
        // Starts out empty; an empty std::function tests false, which is what selects the dialogs.
        static FilePathButton::Chooser chooser;
        return chooser;
    }

    QString chooseWithDialog(FilePathButton::PathKind kind, QWidget* parent, const QString& caption, const QString& start, const QString& filter)
    {
        switch (kind) {
        case FilePathButton::PathKind::Folder:
            // The caller's filter is dropped for folders. Here and below, value(0) turns an empty
            // result into an empty path.
            return ChooseWithFileDialog(QFileDialog::Directory, parent, caption, start, QString()).value(0);
        case FilePathButton::PathKind::OpenFile:
            return ChooseWithFileDialog(QFileDialog::ExistingFile, parent, caption, start, filter).value(0);
        case FilePathButton::PathKind::SaveFile:
            return ChooseWithFileDialog(QFileDialog::AnyFile, parent, caption, start, filter).value(0);
        }
        return QString();
    }

} // namespace

FilePathButton::FilePathButton(QWidget* parent)
    : QToolButton(parent)
{
}

QString FilePathButton::ChoosePath(PathKind kind, const QString& caption, const QString& start, const QString& filter) const
{
    const Chooser& chooser = replacementChooser();
    return chooser ? chooser(kind, window(), caption, start, filter) : chooseWithDialog(kind, window(), caption, start, filter);
}

void FilePathButton::SetChooser(Chooser chooser) { replacementChooser() = std::move(chooser); }

} // namespace kelui
