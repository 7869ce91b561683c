/*
 * Checks how the page buttons inside horizontal and vertical scroll bars are placed, shown and
 * clicked, and that a bar keeps the orientation it was built with. The tests are table-driven: a
 * _data slot lists the rows, and the slot of the same name without that ending runs once per row.
 * A row carries an orientation and, for the button tests, object names, which the helpers turn
 * into a real bar and its child buttons, so one test body serves both directions. Each run builds
 * its own bar, so no state carries over between rows.
 */
#include "Button/ToolButton.h"
#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The bar has no parent, so the returned pointer is its only owner; the buttons are children of
// the bar and are destroyed with it.
std::unique_ptr<kelui::ScrollBar> makeBar(Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        return std::make_unique<kelui::HorScrollBar>();
    return std::make_unique<kelui::VerScrollBar>();
}

// Searches the bar's direct children only, so a button nested deeper does not count. The result is
// null when no child has both this type and this object name.
kelui::ToolButton* pageButton(const QWidget& bar, const char* objectName)
{
    return bar.findChild<kelui::ToolButton*>(QLatin1String(objectName), Qt::FindDirectChildrenOnly);
}

// Position along the bar's length, and across it.
int along(Qt::Orientation orientation, const QPoint& pos) { return orientation == Qt::Horizontal ? pos.x() : pos.y(); }

int across(Qt::Orientation orientation, const QPoint& pos) { return orientation == Qt::Horizontal ? pos.y() : pos.x(); }

// The thickness is 16, equal to the button size set in pageButtonsSitFlushAtFarEnd, so there a
// button fills the bar crosswise and must sit at 0 across.
QSize barSize(Qt::Orientation orientation, int length) { return orientation == Qt::Horizontal ? QSize(length, 16) : QSize(16, length); }

} // namespace

class tst_ScrollBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pageButtonsSitFlushAtFarEnd_data();
    void pageButtonsSitFlushAtFarEnd();
    void pageButtonsPlacedWhenOwnerShowsThem_data();
    void pageButtonsPlacedWhenOwnerShowsThem();
    void pageButtonsMoveOnePage_data();
    void pageButtonsMoveOnePage();
    void freshBarsShowNoPageButtons_data();
    void freshBarsShowNoPageButtons();
    void orientationStaysAsBuilt_data();
    void orientationStaysAsBuilt();

private:
    // Kept out of the slots section because Qt Test would run a private slot as a test.
    void addOrientationRows();
};

void tst_ScrollBar::addOrientationRows()
{
    // Columns must exist before the first row, and the values streamed into a row must match them
    // in order and type. QFETCH finds them by these names.
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QByteArray>("backName");
    QTest::addColumn<QByteArray>("forwardName");

    QTest::newRow("horizontal") << Qt::Horizontal << QByteArray("m_pLeftToolButton") << QByteArray("m_pRightToolButton");
    QTest::newRow("vertical") << Qt::Vertical << QByteArray("m_pPreToolButton") << QByteArray("m_pNextToolButton");
}

void tst_ScrollBar::pageButtonsSitFlushAtFarEnd_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QByteArray>("backName");
    QTest::addColumn<QByteArray>("forwardName");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("expectedBack");
    QTest::addColumn<int>("expectedForward");

    // Two 16 pixel buttons end a 200 pixel bar: forward starts at 200 - 16 = 184 and back at 184 -
    // 16 = 168. For 300 the same sums give 284 and 268.
    QTest::newRow("horizontal, 200 wide") << Qt::Horizontal << QByteArray("m_pLeftToolButton") << QByteArray("m_pRightToolButton") << 200 << 168 << 184;
    QTest::newRow("vertical, 300 high") << Qt::Vertical << QByteArray("m_pPreToolButton") << QByteArray("m_pNextToolButton") << 300 << 268 << 284;
}

void tst_ScrollBar::pageButtonsSitFlushAtFarEnd()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QByteArray, backName);
    QFETCH(QByteArray, forwardName);
    QFETCH(int, length);
    QFETCH(int, expectedBack);
    QFETCH(int, expectedForward);

    const auto bar = makeBar(orientation);
    auto* back = pageButton(*bar, backName.constData());
    auto* forward = pageButton(*bar, forwardName.constData());
    QVERIFY(back);
    QVERIFY(forward);
    // Fixed sizes keep the expected positions independent of the size hints a style would give.
    back->setFixedSize(16, 16);
    forward->setFixedSize(16, 16);
    back->show();
    forward->show();

    bar->resize(barSize(orientation, length));
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
    QCOMPARE(along(orientation, back->pos()), expectedBack);
    QCOMPARE(along(orientation, forward->pos()), expectedForward);
    QCOMPARE(across(orientation, back->pos()), 0);
    QCOMPARE(across(orientation, forward->pos()), 0);
    QCOMPARE(back->size(), QSize(16, 16));

    // A visible widget gets its resize event within the call, so the positions can be read at
    // once. Both buttons must follow the moving end: in the 200 row, 168 becomes 218 and 184
    // becomes 234.
    bar->resize(barSize(orientation, length + 50));
    QCOMPARE(along(orientation, back->pos()), expectedBack + 50);
    QCOMPARE(along(orientation, forward->pos()), expectedForward + 50);
}

void tst_ScrollBar::pageButtonsPlacedWhenOwnerShowsThem_data() { addOrientationRows(); }

void tst_ScrollBar::pageButtonsPlacedWhenOwnerShowsThem()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QByteArray, backName);
    QFETCH(QByteArray, forwardName);

    const auto bar = makeBar(orientation);
    bar->resize(barSize(orientation, 240));
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar.get()));

    // Shown after the bar's last resize, the buttons take their size hints and still end flush.
    auto* back = pageButton(*bar, backName.constData());
    auto* forward = pageButton(*bar, forwardName.constData());
    back->show();
    forward->show();
    QCOMPARE(back->size(), back->sizeHint());
    QCOMPARE(forward->size(), forward->sizeHint());
    // Passing width and height as a point lets along() pick the bar's length for either
    // orientation.
    const int end = along(orientation, QPoint(bar->width(), bar->height()));
    // A QRect's bottom right corner is the last pixel inside it, hence the + 1: a button 16 long
    // at 224 has its last pixel at 239, and the bar ends at 240. The next check leaves neither gap
    // nor overlap between the two buttons.
    QCOMPARE(along(orientation, forward->geometry().bottomRight()) + 1, end);
    QCOMPARE(along(orientation, back->geometry().bottomRight()) + 1, along(orientation, forward->pos()));
}

void tst_ScrollBar::pageButtonsMoveOnePage_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QByteArray>("buttonName");
    QTest::addColumn<int>("expectedValue");
    QTest::addColumn<int>("expectedAction");

    // The test starts at value 10 with a page step of 20, so a step forward gives 30, while a step
    // back would give -10 and is held at the minimum, 0.
    QTest::newRow("right") << Qt::Horizontal << QByteArray("m_pRightToolButton") << 30 << int(QAbstractSlider::SliderPageStepAdd);
    QTest::newRow("left") << Qt::Horizontal << QByteArray("m_pLeftToolButton") << 0 << int(QAbstractSlider::SliderPageStepSub);
    QTest::newRow("next") << Qt::Vertical << QByteArray("m_pNextToolButton") << 30 << int(QAbstractSlider::SliderPageStepAdd);
    QTest::newRow("previous") << Qt::Vertical << QByteArray("m_pPreToolButton") << 0 << int(QAbstractSlider::SliderPageStepSub);
}

void tst_ScrollBar::pageButtonsMoveOnePage()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QByteArray, buttonName);
    QFETCH(int, expectedValue);
    QFETCH(int, expectedAction);

    const auto bar = makeBar(orientation);
    bar->setRange(0, 100);
    bar->setPageStep(20);
    bar->setValue(10);
    auto* button = pageButton(*bar, buttonName.constData());
    button->show();
    bar->resize(barSize(orientation, 200));
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
    // Created after the set-up, so the spies do not count the change made by setValue(10).
    QSignalSpy actions(bar.get(), &QAbstractSlider::actionTriggered);
    QSignalSpy values(bar.get(), &QAbstractSlider::valueChanged);

    QTest::mouseClick(button, Qt::LeftButton);

    QCOMPARE(bar->value(), expectedValue);
    QCOMPARE(actions.count(), 1);
    // The outer list holds the emissions, the inner one the arguments of that emission.
    QCOMPARE(actions.first().first().toInt(), expectedAction);
    QCOMPARE(values.count(), 1);
}

void tst_ScrollBar::freshBarsShowNoPageButtons_data() { addOrientationRows(); }

void tst_ScrollBar::freshBarsShowNoPageButtons()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QByteArray, backName);
    QFETCH(QByteArray, forwardName);

    const auto bar = makeBar(orientation);
    QCOMPARE(bar->orientation(), orientation);
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar.get()));

    const auto buttons = bar->findChildren<kelui::ToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(buttons.size(), 2);
    QVERIFY(pageButton(*bar, backName.constData()));
    QVERIFY(pageButton(*bar, forwardName.constData()));
    // This has to follow the wait for the window: children of a bar not yet shown are not visible
    // either, so an earlier check would prove nothing.
    for (const kelui::ToolButton* button : buttons)
        QVERIFY(!button->isVisible());
}

void tst_ScrollBar::orientationStaysAsBuilt_data() { addOrientationRows(); }

void tst_ScrollBar::orientationStaysAsBuilt()
{
#ifndef QT_NO_DEBUG
    // QSKIP returns from the test, so a build without QT_NO_DEBUG does not reach setOrientation().
    QSKIP("A debug build stops on the failed precondition.");
#endif
    QFETCH(Qt::Orientation, orientation);

    const auto bar = makeBar(orientation);
    bar->setRange(0, 100);
    const Qt::Orientation other = orientation == Qt::Horizontal ? Qt::Vertical : Qt::Horizontal;
    bar->setOrientation(other);
    // Setting a value afterwards shows that the bar still works once the change of orientation was
    // turned down.
    bar->setValue(5);

    QCOMPARE(bar->orientation(), orientation);
    QCOMPARE(bar->value(), 5);
}

// The macro supplies main(). The .moc include after it is needed because a class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_MAIN(tst_ScrollBar)
#include "tst_ScrollBar.moc"
