/*
 * Pins down how a tab strip sizes, hides, selects, closes, moves and paints its tabs, using
 * simulated mouse and wheel input as well as direct calls. The tests build their own strip and
 * share no state; tabs whose deletion was deferred are flushed between tests. Most add tabs first
 * and then show the strip at a chosen length, because the number of shown tabs is -1 until the
 * first layout. Expected positions follow from a tab's size plus fixed margins, so a change to
 * either shifts many of the numbers here.
 */
#include "TabStripFixture.h"

#include "TabBar/TabBar.h"
#include "TabBar/TabView.h"
#include "TabBar/TabWidget.h"

#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QWheelEvent>

using kelui::TabScene;

// Lets Qt::MouseButton travel in a QVariant, which the test data columns need. It has to stand at
// global scope, ahead of the first use.
Q_DECLARE_METATYPE(Qt::MouseButton)

class tst_TabScene : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void tabSize_data();
    void tabSize();
    void hidesTabsThatDoNotFit_data();
    void hidesTabsThatDoNotFit();
    void narrowStripKeepsItsLastLayout();
    void newStripSelectsNothing();
    void pressSelectsAndRepeatReports_data();
    void pressSelectsAndRepeatReports();
    void closeRectangleAsksToClose_data();
    void closeRectangleAsksToClose();
    void removingFromCloseRequestIsSafe();
    void removingMakesThePreviousTabCurrent_data();
    void removingMakesThePreviousTabCurrent();
    void wheelStopsAtBothEnds();
    void menuListsEveryTabAndBringsHiddenOnesForward();
    void arrowClickAfterOutsideCloseOnlyResets();
    void setCurrentIndexBringsHiddenTabForward();
    void fixingMovesBehindTheFixedBlock();
    void tabStyleKeepsOnlyItsParts_data();
    void tabStyleKeepsOnlyItsParts();
    void styleSheetReachesTabsAtNextLayout();
    void turningTheStripTakesItsDirectionsPictures();
    void qtTabWrappers();
    void viewOutlivesItsScene();
};

// Qt Test calls this after each test function and data row. Deferred deletes are asked for by
// type, because ordinary event processing at this level may leave them waiting.
void tst_TabScene::cleanup()
{
    // Removed tabs are freed once the event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_TabScene::tabSize_data()
{
    QTest::addColumn<TabScene::LayoutDirect>("direct");
    QTest::addColumn<bool>("withIcon");
    QTest::addColumn<QString>("text");

    QTest::newRow("bare") << TabScene::LayoutHorizontal << false << QString();
    QTest::newRow("icon only") << TabScene::LayoutHorizontal << true << QString();
    QTest::newRow("text only") << TabScene::LayoutHorizontal << false << QStringLiteral("Lobby camera");
    QTest::newRow("icon and text") << TabScene::LayoutHorizontal << true << QStringLiteral("Gate");
    QTest::newRow("vertical") << TabScene::LayoutVertical << true << QStringLiteral("Lobby camera");
}

// A horizontal tab is 40 wide, plus 32 for an icon, plus the text's advance and 10 for a text, and
// 51 high. So the bare tab is 40 and the one with just an icon is 72 wide. A vertical tab is 43 by
// 56 whatever it holds.
void tst_TabScene::tabSize()
{
    QFETCH(TabScene::LayoutDirect, direct);
    QFETCH(bool, withIcon);
    QFETCH(QString, text);

    TabStrip strip;
    strip.scene.SetLayoutDirect(direct);
    strip.scene.InsertTab(-1, withIcon ? TabStrip::icon() : QIcon(), text, QStringLiteral("tab"), false);

    QSizeF expected(43, 56);
    if (direct == TabScene::LayoutHorizontal) {
        qreal width = 40 + (withIcon ? 32 : 0);
        // Measured with the scene's own font, so the expected width holds on machines with other
        // fonts.
        if (!text.isEmpty())
            width += QFontMetrics(strip.scene.font()).horizontalAdvance(text) + 10;
        expected = QSizeF(width, 51);
    }
    QCOMPARE(strip.item(QStringLiteral("tab"))->boundingRect(), QRectF(QPointF(0, 0), expected));
}

void tst_TabScene::hidesTabsThatDoNotFit_data()
{
    QTest::addColumn<TabScene::LayoutDirect>("direct");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QPointF>("firstTab");
    QTest::addColumn<QPointF>("arrow");

    // Three tabs 72 long; the room is the length less 32. No arrow position means no arrow.
    QTest::newRow("all fit") << TabScene::LayoutHorizontal << Qt::LeftToRight << 248 << 3 << QPointF(5, 2) << QPointF();
    // The room is 200 - 32 = 168: two tabs take 144 and fit, three would take 216. The arrow
    // starts 22 before the end, at 178. In the row above, a length of 248 leaves exactly 216,
    // which still counts as fitting.
    QTest::newRow("third hidden") << TabScene::LayoutHorizontal << Qt::LeftToRight << 200 << 2 << QPointF(5, 2) << QPointF(178, 2);
    // The room is 143, one less than the 144 two tabs need, so one tab is left and the arrow sits
    // at 175 - 22 = 153.
    QTest::newRow("one pixel short") << TabScene::LayoutHorizontal << Qt::LeftToRight << 175 << 1 << QPointF(5, 2) << QPointF(153, 2);
    // Mirrored: the first tab starts at 200 - 5 - 72 = 123, and the arrow takes the margin of 5 on
    // the left.
    QTest::newRow("right to left") << TabScene::LayoutHorizontal << Qt::RightToLeft << 200 << 2 << QPointF(123, 2) << QPointF(5, 2);
    // In a column a tab takes up its height of 56. The room of 150 - 32 = 118 holds two of them,
    // 112, and the arrow is at 150 - 22 = 128.
    QTest::newRow("column") << TabScene::LayoutVertical << Qt::LeftToRight << 150 << 2 << QPointF(2, 5) << QPointF(2, 128);
}

void tst_TabScene::hidesTabsThatDoNotFit()
{
    QFETCH(TabScene::LayoutDirect, direct);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, length);
    QFETCH(int, shown);
    QFETCH(QPointF, firstTab);
    QFETCH(QPointF, arrow);

    TabStrip strip;
    strip.view.setLayoutDirection(direction);
    strip.scene.SetLayoutDirect(direct);
    for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") })
        strip.addIconTab(name);
    // Adding tabs does not lay them out; -1 stands for "no layout yet".
    QCOMPARE(strip.scene.CurrentShowTabNum(), -1);
    QVERIFY(strip.show(length));

    QCOMPARE(strip.scene.CurrentShowTabNum(), shown);
    QCOMPARE(strip.item(QStringLiteral("a"))->pos(), firstTab);
    QCOMPARE(strip.item(QStringLiteral("c"))->isVisible(), shown == 3);
    QCOMPARE(strip.arrow()->isVisible(), !arrow.isNull());
    // A null point in the data means no arrow is expected, so there is no position to compare.
    if (!arrow.isNull())
        QCOMPARE(strip.arrow()->pos(), arrow);
}

// At a length of 31 the room, 31 - 32, is negative. The strip then leaves its tabs where they were
// and does not hide them all or bring up the arrow.
void tst_TabScene::narrowStripKeepsItsLastLayout()
{
    TabStrip strip;
    strip.addIconTab(QStringLiteral("a"));
    strip.addIconTab(QStringLiteral("b"));
    QVERIFY(strip.show(200));

    strip.view.resize(31, 56);
    // Waits until the scene has followed the resize; otherwise the checks below could pass simply
    // because nothing had happened yet.
    QTRY_COMPARE(strip.scene.sceneRect().width(), 31.0);
    QCOMPARE(strip.scene.CurrentShowTabNum(), 2);
    // Still the place from the layout at 200: the margin of 5 plus the 72 of the first tab.
    QCOMPARE(strip.item(QStringLiteral("b"))->pos(), QPointF(77, 2));
    QVERIFY(!strip.arrow()->isVisible());
}

// Neither adding the first tab nor showing the strip selects it, so callers have to be ready for a
// current index of -1.
void tst_TabScene::newStripSelectsNothing()
{
    TabStrip strip;
    strip.addIconTab(QStringLiteral("a"));
    QVERIFY(strip.show(200));
    QCOMPARE(strip.scene.CurrentIndex(), -1);
}

void tst_TabScene::pressSelectsAndRepeatReports_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
}

// Left and right button behave alike. The first click changes the current tab; a second click on
// the same tab is reported through its own signal and does not repeat the change.
void tst_TabScene::pressSelectsAndRepeatReports()
{
    QFETCH(Qt::MouseButton, button);
    TabStrip strip;
    strip.addIconTab(QStringLiteral("a"));
    strip.addIconTab(QStringLiteral("b"));
    QVERIFY(strip.show(300));
    QSignalSpy changed(&strip.scene, &TabScene::SignalCurrentChanged);
    QSignalSpy repeated(&strip.scene, &TabScene::SignalTabDuplicateSelected);

    QTest::mouseClick(strip.view.viewport(), button, Qt::NoModifier, strip.overTab(QStringLiteral("b")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toInt(), 1);
    QCOMPARE(strip.scene.CurrentIndex(), 1);

    QTest::mouseClick(strip.view.viewport(), button, Qt::NoModifier, strip.overTab(QStringLiteral("b")));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(repeated.count(), 1);
    QCOMPARE(repeated.at(0).at(0).toInt(), 1);
}

void tst_TabScene::closeRectangleAsksToClose_data()
{
    QTest::addColumn<bool>("closeVisible");
    QTest::newRow("close button on") << true;
    QTest::newRow("close button off") << false;
}

void tst_TabScene::closeRectangleAsksToClose()
{
    QFETCH(bool, closeVisible);
    TabStrip strip;
    strip.addIconTab(QStringLiteral("a"));
    strip.addIconTab(QStringLiteral("b"));
    strip.scene.SetCloseBtnVisiable(1, closeVisible);
    QVERIFY(strip.show(300));
    // Makes the other tab current, so that a press which selects b can be told from one that does
    // not.
    strip.scene.SetCurrentIndex(0);
    QSignalSpy closing(&strip.scene, &TabScene::SignalTabAboutToClose);

    // The close rectangle is 12 square, 17 in from the right end and 2 down.
    const QGraphicsObject* tab = strip.item(QStringLiteral("b"));
    // The centre of that rectangle: 17 - 6 = 11 in from the right end and 2 + 6 = 8 down.
    const QPoint closeButton = strip.view.mapFromScene(tab->mapToScene(tab->boundingRect().width() - 11, 8));
    QTest::mouseClick(strip.view.viewport(), Qt::LeftButton, Qt::NoModifier, closeButton);

    QCOMPARE(closing.count(), closeVisible ? 1 : 0);
    if (closeVisible)
        QCOMPARE(closing.at(0).at(0).toInt(), 1);
    // With the button on, the press is used up by the close request and the current tab stays at
    // 0. With it off, the same spot is ordinary tab surface and the press selects b.
    QCOMPARE(strip.scene.CurrentIndex(), closeVisible ? 0 : 1);
    // The scene asks but removes nothing itself; that is left to whoever handles the signal.
    QCOMPARE(strip.scene.Count(), 2);
}

// The slot runs directly from the signal, while the scene is still handling the press on that very
// tab. The tab therefore has to leave the scene at once but be freed later.
void tst_TabScene::removingFromCloseRequestIsSafe()
{
    TabStrip strip;
    strip.addIconTab(QStringLiteral("a"));
    strip.addIconTab(QStringLiteral("b"));
    QVERIFY(strip.show(300));
    strip.scene.SetCurrentIndex(1);
    connect(&strip.scene, &TabScene::SignalTabAboutToClose, &strip.scene, &TabScene::RemoveTab);
    // A guarded pointer turns null when the tab is destroyed, which lets the test see both stages.
    QPointer<QGraphicsObject> closed = strip.item(QStringLiteral("b"));

    QTest::mouseClick(
        strip.view.viewport(), Qt::LeftButton, Qt::NoModifier, strip.view.mapFromScene(closed->mapToScene(closed->boundingRect().width() - 11, 8)));

    QCOMPARE(strip.order(), QStringList { QStringLiteral("a") });
    QCOMPARE(strip.scene.CurrentIndex(), 0);
    // Straight after the click the tab may be gone already or still waiting to be freed, but it
    // must not be in the scene.
    QVERIFY(!closed || !closed->scene());
    QTRY_VERIFY(!closed);
}

void tst_TabScene::removingMakesThePreviousTabCurrent_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("removed");
    QTest::addColumn<int>("expected");

    QTest::newRow("current removed") << 2 << 2 << 1;
    // There is no tab before the first one, so the tab that moves up into index 0 becomes current.
    QTest::newRow("first and current removed") << 0 << 0 << 0;
    QTest::newRow("tab after current removed") << 0 << 1 << 0;
    // The current tab c stays current, but its index drops from 2 to 1 because a tab before it is
    // gone.
    QTest::newRow("tab before current removed") << 2 << 0 << 1;
}

void tst_TabScene::removingMakesThePreviousTabCurrent()
{
    QFETCH(int, current);
    QFETCH(int, removed);
    QFETCH(int, expected);

    TabStrip strip;
    for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") })
        strip.addIconTab(name);
    QVERIFY(strip.show(300));
    strip.scene.SetCurrentIndex(current);
    QSignalSpy changed(&strip.scene, &TabScene::SignalCurrentChanged);

    strip.scene.RemoveTab(removed);

    QCOMPARE(strip.scene.Count(), 2);
    QCOMPARE(strip.scene.CurrentIndex(), expected);
    // Reading the last entry needs at least one, so the removal has to report the current index
    // even in the rows where it stays 0.
    QCOMPARE(changed.last().at(0).toInt(), expected);
}

void tst_TabScene::wheelStopsAtBothEnds()
{
    TabStrip strip;
    for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") })
        strip.addIconTab(name);
    QVERIFY(strip.show(200));
    strip.scene.SetCurrentIndex(0);
    // Sends one wheel notch of 120 to the viewport and returns the resulting index. A negative
    // delta goes forward, a positive one back.
    auto turn = [&strip](int delta) {
        const QPoint at = strip.overTab(QStringLiteral("a"));
        QWheelEvent wheel(at, strip.view.viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(strip.view.viewport(), &wheel);
        return strip.scene.CurrentIndex();
    };

    // Two tabs are shown; the wheel never reaches the hidden third.
    QCOMPARE(turn(-120), 1);
    QCOMPARE(turn(-120), 1);
    QCOMPARE(turn(120), 0);
    QCOMPARE(turn(120), 0);
}

void tst_TabScene::menuListsEveryTabAndBringsHiddenOnesForward()
{
    TabStrip strip;
    for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") })
        strip.addIconTab(name, name.toUpper());
    // Room for the first two tabs only.
    const qreal room = strip.item(QStringLiteral("a"))->boundingRect().width() + strip.item(QStringLiteral("b"))->boundingRect().width();
    // The 32 is the part of the length that tabs cannot use. The widths are whole numbers, so the
    // cast loses nothing and the two tabs fit exactly.
    QVERIFY(strip.show(32 + int(room)));
    QCOMPARE(strip.scene.CurrentShowTabNum(), 2);
    strip.scene.SetCurrentIndex(1);
    QSignalSpy moved(&strip.scene, &TabScene::SignalTabMoved);

    QTest::mouseClick(strip.view.viewport(), Qt::LeftButton, Qt::NoModifier, strip.over(strip.arrow()));
    // The click returns while the menu is still open, so the menu must not block in an event loop
    // of its own.
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    const QList<QAction*> entries = menu->actions();
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(2)->text(), QStringLiteral("C"));
    // The entry carries the tab's index, which is what ties it to a tab; the texts need not be
    // unique.
    QCOMPARE(entries.at(2)->data().toInt(), 2);

    entries.at(2)->trigger();
    // Triggering an action from code does not close the menu, so it is hidden by hand.
    menu->hide();

    QCOMPARE(moved.count(), 1);
    // The hidden tab moves from 2 to the front, since no tab is fixed. It becomes current there,
    // and b is pushed out of view in its place.
    QCOMPARE(moved.at(0), (QVariantList { 2, 0 }));
    QCOMPARE(strip.order(), (QStringList { QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b") }));
    QCOMPARE(strip.scene.CurrentIndex(), 0);
    QVERIFY(strip.item(QStringLiteral("c"))->isVisible());
    QVERIFY(!strip.item(QStringLiteral("b"))->isVisible());
}

// After the menu was closed from outside, the next click on the arrow just clears the remembered
// open state; the click after that opens the menu again.
void tst_TabScene::arrowClickAfterOutsideCloseOnlyResets()
{
    TabStrip strip;
    for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") })
        strip.addIconTab(name);
    QVERIFY(strip.show(200));
    auto clickArrow = [&strip] { QTest::mouseClick(strip.view.viewport(), Qt::LeftButton, Qt::NoModifier, strip.over(strip.arrow())); };

    clickArrow();
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // Watches the same menu object over all later clicks, so the counts rely on the strip reusing
    // its menu.
    QSignalSpy opened(menu, &QMenu::aboutToShow);
    menu->hide(); // as a click elsewhere closes it

    clickArrow();
    QCOMPARE(opened.count(), 0);
    clickArrow();
    QCOMPARE(opened.count(), 1);
    menu->hide();
}

void tst_TabScene::setCurrentIndexBringsHiddenTabForward()
{
    TabStrip strip;
    for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") })
        strip.addIconTab(name);
    // Done before the spy exists, and a is already in front, so the single move counted below
    // belongs to the selection.
    strip.scene.SetTabFixed(0, true);
    QVERIFY(strip.show(200));
    QSignalSpy moved(&strip.scene, &TabScene::SignalTabMoved);

    strip.scene.SetCurrentIndex(2);

    QCOMPARE(moved.count(), 1);
    // A hidden tab is brought forward only as far as the end of the fixed block: with a fixed at
    // 0, c goes from 2 to 1 and not to 0.
    QCOMPARE(moved.at(0), (QVariantList { 2, 1 }));
    QCOMPARE(strip.order(), (QStringList { QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("b") }));
    QCOMPARE(strip.scene.CurrentIndex(), 1);
}

// Starting from a b c d, fixing index 3 moves d to 0 and gives d a b c. Fixing index 3 again moves
// c behind d, to 1, and gives d c a b. Releasing d moves nothing, so two moves are reported in
// all.
void tst_TabScene::fixingMovesBehindTheFixedBlock()
{
    TabStrip strip;
    for (const QString& name : { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d") })
        strip.addIconTab(name);
    QVERIFY(strip.show(400));
    QSignalSpy moved(&strip.scene, &TabScene::SignalTabMoved);

    strip.scene.SetTabFixed(3, true);
    strip.scene.SetTabFixed(3, true);
    strip.scene.SetTabFixed(0, false);

    QCOMPARE(moved.count(), 2);
    QCOMPARE(moved.at(0), (QVariantList { 3, 0 }));
    QCOMPARE(moved.at(1), (QVariantList { 3, 1 }));
    QCOMPARE(strip.order(), (QStringList { QStringLiteral("d"), QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b") }));
    // With d released, one fixed tab is left, and a new fixed tab goes to index 1, the end of a
    // block of one, even though the tab still fixed stands at index 1 itself.
    QCOMPARE(strip.scene.InsertTab(-1, TabStrip::icon(), QString(), QStringLiteral("e"), true), 1);
}

void tst_TabScene::tabStyleKeepsOnlyItsParts_data()
{
    QTest::addColumn<TabScene::TabStyle>("style");
    QTest::addColumn<bool>("keepsIcon");
    QTest::addColumn<bool>("keepsText");

    QTest::newRow("icon and text") << TabScene::TabIconText << true << true;
    QTest::newRow("icon only") << TabScene::TabIconOnly << true << false;
    QTest::newRow("text only") << TabScene::TabTextOnly << false << true;
    // A value outside the enum keeps neither part. Nothing is left to show, so no tab is added and
    // AddTab returns -1.
    QTest::newRow("no such style") << TabScene::TabStyle(3) << false << false;
}

void tst_TabScene::tabStyleKeepsOnlyItsParts()
{
    QFETCH(TabScene::TabStyle, style);
    QFETCH(bool, keepsIcon);
    QFETCH(bool, keepsText);

    TabStrip strip;
    strip.scene.SetTabStyle(style);
    const int index = strip.scene.AddTab(TabStrip::icon(), QStringLiteral("Gate"));

    QCOMPARE(index, keepsIcon || keepsText ? 0 : -1);
    // In the row without a tab, index 0 does not exist; the getters then have to answer with an
    // empty text and a null icon.
    QCOMPARE(strip.scene.TabText(0).isEmpty(), !keepsText);
    QCOMPARE(strip.scene.TabIcon(0).isNull(), !keepsIcon);
}

// A new style sheet changes the view's properties at once, but the tabs go on painting the old
// picture until the strip is laid out again.
void tst_TabScene::styleSheetReachesTabsAtNextLayout()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // Returns an empty path if the picture cannot be saved, so the colour check fails later
    // instead of using a missing file unnoticed.
    auto solid = [&folder](const QString& name, const QColor& colour) {
        QPixmap pixmap(8, 51);
        pixmap.fill(colour);
        const QString path = folder.filePath(name);
        return pixmap.save(path) ? path : QString();
    };
    const QString red = solid(QStringLiteral("red.png"), Qt::red);
    const QString green = solid(QStringLiteral("green.png"), Qt::green);
    // In a style sheet selector "--" stands for the "::" of a namespace, and "qproperty-" sets a
    // Qt property of the matched widget.
    auto sheet
        = [](const QString& path) { return QStringLiteral("kelui--TabView { qproperty-m_pmUnSel: url(%1); qproperty-m_colorTabText: #102030; }").arg(path); };

    TabStrip strip;
    strip.addIconTab(QStringLiteral("a"));
    strip.view.setStyleSheet(sheet(red));
    QVERIFY(strip.show(200));
    // Paints the scene into an image of the same size and reads one pixel low in the left part of
    // the tab. The white fill makes an unpainted spot differ from both test colours.
    auto colourInsideTab = [&strip] {
        QImage image(strip.scene.sceneRect().size().toSize(), QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        strip.scene.render(&painter, QRectF(image.rect()), strip.scene.sceneRect());
        painter.end();
        return image.pixelColor(strip.item(QStringLiteral("a"))->mapToScene(10, 45).toPoint());
    };
    QCOMPARE(strip.view.GetTabTextColor(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(colourInsideTab(), QColor(Qt::red));

    strip.view.setStyleSheet(sheet(green));
    // The view holds the green picture already, which shows that the red pixel below comes from
    // the tab and not from a style sheet yet to be applied.
    QCOMPARE(strip.view.GetUnSelPixmap().toImage().pixelColor(0, 0), QColor(Qt::green));
    QCOMPARE(colourInsideTab(), QColor(Qt::red));

    // Any change of length brings about a new layout; this one hands the green picture to the tab.
    strip.view.resize(220, 56);
    QTRY_COMPARE(colourInsideTab(), QColor(Qt::green));
}

void tst_TabScene::turningTheStripTakesItsDirectionsPictures()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    auto picture = [&folder](const QString& name, const QSize& size) {
        QPixmap pixmap(size);
        pixmap.fill(Qt::gray);
        const QString path = folder.filePath(name);
        return pixmap.save(path) ? path : QString();
    };
    // The two pictures differ in size, so the size alone tells which style sheet rule is in force.
    const QSize row(4, 51);
    const QSize column(43, 56);
    TabStrip strip;
    strip.addIconTab(QStringLiteral("a"));
    // The second rule is more specific and wins while the view's vertical property is true. The
    // property therefore has to change first, and the style be evaluated again after it.
    strip.view.setStyleSheet(QStringLiteral("kelui--TabView { qproperty-m_pmSel: url(%1); } kelui--TabView[vertical=\"true\"] { qproperty-m_pmSel: url(%2); }")
                                 .arg(picture(QStringLiteral("row.png"), row), picture(QStringLiteral("column.png"), column)));
    QVERIFY(strip.show(200));
    QVERIFY(!strip.view.isVertical());
    QCOMPARE(strip.view.GetSelPixmap().size(), row);

    // No event loop runs between this call and the checks, so the property and the picture have to
    // change within the call itself.
    strip.scene.SetLayoutDirect(kelui::TabScene::LayoutVertical);
    QVERIFY(strip.view.isVertical());
    QCOMPARE(strip.view.GetSelPixmap().size(), column);

    // Turning back must bring the row picture again, so the column rule may not leave its value
    // behind.
    strip.scene.SetLayoutDirect(kelui::TabScene::LayoutHorizontal);
    QCOMPARE(strip.view.GetSelPixmap().size(), row);
}

void tst_TabScene::qtTabWrappers()
{
    kelui::TabBar bar;
    QVERIFY(!bar.expanding());
    QCOMPARE(bar.elideMode(), Qt::ElideRight);

    kelui::TabWidget tabs;
    QVERIFY(qobject_cast<kelui::TabBar*>(tabs.tabBar()));
    // The widget owns its tab bar, so the bar is destroyed along with it.
    QCOMPARE(tabs.tabBar()->parent(), &tabs);
}

// The view must cope with losing its scene first: the setters, the resize and the painting below
// all run without one.
void tst_TabScene::viewOutlivesItsScene()
{
    auto* scene = new TabScene;
    kelui::TabView view(scene);
    delete scene;

    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::blue);
    view.SetSelPixmap(pixmap);
    view.SetArrowPixmap(pixmap);
    view.SetTabTextColor(Qt::red);
    // Resizing and showing send the view its resize and paint events, which reach code that would
    // otherwise use the scene.
    view.resize(300, 30);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QCOMPARE(view.scene(), nullptr);
}

QTEST_MAIN(tst_TabScene)
#include "tst_TabScene.moc"
