/*
 * Exercises the ShareTools helpers on real widgets and real files: emptying layouts, reapplying
 * style sheets, writing debug lines, finding list items, reading and saving files, testing a point
 * against a rectangle and converting text. File tests create their input in a temporary folder,
 * call the helper, then compare the result and what is left on disk. Expected debug lines are
 * announced before the call, since Qt Test fails a test whose announced message does not arrive.
 * The failure tests limit the file size or inject system call errors around the save alone, and
 * lift them before the results are checked.
 */
#include "ShareTools/ShareTools.h"

#include "Core/File.h"
#include "FileContent.h"
#include "FullDisk.h"
#include "SpecialFiles.h"
#include "SystemCallFaults.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <unistd.h>

class tst_ShareTools : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void clearLayoutKeepsWidgets();
    void clearLayoutDeletesNestedLayout();
    void chainedClearEmptiesBoth();
    void reloadStyleAppliesNewObjectName();
    void reloadStyleAppliesChangedProperty();
    void debugMessageWritesLines();
    void debugLinesReachTheTerminalAsProgramsStart();
    void listItemFromWidget();
    void emptyListHasNoItem();
    void fileContentDropsCarriageReturns();
    void missingFileGivesNull();
    void specialFileGivesNull_data();
    void specialFileGivesNull();
    void saveReplacesContent();
    void saveNeverCreatesFile();
    void saveRefusesWhatIsNoRegularFile_data();
    void saveRefusesWhatIsNoRegularFile();
    void failedSaveKeepsOldContent_data();
    void failedSaveKeepsOldContent();
    void failedRewriteInPlaceSaysWhatTheFileHolds_data();
    void failedRewriteInPlaceSaysWhatTheFileHolds();
    void rectInWithTolerance_data();
    void rectInWithTolerance();
    void systemCodecRoundTrip();

private:
    // Lives as long as the test object, so a file left by one test is still there for the next.
    // That is why the tests use different file names in it, and why the "absent" and "missing"
    // names must not be created elsewhere.
    QTemporaryDir m_dir;
};

// Qt Test calls this before each test function and data row, and does not run the test if the
// check fails here.
void tst_ShareTools::init() { QVERIFY(m_dir.isValid()); }

void tst_ShareTools::clearLayoutKeepsWidgets()
{
    QWidget parent;
    auto* layout = new QHBoxLayout(&parent);
    // A QPointer turns null when its object is deleted, which lets the checks below tell a widget
    // taken out of the layout from one that was destroyed.
    QPointer<QPushButton> first = new QPushButton(&parent);
    QPointer<QPushButton> second = new QPushButton(&parent);
    layout->addWidget(first);
    layout->addWidget(second);

    ShareTools::clearLayout(layout);

    QCOMPARE(layout->count(), 0);
    QVERIFY(first);
    QVERIFY(second);
    QCOMPARE(first->parentWidget(), &parent);
}

void tst_ShareTools::clearLayoutDeletesNestedLayout()
{
    QWidget parent;
    auto* layout = new QHBoxLayout(&parent);
    // Created without a parent; addLayout() makes it a child of the outer layout.
    QPointer<QVBoxLayout> nested = new QVBoxLayout;
    layout->addLayout(nested);
    QPointer<QLabel> label = new QLabel(&parent);
    nested->addWidget(label);

    ShareTools::clearLayout(layout);

    QCOMPARE(layout->count(), 0);
    // No event loop runs between the call and this check, so the nested layout must be deleted
    // inside clearLayout() itself, not later. The label belongs to the parent widget and has to
    // survive.
    QVERIFY(!nested);
    QVERIFY(label);
}

void tst_ShareTools::chainedClearEmptiesBoth()
{
    QWidget parent;
    auto* outer = new QVBoxLayout(&parent);
    auto* top = new QHBoxLayout;
    auto* bottom = new QHBoxLayout;
    outer->addLayout(top);
    outer->addLayout(bottom);
    top->addWidget(new QLabel(&parent));
    bottom->addWidget(new QLabel(&parent));
    bottom->addWidget(new QLabel(&parent));

    // Called without a layout, clearLayout() returns an object that clears each layout streamed
    // into it. The streamed layouts themselves stay alive, as their counts are read next.
    ShareTools::clearLayout() << top << bottom;

    QCOMPARE(top->count(), 0);
    QCOMPARE(bottom->count(), 0);
}

void tst_ShareTools::reloadStyleAppliesNewObjectName()
{
    QWidget window;
    window.setStyleSheet(QStringLiteral("QLabel#on { color: rgb(0, 128, 0); } QLabel#off { color: rgb(128, 0, 0); }"));
    auto* label = new QLabel(&window);
    label->setObjectName(QStringLiteral("off"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Confirms the starting colour, so that the later green can only come from the new name.
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    label->setObjectName(QStringLiteral("on"));
    // Qt does not match style sheet selectors again when an object name changes; the widget keeps
    // its old colour until its style is reapplied.
    ShareTools::reloadStyle(label);

    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

void tst_ShareTools::reloadStyleAppliesChangedProperty()
{
    QWidget window;
    // The rule with the property selector is more specific than plain QLabel, so it wins although
    // it is written first.
    window.setStyleSheet(QStringLiteral("QLabel[state=\"Error\"] { color: rgb(200, 0, 0); } QLabel { color: rgb(0, 0, 0); }"));
    auto* first = new QLabel(&window);
    auto* second = new QLabel(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Set only after the window is exposed: the labels have then been styled without the property,
    // and the red must come from reloadStyle().
    first->setProperty("state", QStringLiteral("Error"));
    second->setProperty("state", QStringLiteral("Error"));
    ShareTools::reloadStyle() << first << second;

    QCOMPARE(first->palette().color(QPalette::WindowText), QColor(200, 0, 0));
    QCOMPARE(second->palette().color(QPalette::WindowText), QColor(200, 0, 0));
}

void tst_ShareTools::debugMessageWritesLines()
{
    QTest::ignoreMessage(QtDebugMsg, "first line");
    QTest::ignoreMessage(QtDebugMsg, "second line");
    // The quotes must arrive as they are. QDebug's default output of a QString would add quotes
    // around the line and escape those inside it.
    QTest::ignoreMessage(QtDebugMsg, "third \"line\"");

    ShareTools::debugMessage(QStringLiteral("first line"));
    ShareTools::debugMessage() << QStringLiteral("second line") << QStringLiteral("third \"line\"");
}

void tst_ShareTools::debugLinesReachTheTerminalAsProgramsStart()
{
    // Qt's own debug output, which no rule of the toolkit's categories turns off.
    static QStringList written;
    written.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.*=false"));
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& line) {
        if (type == QtDebugMsg)
            written << QString::fromLatin1(context.category) + QLatin1Char(':') + line;
    });
    const QString path = m_dir.filePath(QStringLiteral("absent.txt"));
    ShareTools::debugMessage(QStringLiteral("line"));
    const bool read = !ShareTools::getFileContent(path).isNull();
    // Handler and filter are reset before the first check, because a failing check returns at once
    // and would leave them in place for later tests.
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(!read);
    // The category in front proves that the lines go through Qt's default one, out of reach of the
    // quillon filter. The failed read reports in three separate messages, with the spaces kept.
    QCOMPARE(written,
        (QStringList { QStringLiteral("default:line"), QStringLiteral("default:ERROR, File "), QStringLiteral("default:") + path,
            QStringLiteral("default: Not Exists !") }));
}

void tst_ShareTools::listItemFromWidget()
{
    QListWidget list;
    auto* firstItem = new QListWidgetItem;
    auto* firstWidget = new QLabel;
    auto* secondWidget = new QLabel;
    ShareTools::addWidgetToListWidget(&list, firstWidget, firstItem);
    ShareTools::addWidgetToListWidget(&list, secondWidget, new QListWidgetItem);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.itemWidget(firstItem), firstWidget);

    QListWidgetItem* found = nullptr;
    QVERIFY(ShareTools::getListItemFromWidget(&list, firstWidget, &found));
    QCOMPARE(found, firstItem);

    // Only the first item is looked at: a widget further down leaves the out item as it was.
    QListWidgetItem untouched;
    QListWidgetItem* kept = &untouched;
    // The result is true although the widget belongs to the second item, so true does not mean
    // that the out item was set.
    QVERIFY(ShareTools::getListItemFromWidget(&list, secondWidget, &kept));
    QCOMPARE(kept, &untouched);
}

void tst_ShareTools::emptyListHasNoItem()
{
    QListWidget list;
    QListWidgetItem untouched;
    QListWidgetItem* item = &untouched;
    QLabel widget;

    QVERIFY(!ShareTools::getListItemFromWidget(&list, &widget, &item));
    // Unlike a widget that does not match, an empty list sets the out item to null, besides
    // returning false.
    QCOMPARE(item, nullptr);
}

void tst_ShareTools::fileContentDropsCarriageReturns()
{
    const QString path = m_dir.filePath(QStringLiteral("lines.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("a\r\nb"));
    file.close();

    QCOMPARE(ShareTools::getFileContent(path), QByteArray("a\nb"));
}

void tst_ShareTools::missingFileGivesNull()
{
    const QString path = m_dir.filePath(QStringLiteral("missing.txt"));
    QTest::ignoreMessage(QtDebugMsg, "ERROR, File ");
    QTest::ignoreMessage(QtDebugMsg, qUtf8Printable(path));
    QTest::ignoreMessage(QtDebugMsg, " Not Exists !");

    // Null, not just empty, is the sign of failure, which keeps it apart from reading a file of no
    // bytes.
    QVERIFY(ShareTools::getFileContent(path).isNull());
}

void tst_ShareTools::specialFileGivesNull_data() { addSpecialFileRows(); }

void tst_ShareTools::specialFileGivesNull()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);
    const QString path = m_dir.filePath(QStringLiteral("special.txt"));
    const SpecialFileAt special(kind, path, "a\r\nb", kelui::File::DocumentLimit, 'c');
    QVERIFY(special.isMade());
    expectRefusal(kind, read, QStringLiteral("special.txt"));
    // Only a refused file gets the three lines from ShareTools; a row that can be read must return
    // content.
    if (!read) {
        QTest::ignoreMessage(QtDebugMsg, "ERROR, File ");
        QTest::ignoreMessage(QtDebugMsg, qUtf8Printable(path));
        QTest::ignoreMessage(QtDebugMsg, " Open Failure !");
    }
    const QByteArray content = ShareTools::getFileContent(path);
    QCOMPARE(content.isNull(), !read);
    if (read)
        QCOMPARE(content, "a\nb" + QByteArray(int(kelui::File::DocumentLimit) - 4, 'c'));
}

void tst_ShareTools::saveReplacesContent()
{
    const QString path = m_dir.filePath(QStringLiteral("data.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 25 bytes, against 5 in the new content, so a save that left the old tail behind would be
    // noticed.
    file.write(QByteArray("a much longer old content"));
    file.close();

    QVERIFY(ShareTools::saveFileContent(path, QByteArray("new\r\n")));

    QVERIFY(file.open(QIODevice::ReadOnly));
    // Saving keeps the carriage return that getFileContent() would drop, which is why the file is
    // read back directly.
    QCOMPARE(file.readAll(), QByteArray("new\r\n"));
}

void tst_ShareTools::saveNeverCreatesFile()
{
    const QString path = m_dir.filePath(QStringLiteral("absent.bin"));
    QTest::ignoreMessage(QtDebugMsg, "ERROR, File ");
    QTest::ignoreMessage(QtDebugMsg, qUtf8Printable(path));
    QTest::ignoreMessage(QtDebugMsg, " Not Exists !");

    QVERIFY(!ShareTools::saveFileContent(path, QByteArray("data")));

    QVERIFY(!QFile::exists(path));
}

void tst_ShareTools::saveRefusesWhatIsNoRegularFile_data() { addSpecialWriteRows(); }

void tst_ShareTools::saveRefusesWhatIsNoRegularFile()
{
    QFETCH(SpecialFile, kind);
    const QString path = m_dir.filePath(QStringLiteral("special.bin"));
    const SpecialFileAt special(kind, path);
    QVERIFY(special.isMade());
    QTest::ignoreMessage(QtDebugMsg, "ERROR, File ");
    QTest::ignoreMessage(QtDebugMsg, qUtf8Printable(path));
    // A link whose target is absent counts as a file that does not exist, so it is reported by
    // that message and no write refusal is expected. The other kinds exist but fail to open.
    if (kind == SpecialFile::DanglingLink) {
        QTest::ignoreMessage(QtDebugMsg, " Not Exists !");
    } else {
        expectWriteRefusal(kind, QStringLiteral("special.bin"));
        QTest::ignoreMessage(QtDebugMsg, " Open Failure !");
    }
    QVERIFY(!ShareTools::saveFileContent(path, QByteArray("data")));
    QVERIFY(special.isUnchanged());
}

void tst_ShareTools::failedSaveKeepsOldContent_data()
{
    QTest::addColumn<int>("room");
    QTest::addColumn<int>("size");
    // Both rows ask for more than fits: 65536 bytes where 4096 are allowed, and 79 where 40 are.
    QTest::newRow("more than the buffer") << 4096 << 64 * 1024;
    // Held in a buffer until the file is closed, where a failed write went unnoticed.
    QTest::newRow("less than the buffer") << 40 << 79;
}

void tst_ShareTools::failedSaveKeepsOldContent()
{
    QFETCH(int, room);
    QFETCH(int, size);
    // A folder of its own, so that the listing at the end shows nothing from other tests.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("kept.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("old content"));
    file.close();

    QTest::ignoreMessage(QtDebugMsg, "ERROR, File ");
    QTest::ignoreMessage(QtDebugMsg, qUtf8Printable(path));
    QTest::ignoreMessage(QtDebugMsg, " Write Failure !");
    // Starts as true so that only a false returned by the save can pass. It is declared outside
    // the block because the limit must be gone before the checks run.
    bool savedAnyway = true;
    {
        // A file-size limit below the new content makes the write fail part way, as a full disk would.
        const FileSizeLimit limit(room);
        QVERIFY(limit.isSet());
        savedAnyway = ShareTools::saveFileContent(path, QByteArray(size, 'n'));
    }

    QVERIFY(!savedAnyway);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("old content"));
    // A file left visible beside the original by the failed save would show up here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList { QStringLiteral("kept.bin") });
}

void tst_ShareTools::failedRewriteInPlaceSaysWhatTheFileHolds_data()
{
    QTest::addColumn<bool>("everyWrite");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QByteArray>("content");
    // The flush fails after the writing is done, so the file already holds all 64 new bytes
    // although the save reports failure.
    QTest::newRow("its flush fails") << false << " Written, Flush Failure !" << QByteArray(64, 'n');
    // The old content cannot be put back where every write fails.
    QTest::newRow("its writes fail from half way") << true << " Write Failure, Damaged !" << QByteArray(32, 'n') + "old content";
}

void tst_ShareTools::failedRewriteInPlaceSaysWhatTheFileHolds()
{
    QFETCH(bool, everyWrite);
    QFETCH(QString, failure);
    QFETCH(QByteArray, content);
    // Made anew for each row: link() fails when the second name already exists, as it would in a
    // shared folder on the second row.
    const QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("linked.bin"));
    QVERIFY(writeAll(path, QByteArray(32, 'o') + "old content"));
    // Another name of the file: a save rewrites it in place, to keep that name.
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(folder.filePath(QStringLiteral("second-name.bin"))).constData()), 0);

    QTest::ignoreMessage(QtDebugMsg, "ERROR, File ");
    QTest::ignoreMessage(QtDebugMsg, qUtf8Printable(path));
    QTest::ignoreMessage(QtDebugMsg, qUtf8Printable(failure));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^(Written unconfirmed|Damaged): ")));
    SystemCallFaults::setFolder(folder.path());
    // The copy of the old content that the save keeps beside the file is written and flushed first.
    if (everyWrite)
        SystemCallFaults::fail(SystemCallFaults::Call::Write, EIO, QFileInfo(path).size() + 32, -1);
    else
        SystemCallFaults::fail(SystemCallFaults::Call::Fsync, EIO, 1);
    const bool saved = ShareTools::saveFileContent(path, QByteArray(64, 'n'));
    // Cleared before the checks, so that a failing one cannot leave the faults active for later
    // tests.
    SystemCallFaults::clear();

    QVERIFY(!saved);
    QCOMPARE(readAll(path), content);
}

void tst_ShareTools::rectInWithTolerance_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("inside");

    // QRectF(0, 0, 10, 10): the edges are at 0 and 10.
    QTest::newRow("inside") << QPointF(5, 5) << true;
    QTest::newRow("on the right edge") << QPointF(10, 5) << true;
    QTest::newRow("within the tolerance") << QPointF(10.00005, 5) << true;
    QTest::newRow("past the tolerance") << QPointF(10.001, 5) << false;
    QTest::newRow("within the tolerance above") << QPointF(5, -0.00005) << true;
    QTest::newRow("past the tolerance left") << QPointF(-0.001, 5) << false;
}

void tst_ShareTools::rectInWithTolerance()
{
    QFETCH(QPointF, point);
    QFETCH(bool, inside);

    QCOMPARE(ShareTools::rectIn(QRectF(0, 0, 10, 10), point), inside);
}

void tst_ShareTools::systemCodecRoundTrip()
{
    // The three umlauts take two bytes each in UTF-8, so 10 characters become 13 bytes; a codec
    // with one byte per character would fail the comparison. The escapes keep the source
    // independent of its own encoding.
    const QString text = QStringLiteral("Kamera \u00e4\u00f6\u00fc");

    const QByteArray bytes = ShareTools::encodeToSytemCodec(text);

    // The test harness runs with LANG=C.UTF-8, so the system codec is UTF-8.
    QCOMPARE(bytes, text.toUtf8());
    QCOMPARE(ShareTools::decodeFromSytemEncode(bytes), text);
}

QTEST_MAIN(tst_ShareTools)
#include "tst_ShareTools.moc"
