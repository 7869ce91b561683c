/*
 * Builds the signal-test rows for the combo boxes, line edits and text editors, and hands them out
 * through editRows(). A row starts from a factory that creates the object inside a Case; chained
 * calls then add drives that make it emit a named signal, further ways to the same signal, inner
 * parts, referred objects and probes. The drives receive the finished object later, so their
 * lambdas capture nothing and look up inner widgets at the moment they run. Item models are
 * parented to the case's keeper instead of to the widget that shows them. The rows are filled in
 * place, so a row must be complete before it is put into the returned vector.
 */
#include "Drives.h"
#include "Rows.h"

#include "Button/ToolButton.h"
#include "ComboBox/ComboBox.h"
#include "ComboBox/FilterComboBox.h"
#include "ComboBox/FilterViewContainer.h"
#include "ComboBox/LocationComboBox.h"
#include "ComboBox/MultilevelComboBox.h"
#include "ComboBox/PathComboBox.h"
#include "LineEdit/FancyLineEdit.h"
#include "LineEdit/FilterLineEdit.h"
#include "LineEdit/IntValidator.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/LocationViewWidget.h"
#include "LineEdit/MultiStateLineEdit.h"
#include "LineEdit/PlaceholdLineEdit.h"
#include "LineEdit/RegExpValidator.h"
#include "LineEdit/SearchEdit.h"
#include "LineEdit/SearchLineEdit.h"
#include "LineEdit/ValidateLineEdit.h"
#include "Table/ListView.h"
#include "Table/TreeView.h"
#include "TextEdit/SpinBox.h"
#include "TextEdit/StackedWidget.h"
#include "TextEdit/TextBrowser.h"
#include "TextEdit/TextEdit.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace signalharness {

namespace {

    using namespace kelui;

    // A two-level model: three devices under one site.
    QStandardItemModel* treeModel(QObject* parent)
    {
        // The parent owns the model and the model owns its items. At the top level, index(0, 0) is
        // "Site", with "Camera 0" to "Camera 2" below it, and index(1, 0) is "Recorder", which has
        // no children; the drives below rely on both rows being there.
        auto* model = new QStandardItemModel(parent);
        auto* site = new QStandardItem(QStringLiteral("Site"));
        for (int row = 0; row < 3; ++row)
            site->appendRow(new QStandardItem(QStringLiteral("Camera %1").arg(row)));
        model->appendRow(site);
        model->appendRow(new QStandardItem(QStringLiteral("Recorder")));
        return model;
    }

    // A new text and QLineEdit's signal of it, emitted as setText() would: Qt's setText() goes on
    // with an edit deleted by a receiver of its textChanged(), while the toolkit's part must survive it.
    void changeText(QLineEdit* edit, const QString& text)
    {
        {
            // The inner scope matters: it ends the blocking before the explicit emit, which would
            // otherwise be swallowed too. The signal also goes out when the new text equals the
            // old one, where setText() alone would stay silent. The edit is not touched after the
            // emit, so a receiver may delete it.
            const QSignalBlocker blocker(edit);
            edit->setText(text);
        }
        Q_EMIT edit->textChanged(text);
    }

    // The filter combo box's completion list, a window of its own.
    QListView* completionOf(FilterComboBox* box)
    {
        // The list is not reached through the box but searched for among the application's
        // top-level windows. Comparing the focus proxy ties it to this box, so another filter
        // box's list is not taken by mistake.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* list = qobject_cast<ListView*>(top);
            if (list && list->focusProxy() == box)
                return list;
        }
        // A null result means that no such window exists at this moment, and the caller has to
        // check for it.
        return nullptr;
    }

    QVector<Row> comboBoxRows()
    {
        RowOf<ComboBox> comboBox([](Case& c) {
            auto* box = new ComboBox(c.window());
            box->AddItem(QStringLiteral("One"), QStringLiteral("first"));
            box->AddItem(QStringLiteral("Two"), QStringLiteral("second"));
            c.show();
            return box;
        });
        comboBox.child("list", [](ComboBox* box) { return box->listView(); });

        RowOf<FilterComboBox> filterBox([](Case& c) {
            auto* box = new FilterComboBox(c.window());
            // Two of the three entries start with the drive's text "cam", apart from case, so a
            // list narrowed to them still has a row 1 to choose.
            box->addItems({ QStringLiteral("Camera 1"), QStringLiteral("Camera 2"), QStringLiteral("Recorder") });
            c.show();
            return box;
        });
        // The drive emits textEdited() itself because QLineEdit sends that signal for edits by the
        // user and not for setText().
        filterBox.drive("SignalActivated(QModelIndex)", [](Case&, FilterComboBox* box) {
            // As typing does: the filter follows the text, the list opens, Return takes its row.
            Q_EMIT box->lineEdit()->textEdited(QStringLiteral("cam"));
            // The lookup has to follow the edited text, since that is what opens the list. Without
            // a list the drive ends here and no row is activated.
            QListView* completion = completionOf(box);
            if (!completion)
                return;
            // Rows count from 0, so this is the second entry of the completion list. It must be
            // current before Return is sent, because the key acts on the current row.
            completion->setCurrentIndex(completion->model()->index(1, 0));
            // The event can live on the stack because sendEvent() delivers it before returning and
            // does not take ownership, unlike postEvent(). It goes to the list itself, not to the
            // box.
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(completion, &key);
        });

        RowOf<FilterViewContainer> container([](Case& c) {
            // The view is created without a parent and handed to the container's constructor. The
            // model belongs to the keeper, so it is not deleted as a child of the view or the
            // container.
            auto* view = new TreeView;
            QStandardItemModel* model = treeModel(c.keeper());
            view->setModel(model);
            auto* container = new FilterViewContainer(view, true, c.window());
            // The name given here has to be the one listed in refers() below, which ties the row
            // to the object this factory registers.
            c.refer("model", model);
            resetsBy(c, model);
            c.show();
            return container;
        });
        container.refers({ "model" }).resets().child("view", [](FilterViewContainer* container) { return container->View(); });
        // The view's own signals, as its mouse handling emits them.
        container.drive("SignalPressed(QModelIndex)", [](Case&, FilterViewContainer* container) {
            // The view is asked for when the drive runs, and both it and its model are checked
            // because the index comes from the model. If either is missing, nothing is emitted.
            // The index (0, 0) is "Site".
            QAbstractItemView* view = container->View();
            if (view && view->model())
                Q_EMIT view->pressed(view->model()->index(0, 0));
        });
        // The view's pressed() and clicked() are separate signals, so the click is driven by
        // itself, without a press before it.
        container.drive("SignalClicked(QModelIndex)", [](Case&, FilterViewContainer* container) {
            QAbstractItemView* view = container->View();
            if (view && view->model())
                Q_EMIT view->clicked(view->model()->index(0, 0));
        });
        // The returned pointer is dropped: the probe consists of making the call, not of comparing
        // its result.
        container.probe([](FilterViewContainer* container) { container->View(); });

        RowOf<LocationComboBox> location([](Case& c) {
            auto* box = new LocationComboBox(c.window());
            QStandardItemModel* model = treeModel(c.keeper());
            // The box receives the model from outside, and the same model is then registered as
            // referred to and as the thing to reset.
            box->SetLocationModel(model);
            c.refer("model", model);
            resetsBy(c, model);
            c.show();
            return box;
        });
        location.refers({ "model" }).resets().child("view", [](LocationComboBox* box) { return box->LocationView(); });
        location.probe([](LocationComboBox* box) {
            box->LocationModel();
            box->LocationView();
            // The popup is opened and closed again within the probe, so that no popup stays open
            // for whatever runs next.
            box->showPopup();
            box->hidePopup();
        });

        RowOf<MultilevelComboBox> multilevel([](Case& c) {
            auto* box = new MultilevelComboBox(c.window());
            QStandardItemModel* model = treeModel(c.keeper());
            box->SetModel(model);
            c.refer("model", model);
            resetsBy(c, model);
            c.show();
            return box;
        });
        multilevel.refers({ "model" }).resets().child("view", [](MultilevelComboBox* box) { return box->LocationView(); });
        multilevel
            .drive("SignalPressed(QModelIndex)",
                [](Case&, MultilevelComboBox* box) {
                    // This uses row 1, "Recorder", a top-level row without children, whereas the
                    // container's drives use row 0.
                    QAbstractItemView* view = box->LocationView();
                    if (view && view->model())
                        Q_EMIT view->pressed(view->model()->index(1, 0));
                })
            // The view's selection model's own signal, as its setCurrentIndex() emits it: Qt's code
            // goes on with a selection model deleted by a receiver.
            .drive({ "SignalCurrentIndexChanged(QModelIndex)", "SignalCurrentChanged(QModelIndex,QModelIndex)" }, [](Case&, MultilevelComboBox* box) {
                // One emission serves both signal names listed for this drive. The current index
                // is "Recorder" and the previous one is an invalid index, as when nothing was
                // current before. The selection model is checked as well, since it is the sender
                // here.
                QAbstractItemView* view = box->LocationView();
                if (view && view->model() && view->selectionModel())
                    Q_EMIT view->selectionModel()->currentChanged(view->model()->index(1, 0), QModelIndex());
            });
        multilevel.probe([](MultilevelComboBox* box) {
            box->GetCurrentIndex();
            box->LocationModel();
        });

        // The first five rows were completed above. PathComboBox needs no setup or drives of its
        // own in this function, so its row is made on the spot from the general factory.
        return {
            comboBox,
            filterBox,
            container,
            location,
            multilevel,
            RowOf<PathComboBox>(shownInWindow<PathComboBox>()),
        };
    }

    QVector<Row> lineEditRows()
    {
        // shownInWindow<T>() supplies the factory for widgets that need no preparation. The rows
        // that do need some have a lambda of their own.
        RowOf<LineEdit> lineEdit(shownInWindow<LineEdit>());
        RowOf<PasswordLineEdit> password(shownInWindow<PasswordLineEdit>());
        RowOf<PlaceholdLineEdit> placeholder(shownInWindow<PlaceholdLineEdit>());
        RowOf<FancyLineEdit> fancy(shownInWindow<FancyLineEdit>());
        RowOf<FilterLineEdit> filter(shownInWindow<FilterLineEdit>());
        // fancyLineEditDrives() changes the row it is given and returns it for chaining, which is
        // why the result can be ignored here and "filter" listed by name at the end. The text goes
        // through changeText() so that QLineEdit::setText() is no longer running when receivers
        // are called.
        fancyLineEditDrives(filter).drive("SignalFilterChanged(QString)", [](Case&, FilterLineEdit* edit) { changeText(edit, QStringLiteral("cam")); });
        RowOf<ValidateLineEdit> validate(shownInWindow<ValidateLineEdit>());
        RowOf<ValidateLineEditEx> validateEx(shownInWindow<ValidateLineEditEx>());
        // Written for ValidateLineEdit and used for ValidateLineEditEx too, which works because a
        // pointer to the latter converts to the former. Only the signal is emitted; the text
        // stored in the edit stays as it was.
        const auto textChanged = [](Case&, ValidateLineEdit* edit) { Q_EMIT edit->textChanged(QStringLiteral("192.0.2.1")); };
        lineEditDrives(validate).drive("SignalTextChanged(QString)", textChanged);
        lineEditDrives(validateEx).drive("SignalTextChanged(QString)", textChanged);
        RowOf<MultiStateLineEdit> multiState(shownInWindow<MultiStateLineEdit>());
        lineEditDrives(multiState).drive("stateChanged(QString)", [](Case&, MultiStateLineEdit* edit) { edit->setLineEditState(MultiStateLineEdit::ERROR); });

        RowOf<SearchEdit> search(shownInWindow<SearchEdit>());
        search.child("line edit", [](SearchEdit* edit) { return edit->lineEdit(); })
            .child("search button", [](SearchEdit* edit) { return edit->searchButton(); })
            .drive("textChanged(QString)",
                [](Case&, SearchEdit* edit) {
                    // The inner line edit is the sender, and the outer widget is expected to pass
                    // the signal on as its own textChanged(QString).
                    if (edit->lineEdit())
                        Q_EMIT edit->lineEdit()->textChanged(QStringLiteral("cam"));
                })
            .drive("signalButtonSearch()", [](Case&, SearchEdit* edit) { trigger(edit->searchButton()); })
            .drive("layoutDirectionChanged(Qt::LayoutDirection)", [](Case&, SearchEdit* edit) { edit->setLayoutDirection(Qt::RightToLeft); });
        search.probe([](SearchEdit* edit) {
            edit->text();
            edit->lineEdit();
            edit->layoutDirection();
        });

        // Adds the same drives to any row whose widget has these named parts. Subject gives the
        // widget type of the row; decay_t is needed because decltype(row) is a reference type,
        // which has no nested names.
        const auto searchLineEditDrives = [](auto& row) {
            using Edit = typename std::decay_t<decltype(row)>::Subject;
            row.drive("SignalFilterChanged(QString)",
                   [](Case&, Edit* edit) {
                       // The field is found by its object name, so renaming it in the widget would
                       // leave this drive without a sender and the signal without an emission.
                       auto* field = part<FilterLineEdit>(edit, QStringLiteral("m_pFilterLineEdit"));
                       if (field)
                           changeText(field, QStringLiteral("cam"));
                   })
                .drive("SignalSearch()", [](Case&, Edit* edit) { clickPart(edit, QStringLiteral("m_pSearchBtn")); })
                .via("SignalSearch()", "Return in its field", [](Case&, Edit* edit) {
                    // A second way to the signal that the button click above already drives.
                    // returnPressed() is emitted directly, so no key event or focus is needed.
                    if (auto* field = part<FilterLineEdit>(edit, QStringLiteral("m_pFilterLineEdit")))
                        Q_EMIT field->returnPressed();
                });
            row.probe([](Edit* edit) {
                edit->GetCurrentFilterText();
                edit->LineEditHasFocus();
            });
        };
        RowOf<SearchLineEdit> searchLine(shownInWindow<SearchLineEdit>());
        searchLineEditDrives(searchLine);
        RowOf<LocationViewWidget> locationView([](Case& c) {
            auto* edit = new LocationViewWidget(c.window());
            // The view is created as a child of the window and the model as a child of the keeper.
            // The edit receives them through SetView(), so both are registered as objects it
            // refers to, under the names listed in refers() below.
            auto* view = new TreeView(c.window());
            QStandardItemModel* model = treeModel(c.keeper());
            view->setModel(model);
            edit->SetView(view);
            c.refer("view", view);
            c.refer("model", model);
            resetsBy(c, model);
            c.show();
            return edit;
        });
        locationView.refers({ "view", "model" }).resets();
        searchLineEditDrives(locationView);

        // Some rows get their last drives inside this list, the others were completed above and
        // are named only. The validators near the end are built with the keeper as parent and
        // without showing the window.
        return {
            lineEditDrives(lineEdit).probe([](LineEdit* edit) { edit->autoRejectClip(); }),
            lineEditDrives(password),
            lineEditDrives(placeholder),
            fancyLineEditDrives(fancy).probe([](FancyLineEdit* edit) {
                edit->ButtonPixmap(FancyLineEdit::Left);
                edit->ButtonMenu(FancyLineEdit::Right);
                edit->IsButtonVisible(FancyLineEdit::Right);
            }),
            filter,
            validate,
            validateEx,
            multiState,
            search,
            searchLine,
            locationView,
            RowOf<LineEditInterger>(shownInWindow<LineEditInterger>()),
            RowOf<IntValidator>([](Case& c) { return new IntValidator(0, 65535, c.keeper()); }),
            RowOf<RegExpValidator>([](Case& c) { return new RegExpValidator(16, c.keeper()); }),
        };
    }

    QVector<Row> textEditRows()
    {
        RowOf<TextEdit> textEdit(shownInWindow<TextEdit>());
        textEdit.drive("SignalTextChanged(QString)", [](Case&, TextEdit* edit) { Q_EMIT edit->textChanged(); })
            .via("SignalTextChanged(QString)", "a text past its limit",
                [](Case&, TextEdit* edit) {
                    // The limit has to be set first so that the text crosses it: "123456" has six
                    // characters against a limit of four. The ban on deletion chained below
                    // belongs to this way of emitting; the direct emit above has no setPlainText()
                    // running around it.
                    edit->SetMaxTextLength(4);
                    edit->setPlainText(QStringLiteral("123456"));
                })
            .noDeletionDuring("emitted from QTextEdit's own textChanged() inside setPlainText(), which goes on with the edit");
        return {
            textEdit,
            RowOf<SpinBox>(shownInWindow<SpinBox>()),
            RowOf<StackedWidget>(shownInWindow<StackedWidget>()),
            RowOf<TextBrowser>(shownInWindow<TextBrowser>()),
        };
    }

}

QVector<Row> editRows() { return comboBoxRows() + lineEditRows() + textEditRows(); }

}
