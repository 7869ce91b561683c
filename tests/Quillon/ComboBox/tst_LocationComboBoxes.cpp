/*
 * Checks combo boxes that open something other than Qt's own item list. LocationComboBox and
 * MultilevelComboBox show a view on a tree of places inside a FilterViewContainer, while
 * PathComboBox asks for files or directories. The helpers fill the tree, find a box's container by
 * the view it holds and click items where they are drawn. The path tests either put a function in
 * place of the dialog, which is set for the class and so has to be reset after use, or let the
 * real dialog run and answer it from a callback.
 */
#include "ComboBox/FilterViewContainer.h"
#include "ComboBox/LocationComboBox.h"
#include "ComboBox/MultilevelComboBox.h"
#include "ComboBox/PathComboBox.h"
#include "LineEdit/LocationViewWidget.h"
#include "LineEdit/MultiStateLineEdit.h"
#include "ModalAnswerer.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

using kelui::FilterViewContainer;
using kelui::LocationComboBox;
using kelui::MultilevelComboBox;
using kelui::PathComboBox;

namespace {

// Region A (Site 1, Site 2), Region B (Site 3).
void fillPlaces(QStandardItemModel& model)
{
    auto* regionA = new QStandardItem(QStringLiteral("Region A"));
    regionA->appendRow(new QStandardItem(QStringLiteral("Site 1")));
    regionA->appendRow(new QStandardItem(QStringLiteral("Site 2")));
    auto* regionB = new QStandardItem(QStringLiteral("Region B"));
    regionB->appendRow(new QStandardItem(QStringLiteral("Site 3")));
    // The model takes over both regions with their children. Region A becomes row 0 and Region B
    // row 1, and the tests address the sites as rows below them.
    model.appendRow(regionA);
    model.appendRow(regionB);
}

// Lists what the box itself holds, which can differ from the rows of its location model.
QStringList itemsOf(const QComboBox& box)
{
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}

// Looks through the application's widgets, hidden ones included, so the container is found before
// its first opening too. The view it holds ties it to the box; null means that none matches.
FilterViewContainer* containerOf(const LocationComboBox& box)
{
    const QWidgetList windows = QApplication::allWidgets();
    for (QWidget* widget : windows) {
        auto* container = qobject_cast<FilterViewContainer*>(widget);
        if (container && container->View() == box.LocationView())
            return container;
    }
    return nullptr;
}

void pressItem(QAbstractItemView* view, const QModelIndex& index)
{
    // A row outside the visible part has no place in the viewport to click, so it is scrolled in
    // first.
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, view->visualRect(index).center());
}

// The result is in the box's own coordinates. The style has to know whether the box is editable,
// since that can change where the arrow lies.
QPoint arrowOf(QComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    option.subControls = QStyle::SC_All;
    return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &box).center();
}

bool showBox(QWidget& box)
{
    box.show();
    return QTest::qWaitForWindowExposed(&box);
}

}

class tst_LocationComboBoxes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void multilevelPopupChoosesAnyLevel();
    void multilevelEmptiesOnInvalidIndex();
    void multilevelFollowsRenamedCurrentItem();
    void followFlagDecidesOwnItems_data();
    void followFlagDecidesOwnItems();
    void keysClosePopup_data();
    void keysClosePopup();
    void arrowTogglesPopup();
    void popupOpensAboveWithoutRoomBelow();
    void textLocatesItemDepthFirst_data();
    void textLocatesItemDepthFirst();
    void pathBoxStoresChosenPaths_data();
    void pathBoxStoresChosenPaths();
    void pathBoxOpensOnlyFromItsButton();
    void pathBoxGoesWithItsWindowDuringTheDialog_data();
    void pathBoxGoesWithItsWindowDuringTheDialog();
    void pathBoxDialogIsGoneWhenTheChoiceEnds_data();
    void pathBoxDialogIsGoneWhenTheChoiceEnds();
};

void tst_LocationComboBoxes::multilevelPopupChoosesAnyLevel()
{
    QStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    fillPlaces(model);
    MultilevelComboBox box;
    box.SetModel(&model);
    QSignalSpy pressed(&box, &MultilevelComboBox::SignalPressed);
    QVERIFY(showBox(box));
    QVERIFY(!box.isEditable());

    // The box is not editable, so a click in its middle opens the popup; no arrow has to be hit.
    QTest::mouseClick(&box, Qt::LeftButton);
    FilterViewContainer* container = containerOf(box);
    QVERIFY(container);
    QTRY_VERIFY(container->isVisible());
    QCOMPARE(container->height(), 300);
    QVERIFY(container->findChild<kelui::LocationViewWidget*>()->isVisible());
    auto* tree = qobject_cast<QTreeView*>(box.LocationView());
    // Region A is already expanded on opening, which lets the test click one of its children
    // directly.
    QVERIFY(tree->isExpanded(model.index(0, 0)));

    const QModelIndex site2 = model.index(1, 0, model.index(0, 0));
    pressItem(tree, site2);
    QVERIFY(!container->isVisible());
    // The box holds the chosen item as its single entry, whatever level it comes from.
    QCOMPARE(itemsOf(box), QStringList { QStringLiteral("Site 2") });
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(box.GetCurrentIndex(), site2);

    QTest::mouseClick(&box, Qt::LeftButton);
    QTRY_VERIFY(container->isVisible());
    // Choosing the current item again closes nothing new in the box: the press is reported a
    // second time, but the entry is not doubled.
    pressItem(tree, site2);
    QCOMPARE(itemsOf(box), QStringList { QStringLiteral("Site 2") });
    QCOMPARE(pressed.count(), 2);
}

void tst_LocationComboBoxes::multilevelEmptiesOnInvalidIndex()
{
    QStandardItemModel model;
    fillPlaces(model);
    MultilevelComboBox box;
    box.SetModel(&model);
    QSignalSpy current(&box, &MultilevelComboBox::SignalCurrentIndexChanged);
    QSignalSpy changed(&box, &MultilevelComboBox::SignalCurrentChanged);

    const QModelIndex site3 = model.index(0, 0, model.index(1, 0));
    box.SetCurrentIndex(site3);
    QCOMPARE(itemsOf(box), QStringList { QStringLiteral("Site 3") });
    QCOMPARE(current.count(), 1);
    // Setting the same index again is no change, so the count stays at 1.
    box.SetCurrentIndex(site3);
    QCOMPARE(current.count(), 1);

    box.SetCurrentIndex(QModelIndex());
    QCOMPARE(box.count(), 0);

    box.SetCurrentIndex(site3);
    // Clearing the current index in the view's selection model must empty the box just as an
    // invalid index passed to it does.
    box.LocationView()->selectionModel()->clearCurrentIndex();
    QCOMPARE(box.count(), 0);
    QCOMPARE(changed.count(), 2);
    // Three steps have passed since the count was 1: emptying the box, setting Site 3 again and
    // clearing the view. Together they add a single signal, and the last one carries an invalid
    // index.
    QCOMPARE(current.count(), 2);
    QVERIFY(!current.last().at(0).toModelIndex().isValid());
}

void tst_LocationComboBoxes::multilevelFollowsRenamedCurrentItem()
{
    QStandardItemModel model;
    fillPlaces(model);
    MultilevelComboBox box;
    box.SetModel(&model);
    // The slot is looked up by name at run time, so a wrong signature shows only in the returned
    // connection. A slot may take fewer arguments than the signal sends, so the roles are dropped.
    QVERIFY(QObject::connect(&model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QVector<int>)), &box, SLOT(OnDataChanged(QModelIndex, QModelIndex))));
    box.SetCurrentIndex(model.index(0, 0));
    // Region B is not current, so its new name must not reach the box. The second rename touches
    // the current row and must.
    model.item(1)->setText(QStringLiteral("Region C"));
    QCOMPARE(itemsOf(box), QStringList { QStringLiteral("Region A") });
    model.item(0)->setText(QStringLiteral("Region Z"));
    QCOMPARE(itemsOf(box), QStringList { QStringLiteral("Region Z") });
}

// When following, the box takes the two regions as its own items and a click on row 1 makes index
// 1 current. When independent, it has no items and stays at -1.
void tst_LocationComboBoxes::followFlagDecidesOwnItems_data()
{
    QTest::addColumn<bool>("follow");
    QTest::addColumn<int>("ownItems");
    QTest::addColumn<int>("currentAfterClick");
    QTest::newRow("follow") << true << 2 << 1;
    QTest::newRow("independent") << false << 0 << -1;
}

void tst_LocationComboBoxes::followFlagDecidesOwnItems()
{
    QFETCH(bool, follow);
    QFETCH(int, ownItems);
    QFETCH(int, currentAfterClick);
    QStandardItemModel model;
    fillPlaces(model);
    LocationComboBox box(nullptr, follow);
    box.SetLocationModel(&model);
    QCOMPARE(box.LocationModel(), &model);
    QCOMPARE(box.count(), ownItems);
    // Starts without a current item, so that index 1 can come from the click alone.
    box.setCurrentIndex(-1);
    QVERIFY(showBox(box));

    box.showPopup();
    FilterViewContainer* container = containerOf(box);
    QTRY_VERIFY(container->isVisible());
    QVERIFY(container->windowFlags().testFlag(Qt::ToolTip));
    QVERIFY(!container->findChild<kelui::LocationViewWidget*>()->isVisible());
    pressItem(box.LocationView(), model.index(1, 0));
    QCOMPARE(box.currentIndex(), currentAfterClick);
    // A choice closes the popup of a following box; an independent one leaves it open.
    QCOMPARE(container->isVisible(), !follow);
}

void tst_LocationComboBoxes::keysClosePopup_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void tst_LocationComboBoxes::keysClosePopup()
{
    QFETCH(int, key);
    QStandardItemModel model;
    fillPlaces(model);
    LocationComboBox box;
    box.SetLocationModel(&model);
    QVERIFY(showBox(box));
    box.setFocus();
    box.showPopup();
    FilterViewContainer* container = containerOf(box);
    QTRY_VERIFY(container->isVisible());
    // The key goes to the box, not to the popup, so the box has to close the popup itself.
    QTest::keyClick(&box, Qt::Key(key));
    QVERIFY(!container->isVisible());
}

void tst_LocationComboBoxes::arrowTogglesPopup()
{
    QStandardItemModel model;
    fillPlaces(model);
    LocationComboBox box;
    box.SetLocationModel(&model);
    QVERIFY(showBox(box));
    // The container is there before the popup has ever been opened.
    FilterViewContainer* container = containerOf(box);
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, arrowOf(box));
    QTRY_VERIFY(container->isVisible());
    // Just under the box, as wide as it.
    QCOMPARE(container->geometry().topLeft(), box.mapToGlobal(QPoint(0, box.height() - 2)));
    QCOMPARE(container->width(), box.width());
    // The second click must close the popup without opening it again, and the third shows that the
    // box is ready to open once more.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, arrowOf(box));
    QVERIFY(!container->isVisible());
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, arrowOf(box));
    QTRY_VERIFY(container->isVisible());
}

void tst_LocationComboBoxes::popupOpensAboveWithoutRoomBelow()
{
    QStandardItemModel model;
    fillPlaces(model);
    LocationComboBox box;
    box.SetLocationModel(&model);
    // Asks for a popup 200 pixels high. The box is then placed 60 pixels above the bottom of the
    // screen, so this height cannot fit below it.
    box.SetViewSize(-1, 200);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    box.move(screen.left() + 10, screen.bottom() - 60);
    QVERIFY(showBox(box));
    box.showPopup();
    FilterViewContainer* container = containerOf(box);
    QTRY_VERIFY(container->isVisible());
    QCOMPARE(container->height(), 200);
    // bottom() is the last row inside the popup, so one more is the first row after it. It equals
    // the top of the box: the two touch without overlapping, whereas a popup below overlaps the
    // box by two pixels.
    QCOMPARE(container->geometry().bottom() + 1, box.mapToGlobal(QPoint(0, 0)).y());
}

// The search visits Region A, Site 1, Site 2, Region B, Site 3 and accepts a match inside the
// text. "Site" therefore stops at Site 1, and "3" gets as far as Site 3. An empty result means
// that no item is current.
void tst_LocationComboBoxes::textLocatesItemDepthFirst_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("found");
    QTest::newRow("top level") << QStringLiteral("Region B") << QStringLiteral("Region B");
    QTest::newRow("child before later parent") << QStringLiteral("Site") << QStringLiteral("Site 1");
    QTest::newRow("grandchild level") << QStringLiteral("3") << QStringLiteral("Site 3");
    QTest::newRow("case matters") << QStringLiteral("site") << QString();
    QTest::newRow("empty box") << QString() << QString();
}

void tst_LocationComboBoxes::textLocatesItemDepthFirst()
{
    QFETCH(QString, text);
    QFETCH(QString, found);
    QStandardItemModel model;
    fillPlaces(model);
    LocationComboBox box(nullptr, false);
    box.SetLocationModel(&model);
    // Makes Region A current beforehand, so a search that finds nothing has to clear the current
    // item for the test to pass.
    box.LocationView()->setCurrentIndex(model.index(0, 0));
    box.setEditText(text);
    // Calls the slot by name, which returns false if no such slot can be called.
    QVERIFY(QMetaObject::invokeMethod(&box, "OnLocationViewItem"));
    QCOMPARE(box.LocationView()->currentIndex().data().toString(), found);
}

// A chosen directory is stored with a closing slash. The tool tip repeats a single path and stays
// empty for several paths or a cancelled choice.
void tst_LocationComboBoxes::pathBoxStoresChosenPaths_data()
{
    QTest::addColumn<QFileDialog::FileMode>("mode");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("toolTip");
    QTest::newRow("directory") << QFileDialog::Directory << QStringList { QStringLiteral("shots") } << QStringList { QStringLiteral("shots/") }
                               << QStringLiteral("Select Directory") << QStringLiteral("shots/");
    QTest::newRow("existing file") << QFileDialog::ExistingFile << QStringList { QStringLiteral("a.png") } << QStringList { QStringLiteral("a.png") }
                                   << QStringLiteral("Pick") << QStringLiteral("a.png");
    QTest::newRow("new file") << QFileDialog::AnyFile << QStringList { QStringLiteral("new.png") } << QStringList { QStringLiteral("new.png") }
                              << QStringLiteral("Pick") << QStringLiteral("new.png");
    const QStringList three { QStringLiteral("a.png"), QStringLiteral("b.png"), QStringLiteral("c.png") };
    QTest::newRow("existing files") << QFileDialog::ExistingFiles << three << three << QStringLiteral("Pick") << QString();
    QTest::newRow("cancelled") << QFileDialog::ExistingFile << QStringList() << QStringList() << QStringLiteral("Pick") << QString();
}

void tst_LocationComboBoxes::pathBoxStoresChosenPaths()
{
    QFETCH(QFileDialog::FileMode, mode);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, items);
    QFETCH(QString, title);
    QFETCH(QString, toolTip);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shots")));
    for (const char* name : { "a.png", "b.png", "c.png" }) {
        QFile file(dir.filePath(QLatin1String(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    PathComboBox box;
    box.SetFileMode(mode);
    // In the directory row the title is not set, so the comparison below checks the one the box
    // has by default.
    if (title != QLatin1String("Select Directory"))
        box.SetTitle(title);
    box.SetFilter(QStringLiteral("Images (*.png)"));
    box.SetDirectory(dir.path());
    QString seenTitle;
    QString seenStart;
    // -1 is no file mode, so the comparison fails if the chooser is never called.
    auto seenMode = static_cast<QFileDialog::FileMode>(-1);
    // Stands in for the dialog: it notes what it was asked and returns full paths, or an empty
    // list for a cancelled choice. showPopup() returns after the choice, so the notes can be
    // checked right away.
    PathComboBox::SetChooser([&](QFileDialog::FileMode chooserMode, QWidget*, const QString& chooserTitle, const QString& start, const QString&) {
        seenMode = chooserMode;
        seenTitle = chooserTitle;
        seenStart = start;
        QStringList paths;
        for (const QString& name : chosen)
            paths.append(dir.filePath(name));
        return paths;
    });
    box.showPopup();
    // The chooser refers to local variables and is shared by the class, so it must not outlast
    // this function.
    PathComboBox::SetChooser(nullptr);
    QCOMPARE(seenMode, mode);
    QCOMPARE(seenTitle, title);
    QCOMPARE(seenStart, dir.path());
    QStringList expected;
    // filePath() joins the names as text, so the slash after "shots" is kept.
    for (const QString& item : items)
        expected.append(QDir(dir.path()).filePath(item));
    QCOMPARE(itemsOf(box), expected);
    QCOMPARE(box.toolTip(), toolTip.isEmpty() ? QString() : dir.filePath(toolTip));

    // A later choice starts where the box stands.
    if (!items.isEmpty()) {
        // This second choice is cancelled. It must start from the box's current text instead of
        // the directory set earlier, and leave the items as they were.
        PathComboBox::SetChooser([&](QFileDialog::FileMode, QWidget*, const QString&, const QString& start, const QString&) {
            seenStart = start;
            return QStringList();
        });
        box.showPopup();
        PathComboBox::SetChooser(nullptr);
        QCOMPARE(seenStart, box.currentText());
        QCOMPARE(itemsOf(box), expected);
    }
}

void tst_LocationComboBoxes::pathBoxOpensOnlyFromItsButton()
{
    PathComboBox box;
    box.resize(200, 24);
    QVERIFY(showBox(box));
    auto* edit = box.findChild<kelui::MultiStateLineEdit*>(QStringLiteral("PathComboBox_LineEdit"));
    QVERIFY(edit);
    QCOMPARE(box.lineEdit(), edit);

    int requests = 0;
    PathComboBox::SetChooser([&](QFileDialog::FileMode, QWidget*, const QString&, const QString&, const QString&) {
        ++requests;
        return QStringList();
    });
    // Three attempts that must not ask for a path: a click into the text, one 30 pixels from the
    // right edge, and the space key.
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(5, box.height() / 2));
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(box.width() - 30, box.height() / 2));
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_Space);
    QCOMPARE(requests, 0);
    // Five pixels from the right edge is on the button, and this one click accounts for the single
    // request.
    QTest::mouseClick(&box, Qt::LeftButton, Qt::NoModifier, QPoint(box.width() - 5, box.height() / 2));
    PathComboBox::SetChooser(nullptr);
    QCOMPARE(requests, 1);
    QCOMPARE(box.count(), 0);
}

void tst_LocationComboBoxes::pathBoxGoesWithItsWindowDuringTheDialog_data()
{
    QTest::addColumn<bool>("later");
    QTest::newRow("window deleted") << false;
    QTest::newRow("window deleteLater()'d") << true;
}

// Qt's own dialog runs under the box; the box's window closed meanwhile takes both with it.
void tst_LocationComboBoxes::pathBoxGoesWithItsWindowDuringTheDialog()
{
    QFETCH(bool, later);
    // On the heap, because the callback deletes it while showPopup() is still running.
    auto* form = new QWidget;
    auto* box = new PathComboBox(form);
    box->SetFileMode(QFileDialog::Directory);
    form->show();
    QPointer<QFileDialog> shown;
    // Runs while the dialog is open. The guarded pointer remembers the dialog and becomes null
    // once it is deleted.
    ModalAnswerer<QFileDialog> answerer([&](QFileDialog* dialog, int) {
        shown = dialog;
        QCOMPARE(dialog->parentWidget(), box);
        deleteNowOrLater(form, later);
    });
    box->showPopup();
    // The form and the box in it may be gone by now, so the checks use just the answerer and the
    // guarded pointer.
    QCOMPARE(answerer.runs, 1);
    QVERIFY(shown.isNull());
}

void tst_LocationComboBoxes::pathBoxDialogIsGoneWhenTheChoiceEnds_data()
{
    QTest::addColumn<bool>("inWindow");
    QTest::newRow("box in a window") << true;
    QTest::newRow("box that is its own window") << false;
}

// Each choice makes its dialog for its own run: none is left behind under the box.
void tst_LocationComboBoxes::pathBoxDialogIsGoneWhenTheChoiceEnds()
{
    QFETCH(bool, inWindow);
    QWidget form;
    // Without a window around it the box has no parent, so this pointer owns it; otherwise the
    // form does and the pointer stays empty.
    std::unique_ptr<PathComboBox> own(inWindow ? nullptr : new PathComboBox(nullptr));
    PathComboBox* box = inWindow ? new PathComboBox(&form) : own.get();
    box->SetFileMode(QFileDialog::ExistingFile);
    // window() gives the form in the first case and the box itself in the second.
    box->window()->show();
    QPointer<QFileDialog> shown;
    ModalAnswerer<QFileDialog> answerer([&](QFileDialog* dialog, int) {
        shown = dialog;
        QCOMPARE(dialog->parentWidget(), box);
        dialog->reject();
    });
    box->showPopup();
    QCOMPARE(answerer.runs, 1);
    // The dialog has to be deleted by the time showPopup() returns, although its parent, the box,
    // lives on. The rejected choice adds no item.
    QVERIFY(shown.isNull());
    QCOMPARE(box->count(), 0);
}

QTEST_MAIN(tst_LocationComboBoxes)
#include "tst_LocationComboBoxes.moc"
