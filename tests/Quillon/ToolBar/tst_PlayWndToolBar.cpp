/*
 * Checks how a tool bar shares its widgets between its own row and a pop-up reached through an
 * extend button. A fixture creates fixed-width buttons, hands them to the bar as a left and a
 * right group, and gives the bar an exact width; the tests then ask which layout each button ended
 * in. Overflowing left widgets belong in the pop-up's bottom row and right ones in its top row.
 * Further tests open the pop-up and check its position and what hides it, and change the groups
 * after they were set.
 */
#include "ToolBar/PlayWndToolBar.h"

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QScreen>
#include <QToolButton>
#include <QtTest>

using kelui::PlayWndToolBar;

namespace {

template <typename T> QList<T> repeated(int count, const T& value)
{
    QList<T> list;
    for (int index = 0; index < count; ++index)
        list << value;
    return list;
}

// The bar stands in a window of its own, so resizing it takes effect at once.
struct Bar {
    // The extend button's width is set before show() gives the bar its final width, so the first
    // layout checked already counts it.
    explicit Bar(const QList<int>& leftWidths, const QList<int>& rightWidths = {}, int extendWidth = 24)
    {
        left = buttons(leftWidths, QStringLiteral("left"));
        right = buttons(rightWidths, QStringLiteral("right"));
        bar.addWidgets(left, right);
        bar.findChild<QToolButton*>(QStringLiteral("m_pBtnExtend"))->setFixedWidth(extendWidth);
    }

    // The body runs before the members are destroyed, so the buttons go while the bar still
    // exists. Were the bar destroyed first, it would delete its child buttons and leave dangling
    // pointers in the lists.
    ~Bar()
    {
        qDeleteAll(left);
        qDeleteAll(right);
    }

    // The buttons start without a parent and are named by position, such as left0 and left1. Their
    // fixed widths make the room each one takes predictable.
    static QList<QWidget*> buttons(const QList<int>& widths, const QString& side)
    {
        QList<QWidget*> list;
        for (int width : widths) {
            auto* button = new QToolButton;
            button->setObjectName(side + QString::number(list.size()));
            button->setFixedSize(width, 22);
            list << button;
        }
        return list;
    }

    bool show(int width, const QPoint& position = QPoint(100, 100))
    {
        window.move(position);
        window.resize(width + 40, 40);
        // No layout manages the window, so the bar keeps exactly this width; the extra 40 pixels
        // of window stay free beside it.
        bar.setGeometry(0, 0, width, 40);
        window.show();
        return QTest::qWaitForWindowExposed(&window);
    }

    // "row", "top" or "bottom": where a widget was laid out.
    QString placeOf(QWidget* widget) const
    {
        if (layout("hlayoutToolBtns")->indexOf(widget) >= 0)
            return QStringLiteral("row");
        if (layout("hlayoutExtendTop")->indexOf(widget) >= 0)
            return QStringLiteral("top");
        if (layout("hlayoutExtendBottom")->indexOf(widget) >= 0)
            return QStringLiteral("bottom");
        // Reached by widgets the bar never accepted.
        return QStringLiteral("nowhere");
    }

    QStringList places() const
    {
        QStringList list;
        for (QWidget* widget : left + right)
            list << placeOf(widget);
        return list;
    }

    QHBoxLayout* layout(const char* name) const { return bar.findChild<QHBoxLayout*>(QLatin1String(name)); }
    QToolButton* extendButton() const { return bar.findChild<QToolButton*>(QStringLiteral("m_pBtnExtend")); }
    // The frame sits inside the pop-up, so window() climbs from it to the top-level widget that is
    // shown and hidden.
    QWidget* popup() const { return bar.findChild<QFrame*>(QStringLiteral("m_pFrameExtend"))->window(); }

    bool openPopup()
    {
        QTest::mouseClick(extendButton(), Qt::LeftButton);
        // The pop-up has to be active before a test can make it lose the focus.
        return QTest::qWaitForWindowActive(popup());
    }

    QWidget window;
    // Declared after the window and therefore destroyed before it. In the other order the window
    // would try to delete this member as its child.
    PlayWndToolBar bar { &window };
    QList<QWidget*> left;
    QList<QWidget*> right;
};

}

class tst_PlayWndToolBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void overflowGoesToThePopup_data();
    void overflowGoesToThePopup();
    void sameWidthKeepsTheLayout();
    void popupOpensUnderTheExtendButton_data();
    void popupOpensUnderTheExtendButton();
    void focusOutHidesThePopup();
    void leavingThePopup_data();
    void leavingThePopup();
    void deletedWidgetsDropOut();
    void extraWidgetsJoinTheGroups();
    void refusesMoreThanElevenPerGroup();
};

// Runs after every test and data row, so a cursor left over the pop-up cannot influence the next
// one.
void tst_PlayWndToolBar::cleanup() { QCursor::setPos(QPoint(0, 0)); }

void tst_PlayWndToolBar::overflowGoesToThePopup_data()
{
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QList<int>>("leftWidths");
    QTest::addColumn<QList<int>>("rightWidths");
    QTest::addColumn<int>("extendWidth");
    QTest::addColumn<QStringList>("places");
    QTest::addColumn<QSize>("popupSize");

    const QString row = QStringLiteral("row");
    const QString top = QStringLiteral("top");
    const QString bottom = QStringLiteral("bottom");
    // The room is the width less 18; each widget takes its width plus one. An empty popup size
    // means the extend button stays hidden.
    QTest::newRow("everything fits") << 400 << QList<int> { 60, 60 } << QList<int> { 60 } << 24 << QStringList { row, row, row } << QSize();
    // The room is 182. Two left widgets take 122 and a third would need 183. The extend button
    // adds 25, giving 147, and although 31 more would still fit, the right widget goes to the
    // pop-up once a left one has. The wider pop-up row takes 61.
    QTest::newRow("third left widget overflows") << 200 << QList<int> { 60, 60, 60 } << QList<int> { 30 } << 24 << QStringList { row, row, bottom, top }
                                                 << QSize(18 + 61, 57);
    // The button now needs 71, and 122 + 71 = 193 exceeds 182, so the second left widget gives way
    // as well: 61 + 71 = 132. The bottom row then takes 122.
    QTest::newRow("extend button takes one more") << 200 << QList<int> { 60, 60, 60 } << QList<int> { 30 } << 70 << QStringList { row, bottom, bottom, top }
                                                  << QSize(18 + 122, 57);
    // 61 + 61 + 60 is exactly 182, and a left widget must end before the edge, so it overflows.
    // The pop-up is 57 high even though its top row is empty.
    QTest::newRow("left widget ending at the edge") << 200 << QList<int> { 60, 60, 59 } << QList<int>() << 24 << QStringList { row, row, bottom }
                                                    << QSize(18 + 60, 57);
    // The same sum of 182 is accepted when the last widget is a right one.
    QTest::newRow("right widget ending at the edge") << 200 << QList<int> { 60, 60 } << QList<int> { 59 } << 24 << QStringList { row, row, row } << QSize();
    // The room is 82 and the first widget needs 91, so nothing is left in the row.
    QTest::newRow("first left widget too wide") << 100 << QList<int> { 90 } << QList<int> { 20 } << 24 << QStringList { bottom, top } << QSize(18 + 91, 57);
    // The third widget would bring the sum to 183. With no left widget overflowing, the pop-up is
    // just 31 high.
    QTest::newRow("only right widgets overflow") << 200 << QList<int> { 60 } << QList<int> { 60, 60 } << 24 << QStringList { row, row, top }
                                                 << QSize(18 + 61, 31);
    // 122 + 71 = 193 is too much, so the first right widget has to leave too, and the top row
    // takes 122.
    QTest::newRow("extend button takes a right one") << 200 << QList<int> { 60 } << QList<int> { 60, 60 } << 70 << QStringList { row, top, top }
                                                     << QSize(18 + 122, 31);
}

void tst_PlayWndToolBar::overflowGoesToThePopup()
{
    QFETCH(int, barWidth);
    QFETCH(QList<int>, leftWidths);
    QFETCH(QList<int>, rightWidths);
    QFETCH(int, extendWidth);
    QFETCH(QStringList, places);
    QFETCH(QSize, popupSize);

    Bar bar(leftWidths, rightWidths, extendWidth);
    QVERIFY(bar.show(barWidth));

    QCOMPARE(bar.places(), places);
    QCOMPARE(bar.extendButton()->isHidden(), popupSize.isEmpty());
    QCOMPARE(bar.bar.minimumHeight(), 26);
    if (!popupSize.isEmpty())
        QCOMPARE(bar.popup()->size(), popupSize);
    QVERIFY(!bar.popup()->isVisible());
}

void tst_PlayWndToolBar::sameWidthKeepsTheLayout()
{
    Bar bar({ 60, 60, 60 });
    QVERIFY(bar.show(400));
    // The widget would now need 301, and 122 + 301 = 423 exceeds the room of 382, but nothing is
    // laid out again until the bar's width changes.
    bar.left.at(2)->setFixedWidth(300);

    bar.bar.resize(400, 60);
    QCOMPARE(bar.placeOf(bar.left.at(2)), QStringLiteral("row"));
    // One more pixel of width is enough to trigger a new distribution.
    bar.bar.resize(401, 60);
    QCOMPARE(bar.placeOf(bar.left.at(2)), QStringLiteral("bottom"));
}

void tst_PlayWndToolBar::popupOpensUnderTheExtendButton_data()
{
    QTest::addColumn<bool>("nearBottom");
    QTest::newRow("room below") << false;
    QTest::newRow("at the bottom of the screen") << true;
}

void tst_PlayWndToolBar::popupOpensUnderTheExtendButton()
{
    QFETCH(bool, nearBottom);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Bar bar({ 60, 60, 60 }, { 30 });
    // Only 45 pixels remain down to the screen's last row, too few for a pop-up 57 high.
    QVERIFY(bar.show(200, nearBottom ? QPoint(100, screen.bottom() - 45) : QPoint(100, 100)));

    QVERIFY(bar.openPopup());

    const QRect button = bar.extendButton()->geometry();
    // The button's geometry is relative to the bar, so the bar does the mapping. The pop-up ends
    // at the button's right side and starts at its lower edge.
    QPoint expected = bar.bar.mapToGlobal(QPoint(button.right() - bar.popup()->width(), button.bottom()));
    if (nearBottom)
        expected = QPoint(expected.x(), screen.bottom() - bar.popup()->height() - bar.bar.height());
    QCOMPARE(bar.popup()->pos(), expected);
    // The flag is compared with the real cursor position, since the pop-up may open under the
    // cursor.
    QVERIFY(bar.bar.isMouseEnterExtend() == bar.popup()->geometry().contains(QCursor::pos()));
}

void tst_PlayWndToolBar::focusOutHidesThePopup()
{
    QWidget other;
    other.setGeometry(500, 400, 100, 100);
    other.show();
    Bar bar({ 60, 60, 60 }, { 30 });
    QVERIFY(bar.show(200));
    QVERIFY(bar.openPopup());

    // Activating another window takes the focus from the pop-up; the bar itself must stay.
    other.activateWindow();

    QTRY_VERIFY(!bar.popup()->isVisible());
    QVERIFY(bar.bar.isVisible());
    QVERIFY(!bar.bar.isMouseEnterExtend());
}

void tst_PlayWndToolBar::leavingThePopup_data()
{
    QTest::addColumn<bool>("ontoTheBar");
    QTest::newRow("onto the bar") << true;
    QTest::newRow("elsewhere") << false;
}

void tst_PlayWndToolBar::leavingThePopup()
{
    QFETCH(bool, ontoTheBar);
    Bar bar({ 60, 60, 60 }, { 30 });
    QVERIFY(bar.show(200));
    QVERIFY(bar.openPopup());

    QCursor::setPos(bar.popup()->geometry().center());
    // Waits until the bar has noticed the cursor inside the pop-up, so the leave that follows is a
    // real change.
    QTRY_VERIFY(bar.bar.isMouseEnterExtend());
    // The offscreen platform moves its cursor without telling the windows: the pop-up is told it was left.
    QCursor::setPos(ontoTheBar ? bar.bar.mapToGlobal(QPoint(10, 10)) : QPoint(700, 50));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(bar.popup(), &leave);

    QTRY_VERIFY(!bar.popup()->isVisible());
    // Leaving onto the bar closes just the pop-up; leaving to anywhere else hides the bar as well.
    QCOMPARE(bar.bar.isVisible(), ontoTheBar);
}

void tst_PlayWndToolBar::deletedWidgetsDropOut()
{
    Bar bar({ 60, 60, 60 }, { 30 });
    QVERIFY(bar.show(200));
    QCOMPARE(bar.placeOf(bar.left.at(2)), QStringLiteral("bottom"));

    // Taken out of the list as well, so the fixture's destructor does not delete it again.
    delete bar.left.takeAt(0);
    // The new width forces a fresh layout. The remaining widgets need 61 + 61 + 31 = 153 of 183,
    // so all of them return to the row.
    bar.bar.resize(201, 40);

    QCOMPARE(bar.places(), (QStringList { QStringLiteral("row"), QStringLiteral("row"), QStringLiteral("row") }));
    QVERIFY(bar.extendButton()->isHidden());
}

void tst_PlayWndToolBar::extraWidgetsJoinTheGroups()
{
    Bar bar({ 60 }, { 30 });
    QWidget* front = Bar::buttons({ 40 }, QStringLiteral("front")).first();
    QWidget* back = Bar::buttons({ 40 }, QStringLiteral("back")).first();
    bar.bar.addExtraWidgets(PlayWndToolBar::LeftSide, front);
    bar.bar.addExtraWidgets(PlayWndToolBar::RightSide, back);
    // The fixture's lists now mirror the expected order, and its destructor takes over deleting
    // both buttons.
    bar.left.prepend(front);
    bar.right.append(back);
    QVERIFY(bar.show(400));

    QHBoxLayout* row = bar.layout("hlayoutToolBtns");
    // An extra left widget goes in front of its group, an extra right one behind its group.
    QVERIFY(row->indexOf(front) < row->indexOf(bar.left.at(1)));
    QVERIFY(row->indexOf(bar.right.at(0)) < row->indexOf(back));
    QCOMPARE(bar.places(), QStringList(repeated(4, QStringLiteral("row"))));
}

void tst_PlayWndToolBar::refusesMoreThanElevenPerGroup()
{
#ifndef QT_NO_DEBUG
    QSKIP("Debug builds assert on the refused precondition.");
#endif
    // The left group is already at its limit of eleven, so one extra widget there is too many.
    Bar bar(repeated(11, 10), { 10 });
    QList<QWidget*> twelve = Bar::buttons(repeated(12, 10), QStringLiteral("many"));
    bar.bar.addWidgets(PlayWndToolBar::RightSide, twelve);
    QWidget* extra = Bar::buttons({ 10 }, QStringLiteral("extra")).first();
    bar.bar.addExtraWidgets(PlayWndToolBar::LeftSide, extra);
    bar.bar.addExtraWidgets(PlayWndToolBar::RightSide, nullptr);
    // The room of 582 is far more than the accepted twelve widgets need, at 12 x 11 = 132, so a
    // missing widget was refused and did not overflow.
    QVERIFY(bar.show(600));

    // The refused list must not replace the right group either: eleven left widgets and the one
    // earlier right widget remain.
    QCOMPARE(bar.places(), QStringList(repeated(12, QStringLiteral("row"))));
    for (QWidget* refused : twelve + QList<QWidget*> { extra })
        QCOMPARE(bar.placeOf(refused), QStringLiteral("nowhere"));
    // The bar took none of these, so the test still owns them.
    qDeleteAll(twelve);
    delete extra;
}

QTEST_MAIN(tst_PlayWndToolBar)
#include "tst_PlayWndToolBar.moc"
