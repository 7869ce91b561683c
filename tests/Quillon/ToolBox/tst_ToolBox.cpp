/*
 * Tests a tool box whose pages open and close independently, each made of a header button and a
 * content widget. A fixture fills the box with labelled pages and flattens its layout into a list
 * of names, so that order can be compared directly. The tests cover inserting, removing, opening
 * and hiding pages, and content or layouts that are deleted or moved from outside. Others check
 * how a header is measured and drawn, and that page calls inherited from QToolBox do not disturb
 * the box's own pages. Recording helpers capture style options and layout warnings for these
 * checks.
 */
#include "ToolBox/CToolBoxButton.h"
#include "ToolBox/CustomToolBox.h"

#include <QLabel>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionToolBox>
#include <QVBoxLayout>
#include <QtTest>

using kelui::CToolBoxButton;
using kelui::CustomToolBox;

namespace {

// Keeps what the header last asked the style to draw.
class RecordingStyle : public QProxyStyle {
public:
    // Copies the option because the caller's object need not outlive the call, then lets the base
    // class draw as usual. Options of another type make the cast return null and are not recorded.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == CE_ToolBoxTab) {
            if (const auto* tab = qstyleoption_cast<const QStyleOptionToolBox*>(option)) {
                drawn = *tab;
                drawnFor = widget;
                ++count;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    // Mutable because drawControl() is const.
    mutable QStyleOptionToolBox drawn;
    mutable const QWidget* drawnFor = nullptr;
    mutable int count = 0;
};

struct Box {
    explicit Box(int pages)
    {
        for (int index = 0; index < pages; ++index)
            box.AddItem(newPage(index), QStringLiteral("Page %1").arg(index));
    }

    // The object name is what the flattened stack reports for a content widget. The page has no
    // parent until the box takes it.
    QLabel* newPage(int number)
    {
        auto* page = new QLabel(QStringLiteral("content %1").arg(number));
        page->setObjectName(QStringLiteral("content%1").arg(number));
        return page;
    }

    // The order is that of the box's children, which matches the page order while pages are just
    // appended.
    QList<CToolBoxButton*> headers() const { return box.findChildren<CToolBoxButton*>(QStringLiteral("qmo_CustomToolBox_toolboxbutton")); }

    // The layout's widgets from top to bottom, by object name (a header by its text), those of
    // nested layouts in their place.
    QStringList stack() const { return stackOf(box.layout()); }

    // Recurses into a nested layout at its position. A spacer has neither a layout nor a widget
    // and adds nothing.
    static QStringList stackOf(QLayout* layout)
    {
        QStringList names;
        for (int index = 0; index < layout->count(); ++index) {
            if (QLayout* nested = layout->itemAt(index)->layout())
                names << stackOf(nested);
            // The trailing stretch is no page.
            QWidget* widget = layout->itemAt(index)->widget();
            if (widget)
                names << (qobject_cast<CToolBoxButton*>(widget) ? static_cast<CToolBoxButton*>(widget)->text() : widget->objectName());
        }
        return names;
    }

    CustomToolBox box;
};

}

class tst_ToolBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void qtToolBoxAnnouncesInsertedPages();
    void insertPlacesThePage_data();
    void insertPlacesThePage();
    void refusesNullAndRepeatedWidgets();
    void pagesOpenAndCloseOnTheirOwn();
    void headerClickOnlyReports();
    void visibilityShowsContentOnlyWhenOpen_data();
    void visibilityShowsContentOnlyWhenOpen();
    void deletedContentTakesItsPageSilently();
    void removedPageGivesItsWidgetBack();
    void deletedLayoutIsRebuiltWithThePages_data();
    void deletedLayoutIsRebuiltWithThePages();
    void pagesGoIntoTheApplicationsOwnLayout_data();
    void pagesGoIntoTheApplicationsOwnLayout();
    void unknownWidgetIsWarnedAbout();
    void invalidIndexesAnswerEmpty();
    void headerIsDrawnAsToolBoxTab();
    void headerSizeFollowsTextAndIcon();
    void qtsOwnPageCallsLeaveThePagesAlone();
    void closedHeadersKeepTheirHeight();
};

void tst_ToolBox::qtToolBoxAnnouncesInsertedPages()
{
    kelui::ToolBox box;
    // Both adding and inserting must announce the page, with the index it was given.
    QSignalSpy inserted(&box, &kelui::ToolBox::SingnalItemInserted);
    box.addItem(new QLabel, QStringLiteral("One"));
    box.insertItem(0, new QLabel, QStringLiteral("Two"));
    QCOMPARE(inserted.count(), 2);
    QCOMPARE(inserted.at(1).at(0).toInt(), 0);
}

void tst_ToolBox::insertPlacesThePage_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("placed");

    // With two pages present, an index outside the valid range appends, giving position 2.
    QTest::newRow("past the end") << 7 << 2;
    QTest::newRow("negative") << -1 << 2;
    QTest::newRow("front") << 0 << 0;
    QTest::newRow("middle") << 1 << 1;
}

void tst_ToolBox::insertPlacesThePage()
{
    QFETCH(int, index);
    QFETCH(int, placed);

    Box box(2);
    QSignalSpy inserted(&box.box, &kelui::ToolBox::SingnalItemInserted);
    QLabel* page = box.newPage(9);

    QCOMPARE(box.box.InsertItem(index, page, QStringLiteral("Page 9")), placed);

    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(0).toInt(), placed);
    QCOMPARE(box.box.GetItemCount(), 3);
    QCOMPARE(box.box.IndexOf(page), placed);
    QStringList expected { QStringLiteral("Page 0"), QStringLiteral("content0"), QStringLiteral("Page 1"), QStringLiteral("content1") };
    // Page k fills entries 2k and 2k + 1. The content is inserted first and the header then pushes
    // it down: for position 1 the result is Page 0, content0, Page 9, content9, Page 1, content1.
    expected.insert(2 * placed, QStringLiteral("content9"));
    expected.insert(2 * placed, QStringLiteral("Page 9"));
    QCOMPARE(box.stack(), expected);
    // A new page starts closed, with its content hidden.
    QVERIFY(page->isHidden());
    QVERIFY(!box.box.IsExpanded(placed));
}

void tst_ToolBox::refusesNullAndRepeatedWidgets()
{
    Box box(1);
    QPointer<QWidget> page = box.box.GetWidget(0);

    QCOMPARE(box.box.AddItem(nullptr, QStringLiteral("Nothing")), -1);
    // A widget can belong to just one page, so the second attempt is refused and must not leave a
    // stray header behind.
    QCOMPARE(box.box.AddItem(page, QStringLiteral("Again")), -1);
    QCOMPARE(box.box.GetItemCount(), 1);
    QCOMPARE(box.headers().size(), 1);

    // Deleting the content also removes its page.
    delete page;
    QCOMPARE(box.box.GetItemCount(), 0);
}

void tst_ToolBox::pagesOpenAndCloseOnTheirOwn()
{
    Box box(3);
    box.box.show();
    QSignalSpy changed(&box.box, &CustomToolBox::SignalExpandOrCollapse);

    box.box.SetExpandOrCollapseIndex(0, true);
    box.box.SetExpandOrCollapseWidget(box.box.GetWidget(2), true);
    // Page 0 is already open and page 1 already closed, so this call and the next report nothing:
    // four calls, two signals.
    box.box.SetExpandOrCollapseIndex(0, true);
    box.box.SetExpandOrCollapseIndex(1, false);

    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0), (QVariantList { 0, true }));
    QCOMPARE(changed.at(1), (QVariantList { 2, true }));
    // Opening page 2 left page 0 open; unlike in QToolBox, several pages can be open together.
    QVERIFY(box.box.IsExpanded(0) && !box.box.IsExpanded(1) && box.box.IsExpanded(2));
    QVERIFY(box.box.GetWidget(0)->isVisible() && !box.box.GetWidget(1)->isVisible() && box.box.GetWidget(2)->isVisible());

    box.box.SetExpandOrCollapseIndex(2, false);
    QCOMPARE(changed.count(), 3);
    QVERIFY(!box.box.GetWidget(2)->isVisible());
    QVERIFY(box.box.IsExpanded(0));
}

void tst_ToolBox::headerClickOnlyReports()
{
    Box box(2);
    box.box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box.box));
    box.box.SetExpandOrCollapseIndex(1, true);
    // The signal has two overloads, one with the index alone and one that adds the open state, so
    // each spy has to pick its own.
    QSignalSpy clicked(&box.box, qOverload<int>(&CustomToolBox::SignalClickedItem));
    QSignalSpy clickedWithState(&box.box, qOverload<int, bool>(&CustomToolBox::SignalClickedItem));
    QSignalSpy changed(&box.box, &CustomToolBox::SignalExpandOrCollapse);

    QTest::mouseClick(box.headers().at(1), Qt::LeftButton);
    QTest::mouseClick(box.headers().at(0), Qt::LeftButton);

    QCOMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
    QCOMPARE(clickedWithState.at(0), (QVariantList { 1, true }));
    QCOMPARE(clickedWithState.at(1), (QVariantList { 0, false }));
    // A click reports the current state and leaves the page as it is; whoever receives the signal
    // decides whether to open it.
    QCOMPARE(changed.count(), 0);
    QVERIFY(box.box.IsExpanded(1) && !box.box.IsExpanded(0));
}

void tst_ToolBox::visibilityShowsContentOnlyWhenOpen_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("contentShown");

    QTest::newRow("closed page shown") << false << true << false;
    QTest::newRow("open page shown") << true << true << true;
    QTest::newRow("open page hidden") << true << false << false;
}

void tst_ToolBox::visibilityShowsContentOnlyWhenOpen()
{
    QFETCH(bool, open);
    QFETCH(bool, visible);
    QFETCH(bool, contentShown);

    Box box(1);
    box.box.show();
    box.box.SetExpandOrCollapseIndex(0, open);
    // Hiding first makes the next call a real change in the rows that show the page again.
    box.box.SetItemVisible(0, false);
    box.box.SetItemVisible(0, visible);

    QCOMPARE(box.box.IsItemVisible(0), visible);
    QCOMPARE(box.headers().at(0)->isVisible(), visible);
    QCOMPARE(box.box.GetWidget(0)->isVisible(), contentShown);

    box.box.SetItemTitleVisible(0, !visible);
    // The title call affects the header alone. The page's visibility follows the header, while the
    // content stays as it was.
    QCOMPARE(box.box.IsItemVisible(0), !visible);
    QCOMPARE(box.box.GetWidget(0)->isVisible(), contentShown);
}

void tst_ToolBox::deletedContentTakesItsPageSilently()
{
    Box box(3);
    QSignalSpy changed(&box.box, &CustomToolBox::SignalExpandOrCollapse);
    QSignalSpy clicked(&box.box, qOverload<int>(&CustomToolBox::SignalClickedItem));
    QWidget* last = box.box.GetWidget(2);

    // The content is deleted from outside; the page behind it must vanish and the later ones move
    // up by one.
    delete box.box.GetWidget(0);

    QCOMPARE(box.box.GetItemCount(), 2);
    QCOMPARE(box.box.IndexOf(last), 1);
    QCOMPARE(box.stack(), (QStringList { QStringLiteral("Page 1"), QStringLiteral("content1"), QStringLiteral("Page 2"), QStringLiteral("content2") }));
    // Polled because the header may be deleted later than its page, although it has already left
    // the layout.
    QTRY_COMPARE(box.headers().size(), 2);
    // The page disappears without being reported as closed or clicked.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(clicked.count(), 0);
}

void tst_ToolBox::removedPageGivesItsWidgetBack()
{
    Box box(2);
    QPointer<QWidget> page = box.box.GetWidget(0);
    auto* holder = new QWidget;
    // Moving the content to another parent takes it out of the box's layout, while its page still
    // exists.
    page->setParent(holder);
    // Appends while page 0 has a header but no content in the layout, so positions cannot be
    // worked out by assuming two entries for each page.
    box.box.InsertItem(-1, box.newPage(5), QStringLiteral("Page 5"));

    box.box.RemoveItem(0);
    // There is no page 7, so the call has no effect.
    box.box.RemoveItem(7);

    QVERIFY(page);
    // Removal gives the content back as a child of the box, even though it had been moved to the
    // holder.
    QCOMPARE(page->parent(), &box.box);
    QCOMPARE(box.box.GetItemCount(), 2);
    QCOMPARE(box.stack(), (QStringList { QStringLiteral("Page 1"), QStringLiteral("content1"), QStringLiteral("Page 5"), QStringLiteral("content5") }));
    delete page;
    // The box no longer tracks the removed widget, so deleting it must not cost another page.
    QCOMPARE(box.box.GetItemCount(), 2);
    delete holder;
}

void tst_ToolBox::deletedLayoutIsRebuiltWithThePages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("placed");
    QTest::newRow("appended") << -1 << 2;
    QTest::newRow("inserted in front") << 0 << 0;
}

// QWidget's own layout() hands out the layout that holds the pages.
void tst_ToolBox::deletedLayoutIsRebuiltWithThePages()
{
    QFETCH(int, index);
    QFETCH(int, placed);
    Box box(3);
    // The widgets stay children of the box; just their arrangement is gone.
    delete box.box.layout();
    QVERIFY(!box.box.layout());
    // Dropping a page has to work while there is no layout to take it from.
    delete box.box.GetWidget(0);
    QCOMPARE(box.box.GetItemCount(), 2);

    QLabel* page = box.newPage(9);
    // Inserting rebuilds the layout with the two remaining pages and puts the new one at its
    // place.
    QCOMPARE(box.box.InsertItem(index, page, QStringLiteral("Page 9")), placed);
    QVERIFY(box.box.layout());
    QStringList expected { QStringLiteral("Page 1"), QStringLiteral("content1"), QStringLiteral("Page 2"), QStringLiteral("content2") };
    expected.insert(2 * placed, QStringLiteral("content9"));
    expected.insert(2 * placed, QStringLiteral("Page 9"));
    QCOMPARE(box.stack(), expected);

    box.box.RemoveItem(placed);
    QCOMPARE(box.stack(), (QStringList { QStringLiteral("Page 1"), QStringLiteral("content1"), QStringLiteral("Page 2"), QStringLiteral("content2") }));
    box.box.SetExpandOrCollapseIndex(1, true);
    // The box was never shown, so this asks whether the content would be visible if it were.
    QVERIFY(box.box.GetWidget(1)->isVisibleTo(&box.box));
    // Removed from the box earlier, so the test may delete it.
    delete page;
}

namespace {

// Keeps the warnings about layouts written while it lives (the offscreen platform has its own to say
// about window sizes).
class WarningCatcher {
public:
    // Keeps the earlier handler so that the destructor can put it back; the catcher works for as
    // long as its scope lasts.
    WarningCatcher() { m_previous = qInstallMessageHandler(&WarningCatcher::handle); }
    ~WarningCatcher() { qInstallMessageHandler(m_previous); }

    // Static because the message handler is a plain function without an object. The list outlives
    // each catcher, so a test clears it before use.
    static QStringList& warnings()
    {
        static QStringList caught;
        return caught;
    }

private:
    // Messages that do not match are dropped and not passed on to the earlier handler.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg && message.contains(QLatin1String("layout"), Qt::CaseInsensitive))
            warnings() << message;
    }

    QtMessageHandler m_previous = nullptr;
};

}

// The insertions of deletedLayoutIsRebuiltWithThePages: one appended, one in front.
void tst_ToolBox::pagesGoIntoTheApplicationsOwnLayout_data() { deletedLayoutIsRebuiltWithThePages_data(); }

// The box's layout deleted and one of the application's own set in its place: the box cannot install
// another, and puts its pages into that one, below what the application put there.
void tst_ToolBox::pagesGoIntoTheApplicationsOwnLayout()
{
    QFETCH(int, index);
    QFETCH(int, placed);
    Box box(2);
    box.box.resize(220, 300);
    delete box.box.layout();
    // Passing the box as parent installs this layout on it, which works because the earlier one
    // has just been deleted.
    auto* own = new QVBoxLayout(&box.box);
    auto* banner = new QLabel(QStringLiteral("banner"));
    banner->setObjectName(QStringLiteral("banner"));
    own->addWidget(banner);
    box.box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box.box));

    // The list may still hold texts from the previous data row.
    WarningCatcher::warnings().clear();
    {
        WarningCatcher catcher;
        QCOMPARE(box.box.InsertItem(index, box.newPage(9), QStringLiteral("Page 9")), placed);
        QCOMPARE(box.box.AddItem(box.newPage(3), QStringLiteral("Page 3")), 3);
        QCOMPARE(box.box.InsertItem(1, box.newPage(4), QStringLiteral("Page 4")), 1);
    }
    // Joining the texts makes a failure print the warnings that were caught.
    QCOMPARE(WarningCatcher::warnings().join(QLatin1Char(10)), QString());

    QCOMPARE(box.box.layout(), own);
    QStringList pages { QStringLiteral("Page 0"), QStringLiteral("content0"), QStringLiteral("Page 1"), QStringLiteral("content1") };
    // The expected list repeats the insertions in the order they were made. In the appended row it
    // becomes pages 0, 4, 1, 9, 3; in the front row 9, 4, 0, 1, 3.
    pages.insert(2 * placed, QStringLiteral("content9"));
    pages.insert(2 * placed, QStringLiteral("Page 9"));
    pages << QStringLiteral("Page 3") << QStringLiteral("content3");
    pages.insert(2, QStringLiteral("content4"));
    pages.insert(2, QStringLiteral("Page 4"));
    QCOMPARE(box.stack(), QStringList { QStringLiteral("banner") } + pages);
    // No layout made for the pages is left over beside the application's.
    const QList<QLayout*> layouts = box.box.findChildren<QLayout*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(layouts, QList<QLayout*> { own });

    // The pages are laid out under the banner, and open and close as ever.
    const QList<CToolBoxButton*> headers = box.headers();
    QCOMPARE(headers.size(), 5);
    for (const CToolBoxButton* header : headers)
        QTRY_VERIFY(header->isVisible() && header->y() >= banner->geometry().bottom());
    // Index 4 is Page 3 in both rows, the last of the five pages.
    box.box.SetExpandOrCollapseIndex(4, true);
    QWidget* content = box.box.GetWidget(4);
    // The layout is applied by later events, so both visibility and height are waited for.
    QTRY_VERIFY(content->isVisible() && content->height() > 0);
    QVERIFY(box.box.rect().contains(content->geometry()));
}

void tst_ToolBox::unknownWidgetIsWarnedAbout()
{
    Box box(1);
    QWidget stranger;
    QSignalSpy changed(&box.box, &CustomToolBox::SignalExpandOrCollapse);

    // The text has to match exactly, and the test fails if the warning does not appear.
    QTest::ignoreMessage(QtWarningMsg, "CCustomToolBox::SetExpandOrCollapseWidget: widget not contained in tool box");
    box.box.SetExpandOrCollapseWidget(&stranger, true);

    QCOMPARE(changed.count(), 0);
    QVERIFY(!box.box.IsExpanded(0));
}

void tst_ToolBox::invalidIndexesAnswerEmpty()
{
    Box box(1);
    // The box has just page 0, so this setter and the next must be ignored.
    box.box.SetItemText(3, QStringLiteral("x"));
    box.box.SetItemEnabled(-1, false);
    box.box.SetItemToolTip(0, QStringLiteral("Recorded streams"));
    box.box.SetItemEnabled(0, false);

    QCOMPARE(box.box.GetItemText(3), QString());
    QVERIFY(box.box.GetItemIcon(3).isNull());
    QCOMPARE(box.box.GetItemToolTip(0), QStringLiteral("Recorded streams"));
    QVERIFY(!box.box.IsItemEnabled(0));
    // Disabling a page disables its content as well.
    QVERIFY(!box.box.GetWidget(0)->isEnabled());
    // Index 1 equals the page count and is the first one out of range.
    QVERIFY(!box.box.IsItemEnabled(1));
    QVERIFY(!box.box.IsItemVisible(1));
    QVERIFY(!box.box.GetWidget(1));
    QCOMPARE(box.box.IndexOf(nullptr), -1);
}

void tst_ToolBox::headerIsDrawnAsToolBoxTab()
{
    // Declared before the box, so it outlives the header using it; setStyle() does not take
    // ownership.
    RecordingStyle style;
    Box box(1);
    CToolBoxButton* header = box.headers().at(0);
    header->setStyle(&style);
    QPixmap icon(16, 16);
    icon.fill(Qt::darkGreen);
    box.box.SetItemIcon(0, QIcon(icon));
    box.box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box.box));

    box.box.SetExpandOrCollapseIndex(0, true);
    // repaint() paints at once, so the recorded option is up to date on the next line.
    header->repaint();

    QVERIFY(style.count > 0);
    // The style is given the tool box as the widget being drawn, not the header.
    QCOMPARE(style.drawnFor, &box.box);
    // An open page is drawn as selected; being open does not make the header look pressed.
    QVERIFY(style.drawn.state.testFlag(QStyle::State_Selected));
    QVERIFY(!style.drawn.state.testFlag(QStyle::State_Sunken));
    QCOMPARE(style.drawn.text, QStringLiteral("Page 0"));
    QVERIFY(!style.drawn.icon.isNull());
    // The header and the box use different background roles.
    QCOMPARE(header->backgroundRole(), QPalette::Window);
    QCOMPARE(box.box.backgroundRole(), QPalette::Button);

    box.box.SetExpandOrCollapseIndex(0, false);
    header->repaint();
    QVERIFY(!style.drawn.state.testFlag(QStyle::State_Selected));
}

void tst_ToolBox::headerSizeFollowsTextAndIcon()
{
    Box box(1);
    CToolBoxButton* header = box.headers().at(0);
    const QSize text = header->fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("Page 0"));

    // Both directions add 8 pixels around the text. A text of 40 x 14 would give 48 x 22.
    QCOMPARE(header->sizeHint(), QSize(8 + text.width(), qMax(8, text.height() + 8)));
    // Without an icon the header states no minimum size.
    QVERIFY(!header->minimumSizeHint().isValid());

    QPixmap icon(16, 16);
    icon.fill(Qt::darkGreen);
    header->setIcon(QIcon(icon));
    // The icon's side comes from the style and not from the pixmap's own size.
    const int side = header->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, &box.box);
    // The icon adds its side and a gap of 2. With a side of 16 and a text of 40 x 14 the hint is
    // 66 x 24, the height now set by the icon.
    QCOMPARE(header->sizeHint(), QSize(8 + side + 2 + text.width(), qMax(8 + side, text.height() + 8)));
    QCOMPARE(header->minimumSizeHint(), QSize(side + 8, side + 8));
}

void tst_ToolBox::qtsOwnPageCallsLeaveThePagesAlone()
{
    Box box(2);
    box.box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box.box));
    const QStringList pages = box.stack();
    QSignalSpy inserted(&box.box, &kelui::ToolBox::SingnalItemInserted);

    // Inherited QToolBox calls still reach QToolBox's own layout: it must be alive, and out of sight.
    QToolBox& base = box.box;
    QPointer<QLabel> added = new QLabel(QStringLiteral("added"));
    QPointer<QLabel> inFront = new QLabel(QStringLiteral("in front"));
    // QToolBox counts its own pages only, so its indexes start at 0 although the box already holds
    // two.
    QCOMPARE(base.insertItem(0, inFront, QStringLiteral("In front")), 0);
    QCOMPARE(base.addItem(added, QStringLiteral("Added")), 1);
    base.setCurrentIndex(1);
    // QToolBox removes the page without deleting its widget, which is why the test deletes it at
    // the end.
    base.removeItem(0);
    QCOMPARE(inserted.count(), 2);

    // None of these calls may show up among the box's own pages or change their order.
    QCOMPARE(box.stack(), pages);
    QCOMPARE(box.box.GetItemCount(), 2);
    QVERIFY(!added->isVisible());
    box.box.SetExpandOrCollapseIndex(1, true);
    QVERIFY(box.box.GetWidget(1)->isVisible());

    delete added;
    // The page added through QToolBox was its last one, and its deletion leaves the box's own two
    // pages alone.
    QCOMPARE(base.count(), 0);
    QCOMPARE(box.box.GetItemCount(), 2);
    QVERIFY(inFront);
    delete inFront;
}

// With every page closed the headers stack at the top at their own height; they grew into slabs
// that shared the whole box. An open page takes the rest.
void tst_ToolBox::closedHeadersKeepTheirHeight()
{
    Box box(2);
    box.box.resize(220, 300);
    box.box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box.box));
    const QList<CToolBoxButton*> headers = box.headers();
    QCOMPARE(headers.size(), 2);
    for (const CToolBoxButton* header : headers)
        QTRY_COMPARE(header->height(), header->sizeHint().height());
    // The second header starts right where the first ends, with no spacing in between.
    QCOMPARE(headers.at(1)->y(), headers.at(0)->height());

    box.box.SetExpandOrCollapseIndex(0, true);
    QWidget* content = box.box.GetWidget(0);
    // The open content takes all the height the headers leave. With headers of 22 pixels each,
    // that is 300 - 44 = 256.
    QTRY_COMPARE(content->height(), 300 - headers.at(0)->height() - headers.at(1)->height());
}

QTEST_MAIN(tst_ToolBox)
#include "tst_ToolBox.moc"
