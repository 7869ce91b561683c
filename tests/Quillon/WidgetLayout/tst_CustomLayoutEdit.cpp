/*
 * Drives the layout editor as a user would, with mouse and key events on its child widgets, and
 * checks what that leaves in the list, the grid, the layout file, the emitted signals, the tool
 * tip and the notification. The layout file is shared state: it is written before an editor is
 * built, because the editor shows its content from construction on, and it is read back afterwards
 * through the ordinary loader. Actions that open a modal dialog block until it ends, so an
 * answerer has to be in place before the click, key or call that opens it. Later tests turn to
 * failing writes and to an editor deleted while its own dialog is still open.
 */
#include "WidgetLayout/CustomLayout/CustomLayoutEdit.h"

#include "Dialogs/WarnDlg.h"
#include "FileContent.h"
#include "LayoutFixtures.h"
#include "ModalAnswerer.h"
#include "Notification.h"
#include "PublicControlFunc.h"
#include "SystemCallFaults.h"
#include "WaitDeadline.h"
#include "WidgetLayout/CustomLayout/ConfigurableLayoutWidget.h"
#include "WidgetLayout/CustomLayout/LayoutNameEdit.h"
#include "WidgetLayout/LayoutElementConfig.h"
#include "Widgets/ToolTip.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <iterator>
#include <memory>

#include <unistd.h>

using kelui::ConfigurableLayoutWidget;
using kelui::CustomLayoutEdit;
using kelui::LayoutNameEdit;
using kelui::SplitTypeData;
using kelui::WarningDlg;
using namespace layoutfixture;

namespace {

// Searches the whole child tree by object name and type, so the tests depend on those names.
// Renaming a child, or changing its class to one that is not a T, makes the lookup come back null
// and trips the assertion.
template <typename T> T* part(const QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

// Mark that init() puts into the tool tip, so that a tip left over from an earlier test is not
// taken for a new one.
const char noTip[] = "(no tip)";

// Turns the mark back into an empty string, which lets a data row write "" for "no tip was shown".
QString shownTip() { return kelui::ToolTip::Text() == QLatin1String(noTip) ? QString() : kelui::ToolTip::Text(); }

QListWidget* list(const QWidget* editor) { return part<QListWidget>(editor, "m_pLayoutListWidget"); }

QLineEdit* nameField(const QWidget* editor) { return part<QLineEdit>(editor, "m_pEdtLayoutName"); }

ConfigurableLayoutWidget* grid(const QWidget* editor) { return part<ConfigurableLayoutWidget>(editor, "m_pConfiguarbleLayoutWidget"); }

QComboBox* sizes(const QWidget* editor) { return part<QComboBox>(editor, "m_pCboRowColType"); }

// Joins the entry texts with one space, as in "Alpha Beta". A name holding a space would look like
// two entries, so test names should have none.
QString rows(const QWidget* editor)
{
    QStringList texts;
    for (int row = 0; row < list(editor)->count(); ++row)
        texts << list(editor)->item(row)->text();
    return texts.join(QLatin1Char(' '));
}

// The point is in viewport coordinates, because visualItemRect() works in them. Events using it
// must go to the viewport and not to the list itself.
QPoint rowCentre(const QWidget* editor, int row) { return list(editor)->visualItemRect(list(editor)->item(row)).center(); }

// Press and release fall on the same point with no move between them, so this is a plain click and
// not a drag. An item view gets its mouse events through the viewport.
void pressOn(const QWidget* editor, const QPoint& pos)
{
    QTest::mousePress(list(editor)->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseRelease(list(editor)->viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

// "type:name" of each layout in the custom layout file, in file order.
QString storedLayouts(const QString& path)
{
    // Loads the file into a set of its own instead of asking an editor, so the result shows what
    // really reached the disk. The pointers in configs are used only while this set is alive.
    kelui::LayoutElementMgr set;
    kelui::LoadLayoutFile(path, set);
    QVector<kelui::LayoutElementConfig*> configs;
    set.GetLayoutElementConfigs(configs);
    QStringList layouts;
    // The name is put in last, so a "%1" inside a name would stay as it is. Layout 201 named Alpha
    // gives "201:Alpha".
    for (const kelui::LayoutElementConfig* config : qAsConst(configs))
        layouts << QStringLiteral("%1:%2").arg(config->GetLayoutSplitType()).arg(config->GetLayoutName());
    return layouts.join(QLatin1Char(' '));
}

// Writes the recorded signals in order as "change:type". In these tests 0 goes with an added
// layout, 1 with a saved one and 2 with a removed one, so "2:203" means that layout 203 was
// removed.
QString changes(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& arguments : spy)
        texts << QStringLiteral("%1:%2")
                     .arg(qvariant_cast<CustomLayoutEdit::ConfigChangedType>(arguments.at(0)))
                     .arg(qvariant_cast<SplitTypeData::SplitType>(arguments.at(1)));
    return texts.join(QLatin1Char(' '));
}

// Merges the two top-left cells of the shown grid with a real drag.
void mergeTopLeft(const QWidget* editor)
{
    // The cell size is computed from the grid on show. At 676 x 450 with 3 x 3 cells it is 674 / 3
    // = 224 by 448 / 3 = 149, so the drag starts at (112, 74) and ends at (336, 74), in the middle
    // of the second column.
    ConfigurableLayoutWidget* layoutGrid = grid(editor);
    const int width = (layoutGrid->width() - 2) / layoutGrid->GetColumnCount();
    const int height = (layoutGrid->height() - 2) / layoutGrid->GetRowCount();
    const QPoint from(width / 2, height / 2);
    QTest::mousePress(layoutGrid, Qt::LeftButton, Qt::NoModifier, from);
    // Built by hand so that the event carries the left button as held, which is what tells a drag
    // from a mere hover. sendEvent() delivers it before the release follows.
    QMouseEvent move(QEvent::MouseMove, from + QPoint(width, 0), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(layoutGrid, &move);
    QTest::mouseRelease(layoutGrid, Qt::LeftButton, Qt::NoModifier, from + QPoint(width, 0));
    // The drag only picks the cells; the merge itself comes with this click.
    QTest::mouseClick(part<QPushButton>(editor, "m_pBtnMerge"), Qt::LeftButton);
}

// Answers the name dialog with name, or cancels it for a null name; shown, when given, follows the dialog.
std::unique_ptr<ModalAnswerer<LayoutNameEdit>> answerName(const QString& name, QPointer<LayoutNameEdit>* shown = nullptr)
{
    // The lambda runs after this function has returned, so it takes name and shown by value. The
    // caller must keep the returned object until the dialog has been answered, and what shown
    // points to must live as long.
    return std::make_unique<ModalAnswerer<LayoutNameEdit>>([name, shown](LayoutNameEdit* dialog, int) {
        if (shown)
            *shown = dialog;
        part<QLineEdit>(dialog, "m_pNameEdit")->setText(name);
        // Null and empty differ here: QString() cancels the dialog, while an empty but non-null
        // name would be entered and confirmed.
        if (name.isNull())
            dialog->reject();
        else
            QTest::mouseClick(part<QPushButton>(dialog, "btnConfirm"), Qt::LeftButton);
    });
}

}

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name, and init() runs again before each row, so no row sees the file changes of
// another.
class tst_CustomLayoutEdit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Points the application's target path at a temporary folder, so that the editor reads and
    // writes its layouts there. The subfolder has to exist before init() writes the file, and
    // m_path must name the same file that the editor opens.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("WidgetLayout")));
        kelui::SetTargetPath(m_dir.path());
        m_path = m_dir.filePath(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"));
    }

    // Takes the target path back before the temporary folder goes away with this object.
    void cleanupTestCase() { kelui::SetTargetPath(QString()); }

    void init()
    {
        notification::drop();
        // A tip's text stays after it hides; a mark tells a new tip from an old one, whether or
        // not the tip has expired by the time the test looks.
        kelui::ToolTip::ShowText(QPoint(), QString::fromLatin1(noTip));
        kelui::ToolTip::HideTipImmediately();
        // Alpha has nine single cells. Beta has three merged ones that fill its 4 x 4 grid, 4 + 4
        // + 8 = 16. The counts 9 and 3 later tell which layout the grid has loaded.
        QVERIFY(writeAll(m_path, file(layout(201, "Alpha", 3, 3, unitCells(3, 3)) + layout(202, "Beta", 4, 4, { "0,0,2,2", "0,2,2,2", "2,0,2,4" }))));
    }

    void formNamesTextsAndTabOrder()
    {
        // The name is escaped for XML, so the layout is really called <b>Bold</b>. It serves to
        // check that a name is shown as typed and not rendered as markup.
        QVERIFY(writeAll(m_path, file(layout(201, "Alpha", 3, 3, unitCells(3, 3)) + layout(202, "&lt;b&gt;Bold&lt;/b&gt;", 3, 3, unitCells(3, 3)))));
        CustomLayoutEdit editor;
        QCOMPARE(editor.windowTitle(), QStringLiteral("Edit Custom Layout"));
        // Equal minimum and maximum sizes mean that the window cannot be resized.
        QCOMPARE(editor.minimumSize(), QSize(900, 620));
        QCOMPARE(editor.maximumSize(), QSize(900, 620));
        QCOMPARE(part<QPushButton>(&editor, "btnConfirm")->text(), QStringLiteral("Save"));
        // The editor is not on screen in this test, so isVisible() would be false for any child.
        // isHidden() shows that this button itself was hidden.
        QVERIFY(part<QPushButton>(&editor, "btnCancel")->isHidden());
        QCOMPARE(part<QLabel>(&editor, "m_pLabelLayoutName")->text(), QStringLiteral("LayoutName:"));
        QCOMPARE(part<QPushButton>(&editor, "m_pBtnAdd")->text(), QStringLiteral("Add"));
        QCOMPARE(part<QPushButton>(&editor, "m_pBtnRemove")->text(), QStringLiteral("Remove"));
        QCOMPARE(part<QPushButton>(&editor, "m_pBtnMerge")->text(), QStringLiteral("Merge"));
        QCOMPARE(part<QPushButton>(&editor, "m_pBtnUndoMerge")->text(), QStringLiteral("Undo Merge"));
        QCOMPARE(grid(&editor)->size(), QSize(676, 450));
        QStringList entries;
        for (int i = 0; i < sizes(&editor)->count(); ++i)
            entries << sizes(&editor)->itemText(i) + QLatin1Char('=') + sizes(&editor)->itemData(i).toString();
        QCOMPARE(entries.join(QLatin1Char(' ')), QStringLiteral("3 x 3=4 4 x 4=8 5 x 5=15 6 x 6=18"));

        // Expected tab order. The loop checks neighbouring pairs, so seven names give six
        // comparisons.
        const char* order[] = { "m_pBtnAdd", "m_pBtnRemove", "m_pLayoutListWidget", "m_pEdtLayoutName", "m_pCboRowColType", "m_pBtnMerge", "m_pBtnUndoMerge" };
        for (size_t i = 0; i + 1 < std::size(order); ++i) {
            QWidget* from = part<QWidget>(&editor, order[i]);
            // The focus chain also holds widgets that Tab never stops at, such as labels, and the
            // inner children of a compound widget, such as a list's viewport. Both kinds are
            // skipped to find the next real stop.
            QWidget* next = from->nextInFocusChain();
            // The chain is a ring: once back at the start, no widget takes the focus after this one.
            while ((next->focusPolicy() == Qt::NoFocus || from->isAncestorOf(next)) && next != from)
                next = next->nextInFocusChain();
            QCOMPARE(next->objectName(), QLatin1String(order[i + 1]));
        }

        QCOMPARE(rows(&editor), QStringLiteral("Alpha <b>Bold</b>"));
        QListWidgetItem* item = list(&editor)->item(1);
        // A tool tip can be read as rich text, so the name has to be escaped in it. Rendering the
        // tip and taking its plain text gives what a user would read, with the tags still visible.
        QTextDocument tip;
        tip.setHtml(item->toolTip());
        QCOMPARE(tip.toPlainText(), QStringLiteral("<b>Bold</b>"));
        QCOMPARE(list(&editor)->item(0)->toolTip(), QStringLiteral("Alpha"));
        QCOMPARE(item->data(Qt::UserRole).toInt(), 202);
        QCOMPARE(item->sizeHint(), QSize(180, 60));
        QCOMPARE(item->textAlignment(), int(Qt::AlignHCenter | Qt::AlignBottom));
        // Nothing has been clicked yet: the first layout is current, and loaded into the name
        // field and the grid, straight after construction.
        QCOMPARE(list(&editor)->currentRow(), 0);
        QCOMPARE(nameField(&editor)->text(), QStringLiteral("Alpha"));
        QCOMPARE(grid(&editor)->GetCells().size(), 9);
        QVERIFY(part<QPushButton>(&editor, "m_pBtnAdd")->isEnabled());
    }

    // Crosses three ways of leaving the row with six states of the edited layout, which makes 18
    // rows. An answer of 1 agrees to save and 0 declines. The row column is where the list must
    // end up: 1 if the change went through, 0 if it was held back.
    void rowChangeOffersToSave_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("merge");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("emitted");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("notice");
        // Every way of changing the current row asks the same question: a press, a key sent to
        // the focused list, and a call on the list.
        for (const char* way : { "press", "key", "call" }) {
            // answer -1: no question may be asked.
            QTest::addRow("%s: unchanged, no question", way) << way << "Alpha" << false << -1 << 1 << "201:Alpha 202:Beta"
                                                             << ""
                                                             << ""
                                                             << "";
            // The blanks around the name are cut off before it is stored, so " Gamma " becomes
            // "Gamma" in the file.
            QTest::addRow("%s: renamed and confirmed", way) << way << " Gamma " << false << 1 << 1 << "201:Gamma 202:Beta"
                                                            << "1:201"
                                                            << ""
                                                            << "Saved.";
            QTest::addRow("%s: merged and confirmed", way) << way << "Alpha" << true << 1 << 1 << "201:Alpha 202:Beta"
                                                           << "1:201"
                                                           << ""
                                                           << "Saved.";
            // Two blanks trim to nothing, so the save the user agreed to cannot be done. The row
            // stays at 0 and the edit is not lost.
            QTest::addRow("%s: empty name confirmed", way) << way << "  " << false << 1 << 0 << "201:Alpha 202:Beta"
                                                           << ""
                                                           << "Name cannot be empty."
                                                           << "";
            QTest::addRow("%s: name of another layout", way) << way << "Beta" << false << 1 << 0 << "201:Alpha 202:Beta"
                                                             << ""
                                                             << "Layout name is exist."
                                                             << "";
            // Declining drops both the new name and the merge, and the row still changes.
            QTest::addRow("%s: refused", way) << way << "Gamma" << true << 0 << 1 << "201:Alpha 202:Beta"
                                              << ""
                                              << ""
                                              << "";
        }
    }

    void rowChangeOffersToSave()
    {
        QFETCH(QString, way);
        QFETCH(QString, name);
        QFETCH(bool, merge);
        QFETCH(int, answer);
        CustomLayoutEdit editor;
        editor.show();
        // The window must be laid out and on screen before positions in the list and the grid mean
        // anything.
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy changed(&editor, &CustomLayoutEdit::SignalConfigChanged);
        QVERIFY(changed.isValid());
        nameField(&editor)->setText(name);
        if (merge)
            mergeTopLeft(&editor);
        // Also in place for the rows that expect no question. An unexpected dialog is then closed
        // with 0 and shows up in the run count, instead of blocking the test.
        ModalAnswerer<WarningDlg> question([answer](WarningDlg* dialog, int) { dialog->done(qMax(answer, 0)); });

        if (way == QLatin1String("press")) {
            pressOn(&editor, rowCentre(&editor, 1));
        } else if (way == QLatin1String("key")) {
            // Key events go to the focus widget, and a widget takes the focus only in the active
            // window. Hence the order: activate, wait, set the focus, wait again, and only then
            // send the key.
            QApplication::setActiveWindow(&editor);
            QVERIFY(QTest::qWaitForWindowActive(&editor));
            list(&editor)->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), list(&editor));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        } else {
            list(&editor)->setCurrentRow(1);
        }
        QCOMPARE(question.runs, answer < 0 ? 0 : 1);
        QTEST(list(&editor)->currentRow(), "row");
        // When a row change is held back, the highlight must go back too. Checking the current row
        // alone would miss a list that highlights one entry while editing another.
        QCOMPARE(list(&editor)->selectedItems(), QList<QListWidgetItem*> { list(&editor)->currentItem() });
        QTEST(storedLayouts(m_path), "stored");
        QTEST(changes(changed), "emitted");
        QTEST(shownTip(), "tip");
        QTEST(notification::shownText(), "notice");
        if (list(&editor)->currentRow() == 1) {
            QCOMPARE(nameField(&editor)->text(), QStringLiteral("Beta"));
            QCOMPARE(grid(&editor)->GetCells().size(), 3);
        }
        // After a save the list entry must show the stored, trimmed name. The check is tied to the
        // signal because the other rows store nothing.
        if (!changes(changed).isEmpty())
            QCOMPARE(list(&editor)->item(0)->text(), name.trimmed());
    }

    void dragsAndDoubleClicksKeepTheRow()
    {
        CustomLayoutEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QWidget* viewport = list(&editor)->viewport();
        // Sent without a press before it, so that the double click's own effect is tested and not
        // that of a preceding click.
        QMouseEvent doubleClick(QEvent::MouseButtonDblClick, rowCentre(&editor, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &doubleClick);
        QCOMPARE(list(&editor)->currentRow(), 0);

        // Presses on the current entry, moves to the next with the button held and releases there.
        // The current row must not follow the pointer, and the entries must not change places.
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, rowCentre(&editor, 0));
        QMouseEvent move(QEvent::MouseMove, rowCentre(&editor, 1), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, rowCentre(&editor, 1));
        QCOMPARE(list(&editor)->currentRow(), 0);
        QCOMPARE(list(&editor)->item(1)->text(), QStringLiteral("Beta"));

        // A press beside the entries is taken too.
        pressOn(&editor, QPoint(viewport->width() - 2, viewport->height() - 2));
        QCOMPARE(list(&editor)->currentRow(), 0);
    }

    void chooserFollowsLoadedGridWithoutResettingIt()
    {
        CustomLayoutEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QCOMPARE(sizes(&editor)->currentText(), QStringLiteral("3 x 3"));
        pressOn(&editor, rowCentre(&editor, 1));
        QCOMPARE(sizes(&editor)->currentText(), QStringLiteral("4 x 4"));
        // Loading Beta switches the chooser to 4 x 4. If that switch were handled like a choice by
        // the user, the grid would be reset to 16 single cells instead of the three stored ones.
        QCOMPARE(grid(&editor)->GetCells().size(), 3);

        // Index 2 is "5 x 5". Here the choice comes from outside a load, so the grid does start
        // afresh, with 25 single cells.
        sizes(&editor)->setCurrentIndex(2);
        QCOMPARE(grid(&editor)->GetRowCount(), 5);
        QCOMPARE(grid(&editor)->GetCells().size(), 25);

        // A new grid size alone counts as no change.
        ModalAnswerer<WarningDlg> question([](WarningDlg* dialog, int) { dialog->done(0); });
        pressOn(&editor, rowCentre(&editor, 0));
        QCOMPARE(question.runs, 0);
        QCOMPARE(sizes(&editor)->currentText(), QStringLiteral("3 x 3"));
        // Back on Beta, the grid shows the three stored cells: the 5 x 5 choice was never saved.
        // Loading also leaves the grid marked as unchanged.
        pressOn(&editor, rowCentre(&editor, 1));
        QCOMPARE(sizes(&editor)->currentText(), QStringLiteral("4 x 4"));
        QCOMPARE(grid(&editor)->GetCells().size(), 3);
        QVERIFY(!grid(&editor)->IsChanged());
    }

    void addStoresNamedThreeByThreeLayout()
    {
        CustomLayoutEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Starts from the 4 x 4 layout, so that finding "3 x 3" at the end proves that the chooser
        // followed the new layout.
        pressOn(&editor, rowCentre(&editor, 1));
        QSignalSpy changed(&editor, &CustomLayoutEdit::SignalConfigChanged);

        {
            // The inner scope ends this answerer before the next one is made, so that the two do
            // not compete for the second dialog.
            const auto cancel = answerName(QString());
            QTest::mouseClick(part<QPushButton>(&editor, "m_pBtnAdd"), Qt::LeftButton);
            QCOMPARE(cancel->runs, 1);
        }
        QCOMPARE(rows(&editor), QStringLiteral("Alpha Beta"));
        QCOMPARE(changed.count(), 0);

        const auto answer = answerName(QStringLiteral(" New "));
        QTest::mouseClick(part<QPushButton>(&editor, "m_pBtnAdd"), Qt::LeftButton);
        QCOMPARE(rows(&editor), QStringLiteral("Alpha Beta New"));
        QCOMPARE(list(&editor)->currentRow(), 2);
        // An added entry is centred vertically, while the entries loaded from the file are aligned
        // to the bottom.
        QCOMPARE(list(&editor)->item(2)->textAlignment(), int(Qt::AlignHCenter | Qt::AlignVCenter));
        // The new layout takes 203, the number after the two in use.
        QCOMPARE(list(&editor)->item(2)->data(Qt::UserRole).toInt(), 203);
        QCOMPARE(storedLayouts(m_path), QStringLiteral("201:Alpha 202:Beta 203:New"));
        QCOMPARE(changes(changed), QStringLiteral("0:203"));
        QCOMPARE(nameField(&editor)->text(), QStringLiteral("New"));
        QCOMPARE(grid(&editor)->GetCells().size(), 9);
        QCOMPARE(sizes(&editor)->currentText(), QStringLiteral("3 x 3"));
    }

    void nameDialogIsGoneWhenAddReturns_data()
    {
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        const QString named = QStringLiteral("201:Alpha 202:Beta 203:New");
        const QString unchanged = QStringLiteral("201:Alpha 202:Beta");
        QTest::newRow("editor without a parent, a name given") << false << QStringLiteral("New") << named;
        QTest::newRow("editor without a parent, cancelled") << false << QString() << unchanged;
        QTest::newRow("editor with a parent, a name given") << true << QStringLiteral("New") << named;
        QTest::newRow("editor with a parent, cancelled") << true << QString() << unchanged;
    }

    // Each Add makes its name dialog for its own run: none is left behind under the editor.
    void nameDialogIsGoneWhenAddReturns()
    {
        QFETCH(bool, withParent);
        QFETCH(QString, name);
        // Declared before the editor so that it is destroyed after it. In the other order the
        // parent would delete a child that lives on the stack.
        QWidget parent;
        CustomLayoutEdit editor(withParent ? &parent : nullptr);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QPointer<LayoutNameEdit> shown;
        const auto answer = answerName(name, &shown);

        QTest::mouseClick(part<QPushButton>(&editor, "m_pBtnAdd"), Qt::LeftButton);
        QCOMPARE(answer->runs, 1);
        // The pointer clears itself when the dialog is destroyed, so null here means that the
        // dialog was already gone when the click returned, whether it was confirmed or cancelled.
        QVERIFY(shown.isNull());
        QTEST(storedLayouts(m_path), "stored");
    }

    void addIsDisabledAtFiveUntilRemove()
    {
        QByteArray layouts;
        // Fills the list to its limit with 201 to 205, named L201 to L205.
        for (int type = 201; type <= 205; ++type)
            layouts += layout(type, "L" + QByteArray::number(type), 3, 3, unitCells(3, 3));
        QVERIFY(writeAll(m_path, file(layouts)));
        CustomLayoutEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(!part<QPushButton>(&editor, "m_pBtnAdd")->isEnabled());
        // Row 2 is layout 203, in the middle of the list, so the result shows which neighbour
        // becomes current after the removal.
        pressOn(&editor, rowCentre(&editor, 2));
        QSignalSpy changed(&editor, &CustomLayoutEdit::SignalConfigChanged);

        // Captured by reference, so the same answerer first declines the removal and then, once
        // this is set to 1, confirms it.
        int answer = 0;
        ModalAnswerer<WarningDlg> question([&answer](WarningDlg* dialog, int) { dialog->done(answer); });
        QTest::mouseClick(part<QPushButton>(&editor, "m_pBtnRemove"), Qt::LeftButton);
        QCOMPARE(question.runs, 1);
        QCOMPARE(list(&editor)->count(), 5);

        answer = 1;
        QTest::mouseClick(part<QPushButton>(&editor, "m_pBtnRemove"), Qt::LeftButton);
        QCOMPARE(rows(&editor), QStringLiteral("L201 L202 L204 L205"));
        // The entry before the removed one becomes current: row 2 went, so row 1 with L202 is now
        // being edited.
        QCOMPARE(list(&editor)->currentRow(), 1);
        QCOMPARE(nameField(&editor)->text(), QStringLiteral("L202"));
        QCOMPARE(changes(changed), QStringLiteral("2:203"));
        QCOMPARE(storedLayouts(m_path), QStringLiteral("201:L201 202:L202 204:L204 205:L205"));
        QVERIFY(part<QPushButton>(&editor, "m_pBtnAdd")->isEnabled());
    }

    void removingTheOnlyLayoutDisablesEditing()
    {
        QVERIFY(writeAll(m_path, file(layout(204, "Only", 3, 3, unitCells(3, 3)))));
        CustomLayoutEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        ModalAnswerer<WarningDlg> question([](WarningDlg* dialog, int) { dialog->done(1); });
        QTest::mouseClick(part<QPushButton>(&editor, "m_pBtnRemove"), Qt::LeftButton);
        QCOMPARE(list(&editor)->count(), 0);
        QCOMPARE(nameField(&editor)->text(), QString());
        for (const char* name :
            { "btnConfirm", "m_pEdtLayoutName", "m_pCboRowColType", "m_pBtnMerge", "m_pBtnUndoMerge", "m_pConfiguarbleLayoutWidget", "m_pBtnRemove" })
            QVERIFY2(!part<QWidget>(&editor, name)->isEnabled(), name);
        QVERIFY(part<QPushButton>(&editor, "m_pBtnAdd")->isEnabled());
        // Nothing is left to save, so closing asks nothing.
        editor.close();
        // The one run is the question asked by Remove; closing added none.
        QCOMPARE(question.runs, 1);
        QVERIFY(!editor.isVisible());
    }

    void closingOffersToSave()
    {
        CustomLayoutEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy changed(&editor, &CustomLayoutEdit::SignalConfigChanged);
        ModalAnswerer<WarningDlg> question([](WarningDlg* dialog, int) { dialog->done(1); });
        // The user agrees to save, but an empty name cannot be saved, so the window has to stay
        // open and keep the edit.
        nameField(&editor)->clear();
        editor.close();
        QVERIFY(editor.isVisible());
        QCOMPARE(kelui::ToolTip::Text(), QStringLiteral("Name cannot be empty."));

        nameField(&editor)->setText(QStringLiteral("Closed"));
        editor.close();
        QVERIFY(!editor.isVisible());
        QCOMPARE(question.runs, 2);
        QCOMPARE(changes(changed), QStringLiteral("1:201"));
        QCOMPARE(storedLayouts(m_path), QStringLiteral("201:Closed 202:Beta"));
        // A save made on closing succeeds silently, unlike one made with the button or on a row
        // change, which say "Saved."
        QCOMPARE(notification::shownText(), QString());
    }

    void saveButtonStoresAndNotifies()
    {
        CustomLayoutEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy changed(&editor, &CustomLayoutEdit::SignalConfigChanged);
        nameField(&editor)->setText(QStringLiteral("Beta"));
        QTest::mouseClick(part<QPushButton>(&editor, "btnConfirm"), Qt::LeftButton);
        QCOMPARE(kelui::ToolTip::Text(), QStringLiteral("Layout name is exist."));
        QCOMPARE(changed.count(), 0);

        // The name is back to the stored one and nothing else was touched, yet the button still
        // saves and signals. It does not look for changes first.
        nameField(&editor)->setText(QStringLiteral("Alpha"));
        QTest::mouseClick(part<QPushButton>(&editor, "btnConfirm"), Qt::LeftButton);
        QCOMPARE(changes(changed), QStringLiteral("1:201"));
        QCOMPARE(notification::shownText(), QStringLiteral("Saved."));
        QVERIFY(editor.isVisible());
    }

    // An empty content stands for a removed file; otherwise the file is overwritten with these
    // bytes.
    void failedWritesChangeNothing_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("notice");
        QTest::newRow("save into a broken file") << "save" << QByteArray("<broken") << "Failed to save the layout.";
        QTest::newRow("save into a removed file") << "save" << QByteArray() << "Failed to save the layout.";
        QTest::newRow("add into a broken file") << "add" << QByteArray("<broken") << "Failed to save the layout.";
        QTest::newRow("remove from a removed file") << "remove" << QByteArray() << "Failed to delete the layout.";
    }

    void failedWritesChangeNothing()
    {
        QFETCH(QString, action);
        QFETCH(QByteArray, content);
        CustomLayoutEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // Makes an unsaved change first, so that the test can see whether a failed write throws
        // the user's edit away.
        mergeTopLeft(&editor);
        const QVector<kelui::RectData> cells = grid(&editor)->GetCells();
        QSignalSpy changed(&editor, &CustomLayoutEdit::SignalConfigChanged);
        // The file is spoilt only after the editor has loaded it, so the editor still holds good
        // layouts in memory while the disk no longer does.
        QVERIFY(content.isEmpty() ? QFile::remove(m_path) : writeAll(m_path, content));
        // Add's save question is refused; Remove's question is confirmed.
        const int answer = action == QLatin1String("remove") ? 1 : 0;
        ModalAnswerer<WarningDlg> question([answer](WarningDlg* dialog, int) { dialog->done(answer); });
        // Only the add row opens the name dialog; in the other rows this answerer has nothing to
        // do.
        const auto name = answerName(QStringLiteral("New"));

        if (action == QLatin1String("save")) {
            nameField(&editor)->setText(QStringLiteral("Renamed"));
            QTest::mouseClick(part<QPushButton>(&editor, "btnConfirm"), Qt::LeftButton);
        } else {
            QTest::mouseClick(part<QPushButton>(&editor, action == QLatin1String("add") ? "m_pBtnAdd" : "m_pBtnRemove"), Qt::LeftButton);
        }
        QTEST(notification::shownText(), "notice");
        QCOMPARE(changed.count(), 0);
        QCOMPARE(rows(&editor), QStringLiteral("Alpha Beta"));
        QCOMPARE(list(&editor)->currentRow(), 0);
        // The merge must survive in all rows, also in the add row, where saving it was declined:
        // the edit may be dropped only once the new layout is really stored.
        QCOMPARE(grid(&editor)->GetCells(), cells);
        QVERIFY(grid(&editor)->IsChanged());
        QCOMPARE(readAll(m_path), content);
    }

    void failedRewriteInPlaceSaysWhatTheFileHolds_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("everyWrite");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("changes");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("stored");
        // The flush fails once the file holds the new layouts whole: the editor goes with the file.
        const QString unconfirmed = QStringLiteral("The layout was saved, but the disk did not confirm it.");
        QTest::newRow("save, its flush fails") << "save" << false << unconfirmed << "1:201"
                                               << "Renamed Beta"
                                               << "201:Renamed 202:Beta";
        QTest::newRow("add, its flush fails") << "add" << false << unconfirmed << "0:203"
                                              << "Alpha Beta New"
                                              << "201:Alpha 202:Beta 203:New";
        QTest::newRow("remove, its flush fails") << "remove" << false << "The layout was deleted, but the disk did not confirm it."
                                                 << "2:201"
                                                 << "Beta"
                                                 << "202:Beta";
        // Every write fails past the old file's length, and the old layouts cannot be put back then;
        // the next reading of the file puts them back from the copy the save kept beside it.
        const QString damaged = QStringLiteral("The layout file could not be written and may be damaged.");
        QTest::newRow("save, its writes fail") << "save" << true << damaged << ""
                                               << "Alpha Beta"
                                               << "201:Alpha 202:Beta";
        QTest::newRow("add, its writes fail") << "add" << true << damaged << ""
                                              << "Alpha Beta"
                                              << "201:Alpha 202:Beta";
    }

    void failedRewriteInPlaceSaysWhatTheFileHolds()
    {
        QFETCH(QString, action);
        QFETCH(bool, everyWrite);
        // Another name of the file: a save rewrites it in place, to keep that name.
        const QString second = m_dir.filePath(QStringLiteral("WidgetLayout/second-name.xml"));
        QCOMPARE(::link(QFile::encodeName(m_path).constData(), QFile::encodeName(second).constData()), 0);
        // Works as a scope guard. A failing check returns early from the test, and a second name
        // left behind would make link() fail in the next row.
        const std::unique_ptr<const QString, void (*)(const QString*)> unlinked(&second, [](const QString* name) { QFile::remove(*name); });
        CustomLayoutEdit editor;
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QSignalSpy changed(&editor, &CustomLayoutEdit::SignalConfigChanged);
        ModalAnswerer<WarningDlg> question([](WarningDlg* dialog, int) { dialog->done(1); });
        const auto name = answerName(QStringLiteral("New"));
        // Has to be announced before the message is logged. Qt Test also fails the test if the
        // announced message never comes, so this checks that the problem is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^(Written unconfirmed|Damaged): ")));
        SystemCallFaults::setFolder(m_dir.filePath(QStringLiteral("WidgetLayout")));
        // The copy of the old file that the save keeps beside it is written and flushed first.
        if (everyWrite)
            SystemCallFaults::fail(SystemCallFaults::Call::Write, EIO, 2 * QFileInfo(m_path).size(), -1);
        else
            SystemCallFaults::fail(SystemCallFaults::Call::Fsync, EIO, 1);

        if (action == QLatin1String("save")) {
            nameField(&editor)->setText(QStringLiteral("Renamed"));
            QTest::mouseClick(part<QPushButton>(&editor, "btnConfirm"), Qt::LeftButton);
        } else {
            QTest::mouseClick(part<QPushButton>(&editor, action == QLatin1String("add") ? "m_pBtnAdd" : "m_pBtnRemove"), Qt::LeftButton);
        }
        // Must come before the file is read back, because that reading may have to restore the old
        // content and needs working writes for it.
        SystemCallFaults::clear();
        QTEST(notification::shownText(), "notice");
        QTEST(changes(changed), "changes");
        QTEST(rows(&editor), "rows");
        // The restoring happens inside storedLayouts() on the next line, so its message is
        // announced just before, and only for the rows in which the file was damaged.
        if (everyWrite)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Restored: .*CustomWidgetLayout\\.xml holds its old content again")));
        QTEST(storedLayouts(m_path), "stored");
        QCOMPARE(grid(&editor)->IsChanged(), false);
    }

    // In mode 0 a name already in use is turned down; in mode 1 it is accepted. The comparison
    // respects case, so "alpha" passes beside "Alpha". An empty accepted column means that the
    // dialog took no name.
    void nameDialog_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QString>("tip");
        QTest::newRow("empty") << "   " << 0 << ""
                               << "Name cannot be empty.";
        QTest::newRow("in use") << "Alpha" << 0 << ""
                                << "Layout name is exist.";
        QTest::newRow("in use in another case") << "alpha" << 0 << "alpha"
                                                << "";
        QTest::newRow("trimmed") << "  New  " << 0 << "New"
                                 << "";
        QTest::newRow("in use, not adding") << "Alpha" << 1 << "Alpha"
                                            << "";
    }

    void nameDialog()
    {
        QFETCH(QString, input);
        QFETCH(int, mode);
        LayoutNameEdit dialog({ QStringLiteral("Alpha"), QStringLiteral("Beta") }, mode);
        if (mode == 0)
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Custom Layout"));
        QCOMPARE(dialog.minimumSize(), QSize(300, 170));
        QCOMPARE(part<QLabel>(&dialog, "m_pLabelName")->text(), QStringLiteral("LayoutName:"));
        // Shown without a modal loop, so the test can fill it in and click directly, with no
        // answerer.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        part<QLineEdit>(&dialog, "m_pNameEdit")->setText(input);
        QTest::mouseClick(part<QPushButton>(&dialog, "btnConfirm"), Qt::LeftButton);
        QTEST(dialog.GetName(), "accepted");
        // The dialog counts as accepted exactly when it holds a name; a rejected input must leave
        // both unset.
        QCOMPARE(dialog.result() == QDialog::Accepted, !dialog.GetName().isEmpty());
        QTEST(shownTip(), "tip");
    }

    // Crosses four ways of making the editor ask with three ways of deleting it meanwhile, which
    // gives 12 rows.
    void deletedWhileItAsksIsLeftAlone_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("deletion");
        for (const char* entry : { "add, asked to save", "add, asked for a name", "row change by call, asked to save", "closing, asked to save" }) {
            for (const char* deletion : { "editor deleted", "editor deleteLater()'d", "parent deleted" })
                QTest::addRow("%s, %s", entry, deletion) << entry << deletion;
        }
    }

    void deletedWhileItAsksIsLeftAlone()
    {
        QFETCH(QString, entry);
        QFETCH(QString, deletion);
        // Both widgets live on the heap because the rows delete them at different moments. The
        // guarded pointer turns null if the parent goes first, so the delete at the end of the
        // test does no harm then.
        QPointer<QWidget> parent = new QWidget;
        auto* editor = new CustomLayoutEdit(parent);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor));
        const QPointer<CustomLayoutEdit> alive = editor;
        // An unsaved change brings up the save question first. The row that is to reach the name
        // dialog therefore leaves the name field alone, and the others change it.
        const bool named = entry.contains(QLatin1String("name"));
        if (!named)
            nameField(editor)->setText(QStringLiteral("Changed"));
        QPointer<QDialog> asking;
        // Runs while the editor's own call is still waiting for the dialog. Deleting the parent
        // takes the editor with it, and deleteLater() puts the deletion off until control is back
        // in an event loop.
        const auto remove = [&](QDialog* dialog) {
            asking = dialog;
            if (deletion.startsWith(QLatin1String("parent")))
                delete parent.data();
            else if (deletion.contains(QLatin1String("Later")))
                editor->deleteLater();
            else
                delete editor;
        };
        ModalAnswerer<WarningDlg> question([&](WarningDlg* dialog, int) { remove(dialog); });
        ModalAnswerer<LayoutNameEdit> name([&](LayoutNameEdit* dialog, int) { remove(dialog); });

        if (entry.startsWith(QLatin1String("add")))
            QTest::mouseClick(part<QPushButton>(editor, "m_pBtnAdd"), Qt::LeftButton);
        else if (entry.startsWith(QLatin1String("row")))
            list(editor)->setCurrentRow(1);
        else
            editor->close();

        // From here on editor may dangle, so the checks use only the guarded pointers and the
        // counters.
        QCOMPARE(question.runs, named ? 0 : 1);
        QCOMPARE(name.runs, named ? 1 : 0);
        QVERIFY(alive.isNull());
        QVERIFY(asking.isNull());
        // Neither the changed name nor a new layout may reach the file once the editor is gone.
        QCOMPARE(storedLayouts(m_path), QStringLiteral("201:Alpha 202:Beta"));
        delete parent.data();
    }

private:
    // Removes the folder and the files in it when the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_path;
    ModalDeadline m_modalDeadline;
};

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in a source file, so its generated moc code has to be included below it.
QTEST_MAIN(tst_CustomLayoutEdit)

#include "tst_CustomLayoutEdit.moc"
