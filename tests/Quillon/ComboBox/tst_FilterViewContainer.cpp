/*
 * Checks a container that stacks a filter field above an item view, passes on the view's signals
 * and, when used as the popup of a combo box, closes on a press outside it. init() makes a
 * three-row model that the views share, and the containers are gone before cleanup() deletes it,
 * because they live on a test's stack or below a window that does. The first tests look at layout,
 * replacing the view and typing into the field. The last two open the container as a real popup
 * and send presses to the window below it.
 */
#include "ComboBox/FilterViewContainer.h"
#include "LineEdit/FilterLineEdit.h"
#include "LineEdit/LocationViewWidget.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QListView>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>
#include <QtTest>

using kelui::FilterViewContainer;
using kelui::LocationViewWidget;

class tst_FilterViewContainer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void placesFieldAboveView_data();
    void placesFieldAboveView();
    void replacingViewDeletesOldAndFieldSearchesNew();
    void settingCurrentViewAgainKeepsIt();
    void clearFilterTextEmptiesField();
    void pressClosesPopupOfComboBox_data();
    void pressClosesPopupOfComboBox();
    void pressWithoutComboBoxParentIsIgnored();

private:
    QListView* newView();
    static void type(LocationViewWidget* field, const QString& text);

    QStandardItemModel* m_model = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
};

void tst_FilterViewContainer::init()
{
    m_model = new QStandardItemModel;
    m_tester = new QAbstractItemModelTester(m_model);
    for (const char* text : { "Hall A", "Gate 2", "Yard" })
        m_model->appendRow(new QStandardItem(QString::fromLatin1(text)));
}

void tst_FilterViewContainer::cleanup()
{
    // The tester watches the model, so it is deleted first.
    delete m_tester;
    delete m_model;
}

// The view comes without a parent. Handing it to a FilterViewContainer makes it a child of the
// container, which then deletes it.
QListView* tst_FilterViewContainer::newView()
{
    auto* view = new QListView;
    view->setModel(m_model);
    return view;
}

// Keys go to the line edit inside the field, found by its object name; the string has to match the
// name given there.
void tst_FilterViewContainer::type(LocationViewWidget* field, const QString& text)
{
    QTest::keyClicks(field->findChild<kelui::FilterLineEdit*>(QStringLiteral("m_pFilterLineEdit")), text);
}

void tst_FilterViewContainer::placesFieldAboveView_data()
{
    QTest::addColumn<bool>("showFilter");

    QTest::newRow("field shown") << true;
    QTest::newRow("field hidden") << false;
}

void tst_FilterViewContainer::placesFieldAboveView()
{
    QFETCH(bool, showFilter);

    QListView* const view = newView();
    // Being on the stack, the container and its view are destroyed before cleanup() deletes the
    // model.
    FilterViewContainer container(view, showFilter);
    QSignalSpy clicked(&container, &FilterViewContainer::SignalClicked);
    QSignalSpy pressed(&container, &FilterViewContainer::SignalPressed);
    container.resize(200, 200);
    container.show();
    QVERIFY(QTest::qWaitForWindowExposed(&container));

    auto* field = container.findChild<LocationViewWidget*>();
    QVERIFY(field);
    // A hidden field keeps its place as the first layout item; the flag changes its visibility,
    // not the layout.
    QCOMPARE(container.layout()->itemAt(0)->widget(), static_cast<QWidget*>(field));
    QCOMPARE(container.layout()->itemAt(1)->widget(), static_cast<QWidget*>(view));
    QCOMPARE(field->isVisible(), showFilter);
    QCOMPARE(container.View(), view);
    QCOMPARE(view->parentWidget(), &container);
    // With both directions ignored, the view's own size hint does not count and the view takes
    // whatever size the container has left.
    QCOMPARE(view->sizePolicy(), QSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored));
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    const QModelIndex yard = m_model->index(2, 0);
    // A mouse click is a press followed by a release, so each of the two signals is expected once.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(yard).center());
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).value<QModelIndex>(), yard);
}

void tst_FilterViewContainer::replacingViewDeletesOldAndFieldSearchesNew()
{
    QPointer<QListView> oldView = newView();
    FilterViewContainer container(oldView, true);
    auto* const field = container.findChild<LocationViewWidget*>();
    QListView* const view = newView();

    container.SetView(view);

    // The pointer becomes null when the view is deleted. No event loop turn lies between, so
    // SetView() has to delete the old view at once.
    QVERIFY(oldView.isNull());
    // The field is the same object as before and must now search the new view: "yard" finds "Yard"
    // in row 2, whatever the case.
    QCOMPARE(container.findChildren<LocationViewWidget*>(), QList<LocationViewWidget*> { field });
    QCOMPARE(container.layout()->itemAt(1)->widget(), static_cast<QWidget*>(view));
    type(field, QStringLiteral("yard"));
    QCOMPARE(view->currentIndex(), m_model->index(2, 0));
}

void tst_FilterViewContainer::settingCurrentViewAgainKeepsIt()
{
    QPointer<QListView> view = newView();
    FilterViewContainer container(view, true);
    QSignalSpy clicked(&container, &FilterViewContainer::SignalClicked);

    // Neither setting the view it already has nor passing null may delete or replace the view.
    container.SetView(view);
    container.SetView(nullptr);

    QVERIFY(!view.isNull());
    QCOMPARE(container.View(), view.data());
    Q_EMIT view->clicked(m_model->index(0, 0));
    // A second connection made by the repeated SetView() would raise this count to 2.
    QCOMPARE(clicked.count(), 1);
}

void tst_FilterViewContainer::clearFilterTextEmptiesField()
{
    FilterViewContainer container(newView(), true);
    auto* const field = container.findChild<LocationViewWidget*>();
    type(field, QStringLiteral("gate"));
    QCOMPARE(container.View()->currentIndex(), m_model->index(1, 0));

    // Typing "gate" made row 1 current. Clearing the text must also take the current row away, not
    // just empty the field.
    container.ClearFilterText();

    QCOMPARE(field->GetCurrentFilterText(), QString());
    QVERIFY(!container.View()->currentIndex().isValid());
}

// The last column tells whether WA_NoMouseReplay is set. Without it Qt may send the press that
// closed the popup again to the widget below. That would reopen the popup from the arrow or a
// plain box, while an editable text field can use the press. SC_None stands for a point outside
// the box.
void tst_FilterViewContainer::pressClosesPopupOfComboBox_data()
{
    QTest::addColumn<bool>("editable");
    QTest::addColumn<QStyle::SubControl>("target");
    QTest::addColumn<bool>("noReplay");

    QTest::newRow("editable box, arrow") << true << QStyle::SC_ComboBoxArrow << true;
    QTest::newRow("editable box, text field") << true << QStyle::SC_ComboBoxEditField << false;
    QTest::newRow("plain box, text field") << false << QStyle::SC_ComboBoxEditField << true;
    QTest::newRow("plain box, outside") << false << QStyle::SC_None << false;
}

void tst_FilterViewContainer::pressClosesPopupOfComboBox()
{
    QFETCH(bool, editable);
    QFETCH(QStyle::SubControl, target);
    QFETCH(bool, noReplay);

    QWidget window;
    window.resize(300, 200);
    auto* combo = new QComboBox(&window);
    combo->setEditable(editable);
    combo->setGeometry(10, 10, 200, 26);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* container = new FilterViewContainer(newView(), false, combo, Qt::Popup);
    // The popup starts just under the box and, in window coordinates, covers x 10 to 209 and y 36
    // to 135. Both the box and the point (250, 150) stay free of it.
    container->setGeometry(QRect(combo->mapToGlobal(QPoint(0, 26)), QSize(200, 100)));
    container->show();
    QTRY_COMPARE(QApplication::activePopupWidget(), container);

    QPoint windowPosition(250, 150);
    if (target != QStyle::SC_None) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        // The style lays out the arrow and the text field from this option, so it must carry the
        // same editable state as the box.
        option.editable = editable;
        const QRect area = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, target, combo);
        windowPosition = combo->mapTo(&window, area.center());
    }
    // Sent through the window handle, so that Qt hands the press to the active popup as it would a
    // user's.
    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, windowPosition);

    QVERIFY(!container->isVisible());
    QCOMPARE(container->testAttribute(Qt::WA_NoMouseReplay), noReplay);
    // Ends the press, so that no button counts as held down in the next data row.
    QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, windowPosition);
}

void tst_FilterViewContainer::pressWithoutComboBoxParentIsIgnored()
{
    QWidget window;
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The parent is a plain widget. A press outside the popup then neither closes it nor sets the
    // attribute.
    auto* container = new FilterViewContainer(newView(), false, &window, Qt::Popup);
    container->setGeometry(QRect(window.mapToGlobal(QPoint(0, 0)), QSize(100, 100)));
    container->show();
    QTRY_COMPARE(QApplication::activePopupWidget(), container);

    QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, QPoint(250, 150));

    QVERIFY(container->isVisible());
    QVERIFY(!container->testAttribute(Qt::WA_NoMouseReplay));
    // Ends the popup here, so it is no longer the active one when the window goes.
    container->hide();
}

QTEST_MAIN(tst_FilterViewContainer)
#include "tst_FilterViewContainer.moc"
