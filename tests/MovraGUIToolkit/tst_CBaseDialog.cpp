/*
 * Builds real dialogs, with and without a bottom bar, and checks their widget tree, their size and
 * window mask, and how clicks and keys end them. Child widgets are found by object name, so the
 * names are part of what is tested. Every test creates its own dialog, which means no state passes
 * from one test to the next. Tests that depend on visibility, focus or laid-out positions show the
 * dialog first and wait until the window system has exposed it. Tests with a table take their
 * inputs from the function of the same name ending in _data.
 */
#include "MovraGUIToolkit/Dialogs/BaseDialog.h"
#include "MovraGUIToolkit/Dialogs/BaseDialogWithBottom.h"

#include "PublicControlFunc.h"
#include "Title/TitleWidget.h"
#include "Widgets/Frame.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <memory>

using MovraGUIToolkit::CBaseDialog;
using MovraGUIToolkit::CBaseDialogWithBottom;

namespace {

// Rows of the test tables carry this value instead of a dialog, so that makeDialog() can build a
// fresh one inside the test body for every row.
enum class DialogKind { WithoutBottom, WithBottom };

// HideBottom() is for subclasses.
class BottomlessDialog : public CBaseDialogWithBottom {
public:
    using CBaseDialogWithBottom::HideBottom;
};

// The caller owns the dialog. Handing out the base pointer is enough for both kinds, since
// QObject's virtual destructor deletes the derived dialog correctly.
std::unique_ptr<CBaseDialog> makeDialog(DialogKind kind)
{
    if (kind == DialogKind::WithBottom)
        return std::make_unique<CBaseDialogWithBottom>();
    return std::make_unique<CBaseDialog>();
}

// Searches the whole tree below the dialog, not just its direct children, and gives null when
// nothing has the name. Tests of absence rely on that null.
QWidget* part(const QWidget& dialog, const char* name) { return dialog.findChild<QWidget*>(QLatin1String(name)); }

// A layout is a QObject too, so it can be found by name like a widget. Callers dereference the
// result directly, which makes this object name a precondition of theirs.
QGridLayout* innerGrid(const QWidget& dialog) { return dialog.findChild<QGridLayout*>(QStringLiteral("m_pGridBaseDialog")); }

// Returns false when the window is not exposed within Qt Test's default wait. Callers wrap the
// call in QVERIFY, so a failure is reported at their own line and ends their test.
bool showDialog(QWidget& dialog)
{
    dialog.show();
    return QTest::qWaitForWindowExposed(&dialog);
}

// QIcon has no comparison operator, so two icons are compared by the pixels they render at one
// fixed size.
QImage iconImage(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

}

// Lets QVariant hold the enum, which addColumn() and QFETCH need. The macro has to stand outside
// any namespace and before the first use of the type in a table.
Q_DECLARE_METATYPE(DialogKind)

class tst_CBaseDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buildsNamedTree_data();
    void buildsNamedTree();
    void framelessDialogOfFormSize_data();
    void framelessDialogOfFormSize();
    void closeButtonHiddenUntilAskedThenCloses();
    void titleWidgetsInCallOrderBeforeClose();
    void doubleClickOnTitleMaximisesWhenEnabled_data();
    void doubleClickOnTitleMaximisesWhenEnabled();
    void maskRoundsCornersAtEveryResize();
    void contentWindowFillsContentFrame();
    void contentWindowRefused_data();
    void contentWindowRefused();
    void keysAcceptOrKeepOpen_data();
    void keysAcceptOrKeepOpen();
    void bottomButtonsAcceptAndReject();
    void bottomButtonTexts();
    void hideBottomRenamesInnerWidget();
    void reConnectLeavesOnlyNewConnection();
};

void tst_CBaseDialog::buildsNamedTree_data()
{
    QTest::addColumn<DialogKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");

    // Adds one row per dialog kind for a widget that both kinds have, so a single call covers two
    // dialogs.
    const auto both = [](const char* name, const char* className, const char* parentName) {
        for (DialogKind kind : { DialogKind::WithoutBottom, DialogKind::WithBottom }) {
            const char* parent = parentName;
            // The inner widget has a different name in each kind, so an expected parent of
            // m_pNoBottomWidget turns into m_pWithBottomWidget for the second row. Other parents
            // stay as given: m_pDialogCloseBtn sits in m_pTitleWidget in both kinds.
            if (kind == DialogKind::WithBottom && qstrcmp(parentName, "m_pNoBottomWidget") == 0)
                parent = "m_pWithBottomWidget";
            // The kind is part of the row's tag, which keeps the two rows of one widget apart, as
            // in "with bottom m_pTitleWidget".
            QTest::addRow("%s %s", kind == DialogKind::WithBottom ? "with bottom" : "without bottom", name)
                << kind << QString::fromLatin1(name) << QString::fromLatin1(className) << QString::fromLatin1(parent);
        }
    };
    both("m_pTitleWidget", "kelui::TitleWidget", "m_pNoBottomWidget");
    both("m_pDialogCloseBtn", "QToolButton", "m_pTitleWidget");
    both("m_pContentFrame", "kelui::Frame", "m_pNoBottomWidget");
    // The inner widget's parent is the dialog itself, which is named CBaseDialogClass whichever of
    // the two classes was built.
    QTest::newRow("inner widget without bottom") << DialogKind::WithoutBottom << QStringLiteral("m_pNoBottomWidget") << QStringLiteral("QWidget")
                                                 << QStringLiteral("CBaseDialogClass");
    QTest::newRow("inner widget with bottom") << DialogKind::WithBottom << QStringLiteral("m_pWithBottomWidget") << QStringLiteral("QWidget")
                                              << QStringLiteral("CBaseDialogClass");
    QTest::newRow("bottom bar") << DialogKind::WithBottom << QStringLiteral("m_pBottomFrame") << QStringLiteral("kelui::Frame")
                                << QStringLiteral("m_pWithBottomWidget");
    for (const char* button : { "m_pLeftBtn", "m_pConfirmBtn", "m_pCancelBtn" })
        QTest::newRow(button) << DialogKind::WithBottom << QString::fromLatin1(button) << QStringLiteral("kelui::PushButton")
                              << QStringLiteral("m_pBottomFrame");
}

void tst_CBaseDialog::buildsNamedTree()
{
    QFETCH(DialogKind, kind);
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);

    const std::unique_ptr<CBaseDialog> dialog = makeDialog(kind);
    QCOMPARE(dialog->objectName(), QStringLiteral("CBaseDialogClass"));
    const QList<QWidget*> found = dialog->findChildren<QWidget*>(name);
    // Exactly one match rules out a duplicate name deeper in the tree, and it has to be checked
    // before first(), which must not be called on an empty list.
    QCOMPARE(found.size(), 1);
    // The meta-object names the most derived class that has Q_OBJECT, so this asks for the exact
    // class and would not accept a further subclass.
    QCOMPARE(QString::fromLatin1(found.first()->metaObject()->className()), className);
    QCOMPARE(found.first()->parentWidget()->objectName(), parentName);
}

void tst_CBaseDialog::framelessDialogOfFormSize_data()
{
    QTest::addColumn<DialogKind>("kind");
    QTest::addColumn<QSize>("size");

    QTest::newRow("without bottom") << DialogKind::WithoutBottom << QSize(425, 324);
    // The bottom form asks for 307 by 49; the dialog's minimum height keeps it at 150.
    QTest::newRow("with bottom") << DialogKind::WithBottom << QSize(307, 150);
}

// The dialog is never shown here, so the sizes compared are those it has straight after
// construction.
void tst_CBaseDialog::framelessDialogOfFormSize()
{
    QFETCH(DialogKind, kind);
    QFETCH(QSize, size);

    const std::unique_ptr<CBaseDialog> dialog = makeDialog(kind);
    // The mask strips the hint bits and leaves the window type. Comparing for equality matters
    // because Qt::Dialog shares a bit with Qt::Window, which a test of single flags could mistake
    // for it.
    QCOMPARE(dialog->windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(dialog->size(), size);
    QCOMPARE(dialog->minimumSize(), QSize(0, 150));
    // The content frame is in row 1 of the grid and the bottom bar in row 2. itemAtPosition()
    // gives null for an empty cell, which is what the dialog without a bar must show for row 2.
    QCOMPARE(innerGrid(*dialog)->itemAtPosition(1, 0)->widget(), dialog->GetSetUpUiWidget());
    if (kind == DialogKind::WithBottom)
        QCOMPARE(innerGrid(*dialog)->itemAtPosition(2, 0)->widget(), part(*dialog, "m_pBottomFrame"));
    else
        QVERIFY(!innerGrid(*dialog)->itemAtPosition(2, 0));
}

void tst_CBaseDialog::closeButtonHiddenUntilAskedThenCloses()
{
    CBaseDialog dialog;
    QVERIFY(showDialog(dialog));
    QToolButton* close = dialog.GetCloseBtn();
    QCOMPARE(close, part(dialog, "m_pDialogCloseBtn"));
    // isVisible() is false for any child of a hidden window, so this says something about the
    // button itself only because the dialog is already on screen.
    QVERIFY(!close->isVisible());
    QCOMPARE(iconImage(close->icon()), iconImage(dialog.style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, &dialog)));

    dialog.SetCloseBtnVisible(true);
    QVERIFY(close->isVisible());
    // The spy has to exist before the click, as it records only what is emitted after its
    // construction.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QVERIFY(rejected.isValid());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void tst_CBaseDialog::titleWidgetsInCallOrderBeforeClose()
{
    CBaseDialog dialog;
    dialog.SetTitle(QStringLiteral("Devices"));
    dialog.SetCloseBtnVisible(true);
    // Both buttons start without a parent. AddTitleWidget() puts them under the title widget, as
    // checked below, and from then on they are deleted along with it.
    auto* first = new QToolButton;
    auto* second = new QToolButton;
    dialog.AddTitleWidget(first);
    dialog.AddTitleWidget(second);
    // Showing the dialog activates its layouts. Before that the positions compared below would not
    // yet be meaningful.
    QVERIFY(showDialog(dialog));

    QCOMPARE(dialog.GetTitle(), QStringLiteral("Devices"));
    auto* title = dialog.findChild<kelui::TitleWidget*>(QStringLiteral("m_pTitleWidget"));
    QCOMPARE(first->parentWidget(), title);
    QCOMPARE(second->parentWidget(), title);
    const QWidget* titleText = part(dialog, "pTitleLabel");
    // QRect::right() is x + width - 1, so a strict comparison allows touching but no overlap: a
    // label at 10 with width 20 ends at 29, and its neighbour may start at 30.
    QVERIFY(titleText->geometry().right() < first->x());
    QVERIFY(first->geometry().right() < second->x());
    QVERIFY(second->geometry().right() < dialog.GetCloseBtn()->x());
}

void tst_CBaseDialog::doubleClickOnTitleMaximisesWhenEnabled_data()
{
    QTest::addColumn<bool>("enabled");

    QTest::newRow("off by default") << false;
    QTest::newRow("switched on") << true;
}

void tst_CBaseDialog::doubleClickOnTitleMaximisesWhenEnabled()
{
    QFETCH(bool, enabled);

    CBaseDialog dialog;
    if (enabled)
        dialog.SetTitleDoubleClickEnable(true);
    QVERIFY(showDialog(dialog));
    // Created after the dialog is exposed, so that size reports caused by showing it are not
    // counted as an effect of the double click.
    QSignalSpy changed(&dialog, &CBaseDialog::SignalWndSizeStatusChanged);
    QVERIFY(changed.isValid());

    QTest::mouseDClick(part(dialog, "m_pTitleWidget"), Qt::LeftButton);
    QCOMPARE(dialog.IsMaximized(&dialog), enabled);
    // With maximising enabled one report is the least expected, and further ones are accepted.
    // With it disabled not a single one may come.
    if (enabled)
        QVERIFY(changed.count() >= 1);
    else
        QCOMPARE(changed.count(), 0);
}

void tst_CBaseDialog::maskRoundsCornersAtEveryResize()
{
    CBaseDialog dialog;
    QVERIFY(showDialog(dialog));
    // The expected mask covers the whole dialog at its initial 425 by 324, with the corners
    // rounded by a radius of 2.
    QCOMPARE(dialog.mask(), kelui::RoundedRect(QRect(QPoint(0, 0), QSize(425, 324)), 2));

    dialog.resize(500, 260);
    // Polls while events are processed, because the new size may reach the dialog only through the
    // event loop.
    QTRY_COMPARE(dialog.mask(), kelui::RoundedRect(QRect(0, 0, 500, 260), 2));
    // The corner pixel is cut off, while the point two pixels in from both edges belongs to the
    // window again.
    QVERIFY(!dialog.mask().contains(QPoint(0, 0)));
    QVERIFY(dialog.mask().contains(QPoint(2, 2)));
}

void tst_CBaseDialog::contentWindowFillsContentFrame()
{
    CBaseDialog dialog;
    QWidget* frame = dialog.GetSetUpUiWidget();
    QCOMPARE(frame, part(dialog, "m_pContentFrame"));
    // The label is created as a child of the content frame because SetContentWnd() refuses a
    // widget with another parent.
    auto* content = new QLabel(QStringLiteral("content"), frame);
    dialog.SetContentWnd(content);
    QVERIFY(showDialog(dialog));

    QCOMPARE(frame->layout()->indexOf(content), 0);
    // A child's geometry is given in its parent's coordinates, so equality with rect() means the
    // content covers the frame with no margin on any side.
    QCOMPARE(content->geometry(), frame->rect());
}

void tst_CBaseDialog::contentWindowRefused_data()
{
    QTest::addColumn<QString>("refusal");
    QTest::addColumn<QString>("warning");

    QTest::newRow("null") << QStringLiteral("null") << QStringLiteral("CBaseDialog::SetContentWnd: Attempt to insert null QWidget");
    QTest::newRow("not a child of the content frame") << QStringLiteral("other parent")
                                                      << QStringLiteral("CBaseDialog::SetContentWnd: The widget is not a child of the content frame");
    QTest::newRow("second call") << QStringLiteral("second") << QStringLiteral("CBaseDialog::SetContentWnd: The content frame already has its content");
}

void tst_CBaseDialog::contentWindowRefused()
{
    QFETCH(QString, refusal);
    QFETCH(QString, warning);

    CBaseDialog dialog;
    QWidget* frame = dialog.GetSetUpUiWidget();
    // Parent for the widget that belongs elsewhere. It deletes that label when the test ends,
    // since the refusing dialog never takes it over.
    QWidget elsewhere;
    QWidget* first = nullptr;
    // Stays null in the "null" row, where null is the very argument to be refused.
    QWidget* refused = nullptr;
    if (refusal == QLatin1String("other parent")) {
        refused = new QLabel(&elsewhere);
    } else if (refusal == QLatin1String("second")) {
        first = new QLabel(frame);
        dialog.SetContentWnd(first);
        refused = new QLabel(frame);
    }

    // Must be set up before the call. Qt Test then swallows the warning, and fails the test if it
    // never comes.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    dialog.SetContentWnd(refused);

    // A refusal must leave the widget under the parent it had.
    if (refused)
        QCOMPARE(refused->parentWidget(), refusal == QLatin1String("second") ? frame : &elsewhere);
    // The frame may have no layout as long as no content was accepted, and that counts as zero
    // items. In the "second" row the first widget must remain the single item.
    QCOMPARE(frame->layout() ? frame->layout()->count() : 0, first ? 1 : 0);
    if (first)
        QCOMPARE(frame->layout()->indexOf(first), 0);
}

void tst_CBaseDialog::keysAcceptOrKeepOpen_data()
{
    QTest::addColumn<DialogKind>("kind");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<bool>("confirmVisible");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("accepted");

    const QVector<QPair<const char*, Qt::Key>> keys = {
        { "Escape", Qt::Key_Escape },
        { "Return", Qt::Key_Return },
        { "Enter", Qt::Key_Enter },
        { "Select", Qt::Key_Select },
    };
    // An empty focus leaves it where showing the dialog put it.
    const QString cancel = QStringLiteral("m_pCancelBtn");
    const QString left = QStringLiteral("m_pLeftBtn");
    // Gives six rows for each of the four keys, 24 in all.
    for (const auto& key : keys) {
        // Escape is expected to leave the dialog open in all its rows. The other three keys accept
        // only where a confirm button exists and is shown.
        const bool confirms = key.second != Qt::Key_Escape;
        QTest::addRow("without bottom, %s", key.first) << DialogKind::WithoutBottom << key.second << false << QString() << false;
        QTest::addRow("with bottom, %s, confirm shown", key.first) << DialogKind::WithBottom << key.second << true << QString() << confirms;
        QTest::addRow("with bottom, %s, confirm hidden", key.first) << DialogKind::WithBottom << key.second << false << QString() << false;
        // Even with the focus on Cancel these keys must confirm, so the outcome depends on whether
        // the confirm button is shown and not on the focused button.
        QTest::addRow("with bottom, %s on cancel, confirm shown", key.first) << DialogKind::WithBottom << key.second << true << cancel << confirms;
        QTest::addRow("with bottom, %s on cancel, confirm hidden", key.first) << DialogKind::WithBottom << key.second << false << cancel << false;
        QTest::addRow("with bottom, %s on left button, confirm hidden", key.first) << DialogKind::WithBottom << key.second << false << left << false;
    }
}

void tst_CBaseDialog::keysAcceptOrKeepOpen()
{
    QFETCH(DialogKind, kind);
    QFETCH(Qt::Key, key);
    QFETCH(bool, confirmVisible);
    QFETCH(QString, focus);
    QFETCH(bool, accepted);

    const std::unique_ptr<CBaseDialog> dialog = makeDialog(kind);
    // The cast gives null for the dialog without a bar, so confirmVisible has no effect in those
    // rows.
    if (auto* withBottom = qobject_cast<CBaseDialogWithBottom*>(dialog.get())) {
        withBottom->SetConfirmBtnVisible(confirmVisible);
        // The left button is shown just for the rows that focus it, because a hidden widget cannot
        // receive the focus.
        withBottom->SetLeftBtnVisible(focus == QLatin1String("m_pLeftBtn"));
    }
    QVERIFY(showDialog(*dialog));
    // QApplication::focusWidget() is null as long as no window of the application is active, so
    // activation has to come before the focus is set or read.
    QApplication::setActiveWindow(dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    if (!focus.isEmpty()) {
        QWidget* target = part(*dialog, focus.toLatin1().constData());
        target->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), target);
    }
    // QDialog emits finished() for accepting and for rejecting alike, so a count of zero proves
    // that neither happened.
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    QVERIFY(finished.isValid());

    // To the focused widget, as a keyboard sends it; without a text: QTest knows no character for Select.
    QWidget* receiver = QApplication::focusWidget() ? QApplication::focusWidget() : dialog.get();
    QTest::sendKeyEvent(QTest::Click, receiver, key, QString(), Qt::NoModifier);

    if (accepted) {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        QVERIFY(!dialog->isVisible());
    } else {
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog->isVisible());
    }
}

void tst_CBaseDialog::bottomButtonsAcceptAndReject()
{
    CBaseDialogWithBottom dialog;
    QVERIFY(showDialog(dialog));
    QVERIFY(!dialog.GetLeftBtn()->isVisible());
    QVERIFY(dialog.GetConfirmBtn()->isVisible());
    QVERIFY(dialog.GetCancelBtn()->isVisible());
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);

    // Accepting hides the dialog, which is why it is shown again before Cancel is clicked. The
    // spies keep counting across both rounds, so the accepted count must still be 1 at the end.
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(rejected.count(), 0);

    QVERIFY(showDialog(dialog));
    QTest::mouseClick(dialog.GetCancelBtn(), Qt::LeftButton);
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(rejected.count(), 1);
}

void tst_CBaseDialog::bottomButtonTexts()
{
    CBaseDialogWithBottom dialog;
    QCOMPARE(dialog.GetLeftBtn()->text(), QStringLiteral("Online Devices"));
    QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Confirm"));
    QCOMPARE(dialog.GetCancelBtn()->text(), QStringLiteral("Cancel"));

    dialog.SetYesAndNoText();
    QCOMPARE(dialog.GetConfirmBtn()->text(), QStringLiteral("Yes"));
    QCOMPARE(dialog.GetCancelBtn()->text(), QStringLiteral("No"));
}

void tst_CBaseDialog::hideBottomRenamesInnerWidget()
{
    BottomlessDialog dialog;
    QVERIFY(showDialog(dialog));
    dialog.HideBottom();

    QVERIFY(part(dialog, "m_pNoBottomWidget"));
    QVERIFY(!part(dialog, "m_pWithBottomWidget"));
    // The bar is hidden, not deleted: part() still finds it.
    QVERIFY(!part(dialog, "m_pBottomFrame")->isVisible());
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // Return must now leave the dialog open, just as in a dialog built without a bar, although the
    // confirm button still exists inside the hidden one.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
}

void tst_CBaseDialog::reConnectLeavesOnlyNewConnection()
{
    CBaseDialogWithBottom dialog;
    QVERIFY(showDialog(dialog));
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    QSignalSpy rejected(&dialog, &QDialog::rejected);

    // Twice: the second call also removes the first one's connection.
    QVERIFY(CBaseDialogWithBottom::ReConnect(dialog.GetConfirmBtn(), SIGNAL(clicked()), &dialog, SLOT(reject()), Qt::DirectConnection));
    QVERIFY(CBaseDialogWithBottom::ReConnect(dialog.GetConfirmBtn(), SIGNAL(clicked()), &dialog, SLOT(reject()), Qt::DirectConnection));
    QTest::mouseClick(dialog.GetConfirmBtn(), Qt::LeftButton);

    // Zero accepts show that the button's built-in connection is gone as well. The direct
    // connection ran reject() inside the click, so the counts are final here.
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(rejected.count(), 1);
}

// The .moc file has to be included after the class, because a class with Q_OBJECT in a .cpp file
// has its meta-object code compiled in this same unit.
QTEST_MAIN(tst_CBaseDialog)
#include "tst_CBaseDialog.moc"
