#ifndef QUILLON_COMBOBOX_PATHCOMBOBOX_H
#define QUILLON_COMBOBOX_PATHCOMBOBOX_H

#include "quillon_export.h"

#include <QComboBox>
#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

namespace kelui {

/**
 * A combo box that opens a file or folder dialog instead of a list and keeps the chosen path (or
 * paths) as its entries. Only a press on its rightmost 23 pixels opens the dialog; a cancelled
 * dialog changes nothing. Its line edit ("PathComboBox_LineEdit") is a MultiStateLineEdit, so
 * that forms can mark a wrong path. The file mode is ExistingFile until set.
 */
class QUILLON_EXPORT PathComboBox : public QComboBox {
    Q_OBJECT

public:
    /**
     * Answers a path request in place of the file dialogs: the chosen paths (one for every mode
     * but ExistingFiles), or none for a cancel.
     */
    using Chooser = std::function<QStringList(QFileDialog::FileMode mode, QWidget* parent, const QString& title, const QString& start, const QString& filter)>;

    explicit PathComboBox(QWidget* parent = nullptr);
    ~PathComboBox() override;

    /** AnyFile, ExistingFile, Directory (stored with a trailing "/") or ExistingFiles. */
    void SetFileMode(QFileDialog::FileMode mode);
    /** The dialog's title; a directory dialog without one is titled "Select Directory". */
    void SetTitle(const QString& title);
    void SetFilter(const QString& filter);
    /** Where the dialog starts while the box is empty. */
    void SetDirectory(const QString& directory);

    void showPopup() override;

    /** Replaces the file dialogs of every PathComboBox (GUI thread); an empty chooser restores them. */
    static void SetChooser(Chooser chooser);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetOnlyPath(const QString& path);

    QFileDialog::FileMode m_fileMode;
    QString m_strTitle;
    QString m_strFilter;
    QString m_strDirectory;
};

}

#endif
