#include "Button/FilePathButton.h"

#include <QFileDialog>

namespace kelui {

namespace {

    FilePathButton::Chooser& replacementChooser()
    {
        static FilePathButton::Chooser chooser;
        return chooser;
    }

    QString chooseWithDialog(FilePathButton::PathKind kind, QWidget* parent, const QString& caption, const QString& start, const QString& filter)
    {
        switch (kind) {
        case FilePathButton::PathKind::Folder:
            return QFileDialog::getExistingDirectory(parent, caption, start);
        case FilePathButton::PathKind::OpenFile:
            return QFileDialog::getOpenFileName(parent, caption, start, filter);
        case FilePathButton::PathKind::SaveFile:
            return QFileDialog::getSaveFileName(parent, caption, start, filter);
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
