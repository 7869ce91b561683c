/*
 * Turns a request for the drop-down into a path request: showPopup() asks the shared chooser, or
 * the file dialogs if none is set, and stores the answer as the box's entries. An empty answer
 * means a cancel and leaves the entries alone. The file mode decides what is asked for and how the
 * answer is stored.
 */
#include "ComboBox/PathComboBox.h"

#include "Dialogs/FileChooser.h"
#include "LineEdit/MultiStateLineEdit.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace kelui {

namespace {

    const int buttonWidth = 23;

    QStringList nonEmpty(const QString& path) { return path.isEmpty() ? QStringList() : QStringList { path }; }

    QStringList chooseWithDialogs(QFileDialog::FileMode mode, QWidget* parent, const QString& title, const QString& start, const QString& filter)
    {
        // value(0) of an empty list is an empty string, which nonEmpty() turns back into an empty
        // list, so a cancel looks the same in every mode.
        const QStringList chosen = ChooseWithFileDialog(mode, parent, title, start, filter);
        return mode == QFileDialog::ExistingFiles ? chosen : nonEmpty(chosen.value(0));
    }

    PathComboBox::Chooser& chooser()
    {
        // One instance serves all the boxes and is made on first use.
        static PathComboBox::Chooser instance;
        return instance;
    }

}

PathComboBox::PathComboBox(QWidget* parent)
    : QComboBox(parent)
    , m_fileMode(QFileDialog::ExistingFile)
{
    auto* edit = new MultiStateLineEdit(this);
    edit->setObjectName(QStringLiteral("PathComboBox_LineEdit"));
    // A line edit set this way also makes the box editable, so setEditable() is not needed.
    setLineEdit(edit);
}

PathComboBox::~PathComboBox() = default;

void PathComboBox::SetFileMode(QFileDialog::FileMode mode)
{
    m_fileMode = mode;
    setToolTip(currentText());
}

void PathComboBox::SetTitle(const QString& title) { m_strTitle = title; }

void PathComboBox::SetFilter(const QString& filter) { m_strFilter = filter; }

void PathComboBox::SetDirectory(const QString& directory) { m_strDirectory = directory; }

void PathComboBox::SetChooser(Chooser replacement) { chooser() = std::move(replacement); }

void PathComboBox::showPopup()
{
    const QString start = currentText().isEmpty() ? m_strDirectory : currentText();
    if (m_fileMode == QFileDialog::Directory && m_strTitle.isEmpty())
        m_strTitle = tr("Select Directory");
    // The conditional yields a temporary copy that the reference keeps alive to the end of the
    // method, so a SetChooser() call while the dialog runs does not destroy the function being
    // run.
    const Chooser& choose = chooser() ? chooser() : Chooser(chooseWithDialogs);
    const QPointer<PathComboBox> alive = this;
    const QStringList paths = choose(m_fileMode, this, m_strTitle, start, m_fileMode == QFileDialog::Directory ? QString() : m_strFilter);
    // The box may have gone with its window while the dialog ran.
    if (!alive || paths.isEmpty())
        return;
    switch (m_fileMode) {
    case QFileDialog::AnyFile:
    case QFileDialog::ExistingFile:
        SetOnlyPath(paths.first());
        break;
    case QFileDialog::Directory: {
        // On Windows "C:\Data" becomes "C:/Data/", while "C:/" already ends in a slash and stays
        // as it is.
        QString folder = QDir::fromNativeSeparators(paths.first());
        if (!folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        SetOnlyPath(folder);
        break;
    }
    case QFileDialog::ExistingFiles:
        clear();
        addItems(paths);
        break;
    default:
        break;
    }
}

void PathComboBox::SetOnlyPath(const QString& path)
{
    // Emptying the box first makes the added path its current entry, and so its text.
    clear();
    addItem(path);
    setToolTip(path);
}

void PathComboBox::mousePressEvent(QMouseEvent* event)
{
    // In a box 200 pixels wide this takes x from 177 to 199; a press elsewhere does not reach
    // QComboBox and opens nothing.
    if (QRect(width() - buttonWidth, 0, buttonWidth, height()).contains(event->pos()))
        QComboBox::mousePressEvent(event);
}

void PathComboBox::keyPressEvent(QKeyEvent* event)
{
    // Space would open the dialog from the keyboard while the user types a path.
    if (event->key() == Qt::Key_Space && lineEdit())
        return;
    QComboBox::keyPressEvent(event);
}

}
