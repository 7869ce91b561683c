/*
 * Pops up real menus and measures, clicks or grabs them to pin down how entries that show a
 * picture are sized, painted and triggered, and how the other menu classes and the icon style
 * behave. Pictures are flat blocks of one marker colour, so scanning a grabbed menu tells exactly
 * where a picture was painted. Qt Test runs a slot once for each row of the slot with the same
 * name plus _data, and QFETCH reads that row's columns. Tests that need geometry or input wait for
 * the popup to be exposed first. QTEST_MAIN creates the QApplication that widgets and pixmaps
 * require.
 */
#include "MenuBar/FixedIconStyle.h"
#include "MenuBar/LanguageMenu.h"
#include "MenuBar/TitleMenu.h"
#include "MenuBar/WidgetMenu.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {

// The colour of the pictures; nothing else in a menu is drawn in it.
const QColor pictureColour(255, 0, 255);

QPixmap picture(int width)
{
    // Width 0 stands for an entry given a null pixmap; other widths give a block 10 pixels high.
    if (width == 0)
        return QPixmap();
    QPixmap pixmap(width, 10);
    pixmap.fill(pictureColour);
    return pixmap;
}

QRect pictureColourBounds(const QImage& image)
{
    // Starts as a null rectangle, which the union ignores, so the first hit sets the bounds and an
    // image without the colour returns a null rectangle. Hits from (30, 5) to (69, 14) give 40 x
    // 10 at (30, 5). A stray pixel elsewhere widens the result, so comparing it with one rectangle
    // also shows that nothing was painted outside.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == pictureColour)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// Opens up the protected initStyleOption, so that a test can read the same maxIconWidth that the
// menu gives its style.
class ProbeLanguageMenu : public kelui::LanguageMenu {
public:
    using kelui::LanguageMenu::LanguageMenu;

    QStyleOptionMenuItem optionFor(QAction* action) const
    {
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option;
    }
};

}

class tst_Menus : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void languageEntryIsAsWideAsItsPicture_data();
    void languageEntryIsAsWideAsItsPicture();
    void picturesAreDrawnOverTheirEntriesOnly_data();
    void picturesAreDrawnOverTheirEntriesOnly();
    void languageEntryCanBeChosen_data();
    void languageEntryCanBeChosen();
    void widgetMenuIsAsLargeAsItsLayoutAndShowsNoItems();
    void titleMenuOffersItsSlots();
    void fixedIconStyleFixesSmallIconSizeOnly_data();
    void fixedIconStyleFixesSmallIconSizeOnly();
};

void tst_Menus::languageEntryIsAsWideAsItsPicture_data()
{
    QTest::addColumn<int>("pictureWidth");

    // Here the entry's text has to be empty: if it held a pair of blanks, the rest after chopping
    // them would still measure at least 0 and the last check would fail.
    QTest::newRow("null picture") << 0;
    QTest::newRow("one pixel") << 1;
    QTest::newRow("fifty pixels") << 50;
}

void tst_Menus::languageEntryIsAsWideAsItsPicture()
{
    QFETCH(int, pictureWidth);

    kelui::LanguageMenu menu;
    QAction* entry = menu.AddLanguageAction(picture(pictureWidth));
    QVERIFY(qobject_cast<kelui::CLanguageAction*>(entry));
    // The menu is the parent and deletes the entry with itself; the caller must not.
    QCOMPARE(entry->parent(), &menu);
    QCOMPARE(menu.actions(), QList<QAction*>({ entry }));
    QCOMPARE(qobject_cast<kelui::CLanguageAction*>(entry)->pixmap().width(), pictureWidth);

    // The shortest run of space pairs that measures at least the picture's width.
    const QString text = entry->text();
    QCOMPARE(text, QString(text.size(), QLatin1Char(' ')));
    QCOMPARE(text.size() % 2, 0);
    // Uses the menu's own font metrics, so the number of blanks expected follows the font in use.
    const auto measured
        = [&menu](const QString& blanks) { return menu.fontMetrics().boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, blanks).width(); };
    QVERIFY(measured(text) >= pictureWidth);
    // One pair less must fall short. With blanks 4 pixels wide and a picture of 50, 14 blanks (56)
    // are right because 12 give only 48.
    if (!text.isEmpty())
        QVERIFY(measured(text.chopped(2)) < pictureWidth);
}

void tst_Menus::picturesAreDrawnOverTheirEntriesOnly_data()
{
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("withIcon");

    QTest::newRow("left to right") << Qt::LeftToRight << false;
    QTest::newRow("left to right with icon") << Qt::LeftToRight << true;
    QTest::newRow("right to left") << Qt::RightToLeft << false;
    QTest::newRow("right to left with icon") << Qt::RightToLeft << true;
}

void tst_Menus::picturesAreDrawnOverTheirEntriesOnly()
{
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, withIcon);

    QPixmap iconPicture(16, 16);
    iconPicture.fill(Qt::darkBlue);

    ProbeLanguageMenu menu;
    menu.setLayoutDirection(direction);
    // The text entries above and below give the picture neighbours that it must not spill onto.
    menu.addAction(QStringLiteral("English"));
    QAction* entry = withIcon ? menu.AddLanguageAction(QIcon(iconPicture), picture(40)) : menu.AddLanguageAction(picture(40));
    menu.addAction(QStringLiteral("Deutsch"));
    menu.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(entry->icon().isNull(), !withIcon);

    // Beside the icon column, at least 12 pixels wide, plus 5; mirrored within the item right to left.
    const QRect item = menu.actionGeometry(entry);
    const QStyleOptionMenuItem option = menu.optionFor(entry);
    // With an item 200 wide at x 0 and a maxIconWidth of 20, x is 25 and the logical rectangle is
    // 175 wide. Left to right the picture starts at 25; mirrored, the rectangle's left edge, and
    // so the picture's, is at 0.
    const int x = item.x() + qMax(option.maxIconWidth, 12) + 5;
    const QRect logical(x, item.y(), item.width() - x, item.height());
    const QPoint expectedTopLeft = QStyle::visualRect(direction, item, logical).topLeft();

    QCOMPARE(pictureColourBounds(menu.grab().toImage()), QRect(expectedTopLeft, QSize(40, 10)));
}

void tst_Menus::languageEntryCanBeChosen_data()
{
    QTest::addColumn<bool>("byKeyboard");

    QTest::newRow("keyboard") << true;
    QTest::newRow("mouse") << false;
}

void tst_Menus::languageEntryCanBeChosen()
{
    QFETCH(bool, byKeyboard);

    kelui::LanguageMenu menu;
    QAction* english = menu.addAction(QStringLiteral("English"));
    QAction* chinese = menu.AddLanguageAction(picture(40));
    QSignalSpy englishTriggered(english, &QAction::triggered);
    QSignalSpy chineseTriggered(chinese, &QAction::triggered);
    // An invalid spy would also count 0, so without this check the zero expected of English could
    // pass for the wrong reason.
    QVERIFY(englishTriggered.isValid());
    QVERIFY(chineseTriggered.isValid());

    menu.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    if (byKeyboard) {
        // No entry is active when the menu opens: the first Down reaches English, the second the
        // picture entry.
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Down);
        QTest::keyClick(&menu, Qt::Key_Return);
    } else {
        QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, menu.actionGeometry(chinese).center());
    }
    QCOMPARE(chineseTriggered.count(), 1);
    QCOMPARE(englishTriggered.count(), 0);
    // Polled, since the menu may need a turn of the event loop to close.
    QTRY_VERIFY(!menu.isVisible());
}

void tst_Menus::widgetMenuIsAsLargeAsItsLayoutAndShowsNoItems()
{
    // Gives both menus the same contents, so the action added to one of them is their sole
    // difference; equal sizes and equal pixels then prove that it takes no room and is not
    // painted.
    const auto fill = [](kelui::WidgetMenu& menu) {
        auto* layout = new QVBoxLayout(&menu);
        auto* top = new QLabel(QStringLiteral("Brightness"));
        auto* bottom = new QWidget;
        bottom->setFixedSize(120, 40);
        layout->addWidget(top);
        layout->addWidget(bottom);
    };
    kelui::WidgetMenu withItem;
    fill(withItem);
    withItem.addAction(QStringLiteral("A menu item that must not show"));
    kelui::WidgetMenu withoutItem;
    fill(withoutItem);

    // Both may open at the same place, because grab renders a widget by itself, whatever covers it
    // on the screen.
    withItem.popup(QPoint(20, 20));
    withoutItem.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&withItem));
    QVERIFY(QTest::qWaitForWindowExposed(&withoutItem));

    QCOMPARE(withItem.size(), withItem.layout()->totalSizeHint());
    QCOMPARE(withItem.size(), withoutItem.size());
    QCOMPARE(withItem.grab().toImage(), withoutItem.grab().toImage());
}

void tst_Menus::titleMenuOffersItsSlots()
{
    // The title bars reach these by name.
    QWidget title;
    kelui::TitleMenu menu(&title);
    // A slot called by name is looked up at run time, so renaming it still compiles and the call
    // merely returns false. The slots really run here, and the name is passed as the message to
    // tell which one failed.
    for (const char* slot : { "openUserManual", "updateData", "settings", "about" })
        QVERIFY2(QMetaObject::invokeMethod(&menu, slot), slot);
}

void tst_Menus::fixedIconStyleFixesSmallIconSizeOnly_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QStyle::PixelMetric>("metric");
    QTest::addColumn<int>("expected");

    // Read from the style in use, since these metrics differ between styles; the fixed style has
    // to pass them through unchanged.
    const int largeIcon = QApplication::style()->pixelMetric(QStyle::PM_LargeIconSize);
    const int buttonMargin = QApplication::style()->pixelMetric(QStyle::PM_ButtonMargin);
    QTest::newRow("default, small icon") << -1 << QStyle::PM_SmallIconSize << 24;
    QTest::newRow("sixteen, small icon") << 16 << QStyle::PM_SmallIconSize << 16;
    QTest::newRow("sixteen, large icon") << 16 << QStyle::PM_LargeIconSize << largeIcon;
    QTest::newRow("sixteen, button margin") << 16 << QStyle::PM_ButtonMargin << buttonMargin;
}

void tst_Menus::fixedIconStyleFixesSmallIconSizeOnly()
{
    QFETCH(int, size);
    QFETCH(QStyle::PixelMetric, metric);
    QFETCH(int, expected);

    // A negative size is the table's mark for the constructor without an argument and is not
    // passed on, so the 24 in that row is the class's own default.
    const std::unique_ptr<kelui::FixedIconStyle> style(size < 0 ? new kelui::FixedIconStyle : new kelui::FixedIconStyle(size));
    QCOMPARE(style->pixelMetric(metric), expected);
}

QTEST_MAIN(tst_Menus)
#include "tst_Menus.moc"
