/*
 * Builds the rows that drive the signals of the item views, the cell list, the pagers, the models
 * and the delegates; tableRows() joins the five groups. Factories set up a subject with its model
 * and leave names in the Case: c.refer() for objects the subject depends on, c.note() for what a
 * later check should find. Actions then provoke the signals, and re-entry actions change the
 * subject from within its own signal. The expect functions look the noted objects up again and
 * compare what the subject shows with them. An action that swaps the model therefore has to update
 * the note as well.
 */
#include "Drives.h"
#include "Rows.h"

#include "Button/SelfDrawnButton.h"
#include "Table/AbstractItemView.h"
#include "Table/AbstractItemViewDelegate.h"
#include "Table/CombinationModel.h"
#include "Table/Combination_Model.h"
#include "Table/ComboBoxModel.h"
#include "Table/HeaderView.h"
#include "Table/ItemDataRole.h"
#include "Table/ListView.h"
#include "Table/ListWidget.h"
#include "Table/MoreRightPixmapDelegate.h"
#include "Table/MultiPageTreeView.h"
#include "Table/PagerCtrl.h"
#include "Table/PieChartView.h"
#include "Table/SortFilterModel.h"
#include "Table/StandardItemModel.h"
#include "Table/TableDelegate.h"
#include "Table/TableView.h"
#include "Table/TableWidget.h"
#include "Table/TreeView.h"
#include "Table/TreeViewModel.h"
#include "Table/TreeViewWithLeftPixmapDelegate.h"
#include "Table/TreeViewWithRightPixmapDelegate.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <QtTest>

namespace signalharness {

namespace {

    using namespace kelui;

    // A model whose first section is a select-all box over three rows, one of them ticked; the
    // second column's cells pick from a list, the third's carry a picture.
    QStandardItemModel* checkableModel(QObject* parent)
    {
        QStandardItemModel* model = standardModel(parent, 3, 3);
        // The box starts as Unchecked although one of the three rows gets ticked below.
        // expectBoxFollowsRows() wants PartiallyChecked for such a model, so a header showing it
        // has to correct this value itself.
        model->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
        model->setHeaderData(0, Qt::Horizontal, true, HeaderCheckableRole);
        model->item(0)->setCheckState(Qt::Checked);
        QPixmap picture(12, 12);
        picture.fill(Qt::darkGreen);
        for (int row = 0; row < model->rowCount(); ++row) {
            // The choices are stored under a role of their own, beside the cell's text. The
            // alignment further down is cast to int so that the variant holds a plain number and
            // not a flags type.
            model->item(row, 1)->setData(QStringList { QStringLiteral("Low"), QStringLiteral("High") }, ComboBoxItemsRole);
            model->item(row, 2)->setData(picture, ItemPixmap1Role);
            model->item(row, 2)->setData(int(Qt::AlignLeft | Qt::AlignVCenter), ItemPixmapAlignmentRole);
        }
        return model;
    }

    // A view over the checkable model, with a delegate that edits and reports.
    template <typename View> View* viewOverModel(Case& c)
    {
        auto* view = new View(c.window());
        // The model goes to c.keeper() and not to the view, because setModel() does not take
        // ownership: view and model can then be deleted independently. setItemDelegate() does not
        // take ownership either, so the delegate is made a child of the view. The model is
        // registered twice, as "model" for the object referred to and as "shown model" for
        // expectShowsItsModel().
        QStandardItemModel* model = checkableModel(c.keeper());
        view->setModel(model);
        view->setItemDelegate(new TableDelegate(view));
        view->resize(420, 200);
        c.refer("model", model);
        c.note("shown model", model);
        resetsBy(c, model);
        c.show();
        return view;
    }

    // The select-all box shows what the rows are: none, some or every one of them ticked.
    void expectBoxFollowsRows(const QHeaderView* header)
    {
        const QAbstractItemModel* model = header ? header->model() : nullptr;
        // Nothing is compared for a missing header, another header class, a header without a model
        // or a first section not marked as checkable. That lets expectShowsItsModel() pass in the
        // header of any tree view.
        if (!qobject_cast<const HeaderView*>(header) || !model || !model->headerData(0, header->orientation(), HeaderCheckableRole).toBool())
            return;
        int ticked = 0;
        // Each comparison adds 0 or 1. A row without a check state yields an invalid variant,
        // whose toInt() is 0, and so counts as not ticked.
        for (int row = 0; row < model->rowCount(); ++row)
            ticked += model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // With three rows, 0 ticked gives Unchecked, 1 or 2 give PartiallyChecked and 3 give
        // Checked. Zero is tested first, so a model without rows expects Unchecked, although its
        // count of ticked rows also equals its row count.
        const Qt::CheckState expected = ticked == 0 ? Qt::Unchecked : ticked == model->rowCount() ? Qt::Checked : Qt::PartiallyChecked;
        QCOMPARE(Qt::CheckState(model->headerData(0, header->orientation(), Qt::CheckStateRole).toInt()), expected);
    }

    // The view shows the model it should, each of its rows where the view says it is, and its
    // header's box what the rows are.
    void expectShowsItsModel(Case& c, QAbstractItemView* view)
    {
        // Without a noted model the view must show nothing, whether it has no model at all or one
        // with no rows.
        const auto* model = qobject_cast<QAbstractItemModel*>(c.noted("shown model"));
        if (!model) {
            QCOMPARE(view->model() ? view->model()->rowCount() : 0, 0);
            return;
        }
        QCOMPARE(view->model(), model);
        // At most the first 20 top-level rows are looked at, and only their first column.
        for (int row = 0; row < qMin(model->rowCount(), 20); ++row) {
            const QModelIndex index = model->index(row, 0);
            const QRect place = view->visualRect(index);
            QVERIFY2(place.isValid(), qPrintable(QStringLiteral("row %1 has no place in the view").arg(row)));
            // A row needs a valid rectangle even when it is scrolled out of sight, but a lookup by
            // position can find it only inside the viewport. So the way back from point to index
            // is tested just for rows whose centre is visible.
            if (view->viewport()->rect().contains(place.center()))
                QCOMPARE(view->indexAt(place.center()), index);
        }
        // Views that are not tree views, such as the list view, have no header to check and end
        // here.
        if (auto* tree = qobject_cast<QTreeView*>(view))
            expectBoxFollowsRows(tree->header());
    }

    template <typename View> RowOf<View>& viewProbe(RowOf<View>& row)
    {
        // The type has to offer header() and GetGridLineColor(). The row is returned by reference,
        // which lets viewRows() wrap its rows right inside the returned list.
        return row.probe([](View* view) {
            view->GetGridLineColor();
            view->header()->sizeHint();
        });
    }

    QVector<Row> viewRows()
    {
        RowOf<AbstractItemView> abstractView(&viewOverModel<AbstractItemView>);
        RowOf<TreeView> treeView(&viewOverModel<TreeView>);
        RowOf<TableView> tableView(&viewOverModel<TableView>);
        // The table widget keeps its own model: the same rows, through its own calls.
        RowOf<TableWidget> tableWidget([](Case& c) {
            auto* table = new TableWidget(c.window());
            table->SetHeaderLabels({ QStringLiteral("Name"), QStringLiteral("Level"), QStringLiteral("Picture") });
            table->SetHeaderCheckable(0, true);
            table->SetHeaderCheckState(0, false);
            QPixmap picture(12, 12);
            picture.fill(Qt::darkGreen);
            for (int row = 0; row < 3; ++row) {
                // The row has to exist before the calls below can address it by number; the loop
                // counter matches because the table starts out empty and gains one row per round.
                table->AddBottomLevelItem();
                table->SetText(row, 0, QStringLiteral("Row %1").arg(row));
                table->SetCheckState(row, 0, row == 0);
                table->SetText(row, 1, QStringLiteral("Low"));
                table->model()->setData(table->model()->index(row, 1), QStringList { QStringLiteral("Low"), QStringLiteral("High") }, ComboBoxItemsRole);
                table->SetButtonState(row, 2, picture);
                // Adds the editable flag to whatever flags the cell has, for the text and the
                // choice column. The picture column is left as it was.
                for (int column = 0; column < 2; ++column)
                    table->SetFlags(row, column, table->GetFlags(row, column) | Qt::ItemIsEditable);
                table->model()->setData(table->model()->index(row, 2), int(Qt::AlignLeft | Qt::AlignVCenter), ItemPixmapAlignmentRole);
            }
            table->setItemDelegate(new TableDelegate(table));
            table->resize(420, 200);
            // This model belongs to the table, so it is noted for the check but not registered
            // with c.refer(); the table's row accordingly has no refers() entry.
            c.note("shown model", table->model());
            // The reset may be run after a receiver has deleted the table. The QPointer turns null
            // at that moment, and the reset then does nothing; a plain pointer would dangle.
            c.setReset([table = QPointer<TableWidget>(table)] {
                if (table)
                    table->Clear();
            });
            c.show();
            return table;
        });
        itemViewDrives(abstractView).refers({ "model" }).resets().expect(&expectShowsItsModel);
        itemViewDrives(treeView).refers({ "model" }).resets().expect(&expectShowsItsModel);
        itemViewDrives(tableView).refers({ "model" }).resets().expect(&expectShowsItsModel);
        itemViewDrives(tableWidget).resets().expect(&expectShowsItsModel);

        RowOf<HeaderView> header([](Case& c) {
            // The header stands alone here, without a view around it, so the model is set on it
            // directly.
            auto* header = new HeaderView(Qt::Horizontal, c.window());
            QStandardItemModel* model = checkableModel(c.keeper());
            header->setModel(model);
            header->resize(400, 30);
            c.refer("model", model);
            resetsBy(c, model);
            c.show();
            return header;
        });
        // The box's state is driven from two sides: from the model, by ticking all the rows, and
        // from the header, by clicking the box. The click serves the SignalHeadClicked entry as
        // well.
        header.refers({ "model" })
            .resets()
            .drive("SignalCheckStateChanged(Qt::CheckState)", [](Case& c, HeaderView*) { tickEveryRow(modelOf(c)); })
            .via("SignalCheckStateChanged(Qt::CheckState)", "a click on the box", [](Case&, HeaderView* header) { clickBox(header); })
            .drive("SignalHeadClicked(Qt::CheckState)", [](Case&, HeaderView* header) { clickBox(header); })
            .expect([](Case&, HeaderView* header) { expectBoxFollowsRows(header); });

        RowOf<ListView> listView([](Case& c) {
            auto* view = new ListView(c.window());
            QStandardItemModel* model = standardModel(c.keeper());
            view->setModel(model);
            c.refer("model", model);
            c.note("shown model", model);
            resetsBy(c, model);
            c.show();
            return view;
        });
        listView.refers({ "model" })
            .resets()
            .drive("SignalModelChanged()",
                [](Case& c, ListView* view) {
                    // Another model, which the case deletes in the end.
                    auto* other = standardModel(c.keeper(), 2, 1);
                    // The note is changed before setModel(), since the signal comes from inside
                    // that call and anything may happen to the view in it. With the old note, the
                    // check would compare the view with the model it has just left.
                    c.note("shown model", other);
                    view->setModel(other);
                })
            .expect(&expectShowsItsModel);

        RowOf<PieChartView> pie([](Case& c) {
            auto* view = new PieChartView(c.window());
            QStandardItemModel* model = standardModel(c.keeper(), 4, 2);
            // Replaces the text of column 1 by the numbers 1, 2, 3 and 4, so the chart gets four
            // different positive values. The view is 200 by 200, which makes the probe's point
            // (100, 100) its middle.
            for (int row = 0; row < 4; ++row)
                model->item(row, 1)->setData(row + 1, Qt::DisplayRole);
            view->setModel(model);
            view->resize(200, 200);
            c.refer("model", model);
            resetsBy(c, model);
            c.show();
            return view;
        });
        pie.refers({ "model" }).resets().probe([](PieChartView* view) {
            view->IsShowingValues();
            view->indexAt(QPoint(100, 100));
        });

        return {
            viewProbe(abstractView),
            viewProbe(treeView),
            viewProbe(tableView),
            viewProbe(tableWidget),
            header,
            listView,
            pie,
            RowOf<ListWidget>([](Case& c) { return new ListWidget(c.window()); }),
        };
    }

    QVector<Row> cellListRows()
    {
        RowOf<CellListWidget> cells([](Case& c) {
            auto* list = new CellListWidget(c.window());
            // The first label is kept in a variable because it is also registered as "cell", the
            // widget the list refers to. The second needs no name.
            auto* first = new QLabel(QStringLiteral("first"));
            list->addCell(first, QSize(80, 20));
            list->addCell(new QLabel(QStringLiteral("second")), QSize(80, 20));
            c.refer("cell", first);
            c.show();
            return list;
        });
        // QListWidget's own signals, as its mouse and key handling emit them: Qt's code goes on with
        // a list deleted by a receiver there, whoever handles it.
        const auto item = [](CellListWidget* list, int row) { return list->item(row); };
        // The item is looked up when the action runs and not when the row is built.
        // QListWidget::item() gives null for a row that does not exist, and the signal would then
        // carry null. For the change of the current cell, row 1 is passed as the new item and row
        // 0 as the previous one.
        cells.refers({ "cell" })
            .drive("cellPressed(QWidget*)", [item](Case&, CellListWidget* list) { Q_EMIT list->itemPressed(item(list, 0)); })
            .drive("cellClicked(QWidget*)", [item](Case&, CellListWidget* list) { Q_EMIT list->itemClicked(item(list, 0)); })
            .drive("cellDoubleClicked(QWidget*)", [item](Case&, CellListWidget* list) { Q_EMIT list->itemDoubleClicked(item(list, 0)); })
            .drive("cellActivated(QWidget*)", [item](Case&, CellListWidget* list) { Q_EMIT list->itemActivated(item(list, 0)); })
            .drive("cellEntered(QWidget*)", [item](Case&, CellListWidget* list) { Q_EMIT list->itemEntered(item(list, 0)); })
            .drive("cellChanged(QWidget*)", [item](Case&, CellListWidget* list) { Q_EMIT list->itemChanged(item(list, 0)); })
            .drive(
                "currentCellChanged(QWidget*,QWidget*)", [item](Case&, CellListWidget* list) { Q_EMIT list->currentItemChanged(item(list, 1), item(list, 0)); })
            .drive("countChanged(int)", [](Case&, CellListWidget* list) { list->addCell(new QLabel(QStringLiteral("third")), QSize(80, 20)); })
            .via("countChanged(int)", "removeCell", [](Case&, CellListWidget* list) { list->removeCell(1); })
            .via("countChanged(int)", "clearCell", [](Case&, CellListWidget* list) { list->clearCell(); });
        // Both re-entries shift the rows while a signal is being delivered: removing cell 0 moves
        // the others up by one, inserting in front moves them down by one. A row number remembered
        // from before the emission no longer fits afterwards.
        cells.reenter("removes the first cell", [](Case&, CellListWidget* list) { list->removeCell(0); })
            .reenter("inserts a cell in front", [](Case&, CellListWidget* list) { list->insertCell(0, new QLabel(QStringLiteral("in front")), QSize(80, 20)); })
            .expect([](Case&, CellListWidget* list) {
                // Each cell shows in its own row, and no row is left without its cell (the list
                // gives the cells in the order of their addresses).
                const QList<QWidget*> cellsShown = list->cellList();
                // Equal sizes alone would not notice a cell shown in two rows. The loop does,
                // because indexOfCell() returns one number per widget, which cannot match two
                // different rows.
                QCOMPARE(cellsShown.size(), list->count());
                for (int row = 0; row < list->count(); ++row) {
                    QWidget* cell = list->itemWidget(list->item(row));
                    QVERIFY(cellsShown.contains(cell));
                    QCOMPARE(list->indexOfCell(cell), row);
                }
            });
        // Asking for the index of a null cell is part of the probe, so the lookup has to cope with
        // a widget that is not in the list.
        cells.probe([](CellListWidget* list) {
            list->currentCell();
            list->cellList();
            list->cellAt(4, 4);
            list->indexOfCell(nullptr);
        });
        return { cells };
    }

    // What a pager shows agrees with what it last reported: the page of the selected segment,
    // the step buttons, and the page its listeners were told last.
    void expectPagerShowsItsPage(Case& c, PagerCtrl* pager)
    {
        const uint page = pager->GetCurrentPage();
        const QVariant reported = lastRecorded(c, "shown page");
        // The record is empty until the pager has emitted for the first time after recording
        // began, so there is nothing to compare before that.
        if (reported.isValid())
            QCOMPARE(reported.toUInt(), page);
        // Page 0 means that no page is current; the segments and step buttons are not examined
        // then.
        if (page == 0)
            return;
        QVERIFY(page <= pager->GetPageCount());
        const auto* segments = part<SelfDrawnButton>(pager, QStringLiteral("m_pPageBtn"));
        QVERIFY(segments);
        // The selected segment must carry the page's own number, so a selection left standing on
        // an ellipsis fails here.
        QCOMPARE(segments->GetCurSelText(), QString::number(page));
        // Of twelve pages, page 1 must offer only the next button, page 12 only the previous one
        // and the pages between both. isVisibleTo() asks about visibility relative to the pager,
        // so the answer does not depend on the window being on screen.
        QCOMPARE(part<QWidget>(pager, QStringLiteral("m_pBtnPrevious"))->isVisibleTo(pager), page != 1);
        QCOMPARE(part<QWidget>(pager, QStringLiteral("m_pBtnNext"))->isVisibleTo(pager), page != pager->GetPageCount());
    }

    void expectPageInfoShowsItsPage(Case& c, PageInfo* info)
    {
        const uint page = info->GetCurrentPage();
        const QVariant reported = lastRecorded(c, "shown page");
        if (reported.isValid())
            QCOMPARE(reported.toUInt(), page);
        const auto* segments = part<SelfDrawnButton>(info, QStringLiteral("m_pPageBtn"));
        QVERIFY(segments);
        // Looser than the pager's check: the segment text is compared only if there is a current
        // page and the strip is visible, and step buttons are not looked at.
        if (page > 0 && segments->isVisibleTo(info))
            QCOMPARE(segments->GetCurSelText(), QString::number(page));
    }

    // What the paged view shows: the rows of the model it should show that are tagged for the
    // current page; every row tagged, the pages filled in order, and the bar and pager agreeing.
    void expectPagedRows(Case& c, MultiPageTreeView* view)
    {
        settle();
        // The label reads current page, slash, page count, for example "2/3". It is checked even
        // when the view no longer has a tree.
        QCOMPARE(part<QLabel>(view, QStringLiteral("m_pLabelCurPage"))->text(), QStringLiteral("%1/%2").arg(view->GetCurrentPage()).arg(view->GetPageCount()));
        QTreeView* tree = view->GetTreeView();
        if (!tree)
            return;
        const auto* model = qobject_cast<QAbstractItemModel*>(c.noted("shown model"));
        // With the model gone, the tree has to be empty too; the rest of the check needs the
        // model's rows and is left out.
        if (!model) {
            QCOMPARE(rowTexts(tree->model()), QStringList());
            return;
        }
        QCOMPARE(part<QLabel>(view, QStringLiteral("m_pLabelTotalItem"))->text(), QString::number(model->rowCount()));
        QStringList onPage;
        QVector<int> rowsPerPage;
        for (int row = 0; row < model->rowCount(); ++row) {
            // The tag is the word "Page" followed by the number, so dropping four characters turns
            // "Page2" into 2.
            const QString tag = model->index(row, 0).data(Qt::UserRole + 1).toString();
            QVERIFY2(tag.startsWith(QLatin1String("Page")), qPrintable(QStringLiteral("row %1 is on no page").arg(row)));
            const int page = tag.mid(4).toInt();
            // A new page may begin only with the number directly after the last one; otherwise the
            // row must belong to the page being filled. Tags 1, 1, 2, 2, 3 pass and give counts of
            // 2, 2 and 1, while a 3 straight after a 1 fails the comparison below, as does a step
            // back to an earlier page.
            if (page == rowsPerPage.size() + 1)
                rowsPerPage.append(0);
            QCOMPARE(page, rowsPerPage.size());
            ++rowsPerPage.last();
            if (uint(page) == view->GetCurrentPage())
                onPage << model->index(row, 0).data().toString();
        }
        // A model without rows leaves the vector empty, so the view must then report 0 pages.
        QCOMPARE(view->GetPageCount(), uint(rowsPerPage.size()));
        // The first page sets the size. Pages in the middle must match it exactly, and the last
        // may be shorter: 12, 12, 6 passes, 12, 10, 8 fails at the second page. The loop variable
        // counts from 0 here, unlike the page numbers above.
        for (int page = 1; page < rowsPerPage.size(); ++page)
            QVERIFY(page == rowsPerPage.size() - 1 ? rowsPerPage.at(page) <= rowsPerPage.first() : rowsPerPage.at(page) == rowsPerPage.first());
        QCOMPARE(rowTexts(tree->model()), onPage);
        // The pager is compared only while the view's current page exists; a page number beyond
        // the count leaves nothing for the pager to agree with.
        if (view->GetCurrentPage() <= view->GetPageCount())
            QCOMPARE(part<PagerCtrl>(view)->GetCurrentPage(), view->GetCurrentPage());
    }

    QVector<Row> pagingRows()
    {
        RowOf<PagerCtrl> pager([](Case& c) {
            auto* pager = new PagerCtrl(c.window());
            pager->SetPageCount(12);
            // Recording starts after the page count is set, so whatever the pager emits during
            // setup stays out of the record.
            record(c, pager, SIGNAL(SignalShowPage(uint)), "shown page");
            c.show();
            return pager;
        });
        // Returns an action for one segment. The index is captured by value because the action
        // runs long after this call has returned. It counts from 0, so on a strip that begins with
        // page 1, index 6 is page 7.
        const auto segment = [](int index) {
            return [index](Case&, PagerCtrl* pager) {
                if (auto* segments = part<SelfDrawnButton>(pager, QStringLiteral("m_pPageBtn")))
                    segments->SetCurIndex(index);
            };
        };
        pager.drive("SignalShowPage(uint)", [](Case&, PagerCtrl* pager) { clickPart(pager, QStringLiteral("m_pBtnNext")); })
            .via("SignalShowPage(uint)", "ShowSelectedPage", [](Case&, PagerCtrl* pager) { pager->ShowSelectedPage(5); })
            .via("SignalShowPage(uint)", "its page segments", segment(2))
            // Page 7 moves the strip's window, whose new selection reports the page first.
            .via("SignalShowPage(uint)", "a segment that moves the window", segment(6))
            .via("SignalShowPage(uint)", "a segment that moves the window", segment(6), 2)
            .via(
                "SignalShowPage(uint)", "its right ellipsis",
                [segment](Case& c, PagerCtrl* pager) {
                    // Going to page 1 first brings the strip back to its start, so that index 7 is
                    // the right ellipsis. This call can emit as well, which is why c.alive() is
                    // asked before the segment is chosen.
                    pager->ShowSelectedPage(1);
                    if (c.alive())
                        segment(7)(c, pager);
                },
                2);
        // The target differs from the current page in every case: 2 if the pager is on 11,
        // otherwise 11. Asking for the page already shown might change nothing. Both numbers lie
        // within the twelve pages set up above.
        pager.reenter("pages the pager from its own report", [](Case&, PagerCtrl* pager) { pager->ShowSelectedPage(pager->GetCurrentPage() == 11 ? 2 : 11); })
            .expect(&expectPagerShowsItsPage);
        pager.probe([](PagerCtrl* pager) {
            pager->GetCurrentPage();
            pager->GetPageCount();
        });

        RowOf<PageInfo> pageInfo([](Case& c) {
            auto* info = new PageInfo(c.window());
            // Same arrangement as for the pager: twelve pages first, then recording, so the setup
            // itself is not recorded.
            info->SetPageInfo(12);
            record(c, info, SIGNAL(SignalShowPage(uint)), "shown page");
            c.show();
            return info;
        });
        pageInfo.drive("SignalShowPage(uint)", [](Case&, PageInfo* info) { clickPart(info, QStringLiteral("m_pBtnNext")); })
            .via("SignalShowPage(uint)", "its page segments",
                [](Case&, PageInfo* info) {
                    if (auto* segments = part<SelfDrawnButton>(info, QStringLiteral("m_pPageBtn")))
                        segments->SetCurIndex(2);
                })
            .via("SignalShowPage(uint)", "ShowSelectedPage", [](Case&, PageInfo* info) { info->ShowSelectedPage(4); });
        // From page 11 or 12 this goes to 3, from any lower page to 11, so the request is a real
        // change of page each time.
        pageInfo.reenter("pages the strip from its own report", [](Case&, PageInfo* info) { info->ShowSelectedPage(info->GetCurrentPage() > 10 ? 3 : 11); })
            .expect(&expectPageInfoShowsItsPage);
        pageInfo.probe([](PageInfo* info) {
            info->GetCurrentPage();
            info->GetPageCount();
        });

        RowOf<MultiPageTreeView> paged([](Case& c) {
            auto* view = new MultiPageTreeView(c.window());
            // Thirty rows are meant to be spread over pages; expectPagedRows() reads the page size
            // from the row tags and so needs no fixed number here.
            QStandardItemModel* model = standardModel(c.keeper(), 30, 2);
            view->SetModel(model);
            view->SetSortingEnabled(true, Qt::DisplayRole);
            view->resize(300, 200);
            c.refer("model", model);
            c.note("shown model", model);
            resetsBy(c, model);
            c.show();
            return view;
        });
        // The header's own signal, as its mouse handling emits it.
        paged.refers({ "model" })
            .resets()
            .child("tree view", [](MultiPageTreeView* view) { return view->GetTreeView(); })
            .drive("SignalTableHeaderClicked(int)", [](Case&, MultiPageTreeView* view) {
                // The tree view is a child that may have been deleted separately, so it is fetched
                // anew and tested before its header is used.
                if (QTreeView* tree = view->GetTreeView())
                    Q_EMIT tree->header()->sectionClicked(1);
            });
        paged
            .reenter("shows another model and deletes the one before",
                [](Case& c, MultiPageTreeView* view) {
                    // The order matters: the view moves to the new model and the note follows it
                    // before the old model is deleted, so the view is not showing the model that
                    // goes away. With 25 rows in place of 30, a total left over from the old model
                    // is noticed by expectPagedRows().
                    QStandardItemModel* other = standardModel(c.keeper(), 25, 2);
                    view->SetModel(other);
                    c.note("shown model", other);
                    delete c.referent("model");
                })
            .reenter("goes to page 2", [](Case&, MultiPageTreeView* view) { view->OnGotoPage(2); })
            .reenter("switches sorting off", [](Case&, MultiPageTreeView* view) { view->SetSortingEnabled(false, Qt::DisplayRole); })
            .expect(&expectPagedRows);
        // Not purely a matter of reading: the last call also moves the view to page 2.
        paged.probe([](MultiPageTreeView* view) {
            view->GetCurrentPage();
            view->GetPageCount();
            view->OnGotoPage(2);
        });
        return { pager, pageInfo, paged };
    }

    // CombinationModel is made by subclasses only.
    class Combination : public CombinationModel {
    public:
        explicit Combination(QObject* parent)
            : CombinationModel(parent)
        {
        }

        // Turns the base class's out parameter into a return value, so that expectEachSourceOnce()
        // can walk the list. The vector holds plain pointers and owns nothing.
        QVector<QStandardItemModel*> sources() const
        {
            QVector<QStandardItemModel*> models;
            GetAllModels(models);
            return models;
        }
    };

    // The combined rows are each source's rows once, in the order of the sources, and every
    // source the case added that lives is among them.
    void expectEachSourceOnce(Case& c, CombinationModel* model)
    {
        // The cast holds because the factory in modelRows() creates a Combination. The class has
        // no Q_OBJECT macro, so qobject_cast cannot be used to find it.
        const QVector<QStandardItemModel*> sources = static_cast<Combination*>(model)->sources();
        QStringList expected;
        for (QStandardItemModel* source : sources) {
            // A source listed twice fails here, before its rows are added to the expected text a
            // second time. Without this the expected list would double along with the shown one,
            // and the last comparison would pass.
            QCOMPARE(sources.count(source), 1);
            expected += rowTexts(source);
        }
        // Runs over the sources noted by namedSource(), which catches one that was added but
        // silently dropped. The comparison with the expected rows cannot see that, since it is
        // built from the model's own list.
        for (QObject* added : c.notedAll("source"))
            QVERIFY2(sources.contains(static_cast<QStandardItemModel*>(added)),
                qPrintable(QStringLiteral("a source added is not shown: ") + rowTexts(qobject_cast<QStandardItemModel*>(added)).join(QLatin1String(", "))));
        QCOMPARE(rowTexts(model), expected);
    }

    // A source of two rows of its own: "name 0", "name 1".
    QStandardItemModel* namedSource(Case& c, const QString& name)
    {
        // The name is part of each row's text, so rows from different sources stay distinguishable
        // and a wrong order shows up in the comparison. Sources are noted under one shared name,
        // which notedAll() collects.
        auto* source = new QStandardItemModel(c.keeper());
        for (int row = 0; row < 2; ++row)
            source->appendRow(new QStandardItem(QStringLiteral("%1 %2").arg(name).arg(row)));
        c.note("source", source);
        return source;
    }

    QVector<Row> modelRows()
    {
        RowOf<StandardItemModel> standard([](Case& c) {
            auto* model = new StandardItemModel(c.keeper());
            // The row is there to give index(0, 0) an item. The drive then writes an invalid
            // variant under the tooltip role, which is the request that makes the model report a
            // removed role.
            model->appendRow(new QStandardItem(QStringLiteral("Camera")));
            return model;
        });
        standard.unparented().drive(
            "SignalRemoveKeyRole(QModelIndex,int)", [](Case&, StandardItemModel* model) { model->setData(model->index(0, 0), QVariant(), Qt::ToolTipRole); });

        RowOf<CombinationModel> combination([](Case& c) {
            auto* model = new Combination(c.keeper());
            QStandardItemModel* first = namedSource(c, QStringLiteral("first"));
            model->AddModel(first);
            c.refer("source model", first);
            return model;
        });
        combination.unparented().refers({ "source model" });
        // One call to AddModel() passes through both signals, first the announcement and then the
        // report, so a single action covers the pair.
        combination.drive({ "SignalModelAboutToBeInserted(QStandardItemModel*)", "SignalModelInserted(QStandardItemModel*)" },
            [](Case& c, CombinationModel* model) { model->AddModel(namedSource(c, QStringLiteral("added"))); });
        combination.via({ "SignalModelAboutToBeInserted(QStandardItemModel*)", "SignalModelInserted(QStandardItemModel*)" }, "InsertModel in front",
            [](Case& c, CombinationModel* model) { model->InsertModel(0, namedSource(c, QStringLiteral("in front"))); });
        combination.drive("SignalRemoveKeyRole(QModelIndex,int)", [](Case&, CombinationModel* model) {
            // The source may have been deleted, and without rows index(0, 0) would be invalid and
            // the write would reach no item.
            if (model->rowCount() > 0)
                model->setData(model->index(0, 0), QVariant(), Qt::ToolTipRole);
        });
        // Qt passes signal arguments as an array of pointers in which slot 0 is kept for the
        // return value. Slot 1 therefore points to the first argument, itself a model pointer,
        // which explains the cast to a pointer to a pointer.
        const auto insertedModel = [](void** arguments) { return *reinterpret_cast<QStandardItemModel**>(arguments[1]); };
        // These re-entries strike between the announcement and the insertion, or right after it.
        // Inserting the announced model again must not list it twice, inserting another in front
        // shifts the position chosen earlier, and deleting the announced model leaves nothing to
        // insert. expectEachSourceOnce() judges the result in every one of these cases.
        combination
            .reenterAt("SignalModelAboutToBeInserted(QStandardItemModel*)", "inserts that model itself",
                [insertedModel](Case&, CombinationModel* model, void** arguments) { model->InsertModel(0, insertedModel(arguments)); })
            .reenterAt("SignalModelAboutToBeInserted(QStandardItemModel*)", "inserts another model in front",
                [](Case& c, CombinationModel* model, void**) { model->InsertModel(0, namedSource(c, QStringLiteral("other"))); })
            .reenterAt("SignalModelAboutToBeInserted(QStandardItemModel*)", "deletes that model",
                [insertedModel](Case&, CombinationModel*, void** arguments) { delete insertedModel(arguments); })
            .reenterAt("SignalModelInserted(QStandardItemModel*)", "adds another model",
                [](Case& c, CombinationModel* model, void**) { model->AddModel(namedSource(c, QStringLiteral("other"))); })
            .reenterAt("SignalModelInserted(QStandardItemModel*)", "deletes that model",
                [insertedModel](Case&, CombinationModel*, void** arguments) { delete insertedModel(arguments); })
            .expect(&expectEachSourceOnce);
        combination.probe([](CombinationModel* model) {
            model->RootIndex();
            model->rowCount();
        });

        RowOf<Combination_Model> combined([](Case& c) {
            auto* model = new Combination_Model(c.keeper());
            QStandardItemModel* first = standardModel(c.keeper(), 2, 2);
            // The column count matches the two columns of the source added next.
            model->SetColumnCount(2);
            model->AddModel(first);
            c.refer("source model", first);
            resetsBy(c, first);
            return model;
        });
        combined.unparented()
            .refers({ "source model" })
            .resets()
            .expect([](Case&, Combination_Model* model) {
                // The expected rows are collected from the model's own list of sources, so this
                // checks order and content but not whether a source is missing from that list.
                QVector<QAbstractItemModel*> sources;
                model->GetAllModels(sources);
                QStringList expected;
                for (const QAbstractItemModel* source : qAsConst(sources))
                    expected += rowTexts(source);
                QCOMPARE(rowTexts(model), expected);
            })
            .probe([](Combination_Model* model) {
                model->GetModelCount();
                model->GetRootModel();
                model->GetModel(0);
            });

        RowOf<ComboBoxModel> comboModel([](Case& c) {
            auto* model = new ComboBoxModel(c.keeper());
            QStandardItemModel* first = standardModel(c.keeper(), 2, 1);
            model->AddComboBoxModel(first);
            c.refer("source model", first);
            resetsBy(c, first);
            return model;
        });
        comboModel.unparented().refers({ "source model" }).resets();

        // Works for both proxy classes and hands back the exact type it was given, as the typed
        // rows need. The view gives the proxy a user: its current index on the second of four rows
        // has to be kept up to date when the source changes or is reset.
        const auto proxyOver = [](auto* proxy, Case& c) {
            QStandardItemModel* source = standardModel(c.keeper(), 4, 2);
            proxy->setSourceModel(source);
            auto* view = new QTreeView(c.window());
            view->setModel(proxy);
            view->setCurrentIndex(proxy->index(1, 0));
            c.refer("source model", source);
            resetsBy(c, source);
            c.show();
            return proxy;
        };
        RowOf<SortFilterModel> sortFilter([proxyOver](Case& c) { return proxyOver(new SortFilterModel(c.keeper()), c); });
        RowOf<SecondarySortFilterModel> secondary([proxyOver](Case& c) { return proxyOver(new SecondarySortFilterModel(c.keeper()), c); });
        // Without a pattern the proxies let every row through.
        const auto everySourceRow = [](Case& c, QSortFilterProxyModel* proxy) {
            const auto* source = qobject_cast<QAbstractItemModel*>(c.referent("source model"));
            QCOMPARE(proxy->sourceModel(), source);
            // Both lists are sorted because the proxy is free to choose the order. Duplicates
            // survive sorting, so a row shown twice is noticed just like a missing one.
            QStringList shown = rowTexts(proxy);
            QStringList expected = rowTexts(source);
            shown.sort();
            expected.sort();
            QCOMPARE(shown, expected);
        };
        sortFilter.unparented().refers({ "source model" }).resets().expect(everySourceRow);
        secondary.unparented().refers({ "source model" }).resets().expect(everySourceRow);

        RowOf<TreeViewModel> treeModel([](Case& c) {
            auto* model = new TreeViewModel(c.keeper());
            model->setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
            model->insertRows(0, 3);
            return model;
        });
        return { standard, combination, combined, comboModel, sortFilter, secondary, treeModel.unparented() };
    }

    template <typename Delegate> RowOf<Delegate>& delegateDrives(RowOf<Delegate>& row)
    {
        // The delegate's end of the editing, as its view's commitData() reaches it.
        const auto commit = [](int column) {
            return [column](Case& c, Delegate*) {
                // The action gets the delegate, but editing starts at the view, so that is fetched
                // from the case; if it is gone, nothing is done. Column 0 holds plain text, and
                // column 1 has the choices checkableModel() stores, which leads to the combo box
                // signal.
                if (auto* view = qobject_cast<AbstractItemView*>(c.referent("view")))
                    editAndCommit(view, column);
            };
        };
        const char* inCommit = "emitted from setModelData(), inside QAbstractItemView::commitData(), which goes on with the delegate and its view";
        // The exemption follows both drives, because both signals are emitted while the view is
        // still committing. It names the view as well as the subject, since the interrupted call
        // belongs to the view.
        return row.drive("SignalEditingFinished(QModelIndex)", commit(0))
            .noDeletionDuring(inCommit, { "view" })
            .drive("SignalComboBoxTextChanged(QModelIndex)", commit(1))
            .noDeletionDuring(inCommit, { "view" });
    }

    template <typename Delegate> Delegate* delegateOfView(Case& c)
    {
        auto* view = new TableView(c.window());
        QStandardItemModel* model = checkableModel(c.keeper());
        view->setModel(model);
        // The delegate is the subject but also a child of the view, so deleting the view deletes
        // it too. View and model are both registered, as the delegate works on the two of them.
        auto* delegate = new Delegate(view);
        view->setItemDelegate(delegate);
        view->resize(420, 200);
        c.refer("view", view);
        c.refer("model", model);
        c.show();
        return delegate;
    }

    QVector<Row> delegateRows()
    {
        RowOf<TableDelegate> table(&delegateOfView<TableDelegate>);
        RowOf<MoreRightPixmapDelegate> moreRight(&delegateOfView<MoreRightPixmapDelegate>);
        RowOf<TreeViewWithLeftPixmapDelegate> left(&delegateOfView<TreeViewWithLeftPixmapDelegate>);
        RowOf<TreeViewWithRightPixmapDelegate> right(&delegateOfView<TreeViewWithRightPixmapDelegate>);
        delegateDrives(table).refers({ "view", "model" });
        delegateDrives(moreRight).refers({ "view", "model" });
        delegateDrives(left).refers({ "view", "model" });
        delegateDrives(right).refers({ "view", "model" });
        RowOf<AbstractItemViewDelegate> plain([](Case& c) {
            // This delegate gets a view without a model and has no drives, so the row covers no
            // more than its creation and whatever is done to any subject.
            auto* view = new TreeView(c.window());
            auto* delegate = new AbstractItemViewDelegate(view);
            view->setItemDelegate(delegate);
            return delegate;
        });
        return { table, moreRight, left, right, plain };
    }

}

// The one function here that is visible outside the unnamed namespace; the groups appear in the
// order in which they are added.
QVector<Row> tableRows() { return viewRows() + cellListRows() + pagingRows() + modelRows() + delegateRows(); }

}
