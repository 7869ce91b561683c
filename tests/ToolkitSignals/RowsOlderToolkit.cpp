/*
 * Builds the rows for a filtering tree view, two dialogs, a push button, a label and two proxy
 * models, which olderToolkitRows() joins. The tree view and the proxies share helpers that make a
 * source model with headers, create numbered items for it and register it with the case as the
 * object to refer to and to reset. For the tree view the main work is to name every emission of a
 * call separately: a small table lists the calls with their number of emissions, and a loop turns
 * it into entries. Calls queued during a filter's wait are numbered on from the filter's own
 * emissions.
 */
#include "Rows.h"

#include "Drives.h"

#include "MovraGUIToolkit/Button/PushButton.h"
#include "MovraGUIToolkit/Dialogs/BaseDialog.h"
#include "MovraGUIToolkit/Dialogs/BaseDialogWithBottom.h"
#include "MovraGUIToolkit/Label/Label.h"
#include "MovraGUIToolkit/Table/FilterTreeView.h"
#include "MovraGUIToolkit/Table/SortFilterProxyModel.h"

#include "Table/ItemDataRole.h"
#include "Table/TableDelegate.h"
#include "Table/TreeViewItem.h"
#include "Table/TreeViewModel.h"
#include "Title/FancyTitle.h"

#include <QPixmap>
#include <QTreeView>

namespace signalharness {

namespace {

    using namespace MovraGUIToolkit;

    // Rows of a name to tick and edit, a state picked from a list, and a picture.
    QList<kelui::TreeViewItem*> numberedRows(int count)
    {
        // The items are allocated here and passed to the caller, which has to give them to a view
        // or a model. The one pixmap serves all rows, as QPixmap shares its data between copies.
        QPixmap picture(12, 12);
        picture.fill(Qt::darkGreen);
        QList<kelui::TreeViewItem*> items;
        for (int row = 0; row < count; ++row) {
            auto* item = new kelui::TreeViewItem;
            // The number is padded to two digits, so row 0 reads "Row 00" and row 39 "Row 39", and
            // sorting by text gives the same order as sorting by number.
            item->SetText(0, QStringLiteral("Row %1").arg(row, 2, 10, QLatin1Char('0')));
            // Row 0 alone starts checked, which gives the list a mixture of both states.
            item->SetCheckBoxState(0, row == 0);
            // The states alternate from "even" in row 0, so of 40 rows 20 read "odd", the text
            // that the filters below look for.
            item->SetText(1, row % 2 ? QStringLiteral("odd") : QStringLiteral("even"));
            item->SetData(1, kelui::ComboBoxItemsRole, QStringList { QStringLiteral("odd"), QStringLiteral("even") });
            item->SetText(2, QString());
            item->SetData(2, kelui::ItemPixmap1Role, picture);
            item->SetData(2, kelui::ItemPixmapAlignmentRole, int(Qt::AlignLeft | Qt::AlignVCenter));
            // The loop stops before column 2, so the picture column keeps its flags unchanged. In
            // the other two the new flags are added to those already set.
            for (int column = 0; column < 2; ++column)
                item->SetFlags(column, item->GetFlags(column) | Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
            items.append(item);
        }
        return items;
    }

    kelui::TreeViewModel* numberedSource(Case& c)
    {
        // The model is returned with headers but without rows: one caller adds them through the
        // view, the other inserts them directly.
        auto* source = new kelui::TreeViewModel(c.keeper());
        source->setHeaderData(0, Qt::Horizontal, QStringLiteral("Name"));
        source->setHeaderData(1, Qt::Horizontal, QStringLiteral("State"));
        source->setHeaderData(2, Qt::Horizontal, QStringLiteral("Picture"));
        // The first header section carries a check state of its own, starting unchecked, and is
        // marked as checkable.
        source->setHeaderData(0, Qt::Horizontal, Qt::Unchecked, Qt::CheckStateRole);
        source->setHeaderData(0, Qt::Horizontal, true, kelui::HeaderCheckableRole);
        return source;
    }

    // The source a row's object points at, which the case resets by clearing it.
    void referSource(Case& c, kelui::TreeViewModel* source)
    {
        // Rows that use this helper must list exactly this name in refers().
        c.refer("source model", source);
        // The reset may be called after the source has been destroyed. The QPointer turns null in
        // that case and the reset then does nothing, where a plain pointer would dangle.
        const QPointer<kelui::TreeViewModel> reset(source);
        c.setReset([reset] {
            if (reset)
                reset->Clear();
        });
    }

    QVector<Row> filterViewRows()
    {
        const char* const modelChanged = "SignalModelChanged(int,int,bool)";
        const char* const columnWidth = "SignalReSetColumnWidth()";
        RowOf<CFilterTreeView> view([](Case& c) {
            kelui::TreeViewModel* source = numberedSource(c);
            auto* view = new CFilterTreeView(c.window());
            // The source is set while still empty. The rows come in through the view, between
            // StartSearch() and EndSearch(), so the view goes through a complete search before a
            // drive runs.
            view->SetSourceModel(source);
            // An item view does not take ownership of its delegate, so the view is passed as
            // parent to have the delegate deleted with it.
            view->setItemDelegate(new kelui::TableDelegate(view));
            view->resize(400, 300);
            view->StartSearch();
            view->AddTopLevelItems(numberedRows(40));
            view->EndSearch();
            referSource(c, source);
            c.show();
            return view;
        });
        view.refers({ "source model" }).resets();
        // An item view receives its mouse events on the viewport, so the click is sent there, to a
        // point near the upper left corner.
        view.drive("SignalClickRelease(QModelIndex)", [](Case&, CFilterTreeView* view) { click(view->viewport(), QPoint(20, 10)); });
        // The new size is worked out from the current one and therefore always differs from it.
        // Resizing to the same size would produce no resize event and no signal.
        view.drive("SignalResizeChanged()", [](Case&, CFilterTreeView* view) { view->resize(view->width() + 10, view->height() + 40); })
            .noDeletionDuring("emitted from the view's resize event, after which QWidget::resize() and the scroll area's layout go on with the view");
        view.unreachable("SignalSetPageFirstNum(int,int)", "the view declares it and never emits it");
        const auto filterByTextgroup = [](Case&, CFilterTreeView* view) { view->StartFilterByTextgroup({ {}, { QStringLiteral("ODD") } }, { true, false }); };
        const auto filterByCustomStr = [](Case&, CFilterTreeView* view) { view->StartFilterByCustomStr(QStringLiteral("odd")); };
        // The calls that emit a signal and go on; a filter emits each twice, from its reset and after its step.
        const struct {
            // The text names the way in the row, and the count says how often one call emits each
            // of the two signals. std::function lets lambdas of different types share one array.
            const char* how;
            std::function<void(Case&, CFilterTreeView*)> call;
            int emissions;
        } entries[] = {
            { "StartFilterByTextgroup", filterByTextgroup, 2 },
            { "StartFilterByCustomStr", filterByCustomStr, 2 },
            { "ResetFilterModel", [](Case&, CFilterTreeView* view) { view->ResetFilterModel(); }, 1 },
            { "EndSearch", [](Case&, CFilterTreeView* view) { view->EndSearch(); }, 1 },
            { "OnSignalResizeChanged", [](Case&, CFilterTreeView* view) { view->OnSignalResizeChanged(); }, 1 },
            { "OnSignalOkBtnClick", [](Case&, CFilterTreeView* view) { view->OnSignalOkBtnClick(); }, 1 },
        };
        // Each emission becomes an entry of its own, for both signals, so that a receiver can act
        // on the first or on the second one. StartFilterByTextgroup, with 2 emissions, yields four
        // entries; the whole table has 8 emissions and yields 16.
        for (const auto& entry : entries) {
            for (int emission = 1; emission <= entry.emissions; ++emission) {
                view.via(modelChanged, entry.how, entry.call, emission);
                view.via(columnWidth, entry.how, entry.call, emission);
            }
        }
        // Calls made during a step's wait run after it, in order: a receiver of the signals of a
        // deferred call may delete the view while more calls wait.
        const auto deferredDuringFilter = [](Case& c, CFilterTreeView* view) {
            // The answer is called while the filter waits, when the view might already be gone, so
            // it holds the view by QPointer and checks it before making the three calls.
            const QPointer<CFilterTreeView> later(view);
            setModalAnswer([later](QWidget*) {
                if (later) {
                    later->EndSearch();
                    later->DoPaging();
                    later->OnCurrentPageChanged(2);
                }
                return false;
            });
            Q_UNUSED(c);
            view->StartFilterByCustomStr(QStringLiteral("odd"));
        };
        // The filter itself accounts for emissions 1 and 2 of each signal, so the deferred
        // EndSearch() makes the third. DoPaging(), queued after it, makes the fourth model change.
        // Changing the order of the calls in the answer would shift these numbers.
        view.via(modelChanged, "EndSearch deferred during a filter's wait", deferredDuringFilter, 3);
        view.via(columnWidth, "EndSearch deferred during a filter's wait", deferredDuringFilter, 3);
        view.via(modelChanged, "DoPaging deferred during a filter's wait", deferredDuringFilter, 4);
        view.via(modelChanged, "SetAscendingOrder", [](Case&, CFilterTreeView* view) { view->SetAscendingOrder(0); });
        view.via(modelChanged, "DoPaging", [](Case&, CFilterTreeView* view) { view->DoPaging(); });
        view.via(columnWidth, "OnSignalStartFiltering(false)", [](Case&, CFilterTreeView* view) {
            // The filtering is first reported as started, so that the call with false, after which
            // this way is named, ends one that is under way.
            view->OnSignalStartFiltering(true);
            view->OnSignalStartFiltering(false);
        });
        view.probe([](CFilterTreeView* view) {
            view->TopLevelItemCount();
            view->GetModelNoPageInfo()->rowCount();
        });
        // This must come before the return, which copies the row into the vector; drives added to
        // "view" after that would not reach the copy.
        itemViewDrives(view);
        return { view };
    }

    // A proxy over a tree model shown in a view, with a current row.
    template <typename Proxy> Proxy* proxyInView(Case& c)
    {
        // The proxy is the object under test, and the view is there to use it. The source is
        // filled before the proxy is attached, so with six rows the proxy's row 2 exists when it
        // is made current.
        kelui::TreeViewModel* source = numberedSource(c);
        source->insertRows(0, numberedRows(6));
        auto* proxy = new Proxy(c.keeper());
        proxy->setSourceModel(source);
        auto* view = new QTreeView(c.window());
        view->setModel(proxy);
        // With a current row the view's selection model holds a persistent index into the proxy,
        // so the proxy is in real use when a test acts on it.
        view->setCurrentIndex(proxy->index(2, 0));
        referSource(c, source);
        c.show();
        return proxy;
    }

    QVector<Row> otherRows()
    {
        RowOf<CBaseDialog> dialog([](Case& c) {
            auto* dialog = new CBaseDialog(c.window());
            c.show();
            // The dialog is shown by a call of its own, because a separate window does not appear
            // merely because its parent is shown.
            dialog->show();
            return dialog;
        });
        // The title's report, as its double click ends it; maximising the dialog reports first
        // from the title's resize, which QWidget::resize() goes on with.
        const auto reported = [](Case&, auto* dialog) {
            // The parameter is declared with auto, so one lambda serves both dialog rows. The
            // title is found by its type, and nothing is emitted if the dialog has none.
            if (auto* title = part<kelui::FancyTitle>(dialog))
                Q_EMIT title->SignalWndSizeStatusChanged();
        };
        const auto maximised = [](Case&, auto* dialog) {
            if (auto* title = part<kelui::FancyTitle>(dialog)) {
                // Double clicks are enabled first, so the imitated one does not depend on how the
                // dialog set up its title.
                title->SetOpenDoubleClickEnable(true);
                title->OnImitateDoubleClick();
            }
        };
        const char* inResize = "emitted from the title's resize event while the dialog is maximised, which QWidget::resize() goes on with";
        // The ban on deletion concerns the maximise entry alone. The direct report before it has
        // no resize running around it.
        dialog.drive("SignalWndSizeStatusChanged()", reported).via("SignalWndSizeStatusChanged()", "a maximise", maximised).noDeletionDuring(inResize);
        dialog.child("close button", [](CBaseDialog* dialog) { return dialog->GetCloseBtn(); });
        RowOf<CBaseDialogWithBottom> withBottom([](Case& c) {
            auto* dialog = new CBaseDialogWithBottom(c.window());
            c.show();
            dialog->show();
            return dialog;
        });
        withBottom.drive("SignalWndSizeStatusChanged()", reported).via("SignalWndSizeStatusChanged()", "a maximise", maximised).noDeletionDuring(inResize);
        withBottom.child("close button", [](CBaseDialogWithBottom* dialog) { return dialog->GetCloseBtn(); })
            .child("left button", [](CBaseDialogWithBottom* dialog) { return dialog->GetLeftBtn(); })
            .child("confirm button", [](CBaseDialogWithBottom* dialog) { return dialog->GetConfirmBtn(); })
            .child("cancel button", [](CBaseDialogWithBottom* dialog) { return dialog->GetCancelBtn(); });

        RowOf<CPushButton> button([](Case& c) { return new CPushButton(QStringLiteral("Apply"), c.window()); });
        RowOf<CLabel> label([](Case& c) { return new CLabel(QStringLiteral("Name"), c.window()); });

        // The address of the template function serves as the factory, since it takes a Case and
        // returns the new object just as the lambdas do.
        RowOf<CSortFilterProxyModel> pageProxy(&proxyInView<CSortFilterProxyModel>);
        RowOf<CMutilColumnFilterProxyModel> columnsProxy(&proxyInView<CMutilColumnFilterProxyModel>);
        pageProxy.unparented().refers({ "source model" }).resets().probe([](CSortFilterProxyModel* proxy) {
            proxy->GetRowTest();
            proxy->rowCount();
        });
        columnsProxy.unparented().refers({ "source model" }).resets().probe([](CMutilColumnFilterProxyModel* proxy) {
            // The filter is set before the rows are counted, so that the count is made with the
            // filter in force.
            proxy->SetCoustomFilter(QRegExp(QStringLiteral("odd"), Qt::CaseInsensitive, QRegExp::Wildcard));
            proxy->rowCount();
        });
        return { dialog, withBottom, hoverDrives(button), labelDrives(label), pageProxy, columnsProxy };
    }

}

QVector<Row> olderToolkitRows() { return filterViewRows() + otherRows(); }

}
