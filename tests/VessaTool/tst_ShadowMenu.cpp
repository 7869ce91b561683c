/*
 * Checks how ShadowMenu behaves and how its CCustomStyle paints, mostly by drawing single items
 * into images and comparing exact pixels. menuItem() builds the style option, paintItem() renders
 * it and countPixels() measures the image; where the calls matter more than the pixels,
 * RecordingStyle sits beneath the tested style and lists the primitives that reach it. Real menus
 * are popped up for the window and keyboard tests. The drop shadow test relies on a count kept for
 * the whole process, so its slot must stay first, while each data row builds a style of its own.
 */
#include "ShadowMenu.h"
#include "SystemMenu.h"

#include <windows/ClassStyle.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTest>

#include <memory>

using kelui::ShadowMenu;
using CustomStyle = kelui::ShadowMenu::CCustomStyle;

namespace {

// The base under the tool's style: records the primitives drawn and answers the etch hint.
class RecordingStyle : public QProxyStyle {
public:
    // QProxyStyle takes ownership of the Fusion style created here.
    RecordingStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    // Turns each primitive of interest into one line of text: name, " on" and " sunken" if set,
    // position and size, then colour where it matters. A checked box of 14 by 14 at (7, 8) becomes
    // "check box on 7,8 14x14". Other primitives leave no entry, and everything is still drawn by
    // Fusion.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        QString name;
        switch (element) {
        case PE_IndicatorCheckBox:
            name = QStringLiteral("check box");
            break;
        case PE_PanelButtonCommand:
            name = QStringLiteral("panel");
            break;
        case PE_IndicatorArrowLeft:
            name = QStringLiteral("arrow left");
            break;
        case PE_IndicatorArrowRight:
            name = QStringLiteral("arrow right");
            break;
        default:
            break;
        }
        if (!name.isEmpty()) {
            if (option->state & State_On)
                name += QStringLiteral(" on");
            if (option->state & State_Sunken)
                name += QStringLiteral(" sunken");
            const QRect& r = option->rect;
            name += QStringLiteral(" %1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            // A panel's colour is added only when it differs from the application's, so an entry
            // without a colour means the default button colour.
            if (element == PE_PanelButtonCommand && option->palette.color(QPalette::Button) != QApplication::palette().color(QPalette::Button))
                name += QLatin1Char(' ') + option->palette.color(QPalette::Button).name();
            // Arrows always carry their colour, and " enabled" as well when that state is set.
            if (element == PE_IndicatorArrowLeft || element == PE_IndicatorArrowRight)
                name += QLatin1Char(' ') + option->palette.color(QPalette::ButtonText).name()
                    + ((option->state & State_Enabled) ? QStringLiteral(" enabled") : QString());
            drawn.append(name);
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    // Answers only the etching hint from the field, so that a test can switch it without depending
    // on what Fusion returns.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget, QStyleHintReturn* data) const override
    {
        if (hint == SH_EtchDisabledText)
            return etch;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }

    // Mutable because drawPrimitive() is const in QStyle. It is never cleared, so a test needs a
    // fresh RecordingStyle for each painting it wants to judge.
    mutable QStringList drawn;
    bool etch = true;
};

// Builds an enabled, left-to-right, plain item; the tests then change only the fields they are
// about.
QStyleOptionMenuItem menuItem(const QRect& rect, const QString& text)
{
    QStyleOptionMenuItem item;
    item.rect = rect;
    item.state = QStyle::State_Enabled;
    item.direction = Qt::LeftToRight;
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.checkType = QStyleOptionMenuItem::NotCheckable;
    item.text = text;
    item.font = QApplication::font();
    // Antialiased glyphs would have blended edge colours, while countPixels() finds exact matches
    // only. The metrics below are taken after this change, so they fit the font that is drawn.
    item.font.setStyleStrategy(QFont::NoAntialias);
    item.fontMetrics = QFontMetrics(item.font);
    item.palette = QApplication::palette();
    return item;
}

// Renders one item into an image of its own size, so the item's rectangle has to start at (0, 0).
// The widget is what the style is told it paints for; null means none.
QImage paintItem(const QStyle& style, const QStyleOptionMenuItem& item, const QWidget* widget = nullptr)
{
    QImage image(item.rect.size(), QImage::Format_ARGB32);
    // Pixels the style leaves alone stay transparent and so never equal the opaque colours the
    // tests look for.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setLayoutDirection(item.direction);
    style.drawControl(QStyle::CE_MenuItem, &item, &painter, widget);
    return image;
}

// Counts exact matches over the full height in the columns from fromX up to but not including toX.
// Calls with (0, split) and (split, 200) therefore share no column.
int countPixels(const QImage& image, const QColor& colour, int fromX, int toX)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = fromX; x < toX; ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

QIcon squareIcon()
{
    // The same 12 pixels that styleMetrics_data() expects as the small icon size.
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::darkCyan);
    return QIcon(pixmap);
}

}

class tst_ShadowMenu : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs first: no shadow menu of this process may have had a native window before it.
    void clearsDropShadowOncePerProcess();
    void isFramelessAndNamed();
    void addMenuAddsShadowSubMenu_data();
    void addMenuAddsShadowSubMenu();
    void styleMetrics_data();
    void styleMetrics();
    void shadowFrameStretchesPicture();
    void separatorLineLeavesRoomForText_data();
    void separatorLineLeavesRoomForText();
    void itemPrimitives_data();
    void itemPrimitives();
    void disabledItemEtching_data();
    void disabledItemEtching();
    void systemMenuSlotsAreCallable();
};

// Qt Test runs the slots in the order of their declaration, which is what puts this one ahead of
// every other menu. The counter must stay at 0 while a menu is only built, go to 1 when the first
// is shown, and stay there for later menus and sub-menus.
void tst_ShadowMenu::clearsDropShadowOncePerProcess()
{
    QCOMPARE(WindowsHooks::ClearClassDropShadowCount(), 0);

    ShadowMenu first;
    first.addAction(QStringLiteral("About"));
    QCOMPARE(WindowsHooks::ClearClassDropShadowCount(), 0);
    first.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&first));
    QCOMPARE(WindowsHooks::ClearClassDropShadowCount(), 1);
    QCOMPARE(WindowsHooks::LastClearClassDropShadowWindow(), first.winId());
    // Only hidden, not destroyed: its window id is compared again at the end.
    first.hide();

    ShadowMenu second(QStringLiteral("Help"));
    second.addAction(QStringLiteral("Version"));
    ShadowMenu* sub = second.addMenu(QStringLiteral("More"));
    sub->addAction(QStringLiteral("Licence"));
    second.popup(QPoint(40, 40));
    QVERIFY(QTest::qWaitForWindowExposed(&second));
    sub->popup(QPoint(60, 60));
    QVERIFY(QTest::qWaitForWindowExposed(sub));

    QCOMPARE(WindowsHooks::ClearClassDropShadowCount(), 1);
    QCOMPARE(WindowsHooks::LastClearClassDropShadowWindow(), first.winId());
}

void tst_ShadowMenu::isFramelessAndNamed()
{
    QWidget parent;
    // Covers both constructors. The parent owns the two menus and deletes them when the test ends,
    // even if a check returns early.
    for (ShadowMenu* menu : { new ShadowMenu(&parent), new ShadowMenu(QStringLiteral("Help"), &parent) }) {
        QCOMPARE(menu->parent(), &parent);
        QCOMPARE(menu->windowType(), Qt::Popup);
        QVERIFY(menu->windowFlags().testFlag(Qt::FramelessWindowHint));
        // The offscreen platform shows no translucent window, so the menu is opaque here (both
        // looks: tst_ToolWindowsOnX11).
        QVERIFY(!menu->testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(menu->property("opaqueWindow"), QVariant(true));
        QCOMPARE(menu->objectName(), QStringLiteral("Menu"));
    }
}

void tst_ShadowMenu::addMenuAddsShadowSubMenu_data()
{
    QTest::addColumn<bool>("withIcon");

    QTest::newRow("title") << false;
    QTest::newRow("icon and title") << true;
}

// Checks that both addMenu() forms return a ShadowMenu wired into its parent, then opens it by
// keyboard and triggers its item.
void tst_ShadowMenu::addMenuAddsShadowSubMenu()
{
    QFETCH(bool, withIcon);

    const QIcon icon = squareIcon();
    // Painted by the tool's own style, which must leave the menu usable.
    CustomStyle style;
    // Declared after the style because a widget does not own the style set on it; the menu is thus
    // destroyed first.
    ShadowMenu menu;
    menu.setStyle(&style);
    QAction* help = menu.addAction(QStringLiteral("Help"));
    ShadowMenu* sub = withIcon ? menu.addMenu(icon, QStringLiteral("More")) : menu.addMenu(QStringLiteral("More"));
    QCOMPARE(sub->parent(), &menu);
    QCOMPARE(sub->title(), QStringLiteral("More"));
    QCOMPARE(sub->objectName(), QStringLiteral("Menu"));
    // An icon keeps its cache key when copied, so equal keys mean the same icon; a null icon
    // stands for the row without one.
    QCOMPARE(sub->icon().cacheKey(), withIcon ? icon.cacheKey() : QIcon().cacheKey());
    QMenu existing(QStringLiteral("Plain"));
    // Overloads declared in a derived class hide QMenu's addMenu(QMenu*), so this call also proves
    // that the plain form can still be reached.
    QAction* plain = menu.addMenu(&existing);
    QCOMPARE(plain, existing.menuAction());
    QCOMPARE(menu.actions(), QList<QAction*>({ help, sub->menuAction(), plain }));

    QAction* licence = sub->addAction(QStringLiteral("Licence"));
    QSignalSpy triggered(licence, &QAction::triggered);
    QVERIFY(triggered.isValid());
    menu.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // The first Down selects Help, the second More, and Right opens the sub-menu. Return is then
    // sent without another Down, so opening by keyboard must already have made Licence current.
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Down);
    QTest::keyClick(&menu, Qt::Key_Right);
    QTRY_VERIFY(sub->isVisible());
    QTest::keyClick(sub, Qt::Key_Return);
    QCOMPARE(triggered.count(), 1);
}

void tst_ShadowMenu::styleMetrics_data()
{
    QTest::addColumn<QStyle::PixelMetric>("metric");
    QTest::addColumn<int>("expected");

    // Needed only while the rows are filled: the metrics are stored as numbers, so the style may
    // go at the end of this function.
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QTest::newRow("small icon") << QStyle::PM_SmallIconSize << 12;
    QTest::newRow("menu panel width") << QStyle::PM_MenuPanelWidth << 6;
    QTest::newRow("menu horizontal margin from the base") << QStyle::PM_MenuHMargin << fusion->pixelMetric(QStyle::PM_MenuHMargin);
    QTest::newRow("indicator width from the base") << QStyle::PM_IndicatorWidth << fusion->pixelMetric(QStyle::PM_IndicatorWidth);
}

void tst_ShadowMenu::styleMetrics()
{
    QFETCH(QStyle::PixelMetric, metric);
    QFETCH(int, expected);

    const CustomStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QCOMPARE(style.pixelMetric(metric), expected);
}

// Frames a 200 by 100 rectangle with a nine-piece picture and probes pixels on both sides of each
// cut, then checks the cases in which the picture must not be used.
void tst_ShadowMenu::shadowFrameStretchesPicture()
{
    // A 30 by 30 picture cut at 10 and 19 into nine pieces, each in its own colour.
    const int cuts[] = { 0, 10, 19, 30 };
    QColor pieces[3][3];
    QImage picture(30, 30, QImage::Format_ARGB32);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Column sets red and row sets green, at 40, 120 or 200, so a probe shows which piece
            // it hit: the centre is (120, 120, 100), the bottom right (200, 200, 100).
            pieces[row][column] = QColor(40 + 80 * column, 40 + 80 * row, 100);
            for (int y = cuts[row]; y < cuts[row + 1]; ++y) {
                for (int x = cuts[column]; x < cuts[column + 1]; ++x)
                    picture.setPixelColor(x, y, pieces[row][column]);
            }
        }
    }

    QWidget customMenu;
    customMenu.setObjectName(QStringLiteral("CustomMenu"));
    customMenu.setAttribute(Qt::WA_TranslucentBackground);
    QStyleOption option;
    option.rect = QRect(0, 0, 200, 100);
    // The widget is never shown; it is handed over only for its object name and its translucency
    // attribute.
    const auto frame = [&](const QStyle& style, const QWidget& widget) {
        QImage image(200, 100, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        style.drawPrimitive(QStyle::PE_FrameMenu, &option, &painter, &widget);
        return image;
    };

    // The picture is read from the working folder when the style is made.
    const CustomStyle withoutPicture(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(picture.save(QStringLiteral("box-shadow.png")));
    const CustomStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    // Removed before anything is painted, so the style must draw from what it loaded when made. It
    // also keeps the picture away from styles created by later tests.
    QVERIFY(QFile::remove(QStringLiteral("box-shadow.png")));

    const QImage framed = frame(style, customMenu);
    // Corners keep their size: 10 at the top left, 11 at the bottom right (from 189 and 89).
    const struct {
        QPoint at;
        int row;
        int column;
    } probes[] = { { { 0, 0 }, 0, 0 }, { { 9, 9 }, 0, 0 }, { { 10, 10 }, 1, 1 }, { { 188, 88 }, 1, 1 }, { { 189, 89 }, 2, 2 }, { { 199, 99 }, 2, 2 },
        { { 189, 0 }, 0, 2 }, { { 188, 9 }, 0, 1 }, { { 100, 5 }, 0, 1 }, { { 5, 50 }, 1, 0 }, { { 195, 50 }, 1, 2 }, { { 0, 99 }, 2, 0 },
        { { 100, 95 }, 2, 1 } };
    for (const auto& probe : probes)
        QCOMPARE(framed.pixelColor(probe.at), pieces[probe.row][probe.column]);

    // Only a menu named "CustomMenu" is framed with the picture, only when there is one, and only on
    // a translucent window: an opaque one (no compositing manager) would show its ground through
    // the shadow.
    QWidget other;
    other.setObjectName(QStringLiteral("Menu"));
    other.setAttribute(Qt::WA_TranslucentBackground);
    // Pixel (9, 9) is the last one of the top left corner piece, so any use of the picture would
    // show its colour there.
    QVERIFY(frame(style, other).pixelColor(9, 9) != pieces[0][0]);
    QVERIFY(frame(withoutPicture, customMenu).pixelColor(9, 9) != pieces[0][0]);
    QWidget opaqueMenu;
    opaqueMenu.setObjectName(QStringLiteral("CustomMenu"));
    QVERIFY(frame(style, opaqueMenu).pixelColor(9, 9) != pieces[0][0]);
    // Compares whole images: on an opaque window the style with a picture must paint just what the
    // one without it paints.
    QCOMPARE(frame(style, opaqueMenu), frame(withoutPicture, opaqueMenu));
}

void tst_ShadowMenu::separatorLineLeavesRoomForText_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QString>("text");

    QTest::newRow("left to right with text") << Qt::LeftToRight << QStringLiteral("Group");
    QTest::newRow("right to left with text") << Qt::RightToLeft << QStringLiteral("Group");
    QTest::newRow("without text") << Qt::LeftToRight << QString();
}

// Checks the exact ends of the separator line, which gives way to the text on the side where the
// text starts.
void tst_ShadowMenu::separatorLineLeavesRoomForText()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QString, text);

    const CustomStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    QStyleOptionMenuItem item = menuItem(QRect(0, 0, 200, 20), text);
    item.menuItemType = QStyleOptionMenuItem::Separator;
    item.direction = direction;
    const QImage image = paintItem(style, item);

    const QColor line(0xdf, 0xdf, 0xdf);
    const QColor background(0xf4, 0xf4, 0xf4);
    // Text takes its own width plus a gap of 5. A width of 30 gives 35, so the line runs from 40
    // to 194 left to right, or from 5 to 159 right to left.
    const int room = text.isEmpty() ? 0 : QFontMetrics(item.font).horizontalAdvance(text) + 5;
    const int first = direction == Qt::LeftToRight ? 5 + room : 5;
    // The line ends 5 pixels short of the edge: 200 - 5 - 1 = 194.
    const int last = direction == Qt::LeftToRight ? 194 : 194 - room;
    const int y = 9;
    QCOMPARE(image.pixelColor(first, y), line);
    QCOMPARE(image.pixelColor(last, y), line);
    QCOMPARE(image.pixelColor(first - 1, y), background);
    QCOMPARE(image.pixelColor(last + 1, y), background);
    // Counting the whole image shows that the line is unbroken and one pixel high, and that its
    // colour appears nowhere else. Without text that makes 194 - 5 + 1 = 190 pixels.
    QCOMPARE(countPixels(image, line, 0, 200), last - first + 1);
}

// The last column lists the expected RecordingStyle entries in drawing order. An empty list means
// only that none of the four recorded kinds was drawn; a radio mark painted some other way would
// not appear.
void tst_ShadowMenu::itemPrimitives_data()
{
    // The check type and item type travel as plain ints and are cast back to their enums in the
    // test.
    QTest::addColumn<int>("checkType");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("icon");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("comboBox");
    QTest::addColumn<int>("itemType");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QStringList>("drawn");

    const int normal = QStyleOptionMenuItem::Normal;
    const int subMenu = QStyleOptionMenuItem::SubMenu;
    const int none = QStyleOptionMenuItem::NotCheckable;
    const int box = QStyleOptionMenuItem::NonExclusive;
    const int radio = QStyleOptionMenuItem::Exclusive;
    const Qt::LayoutDirection ltr = Qt::LeftToRight;
    const Qt::LayoutDirection rtl = Qt::RightToLeft;

    // Item 200 by 30: check box at (7, 15 - 6), icon column 20 wide from x 4, arrow 13 wide.
    QTest::newRow("checked check box") << box << true << false << false << false << normal << ltr << QStringList { QStringLiteral("check box on 7,8 14x14") };
    QTest::newRow("unchecked check box") << box << false << false << false << false << normal << ltr << QStringList { QStringLiteral("check box 7,8 14x14") };
    // Mirrored within the 200 pixels: 200 - 7 - 14 = 179.
    QTest::newRow("check box right to left") << box << true << false << false << false << normal << rtl
                                             << QStringList { QStringLiteral("check box on 179,8 14x14") };
    QTest::newRow("checked radio item") << radio << true << false << false << false << normal << ltr << QStringList();
    // With an icon, the checked state is shown by a sunken panel over the icon column, and no
    // check box is drawn.
    QTest::newRow("checked item with icon") << box << true << true << false << false << normal << ltr
                                            << QStringList { QStringLiteral("panel sunken 4,0 20x30") };
    QTest::newRow("selected checked item with icon") << box << true << true << true << false << normal << ltr
                                                     << QStringList { QStringLiteral("panel sunken 4,0 20x30 #e2edf9") };
    QTest::newRow("checked radio item with icon") << radio << true << true << false << false << normal << ltr
                                                  << QStringList { QStringLiteral("panel sunken 4,0 20x30") };
    QTest::newRow("unchecked item with icon") << box << false << true << false << false << normal << ltr << QStringList();
    // The same checked item that gets a check box in the first row; only the combo box passed as
    // widget differs.
    QTest::newRow("combo box popup") << box << true << false << false << true << normal << ltr << QStringList();
    QTest::newRow("plain item") << none << false << false << false << false << normal << ltr << QStringList();
    QTest::newRow("sub-menu") << none << false << false << false << false << subMenu << ltr
                              << QStringList { QStringLiteral("arrow right 184,9 13x13 #9c9c9c enabled") };
    // Mirroring moves the arrow to 200 - 184 - 13 = 3 and also turns it to point left.
    QTest::newRow("sub-menu right to left") << none << false << false << false << false << subMenu << rtl
                                            << QStringList { QStringLiteral("arrow left 3,9 13x13 #9c9c9c enabled") };
}

void tst_ShadowMenu::itemPrimitives()
{
    QFETCH(int, checkType);
    QFETCH(bool, checked);
    QFETCH(bool, icon);
    QFETCH(bool, selected);
    QFETCH(bool, comboBox);
    QFETCH(int, itemType);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QStringList, drawn);

    // New for each row, so its list starts empty; the pointer is kept to read that list after
    // painting.
    auto* base = new RecordingStyle;
    const CustomStyle style(base);
    QStyleOptionMenuItem item = menuItem(QRect(0, 0, 200, 30), QStringLiteral("Item"));
    item.checkType = QStyleOptionMenuItem::CheckType(checkType);
    item.checked = checked;
    item.menuItemType = QStyleOptionMenuItem::MenuItemType(itemType);
    item.direction = direction;
    if (icon)
        item.icon = squareIcon();
    if (selected)
        item.state |= QStyle::State_Selected;
    QComboBox combo;
    // The image is not needed here, only the entries left behind by drawing it.
    paintItem(style, item, comboBox ? &combo : nullptr);
    QCOMPARE(base->drawn, drawn);
}

void tst_ShadowMenu::disabledItemEtching_data()
{
    QTest::addColumn<bool>("etchHint");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("etched");

    QTest::newRow("etch hint on") << true << false << true;
    QTest::newRow("etch hint off") << false << false << false;
    QTest::newRow("selected, etch hint on") << true << true << false;
}

// Checks the second, offset copy of the text that gives disabled items an etched look. It must
// appear only if the base style asks for it and the item is not selected.
void tst_ShadowMenu::disabledItemEtching()
{
    QFETCH(bool, etchHint);
    QFETCH(bool, selected);
    QFETCH(bool, etched);

    auto* base = new RecordingStyle;
    base->etch = etchHint;
    const CustomStyle style(base);
    // The tab divides the label from the shortcut, and the two halves are etched in different
    // colours.
    QStyleOptionMenuItem item = menuItem(QRect(0, 0, 200, 30), QStringLiteral("Open\tCtrl+O"));
    // Replaces the state set by menuItem(), so State_Enabled is gone and the item counts as
    // disabled in every row.
    item.state = selected ? QStyle::State_Selected : QStyle::State_None;
    item.tabWidth = 60;
    // A green that no other part of the item uses, so finding it means that the palette's Light
    // colour was drawn.
    const QColor light(0x00, 0xff, 0x00);
    item.palette.setColor(QPalette::Light, light);
    const QImage image = paintItem(style, item);

    // The label ends and the shortcut starts at 20 + 7 + (200 - 27 - 15 - 60 + 1) - 1 = 125.
    const int split = 125;
    const QColor disabled(0x99, 0x99, 0x99);
    const QColor shade(0x55, 0x55, 0x55);
    // Both halves must show the disabled text colour in each row; otherwise a missing text would
    // pass as one without etching.
    QVERIFY(countPixels(image, disabled, 0, split) > 0);
    QVERIFY(countPixels(image, disabled, split, 200) > 0);
    QCOMPARE(countPixels(image, light, 0, split) > 0, etched);
    QCOMPARE(countPixels(image, shade, split, 200) > 0, etched);
    // Neither etching colour may stray into the other half, whether etching is on or off.
    QCOMPARE(countPixels(image, light, split, 200), 0);
    QCOMPARE(countPixels(image, shade, 0, split), 0);
}

void tst_ShadowMenu::systemMenuSlotsAreCallable()
{
    QWidget parent;
    kelui::SystemMenu menu(&parent);
    // Compares class names from the meta-object, so the namespace belongs in the string.
    QVERIFY(menu.inherits("kelui::Menu"));
    // invokeMethod() looks the slot up by name at run time and returns false if there is none, so
    // a renamed slot shows up here and not at compile time. The menu lives in this thread, so each
    // slot really runs during the call.
    for (const char* slot : { "openUserManual", "updateData", "settings", "about" })
        QVERIFY2(QMetaObject::invokeMethod(&menu, slot), slot);
}

// Supplies main() with the QApplication that widgets need. The moc file is included below because
// the test class, with its Q_OBJECT, is defined in a source file and not in a header.
QTEST_MAIN(tst_ShadowMenu)
#include "tst_ShadowMenu.moc"
