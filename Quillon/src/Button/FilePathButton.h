#ifndef QUILLON_BUTTON_FILEPATHBUTTON_H
#define QUILLON_BUTTON_FILEPATHBUTTON_H

#include "quillon_export.h"

#include <QString>
#include <QToolButton>

#include <functional>

namespace kelui {

/**
 * A plain tool button that starts choosing a file or folder path. The form that uses it reacts to
 * clicked() and asks for the path with ChoosePath(), whose file dialogs a test can replace.
 */
class QUILLON_EXPORT FilePathButton : public QToolButton {
public:
    enum class PathKind {
        Folder, ///< an existing folder
        OpenFile, ///< an existing file to read
        SaveFile, ///< a file to write
    };

    /** Answers a path request in place of the file dialogs: the chosen path, or empty for a cancel. */
    using Chooser = std::function<QString(PathKind kind, QWidget* parent, const QString& caption, const QString& start, const QString& filter)>;

    explicit FilePathButton(QWidget* parent = nullptr);

    /**
     * Asks the user for a path with the file dialog of the kind, over the button's window,
     * starting at start; filter applies to files only. Empty when the user cancels.
     */
    QString ChoosePath(PathKind kind, const QString& caption, const QString& start, const QString& filter = QString()) const;

    /** Replaces the file dialogs of every FilePathButton (GUI thread); an empty chooser restores them. */
    static void SetChooser(Chooser chooser);
};

} // namespace kelui

#endif
