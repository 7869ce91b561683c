/*
 * Runs Qt's file chooser inside a frame dialog and returns the picked paths. Each static getter
 * packs its arguments into a request for run(), which builds and configures frame and chooser,
 * blocks in the frame's exec() and reads the result from the chooser. The getters for a single
 * path take the first entry of that list.
 */
#include "CFileDialog.h"

#include <QDir>
#include <QFileInfo>

namespace VessaTool {

CFileDialog::CFileDialog(QWidget* parent)
    : kelui::BaseDialog(parent != nullptr, false, false, false, true, true, true, nullptr)
{
    // setStyleSheet() replaces the whole sheet, so the rules already set on the base are put in
    // front of the new ones.
    setStyleSheet(styleSheet()
        + QStringLiteral("QListView::item:hover,QFileDialogTreeView::item:hover     {         background-color:rgb(251,251,194);        color:rgb(0,0,0);    }"
                         "     QListView::item:selected,QFileDialogTreeView::item:selected    {         background-color:rgb(238,238,238);"
                         "        color:rgb(0,0,0);    } "));
    resize(600, 400);
}

CFileDialog::~CFileDialog() = default;

QString CFileDialog::getOpenFileName(
    QWidget* parent, const QString&, const QString& directory, const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    // On the empty list of a cancelled dialog, value(0) gives an empty text, where at(0) would be
    // out of range.
    return run(parent, { directory, filter, QString(), selectedFilter, options, QFileDialog::ExistingFile, QFileDialog::AcceptOpen }).value(0);
}

QString CFileDialog::getSaveFileName(QWidget* parent, const QString&, const QString& directory, const QString& filter, const QString& fileName,
    QString* selectedFilter, QFileDialog::Options options)
{
    return run(parent, { directory, filter, fileName, selectedFilter, options, QFileDialog::AnyFile, QFileDialog::AcceptSave }).value(0);
}

QString CFileDialog::getExistingDirectory(QWidget* parent, const QString&, const QString& directory, QFileDialog::Options options)
{
    // Folders only is QFileDialog::Directory with ShowDirsOnly, which the options then hold already.
    return run(parent, { directory, QString(), QString(), nullptr, options, QFileDialog::Directory, QFileDialog::AcceptOpen }).value(0);
}

QStringList CFileDialog::getOpenFileNames(
    QWidget* parent, const QString&, const QString& directory, const QString& filter, QString* selectedFilter, QFileDialog::Options options)
{
    return run(parent, { directory, filter, QString(), selectedFilter, options, QFileDialog::ExistingFiles, QFileDialog::AcceptOpen });
}

QStringList CFileDialog::run(QWidget* parent, const Request& request)
{
    CFileDialog frame(parent);
    auto* chooser = new QFileDialog(nullptr, QString(), QString(), QString());
    frame.setCenterWidget(chooser);
    chooser->setDirectory(initialDirectory(request.directory));
    if (request.mode != QFileDialog::Directory)
        chooser->setNameFilter(request.filter);
    if (request.acceptMode == QFileDialog::AcceptSave)
        chooser->selectFile(request.fileName);
    // A desktop's native chooser is a window of its own and cannot sit inside the frame.
    chooser->setOptions(request.options | QFileDialog::DontConfirmOverwrite | QFileDialog::ReadOnly | QFileDialog::DontUseNativeDialog);
    chooser->setFileMode(request.mode);
    chooser->setAcceptMode(request.acceptMode);
    // The chooser's buttons finish only the chooser itself; passing both outcomes on to the frame
    // is what ends frame.exec().
    connect(chooser, &QDialog::accepted, &frame, &QDialog::accept);
    connect(chooser, &QDialog::rejected, &frame, &QDialog::reject);
    // Comes after setNameFilter(), because the choice is made among the filters already set. The
    // caller's text is read here and written back only on acceptance, so cancelling leaves it
    // unchanged.
    if (request.selectedFilter)
        chooser->selectNameFilter(*request.selectedFilter);
    if (frame.exec() != QDialog::Accepted)
        return QStringList();
    if (request.selectedFilter)
        *request.selectedFilter = chooser->selectedNameFilter();
    return chooser->selectedFiles();
}

QString CFileDialog::initialDirectory(const QString& path)
{
    const QString folder = path.isEmpty() ? QString() : directoryOf(path);
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

QString CFileDialog::directoryOf(const QString& path)
{
    const QFileInfo info(QDir::current(), path);
    if (info.isDir())
        return QDir::cleanPath(info.absoluteFilePath());
    // Only one level up is tried. With the working folder /work, the file path logs/new.txt gives
    // /work/logs when that folder exists; otherwise the result is empty and initialDirectory()
    // falls back to /work.
    const QDir parentFolder = info.absoluteDir();
    if (parentFolder.exists())
        return QDir::cleanPath(parentFolder.absolutePath());
    return QString();
}

}
