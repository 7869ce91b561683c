/*
 * Qt Test suite for layouts made of a name, a split type, row and column stretches and a list of
 * placed elements, and for the functions that load, save and remove them in XML files. The file
 * tests write XML bytes into a temporary folder, call the function under test, then read the
 * result back as a set of configs keyed by split type, as an outline of the root's children, or as
 * raw bytes. Small helpers build the input and turn elements into short text, so one comparison
 * covers several fields. The test class shares only its temporary folder between tests;
 * data-driven tests write their file anew for each row.
 */
#include "WidgetLayout/LayoutElementConfig.h"

#include "Core/GenericDS.h"
#include "FileContent.h"
#include "FullDisk.h"
#include "RunFolderCopy.h"
#include "SiblingSteps.h"
#include "SpecialFiles.h"

#include "Core/File.h"

#include <QFile>
#include <QFileDevice>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTest>

using kelui::LayoutElementConfig;
using kelui::LayoutElementMgr;
using kelui::SplitTypeData;
using kelui::struLayoutElementData;

namespace {

// Doubles as the whole content of a test file that has a declaration but no root element.
const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n";

// Builds one ElementConfig with a fixed window size of 2, two rows ("1,1") and one column ("1"),
// the numbers that readsLayoutFile expects back. Name and items go in unescaped, so callers must
// pass text that is already valid XML.
QByteArray layout(int type, const QByteArray& name, const QByteArray& items)
{
    return "<ElementConfig><Name>" + name + "</Name><Type>" + QByteArray::number(type) + "</Type><WndSize>2</WndSize>"
        + "<RowStretch>1,1</RowStretch><ColumnStretch>1</ColumnStretch><ElementItems>" + items + "</ElementItems></ElementConfig>";
}

// Root children as "name" or "ElementConfig:type:name:child,child,...", in document order.
QStringList outline(const QString& path)
{
    kelui::GenericDS store;
    store.loadXML(path);
    QStringList result;
    for (int i = 0; i < store.GetChildrenCount(); ++i) {
        const kelui::GenericDS child = store.GetChild(i);
        // Other root children are kept by name alone, so a test can see where a saved layout
        // landed relative to them.
        if (child.GetName() != QLatin1String("ElementConfig")) {
            result << child.GetName();
            continue;
        }
        // The field names are listed in file order, so the expected strings also pin the order in
        // which a writer puts them.
        QStringList fields;
        for (int j = 0; j < child.GetChildrenCount(); ++j)
            fields << child.GetChild(j).GetName();
        // The three-argument arg() fills all markers in one pass, so a layout name that contains a
        // percent sign and a digit is not expanded again.
        result << QStringLiteral("ElementConfig:%1:%2:%3")
                      .arg(child.GetChildByName(QStringLiteral("Type")).GetValue(), child.GetChildByName(QStringLiteral("Name")).GetValue(),
                          fields.join(QLatin1Char(',')));
    }
    return result;
}

// Puts all six fields of an element into one string: type, id, (row,column), then row span x
// column span. The item { "QWidget", 9, 0, 1, 1, 1 } becomes "QWidget 9 (0,1) 1x1".
QString describe(const struLayoutElementData& item)
{
    return QStringLiteral("%1 %2 (%3,%4) %5x%6").arg(item.type).arg(item.id).arg(item.row).arg(item.column).arg(item.rowSpan).arg(item.columnSpan);
}

// One row with two columns, filled by two 1x1 elements. The ids 7 and 9 differ from the list
// positions 0 and 1, and the first type differs from the second, so a test can tell whether a
// writer keeps ids and types or rewrites them.
LayoutElementConfig twoCells(SplitTypeData::SplitType type, const QString& name)
{
    LayoutElementConfig config;
    config.SetLayoutName(name);
    config.SetLayoutSplitType(type);
    config.SetLayoutWndCount(2);
    config.SetLayoutRowstretch(QStringLiteral("1"));
    config.SetLayoutColumnstretch(QStringLiteral("1,1"));
    config.AddElementItem({ QStringLiteral("QSpacerItem"), 7, 0, 0, 1, 1 });
    config.AddElementItem({ QStringLiteral("QWidget"), 9, 0, 1, 1, 1 });
    return config;
}

}

class tst_LayoutElementConfig : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row; if it fails, Qt Test skips that function
    // instead of letting it work on a path that does not exist.
    void init() { QVERIFY(m_dir.isValid()); }

    void recordDefaultsAndItems()
    {
        const struLayoutElementData item;
        // A default element has an empty type, hence the leading space, and -1 in each number.
        QCOMPARE(describe(item), QStringLiteral(" -1 (-1,-1) -1x-1"));
        LayoutElementConfig config = twoCells(SplitTypeData::C_Split_1, QStringLiteral("a"));
        QCOMPARE(config.Size(), 2u);
        // Two elements have the indices 0 and 1; the first index past the end gives null.
        QVERIFY(!config.GetElementItem(2));
        // The virtual window count is the sum of row span times column span over the elements,
        // here 1x1 + 1x1 = 2.
        QCOMPARE(config.GetLayoutVirtualWndCount(), 2);
        // Removal closes the gap: the element with id 9 moves from index 1 to index 0.
        config.RemoveElementItem(0);
        QCOMPARE(describe(*config.GetElementItem(0)), QStringLiteral("QWidget 9 (0,1) 1x1"));
        // Clear empties the element list but leaves the layout's own settings, such as the name,
        // in place.
        config.Clear();
        QCOMPARE(config.Size(), 0u);
        QCOMPARE(config.GetLayoutName(), QStringLiteral("a"));
    }

    // A set holds at most one config for a split type. The configs are created with new and not
    // deleted here, and first is not touched again once second has taken its place.
    void setReplacesSameTypeAndKeepsOrder()
    {
        LayoutElementMgr set;
        auto* first = new LayoutElementConfig;
        first->SetLayoutSplitType(SplitTypeData::Cut_2_4);
        auto* other = new LayoutElementConfig;
        other->SetLayoutSplitType(SplitTypeData::Cut_3_9);
        auto* second = new LayoutElementConfig;
        second->SetLayoutSplitType(SplitTypeData::Cut_2_4);
        set.AddLayoutElementConfig(first);
        set.AddLayoutElementConfig(other);
        set.AddLayoutElementConfig(second);
        QVector<LayoutElementConfig*> configs;
        set.GetLayoutElementConfigs(configs);
        // The replacement goes to the end and does not inherit the old slot: first, other becomes
        // other, second.
        QCOMPARE(configs, (QVector<LayoutElementConfig*> { other, second }));
        set.DelLayoutElementConfig(SplitTypeData::Cut_3_9);
        QCOMPARE(set.Size(), 1);
        QVERIFY(!set.GetLayoutElementConfig(SplitTypeData::Cut_3_9));
    }

    void readsLayoutFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("read.xml"));
        // The root name is arbitrary, the Note child is no layout, and one element is called Cell
        // instead of Element; none of this may disturb the reading. Type 2 occurs twice, so the
        // later layout replaces the earlier one and ends up behind type 4.
        QVERIFY(writeAll(path,
            declaration + "<Anything><Note/>" + layout(2, "first", "<Element type=\"QWidget\" id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>")
                + layout(4, "other", "<Cell type=\"QSpacerItem\" row=\"1\" column=\"0\" columnSpan=\"1\"/>")
                + layout(2, "second", "<Element type=\"QWidget\" id=\"1\" row=\"1\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>") + "</Anything>"));
        LayoutElementMgr set;
        QVERIFY(kelui::LoadLayoutFile(path, set));
        QVector<LayoutElementConfig*> configs;
        set.GetLayoutElementConfigs(configs);
        QCOMPARE(configs.size(), 2);
        QCOMPARE(configs.at(0)->GetLayoutName(), QStringLiteral("other"));
        // The Cell has neither id nor rowSpan. Missing numbers read as 0, not as the -1 of a
        // default element, so its area is 0x1 and the virtual window count below is 0.
        QCOMPARE(describe(*configs.at(0)->GetElementItem(0)), QStringLiteral("QSpacerItem 0 (1,0) 0x1"));
        QCOMPARE(configs.at(0)->GetLayoutVirtualWndCount(), 0);
        QCOMPARE(configs.at(1)->GetLayoutName(), QStringLiteral("second"));
        QCOMPARE(configs.at(1)->GetLayoutWndCount(), 2);
        QCOMPARE(configs.at(1)->GetRowCount(), 2);
        QCOMPARE(configs.at(1)->GetColumnCount(), 1);

        // Found by fuzzing: a type no split type has was held in the enumeration.
        const QString unknown = m_dir.filePath(QStringLiteral("unknown.xml"));
        // The numbers 945, 6 and -1 match no split type. Such layouts are skipped one by one and
        // the load still succeeds, with an empty set.
        QVERIFY(writeAll(unknown, declaration + "<Root>" + layout(945, "beyond", "") + layout(6, "unnamed", "") + layout(-1, "negative", "") + "</Root>"));
        LayoutElementMgr none;
        QVERIFY(kelui::LoadLayoutFile(unknown, none));
        QCOMPARE(none.Size(), 0);

        LayoutElementMgr configurable;
        // With the third argument true, the same file loads successfully but neither type 2 nor
        // type 4 is taken into the set.
        QVERIFY(kelui::LoadLayoutFile(path, configurable, true));
        QCOMPARE(configurable.Size(), 0);
        // A missing file is a failure, unlike a file without usable layouts, and it leaves the two
        // configs already in the set untouched.
        QVERIFY(!kelui::LoadLayoutFile(m_dir.filePath(QStringLiteral("missing.xml")), set));
        QCOMPARE(set.Size(), 2);
    }

    // Each row gives the attributes of a second element and whether the loader keeps it. The
    // largest grid is 64x64: row and column must lie in 0 to 63, spans may not be negative, and
    // position plus span may not pass 64.
    void refusesElementsOutsideTheLargestGrid_data()
    {
        QTest::addColumn<QByteArray>("cell");
        QTest::addColumn<bool>("read");
        // At this row, adding the span of 1 would overflow an int, so the limit has to hold
        // without relying on that sum.
        QTest::newRow("row at int max") << QByteArray("row=\"2147483647\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"") << false;
        QTest::newRow("column at int max") << QByteArray("row=\"0\" column=\"2147483647\" rowSpan=\"1\" columnSpan=\"1\"") << false;
        QTest::newRow("row span 65536") << QByteArray("row=\"0\" column=\"0\" rowSpan=\"65536\" columnSpan=\"1\"") << false;
        QTest::newRow("column span 65536") << QByteArray("row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"65536\"") << false;
        QTest::newRow("negative row") << QByteArray("row=\"-1\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"") << false;
        QTest::newRow("negative span") << QByteArray("row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"-2147483648\"") << false;
        // 63 + 2 = 65 passes the limit of 64, while 63 + 1 = 64 in the next row just fits.
        QTest::newRow("span past the last row") << QByteArray("row=\"63\" column=\"0\" rowSpan=\"2\" columnSpan=\"1\"") << false;
        QTest::newRow("last cell of the largest grid") << QByteArray("row=\"63\" column=\"63\" rowSpan=\"1\" columnSpan=\"1\"") << true;
        QTest::newRow("whole largest grid") << QByteArray("row=\"0\" column=\"0\" rowSpan=\"64\" columnSpan=\"64\"") << true;
        QTest::newRow("missing spans read 0") << QByteArray("row=\"1\" column=\"0\"") << true;
        // With a span of 0 the sum is 64 and would pass, so the position has to be limited by
        // itself as well.
        QTest::newRow("row 64 without spans") << QByteArray("row=\"64\" column=\"0\"") << false;
        QTest::newRow("column 64 without spans") << QByteArray("row=\"0\" column=\"64\"") << false;
        QTest::newRow("row 63 and column 63 without spans") << QByteArray("row=\"63\" column=\"63\"") << true;
        // The text does not fit an int and converts to 0, so the element is kept, at row 0.
        QTest::newRow("number past int reads 0") << QByteArray("row=\"99999999999\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"") << true;
    }

    void refusesElementsOutsideTheLargestGrid()
    {
        QFETCH(QByteArray, cell);
        QFETCH(bool, read);
        const QString path = m_dir.filePath(QStringLiteral("cells.xml"));
        // The first element is valid in each row, which shows that a refused element is dropped
        // alone and the layout around it survives.
        QVERIFY(writeAll(path,
            declaration + "<Root>"
                + layout(201, "cells",
                    "<Element type=\"QWidget\" id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/><Element type=\"QWidget\" id=\"1\" " + cell
                        + "/>")
                + "</Root>"));
        LayoutElementMgr set;
        QVERIFY(kelui::LoadLayoutFile(path, set));
        LayoutElementConfig* config = set.GetLayoutElementConfig(SplitTypeData::C_Split_1);
        QVERIFY(config);
        QCOMPARE(config->Size(), read ? 2u : 1u);
        QCOMPARE(describe(*config->GetElementItem(0)), QStringLiteral("QWidget 0 (0,0) 1x1"));
        // Computed in 64 bits from the element as loaded. The whole largest grid gives 64 * 64 =
        // 4096, so 4097 with the first cell; missing spans give 0, so 1.
        const qint64 cells = read ? qint64(config->GetElementItem(1)->rowSpan) * config->GetElementItem(1)->columnSpan : 0;
        QCOMPARE(config->GetLayoutVirtualWndCount(), int(1 + cells));
    }

    // Guards against quadratic reading. A walk that restarts at the first sibling for each of 3000
    // children takes about 4.5 million steps, far above the limit of 300000 checked here.
    void largeFileIsReadInOneWalk()
    {
        constexpr int Elements = 3000;
        QByteArray items;
        for (int i = 0; i < Elements; ++i)
            items += "<Element type=\"QWidget\" id=\"" + QByteArray::number(i) + "\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>";
        QByteArray layouts;
        // These layouts have a type the loader skips, and the wanted one comes last, so both
        // loading and removing must pass all 3000 of them.
        for (int i = 0; i < Elements; ++i)
            layouts += layout(945, "beyond", "");
        const QString path = m_dir.filePath(QStringLiteral("large.xml"));
        QVERIFY(writeAll(path, declaration + "<Root>" + layouts + layout(201, "large", items) + "</Root>"));
        SiblingSteps::count() = 0;
        LayoutElementMgr set;
        QVERIFY(kelui::LoadLayoutFile(path, set));
        // Each layout holds nine elements, each element of the large one none.
        QVERIFY2(SiblingSteps::count() <= 10 * 10 * Elements, qPrintable(QString::number(SiblingSteps::count())));
        QCOMPARE(set.Size(), 1);
        QCOMPARE(set.GetLayoutElementConfig(SplitTypeData::C_Split_1)->Size(), unsigned(Elements));

        // The counter keeps adding up, so it is reset to measure the removal without the steps of
        // the load.
        SiblingSteps::count() = 0;
        bool removed = false;
        QVERIFY(kelui::RemoveLayoutFromFile(path, SplitTypeData::C_Split_1, &removed));
        QVERIFY(removed);
        QVERIFY2(SiblingSteps::count() <= 10 * 10 * Elements, qPrintable(QString::number(SiblingSteps::count())));
    }

    void virtualWindowCountStaysInRange()
    {
        LayoutElementConfig config;
        // AddElementItem takes spans that the file loader would refuse. 65536 * 65536 is 2^32, and
        // the second element makes it 4294967297; the count must stop at INT_MAX, where cutting it
        // to 32 bits would give 1.
        config.AddElementItem({ QStringLiteral("QWidget"), 0, 0, 0, 65536, 65536 });
        config.AddElementItem({ QStringLiteral("QWidget"), 1, 0, 0, 1, 1 });
        QCOMPARE(config.GetLayoutVirtualWndCount(), INT_MAX);
    }

    // The number of rows is the number of comma-separated parts in the stretch text; the column
    // stretch is "1" in each row, so there is one column. An element is placeable when it lies
    // wholly inside that grid and the grid is at most 64 rows.
    void placeableItems_data()
    {
        QTest::addColumn<QString>("rowStretch");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("rowSpan");
        QTest::addColumn<int>("columnSpan");
        QTest::addColumn<bool>("placeable");
        // Row 1 plus span 2 gives 3, exactly the number of rows.
        QTest::newRow("inside") << "1,1,1" << 1 << 0 << 2 << 1 << true;
        QTest::newRow("empty stretch is one row") << "" << 0 << 0 << 1 << 1 << true;
        QTest::newRow("negative row") << "1,1,1" << -1 << 0 << 1 << 1 << false;
        // Stricter than the file loader, which keeps an element with a span of 0.
        QTest::newRow("span below one") << "1,1,1" << 0 << 0 << 0 << 1 << false;
        QTest::newRow("past the last row") << "1,1,1" << 2 << 0 << 2 << 1 << false;
        QTest::newRow("huge span") << "1,1,1" << 1 << 0 << INT_MAX << 1 << false;
        QTest::newRow("past the last column") << "1,1,1" << 0 << 1 << 1 << 1 << false;
        // 64 commas separate 65 parts, one row too many; the 63 commas of the next row make 64
        // rows, and row 63 is the last of them.
        QTest::newRow("grid beyond 64") << QString(64, QLatin1Char(',')) << 0 << 0 << 1 << 1 << false;
        QTest::newRow("grid of 64") << QString(63, QLatin1Char(',')) << 63 << 0 << 1 << 1 << true;
    }

    void placeableItems()
    {
        QFETCH(QString, rowStretch);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, rowSpan);
        QFETCH(int, columnSpan);
        QFETCH(bool, placeable);
        LayoutElementConfig config;
        config.SetLayoutRowstretch(rowStretch);
        config.SetLayoutColumnstretch(QStringLiteral("1"));
        QCOMPARE(config.IsItemPlaceable({ QStringLiteral("QWidget"), 0, row, column, rowSpan, columnSpan }), placeable);
    }

    void savesCustomLayoutInPlace()
    {
        const QString path = m_dir.filePath(QStringLiteral("custom.xml"));
        QVERIFY(writeAll(path, declaration + "<Root>" + layout(203, "old", "<Element type=\"QWidget\" id=\"0\"/>") + "<Extra/></Root>"));
        // The last character takes four bytes in UTF-8 and does not exist in GB2312, the encoding
        // the file declares, so the name only survives the round trip if the writer copes with
        // such characters.
        const QString name = QString::fromUtf8("\xe5\xb8\x83\xe5\xb1\x80 \xf0\x9f\x98\x80");
        QVERIFY(kelui::SaveCustomLayoutToFile(path, twoCells(SplitTypeData::C_Split_3, name)));
        // A layout whose type is already in the file is replaced where it stands, so Extra still
        // follows it.
        QCOMPARE(outline(path),
            (QStringList {
                QStringLiteral("ElementConfig:203:%1:Name,Type,WndSize,RowStretch,ColumnStretch,ElementItems").arg(name), QStringLiteral("Extra") }));
        // No layout of type 201 exists yet, so this one is appended after Extra.
        QVERIFY(kelui::SaveCustomLayoutToFile(path, twoCells(SplitTypeData::C_Split_1, QStringLiteral("new"))));
        QCOMPARE(outline(path).last(), QStringLiteral("ElementConfig:201:new:Name,Type,WndSize,RowStretch,ColumnStretch,ElementItems"));

        LayoutElementMgr set;
        QVERIFY(kelui::LoadLayoutFile(path, set));
        LayoutElementConfig* saved = set.GetLayoutElementConfig(SplitTypeData::C_Split_3);
        QVERIFY(saved);
        QCOMPARE(saved->GetLayoutName(), name);
        QCOMPARE(saved->GetLayoutWndCount(), 2);
        // Saving a custom layout renumbers the elements by position, 7 to 0 and 9 to 1, and writes
        // the spacer as a QWidget.
        QCOMPARE(describe(*saved->GetElementItem(0)), QStringLiteral("QWidget 0 (0,0) 1x1"));
        QCOMPARE(describe(*saved->GetElementItem(1)), QStringLiteral("QWidget 1 (0,1) 1x1"));
    }

    void savesAsDestinationNumber()
    {
        const QString path = m_dir.filePath(QStringLiteral("saveas.xml"));
        QVERIFY(writeAll(path, declaration + "<Root>" + layout(202, "old", "") + layout(204, "kept", "") + "</Root>"));
        // The destination type decides both number and name: the config arrives named "400" and is
        // stored as type 202 with the name "202".
        QVERIFY(kelui::SaveLayoutToFileAs(path, twoCells(SplitTypeData::S_Temporary, QStringLiteral("400")), SplitTypeData::C_Split_2));
        // Unlike SaveCustomLayoutToFile, this drops the old 202 and adds the new one at the end,
        // behind 204.
        const QStringList expected { QStringLiteral("ElementConfig:204:kept:Name,Type,WndSize,RowStretch,ColumnStretch,ElementItems"),
            QStringLiteral("ElementConfig:202:202:Name,Type,WndSize,RowStretch,ColumnStretch,ElementItems") };
        QCOMPARE(outline(path), expected);
        LayoutElementMgr set;
        QVERIFY(kelui::LoadLayoutFile(path, set));
        // Element type and id are kept here, where the custom save would have written "QWidget 0".
        QCOMPARE(describe(*set.GetLayoutElementConfig(SplitTypeData::C_Split_2)->GetElementItem(0)), QStringLiteral("QSpacerItem 7 (0,0) 1x1"));
    }

    void removesFirstLayoutOfType()
    {
        const QString path = m_dir.filePath(QStringLiteral("remove.xml"));
        QVERIFY(writeAll(path, declaration + "<Root>" + layout(201, "a", "") + layout(205, "b", "") + "</Root>"));
        bool removed = false;
        QVERIFY(kelui::RemoveLayoutFromFile(path, SplitTypeData::C_Split_1, &removed));
        QVERIFY(removed);
        QCOMPARE(outline(path), QStringList { QStringLiteral("ElementConfig:205:b:Name,Type,WndSize,RowStretch,ColumnStretch,ElementItems") });
        const QByteArray before = readAll(path);
        // Finding nothing to remove counts as success. The flag is still true from the call above,
        // so reading false proves that the function resets it, and the file must stay the same
        // byte for byte.
        QVERIFY(kelui::RemoveLayoutFromFile(path, SplitTypeData::C_Split_3, &removed));
        QVERIFY(!removed);
        QCOMPARE(readAll(path), before);
        QVERIFY(!kelui::RemoveLayoutFromFile(m_dir.filePath(QStringLiteral("missing.xml")), SplitTypeData::C_Split_1));
    }

    void writersLeaveUnusableFilesAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("malformed") << QByteArray(declaration + "<Root><ElementConfig></Root>");
        QTest::newRow("declaration only") << declaration;
        QTest::newRow("empty") << QByteArray();
    }

    void writersLeaveUnusableFilesAlone()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath(QStringLiteral("unusable.xml"));
        QVERIFY(writeAll(path, content));
        // Both save functions need a root element to write into, so they report failure and leave
        // the bytes alone.
        QVERIFY(!kelui::SaveCustomLayoutToFile(path, twoCells(SplitTypeData::C_Split_1, QStringLiteral("a"))));
        QCOMPARE(readAll(path), content);
        QVERIFY(!kelui::SaveLayoutToFileAs(path, twoCells(SplitTypeData::S_Temporary, QStringLiteral("a")), SplitTypeData::C_Split_2));
        QCOMPARE(readAll(path), content);
        // Starts as true so that the check below shows the function sets it.
        bool removed = true;
        QVERIFY(kelui::RemoveLayoutFromFile(path, SplitTypeData::C_Split_1, &removed));
        QVERIFY(!removed);
        QCOMPARE(readAll(path), content);
        LayoutElementMgr set;
        // Content that cannot be parsed gives an empty set and still counts as loaded; only the
        // missing file in readsLayoutFile makes the load fail.
        QVERIFY(kelui::LoadLayoutFile(path, set));
        QCOMPARE(set.Size(), 0);
    }

    void readsAndWritesOnlyRegularFiles_data() { addSpecialFileRows(); }

    void readsAndWritesOnlyRegularFiles()
    {
        QFETCH(SpecialFile, kind);
        QFETCH(bool, read);
        const QString path = m_dir.filePath(QStringLiteral("kinds.xml"));
        const QByteArray content = declaration + "<Root>" + layout(201, "kept", "") + "</Root>";
        const SpecialFileAt special(kind, path, content, kelui::File::DocumentLimit, '\n');
        QVERIFY(special.isMade());
        LayoutElementMgr set;
        expectRefusal(kind, read, QStringLiteral("kinds.xml"));
        QCOMPARE(kelui::LoadLayoutFile(path, set), read);
        QCOMPARE(set.Size(), read ? 1 : 0);
        // The writers read the file first: what they cannot read stays as it is.
        expectRefusal(kind, read, QStringLiteral("kinds.xml"));
        QCOMPARE(kelui::SaveCustomLayoutToFile(path, twoCells(SplitTypeData::C_Split_2, QStringLiteral("b"))), read);
        // The link must still be a link: a save that swapped a regular file into its place would
        // fail here.
        if (kind == SpecialFile::DeviceLink)
            QVERIFY(QFileInfo(path).isSymLink());
        if (kind == SpecialFile::Fifo)
            QVERIFY(!QFileInfo(path).isFile());
    }

    // The folder takes no new file, the file itself may be written: it is rewritten in place when
    // the disk has room, and left whole when it has none.
    void writersInAFolderThatTakesNoNewFile_data()
    {
        QTest::addColumn<qint64>("room");
        QTest::addColumn<QByteArray>("report");
        // The file starts with type 201; the calls add 202, add 203 and remove 201, which leaves
        // 202,203.
        QTest::newRow("room on the disk") << qint64(-1) << QByteArray("saved, saved as, removed; types 202,203");
        QTest::newRow("a full disk") << qint64(0) << QByteArray("refused, refused, refused; the old content");
    }

    void writersInAFolderThatTakesNoNewFile()
    {
        QFETCH(qint64, room);
        QFETCH(QByteArray, report);
        QTemporaryDir locked(m_dir.filePath(QStringLiteral("lockedXXXXXX")));
        const QString path = locked.filePath(QStringLiteral("custom.xml"));
        const QByteArray content = declaration + "<Root>" + layout(201, "a", "") + "</Root>";
        QVERIFY(writeAll(path, content));
        // Without the write bit no file can be created in the folder, so custom.xml has to be
        // written before this call.
        QVERIFY(QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        ChildSettings settings;
        settings.fileSizeLimit = room;
        settings.boundByPermissions = true;
        // The three writers run in turn on the same file, each on what the one before left. Their
        // outcomes and the final state are returned as one text, which is compared once the folder
        // is writable again.
        const QByteArray answer = runInChild(settings, [&] {
            const bool saved = kelui::SaveCustomLayoutToFile(path, twoCells(SplitTypeData::C_Split_2, QStringLiteral("b")));
            const bool savedAs = kelui::SaveLayoutToFileAs(path, twoCells(SplitTypeData::S_Temporary, QStringLiteral("b")), SplitTypeData::C_Split_3);
            const bool removedOk = kelui::RemoveLayoutFromFile(path, SplitTypeData::C_Split_1);
            QByteArray result = QByteArray(saved ? "saved" : "refused") + (savedAs ? ", saved as" : ", refused") + (removedOk ? ", removed" : ", refused");
            if (readAll(path) == content)
                return result + "; the old content";
            LayoutElementMgr set;
            kelui::LoadLayoutFile(path, set);
            QVector<LayoutElementConfig*> configs;
            set.GetLayoutElementConfigs(configs);
            QByteArrayList types;
            for (const LayoutElementConfig* config : configs)
                types << QByteArray::number(int(config->GetLayoutSplitType()));
            return result + "; types " + types.join(',');
        });
        // Must come before QCOMPARE, which leaves the function on a mismatch; the temporary folder
        // cannot delete its file on destruction while the write bit is missing.
        QFile::setPermissions(locked.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(answer, report);
    }

    void runFolderShipsLayouts()
    {
        const QString folder = shippedSetting(QStringLiteral("WidgetLayout/"));
        LayoutElementMgr set;
        QVERIFY(kelui::LoadLayoutFile(folder + QStringLiteral("CustomWidgetLayout.xml"), set));
        // The shipped custom file starts without layouts but must have a root element, checked
        // below, because the save functions refuse a file without one.
        QCOMPARE(set.Size(), 0);
        kelui::GenericDS custom;
        QVERIFY(custom.loadXML(folder + QStringLiteral("CustomWidgetLayout.xml")));
        QVERIFY(!custom.GetName().isEmpty());
        QVERIFY(kelui::LoadLayoutFile(folder + QStringLiteral("StandardWidgetLayout.xml"), set));
        QVERIFY(kelui::LoadLayoutFile(folder + QStringLiteral("WideScreenWidgetLayout.xml"), set));
        // Both files load into the same set, where a repeated split type would replace the earlier
        // config. A count of 20 therefore means 20 different types.
        QCOMPARE(set.Size(), 20);
        QVector<LayoutElementConfig*> configs;
        set.GetLayoutElementConfigs(configs);
        for (LayoutElementConfig* config : qAsConst(configs)) {
            // The enumerator's last number is the window count its chooser icon shows.
            const QString name = QString::fromLatin1(QMetaEnum::fromType<SplitTypeData::SplitType>().valueToKey(config->GetLayoutSplitType()));
            QCOMPARE(config->GetLayoutName(), name);
            // The part after the last underscore is taken as the count: Cut_2_4 gives 4.
            QCOMPARE(config->GetLayoutWndCount(), name.section(QLatin1Char('_'), -1).toInt());
            // The areas of the elements must add up to the grid, for example to 4 in a 2x2 grid.
            // The loop below adds that each element lies inside it.
            QCOMPARE(config->GetLayoutVirtualWndCount(), config->GetRowCount() * config->GetColumnCount());
            for (unsigned int i = 0; i < config->Size(); ++i)
                QVERIFY2(config->IsItemPlaceable(*config->GetElementItem(i)), qPrintable(name));
        }
    }

private:
    // Created with the test object and deleted with its content when that object is destroyed.
    QTemporaryDir m_dir;
};

// Runs without a GUI application: widget types appear in these tests only as text, and no widget
// is created. The moc include that follows is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(tst_LayoutElementConfig)
#include "tst_LayoutElementConfig.moc"
