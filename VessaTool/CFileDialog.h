#ifndef VESSATOOL_CFILEDIALOG_H
#define VESSATOOL_CFILEDIALOG_H

#include "Dialogs/BaseDialog.h"

#include <QFileDialog>

namespace VessaTool {

/**
 * Qt's file dialog inside the toolkit's frameless dialog, with static functions shaped after
 * QFileDialog's. The caption is not shown: the frame keeps its own title. Overwriting is never
 * confirmed and the chooser cannot create, rename or delete files.
 */
class CFileDialog : public kelui::BaseDialog {
    Q_OBJECT

public:
    /** A 600x400 frame; its title bar shows the application button only when a parent is given. */
    explicit CFileDialog(QWidget* parent = nullptr);
    ~CFileDialog() override;

    /** One existing file, or an empty text. The chosen name filter goes to selectedFilter when given. */
    static QString getOpenFileName(QWidget* parent = nullptr, const QString& caption = QString(), const QString& directory = QString(),
        const QString& filter = QString(), QString* selectedFilter = nullptr, QFileDialog::Options options = QFileDialog::Options());
    /** Any file, preselecting fileName, or an empty text. */
    static QString getSaveFileName(QWidget* parent = nullptr, const QString& caption = QString(), const QString& directory = QString(),
        const QString& filter = QString(), const QString& fileName = QString(), QString* selectedFilter = nullptr,
        QFileDialog::Options options = QFileDialog::Options());
    /** A folder, or an empty text; QFileDialog::ShowDirsOnly hides the files. */
    static QString getExistingDirectory(QWidget* parent = nullptr, const QString& caption = QString(), const QString& directory = QString(),
        QFileDialog::Options options = QFileDialog::Options());
    /** Several existing files, or an empty list. */
    static QStringList getOpenFileNames(QWidget* parent = nullptr, const QString& caption = QString(), const QString& directory = QString(),
        const QString& filter = QString(), QString* selectedFilter = nullptr, QFileDialog::Options options = QFileDialog::Options());

    /** directoryOf(path) when the path is not empty and names a folder that way, else the working folder. */
    static QString initialDirectory(const QString& path);
    /**
     * The path taken from the working folder: the folder it names, absolute and cleaned; else the
     * folder it lies in, when that exists; else an empty text.
     */
    static QString directoryOf(const QString& path);

private:
    struct Request {
        QString directory;
        QString filter;
        QString fileName;
        QString* selectedFilter;
        QFileDialog::Options options;
        QFileDialog::FileMode mode;
        QFileDialog::AcceptMode acceptMode;
    };
    static QStringList run(QWidget* parent, const Request& request);
};

}

#endif
