// The toolkit's frameless windows on a real X server, with the skin, as a user sees them: where no
// compositing manager runs, none of their pixels may be left to the server, which shows a
// translucent window's see-through parts black.

#include "CommonSkinLoading.h"
#include "X11Desktop.h"

#include "Dialogs/ChaseDialog.h"
#include "Dialogs/DialogAbout.h"
#include "MainWindow/ToolMainWindow.h"
#include "MenuBar/PlaneMenu.h"
#include "PublicControlFunc.h"

#include <QtTest>

#include <memory>

namespace {

enum class Window { PlaneMenu, ToolMainWindowAboutMenu, BusyImageDialog };

// The window to look at and what keeps it alive (the window itself, or the window it belongs to).
struct ShownWindow {
    std::unique_ptr<QObject> owner;
    QWidget* window = nullptr;
};

ShownWindow makeWindow(Window which)
{
    switch (which) {
    case Window::PlaneMenu: {
        auto menu = std::make_unique<kelui::PlaneMenu>();
        menu->addAction(QStringLiteral("Settings"));
        menu->addAction(QStringLiteral("About"));
        QWidget* window = menu.get();
        return { std::move(menu), window };
    }
    case Window::ToolMainWindowAboutMenu: {
        auto mainWindow = std::make_unique<kelui::ToolMainWindow>();
        mainWindow->setAboutDialog(new kelui::DialogAbout(mainWindow.get()));
        QWidget* window = mainWindow->aboutMenu();
        return { std::move(mainWindow), window };
    }
    case Window::BusyImageDialog: {
        auto dialog = std::make_unique<kelui::ChaseImageDialog>();
        QWidget* window = dialog.get();
        return { std::move(dialog), window };
    }
    }
    return {};
}

}

Q_DECLARE_METATYPE(Window)

class tst_ToolkitWindowsOnX11 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opaqueWithoutACompositor_data() { windows(); }
    void opaqueWithoutACompositor();
    void translucentWithACompositor_data() { windows(); }
    void translucentWithACompositor();

private:
    static void windows();
};

void tst_ToolkitWindowsOnX11::initTestCase()
{
    QVERIFY(QX11Info::isPlatformX11());
    QVERIFY2(!compositing(), "the display runs a compositing manager");
    QVERIFY(loadCommonSkin());
}

void tst_ToolkitWindowsOnX11::windows()
{
    QTest::addColumn<Window>("which");
    // The skin's colour of the window's outer edge.
    QTest::addColumn<QColor>("frame");
    // Whether the skin rounds the window's corners where it can be translucent.
    QTest::addColumn<bool>("rounded");

    QTest::newRow("plane menu") << Window::PlaneMenu << QColor(0xD0, 0xD5, 0xDD) << true;
    QTest::newRow("tool main window's about menu") << Window::ToolMainWindowAboutMenu << QColor(0xD0, 0xD5, 0xDD) << false;
    QTest::newRow("busy image dialog") << Window::BusyImageDialog << QColor(0x9A, 0xA4, 0xB2) << false;
}

// Over a window of another colour, the window shows on the screen as it paints itself, corners
// and all in the colour of its frame.
void tst_ToolkitWindowsOnX11::opaqueWithoutACompositor()
{
    QFETCH(Window, which);
    QFETCH(QColor, frame);

    QVERIFY(!kelui::translucentWindowsShow());
    const ShownWindow shown = makeWindow(which);
    QCOMPARE(shown.window->property("opaqueWindow"), QVariant(true));
    checkShownOpaque(shown.window, frame);
}

// Where a compositing manager draws the desktop, the window keeps its see-through ground, and the
// skin its rounded corners.
void tst_ToolkitWindowsOnX11::translucentWithACompositor()
{
    QFETCH(Window, which);
    QFETCH(bool, rounded);

    const CompositorSelection selection;
    QTRY_VERIFY(compositing());
    QVERIFY(kelui::translucentWindowsShow());
    const ShownWindow shown = makeWindow(which);
    QCOMPARE(shown.window->property("opaqueWindow"), QVariant(false));
    checkShownTranslucent(shown.window, rounded);
}

QTEST_MAIN(tst_ToolkitWindowsOnX11)
#include "tst_ToolkitWindowsOnX11.moc"
