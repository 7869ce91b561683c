/*
 * Drives the layout chooser popup by way of its grid cells, signals and window events, with a real
 * WidgetLayoutMgr behind it. Qt Test runs init() before each test function and data row, so
 * manager, parent and popup start fresh, reading the two shipped layout files. Custom layouts come
 * from a file the tests write below the target path; a rewritten file shows up in the popup after
 * UpdatetCustomLayoutBtns(). Working folder and target path are process-wide and decide which
 * pictures a new popup gets, so a test that changes them has to see them put back. Grid positions
 * are part of what is checked: labels in rows 0, 3 and 6, layout buttons in rows 1, 2, 4 and 5,
 * Edit and the custom buttons in row 7.
 */
#include "WidgetLayout/SelectCutNum.h"

#include "CommonSkinLoading.h"
#include "FileContent.h"
#include "ImageBytes.h"
#include "LayoutFixtures.h"
#include "PublicControlFunc.h"
#include "RunFolderCopy.h"
#include "WidgetLayout/WidgetLayoutMgr.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWindow>

using kelui::SelectCutNum;
using kelui::SplitTypeData;
using kelui::WidgetLayoutMgr;
using namespace layoutfixture;

// Lets addColumn() and QFETCH carry the enum through Qt's meta-type system in the data-driven test
// below.
Q_DECLARE_METATYPE(kelui::SplitTypeData::SplitType)

namespace {

// valueToKey() gives null for a value without an enumerator, which turns into an empty string here
// and into 0 in namedCount().
QString enumerator(SplitTypeData::SplitType type) { return QLatin1String(QMetaEnum::fromType<SplitTypeData::SplitType>().valueToKey(type)); }

// The window count that a standard or wide-screen type's name repeats: Cut_4_13 shows 13.
int namedCount(SplitTypeData::SplitType type) { return enumerator(type).section(QLatin1Char('_'), -1).toInt(); }

// Looks a widget up by position rather than by name, so a button that moves to another cell fails
// the tests. A spanning item is found from each column it covers; an empty or outlying cell gives
// null.
QWidget* cell(const SelectCutNum& popup, int row, int column)
{
    auto* grid = qobject_cast<QGridLayout*>(popup.layout());
    QLayoutItem* item = grid ? grid->itemAtPosition(row, column) : nullptr;
    return item ? item->widget() : nullptr;
}

// Gives null for a label as well as for an empty cell, which lets callers use it as a test for "is
// there a button here".
QToolButton* button(const SelectCutNum& popup, int row, int column) { return qobject_cast<QToolButton*>(cell(popup, row, column)); }

// The texts of the buttons in the custom row after the Edit button, in column order.
QString customRow(const SelectCutNum& popup)
{
    QStringList texts;
    // Column 0 holds Edit, and the five columns after it match the five custom types 201 to 205. A
    // cell without a button adds nothing, so an empty row gives an empty string.
    for (int column = 1; column < 6; ++column) {
        if (QToolButton* custom = button(popup, 7, column))
            texts << custom->text();
    }
    return texts.join(QLatin1Char(' '));
}

// Sends the click to the window and lets Qt find the widget under that point, so a button that is
// covered or out of place does not pass. windowHandle() exists once the popup has been shown,
// which is why callers wait for exposure first.
void clickThroughWindow(SelectCutNum& popup, QWidget* target)
{
    QTest::mouseClick(popup.windowHandle(), Qt::LeftButton, Qt::NoModifier, target->mapTo(&popup, target->rect().center()));
}

// Whether a button's icon draws something at the chooser's icon size: an icon of a missing file
// gives no pixmap, and a blank one a single colour.
bool iconDraws(const QToolButton* button)
{
    const QImage image = button->icon().pixmap(QSize(21, 19)).toImage();
    if (image.isNull())
        return false;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // One pixel that differs from the top-left one is enough, since a single-coloured
            // picture has none.
            if (image.pixel(x, y) != image.pixel(0, 0))
                return true;
        }
    }
    return false;
}

// Counts the presses that reach it.
class PressTarget : public QWidget {
public:
    int presses = 0;

protected:
    // The base handler is not called: it would ignore the event and pass it on, while this one
    // keeps the press and counts it.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

}

class tst_SelectCutNum : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The icons are found by file name in the run folder, and the skin's pictures stand in for
        // those it lacks; the working folder is where the program runs from.
        QVERIFY(loadCommonSkinResources());
        // The environment has to name the run folder, and cleanup() goes back to the same one.
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("VESSA_RUN_DIR")));
        QVERIFY(m_dir.isValid());
        // customFile() lies in this subfolder, so it must exist before the first init() writes
        // there.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("WidgetLayout")));
        kelui::SetTargetPath(m_dir.path());
    }

    // The folder named by the target path is deleted along with m_dir, so the path is cleared
    // while the fixture still exists.
    void cleanupTestCase() { kelui::SetTargetPath(QString()); }

    // Runs after a failed check too, so a test that moved to a temporary working folder cannot
    // leave the next one there.
    void cleanup() { QVERIFY(QDir::setCurrent(qEnvironmentVariable("VESSA_RUN_DIR"))); }

    void init()
    {
        // Written before the popup is built, so custom layouts left by an earlier test do not
        // reach this one.
        QVERIFY(writeAll(customFile(), file(QByteArray())));
        const QString run = shippedSetting(QStringLiteral("WidgetLayout/"));
        m_manager.reset(new WidgetLayoutMgr);
        m_parent.reset(new QWidget);
        // The widget list is empty because the popup needs the manager for its layout records, not
        // for placing windows.
        QVERIFY(m_manager->Init(QStringList { run + QStringLiteral("StandardWidgetLayout.xml"), run + QStringLiteral("WideScreenWidgetLayout.xml") },
            m_parent.get(), {}, SplitTypeData::Cut_2_4));
        m_popup.reset(new SelectCutNum(m_manager.get()));
        // Keeps the popup clear of the 300 by 300 window that the outside-press test puts at the
        // origin.
        m_popup->move(420, 120);
    }

    // Twenty layouts fill the grid from left to right, six to a row: eleven standard ones in rows
    // 1 and 2, nine wide-screen ones in rows 4 and 5. The enumerator names the data row, so a
    // failure says which layout is out of place.
    void layoutButtonStandsInItsCell_data()
    {
        QTest::addColumn<SplitTypeData::SplitType>("type");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        const struct {
            SplitTypeData::SplitType type;
            int row;
            int column;
        } cells[] = { { SplitTypeData::Cut_1_1, 1, 0 }, { SplitTypeData::Cut_2_4, 1, 1 }, { SplitTypeData::Cut_3_6, 1, 2 }, { SplitTypeData::Cut_4_8, 1, 3 },
            { SplitTypeData::Cut_3_9, 1, 4 }, { SplitTypeData::Cut_4_13, 1, 5 }, { SplitTypeData::Cut_4_16, 2, 0 }, { SplitTypeData::Cut_5_25, 2, 1 },
            { SplitTypeData::Cut_7_32, 2, 2 }, { SplitTypeData::Cut_6_36, 2, 3 }, { SplitTypeData::Cut_8_64, 2, 4 }, { SplitTypeData::Cut_3_4_4, 4, 0 },
            { SplitTypeData::Cut_3_4_6, 4, 1 }, { SplitTypeData::Cut_6_8_7, 4, 2 }, { SplitTypeData::Cut_3_4_9, 4, 3 }, { SplitTypeData::Cut_3_4_12, 4, 4 },
            { SplitTypeData::Cut_6_8_16, 4, 5 }, { SplitTypeData::Cut_6_8_24, 5, 0 }, { SplitTypeData::Cut_6_8_36, 5, 1 },
            { SplitTypeData::Cut_6_8_48, 5, 2 } };
        for (const auto& c : cells)
            QTest::newRow(qPrintable(enumerator(c.type))) << c.type << c.row << c.column;
    }

    void layoutButtonStandsInItsCell()
    {
        QFETCH(SplitTypeData::SplitType, type);
        QFETCH(int, row);
        QFETCH(int, column);
        QToolButton* layoutButton = button(*m_popup, row, column);
        QVERIFY(layoutButton);
        // The constructor leaves the text empty; the window counts arrive with UpdateBtnText(),
        // which has to be called before a text is read.
        QCOMPARE(layoutButton->text(), QString());
        m_popup->UpdateBtnText();
        // The shown number comes from the loaded layout files and the expected one from the
        // enumerator: Cut_6_8_7 has to show 7.
        QCOMPARE(layoutButton->text(), QString::number(namedCount(type)));
        QCOMPARE(layoutButton->size(), QSize(40, 32));
        QCOMPARE(layoutButton->iconSize(), QSize(21, 19));
        QCOMPARE(layoutButton->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(!layoutButton->icon().pixmap(QSize(21, 19)).isNull());

        QSignalSpy clicked(m_popup.get(), &SelectCutNum::SignalClickedBtn);
        m_popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_popup.get()));
        clickThroughWindow(*m_popup, layoutButton);
        QCOMPARE(clicked.count(), 1);
        // The signal carries the type as an int, the same number the layout files use.
        QCOMPARE(clicked.takeFirst().first().toInt(), int(type));
        // A choice leaves the popup open; hiding it is up to whoever receives the signal.
        QVERIFY(m_popup->isVisible());
    }

    void iconsFallBackToTheSkinsPictures()
    {
        QTemporaryDir bare;
        // With an empty working folder and no pictures below the target path either, the skin is
        // the one source left.
        QVERIFY(QDir::setCurrent(bare.path()));
        SelectCutNum popup(m_manager.get());
        const QList<QToolButton*> buttons = popup.findChildren<QToolButton*>();
        // Twenty layout buttons, Edit and five custom buttons. The custom ones exist as children
        // from the start, although with no custom layouts they have no place in the grid.
        QCOMPARE(buttons.size(), 26);
        for (const QToolButton* layoutButton : buttons)
            QVERIFY2(iconDraws(layoutButton), qPrintable(QString::number(buttons.indexOf(const_cast<QToolButton*>(layoutButton)))));
        // Each picture shows its layout's grid: only the wide-screen 4, 9, 16 and 36 share theirs
        // (2 × 2, 3 × 3, 4 × 4, 6 × 6) with a standard layout.
        QSet<QByteArray> looks;
        for (int row : { 1, 2, 4, 5 }) {
            for (int column = 0; column < 6; ++column) {
                if (QToolButton* layoutButton = button(popup, row, column)) {
                    const QImage image = layoutButton->icon().pixmap(QSize(21, 19)).toImage();
                    // QByteArray copies the pixels, so the set does not depend on an image that
                    // goes away at the end of the block.
                    looks.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())));
                }
            }
        }
        // Twenty buttons less the four shared pictures leave 16 different ones.
        QCOMPARE(looks.size(), 16);
    }

    void picturesInTheRunFolderWin()
    {
        QTemporaryDir run;
        QImage own(21, 19, QImage::Format_RGB32);
        own.fill(Qt::red);
        QVERIFY(own.save(run.filePath(QStringLiteral("Cut_2_4.png"))));
        QVERIFY(own.save(run.filePath(QStringLiteral("UserEdit.png"))));
        // The working folder is wherever the program was started from: its pictures are not the program's.
        QTemporaryDir working;
        QImage stray(21, 19, QImage::Format_RGB32);
        stray.fill(Qt::blue);
        QVERIFY(stray.save(working.filePath(QStringLiteral("Cut_1_1.png"))));
        QVERIFY(QDir::setCurrent(working.path()));
        // The target path names this folder just while the popup is built, which is when the
        // pictures are chosen. It is put back before the checks, because a failing check returns
        // at once and would leave the path changed for later tests.
        kelui::SetTargetPath(run.path());
        SelectCutNum popup(m_manager.get());
        kelui::SetTargetPath(m_dir.path());
        // Cut_2_4 stands in cell 1,1 and Edit in 7,0, the two that have a red picture of their
        // own. Pixel 10,9 is the middle of a 21 by 19 picture.
        for (const QToolButton* ownPicture : { button(popup, 1, 1), button(popup, 7, 0) }) {
            QCOMPARE(ownPicture->icon().pixmap(QSize(21, 19)).toImage().pixelColor(10, 9), QColor(Qt::red));
        }
        // The others still show the skin's.
        QToolButton* single = button(popup, 1, 0);
        QVERIFY(iconDraws(single));
        // Blue here would mean the picture came from the working folder.
        QVERIFY(single->icon().pixmap(QSize(21, 19)).toImage().pixelColor(10, 9) != QColor(Qt::blue));
    }

    void ownPicturesAreBounded()
    {
        QTemporaryDir run;
        QVERIFY(writeAll(run.filePath(QStringLiteral("Cut_2_4.png")), pngPastTheDecodeBound()));
        kelui::SetTargetPath(run.path());
        // Has to be set before the popup is built, since the warning comes from the constructor.
        // It is a check as well: Qt Test fails the test if no such message arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Picture .*/Cut_2_4.png not decoded: ")));
        SelectCutNum popup(m_manager.get());
        kelui::SetTargetPath(m_dir.path());
        // A picture that is refused leaves the button without an icon instead of falling back to
        // the skin, and the other buttons are not affected.
        QVERIFY(button(popup, 1, 1)->icon().pixmap(QSize(21, 19)).isNull());
        QVERIFY(iconDraws(button(popup, 1, 0)));
    }

    void sectionLabelsAndEditButton()
    {
        auto* grid = qobject_cast<QGridLayout*>(m_popup->layout());
        QCOMPARE(grid->contentsMargins(), QMargins(3, 3, 3, 3));
        QCOMPARE(grid->horizontalSpacing(), 0);
        QCOMPARE(grid->verticalSpacing(), 0);
        // Each entry pairs a grid row with the label's object name and text, joined by a colon so
        // that one comparison covers both.
        const QList<QPair<int, QString>> labels { { 0, QStringLiteral("m_pStanderdLabel:Standard Screen Layout:") },
            { 3, QStringLiteral("m_pWideLabel:Wide Screen Layout:") }, { 6, QStringLiteral("m_pCustomLabel:Custom Screen Layout:") } };
        for (const auto& expected : labels) {
            auto* label = qobject_cast<QLabel*>(cell(*m_popup, expected.first, 0));
            QVERIFY(label);
            QCOMPARE(label->objectName() + QLatin1Char(':') + label->text(), expected.second);
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
            QCOMPARE(columnSpan, 6);
            QCOMPARE(label->height(), 30);
        }
        // Masked because the window may carry further flags that do not matter here.
        QCOMPARE(m_popup->windowFlags() & (Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
            Qt::Popup | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);

        QToolButton* edit = button(*m_popup, 7, 0);
        QVERIFY(edit);
        QCOMPARE(edit->size(), QSize(40, 37));
        QVERIFY(!edit->icon().pixmap(QSize(21, 19)).isNull());
        m_popup->UpdateBtnText();
        QCOMPARE(edit->text(), QStringLiteral("Edit"));
        QSignalSpy editClicked(m_popup.get(), &SelectCutNum::SignalClickedEditCustomBtn);
        // Edit has a signal of its own. This second spy shows that the click is not reported as a
        // layout choice too.
        QSignalSpy clicked(m_popup.get(), &SelectCutNum::SignalClickedBtn);
        m_popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_popup.get()));
        clickThroughWindow(*m_popup, edit);
        QCOMPARE(editClicked.count(), 1);
        QCOMPARE(clicked.count(), 0);
    }

    void customRowFollowsTheManagersOrder()
    {
        QCOMPARE(customRow(*m_popup), QString());
        // 203 stands before 201 in the file on purpose: sorting by number would give "First Third"
        // and fail.
        QVERIFY(writeAll(customFile(), file(layout(203, "Third", 3, 4, unitCells(3, 4)) + layout(201, "First", 2, 2, unitCells(2, 2)))));
        m_popup->UpdatetCustomLayoutBtns();
        QCOMPARE(customRow(*m_popup), QStringLiteral("Third First"));
        QCOMPARE(button(*m_popup, 7, 1)->size(), QSize(40, 37));
        QVERIFY(!button(*m_popup, 7, 1)->icon().pixmap(QSize(21, 19)).isNull());

        QSignalSpy clicked(m_popup.get(), &SelectCutNum::SignalClickedBtn);
        m_popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_popup.get()));
        clickThroughWindow(*m_popup, button(*m_popup, 7, 1));
        clickThroughWindow(*m_popup, button(*m_popup, 7, 2));
        QCOMPARE(clicked.count(), 2);
        // The click in column 1 must report 203 and the one in column 2 must report 201, so each
        // button's type has moved along with its text.
        QCOMPARE(clicked.at(0).first().toInt(), int(SplitTypeData::C_Split_3));
        QCOMPARE(clicked.at(1).first().toInt(), int(SplitTypeData::C_Split_1));

        // A layout gone from the file leaves the row closed up.
        QVERIFY(writeAll(customFile(), file(layout(201, "First", 2, 2, unitCells(2, 2)))));
        m_popup->UpdatetCustomLayoutBtns();
        QCOMPARE(customRow(*m_popup), QStringLiteral("First"));
        // A missing file counts as no custom layouts: the row empties instead of keeping the
        // buttons of the last successful read.
        QVERIFY(QFile::remove(customFile()));
        m_popup->UpdatetCustomLayoutBtns();
        QCOMPARE(customRow(*m_popup), QString());
    }

    // The custom layouts hold 12, 4 and 20 windows. With a maximum of 16 and custom layouts
    // unlimited, Twenty stays although 20 is above 16; with 9 and the limit applied, just Four is
    // left.
    void maximumWindowCount_data()
    {
        QTest::addColumn<int>("maximum");
        QTest::addColumn<bool>("limitCustom");
        QTest::addColumn<QString>("customs");
        QTest::newRow("16, custom unlimited") << 16 << false << "Twelve Four Twenty";
        QTest::newRow("9, custom limited") << 9 << true << "Four";
        QTest::newRow("64, custom limited") << 64 << true << "Twelve Four Twenty";
        QTest::newRow("0 hides every layout") << 0 << true << "";
    }

    void maximumWindowCount()
    {
        QFETCH(int, maximum);
        QFETCH(bool, limitCustom);
        QVERIFY(writeAll(customFile(),
            file(layout(202, "Twelve", 3, 4, unitCells(3, 4)) + layout(201, "Four", 2, 2, unitCells(2, 2)) + layout(205, "Twenty", 4, 5, unitCells(4, 5)))));
        m_popup->UpdatetCustomLayoutBtns();
        m_popup->SetMaxWndNum(maximum, limitCustom);
        // The loop below reads each count back from the button's text, so the texts have to be
        // filled in first.
        m_popup->UpdateBtnText();
        auto* grid = qobject_cast<QGridLayout*>(m_popup->layout());
        for (int i = 0; i < grid->count(); ++i) {
            auto* layoutButton = qobject_cast<QToolButton*>(grid->itemAt(i)->widget());
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            // Labels drop out through the failed cast. Row 7 is left out because Edit has no
            // number and the custom buttons follow limitCustom; customRow() checks them
            // afterwards.
            if (!layoutButton || row == 7)
                continue;
            // The limit is inclusive: at 9 the nine-window button stays and the 13 one goes.
            // isHidden() is asked because the popup is not on show here, so isVisible() would be
            // false for every button.
            QCOMPARE(layoutButton->isHidden(), layoutButton->text().toInt() > maximum);
        }
        QTEST(customRow(*m_popup), "customs");
        // Later custom-row updates keep applying the limit.
        m_popup->UpdatetCustomLayoutBtns();
        QTEST(customRow(*m_popup), "customs");
    }

    // With just Cut_1_1 loaded, the other types have no record and count 0. Since 0 is not above
    // the maximum of 1, such a button stays in view.
    void missingLayoutCountsZero()
    {
        const QString path = m_dir.filePath(QStringLiteral("one.xml"));
        QVERIFY(writeAll(path, file(layout(1, "Cut_1_1", 1, 1, unitCells(1, 1)))));
        WidgetLayoutMgr manager;
        QVERIFY(manager.Init(path, m_parent.get(), {}, SplitTypeData::Cut_1_1));
        // Declared after the manager it uses, so it is destroyed before it.
        SelectCutNum popup(&manager);
        popup.UpdateBtnText();
        popup.SetMaxWndNum(1, true);
        QCOMPARE(button(popup, 1, 0)->text(), QStringLiteral("1"));
        QCOMPARE(button(popup, 1, 1)->text(), QStringLiteral("0"));
        QVERIFY(!button(popup, 1, 1)->isHidden());
    }

    void supportsTwentyFiveTypes()
    {
        // The entry put in beforehand is missing from the expected list, which shows that the call
        // replaces the contents instead of appending.
        QVector<SplitTypeData::SplitType> types { SplitTypeData::S_Temporary };
        WidgetLayoutMgr empty;
        SelectCutNum popup(&empty);
        popup.GetSupportSplitType(types);
        // Eleven standard, nine wide-screen and five custom types. The order is compared as well,
        // with 18 ahead of 17, and an empty manager shows that the list does not depend on loaded
        // layouts.
        const QVector<int> expected { 1, 2, 3, 4, 5, 7, 8, 15, 16, 18, 17, 100, 101, 102, 103, 104, 105, 106, 107, 108, 201, 202, 203, 204, 205 };
        QVector<int> numbers;
        for (SplitTypeData::SplitType type : qAsConst(types))
            numbers << type;
        QCOMPARE(numbers, expected);
    }

    void pressOutsideHidesAndReachesNothingBelow()
    {
        PressTarget below;
        below.setGeometry(0, 0, 300, 300);
        below.show();
        QVERIFY(QTest::qWaitForWindowExposed(&below));
        const QPoint overBelow(150, 150);

        m_popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_popup.get()));
        // The popup stands at 420,120, so the point 150,150 becomes -270,30 in its own
        // coordinates, outside its rectangle.
        QTest::mousePress(m_popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, overBelow - m_popup->pos());
        QVERIFY(!m_popup->isVisible());
        // The popup is hidden by now, so the release goes to the window below, as it would for a
        // user.
        QTest::mouseRelease(below.windowHandle(), Qt::LeftButton, Qt::NoModifier, overBelow);
        // Nothing to wait for: a turn of the event loop shows that no press reaches it later.
        QCoreApplication::processEvents();
        QCOMPARE(below.presses, 0);

        // A press on the popup itself, between its buttons, is taken and keeps it open.
        m_popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_popup.get()));
        // The point 1,1 lies within the 3 pixel margin, where there is no button.
        QTest::mousePress(m_popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QVERIFY(m_popup->isVisible());
        QTest::mouseRelease(m_popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    }

    void tellsWhetherTheCursorIsIn()
    {
        m_popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_popup.get()));
        QCursor::setPos(m_popup->geometry().center());
        QVERIFY(m_popup->IsMouseIn());
        // bottomRight() is still the last pixel inside the rectangle, so five more each way is
        // plainly outside.
        QCursor::setPos(m_popup->geometry().bottomRight() + QPoint(5, 5));
        QVERIFY(!m_popup->IsMouseIn());
    }

private:
    // Has to match the place where the manager looks below the target path; otherwise the custom
    // row would stay empty.
    QString customFile() const { return m_dir.filePath(QStringLiteral("WidgetLayout/CustomWidgetLayout.xml")); }

    // Lives for the whole run, while the three members below are replaced by each init(). At the
    // end they go in reverse order: popup, manager, parent.
    QTemporaryDir m_dir;
    std::unique_ptr<QWidget> m_parent;
    std::unique_ptr<WidgetLayoutMgr> m_manager;
    std::unique_ptr<SelectCutNum> m_popup;
};

// The moc output is included below because the Q_OBJECT class is defined in a .cpp file rather
// than a header.
QTEST_MAIN(tst_SelectCutNum)

#include "tst_SelectCutNum.moc"
