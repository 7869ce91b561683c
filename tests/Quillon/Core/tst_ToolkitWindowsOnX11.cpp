// The toolkit's frameless windows on a real X server, with the skin, as a user sees them, with and
// without a compositing manager.

#include "CommonSkinLoading.h"
#include "X11Desktop.h"

#include "Dialogs/ChaseDialog.h"
#include "Dialogs/DialogAbout.h"
#include "MainWindow/ToolMainWindow.h"
#include "MenuBar/PlaneMenu.h"

#include <QtTest>

// Both tests run over the rows of windows() and differ in whether a compositing manager is
// present.
class tst_ToolkitWindowsOnX11 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opaqueWithoutACompositor_data() { windows(); }
    void opaqueWithoutACompositor() { checkOpaqueWithoutACompositor(); }
    void translucentWithACompositor_data() { windows(); }
    void translucentWithACompositor() { checkTranslucentWithACompositor(); }

private:
    static void windows();
};

void tst_ToolkitWindowsOnX11::initTestCase()
{
    QVERIFY(QX11Info::isPlatformX11());
    // A manager already running would spoil the test without a compositor. A failure here keeps
    // the other tests from running.
    QVERIFY2(!compositing(), "the display runs a compositing manager");
    QVERIFY(loadCommonSkin());
}

void tst_ToolkitWindowsOnX11::windows()
{
    addWindowColumns();
    // The makers build their windows when called, not while the rows are listed. The raw pointer
    // is taken before std::move() empties the owner.
    const WindowMaker planeMenu = [] {
        auto menu = std::make_unique<kelui::PlaneMenu>();
        menu->addAction(QStringLiteral("Settings"));
        menu->addAction(QStringLiteral("About"));
        QWidget* window = menu.get();
        return ShownWindow { std::move(menu), window };
    };
    const WindowMaker aboutMenu = [] {
        auto mainWindow = std::make_unique<kelui::ToolMainWindow>();
        mainWindow->setAboutDialog(new kelui::DialogAbout(mainWindow.get()));
        // The window to look at is the menu, but the main window is what gets handed over as
        // owner, since the menu comes from it.
        QWidget* window = mainWindow->aboutMenu();
        return ShownWindow { std::move(mainWindow), window };
    };
    const WindowMaker busyImageDialog = [] {
        auto dialog = std::make_unique<kelui::ChaseImageDialog>();
        QWidget* window = dialog.get();
        return ShownWindow { std::move(dialog), window };
    };

    // The cells follow the columns that addWindowColumns() has set up: maker, colour, flag.
    QTest::newRow("plane menu") << planeMenu << QColor(0xD0, 0xD5, 0xDD) << true;
    QTest::newRow("tool main window's about menu") << aboutMenu << QColor(0xD0, 0xD5, 0xDD) << false;
    QTest::newRow("busy image dialog") << busyImageDialog << QColor(0x9A, 0xA4, 0xB2) << false;
}

QTEST_MAIN(tst_ToolkitWindowsOnX11)
#include "tst_ToolkitWindowsOnX11.moc"
