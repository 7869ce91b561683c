// The tool's frameless windows on a real X server, with the skin, as a user sees them, with and
// without a compositing manager.

#include "RunFolderCopy.h"
#include "X11Desktop.h"

#include "ShadowMenu.h"
#include "ToolsApplication.h"
#include "VessaToolMainPage.h"
#include "WarningDialog.h"

#include "Dialogs/BaseDialog.h"

#include <QtTest>

#include <QStyleFactory>
#include <QTemporaryDir>

using VessaTool::WarningDialog;

namespace {

// Keeps a toast open while it is looked at: it closes itself at its first timer event.
class KeepOpen : public QObject {
public:
    // The toast is both the parent and the filtered object, so the filter lives exactly as long as
    // the toast and nobody has to delete it.
    explicit KeepOpen(QObject* toast)
        : QObject(toast)
    {
        toast->installEventFilter(this);
    }

protected:
    // Returning true stops a timer event before the toast sees it; every other event passes
    // through unchanged.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Timer; }
};

}

class tst_ToolWindowsOnX11 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    // Both tests take their rows from windows(), so a window added there is checked with and
    // without a compositor.
    void opaqueWithoutACompositor_data() { windows(); }
    void opaqueWithoutACompositor() { checkOpaqueWithoutACompositor(); }
    void translucentWithACompositor_data() { windows(); }
    void translucentWithACompositor() { checkTranslucentWithACompositor(); }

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
    // The style factory looks in the styles folder under each library path, so the path must be
    // added before the keys are asked for and the style is loaded.
    QCoreApplication::addLibraryPath(QDir(m_runFolder.path()).filePath(QStringLiteral("plugins")));
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("CommonStyle"), Qt::CaseInsensitive));
    app->loadStyle();
    // The main window reports a refused discovery start in a modal notice.
    kel::ToolsApplication::setNoticeHandler([this](kelui::BaseDialog& notice) {
        // The notice is recorded and answered at once, so no modal loop blocks the run;
        // cleanupTestCase() then fails if the list holds a name.
        m_notices << notice.objectName();
        return int(QDialog::Rejected);
    });
}

void tst_ToolWindowsOnX11::cleanupTestCase()
{
    // The handler captures this, so it is dropped first: a failing QCOMPARE returns from the
    // function and would leave it installed.
    kel::ToolsApplication::setNoticeHandler(kel::ToolsApplication::NoticeHandler());
    QCOMPARE(m_notices, QStringList());
}

void tst_ToolWindowsOnX11::windows()
{
    addWindowColumns();
    // A row stores a function and not a window, so no widget exists while the table is being
    // built.
    const WindowMaker toast = [] {
        auto dialog = std::make_unique<WarningDialog>(WarningDialog::Error, QStringLiteral("Please select a device."), nullptr);
        new KeepOpen(dialog.get());
        // The raw pointer is taken before the move, as the moved-from unique_ptr would give null.
        QWidget* window = dialog.get();
        return ShownWindow { std::move(dialog), window };
    };
    const WindowMaker shadowMenu = [] {
        auto menu = std::make_unique<kelui::ShadowMenu>(nullptr);
        menu->addAction(QStringLiteral("Open"));
        menu->addAction(QStringLiteral("Export"));
        QWidget* window = menu.get();
        return ShownWindow { std::move(menu), window };
    };
    const WindowMaker aboutMenu = [] {
        // Here the owner and the window looked at differ: the menu is a child of the page, so the
        // page must be kept alive with it.
        auto mainPage = std::make_unique<VessaTool::VessaToolMainPage>();
        QWidget* window = mainPage->findChild<QMenu*>(QStringLiteral("aboutMenu"));
        return ShownWindow { std::move(mainPage), window };
    };

    QTest::newRow("message toast") << toast << QColor(0xC4, 0xCB, 0xD5) << true;
    QTest::newRow("shadow menu") << shadowMenu << QColor(0xD0, 0xD5, 0xDD) << true;
    QTest::newRow("main window's about menu") << aboutMenu << QColor(0xD0, 0xD5, 0xDD) << false;
}

int main(int argc, char* argv[])
{
    // Built before the test object, because initTestCase() casts qApp to this type.
    kel::ToolsApplication app(argc, argv, QStringLiteral("tst_ToolWindowsOnX11"));
    tst_ToolWindowsOnX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ToolWindowsOnX11.moc"
