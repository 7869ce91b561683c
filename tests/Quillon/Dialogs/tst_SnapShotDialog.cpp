/*
 * Drives the snapshot dialog through SetSnapFile, dropped files and its path field, then reads the
 * result back from the preview label, the path field and the recorded SignalPreviewChanged
 * emissions. Small pictures are written to one temporary directory that the tests share, and a
 * text file and an oversized PNG stand for input that yields no preview. Previews are awaited with
 * the QTRY macros, so no test relies on the picture being there when the call that asked for it
 * returns.
 */
#include "ComboBox/PathComboBox.h"
#include "Dialogs/SnapShotDialog.h"
#include "FileContent.h"
#include "ImageBytes.h"

#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

using kelui::PathComboBox;
using kelui::SnapShotDialog;

namespace {

// Returns the full path of the written file, or an empty string if saving failed. QImage::save
// picks the format from the suffix of the name, and an existing file of that name is overwritten.
QString savePicture(const QTemporaryDir& dir, const QString& name, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    const QString path = dir.filePath(name);
    return image.save(path) ? path : QString();
}

QLabel* previewOf(const SnapShotDialog& dialog) { return dialog.findChild<QLabel*>(QStringLiteral("m_pImageLabel")); }

PathComboBox* pathFieldOf(const SnapShotDialog& dialog) { return dialog.findChild<PathComboBox*>(QStringLiteral("m_pPathComboBox")); }

// A label without a picture returns a null pixmap by value, so this tells a cleared preview from a
// shown one. The label must exist, since the lookup result is dereferenced unchecked.
bool previewShown(const SnapShotDialog& dialog) { return !previewOf(dialog)->pixmap(Qt::ReturnByValue).isNull(); }

}

class tst_SnapShotDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void buildsNamedForm();
    void previewFitsLabel_data();
    void previewFitsLabel();
    void unreadableFileClearsPreview();
    void pictureThatDecodesPastTheBoundClearsPreview();
    void droppedPicturesPreviewInTurn();
    void pathFieldChoosesPictures();

private:
    // Lives as long as the test object and removes its files with it; initTestCase stops the run
    // early if it could not be created.
    QTemporaryDir m_dir;
};

void tst_SnapShotDialog::initTestCase() { QVERIFY(m_dir.isValid()); }

void tst_SnapShotDialog::buildsNamedForm()
{
    SnapShotDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Snapshot"));
    QCOMPARE(dialog.size(), QSize(800, 600));
    QVERIFY(dialog.findChild<QWidget*>(QStringLiteral("SnapshotDialogUi")));
    QVERIFY(pathFieldOf(dialog));
    QVERIFY(previewOf(dialog)->acceptDrops());
}

void tst_SnapShotDialog::previewFitsLabel_data()
{
    QTest::addColumn<QSize>("pictureSize");
    QTest::addColumn<bool>("wider");
    QTest::addColumn<bool>("taller");
    QTest::newRow("small keeps its size") << QSize(40, 30) << false << false;
    // Width and height are limited separately, without keeping the proportions: 3000x30 comes out
    // as wide as the label but still 30 high.
    QTest::newRow("wide squeezed in width only") << QSize(3000, 30) << true << false;
    QTest::newRow("large squeezed both ways") << QSize(3000, 3000) << true << true;
}

void tst_SnapShotDialog::previewFitsLabel()
{
    QFETCH(QSize, pictureSize);
    QFETCH(bool, wider);
    QFETCH(bool, taller);
    const QString path = savePicture(m_dir, QStringLiteral("shot.png"), pictureSize);
    QVERIFY(!path.isEmpty());
    SnapShotDialog dialog;
    QSignalSpy previews(&dialog, &SnapShotDialog::SignalPreviewChanged);
    dialog.show();
    // The expected size is read from the label below, so the window has to be laid out and on
    // screen before the picture is set.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.SetSnapFile(path);
    QTRY_COMPARE(previews.count(), 1);
    QCOMPARE(previews.at(0).at(0).toString(), path);
    QLabel* label = previewOf(dialog);
    const QSize expected(wider ? label->width() : pictureSize.width(), taller ? label->height() : pictureSize.height());
    QCOMPARE(label->pixmap(Qt::ReturnByValue).size(), expected);
    QCOMPARE(pathFieldOf(dialog)->count(), 1);
}

void tst_SnapShotDialog::unreadableFileClearsPreview()
{
    const QString picture = savePicture(m_dir, QStringLiteral("ok.png"), QSize(20, 20));
    const QString text = m_dir.filePath(QStringLiteral("notes.txt"));
    QFile file(text);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();

    SnapShotDialog dialog;
    QSignalSpy previews(&dialog, &SnapShotDialog::SignalPreviewChanged);
    // A readable picture goes first, because a label that was empty from the start would pass the
    // later check without anything being cleared.
    dialog.SetSnapFile(picture);
    QTRY_VERIFY(previewShown(dialog));
    dialog.SetSnapFile(text);
    QTRY_VERIFY(!previewShown(dialog));
    // The count stays at the one good picture: clearing the preview emits no signal.
    QCOMPARE(previews.count(), 1);
}

void tst_SnapShotDialog::pictureThatDecodesPastTheBoundClearsPreview()
{
    const QString picture = savePicture(m_dir, QStringLiteral("ok.png"), QSize(20, 20));
    const QString huge = m_dir.filePath(QStringLiteral("huge.png"));
    QVERIFY(writeAll(huge, pngPastTheDecodeBound()));

    SnapShotDialog dialog;
    QSignalSpy previews(&dialog, &SnapShotDialog::SignalPreviewChanged);
    dialog.SetSnapFile(picture);
    QTRY_VERIFY(previewShown(dialog));
    // Has to be registered before the load that prints the warning. It also makes the warning
    // mandatory, since QTest fails a test whose expected message never arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Picture .*/huge.png not decoded: ")));
    dialog.SetSnapFile(huge);
    QTRY_VERIFY(!previewShown(dialog));
    QCOMPARE(previews.count(), 1);
}

void tst_SnapShotDialog::droppedPicturesPreviewInTurn()
{
    QList<QUrl> urls;
    QStringList paths;
    for (const char* name : { "one.png", "two.png", "three.png" }) {
        paths.append(savePicture(m_dir, QLatin1String(name), QSize(10, 10)));
        urls.append(QUrl::fromLocalFile(paths.last()));
    }
    SnapShotDialog dialog;
    QSignalSpy previews(&dialog, &SnapShotDialog::SignalPreviewChanged);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QLabel* label = previewOf(dialog);
    QMimeData data;
    data.setUrls(urls);
    // The events go straight to the label, so positions are in its own coordinates. Both events
    // only point to the mime data, which must outlive them.
    QDragEnterEvent enter(label->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(label->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(label, &drop);

    QTRY_COMPARE(previews.count(), 3);
    QStringList previewed;
    for (const QList<QVariant>& arguments : qAsConst(previews))
        previewed.append(arguments.at(0).toString());
    // One signal per file, in the order of the dropped URLs; the path field ends up with the last
    // path as its single entry.
    QCOMPARE(previewed, paths);
    QCOMPARE(pathFieldOf(dialog)->currentText(), paths.last());
    QCOMPARE(pathFieldOf(dialog)->count(), 1);
}

void tst_SnapShotDialog::pathFieldChoosesPictures()
{
    const QString picture = savePicture(m_dir, QStringLiteral("chosen.png"), QSize(10, 10));
    SnapShotDialog dialog;
    QSignalSpy previews(&dialog, &SnapShotDialog::SignalPreviewChanged);
    QString title;
    QString filter;
    // Starts at a value other than the expected one, so the check below passes only if the chooser
    // was really called with ExistingFile.
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    PathComboBox::SetChooser([&](QFileDialog::FileMode chooserMode, QWidget*, const QString& chooserTitle, const QString&, const QString& chooserFilter) {
        mode = chooserMode;
        title = chooserTitle;
        filter = chooserFilter;
        return QStringList { picture };
    });
    pathFieldOf(dialog)->showPopup();
    // The chooser is static and its lambda refers to locals of this test, so it is taken out
    // before any check can return early.
    PathComboBox::SetChooser(nullptr);
    QCOMPARE(mode, QFileDialog::ExistingFile);
    QCOMPARE(title, QStringLiteral("Select File"));
    QCOMPARE(filter, QStringLiteral("Image Files(*.png *.jpg *jpeg *.bmp)"));
    QTRY_COMPARE(previews.count(), 1);
    QCOMPARE(previews.at(0).at(0).toString(), picture);
}

QTEST_MAIN(tst_SnapShotDialog)
#include "tst_SnapShotDialog.moc"
