/*
 * Checks a combo box whose drop-down holds one arbitrary widget in place of a list of items, plus
 * the scroll bars of a scroll area. The widget handed to the combo box becomes the index widget of
 * the view's single row, and the requested height has to reach the row, the widget and the view
 * alike. Further tests cover replacing the widget, passing the same one again, resizing the combo
 * box and passing null.
 */
#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"
#include "Widgets/ScrollArea.h"
#include "Widgets/WidgetComboBox.h"

#include <QPointer>
#include <QTest>

namespace {

// Gives null if the combo box has some other kind of view.
QListView* dropDown(const QComboBox& combo) { return qobject_cast<QListView*>(combo.view()); }

} // namespace

class tst_WidgetComboBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dropDownShowsOneRowOfTheWidgetsHeight_data();
    void dropDownShowsOneRowOfTheWidgetsHeight();
    void secondWidgetReplacesRowAndDelegate();
    void sameWidgetAgainOnlyChangesHeight();
    void widgetFollowsTheComboWidth();
    void nullWidgetIsRefused();
    void scrollAreaUsesTheToolkitScrollBars();
};

void tst_WidgetComboBox::dropDownShowsOneRowOfTheWidgetsHeight_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("expected");

    QTest::newRow("given height") << 120 << 120;
    // A negative height makes the test call the overload or default without a height; the row is
    // then 28 pixels high.
    QTest::newRow("default height") << -1 << 28;
}

void tst_WidgetComboBox::dropDownShowsOneRowOfTheWidgetsHeight()
{
    QFETCH(int, height);
    QFETCH(int, expected);

    kelui::WidgetComboBox combo;
    // Created without a parent and not deleted here, because the view takes ownership of it.
    auto* panel = new QWidget;
    if (height < 0)
        combo.setComboWidget(panel);
    else
        combo.setComboWidget(panel, height);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));

    QListView* view = dropDown(combo);
    QVERIFY(qobject_cast<kelui::WidgetComboBox::WidgetView*>(view));
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->indexWidget(view->model()->index(0, 0)), panel);
    QCOMPARE(view->sizeHintForRow(0), expected);
    QCOMPARE(panel->height(), expected);
    QCOMPARE(view->height(), expected);

    combo.showPopup();
    // The popup opens and lays out its row through the event loop, so both checks wait.
    QTRY_VERIFY(view->isVisible());
    QTRY_COMPARE(view->visualRect(view->model()->index(0, 0)).height(), expected);
    combo.hidePopup();
}

void tst_WidgetComboBox::secondWidgetReplacesRowAndDelegate()
{
    kelui::WidgetComboBox combo;
    QPointer<QWidget> first = new QWidget;
    combo.setComboWidget(first, 60);
    // Remembered so that the test can see a new delegate take over the row along with its height.
    QAbstractItemDelegate* firstDelegate = dropDown(combo)->itemDelegateForRow(0);

    auto* second = new QWidget;
    combo.setComboWidget(second, 40);
    QListView* view = dropDown(combo);
    QCOMPARE(view->model()->rowCount(), 1);
    QCOMPARE(view->indexWidget(view->model()->index(0, 0)), second);
    QVERIFY(view->itemDelegateForRow(0) != firstDelegate);
    QCOMPARE(view->sizeHintForRow(0), 40);
    // The view takes its index widgets over: the replaced one goes.
    QTRY_VERIFY(!first);
}

void tst_WidgetComboBox::sameWidgetAgainOnlyChangesHeight()
{
    kelui::WidgetComboBox combo;
    QPointer<QWidget> panel = new QWidget;
    combo.setComboWidget(panel, 60);
    combo.setComboWidget(panel, 80);
    // Runs any postponed deletion now; if the repeated call had scheduled the widget for deletion,
    // the guarded pointer would be null below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(panel);
    QListView* view = dropDown(combo);
    QCOMPARE(view->indexWidget(view->model()->index(0, 0)), panel.data());
    QCOMPARE(view->sizeHintForRow(0), 80);
    QCOMPARE(panel->height(), 80);
}

void tst_WidgetComboBox::widgetFollowsTheComboWidth()
{
    kelui::WidgetComboBox combo;
    auto* panel = new QWidget;
    combo.setComboWidget(panel, 120);
    combo.resize(300, 30);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    QCOMPARE(panel->width(), 300);
    // Minimum and maximum are both set to the combo box's width, so a layout cannot make the
    // widget narrower or wider.
    QCOMPARE(panel->minimumWidth(), 300);
    QCOMPARE(panel->maximumWidth(), 300);
}

void tst_WidgetComboBox::nullWidgetIsRefused()
{
    kelui::WidgetComboBox combo;
    combo.setComboWidget(nullptr, 50);
    // A refused widget adds no row, not even an empty one.
    QCOMPARE(dropDown(combo)->model()->rowCount(), 0);
    combo.resize(200, 30); // no widget to widen
}

void tst_WidgetComboBox::scrollAreaUsesTheToolkitScrollBars()
{
    kelui::ScrollArea area;
    // The casts give null for plain Qt scroll bars.
    QVERIFY(qobject_cast<kelui::VerScrollBar*>(area.verticalScrollBar()));
    QVERIFY(qobject_cast<kelui::HorScrollBar*>(area.horizontalScrollBar()));
}

QTEST_MAIN(tst_WidgetComboBox)
#include "tst_WidgetComboBox.moc"
