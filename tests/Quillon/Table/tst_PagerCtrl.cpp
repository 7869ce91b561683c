/*
 * Checks two pagers through their public calls, their SignalShowPage reports and child widgets
 * looked up by object name. PagerCtrl shows a strip of nine segments with ellipses around a window
 * and refuses pages outside its count; PageInfo shows pages in groups of ten and clamps instead. A
 * test normally sets the count before asking for a page, since the count bounds what can be shown.
 * A spy attached after the set-up holds just the reports of the step under test.
 */
#include "Button/PushButton.h"
#include "Button/SelfDrawnButton.h"
#include "LineEdit/LineEdit.h"
#include "Table/PagerCtrl.h"

#include <QtTest>

#include <memory>
#include <utility>

using kelui::PageInfo;
using kelui::PagerCtrl;

namespace {

// The strip's texts up to the first empty one, the selected one marked with brackets.
QString strip(const kelui::SelfDrawnButton* button, int count)
{
    QStringList texts;
    for (int i = 0; i < count; ++i) {
        const QString text = button->GetButtonText(i);
        texts << (i == button->GetCurIndex() ? QLatin1Char('[') + text + QLatin1Char(']') : text);
    }
    return texts.join(QLatin1Char(' '));
}

kelui::SelfDrawnButton* pageButton(const QWidget& widget) { return widget.findChild<kelui::SelfDrawnButton*>(QStringLiteral("m_pPageBtn")); }

// Asks isHidden() rather than isVisible(): the pagers are never shown here, so isVisible() would
// be false for every child. A missing child counts as not shown.
bool shown(const QWidget& widget, const char* name)
{
    const QWidget* child = widget.findChild<QWidget*>(QLatin1String(name));
    return child && !child->isHidden();
}

// The receiver of the first report shows page, once.
template <typename Pager> void showFromTheFirstReport(Pager* pager, uint page)
{
    // The flag lives on the heap because it must outlast this function and be changed from a
    // lambda that is not mutable.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(pager, &Pager::SignalShowPage, pager, [pager, page, answered](uint) {
        // The flag is set before the nested call, whose own report re-enters this lambda and would
        // otherwise recurse.
        if (!std::exchange(*answered, true))
            pager->ShowSelectedPage(page);
    });
}

QList<uint> pages(const QSignalSpy& spy)
{
    QList<uint> shownPages;
    for (const QList<QVariant>& arguments : spy)
        shownPages << arguments.at(0).toUInt();
    return shownPages;
}

}

class tst_PagerCtrl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void segments_data();
    void segments();
    void ellipsesStepPastTheWindow_data();
    void ellipsesStepPastTheWindow();
    void stepButtonsFollowThePage_data();
    void stepButtonsFollowThePage();
    void refusesPagesOutsideTheCount();
    void previousAndGoTo();
    void pageInfoJumpsByGroups();
    void pageInfoClampsAndEmpties();
    void aReceiverShowingAnotherPageIsTheLastWord_data();
    void aReceiverShowingAnotherPageIsTheLastWord();
    void pageInfoReceiverShowingAnotherPageIsTheLastWord();
};

void tst_PagerCtrl::segments_data()
{
    QTest::addColumn<uint>("current");
    QTest::addColumn<uint>("count");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<int>("selected");

    // Five pages still give nine texts, and selected is a zero-based index, so page 3 is segment
    // 2.
    QTest::newRow("few pages") << 3u << 5u << "1 2 3 4 5 6 7 8 9" << 2;
    QTest::newRow("nine pages, last") << 9u << 9u << "1 2 3 4 5 6 7 8 9" << 8;
    QTest::newRow("ten pages, page 5") << 5u << 10u << "1 2 3 4 5 6 7 ... 10" << 4;
    QTest::newRow("ten pages, page 6") << 6u << 10u << "1 ... 4 5 6 7 8 9 10" << 4;
    // Away from both ends the window is the page and two neighbours on each side, 8 to 12, between
    // two ellipses.
    QTest::newRow("twenty pages, page 10") << 10u << 20u << "1 ... 8 9 10 11 12 ... 20" << 4;
    QTest::newRow("twenty pages, page 15") << 15u << 20u << "1 ... 13 14 15 16 17 ... 20" << 4;
    // Page 15, five short of the last, keeps the window; page 16, four short, takes the closing
    // run of seven, 14 to 20.
    QTest::newRow("twenty pages, page 16") << 16u << 20u << "1 ... 14 15 16 17 18 19 20" << 4;
    QTest::newRow("twenty pages, last") << 20u << 20u << "1 ... 14 15 16 17 18 19 20" << 8;
}

void tst_PagerCtrl::segments()
{
    QFETCH(uint, current);
    QFETCH(uint, count);
    const kelui::PagerSegments segments = kelui::PagerSegmentsFor(current, count);
    QTEST(segments.texts.join(QLatin1Char(' ')), "texts");
    QTEST(segments.selected, "selected");
}

void tst_PagerCtrl::ellipsesStepPastTheWindow_data()
{
    QTest::addColumn<int>("segment");
    QTest::addColumn<uint>("page");
    QTest::addColumn<QString>("after");
    // With 8 to 12 around page 10, the ellipsis at segment 7 leads to 12 + 1 = 13 and the one at
    // segment 1 to 8 - 1 = 7; segment 6 is plain page 12.
    QTest::newRow("right ellipsis") << 7 << 13u << "1 ... 11 12 [13] 14 15 ... 20";
    QTest::newRow("left ellipsis") << 1 << 7u << "1 ... 5 6 [7] 8 9 ... 20";
    QTest::newRow("a number") << 6 << 12u << "1 ... 10 11 [12] 13 14 ... 20";
}

void tst_PagerCtrl::ellipsesStepPastTheWindow()
{
    QFETCH(int, segment);
    QFETCH(uint, page);
    PagerCtrl pager;
    pager.SetPageCount(20);
    pager.ShowSelectedPage(10);
    QCOMPARE(strip(pageButton(pager), 9), QStringLiteral("1 ... 8 9 [10] 11 12 ... 20"));

    QSignalSpy shownPages(&pager, &PagerCtrl::SignalShowPage);
    pageButton(pager)->SetCurIndex(segment);
    // Stops here when nothing was reported, as last() needs a non-empty list. Several reports of
    // one choice are allowed; the last one counts.
    QVERIFY(!shownPages.isEmpty());
    QCOMPARE(shownPages.last().at(0).toUInt(), page);
    QCOMPARE(pager.GetCurrentPage(), page);
    QTEST(strip(pageButton(pager), 9), "after");
}

void tst_PagerCtrl::stepButtonsFollowThePage_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<uint>("page");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    QTest::newRow("first page") << 5u << 1u << false << true;
    QTest::newRow("middle page") << 5u << 3u << true << true;
    QTest::newRow("last page") << 5u << 5u << true << false;
    QTest::newRow("only page") << 1u << 1u << false << false;
}

void tst_PagerCtrl::stepButtonsFollowThePage()
{
    QFETCH(uint, count);
    QFETCH(uint, page);
    PagerCtrl pager;
    // Without a count both buttons show, so a false below means that the pager hid one.
    QVERIFY(shown(pager, "m_pBtnPrevious") && shown(pager, "m_pBtnNext"));
    pager.SetPageCount(count);
    pager.ShowSelectedPage(page);
    QTEST(shown(pager, "m_pBtnPrevious"), "previous");
    QTEST(shown(pager, "m_pBtnNext"), "next");
}

void tst_PagerCtrl::refusesPagesOutsideTheCount()
{
    PagerCtrl pager;
    pager.SetPageCount(4);
    pager.ShowSelectedPage(2);
    QSignalSpy shownPages(&pager, &PagerCtrl::SignalShowPage);
    // 0 and 5 lie just outside 1 to 4: both are dropped without a report and page 2 stays.
    pager.ShowSelectedPage(0);
    pager.ShowSelectedPage(5);
    QCOMPARE(shownPages.count(), 0);
    QCOMPARE(pager.GetCurrentPage(), 2u);
    // Asking again for the current page is not dropped: it is reported, exactly once.
    pager.ShowSelectedPage(2);
    QCOMPARE(pages(shownPages), QList<uint>({ 2 }));
}

void tst_PagerCtrl::previousAndGoTo()
{
    PagerCtrl pager;
    pager.SetPageCount(20);
    pager.ShowSelectedPage(9);
    QSignalSpy shownPages(&pager, &PagerCtrl::SignalShowPage);
    QTest::mouseClick(pager.findChild<kelui::PushButton*>(QStringLiteral("m_pBtnPrevious")), Qt::LeftButton);
    QCOMPARE(pager.GetCurrentPage(), 8u);
    QVERIFY(pages(shownPages).contains(8));

    auto* edit = pager.findChild<kelui::LineEdit*>(QStringLiteral("m_pEditPage"));
    auto* go = pager.findChild<kelui::PushButton*>(QStringLiteral("m_pBtnGotoPage"));
    shownPages.clear();
    // Going to the page already shown reports nothing, unlike ShowSelectedPage() with the current
    // page.
    QTest::keyClicks(edit, QStringLiteral("8"));
    QTest::mouseClick(go, Qt::LeftButton);
    QCOMPARE(shownPages.count(), 0);
    // keyClicks() adds to the text, so an 8 left behind would turn the 3 into 83.
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("3"));
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(pager.GetCurrentPage(), 3u);
    QCOMPARE(shownPages.last().at(0).toUInt(), 3u);
}

void tst_PagerCtrl::pageInfoJumpsByGroups()
{
    PageInfo info;
    QVERIFY(!shown(info, "m_pPageBtn") && !shown(info, "m_pBtnPrior") && !shown(info, "m_pBtnNext"));
    info.SetPageInfo(25);
    QSignalSpy shownPages(&info, &PageInfo::SignalShowPage);
    info.ShowSelectedPage(12);
    QCOMPARE(strip(pageButton(info), 10), QStringLiteral("11 [12] 13 14 15 16 17 18 19 20"));
    QVERIFY(shown(info, "m_pBtnPrior") && shown(info, "m_pBtnNext"));
    QCOMPARE(shownPages.last().at(0).toUInt(), 12u);

    // The group buttons land on the first page of the neighbouring group: forward to 21, then back
    // to 11 and not to 12, where the walk began.
    QTest::mouseClick(info.findChild<kelui::PushButton*>(QStringLiteral("m_pBtnNext")), Qt::LeftButton);
    QCOMPARE(strip(pageButton(info), 5), QStringLiteral("[21] 22 23 24 25"));
    QVERIFY(!shown(info, "m_pBtnNext"));
    QCOMPARE(info.GetCurrentPage(), 21u);

    QTest::mouseClick(info.findChild<kelui::PushButton*>(QStringLiteral("m_pBtnPrior")), Qt::LeftButton);
    QCOMPARE(strip(pageButton(info), 10), QStringLiteral("[11] 12 13 14 15 16 17 18 19 20"));
    QCOMPARE(shownPages.last().at(0).toUInt(), 11u);

    // Segments count from 0 within the group, so segment 4 is page 11 + 4 = 15.
    pageButton(info)->SetCurIndex(4);
    QCOMPARE(info.GetCurrentPage(), 15u);
    QCOMPARE(shownPages.last().at(0).toUInt(), 15u);
}

void tst_PagerCtrl::pageInfoClampsAndEmpties()
{
    PageInfo info;
    info.SetPageInfo(25);
    info.ShowSelectedPage(30);
    QCOMPARE(info.GetCurrentPage(), 25u);
    info.ShowSelectedPage(0);
    QVERIFY(!shown(info, "m_pPageBtn"));

    PageInfo empty;
    QSignalSpy shownPages(&empty, &PageInfo::SignalShowPage);
    // With no pages, the clamp brings 3 down to 0, and that 0 is still reported.
    empty.ShowSelectedPage(3);
    QCOMPARE(empty.GetCurrentPage(), 0u);
    QCOMPARE(pages(shownPages), QList<uint>({ 0 }));
}

void tst_PagerCtrl::aReceiverShowingAnotherPageIsTheLastWord_data()
{
    QTest::addColumn<bool>("bySegment");
    QTest::newRow("ShowSelectedPage") << false;
    QTest::newRow("a segment that moves the window") << true;
}

// The first report's receiver shows page 11: the pager shows it, and its listeners, told of the
// pages in turn, are told of 11 last, not of the page the receiver moved away from.
void tst_PagerCtrl::aReceiverShowingAnotherPageIsTheLastWord()
{
    QFETCH(bool, bySegment);
    PagerCtrl pager;
    pager.SetPageCount(12);
    // The spy connects before the receiver, and slots run in the order of connection: it records 7
    // before the receiver's nested call can report 11. Connected the other way round, it could get
    // the 11 first.
    QSignalSpy shownPages(&pager, &PagerCtrl::SignalShowPage);
    showFromTheFirstReport(&pager, 11);

    if (bySegment)
        pageButton(pager)->SetCurIndex(6);
    else
        pager.ShowSelectedPage(7);

    QCOMPARE(pager.GetCurrentPage(), 11u);
    QCOMPARE(pageButton(pager)->GetCurSelText(), QStringLiteral("11"));
    QCOMPARE(pages(shownPages).first(), 7u);
    QCOMPARE(pages(shownPages).last(), 11u);
    // From the first 11 on there is no 7: 7, 7, 11 passes, while 7, 11, 7, 11 fails though it ends
    // with 11.
    QVERIFY(!pages(shownPages).mid(pages(shownPages).indexOf(11)).contains(7));
}

void tst_PagerCtrl::pageInfoReceiverShowingAnotherPageIsTheLastWord()
{
    PageInfo info;
    info.SetPageInfo(25);
    QSignalSpy shownPages(&info, &PageInfo::SignalShowPage);
    showFromTheFirstReport(&info, 21);

    // Page 4 is in the first group and 21 in the third, so the strip must end up with the
    // receiver's group.
    info.ShowSelectedPage(4);

    QCOMPARE(info.GetCurrentPage(), 21u);
    QCOMPARE(strip(pageButton(info), 5), QStringLiteral("[21] 22 23 24 25"));
    QCOMPARE(pages(shownPages).first(), 4u);
    QCOMPARE(pages(shownPages).last(), 21u);
}

// Supplies main() with the QApplication that widgets need; the moc file follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_PagerCtrl)
#include "tst_PagerCtrl.moc"
