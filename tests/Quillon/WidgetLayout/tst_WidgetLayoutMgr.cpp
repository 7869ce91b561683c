/*
 * Checks how WidgetLayoutMgr turns layout records into a QGridLayout on a parent widget, and how
 * it finds, swaps, maximises and forgets the widgets placed there. init() writes a file of seven
 * small layouts and makes nine child widgets before each test function or data row; a test then
 * creates its own manager, calls Init() on it and reads the result back from the parent's layout.
 * The later tests pass in records and files with extreme rows and spans, which must neither reach
 * the grid nor upset the search for neighbours.
 */
#include "WidgetLayout/WidgetLayoutMgr.h"

#include <QFile>
#include <QGridLayout>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using kelui::LayoutElementConfig;
using kelui::SplitTypeData;
using kelui::WidgetLayoutMgr;

// Lets the neighbour tests pass a direction through addColumn() and QFETCH.
Q_DECLARE_METATYPE(kelui::WidgetLayoutMgr::Direction)

namespace {

// Builds one layout record whose cells fill the grid row by row: with three columns, item 5 lands
// in row 1, column 2. A negative item count stands for a full grid.
QByteArray gridLayout(int type, int rows, int columns, int wndSize, int items = -1)
{
    QByteArray cells;
    const int count = items < 0 ? rows * columns : items;
    for (int i = 0; i < count; ++i) {
        cells += "<Element type=\"QWidget\" id=\"" + QByteArray::number(i) + "\" row=\"" + QByteArray::number(i / columns) + "\" column=\""
            + QByteArray::number(i % columns) + "\" rowSpan=\"1\" columnSpan=\"1\"/>";
    }
    // Row r gets stretch r + 1, so four rows give "1,2,3,4". Distinct values let a test tell that
    // a stretch reached its own row.
    QByteArray rowStretch = "1";
    for (int i = 1; i < rows; ++i)
        rowStretch += "," + QByteArray::number(i + 1);
    // The type number doubles as the name. The column stretch is made of commas alone, one fewer
    // than the columns, so each of its entries is empty.
    return "<ElementConfig><Name>" + QByteArray::number(type) + "</Name><Type>" + QByteArray::number(type) + "</Type><WndSize>" + QByteArray::number(wndSize)
        + "</WndSize><RowStretch>" + rowStretch + "</RowStretch><ColumnStretch>" + QByteArray(columns - 1, ',') + "</ColumnStretch><ElementItems>" + cells
        + "</ElementItems></ElementConfig>";
}

// Puts a widget's cell into one comparable text such as "1,1 1x1", or "-" if the grid does not
// hold it.
QString position(QGridLayout* grid, QWidget* widget)
{
    const int index = grid->indexOf(widget);
    if (index < 0)
        return QStringLiteral("-");
    int row, column, rowSpan, columnSpan;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return QStringLiteral("%1,%2 %3x%4").arg(row).arg(column).arg(rowSpan).arg(columnSpan);
}

}

class tst_WidgetLayoutMgr : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("layouts.xml"));
        QFile file(m_path);
        // WriteOnly truncates, so a layout that an earlier test saved into this file is gone.
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Types 3 and 5 both have six windows, so that two layouts can tie for the smallest count.
        // 201 is the one custom layout.
        file.write("<?xml version=\"1.0\" encoding=\"GB2312\"?><Layouts>" + gridLayout(1, 1, 1, 1) + gridLayout(2, 2, 2, 4) + gridLayout(4, 3, 3, 9)
            + gridLayout(8, 4, 4, 16) + gridLayout(201, 2, 2, 4) + gridLayout(3, 2, 3, 6) + gridLayout(5, 2, 3, 6) + "</Layouts>");
        file.close();
        // Deletes the previous parent and with it the previous children, so the list has to be
        // cleared before it is filled again.
        m_parent.reset(new QWidget);
        m_widgets.clear();
        // Nine widgets fill the 3 by 3 layout exactly, leave a surplus for 2 by 2 and are too few
        // for 4 by 4.
        for (int i = 0; i < 9; ++i)
            m_widgets << new QWidget(m_parent.get());
    }

    void laysOutTypeAndHidesSurplus()
    {
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(m_path, m_parent.get(), m_widgets, SplitTypeData::Cut_2_4));
        auto* grid = qobject_cast<QGridLayout*>(m_parent->layout());
        QVERIFY(grid);
        QCOMPARE(grid->contentsMargins(), QMargins());
        QCOMPARE(grid->spacing(), 0);
        QCOMPARE(grid->count(), 4);
        QCOMPARE(position(grid, m_widgets.at(3)), QStringLiteral("1,1 1x1"));
        QCOMPARE(grid->rowStretch(1), 2);
        // isVisibleTo() tells whether a widget would appear if the parent were shown. The parent
        // is not shown here, so isVisible() would be false throughout.
        for (int i = 0; i < 9; ++i)
            QCOMPARE(m_widgets.at(i)->isVisibleTo(m_parent.get()), i < 4);
        QList<QWidget*> layoutWidgets;
        manager.GetLayoutWidgets(layoutWidgets);
        QCOMPARE(layoutWidgets, m_widgets.mid(0, 4));
    }

    // One unreadable file fails the whole Init(). The layouts of the first file, which is fine,
    // are dropped as well, and neither widgets nor a grid are left behind.
    void initFailsAndClearsOnMissingFile()
    {
        WidgetLayoutMgr manager;
        QVERIFY(!manager.Init(QStringList { m_path, m_dir.filePath(QStringLiteral("missing.xml")) }, m_parent.get(), m_widgets, SplitTypeData::Cut_2_4));
        QVERIFY(!manager.GetLayoutElementConfig(SplitTypeData::Cut_2_4));
        QVERIFY(!manager.GetWidget(0));
        QVERIFY(!m_parent->layout());
    }

    void reDisplayRebuildsOnlyWhenNeeded()
    {
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(m_path, m_parent.get(), m_widgets, SplitTypeData::Cut_2_4));
        // A QPointer turns null when its object is deleted. Comparing plain addresses could be
        // misled by a new layout placed where the old one was.
        QPointer<QLayout> layout = m_parent->layout();
        // Asking again for the standard layout on show keeps the existing grid object.
        QVERIFY(manager.ReDisplay(SplitTypeData::Cut_2_4));
        QCOMPARE(m_parent->layout(), layout.data());
        QVERIFY(manager.ReDisplay(SplitTypeData::C_Split_1));
        QVERIFY(!layout);
        layout = m_parent->layout();
        // A custom type is rebuilt even when it is already on show, unlike the standard type
        // above.
        QVERIFY(manager.ReDisplay(SplitTypeData::C_Split_1));
        QVERIFY(!layout);
        layout = m_parent->layout();
        QVERIFY(!manager.ReDisplay(SplitTypeData::Cut_6_36));
        // The call fails because no such layout is loaded, yet the type asked for is recorded
        // while the old grid stays. GetSplitType() may therefore differ from what is on show.
        QCOMPARE(manager.GetSplitType(), SplitTypeData::Cut_6_36);
        QCOMPARE(m_parent->layout(), layout.data());
    }

    // Four widgets for sixteen cells: placing stops where the widgets run out, but the stretches
    // are still set for all four rows, as row 3 with its 4 shows.
    void placesUpToFirstMissingWidget()
    {
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(m_path, m_parent.get(), m_widgets.mid(0, 4), SplitTypeData::Cut_4_16));
        auto* grid = qobject_cast<QGridLayout*>(m_parent->layout());
        QCOMPARE(grid->count(), 4);
        QCOMPARE(grid->rowStretch(3), 4);
    }

    void maximisesAndReturns()
    {
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(m_path, m_parent.get(), m_widgets, SplitTypeData::Cut_3_9));
        manager.ShowMaximized(m_widgets.at(4));
        QVERIFY(manager.GetMaxState());
        auto* grid = qobject_cast<QGridLayout*>(m_parent->layout());
        // The widget leaves cell 1,1 and becomes the sole item, at 0,0; ShowNormal() brings back
        // all nine.
        QCOMPARE(grid->count(), 1);
        QCOMPARE(position(grid, m_widgets.at(4)), QStringLiteral("0,0 1x1"));
        m_parent->show();
        QVERIFY(manager.Maximized(m_widgets.at(4)));
        QVERIFY(!manager.Maximized(m_widgets.at(0)));
        manager.ShowNormal();
        QVERIFY(!manager.GetMaxState());
        QCOMPARE(qobject_cast<QGridLayout*>(m_parent->layout())->count(), 9);

        QVERIFY(manager.ReDisplay(SplitTypeData::Cut_1_1));
        // With a single window there is nothing to enlarge, so going to maximum and back must
        // leave the same grid object in place.
        QPointer<QLayout> single = m_parent->layout();
        manager.ShowMaximized(m_widgets.at(0));
        manager.ShowNormal();
        QVERIFY(!manager.GetMaxState());
        QCOMPARE(m_parent->layout(), single.data());
    }

    void switchesAndResets()
    {
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(m_path, m_parent.get(), m_widgets, SplitTypeData::Cut_2_4));
        QVERIFY(manager.SwitchDisplay(m_widgets.at(0), m_widgets.at(3)));
        auto* grid = qobject_cast<QGridLayout*>(m_parent->layout());
        QCOMPARE(position(grid, m_widgets.at(3)), QStringLiteral("0,0 1x1"));
        // IndexOf() follows the current order, so after the swap widget 0 is found at 3.
        QCOMPARE(manager.IndexOf(m_widgets.at(0)), 3);

        QWidget stranger;
        QPointer<QLayout> layout = m_parent->layout();
        // An unknown widget or an index out of range is refused, and the checks below confirm that
        // grid and order stay as they were.
        QVERIFY(!manager.SwitchDisplay(&stranger, m_widgets.at(1)));
        QVERIFY(!manager.SwitchDisplay(1, 42));
        // An unknown widget gives 0, the same answer as for the first widget, so the result does
        // not prove that a widget is managed.
        QCOMPARE(manager.IndexOf(&stranger), 0);
        QCOMPARE(m_parent->layout(), layout.data());
        QCOMPARE(manager.GetWidget(0), m_widgets.at(3));

        manager.ResetSwitch();
        QCOMPARE(position(qobject_cast<QGridLayout*>(m_parent->layout()), m_widgets.at(0)), QStringLiteral("0,0 1x1"));
    }

    // In the 3 by 3 grid, widget i stands in row i / 3, column i % 3, so moving up from 4 gives 1.
    // Previous and Next wrap between 0 and 8, while Up and Down at an edge return the widget
    // itself.
    void neighbours_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<WidgetLayoutMgr::Direction>("direction");
        QTest::addColumn<int>("to");
        QTest::newRow("previous wraps") << 0 << WidgetLayoutMgr::Previous << 8;
        QTest::newRow("next wraps") << 8 << WidgetLayoutMgr::Next << 0;
        QTest::newRow("next") << 3 << WidgetLayoutMgr::Next << 4;
        QTest::newRow("up at top edge") << 1 << WidgetLayoutMgr::Up << 1;
        QTest::newRow("up") << 4 << WidgetLayoutMgr::Up << 1;
        QTest::newRow("down") << 1 << WidgetLayoutMgr::Down << 4;
        QTest::newRow("down at bottom edge") << 7 << WidgetLayoutMgr::Down << 7;
    }

    void neighbours()
    {
        QFETCH(int, from);
        QFETCH(WidgetLayoutMgr::Direction, direction);
        QFETCH(int, to);
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(m_path, m_parent.get(), m_widgets, SplitTypeData::Cut_3_9));
        QCOMPARE(manager.GetWidget(m_widgets.at(from), direction), m_widgets.at(to));
    }

    // The range includes both ends and the smallest window count within it wins: 5 to 9 admits 6
    // and 9, so the six-window layout is chosen. A reversed range or one without a match gives
    // S_NULL.
    void suitableType_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<SplitTypeData::SplitType>("expected");
        QTest::newRow("fewest in range, first of equal") << 5 << 9 << SplitTypeData::Cut_3_6;
        QTest::newRow("exact") << 9 << 9 << SplitTypeData::Cut_3_9;
        QTest::newRow("reversed range") << 9 << 5 << SplitTypeData::S_NULL;
        QTest::newRow("none in range") << 10 << 15 << SplitTypeData::S_NULL;
        // The extreme ends would break a search that did arithmetic on them.
        QTest::newRow("whole int range") << INT_MIN << INT_MAX << SplitTypeData::Cut_2_4;
    }

    void suitableType()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(SplitTypeData::SplitType, expected);
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(m_path, m_parent.get(), m_widgets, SplitTypeData::Cut_2_4));
        const QVector<SplitTypeData::SplitType> types { SplitTypeData::Cut_2_4, SplitTypeData::Cut_3_9, SplitTypeData::Cut_3_6, SplitTypeData::Cut_4_8 };
        QCOMPARE(manager.GetSuitableLayoutType(min, max, types), expected);
    }

    void forgetsDeletedWidgets()
    {
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(m_path, m_parent.get(), m_widgets, SplitTypeData::Cut_3_9));
        // The parent drops a child that is deleted directly, so it is not deleted a second time
        // later.
        delete m_widgets.at(1);
        QList<QWidget*> all;
        manager.GetAllWidgets(all);
        QCOMPARE(all.size(), 8);
        // The deleted widget leaves a gap at index 1 and the later ones do not move up. The swap
        // is therefore refused, and the four-cell layout below stops after widget 0.
        QVERIFY(!manager.SwitchDisplay(0, 1));
        QVERIFY(manager.ReDisplay(SplitTypeData::C_Split_1));
        QCOMPARE(qobject_cast<QGridLayout*>(m_parent->layout())->count(), 1);
    }

    void temporaryLayoutReplacesAndRefusesHeldRecord()
    {
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(m_path, m_parent.get(), m_widgets, SplitTypeData::Cut_2_4));
        QVERIFY(!manager.ReDisplay(static_cast<LayoutElementConfig*>(nullptr)));
        auto* first = new LayoutElementConfig;
        first->SetLayoutWndCount(1);
        first->AddElementItem({ QStringLiteral("QWidget"), 0, 0, 0, 1, 1 });
        QVERIFY(manager.ReDisplay(first));
        // Copied before the next ReDisplay() replaces the first record, while that one can still
        // be read.
        auto* second = new LayoutElementConfig(*first);
        second->AddElementItem({ QStringLiteral("QSpacerItem"), -1, 0, 0, 1, 1 });
        QVERIFY(manager.ReDisplay(second));
        // The manager keeps the very object it was given, so the pointers can be compared.
        QCOMPARE(manager.GetLayoutElementConfig(SplitTypeData::S_Temporary), second);
        // Neither record was given a name here; the lookup answers with a number instead, as it
        // does with 202 for the saved copy below.
        QCOMPARE(manager.GetLayoutNameByType(SplitTypeData::S_Temporary), QStringLiteral("400"));
        // Passing the record already held must not be treated as a replacement by a new one: the
        // call is refused and the record stays in place.
        QVERIFY(!manager.ReDisplay(second));
        QCOMPARE(manager.GetLayoutElementConfig(SplitTypeData::S_Temporary), second);

        QVERIFY(manager.CustomLayoutConfigSaveAs(SplitTypeData::S_Temporary, SplitTypeData::C_Split_2, m_path));
        // Saving a standard layout as a custom one is refused. The list after the reload confirms
        // it: 201 from init() and the newly saved 202, but no 203.
        QVERIFY(!manager.CustomLayoutConfigSaveAs(SplitTypeData::Cut_2_4, SplitTypeData::C_Split_3, m_path));
        QVERIFY(manager.ReLoadCustomLayout(m_path));
        QVector<SplitTypeData::SplitType> custom;
        manager.GetCustomLayoutType(custom);
        QCOMPARE(custom, (QVector<SplitTypeData::SplitType> { SplitTypeData::C_Split_1, SplitTypeData::C_Split_2 }));
        QCOMPARE(manager.GetLayoutNameByType(SplitTypeData::C_Split_2), QStringLiteral("202"));
    }

    void refusesCraftedItems()
    {
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(m_path, m_parent.get(), m_widgets, SplitTypeData::Cut_2_4));
        auto* config = new LayoutElementConfig;
        config->SetLayoutWndCount(3);
        config->SetLayoutRowstretch(QStringLiteral("1,1"));
        config->AddElementItem({ QStringLiteral("QWidget"), 0, 0, 0, 1, 1 });
        // A negative row and a span of a million rows are both refused, one cell at a time, so the
        // first item is still placed.
        config->AddElementItem({ QStringLiteral("QWidget"), 1, -1, 0, 1, 1 });
        config->AddElementItem({ QStringLiteral("QWidget"), 2, 1, 0, 1000000, 1 });
        QVERIFY(manager.ReDisplay(config));
        auto* grid = qobject_cast<QGridLayout*>(m_parent->layout());
        QCOMPARE(grid->count(), 1);
        // The two rows come from the stretch "1,1"; the refused span must not add to them.
        QCOMPARE(grid->rowCount(), 2);
        QVERIFY(!m_widgets.at(1)->isVisibleTo(m_parent.get()));
        QVERIFY(!m_widgets.at(2)->isVisibleTo(m_parent.get()));
        // Refused cells are skipped while placing, not taken out of the record.
        QCOMPARE(config->Size(), 3u);

        auto* huge = new LayoutElementConfig;
        // QGridLayout grows its storage up to the highest row it is told about, so both the long
        // stretch list and row 90000 have to be stopped beforehand. The one row found afterwards
        // is what an empty grid reports.
        huge->SetLayoutRowstretch(QString(100000, QLatin1Char(',')));
        huge->AddElementItem({ QStringLiteral("QWidget"), 0, 90000, 0, 1, 1 });
        QVERIFY(manager.ReDisplay(huge));
        QCOMPARE(qobject_cast<QGridLayout*>(m_parent->layout())->rowCount(), 1);
    }

    // In the first case the other widget starts at INT_MAX with a span of 2. Wrapped around, its
    // end would be INT_MIN + 1, exactly the row of the widget asked about.
    void neighboursOfCraftedCells_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("rowSpan");
        QTest::addColumn<int>("otherRow");
        QTest::addColumn<WidgetLayoutMgr::Direction>("direction");
        // Each pair of rows would meet if the sum of a row and its span wrapped around.
        QTest::newRow("up past int max") << INT_MIN + 1 << 1 << INT_MAX << WidgetLayoutMgr::Up;
        // INT_MAX plus 2 would wrap to INT_MIN + 1, the other widget's row.
        QTest::newRow("down past int max") << INT_MAX << 2 << INT_MIN + 1 << WidgetLayoutMgr::Down;
        // INT_MIN plus -1 would wrap to INT_MAX, again the other widget's row.
        QTest::newRow("down below int min") << INT_MIN << -1 << INT_MAX << WidgetLayoutMgr::Down;
    }

    void neighboursOfCraftedCells()
    {
        QFETCH(int, row);
        QFETCH(int, rowSpan);
        QFETCH(int, otherRow);
        QFETCH(WidgetLayoutMgr::Direction, direction);
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(m_path, m_parent.get(), m_widgets, SplitTypeData::Cut_2_4));
        auto* config = new LayoutElementConfig;
        config->AddElementItem({ QStringLiteral("QWidget"), 0, row, 0, rowSpan, 1 });
        config->AddElementItem({ QStringLiteral("QWidget"), 1, otherRow, 0, 2, 1 });
        QVERIFY(manager.ReDisplay(config));
        // Getting the same widget back means that no neighbour was found, as at the edge of an
        // ordinary grid.
        QCOMPARE(manager.GetWidget(m_widgets.at(0), direction), m_widgets.at(0));
    }

    void refusesFileCellsBeyondTheLargestGrid()
    {
        const QString path = m_dir.filePath(QStringLiteral("crafted.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The second element sits at INT_MAX. The third spans 65536 by 65536 cells, and that
        // product, 2 to the power of 32, would come out as 0 in 32 bits.
        file.write("<?xml version=\"1.0\" encoding=\"GB2312\"?><Layouts><ElementConfig><Type>2</Type><WndSize>3</WndSize><RowStretch>1</RowStretch>"
                   "<ColumnStretch>1</ColumnStretch><ElementItems>"
                   "<Element type=\"QWidget\" id=\"0\" row=\"0\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>"
                   "<Element type=\"QWidget\" id=\"1\" row=\"2147483647\" column=\"0\" rowSpan=\"1\" columnSpan=\"1\"/>"
                   "<Element type=\"QSpacerItem\" row=\"0\" column=\"0\" rowSpan=\"65536\" columnSpan=\"65536\"/>"
                   "</ElementItems></ElementConfig></Layouts>");
        file.close();
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(path, m_parent.get(), m_widgets, SplitTypeData::Cut_2_4));
        // Cells read from a file are dropped while loading, so the record itself holds one item,
        // unlike a record passed to ReDisplay(), which keeps its refused items.
        QCOMPARE(manager.GetLayoutElementConfig(SplitTypeData::Cut_2_4)->Size(), 1u);
        // The count follows the element that was kept, not the 3 written in WndSize.
        QCOMPARE(manager.GetVirtualWndCountByType(SplitTypeData::Cut_2_4), 1);
        QCOMPARE(manager.GetWidget(m_widgets.at(0), WidgetLayoutMgr::Down), m_widgets.at(0));
        // Widget 1 has no cell in this layout, so the answer is null; a widget that has a cell but
        // no neighbour gets itself back, as in the line before.
        QCOMPARE(manager.GetWidget(m_widgets.at(1), WidgetLayoutMgr::Up), nullptr);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    // Owns the widgets listed below as their parent. The managers are local to the tests and are
    // gone before it is replaced.
    std::unique_ptr<QWidget> m_parent;
    QList<QWidget*> m_widgets;
};

QTEST_MAIN(tst_WidgetLayoutMgr)
#include "tst_WidgetLayoutMgr.moc"
