// The tool's frameless windows on a real X server, with the skin, as a user sees them: where no
// compositing manager runs, none of their pixels may be left to the server, which shows a
// translucent window's see-through parts black.

#include "RunFolderCopy.h"
#include "X11Desktop.h"

#include "ShadowMenu.h"
#include "ToolsApplication.h"
#include "VessaToolMainPage.h"
#include "WarningDialog.h"

#include "Dialogs/BaseDialog.h"
#include "PublicControlFunc.h"

#include <QtTest>

#include <QStyleFactory>
#include <QTemporaryDir>

#include <memory>

using VessaTool::WarningDialog;

namespace {

enum class Window { MessageToast, ShadowMenu, AboutMenu };

// Keeps a toast open while it is looked at: it closes itself at its first timer event.
class KeepOpen : public QObject {
public:
    explicit KeepOpen(QObject* toast)
        : QObject(toast)
    {
        toast->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

// The window to look at and what keeps it alive (the window itself, or the window it belongs to).
struct ShownWindow {
    std::unique_ptr<QObject> owner;
    QWidget* window = nullptr;
};

ShownWindow makeWindow(Window which)
{
    switch (which) {
    case Window::MessageToast: {
        auto toast = std::make_unique<WarningDialog>(WarningDialog::Error, QStringLiteral("Please select a device."), nullptr);
        new KeepOpen(toast.get());
        QWidget* window = toast.get();
        return { std::move(toast), window };
    }
    case Window::ShadowMenu: {
        auto menu = std::make_unique<kelui::ShadowMenu>(nullptr);
        menu->addAction(QStringLiteral("Open"));
        menu->addAction(QStringLiteral("Export"));
        QWidget* window = menu.get();
        return { std::move(menu), window };
    }
    case Window::AboutMenu: {
        auto mainPage = std::make_unique<VessaTool::VessaToolMainPage>();
        QWidget* window = mainPage->findChild<QMenu*>(QStringLiteral("aboutMenu"));
        return { std::move(mainPage), window };
    }
    }
    return {};
}

}

Q_DECLARE_METATYPE(Window)

class tst_ToolWindowsOnX11 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void opaqueWithoutACompositor_data() { windows(); }
    void opaqueWithoutACompositor();
    void translucentWithACompositor_data() { windows(); }
    void translucentWithACompositor();

private:
    static void windows();

    QTemporaryDir m_runFolder;
    QStringList m_notices;
};

void tst_ToolWindowsOnX11::initTestCase()
{
    QVERIFY(QX11Info::isPlatformX11());
    QVERIFY2(!compositing(), "the display runs a compositing manager");
    QVERIFY(m_runFolder.isValid());
    QVERIFY(copyRunFolder(m_runFolder.path()));
    kelui::SetTargetPath(m_runFolder.path());
    auto* app = static_cast<kel::ToolsApplication*>(qApp);
    app->setDefaultFont();
    QTest::ignoreMessage(QtWarningMsg, "[Tool]LoadSkin = CommonSkin Success");
    app->loadSkin();
    QCoreApplication::addLibraryPath(QDir(m_runFolder.path()).filePath(QStringLiteral("plugins")));
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("CommonStyle"), Qt::CaseInsensitive));
    app->loadStyle();
    // The main window reports a refused discovery start in a modal notice.
    kel::ToolsApplication::setNoticeHandler([this](kelui::BaseDialog& notice) {
        m_notices << notice.objectName();
        return int(QDialog::Rejected);
    });
}

void tst_ToolWindowsOnX11::cleanupTestCase()
{
    kel::ToolsApplication::setNoticeHandler(kel::ToolsApplication::NoticeHandler());
    QCOMPARE(m_notices, QStringList());
}

void tst_ToolWindowsOnX11::windows()
{
    QTest::addColumn<Window>("which");
    // The skin's colour of the window's outer edge.
    QTest::addColumn<QColor>("frame");
    // Whether the skin rounds the window's corners where it can be translucent.
    QTest::addColumn<bool>("rounded");

    QTest::newRow("message toast") << Window::MessageToast << QColor(0xC4, 0xCB, 0xD5) << true;
    QTest::newRow("shadow menu") << Window::ShadowMenu << QColor(0xD0, 0xD5, 0xDD) << true;
    QTest::newRow("main window's about menu") << Window::AboutMenu << QColor(0xD0, 0xD5, 0xDD) << false;
}

// Over a window of another colour, the window shows on the screen as it paints itself, corners
// and all in the colour of its frame.
void tst_ToolWindowsOnX11::opaqueWithoutACompositor()
{
    QFETCH(Window, which);
    QFETCH(QColor, frame);

    const ShownWindow shown = makeWindow(which);
    QVERIFY(shown.window);
    checkShownOpaque(shown.window, frame);
}

// Where a compositing manager draws the desktop, the window keeps its see-through ground, and the
// skin its rounded corners.
void tst_ToolWindowsOnX11::translucentWithACompositor()
{
    QFETCH(Window, which);
    QFETCH(bool, rounded);

    const CompositorSelection selection;
    QTRY_VERIFY(compositing());
    const ShownWindow shown = makeWindow(which);
    QVERIFY(shown.window);
    checkShownTranslucent(shown.window, rounded);
}

int main(int argc, char* argv[])
{
    kel::ToolsApplication app(argc, argv, QStringLiteral("tst_ToolWindowsOnX11"));
    tst_ToolWindowsOnX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ToolWindowsOnX11.moc"
