/*
 * Runs the folder helpers and the file choosers of CFileDialog against real dialogs over a small
 * temporary folder tree. A chooser call returns once its modal dialog has closed, so a polling
 * timer is armed beforehand and answers the dialog from inside that dialog's event loop. The
 * answer only records what it saw, and the checks follow after the call has returned. The tree is
 * built once and shared by the rows, and the working folder is put back after each of them.
 */
#include "CFileDialog.h"

#include "WaitDeadline.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using VessaTool::CFileDialog;

namespace {

enum class Function { OpenFile, SaveFile, Folder, OpenFiles };

// Answers the next modal dialog once it runs and is ready for the answer.
void answerNextDialog(std::function<bool(QWidget*)> ready, std::function<void(QWidget*)> answer)
{
    // Owned by the application object, so a timer whose dialog never becomes ready is still
    // deleted at exit.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, ready, answer] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog && ready(dialog)) {
            // The timer stops before the answer runs, because closing a dialog can process events
            // and a further tick would answer twice. Deletion is deferred since this code runs
            // inside the timer's own signal.
            poll->deleteLater();
            poll->stop();
            answer(dialog);
        }
    });
    poll->start(10);
}

// The chooser has listed its folder: it shows every entry of the names. It reads folders on a
// thread of its own; a typed name it has not listed yet is not selected.
bool listsEntries(QWidget* dialog, const QStringList& names)
{
    auto* chooser = dialog->findChild<QFileDialog*>();
    auto* view = chooser ? chooser->findChild<QListView*>(QStringLiteral("listView")) : nullptr;
    // Without a list view there is nothing to wait for. Reporting ready lets the answer run and
    // note the missing chooser, where false would keep the dialog open.
    if (!view)
        return true;
    const QModelIndex root = view->rootIndex();
    QStringList shown;
    for (int row = 0; row < view->model()->rowCount(root); ++row)
        shown.append(view->model()->index(row, 0, root).data(QFileSystemModel::FileNameRole).toString());
    // An empty list of names passes at once, so a cancelled row waits for the active window alone.
    return std::all_of(names.cbegin(), names.cend(), [&shown](const QString& name) { return shown.contains(name); });
}

}

// The macro specialises a Qt template, so it has to stand at global scope, outside the unnamed
// namespace. QFETCH and addColumn need it to carry the enum.
Q_DECLARE_METATYPE(Function)

class tst_CFileDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void directoryOfPaths_data();
    void directoryOfPaths();
    void functionsAnswerTheChoice_data();
    void functionsAnswerTheChoice();

private:
    QTemporaryDir m_folder;
    // Where the process started; cleanup() returns there after a row has moved into m_folder.
    QString m_startFolder;
    ModalDeadline m_modalDeadline;
};

void tst_CFileDialog::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_startFolder = QDir::currentPath();
    // One call makes both logs and logs/old, so the two files below find their folder.
    QVERIFY(QDir(m_folder.path()).mkpath(QStringLiteral("logs/old")));
    for (const char* name : { "logs/a.txt", "logs/b.txt" }) {
        QFile file(m_folder.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
}

void tst_CFileDialog::cleanup() { QDir::setCurrent(m_startFolder); }

void tst_CFileDialog::directoryOfPaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("initial");

    // Relative to the working folder, which the test sets to the temporary folder; "." is it.
    QTest::newRow("folder") << QStringLiteral("logs") << QStringLiteral("logs") << QStringLiteral("logs");
    QTest::newRow("folder with dots") << QStringLiteral("logs/old/../old/") << QStringLiteral("logs/old") << QStringLiteral("logs/old");
    QTest::newRow("file in a folder") << QStringLiteral("logs/a.txt") << QStringLiteral("logs") << QStringLiteral("logs");
    QTest::newRow("new file in a folder") << QStringLiteral("logs/new.txt") << QStringLiteral("logs") << QStringLiteral("logs");
    // The two helpers part here: without an existing parent directoryOf() gives an empty string,
    // while initialDirectory() falls back to the working folder.
    QTest::newRow("parent missing") << QStringLiteral("missing/new.txt") << QString() << QStringLiteral(".");
    QTest::newRow("empty path") << QString() << QStringLiteral(".") << QStringLiteral(".");
}

void tst_CFileDialog::directoryOfPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, directory);
    QFETCH(QString, initial);

    QVERIFY(QDir::setCurrent(m_folder.path()));
    // Read back after the change instead of taken from m_folder, since the system may report the
    // folder under another path when the temporary path contains a link.
    const QDir working = QDir::current();
    // A null expectation stays null, whereas "." becomes the working folder: "<working>/." is
    // cleaned to "<working>".
    const auto absolute = [&](const QString& relative) { return relative.isNull() ? QString() : QDir::cleanPath(working.absoluteFilePath(relative)); };
    QCOMPARE(CFileDialog::directoryOf(path), absolute(directory));
    QCOMPARE(CFileDialog::directoryOf(working.absoluteFilePath(path)), absolute(directory));
    QCOMPARE(CFileDialog::initialDirectory(path), absolute(initial));
}

void tst_CFileDialog::functionsAnswerTheChoice_data()
{
    QTest::addColumn<Function>("function");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QFileDialog::FileMode>("mode");
    QTest::addColumn<QStringList>("choice");

    const QStringList twoFiles { QStringLiteral("logs/a.txt"), QStringLiteral("logs/b.txt") };
    QTest::newRow("open file") << Function::OpenFile << true << QFileDialog::ExistingFile << QStringList { QStringLiteral("logs/a.txt") };
    QTest::newRow("open file cancelled") << Function::OpenFile << false << QFileDialog::ExistingFile << QStringList();
    QTest::newRow("save file") << Function::SaveFile << true << QFileDialog::AnyFile << QStringList { QStringLiteral("logs/export.txt") };
    QTest::newRow("folder") << Function::Folder << true << QFileDialog::Directory << QStringList { QStringLiteral("logs/old") };
    QTest::newRow("open files") << Function::OpenFiles << true << QFileDialog::ExistingFiles << twoFiles;
    QTest::newRow("open files cancelled") << Function::OpenFiles << false << QFileDialog::ExistingFiles << QStringList();
}

void tst_CFileDialog::functionsAnswerTheChoice()
{
    QFETCH(Function, function);
    QFETCH(bool, accept);
    QFETCH(QFileDialog::FileMode, mode);
    QFETCH(QStringList, choice);

    const QDir folder(m_folder.path());
    QStringList chosen;
    for (const QString& name : choice)
        chosen.append(folder.absoluteFilePath(name));

    // What the answer saw in the open dialog, copied out because the dialog is gone when the
    // checks run.
    struct Seen {
        bool framed = false;
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen;
        bool neverConfirmsOrEdits = false;
        QString directory;
        QString nameFilter;
    };
    Seen seen;
    bool answered = false;
    QStringList names;
    // Names are waited for if they exist already. logs/export.txt does not, so waiting for it
    // would never end.
    for (const QString& path : chosen) {
        if (QFileInfo::exists(path))
            names.append(QFileInfo(path).fileName());
    }
    // Only records here: a failed check inside would leave the dialog running.
    const auto ready = [&names](QWidget* dialog) { return QApplication::activeWindow() == dialog && listsEntries(dialog, names); };
    // Capturing locals by reference works because the chooser call below blocks in this function
    // until the dialog has been answered.
    answerNextDialog(ready, [&](QWidget* dialog) {
        answered = true;
        auto* chooser = dialog->findChild<QFileDialog*>();
        seen.framed = qobject_cast<CFileDialog*>(dialog) && chooser;
        if (!chooser) {
            dialog->close();
            return;
        }
        seen.mode = chooser->fileMode();
        seen.acceptMode = chooser->acceptMode();
        seen.neverConfirmsOrEdits = chooser->testOption(QFileDialog::DontConfirmOverwrite) && chooser->testOption(QFileDialog::ReadOnly);
        seen.directory = QDir(chooser->directory()).canonicalPath();
        seen.nameFilter = chooser->selectedNameFilter();
        if (!accept) {
            chooser->reject();
            return;
        }
        // The dialog starts on "All (*)", so switching here lets the last check tell whether the
        // chosen filter is handed back.
        chooser->selectNameFilter(QStringLiteral("Text (*.txt)"));
        // Typed into the focused name field, as a user does: selectFile() leaves a focused field
        // alone, and whether it has the focus yet depended on timing.
        QStringList typed;
        // One name is typed bare, several each in quotes with a blank between: "a.txt" "b.txt".
        // The chooser already stands in logs, so no folder is typed.
        for (const QString& file : chosen)
            typed.append(chosen.count() == 1 ? QFileInfo(file).fileName() : QLatin1Char('"') + QFileInfo(file).fileName() + QLatin1Char('"'));
        chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(typed.join(QLatin1Char(' ')));
        // QFileDialog::accept() is protected, so it is reached as a slot through the meta object.
        QMetaObject::invokeMethod(chooser, "accept");
        // If the chooser did not take the names, the dialog is still open. Closing it lets the
        // blocked call return, and the comparison of the answer then fails.
        if (dialog->isVisible())
            dialog->close();
    });

    const QString start = folder.filePath(QStringLiteral("logs/a.txt"));
    const QString filter = QStringLiteral("Text (*.txt);;All (*)");
    QString selectedFilter = QStringLiteral("All (*)");
    QStringList answer;
    switch (function) {
    case Function::OpenFile:
        answer = QStringList { CFileDialog::getOpenFileName(nullptr, QStringLiteral("Open"), start, filter, &selectedFilter) };
        break;
    case Function::SaveFile:
        answer = QStringList { CFileDialog::getSaveFileName(nullptr, QStringLiteral("Save"), start, filter, QStringLiteral("export.txt"), &selectedFilter) };
        break;
    case Function::Folder:
        answer = QStringList { CFileDialog::getExistingDirectory(nullptr, QStringLiteral("Folder"), start, QFileDialog::ShowDirsOnly) };
        break;
    case Function::OpenFiles:
        answer = CFileDialog::getOpenFileNames(nullptr, QStringLiteral("Open"), start, filter, &selectedFilter);
        break;
    }
    QVERIFY(answered);
    QVERIFY(seen.framed);
    QCOMPARE(seen.mode, mode);
    QCOMPARE(seen.acceptMode, function == Function::SaveFile ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    QVERIFY(seen.neverConfirmsOrEdits);
    // Each call was given the path of logs/a.txt, a file, and must open in the folder that holds
    // it. Canonical paths on both sides make links irrelevant.
    QCOMPARE(seen.directory, QDir(folder.filePath(QStringLiteral("logs"))).canonicalPath());
    if (function != Function::Folder)
        QCOMPARE(seen.nameFilter, QStringLiteral("All (*)"));
    // A cancelled single choice arrives as a list with one empty string; dropping it makes it
    // equal to the empty choice of that row.
    answer.removeAll(QString());
    QCOMPARE(answer, chosen);
    if (function != Function::Folder)
        QCOMPARE(selectedFilter, accept ? QStringLiteral("Text (*.txt)") : QStringLiteral("All (*)"));
}

QTEST_MAIN(tst_CFileDialog)
#include "tst_CFileDialog.moc"
