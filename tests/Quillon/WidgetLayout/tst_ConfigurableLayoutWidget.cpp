/*
 * Exercises a ConfigurableLayoutWidget of fixed size: how it builds, merges, splits and paints
 * cells, and how it reads and writes its layout file. Fixture text is written to one path, Init
 * reads it into records, LoadLayoutElementConfig turns a record into cells, drags and
 * ExecOpeartion change them, and Save writes them back. Merging works on the last drag, so a drag
 * has to come first, and the window has to be exposed before a drag is sent. Each test gets a new
 * grid, but the directory and file are shared, so what one test writes is still there for the
 * next.
 */
#include "WidgetLayout/CustomLayout/ConfigurableLayoutWidget.h"

#include "FileContent.h"
#include "LayoutFixtures.h"
#include "WidgetLayout/LayoutElementConfig.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <algorithm>

using kelui::ConfigurableLayoutWidget;
using kelui::LayoutConfigStruct;
using kelui::RectData;
using kelui::SplitTypeData;
using namespace layoutfixture;

namespace {

// After the 2 pixels taken off each dimension, 674 by 448 remain. Three columns and rows give
// cells of 224 by 149, four give 168 by 112, and the remainder of the division stays unused at the
// right and bottom.
const QSize gridSize(676, 450);

// Sorted cells, "row,column" for a unit cell and "row,column RxC" for a merged one.
QString describe(QVector<RectData> cells)
{
    std::stable_sort(cells.begin(), cells.end());
    QStringList parts;
    for (const RectData& cell : qAsConst(cells)) {
        parts << (cell.merged ? QStringLiteral("%1,%2 %3x%4").arg(cell.row).arg(cell.column).arg(cell.rowSpan).arg(cell.columnSpan)
                              : QStringLiteral("%1,%2").arg(cell.row).arg(cell.column));
    }
    return parts.join(QStringLiteral("; "));
}

// Keeps the order in which the grid holds its records and joins them as "type:name", for example
// "203:Third 201:First". A record without a name ends in the colon.
QString layoutNames(ConfigurableLayoutWidget& grid)
{
    QVector<LayoutConfigStruct> configs;
    grid.GetCustomLayoutConfigs(configs);
    QStringList names;
    for (const LayoutConfigStruct& config : qAsConst(configs))
        names << QStringLiteral("%1:%2").arg(config.enumSplitType).arg(config.strName);
    return names.join(QLatin1Char(' '));
}

// In a grid of 3 by 3, cell 1,1 gives (1 + 224 + 112, 1 + 149 + 74) = (337, 224). It divides by
// the grid's current counts, so the grid must have its rows and columns first.
QPoint centre(const ConfigurableLayoutWidget& grid, int row, int column)
{
    const int width = (gridSize.width() - 2) / grid.GetColumnCount();
    const int height = (gridSize.height() - 2) / grid.GetRowCount();
    return QPoint(1 + column * width + width / 2, 1 + row * height + height / 2);
}

// A drag with the real mouse path through the window: press, one move, release.
void drag(QWindow* window, const QPoint& from, const QPoint& to)
{
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, from);
    // This move carries the end of the selection, since the grid does not use the point of the
    // release. Without it the drag would lose its second cell.
    QTest::mouseMove(window, to);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, to);
}

// Turns "row,column" into a point with the column as x and the row as y: "0,2" gives (2, 0).
// Callers therefore pass y() where centre expects the row.
QPoint cellOf(const QByteArray& text)
{
    const QList<QByteArray> parts = text.split(',');
    return QPoint(parts.value(1).toInt(), parts.value(0).toInt());
}

}

class tst_ConfigurableLayoutWidget : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row, so no selection, cells or
    // records carry over.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("CustomWidgetLayout.xml"));
        m_grid.reset(new ConfigurableLayoutWidget);
        m_grid->setFixedSize(gridSize);
    }

    void freshGridCellsAndSignal()
    {
        QSignalSpy rowColChanged(m_grid.get(), &ConfigurableLayoutWidget::SignalRowColChanged);
        QVERIFY(rowColChanged.isValid());
        m_grid->SetRowColParam(3, 3);
        QCOMPARE(rowColChanged.count(), 1);
        // takeFirst also empties the spy, so the counts of 0 below refer to signals sent since
        // then.
        QCOMPARE(rowColChanged.takeFirst(), (QVariantList { 3, 3 }));
        const QVector<RectData> cells = m_grid->GetCells();
        QCOMPARE(cells.size(), 9);
        QCOMPARE(cells.first().rect, QRect(1, 1, 224, 149));
        // The last cell starts at 1 + 2 * 224 = 449 and 1 + 2 * 149 = 299.
        QCOMPARE(cells.last().rect, QRect(449, 299, 224, 149));
        QVERIFY(!m_grid->IsChanged());

        // Asking for the size the grid already has must not emit.
        m_grid->SetRowColParam(3, 3);
        QCOMPARE(rowColChanged.count(), 0);
        m_grid->SetRowColParam(4, 4);
        QCOMPARE(rowColChanged.takeFirst(), (QVariantList { 4, 4 }));
        QCOMPARE(m_grid->GetCells().size(), 16);
        QVERIFY(!m_grid->IsChanged());

        // Width stands for rows and height for columns. Zero, a negative count and 65, one past
        // the limit of 64, must leave the grid of 4 by 4 and emit nothing.
        for (const QSize& refused : { QSize(0, 3), QSize(3, -1), QSize(65, 3) })
            m_grid->SetRowColParam(refused.width(), refused.height());
        QCOMPARE(m_grid->GetRowCount(), 4);
        QCOMPARE(m_grid->GetCells().size(), 16);
        QCOMPARE(rowColChanged.count(), 0);
    }

    // Scripts run on a grid of 3 by 3, with steps separated by "; " and cells written as
    // "row,column". The expected cells use the form that describe produces.
    void mergeSequences_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("cells");
        QTest::addColumn<bool>("changed");
        // d: drag from cell to cell, c: press and release on a cell, m: Merge, u: Undo Merge.
        QTest::newRow("merge two by two") << "d 0,0 1,1; m"
                                          << "0,0 2x2; 0,2; 1,2; 2,0; 2,1; 2,2" << true;
        QTest::newRow("drag upwards merges the same") << "d 1,1 0,0; m"
                                                      << "0,0 2x2; 0,2; 1,2; 2,0; 2,1; 2,2" << true;
        // The second drag covers cell 1,1 of the merged 2x2, so that cell first falls back into
        // four units. Then 1,1 and 1,2 merge, and 0,0, 0,1 and 1,0 stay single.
        QTest::newRow("merge splits a partly covered cell") << "d 0,0 1,1; m; d 1,1 1,2; m"
                                                            << "0,0; 0,1; 0,2; 1,0; 1,1 1x2; 2,0; 2,1; 2,2" << true;
        QTest::newRow("merge over a whole merged cell") << "d 0,0 0,1; m; d 0,0 2,2; m"
                                                        << "0,0 3x3" << true;
        // The drag covers half of the merged cell, yet the whole of it splits. The grid is back to
        // nine unit cells, so it no longer counts as changed.
        QTest::newRow("undo merge splits every touched cell") << "d 0,0 1,1; m; d 0,0 0,1; u"
                                                              << "0,0; 0,1; 0,2; 1,0; 1,1; 1,2; 2,0; 2,1; 2,2" << false;
        // The last drag touches the 1x2 at 0,0 but not the one at 2,1, which stays merged and
        // keeps the grid changed.
        QTest::newRow("undo merge keeps untouched merges") << "d 0,0 0,1; m; d 2,1 2,2; m; d 0,0 1,0; u"
                                                           << "0,0; 0,1; 0,2; 1,0; 1,1; 1,2; 2,0; 2,1 1x2" << true;
        QTest::newRow("one cell merges nothing") << "c 1,1; m"
                                                 << "0,0; 0,1; 0,2; 1,0; 1,1; 1,2; 2,0; 2,1; 2,2" << false;
        // The first merge uses up the selection, so neither the second merge nor the undo after it
        // has cells to work on.
        QTest::newRow("second merge without drag changes nothing") << "d 0,0 0,1; m; m; u"
                                                                   << "0,0 1x2; 0,2; 1,0; 1,1; 1,2; 2,0; 2,1; 2,2" << true;
    }

    void mergeSequences()
    {
        QFETCH(QString, script);
        m_grid->SetRowColParam(3, 3);
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
        QWindow* window = m_grid->windowHandle();
        for (const QString& step : script.split(QStringLiteral("; "))) {
            const QList<QByteArray> words = step.toLatin1().split(' ');
            if (words.first() == "d") {
                const QPoint from = cellOf(words.at(1));
                const QPoint to = cellOf(words.at(2));
                drag(window, centre(*m_grid, from.y(), from.x()), centre(*m_grid, to.y(), to.x()));
            } else if (words.first() == "c") {
                const QPoint cell = cellOf(words.at(1));
                // A click is a drag that starts and ends at the same point.
                drag(window, centre(*m_grid, cell.y(), cell.x()), centre(*m_grid, cell.y(), cell.x()));
            } else {
                // Every letter other than d, c and m ends up as Undo Merge, so a mistyped step
                // would not be reported.
                m_grid->ExecOpeartion(words.first() == "m" ? ConfigurableLayoutWidget::Merge : ConfigurableLayoutWidget::UndoMerge);
            }
        }
        QTEST(describe(m_grid->GetCells()), "cells");
        QTEST(m_grid->IsChanged(), "changed");
        for (const RectData& cell : m_grid->GetCells()) {
            // The rectangle has to follow from position and span: a 1x2 at 1,1 covers QRect(225,
            // 150, 448, 149).
            const QRect expected(1 + cell.column * 224, 1 + cell.row * 149, cell.columnSpan * 224, cell.rowSpan * 149);
            QCOMPARE(cell.rect, expected);
        }
    }

    void movesNearTheEdgeDoNotCountAndReleaseIsNotUsed()
    {
        m_grid->SetRowColParam(3, 3);
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
        QWindow* window = m_grid->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, centre(*m_grid, 0, 0));
        QTest::mouseMove(window, centre(*m_grid, 0, 1));
        // Within 20 pixels of the right edge: ignored, the last counted point stays in cell (0, 1);
        // the release there, in cell (2, 2), is not used either.
        const QPoint nearEdge(gridSize.width() - 15, centre(*m_grid, 2, 2).y());
        // The point is (661, 373), 15 pixels from the right edge and inside cell 2,2. Had the move
        // counted, the merge below would give one cell of 3x3 instead of 1x2.
        QTest::mouseMove(window, nearEdge);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, nearEdge);
        m_grid->ExecOpeartion(ConfigurableLayoutWidget::Merge);
        QCOMPARE(describe(m_grid->GetCells()), QStringLiteral("0,0 1x2; 0,2; 1,0; 1,1; 1,2; 2,0; 2,1; 2,2"));
    }

    void paintsCellsAndSelection()
    {
        m_grid->SetRowColParam(3, 3);
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
        drag(m_grid->windowHandle(), centre(*m_grid, 0, 0), centre(*m_grid, 1, 1));
        // The coordinates below are the widget's own, which match the image's pixels at a device
        // pixel ratio of 1.
        const QImage image = m_grid->grab().toImage();
        QCOMPARE(image.pixelColor(centre(*m_grid, 2, 2)), QColor(49, 49, 49));
        // 299 is the first pixel row of the third row of cells, where the grid line shows instead
        // of the cell's fill.
        QCOMPARE(image.pixelColor(QPoint(centre(*m_grid, 2, 2).x(), 299)), QColor(35, 35, 35));
        // The selection's outline runs along the top of the two cells.
        QCOMPARE(image.pixelColor(QPoint(centre(*m_grid, 0, 1).x(), 1)), QColor(213, 65, 65));
        // Column 2 lies outside the selection, so the same pixel row shows the plain grid line
        // there.
        QCOMPARE(image.pixelColor(QPoint(centre(*m_grid, 0, 2).x(), 1)), QColor(35, 35, 35));
    }

    void initReadsOnlyConfigurableLayouts()
    {
        QVERIFY(!m_grid->Init(QString()));
        // Relies on the file not existing yet, so this test has to run before those that write to
        // the shared path.
        QVERIFY(!m_grid->Init(m_path));
        QVERIFY(writeAll(m_path,
            file(layout(203, "Third", 3, 3, unitCells(3, 3)) + layout(4, "Standard", 3, 3, unitCells(3, 3)) + layout(201, "First", 4, 4, unitCells(4, 4)))));
        QVERIFY(m_grid->Init(m_path));
        // Type 4 is left out, and the other two keep the order of the file rather than that of
        // their numbers.
        QCOMPARE(layoutNames(*m_grid), QStringLiteral("203:Third 201:First"));
        // Init fills the records alone; cells appear once a layout is loaded.
        QVERIFY(m_grid->GetCells().isEmpty());
    }

    void loadsStoredLayoutUnchanged()
    {
        QVERIFY(writeAll(m_path, file(layout(202, "Four", 4, 4, { "0,0,2,2", "0,2,1,2", "1,2,1,1", "1,3,1,1", "2,0,2,4" }))));
        QVERIFY(m_grid->Init(m_path));
        // Created after Init, so the single signal counted below comes from the load.
        QSignalSpy rowColChanged(m_grid.get(), &ConfigurableLayoutWidget::SignalRowColChanged);
        m_grid->LoadLayoutElementConfig(SplitTypeData::C_Split_2);
        QCOMPARE(rowColChanged.count(), 1);
        QCOMPARE(rowColChanged.takeFirst(), (QVariantList { 4, 4 }));
        QCOMPARE(describe(m_grid->GetCells()), QStringLiteral("0,0 2x2; 0,2 1x2; 1,2; 1,3; 2,0 2x4"));
        // In a grid of 4 by 4 a 2x2 cell measures 2 * 168 = 336 by 2 * 112 = 224.
        QCOMPARE(m_grid->GetCells().first().rect, QRect(1, 1, 336, 224));
        QVERIFY(!m_grid->IsChanged());

        // A type the file lacks leaves the cells as they are.
        m_grid->LoadLayoutElementConfig(SplitTypeData::C_Split_4);
        QCOMPARE(m_grid->GetCells().size(), 5);
        // After the failed load there is no layout to save to, although the cells of 202 are still
        // shown.
        QVERIFY(!m_grid->Save(QStringLiteral("none")));
    }

    void leavesOutItemsAFileCannotHold_data()
    {
        // Used for the columns as well, so a row of data describes a square grid.
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<QByteArray>>("cells");
        QTest::addColumn<QString>("shown");
        QTest::newRow("negative position") << 3 << Cells { "-1,0,1,1", "0,0,1,1" } << "0,0";
        QTest::newRow("span below one") << 3 << Cells { "0,0,0,1", "0,1,1,-4", "1,1,1,1" } << "1,1";
        // A column span of 2 from column 2 would end past the third column, and row 3 does not
        // exist; the cell in the last corner just fits.
        QTest::newRow("outside the grid") << 3 << Cells { "0,2,1,2", "3,0,1,1", "2,2,1,1" } << "2,2";
        // The oversized item is left out whole rather than cut to fit, and does not block the
        // later cell at 1,0.
        QTest::newRow("huge span") << 3 << Cells { "0,0,2147483647,2147483647", "1,0,1,1" } << "1,0";
        // "1,1,2,2" meets the first cell at 1,1 and is left out. An item left out occupies
        // nothing, so 2,2 is still free for the next one, while the last item falls on a taken
        // cell.
        QTest::newRow("overlapping an earlier cell") << 3 << Cells { "0,0,2,2", "1,1,2,2", "2,2,1,1", "0,0,1,1" } << "0,0 2x2; 2,2";
        QTest::newRow("grid beyond 64") << 65 << Cells { "0,0,1,1", "64,2,1,1" } << "";
        QTest::newRow("grid of 64") << 64 << Cells { "0,0,1,1", "63,2,1,1" } << "0,0; 63,2";
    }

    void leavesOutItemsAFileCannotHold()
    {
        QFETCH(int, rows);
        QFETCH(QList<QByteArray>, cells);
        QVERIFY(writeAll(m_path, file(layout(205, "Crafted", rows, rows, cells))));
        QVERIFY(m_grid->Init(m_path));
        m_grid->LoadLayoutElementConfig(SplitTypeData::C_Split_5);
        QTEST(describe(m_grid->GetCells()), "shown");
        // Holds for the grid of 65 as well: it gets no cells, but the row count is still the one
        // from the file.
        QCOMPARE(m_grid->GetRowCount(), rows);
        // The record keeps what was read.
        QCOMPARE(layoutNames(*m_grid), QStringLiteral("205:Crafted"));
    }

    void savesGridAsLayout()
    {
        const QByteArray other = layout(201, "Other", 3, 3, unitCells(3, 3));
        // The extra element is unknown to the layouts, so it shows that saving leaves the rest of
        // the file in place.
        QVERIFY(writeAll(m_path, file(other + layout(203, "Old", 4, 4, unitCells(4, 4)) + "<Extra/>\n")));
        QVERIFY(m_grid->Init(m_path));
        m_grid->LoadLayoutElementConfig(SplitTypeData::C_Split_3);
        // Replaces the loaded cells with a fresh 3 by 3 grid, while 203 stays the layout that Save
        // writes to.
        m_grid->SetRowColParam(3, 3);
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
        drag(m_grid->windowHandle(), centre(*m_grid, 1, 1), centre(*m_grid, 2, 2));
        m_grid->ExecOpeartion(ConfigurableLayoutWidget::Merge);
        QVERIFY(m_grid->IsChanged());

        QVERIFY(m_grid->Save(QStringLiteral("New")));
        QVERIFY(!m_grid->IsChanged());
        // The held record keeps its old name until the file is read again.
        QCOMPARE(layoutNames(*m_grid), QStringLiteral("201:Other 203:Old"));
        // Cells are saved in row order with ids counted from 0, which puts the merged cell at id
        // 4. The new entry stands where the old one did, between the other layout and the extra
        // element.
        const QByteArray saved = layout(203, "New", 3, 3, { "0,0,1,1", "0,1,1,1", "0,2,1,1", "1,0,1,1", "1,1,2,2", "2,0,1,1" });
        QCOMPARE(canonical(readAll(m_path)), canonical(file(other + saved + "<Extra/>\n")));

        m_grid->LoadLayoutElementConfig(SplitTypeData::C_Split_3);
        QCOMPARE(layoutNames(*m_grid), QStringLiteral("201:Other 203:New"));
        QCOMPARE(describe(m_grid->GetCells()), QStringLiteral("0,0; 0,1; 0,2; 1,0; 1,1 2x2; 2,0"));
    }

    void failedSaveLeavesGridChanged_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Empty content stands for deleting the file.
        QTest::newRow("file removed") << QByteArray();
        QTest::newRow("file no longer parses") << QByteArray("<CustomWidgetLayout><ElementConfig>");
        QTest::newRow("root removed") << QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n");
    }

    void failedSaveLeavesGridChanged()
    {
        QFETCH(QByteArray, content);
        QVERIFY(writeAll(m_path, file(layout(201, "One", 3, 3, unitCells(3, 3)))));
        QVERIFY(m_grid->Init(m_path));
        m_grid->LoadLayoutElementConfig(SplitTypeData::C_Split_1);
        m_grid->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_grid.get()));
        drag(m_grid->windowHandle(), centre(*m_grid, 0, 0), centre(*m_grid, 0, 1));
        // Makes the grid changed first, so that the check after the failed save can tell whether
        // the flag was cleared.
        m_grid->ExecOpeartion(ConfigurableLayoutWidget::Merge);
        // The file changes after it was loaded, so Save has to notice this when it reads the file
        // itself.
        QVERIFY(content.isEmpty() ? QFile::remove(m_path) : writeAll(m_path, content));

        QVERIFY(!m_grid->Save(QStringLiteral("One")));
        QVERIFY(m_grid->IsChanged());
        // A failed save must not write. For the removed file this relies on readAll giving an
        // empty array, which also shows that no new file was made.
        QCOMPARE(readAll(m_path), content);
    }

    void addTakesFirstFreeType_data()
    {
        QTest::addColumn<QList<int>>("held");
        QTest::addColumn<int>("added");
        QTest::newRow("none held") << QList<int>() << int(SplitTypeData::C_Split_1);
        QTest::newRow("gap at 203") << QList<int> { 201, 202, 204 } << int(SplitTypeData::C_Split_3);
        // The search starts from the lowest type, not after the highest one held.
        QTest::newRow("only 205 held") << QList<int> { 205 } << int(SplitTypeData::C_Split_1);
        // The order in the file plays no part, and with no type free the result is S_NULL. The
        // test uses that value as false further down, so it has to be zero.
        QTest::newRow("all five held") << QList<int> { 205, 201, 203, 202, 204 } << int(SplitTypeData::S_NULL);
    }

    void addTakesFirstFreeType()
    {
        QFETCH(QList<int>, held);
        QFETCH(int, added);
        QByteArray layouts;
        for (int type : qAsConst(held))
            layouts += layout(type, QByteArray::number(type), 3, 3, unitCells(3, 3));
        const QByteArray content = file(layouts);
        QVERIFY(writeAll(m_path, content));
        QVERIFY(m_grid->Init(m_path));
        // A size unlike the 3 by 3 that is added tells a new grid from an untouched one, and gives
        // the 25 cells expected once the addition is undone.
        m_grid->SetRowColParam(5, 5);
        QCOMPARE(int(m_grid->AddLayoutElementConfig(3, 3)), added);
        QCOMPARE(m_grid->GetRowCount(), added ? 3 : 5);
        // Adding changes the grid and its records; the file stays as it was until Save.
        QCOMPARE(readAll(m_path), content);
        if (!added)
            return;
        // The new record comes last and has no name yet, so the list ends in its type and a colon.
        QVERIFY(layoutNames(*m_grid).endsWith(QStringLiteral("%1:").arg(added)));

        // A layout that could not be saved is taken back with the grid it replaced.
        const QString heldNames = layoutNames(*m_grid);
        m_grid->UndoAddLayoutElementConfig();
        QCOMPARE(m_grid->GetCells().size(), 25);
        QVERIFY(!m_grid->IsChanged());
        QVERIFY(!layoutNames(*m_grid).contains(QStringLiteral("%1:").arg(added)));
        // Undoing has to free the type again, so the same one is handed out a second time.
        QCOMPARE(int(m_grid->AddLayoutElementConfig(3, 3)), added);
        QCOMPARE(layoutNames(*m_grid), heldNames);
        QVERIFY(m_grid->Save(QStringLiteral("Added")));
        // Loading reads the file again, which brings the saved name into the record.
        m_grid->LoadLayoutElementConfig(static_cast<SplitTypeData::SplitType>(added));
        QVERIFY(layoutNames(*m_grid).endsWith(QStringLiteral("%1:Added").arg(added)));
    }

    void removesLayoutFromFileAndSet()
    {
        const QByteArray first = layout(201, "One", 3, 3, unitCells(3, 3));
        QVERIFY(writeAll(m_path, file(first + layout(202, "Two", 3, 3, unitCells(3, 3)))));
        QVERIFY(m_grid->Init(m_path));
        QVERIFY(m_grid->RemoveLayoutElementConfig(SplitTypeData::C_Split_2));
        QCOMPARE(layoutNames(*m_grid), QStringLiteral("201:One"));
        QCOMPARE(canonical(readAll(m_path)), canonical(file(first)));

        // Nothing to remove: nothing written, and no failure.
        const QByteArray written = readAll(m_path);
        QVERIFY(m_grid->RemoveLayoutElementConfig(SplitTypeData::C_Split_4));
        QCOMPARE(readAll(m_path), written);
        // Cut_3_9 is not one of the configurable types, so it is refused, unlike a configurable
        // type that the file merely lacks.
        QVERIFY(!m_grid->RemoveLayoutElementConfig(SplitTypeData::Cut_3_9));
        QVERIFY(QFile::remove(m_path));
        // With the file gone the removal fails, and the record must stay in the set.
        QVERIFY(!m_grid->RemoveLayoutElementConfig(SplitTypeData::C_Split_1));
        QCOMPARE(layoutNames(*m_grid), QStringLiteral("201:One"));
    }

private:
    // Deletes the directory and the layout file in it when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_path;
    // Replaced by init(), which destroys the previous grid; the last one goes with the test
    // object.
    std::unique_ptr<ConfigurableLayoutWidget> m_grid;
};

// The generated main creates the application before the test object, so the last grid is destroyed
// while the application still exists.
QTEST_MAIN(tst_ConfigurableLayoutWidget)

#include "tst_ConfigurableLayoutWidget.moc"
