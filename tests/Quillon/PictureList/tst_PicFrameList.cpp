/*
 * Runs a paged list of picture frames at one geometry: frames of 242 x 104 in a list of 500 x 300.
 * Serials count from 1 in the order of adding, and a test shows the page of a serial before it
 * uses that frame. Texts are kept under the serial, so they can be set ahead of their page and
 * must go when the picture does. Ticking a frame's box selects it, but selecting through the list
 * does not tick the box.
 */
#include "PictureList/PicFrameList.h"

#include <QCheckBox>
#include <QLabel>
#include <QtTest>

using kelui::PicFrameList;
using kelui::PictureFrame;

namespace {

// No test here creates these files; the paths just fill the list. The numbers in the names start
// at 0, so frame-0.png gets serial 1.
QList<QString> names(int count)
{
    QList<QString> paths;
    for (int i = 0; i < count; ++i)
        paths << QStringLiteral("frame-%1.png").arg(i);
    return paths;
}

// Null if the serial has no label or its label is not a PictureFrame. Most callers dereference the
// result unchecked, so the page must be showing.
PictureFrame* frameOf(const PicFrameList& list, uint serial) { return qobject_cast<PictureFrame*>(list.GetPicLabel(serial)); }

}

class tst_PicFrameList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pagesFramesWithTheListsGap();
    void tickingSelects();
    void titlesWaitForTheirPage();
    void rowTextsReplaceEarlierOnes();
    void textsGoWithTheirPicture();
    void selectionFromTheListLeavesBoxesAlone();
};

void tst_PicFrameList::pagesFramesWithTheListsGap()
{
    PicFrameList list(242, 104);
    list.resize(500, 300);
    QSignalSpy pageInfo(&list, &PicFrameList::SignalSetPageInfo);
    list.AddPics(names(6));
    // Two columns take 484 of 500 pixels and two rows 208 of 300, while a third would need 726 or
    // 312. A page thus holds four frames, and six pictures make two pages of 4 and 2.
    QCOMPARE(pageInfo.last().at(0).toUInt(), 2u);
    QVERIFY(list.ShowPage(1));
    QCOMPARE(list.GetPictureCount(), 4);
    QVERIFY(frameOf(list, 1));
    QVERIFY(list.ShowPage(2));
    QCOMPARE(list.GetPictureCount(), 2);
}

void tst_PicFrameList::tickingSelects()
{
    PicFrameList list(242, 104);
    list.resize(500, 300);
    list.AddPics(names(2));
    list.ShowPage(1);
    QSignalSpy frameSelected(frameOf(list, 2), &PictureFrame::SignalFrameSelected);
    QSignalSpy listSelected(&list, &PicFrameList::SignalPicFrameSelected);
    // The box is found by its object name, which is therefore part of what the tests rely on.
    auto* box = frameOf(list, 2)->findChild<QCheckBox*>(QStringLiteral("m_pCheckBox"));
    box->setChecked(true);
    QCOMPARE(frameSelected.last().at(0).toBool(), true);
    QCOMPARE(listSelected.last().at(0).toUInt(), 2u);
    QCOMPARE(listSelected.last().at(1).toBool(), true);
    // A null model is accepted when just the serials are wanted.
    QCOMPARE(list.GetSelectedPics(nullptr), QList<unsigned int>({ 2 }));
    // The frame's box stands for selection; the count of checked pictures is a separate one and
    // stays 0.
    QCOMPARE(list.GetCheckedPicCount(), 0);
    box->setChecked(false);
    QCOMPARE(listSelected.last().at(1).toBool(), false);
    QCOMPARE(list.GetSelectedPicCount(), 0);
}

void tst_PicFrameList::titlesWaitForTheirPage()
{
    PicFrameList list(242, 104);
    list.resize(500, 300);
    list.AddPics(names(6));
    list.ShowPage(1);
    list.SetPicTitle(1, QStringLiteral("Gate"));
    QCOMPARE(frameOf(list, 1)->GetPicTitle(), QStringLiteral("Gate"));
    // Serials 1 to 4 fill the first page, so this title is set while its frame is not on show and
    // has to be kept until page 2.
    list.SetPicTitle(5, QStringLiteral("Hall <b>2</b>"));
    list.ShowPage(2);
    QCOMPARE(frameOf(list, 5)->GetPicTitle(), QStringLiteral("Hall <b>2</b>"));
    // QLabel would by default detect the tags and render them; plain text keeps them as typed.
    QCOMPARE(frameOf(list, 5)->findChild<QLabel*>(QStringLiteral("m_pTitleLabel"))->textFormat(), Qt::PlainText);
}

void tst_PicFrameList::rowTextsReplaceEarlierOnes()
{
    PicFrameList list(242, 104);
    list.resize(500, 300);
    list.AddPics(names(1));
    list.ShowPage(1);
    const QStringList headers { QStringLiteral("IP:"), QStringLiteral("Port:") };
    list.AddRowTexts(1, headers, { QStringLiteral("192.0.2.1"), QStringLiteral("8000") });
    // Header and text are joined with a blank, row by row. The second call for a serial replaces
    // its rows, leaving two and not four.
    list.AddRowTexts(1, headers, { QStringLiteral("192.0.2.2"), QStringLiteral("8000") });
    QCOMPARE(frameOf(list, 1)->GetRowTexts(), QStringList({ QStringLiteral("IP: 192.0.2.2"), QStringLiteral("Port: 8000") }));
    // With fewer texts than headers the row count must still be two; what the rows then say is not
    // checked.
    list.AddRowTexts(1, headers, { QStringLiteral("one") });
    QCOMPARE(frameOf(list, 1)->GetRowTexts().size(), 2);
}

void tst_PicFrameList::textsGoWithTheirPicture()
{
    PicFrameList list(242, 104);
    list.resize(500, 300);
    list.AddPics(names(1));
    list.SetPicTitle(1, QStringLiteral("old"));
    list.AddRowTexts(1, { QStringLiteral("IP:") }, { QStringLiteral("192.0.2.9") });
    // Serials start again at 1 after this, so the new picture gets the old one's number, and texts
    // left under it would appear on the wrong picture.
    list.DelAllPics();
    QCOMPARE(list.AddPic(QStringLiteral("new.png")), 1u);
    list.ShowPage(1);
    QCOMPARE(frameOf(list, 1)->GetPicTitle(), QString());
    QVERIFY(frameOf(list, 1)->GetRowTexts().isEmpty());
}

void tst_PicFrameList::selectionFromTheListLeavesBoxesAlone()
{
    PicFrameList list(242, 104);
    list.resize(500, 300);
    list.AddPics(names(3));
    list.ShowPage(1);
    list.SelectAllPics();
    // All three pictures are selected while the box stays unticked: the link runs from the box to
    // the selection, not back.
    QCOMPARE(list.GetSelectedPicCount(), 3);
    QVERIFY(!frameOf(list, 1)->findChild<QCheckBox*>(QStringLiteral("m_pCheckBox"))->isChecked());
}

QTEST_MAIN(tst_PicFrameList)
#include "tst_PicFrameList.moc"
