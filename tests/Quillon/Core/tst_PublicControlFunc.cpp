/*
 * Tests helpers of namespace kelui against fixed expectations: paths, formatted text, window
 * lookup and placement, item models, pixmaps and rounded regions. Most tests are pairs, a slot
 * ending in _data that fills a table and a namesake that Qt Test runs once for each row. They
 * share one temporary folder, which serves as target folder and holds the picture files. Two
 * things outlast a single call: the target path, which cleanup() resets after each test, and
 * pixmaps cached by path, which is why the picture tests use file names of their own.
 */
#include "PublicControlFunc.h"

#include "Core/File.h"
#include "ImageBytes.h"
#include "SpecialFiles.h"

#include <QAbstractItemModelTester>
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimeZone>
#include <QUrl>

using kelui::struSplitTypeData;

class tst_PublicControlFunc : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void targetPathFileFollowsTargetFolder_data();
    void targetPathFileFollowsTargetFolder();
    void emptyTargetFolderGoesBackToApplicationFolder();
    void dragFilesAreLocalPaths();

    void fileSize_data();
    void fileSize();
    void eventName_data();
    void eventName();
    void monthValid_data();
    void monthValid();
    void splitTypes_data();
    void splitTypes();
    void timeZoneOffsetIsTheMomentsOwn_data();
    void timeZoneOffsetIsTheMomentsOwn();
    void currentTimeZoneOffsetIsTheLocalOne();
    void plainTextForDisplay_data();
    void plainTextForDisplay();

    void independentWindow_data();
    void independentWindow();
    void parentWindowSkipsPopups();
    void movesToScreenCenter();

    void checkCount_data();
    void checkCount();
    void copyModelData_data();
    void copyModelData();
    void copyModelDataWithinOneModel_data();
    void copyModelDataWithinOneModel();

    void missingPixmapIsNotCached();
    void pixmapIsReadOnlyFromRegularFiles_data();
    void pixmapIsReadOnlyFromRegularFiles();
    void pixmapsAreBounded();
    void roundedRegions_data();
    void roundedRegions();

private:
    // Created with the test object and deleted with it, files included, so it outlives the tests.
    // A picture name must not be used by two tests, as a pixmap once read is kept by path.
    QTemporaryDir m_folder;
};

void tst_PublicControlFunc::initTestCase()
{
    // A failure here makes Qt Test skip the test functions, so the others may rely on a usable
    // folder.
    QVERIFY(m_folder.isValid());
    // Text formatted through the default locale then has '.' as decimal point on each machine, as
    // in the expected "0.01 MB".
    QLocale::setDefault(QLocale::c());
}

// Runs after each test function and after each row. The empty path sets the target folder back to
// the application folder, so a path into the temporary folder does not leak into the next test.
void tst_PublicControlFunc::cleanup() { kelui::SetTargetPath(QString()); }

void tst_PublicControlFunc::targetPathFileFollowsTargetFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    const QString folder = m_folder.path();
    QTest::newRow("relative file") << "Setup.xml" << folder + "/Setup.xml";
    QTest::newRow("relative subfolder") << "WidgetLayout/CustomWidgetLayout.xml" << folder + "/WidgetLayout/CustomWidgetLayout.xml";
    QTest::newRow("absolute path unchanged") << "/etc/Setup.xml"
                                             << "/etc/Setup.xml";
    QTest::newRow("resource path unchanged") << ":/CommonSkin/style.qss"
                                             << ":/CommonSkin/style.qss";
}

void tst_PublicControlFunc::targetPathFileFollowsTargetFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);

    kelui::SetTargetPath(m_folder.path());
    QCOMPARE(kelui::GetTargetPath(), m_folder.path() + '/');
    QCOMPARE(kelui::GetResources(), m_folder.path() + '/');
    QCOMPARE(kelui::GetTargetPathFile(path), expected);
}

void tst_PublicControlFunc::emptyTargetFolderGoesBackToApplicationFolder()
{
    // Here the folder already ends in a slash; the getter must not double it.
    kelui::SetTargetPath(m_folder.path() + '/');
    QCOMPARE(kelui::GetTargetPath(), m_folder.path() + '/');
    kelui::SetTargetPath(QString());
    QCOMPARE(kelui::GetTargetPath(), QCoreApplication::applicationDirPath() + '/');
    QCOMPARE(kelui::GetTargetPathFile("Setup.xml"), QCoreApplication::applicationDirPath() + "/Setup.xml");
}

void tst_PublicControlFunc::dragFilesAreLocalPaths()
{
    QMimeData data;
    QCOMPARE(kelui::GetDragFiles(&data), QStringList());
    // The web address in the middle is dropped and the two local paths keep their order; the blank
    // in the second one stays a plain character.
    data.setUrls({ QUrl::fromLocalFile("/tmp/a.xml"), QUrl("https://example.org/b.xml"), QUrl::fromLocalFile("/tmp/c d.xml") });
    QCOMPARE(kelui::GetDragFiles(&data), QStringList({ "/tmp/a.xml", "/tmp/c d.xml" }));
    QCOMPARE(kelui::GetDragFiles(nullptr), QStringList());
}

void tst_PublicControlFunc::fileSize_data()
{
    QTest::addColumn<qulonglong>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("precision");
    QTest::addColumn<QString>("expected");

    // A 64-bit constant, so that the products below are worked out in 64 bits: the terabyte row is
    // 1024 to the fourth power, or 1099511627776, too large for an int.
    const qulonglong kb = 1024;
    QTest::newRow("empty file shows zero") << 0ULL << "MB" << 2 << "0.00 MB";
    // One byte is about 0.00000095 MB and would round to 0.00. The result is raised to the
    // smallest step of the precision, so that a file with content does not read as empty.
    QTest::newRow("one byte never shows zero") << 1ULL << "MB" << 2 << "0.01 MB";
    QTest::newRow("auto below a kilobyte") << 1023ULL << "" << 1 << "1023 bytes";
    QTest::newRow("auto one kilobyte") << kb << "" << 1 << "1.0 KB";
    QTest::newRow("auto one gigabyte") << kb * kb * kb << "" << 1 << "1.0 GB";
    QTest::newRow("auto one terabyte") << kb * kb * kb * kb << "" << 1 << "1.0 TB";
    // An unknown unit acts like an empty one: 1536 * 1024 bytes divided by 1024 * 1024 gives 1.5
    // MB.
    QTest::newRow("unknown unit chooses") << 1536 * kb << "XB" << 1 << "1.5 MB";
    QTest::newRow("fixed unit below its size") << 512ULL << "KB" << 1 << "0.5 KB";
    QTest::newRow("fixed unit above its size") << kb * kb * kb << "KB" << 0 << "1048576 KB";
    QTest::newRow("bytes whole number") << 5000ULL << "bytes" << 2 << "5000 bytes";
}

void tst_PublicControlFunc::fileSize()
{
    QFETCH(qulonglong, size);
    QFETCH(QString, unit);
    QFETCH(int, precision);
    QFETCH(QString, expected);

    QCOMPARE(kelui::GetFileSize(size, unit, precision), expected);
}

void tst_PublicControlFunc::eventName_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << 0 << "None";
    QTest::newRow("hide to parent") << 27 << "HideToParent";
    QTest::newRow("update request") << 77 << "UpdateRequest";
    QTest::newRow("hover move") << 129 << "HoverMove";
    QTest::newRow("unnamed type") << 26 << "26";
    QTest::newRow("user type") << 1000 << "1000";
}

void tst_PublicControlFunc::eventName()
{
    QFETCH(int, type);
    QFETCH(QString, expected);

    QCOMPARE(kelui::GetEventName(QEvent::Type(type)), expected);
}

void tst_PublicControlFunc::monthValid_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("valid");

    QTest::newRow("february 29") << 2 << 29 << true;
    QTest::newRow("february 30") << 2 << 30 << false;
    QTest::newRow("february 31") << 2 << 31 << false;
    QTest::newRow("april 31") << 4 << 31 << false;
    QTest::newRow("november 31") << 11 << 31 << false;
    QTest::newRow("november 30") << 11 << 30 << true;
    QTest::newRow("march 31") << 3 << 31 << true;
    // The check is about days that a real month lacks. Month 13 and day 40 pass, so a true result
    // does not mean that the numbers are in range.
    QTest::newRow("out of range unchecked") << 13 << 40 << true;
}

void tst_PublicControlFunc::monthValid()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, valid);

    QCOMPARE(kelui::ParseMonthValid(month, day), valid);
}

void tst_PublicControlFunc::splitTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("custom");
    QTest::addColumn<bool>("configurable");

    QTest::newRow("no type") << 0 << false << false;
    QTest::newRow("standard") << int(struSplitTypeData::Cut_4_16) << false << false;
    QTest::newRow("wide screen") << int(struSplitTypeData::Cut_6_8_48) << false << false;
    // From here the rows stand on both sides of the limits: 201 to 205 are custom and
    // configurable, 300 to 303 custom only, and their neighbours 200, 206 and 304 neither.
    QTest::newRow("below configurable") << 200 << false << false;
    QTest::newRow("first configurable") << 201 << true << true;
    QTest::newRow("last configurable") << 205 << true << true;
    QTest::newRow("past configurable") << 206 << false << false;
    QTest::newRow("first fixed") << 300 << true << false;
    QTest::newRow("last fixed") << 303 << true << false;
    QTest::newRow("past fixed") << 304 << false << false;
    QTest::newRow("temporary") << 400 << true << false;
}

void tst_PublicControlFunc::splitTypes()
{
    QFETCH(int, type);
    QFETCH(bool, custom);
    QFETCH(bool, configurable);

    QCOMPARE(kelui::IsCustomSplitType(struSplitTypeData::SplitType(type)), custom);
    QCOMPARE(kelui::IsConfigurableCustomSplitType(struSplitTypeData::SplitType(type)), configurable);
}

void tst_PublicControlFunc::timeZoneOffsetIsTheMomentsOwn_data()
{
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<int>("offset");

    // Parses the moment in UTC and only then converts it: on the night the clocks go back, a local
    // time such as 02:30 in Berlin occurs twice and would not say which offset holds.
    const auto at = [](const char* utc, const char* zone) { return QDateTime::fromString(utc, Qt::ISODate).toTimeZone(QTimeZone(zone)); };
    QTest::newRow("east of UTC") << at("2021-06-01T02:00:00Z", "Asia/Shanghai") << 28800;
    // Berlin's clocks change at 01:00 UTC, half an hour before this moment, so two hours hold
    // already; in the next row one hour holds again.
    QTest::newRow("just after spring forward") << at("2021-03-28T01:30:00Z", "Europe/Berlin") << 7200;
    QTest::newRow("just after fall back") << at("2021-10-31T01:30:00Z", "Europe/Berlin") << 3600;
    QTest::newRow("west of UTC after fall back") << at("2021-11-07T06:30:00Z", "America/New_York") << -18000;
}

void tst_PublicControlFunc::timeZoneOffsetIsTheMomentsOwn()
{
    QFETCH(QDateTime, moment);
    QFETCH(int, offset);

    // An unknown zone, as on a machine without time zone data, gives an invalid moment, which is
    // caught here before its offset is compared.
    QVERIFY(moment.isValid());
    QCOMPARE(kelui::timeZoneOffsetAt(moment), offset);
}

void tst_PublicControlFunc::currentTimeZoneOffsetIsTheLocalOne()
{
    const int before = QDateTime::currentDateTime().offsetFromUtc();
    const int offset = kelui::GetTimeZoneOffset();
    // Read twice around the call: a daylight-saving change may fall between the reads.
    QVERIFY2(offset == before || offset == QDateTime::currentDateTime().offsetFromUtc(), qPrintable(QString::number(offset)));
}

void tst_PublicControlFunc::plainTextForDisplay_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("unchanged");

    QTest::newRow("plain text") << "Gate camera 1" << true;
    QTest::newRow("a lone angle bracket") << "a < b" << true;
    QTest::newRow("markup") << "<b>V5.5.0</b>" << false;
    QTest::newRow("a picture of 65000 pixels") << "<img width=65000 height=65000>" << false;
    // HTML folds blanks and line ends into one blank and gives the ampersand a meaning, so the
    // double blank, the line break and the & would not survive if the text were passed on as it
    // is.
    QTest::newRow("blanks and a line break") << "<i>a</i>  b\nc & d" << false;
}

void tst_PublicControlFunc::plainTextForDisplay()
{
    QFETCH(QString, text);
    QFETCH(bool, unchanged);

    const QString shown = kelui::PlainTextForDisplay(text);
    QCOMPARE(shown == text, unchanged);
    if (unchanged)
        return;
    // Read as Qt reads a tool tip: the same characters, and no line broken where the text has none.
    QVERIFY(Qt::mightBeRichText(shown));
    QTextDocument document;
    document.setHtml(shown);
    QCOMPARE(document.toPlainText(), text);
    // At 10 pixels wide the text would wrap wherever it is allowed to. The height must equal that
    // of the plain text laid out without a width, so only the text's own line breaks may remain.
    document.setTextWidth(10);
    QCOMPARE(document.documentLayout()->documentSize().height(), QTextDocument(text).documentLayout()->documentSize().height());
}

void tst_PublicControlFunc::independentWindow_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QByteArray>("className");
    QTest::addColumn<QString>("expected");

    QTest::newRow("child finds its dialog") << "inner" << QByteArray() << "dialog";
    // Without a class the search starts above the given window, so a window does not find itself;
    // with a class the window it starts from is a candidate too, as the QMenu row shows.
    QTest::newRow("window without class finds its parent window") << "dialog" << QByteArray() << "top";
    QTest::newRow("top-level window without class finds none") << "top" << QByteArray() << "";
    QTest::newRow("window not inheriting the class is the answer") << "dialog" << QByteArray("QMenu") << "dialog";
    QTest::newRow("window inheriting the class is passed") << "dialog" << QByteArray("QDialog") << "top";
    QTest::newRow("child passes ancestors inheriting the class") << "inner" << QByteArray("QDialog") << "top";
    QTest::newRow("every window inherits the class") << "inner" << QByteArray("QWidget") << "";
}

void tst_PublicControlFunc::independentWindow()
{
    QFETCH(QString, start);
    QFETCH(QByteArray, className);
    QFETCH(QString, expected);

    QWidget top;
    top.setObjectName("top");
    // A QDialog stays a window of its own although it has a parent; the QWidget below it is a
    // plain child and no window.
    auto* dialog = new QDialog(&top);
    dialog->setObjectName("dialog");
    auto* inner = new QWidget(dialog);
    inner->setObjectName("inner");

    QWidget* widget = top.objectName() == start ? &top : top.findChild<QWidget*>(start);
    QVERIFY(widget);
    const QWidget* window = kelui::GetIndependentWindow(widget, className.isEmpty() ? nullptr : className.constData());
    // A null result is compared as an empty name, which equals the "" of the rows that expect
    // none.
    QCOMPARE(window ? window->objectName() : QString(), expected);
    QVERIFY(!kelui::GetIndependentWindow(nullptr, "QDialog"));
}

void tst_PublicControlFunc::parentWindowSkipsPopups()
{
    QWidget top;
    // A QMenu is a window of popup type. The walk up from its child must go past it to top.
    auto* menu = new QMenu(&top);
    auto* action = new QObject(menu);
    QCOMPARE(kelui::GetParentWindow(action), &top);
    QCOMPARE(kelui::GetParentWindow(&top), &top);
    QObject loose;
    QCOMPARE(kelui::GetParentWindow(&loose), nullptr);
}

void tst_PublicControlFunc::movesToScreenCenter()
{
    // The offscreen platform has one 800 x 600 screen.
    QWidget widget;
    // The odd width shows the rounding: (800 - 201) / 2 is 299.5 and becomes 299, while (600 -
    // 100) / 2 is 250.
    widget.resize(201, 100);
    kelui::MoveToScreenCenter(&widget);
    QCOMPARE(widget.pos(), QPoint(299, 250));
}

void tst_PublicControlFunc::checkCount_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("count");

    // The counts are met by A, a1 and C of the tree in the test below: a partially checked item
    // counts, while b1 is checked but lies under the unchecked B and is left out. Two of the three
    // hold x and one holds y.
    QTest::newRow("every checked item") << -1 << QVariant() << 3;
    QTest::newRow("checked items with the value") << int(Qt::UserRole) << QVariant("x") << 2;
    QTest::newRow("partially checked counts") << int(Qt::UserRole) << QVariant("y") << 1;
    QTest::newRow("no role with a value counts none") << -1 << QVariant("x") << 0;
}

void tst_PublicControlFunc::checkCount()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(int, count);

    // A (checked, x) { a1 (checked, x), a2 (unchecked, x) }, B (unchecked, x) { b1 (checked, x) }, C (partial, y)
    QStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    const auto item = [](Qt::CheckState state, const char* data) {
        auto* it = new QStandardItem;
        it->setCheckState(state);
        it->setData(QString(data), Qt::UserRole);
        return it;
    };
    QStandardItem* a = item(Qt::Checked, "x");
    a->appendRow(item(Qt::Checked, "x"));
    a->appendRow(item(Qt::Unchecked, "x"));
    QStandardItem* b = item(Qt::Unchecked, "x");
    b->appendRow(item(Qt::Checked, "x"));
    model.appendRow(a);
    model.appendRow(b);
    model.appendRow(item(Qt::PartiallyChecked, "y"));

    QCOMPARE(kelui::GetCheckCount(&model, QModelIndex(), role, value), count);
}

void tst_PublicControlFunc::copyModelData_data()
{
    QTest::addColumn<uint>("row");
    QTest::addColumn<QStringList>("rows");

    // UINT_MAX puts the rows at the end, and so does a number past the last row, as 9 shows.
    QTest::newRow("append") << UINT_MAX << QStringList({ "t0", "t1", "t2", "s0", "s1" });
    // Inserting one row after the other at 0 would turn the source round; s0 must stay before s1.
    QTest::newRow("from row 0 in source order") << 0U << QStringList({ "s0", "s1", "t0", "t1", "t2" });
    QTest::newRow("from the middle") << 2U << QStringList({ "t0", "t1", "s0", "s1", "t2" });
    QTest::newRow("past the end appends") << 9U << QStringList({ "t0", "t1", "t2", "s0", "s1" });
}

void tst_PublicControlFunc::copyModelData()
{
    QFETCH(uint, row);
    QFETCH(QStringList, rows);

    // Two columns and a child row, so that the copy has to carry more than the first column of the
    // top level.
    QStandardItemModel source;
    auto* s0 = new QStandardItem("s0");
    s0->appendRow({ new QStandardItem("s0.0"), new QStandardItem("s0.0 detail") });
    source.appendRow({ s0, new QStandardItem("s0 detail") });
    source.appendRow({ new QStandardItem("s1"), new QStandardItem("s1 detail") });

    QStandardItemModel target;
    // Set on the target before it is filled, so the tester also watches the changes
    // CopyModelData() makes and fails the test on an inconsistent signal.
    QAbstractItemModelTester tester(&target);
    for (const char* text : { "t0", "t1", "t2" })
        target.appendRow(new QStandardItem(text));

    kelui::CopyModelData(&source, QModelIndex(), &target, QModelIndex(), row);

    QStringList texts;
    for (int i = 0; i < target.rowCount(); ++i)
        texts.append(target.item(i)->text());
    QCOMPARE(texts, rows);

    const QStandardItem* copied = target.item(rows.indexOf("s0"));
    QCOMPARE(target.item(copied->row(), 1)->text(), QString("s0 detail"));
    QCOMPARE(copied->rowCount(), 1);
    QCOMPARE(copied->child(0, 0)->text(), QString("s0.0"));
    QCOMPARE(copied->child(0, 1)->text(), QString("s0.0 detail"));
    QCOMPARE(source.item(0)->rowCount(), 1);
}

namespace {

// "text(child, child...)" for every row under the item, depth first.
QString treeText(const QStandardItem* item)
{
    // Takes column 0 only. A row without an item there would give a null pointer, so the models
    // passed in need one in each row.
    QStringList rows;
    for (int row = 0; row < item->rowCount(); ++row) {
        const QStandardItem* child = item->child(row);
        rows.append(child->hasChildren() ? child->text() + "(" + treeText(child) + ")" : child->text());
    }
    return rows.join(", ");
}

}

void tst_PublicControlFunc::copyModelDataWithinOneModel_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("tree");

    // The tree must stay as it is when the target is the source itself or lies below it, where the
    // copy would add to the very rows it reads.
    const QString unchanged = "a(a0(a00)), b";
    QTest::newRow("whole model into its own top level") << QString() << QString() << unchanged;
    QTest::newRow("whole model into one of its rows") << QString() << "a0" << unchanged;
    QTest::newRow("row into itself") << "a"
                                     << "a" << unchanged;
    QTest::newRow("row into its own child") << "a"
                                            << "a0" << unchanged;
    QTest::newRow("row into its grandchild") << "a"
                                             << "a00" << unchanged;
    // The children of the source are copied, not the source: b receives a0 with its child, but no
    // a.
    QTest::newRow("row into a sibling") << "a"
                                        << "b"
                                        << "a(a0(a00)), b(a0(a00))";
    QTest::newRow("child into its ancestor's top level") << "a0" << QString() << "a(a0(a00)), b, a00";
}

void tst_PublicControlFunc::copyModelDataWithinOneModel()
{
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QString, tree);

    QStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    auto* a = new QStandardItem("a");
    auto* a0 = new QStandardItem("a0");
    a0->appendRow(new QStandardItem("a00"));
    a->appendRow(a0);
    model.appendRow(a);
    model.appendRow(new QStandardItem("b"));
    // A null name stands for the top level, the invalid index. A name that is not found gives the
    // invalid index too, so a misspelt row would silently test the top level.
    const auto indexOf = [&model](const QString& text) {
        return text.isNull() ? QModelIndex() : model.match(model.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive).value(0);
    };

    kelui::CopyModelData(&model, indexOf(source), &model, indexOf(target));

    QCOMPARE(treeText(model.invisibleRootItem()), tree);
}

void tst_PublicControlFunc::missingPixmapIsNotCached()
{
    const QString path = m_folder.filePath("later.png");
    // The failed read must leave nothing in the cache, or the picture saved below at the same path
    // would stay null.
    QVERIFY(kelui::QStringCovertPixmap(path).isNull());

    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(path));
    QCOMPARE(kelui::QStringCovertPixmap(path).size(), QSize(4, 3));

    // A good read is kept: with the file gone, the pixmap still comes back from the cache.
    QVERIFY(QFile::remove(path));
    QCOMPARE(kelui::QStringCovertPixmap(path).size(), QSize(4, 3));
}

void tst_PublicControlFunc::pixmapIsReadOnlyFromRegularFiles_data() { addSpecialFileRows(); }

void tst_PublicControlFunc::pixmapIsReadOnlyFromRegularFiles()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);
    const QByteArray png = filledPicture(QSize(4, 3), Qt::red);
    // Named after the row: the pixmaps are cached by path.
    const QString path = m_folder.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".png"));
    const SpecialFileAt special(kind, path, png, kelui::File::PictureLimit, '\0');
    QVERIFY(special.isMade());
    expectRefusal(kind, read, QFileInfo(path).fileName());
    QCOMPARE(kelui::QStringCovertPixmap(path).size(), read ? QSize(4, 3) : QSize(0, 0));
}

void tst_PublicControlFunc::pixmapsAreBounded()
{
    const QString path = m_folder.filePath("huge.png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(pngPastTheDecodeBound()) > 0);
    file.close();
    // Has to be set before the call that logs the message, and fails the test if the message does
    // not come. The .* covers the temporary folder, whose name differs from run to run.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Picture .*/huge.png not decoded: it would take 268500996 bytes")));
    QVERIFY(kelui::QStringCovertPixmap(path).isNull());
}

void tst_PublicControlFunc::roundedRegions_data()
{
    QTest::addColumn<int>("function");
    QTest::addColumn<QVector<bool>>("rounded"); // top-left, top-right, bottom-left, bottom-right

    // The number is an index into the functions array of the test below, so both must keep the
    // same order.
    QTest::newRow("all corners") << 0 << QVector<bool> { true, true, true, true };
    QTest::newRow("left corners") << 1 << QVector<bool> { true, false, true, false };
    QTest::newRow("right corners") << 2 << QVector<bool> { false, true, false, true };
    QTest::newRow("top corners") << 3 << QVector<bool> { true, true, false, false };
}

void tst_PublicControlFunc::roundedRegions()
{
    QFETCH(int, function);
    QFETCH(QVector<bool>, rounded);

    using RegionFunction = QRegion (*)(const QRect&, int);
    const RegionFunction functions[] = { kelui::RoundedRect, kelui::RoundedLeftRect, kelui::RoundedRightRect, kelui::RoundedTopRect };
    const QRect rect(10, 20, 100, 50);
    const QRegion region = functions[function](rect, 8);

    // In the order of the flags in the rows. A rounded corner shows in that its outermost pixel is
    // not in the region.
    const QPoint corners[] = { rect.topLeft(), rect.topRight(), rect.bottomLeft(), rect.bottomRight() };
    for (int i = 0; i < 4; ++i)
        QCOMPARE(region.contains(corners[i]), !rounded.at(i));
    QVERIFY(region.contains(rect.center()));
    // The middles of the top and left edges must remain, so a region that is merely shrunk fails.
    QVERIFY(region.contains(QPoint(rect.center().x(), rect.top())));
    QVERIFY(region.contains(QPoint(rect.left(), rect.center().y())));
    QVERIFY(!region.contains(rect.bottomRight() + QPoint(1, 1)));
}

QTEST_MAIN(tst_PublicControlFunc)
#include "tst_PublicControlFunc.moc"
