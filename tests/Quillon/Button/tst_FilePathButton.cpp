/*
 * Checks how FilePathButton::ChoosePath gets a path, either from a chooser function set for the
 * whole class or from a QFileDialog run modally. The dialog tests set up a ModalAnswerer before
 * the call, because ChoosePath returns only when the dialog has ended; the answerer's function
 * then acts as the user. They cover the dialog's modes for each kind of path, the window being
 * deleted while the dialog is open, and the dialog's removal by the time the call returns.
 */
#include "Button/FilePathButton.h"
#include "ModalAnswerer.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using kelui::FilePathButton;

// Lets the kind be stored as test data, which addColumn requires of a column's type.
Q_DECLARE_METATYPE(FilePathButton::PathKind)

class tst_FilePathButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void chooserAnswersInPlaceOfDialog_data();
    void chooserAnswersInPlaceOfDialog();
    void dialogChoosesWhatItsKindAsks_data();
    void dialogChoosesWhatItsKindAsks();
    void dialogGoesWithItsWindow_data();
    void dialogGoesWithItsWindow();
    void dialogIsGoneWhenTheCallReturns_data();
    void dialogIsGoneWhenTheCallReturns();
};

// The chooser is static and would outlast its test. Clearing it drops a function that refers to
// locals already gone and lets the next test reach the real dialog.
void tst_FilePathButton::cleanup() { FilePathButton::SetChooser({}); }

void tst_FilePathButton::chooserAnswersInPlaceOfDialog_data()
{
    QTest::addColumn<FilePathButton::PathKind>("kind");
    QTest::addColumn<QString>("filter");

    QTest::newRow("folder") << FilePathButton::PathKind::Folder << QString();
    QTest::newRow("file to read") << FilePathButton::PathKind::OpenFile << QStringLiteral("Key files (*.xml)");
    QTest::newRow("file to write") << FilePathButton::PathKind::SaveFile << QStringLiteral("CSV (*.csv)");
}

void tst_FilePathButton::chooserAnswersInPlaceOfDialog()
{
    QFETCH(FilePathButton::PathKind, kind);
    QFETCH(QString, filter);

    const QString start = QDir::homePath();
    const QString chosen = QDir::home().filePath(QStringLiteral("chosen"));
    QWidget form;
    auto* button = new FilePathButton(&form);

    FilePathButton::PathKind askedKind {};
    QWidget* askedParent = nullptr;
    QStringList askedTexts;
    // The three records are captured by reference and are good only during this test; the answer
    // is captured by value.
    FilePathButton::SetChooser([&askedKind, &askedParent, &askedTexts, chosen](
                                   FilePathButton::PathKind k, QWidget* parent, const QString& caption, const QString& startAt, const QString& f) {
        askedKind = k;
        askedParent = parent;
        askedTexts = QStringList { caption, startAt, f };
        return chosen;
    });

    const QString path = button->ChoosePath(kind, QStringLiteral("Choose"), start, filter);

    QCOMPARE(path, chosen);
    QCOMPARE(askedKind, kind);
    // The parent handed over is the button's window, not the button.
    QCOMPARE(askedParent, &form);
    QCOMPARE(askedTexts, (QStringList { QStringLiteral("Choose"), start, filter }));
}

void tst_FilePathButton::dialogChoosesWhatItsKindAsks_data()
{
    QTest::addColumn<FilePathButton::PathKind>("kind");
    QTest::addColumn<int>("fileMode");
    QTest::addColumn<int>("acceptMode");
    QTest::addColumn<QString>("typed");

    // The typed names are relative to the folder the dialog starts in, so "keys" must come back as
    // that folder's path plus "/keys".
    QTest::newRow("folder") << FilePathButton::PathKind::Folder << int(QFileDialog::Directory) << int(QFileDialog::AcceptOpen) << QStringLiteral("keys");
    QTest::newRow("file to read") << FilePathButton::PathKind::OpenFile << int(QFileDialog::ExistingFile) << int(QFileDialog::AcceptOpen)
                                  << QStringLiteral("keys/device.xml");
    QTest::newRow("file to write") << FilePathButton::PathKind::SaveFile << int(QFileDialog::AnyFile) << int(QFileDialog::AcceptSave)
                                   << QStringLiteral("list.csv");
}

// Qt's own dialog, answered as a user does: the name typed, then Return.
void tst_FilePathButton::dialogChoosesWhatItsKindAsks()
{
    QFETCH(FilePathButton::PathKind, kind);
    QFETCH(int, fileMode);
    QFETCH(int, acceptMode);
    QFETCH(QString, typed);

    QTemporaryDir dir;
    // The folder and open rows need something that exists to be accepted. The save row names
    // list.csv, which is not there.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("keys")));
    QFile existing(dir.filePath(QStringLiteral("keys/device.xml")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QWidget form;
    auto* button = new FilePathButton(&form);
    form.show();
    // A failed check in here returns from this function alone, not from the test around it.
    ModalAnswerer<QFileDialog> answerer([&](QFileDialog* dialog, int) {
        QCOMPARE(dialog->parentWidget(), &form);
        // A folder is asked for with folders alone shown (Qt's own chooser sets a mode of its own for it).
        if (fileMode == int(QFileDialog::Directory))
            QVERIFY(dialog->testOption(QFileDialog::ShowDirsOnly));
        else
            QCOMPARE(int(dialog->fileMode()), fileMode);
        QCOMPARE(int(dialog->acceptMode()), acceptMode);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Choose"));
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        // This is the object name of the line edit in Qt's own dialog; a native platform dialog
        // would have no such child.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(typed);
        QTest::keyClick(name, Qt::Key_Return);
    });

    const QString chosen = button->ChoosePath(kind, QStringLiteral("Choose"), dir.path(), QStringLiteral("All (*)"));
    // Without this count, the checks inside the answerer could be skipped unnoticed.
    QCOMPARE(answerer.runs, 1);
    QCOMPARE(chosen, dir.filePath(typed));
}

void tst_FilePathButton::dialogGoesWithItsWindow_data()
{
    QTest::addColumn<bool>("later");
    QTest::newRow("window deleted") << false;
    QTest::newRow("window deleteLater()'d") << true;
}

// A window closed from the dialog's own event loop takes the dialog with it; nothing is chosen,
// and nothing is freed twice.
void tst_FilePathButton::dialogGoesWithItsWindow()
{
    QFETCH(bool, later);
    // A plain pointer, because the answer below deletes the form; an owner here would delete it
    // again.
    auto* form = new QWidget;
    auto* button = new FilePathButton(form);
    form->show();
    QPointer<QFileDialog> shown;
    ModalAnswerer<QFileDialog> answerer([&](QFileDialog* dialog, int) {
        shown = dialog;
        // The button goes with its form while its ChoosePath is still on the call stack, so that
        // function must not touch the button or the dialog afterwards without knowing they still
        // exist.
        deleteNowOrLater(form, later);
    });

    const QString chosen = button->ChoosePath(FilePathButton::PathKind::OpenFile, QStringLiteral("Choose"), QDir::homePath(), QString());
    QCOMPARE(answerer.runs, 1);
    QCOMPARE(chosen, QString());
    QVERIFY(shown.isNull());
}

void tst_FilePathButton::dialogIsGoneWhenTheCallReturns_data()
{
    QTest::addColumn<bool>("inWindow");
    QTest::newRow("button in a window") << true;
    QTest::newRow("button that is its own window") << false;
}

// Each call makes its dialog for its own run: none is left behind under the window.
void tst_FilePathButton::dialogIsGoneWhenTheCallReturns()
{
    QFETCH(bool, inWindow);
    QWidget form;
    // Owns the button only when it has no parent; in the other row it stays null and the form
    // deletes the button.
    std::unique_ptr<FilePathButton> own(inWindow ? nullptr : new FilePathButton);
    FilePathButton* button = inWindow ? new FilePathButton(&form) : own.get();
    // window() returns the widget itself when it has no parent, so in the second row the button is
    // shown and becomes the dialog's parent.
    button->window()->show();
    QPointer<QFileDialog> shown;
    ModalAnswerer<QFileDialog> answerer([&](QFileDialog* dialog, int) {
        shown = dialog;
        QCOMPARE(dialog->parentWidget(), button->window());
        dialog->reject();
    });

    QCOMPARE(button->ChoosePath(FilePathButton::PathKind::Folder, QStringLiteral("Choose"), QDir::homePath()), QString());
    QCOMPARE(answerer.runs, 1);
    // The QPointer turns null when the dialog is destroyed. It is read straight after the call, so
    // hiding the dialog or leaving it to a later event loop would not pass.
    QVERIFY(shown.isNull());
}

QTEST_MAIN(tst_FilePathButton)
#include "tst_FilePathButton.moc"
