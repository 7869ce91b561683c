/*
 * Builds the test rows for dialogs, notification windows, main windows and title bars. Factories
 * create the subject in a Case and show it where its input needs that; helpers such as
 * baseDialogDrives() and fancyTitleDrives() add the drives that related classes share, and the
 * chains after them add what is special to one class. Notifications differ: a static call creates
 * them, so the factory has to search for the window afterwards. dialogAndWindowRows() joins the
 * three builders.
 */
#include "Drives.h"
#include "Rows.h"

#include "Dialogs/BaseDialog.h"
#include "Dialogs/ChaseDialog.h"
#include "Dialogs/DialogAbout.h"
#include "Dialogs/SnapShotDialog.h"
#include "Dialogs/WarnDlg.h"
#include "MainWindow/EdgeResizer.h"
#include "MainWindow/MainWindow.h"
#include "MainWindow/SplashScreen.h"
#include "MainWindow/ToolMainWindow.h"
#include "MenuBar/PlaneMenu.h"
#include "Print/PrintCaptureDialog.h"
#include "Print/PrintManager.h"
#include "Progress/Progress.h"
#include "Progress/ProgressBar.h"
#include "Title/BaseTitle.h"
#include "Title/FancyTitle.h"
#include "Title/TitleLabel.h"
#include "Title/TitleWidget.h"
#include "Title/WindowTitle.h"

#include <QImage>
#include <QTextEdit>

namespace signalharness {

namespace {

    using namespace kelui;

    // Returns a factory for dialogs that need nothing but a parent. The window is shown first and
    // the dialog on top of it. Dialogs with further constructor arguments or a state to set write
    // their own factory below.
    template <typename T> std::function<T*(Case&)> dialogOfWindow()
    {
        return [](Case& c) {
            auto* dialog = new T(c.window());
            c.show();
            dialog->show();
            return dialog;
        };
    }

    // The notification window is one for the process: the case finds it and deletes it with itself.
    template <typename T> T* notification(Case& c)
    {
        // The static call that shows the notification gives no pointer to use here, so the window
        // is looked up among the application's widgets. Null is returned if there is none.
        for (QWidget* widget : QApplication::allWidgets()) {
            // Comparing meta-objects asks for exactly this class, so a subclass does not match,
            // and the static_cast below is sound.
            if (widget->metaObject() == &T::staticMetaObject) {
                c.keep(widget);
                return static_cast<T*>(widget);
            }
        }
        return nullptr;
    }

    // The reason shared by the cancel drives below: with the dialog deleted inside the signal,
    // done() would go on to emit from an object that is gone.
    const char* const fromRejected = "forwarded from QDialog's rejected(), after which QDialog::done() emits finished() on the dialog";

    // Rows for the dialogs. Those built on the common dialog drives come first, then the about
    // dialog and the two notification windows, which have their own set-up.
    QVector<Row> dialogRows()
    {
        RowOf<BaseDialog> base(dialogOfWindow<BaseDialog>());
        // The child is named by a function and not by a pointer, so it is fetched from whichever
        // dialog the row is working on.
        baseDialogDrives(base).child("setup widget", [](BaseDialog* dialog) { return dialog->getSetupUiWidget(); }).probe([](BaseDialog* dialog) {
            dialog->isEnabledMinConnection();
            dialog->getSetupUiWidget();
            dialog->toplevelContentsMargins();
        });

        RowOf<ChaseDialog> chase([](Case& c) {
            auto* dialog = new ChaseDialog(c.window(), QString(), QStringLiteral("Working"), true);
            c.show();
            dialog->show();
            return dialog;
        });
        // reject() is what Escape calls in a QDialog, so this covers cancelling without a button.
        // The button is a separate route below and needs its own reason, since noDeletionDuring()
        // follows the route it speaks of.
        baseDialogDrives(chase).drive("SignalCancel()", [](Case&, ChaseDialog* dialog) { dialog->reject(); }).noDeletionDuring(fromRejected);
        chase.via("SignalCancel()", "its cancel button", [](Case&, ChaseDialog* dialog) { clickPart(dialog, QStringLiteral("btnCancel")); })
            .noDeletionDuring(fromRejected);

        RowOf<ChaseImageDialog> chaseImage([](Case& c) {
            auto* dialog = new ChaseImageDialog(c.window(), QString(), QStringLiteral("Working"));
            c.show();
            dialog->show();
            return dialog;
        });
        baseDialogDrives(chaseImage).drive("SignalCancel()", [](Case&, ChaseImageDialog* dialog) { dialog->reject(); }).noDeletionDuring(fromRejected);

        RowOf<Progress> progress(dialogOfWindow<Progress>());
        baseDialogDrives(progress).drive("SignalCancel()", [](Case&, Progress* dialog) { dialog->reject(); }).noDeletionDuring(fromRejected);

        RowOf<SnapShotDialog> snapshot([](Case& c) {
            // Both images are written before the dialog is made, so the paths lead to real files.
            // Their pixels are left unset, as the row needs a change of file and not a certain
            // picture.
            QImage(16, 12, QImage::Format_RGB32).save(c.file(QStringLiteral("first.png")));
            QImage(16, 12, QImage::Format_RGB32).save(c.file(QStringLiteral("second.png")));
            auto* dialog = new SnapShotDialog(c.window());
            // Starting on the first file makes the later switch to the second a real change of
            // preview.
            dialog->SetSnapFile(c.file(QStringLiteral("first.png")));
            c.show();
            dialog->show();
            return dialog;
        });
        baseDialogDrives(snapshot).drive(
            "SignalPreviewChanged(QString)", [](Case& c, SnapShotDialog* dialog) { dialog->SetSnapFile(c.file(QStringLiteral("second.png"))); });

        RowOf<WarningDlg> warning([](Case& c) {
            auto* dialog = new WarningDlg(c.window(), true);
            c.show();
            dialog->show();
            return dialog;
        });
        baseDialogDrives(warning);

        RowOf<PrintCaptureDialog> print(dialogOfWindow<PrintCaptureDialog>());
        baseDialogDrives(print).probe([](PrintCaptureDialog* dialog) { dialog->getNameBackgroundColor(); });

        // The dialog itself is not shown here. The buttons are looked for in its content widget,
        // which is also the row's child.
        RowOf<DialogAbout> about([](Case& c) {
            auto* about = new DialogAbout(c.window());
            about->SetNameValue(QStringLiteral("Tool"));
            c.show();
            return about;
        });
        about.drive("siganlBtn1Clicked()", [](Case&, DialogAbout* about) { clickPart(about->getContentWidget(), QStringLiteral("aboutbtn1")); })
            .drive("siganlBtn2Clicked()", [](Case&, DialogAbout* about) { clickPart(about->getContentWidget(), QStringLiteral("aboutbtn2")); })
            .drive("signalConerBtnClicked()", [](Case&, DialogAbout* about) { clickPart(about->getContentWidget(), QStringLiteral("m_conerBtn")); })
            .child("content widget", [](DialogAbout* about) { return about->getContentWidget(); })
            .probe([](DialogAbout* about) { about->getContentWidget(); });

        // The static call puts up the first notice, and the search that follows must come after
        // it, or there would be no window to find.
        RowOf<InformationDlg> information([](Case& c) {
            InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("First notice"), c.window());
            return notification<InformationDlg>(c);
        });
        information.unparented();
        // Some drives leave their dialog argument unnamed: the static function reaches the single
        // window by itself, and a further notice goes into the one already there.
        information
            .drive("SignalPageChanged()",
                [](Case& c, InformationDlg*) {
                    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Second notice"), c.window(), false, false, true);
                })
            .via("SignalPageChanged()", "its last page button",
                [](Case& c, InformationDlg* dialog) {
                    // A second notice is added first, so that there is another page for the button
                    // to go to.
                    InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Second notice"), c.window());
                    clickPart(dialog, QStringLiteral("pLastPageBtn"));
                })
            .drive("SignalReStartTime()",
                [](Case& c, InformationDlg*) { InformationDlg::ShowInformationAtScreenRightBottom(QStringLiteral("Another notice"), c.window()); })
            .via("SignalReStartTime()", "its close timer with the pointer over it", [](Case&, InformationDlg* dialog) {
                // Its close timer starts once the queued restart has run.
                settle();
                // Cursor positions are global, hence the mapping from the dialog's own centre.
                // This moves the real pointer of the session, so other pointer use during the run
                // can disturb the row.
                QCursor::setPos(dialog->mapToGlobal(dialog->rect().center()));
                tick(dialog);
            });
        information.probe([](InformationDlg* dialog) {
            dialog->GetInfoStayNum();
            InformationDlg::IsShown();
        });

        // Works like the information row, but is given a file path in place of a text. The row
        // writes no image at that path.
        RowOf<SnapshotInfoWnd> snapshotInfo([](Case& c) {
            SnapshotInfoWnd::ShowInformationAtScreenRightBottom(c.file(QStringLiteral("shot.png")), c.window());
            return notification<SnapshotInfoWnd>(c);
        });
        snapshotInfo.unparented();
        // The page signal is asked for through the home button, and the restart by showing a
        // second path.
        snapshotInfo.drive("SignalPageChanged()", [](Case&, SnapshotInfoWnd* window) { clickPart(window, QStringLiteral("pHomePageBtn")); })
            .drive("SignalReStartTime()",
                [](Case& c, SnapshotInfoWnd*) { SnapshotInfoWnd::ShowInformationAtScreenRightBottom(c.file(QStringLiteral("other.png")), c.window()); });

        // Rows with little to add are made in place. The print manager is given the keeper and not
        // the window, and has a probe but no drives.
        return {
            base,
            chase,
            chaseImage,
            progress,
            RowOf<ProgressBar>([](Case& c) { return new ProgressBar(c.window()); }),
            snapshot,
            warning,
            print,
            RowOf<PrintManager>([](Case& c) { return new PrintManager(c.keeper()); }).probe([](PrintManager* manager) { manager->printer(); }),
            about,
            information,
            snapshotInfo,
        };
    }

    // Rows for the window classes. None of them has a drive here; they are made, probed and, where
    // they use another object, tied to it by refer().
    QVector<Row> windowRows()
    {
        RowOf<EdgeResizer> resizer([](Case& c) {
            // The resizer works on a widget that must exist first. It is reported under the label
            // that refers() repeats below.
            auto* framed = new QWidget(c.window());
            c.refer("widget", framed);
            return new EdgeResizer(framed);
        });
        resizer.refers({ "widget" }).probe([](EdgeResizer* resizer) {
            resizer->isMovingEnabled();
            resizer->isResizingEnabled();
        });
        RowOf<ToolMainWindow> toolWindow([](Case& c) {
            // Qt::Window makes it a top-level window even though it has a parent, so it is still
            // deleted along with that parent.
            auto* window = new ToolMainWindow(c.window(), Qt::Window);
            // Given to the keeper and not to the tool window, so the dialog is an object the
            // window refers to and does not own as a child.
            auto* about = new DialogAbout(c.keeper());
            window->setAboutDialog(about);
            c.refer("about dialog", about);
            return window;
        });
        toolWindow.refers({ "about dialog" }).child("setup widget", [](ToolMainWindow* window) { return window->getSetupUiWidget(); });
        toolWindow.probe([](ToolMainWindow* window) {
            window->aboutDialog();
            window->aboutMenu();
            window->getSetupUiWidget();
            window->covered();
        });
        return {
            resizer,
            RowOf<MainWindow>([](Case& c) { return new MainWindow(c.window(), Qt::Window); }).probe([](MainWindow* window) { window->covered(); }),
            RowOf<SplashScreen>([](Case& c) { return new SplashScreen(c.window(), QPixmap(32, 32)); }),
            toolWindow,
        };
    }

    // Rows for the title bars, from the plain one to the full window title. Sizes are set before
    // showing, so that the mouse input has a real area to land on.
    QVector<Row> titleRows()
    {
        RowOf<FancyTitle> fancy([](Case& c) {
            auto* title = new FancyTitle(c.window());
            title->resize(300, 30);
            c.show();
            return title;
        });
        fancyTitleDrives(fancy);

        RowOf<BaseTitle> base([](Case& c) {
            auto* title = new BaseTitle(c.window());
            title->resize(300, 30);
            c.show();
            return title;
        });
        // The show flags are set to the opposite of their present value, so there is a change to
        // signal whatever the default is: a button shown is hidden, and a hidden one shown.
        fancyTitleDrives(base)
            .drive("signalAppButtonShowChanged(bool)", [](Case&, BaseTitle* title) { title->setAppButtonShow(!title->appButtonShow()); })
            .drive("signalOptionButtonShowChanged(bool)", [](Case&, BaseTitle* title) { title->setOptionButtonShow(!title->optionButtonShow()); })
            .drive("signalMinButtonShowChanged(bool)", [](Case&, BaseTitle* title) { title->setMinButtonShow(!title->minButtonShow()); })
            .drive("signalMaxButtonShowChanged(bool)", [](Case&, BaseTitle* title) { title->setMaxButtonShow(!title->maxButtonShow()); })
            .drive("signalCloseButtonShowChanged(bool)", [](Case&, BaseTitle* title) { title->setCloseButtonShow(!title->closeButtonShow()); })
            .drive("signalTitleChanged(QString)", [](Case&, BaseTitle* title) { title->setTitle(QStringLiteral("Devices")); })
            .drive("signalAppButtonClicked()", [](Case&, BaseTitle* title) { clickPart(title, QStringLiteral("btnApp")); })
            .drive("signalOptionButtonClicked()", [](Case&, BaseTitle* title) { clickPart(title, QStringLiteral("btnOption")); })
            .drive("signalMinButtonClicked()", [](Case&, BaseTitle* title) { clickPart(title, QStringLiteral("btnMin")); })
            .drive("signalMaxButtonClicked()", [](Case&, BaseTitle* title) { clickPart(title, QStringLiteral("btnMax")); })
            .drive("signalCloseButtonClicked()", [](Case&, BaseTitle* title) { clickPart(title, QStringLiteral("btnClose")); })
            .probe([](BaseTitle* title) {
                title->title();
                title->minButtonShow();
            });

        RowOf<TitleWidget> titleWidget([](Case& c) {
            auto* title = new TitleWidget(c.window());
            title->SetTitle(QStringLiteral("Devices"));
            c.show();
            return title;
        });
        // Needs no drives beyond the shared ones; the title set in the factory gives the probe a
        // text to read.
        fancyTitleDrives(titleWidget).probe([](TitleWidget* title) { title->GetTitle(); });

        RowOf<WindowTitle> windowTitle([](Case& c) {
            auto* title = new WindowTitle(c.window());
            title->setAppTitle(QStringLiteral("Devices"));
            title->resize(400, 35);
            c.show();
            return title;
        });
        // The double click is a further route to a signal for which this chain has no drive. The
        // title's own buttons are fetched by enum value, so a renamed one fails to compile, unlike
        // the string names used for the base title.
        fancyTitleDrives(windowTitle)
            .via("SignalWndSizeStatusChanged()", "a double click", [](Case&, WindowTitle* title) { doubleClick(title); })
            .drive("signalCloseApp()", [](Case&, WindowTitle* title) { trigger(title->windowTitleButton(WindowTitle::TitleCloseButton)); })
            .drive("signalSystemMenu()", [](Case&, WindowTitle* title) { trigger(title->windowTitleButton(WindowTitle::TitleSystemMenuButton)); })
            .probe([](WindowTitle* title) {
                title->customButtons();
                title->customLayout();
                title->windowTitleButton(WindowTitle::TitleMaximizeButton);
            });

        return {
            fancy,
            base,
            titleWidget,
            windowTitle,
            RowOf<TitleLabel>([](Case& c) { return new TitleLabel(c.window()); }).probe([](TitleLabel* label) { label->GetTitleText(); }),
        };
    }

}

// Joins dialogs, windows and titles in that order. The builders are local to this file, so a row
// left out of their lists is not reached from elsewhere.
QVector<Row> dialogAndWindowRows() { return dialogRows() + windowRows() + titleRows(); }

}
