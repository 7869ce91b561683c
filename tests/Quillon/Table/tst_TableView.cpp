/*
 * Checks how a table view starts cell editing. The data rows pair a value for the flags role with
 * a mouse gesture, and the test plays that gesture on a shown view, then looks for an editor at
 * the pressed index. A separate check covers the flat look and the delegate a new view starts
 * with.
 */
#include "LineEdit/LineEdit.h"
#include "Table/ItemDataRole.h"
#include "Table/TableDelegate.h"
#include "Table/TableView.h"

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

using kelui::TableView;

namespace {

enum class Gesture { LeftPress, RightPress, DoubleClick };

}

// Qt needs this at global scope, outside the unnamed namespace; it lets a gesture travel through
// the test data table into QFETCH.
Q_DECLARE_METATYPE(Gesture)

class tst_TableView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void isFlatTableWithTableDelegate();
    void editsOnSinglePress_data();
    void editsOnSinglePress();
};

void tst_TableView::isFlatTableWithTableDelegate()
{
    TableView view;
    QVERIFY(qobject_cast<kelui::TableDelegate*>(view.itemDelegate()));
    // Being a child of the view, the delegate is destroyed together with it.
    QCOMPARE(view.itemDelegate()->parent(), &view);
    QCOMPARE(view.indentation(), 0);
    QVERIFY(!view.rootIsDecorated());
    QVERIFY(!view.expandsOnDoubleClick());
}

void tst_TableView::editsOnSinglePress_data()
{
    QTest::addColumn<QVariant>("flags");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<bool>("editing");

    const QVariant editable = int(Qt::ItemIsEditable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    const QVariant readOnly = int(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QTest::newRow("editable cell, left press") << editable << Gesture::LeftPress << true;
    QTest::newRow("editable cell, right press") << editable << Gesture::RightPress << false;
    QTest::newRow("flags without editable, left press") << readOnly << Gesture::LeftPress << false;
    // An invalid variant means the cell carries no flags of its own: one press leaves it closed,
    // yet a double click still opens it.
    QTest::newRow("no flags role, left press") << QVariant() << Gesture::LeftPress << false;
    QTest::newRow("no flags role, double click") << QVariant() << Gesture::DoubleClick << true;
}

void tst_TableView::editsOnSinglePress()
{
    QFETCH(QVariant, flags);
    QFETCH(Gesture, gesture);
    QFETCH(bool, editing);

    QStandardItemModel model;
    QAbstractItemModelTester tester(&model);
    model.setColumnCount(2);
    for (int row = 0; row < 3; ++row) {
        auto* name = new QStandardItem(QStringLiteral("camera %1").arg(row));
        name->setData(flags, kelui::ItemFlagsRole);
        model.appendRow({ name, new QStandardItem(QStringLiteral("192.0.2.%1").arg(row + 1)) });
    }
    TableView view;
    view.setModel(&model);
    view.resize(400, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // Row 1, column 0 holds "camera 1", the text the editor must start with.
    const QModelIndex index = model.index(1, 0);
    const QPoint position = view.visualRect(index).center();
    switch (gesture) {
    case Gesture::LeftPress:
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, position);
        break;
    case Gesture::RightPress:
        QTest::mousePress(view.viewport(), Qt::RightButton, {}, position);
        break;
    case Gesture::DoubleClick:
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, position);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, position);
        QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, position);
        break;
    }

    // The cast gives null both when no widget is open and when the widget is of another type.
    auto* editor = qobject_cast<kelui::LineEdit*>(view.indexWidget(index));
    QCOMPARE(editor != nullptr, editing);
    if (editor)
        QCOMPARE(editor->text(), QStringLiteral("camera 1"));
}

QTEST_MAIN(tst_TableView)
#include "tst_TableView.moc"
