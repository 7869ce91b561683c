// The toast on a real X server, with the skin, as a user sees it: Xvfb runs no compositing manager,
// so a window's translucent parts would show black there. A test that owns the compositing
// manager's selection stands in for one.

#include "RunFolderCopy.h"
#include "ToolsApplication.h"
#include "WarningDialog.h"

#include "PublicControlFunc.h"

#include <QtTest>

#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QX11Info>

#include <xcb/xcb.h>

using VessaTool::WarningDialog;

namespace {

// The compositing manager's selection of the display's screen, owned by a window of the test for
// as long as the object lives.
class CompositorSelection {
public:
    CompositorSelection()
        : m_connection(QX11Info::connection())
        , m_window(xcb_generate_id(m_connection))
    {
        const QByteArray name = "_NET_WM_CM_S" + QByteArray::number(QX11Info::appScreen());
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> atom(
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, uint16_t(name.size()), name.constData()), nullptr), &free);
        if (atom)
            m_atom = atom->atom;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, QX11Info::appRootWindow(), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
            XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_set_selection_owner(m_connection, m_window, m_atom, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
    }
    ~CompositorSelection()
    {
        xcb_set_selection_owner(m_connection, XCB_NONE, m_atom, XCB_CURRENT_TIME);
        xcb_destroy_window(m_connection, m_window);
        xcb_flush(m_connection);
    }
    CompositorSelection(const CompositorSelection&) = delete;
    CompositorSelection& operator=(const CompositorSelection&) = delete;

private:
    xcb_connection_t* m_connection;
    xcb_window_t m_window;
    xcb_atom_t m_atom = XCB_ATOM_NONE;
};

QImage onScreen(const QWidget* window)
{
    const QRect area(window->mapToGlobal(QPoint()), window->size());
    return window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage().convertToFormat(QImage::Format_RGB32);
}

bool compositing() { return QX11Info::isCompositingManagerRunning(QX11Info::appScreen()); }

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

}

class tst_WarningDialogOnX11 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opaqueWithoutACompositor();
    void translucentWithACompositor();

private:
    QTemporaryDir m_runFolder;
};

void tst_WarningDialogOnX11::initTestCase()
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
}

// Over a window of another colour, the toast shows on the screen as it paints itself, corners and
// all: none of its pixels is left to the server, which showed them black.
void tst_WarningDialogOnX11::opaqueWithoutACompositor()
{
    QWidget backdrop;
    backdrop.setWindowFlags(Qt::FramelessWindowHint);
    backdrop.setStyleSheet(QStringLiteral("background-color: #3C8DBC"));
    backdrop.setGeometry(40, 40, 420, 300);
    backdrop.show();
    QVERIFY(QTest::qWaitForWindowExposed(&backdrop));

    WarningDialog toast(WarningDialog::Error, QStringLiteral("Please select a device."), nullptr);
    new KeepOpen(&toast);
    toast.move(95, 130);
    toast.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toast));
    // The frame's colour at each corner, where the server showed black.
    const QColor frame(0xC4, 0xCB, 0xD5);
    QTRY_COMPARE(onScreen(&toast).pixelColor(0, 0).name(), frame.name());
    const QImage shown = onScreen(&toast);
    for (const QPoint& corner : { QPoint(shown.width() - 1, 0), QPoint(0, shown.height() - 1), QPoint(shown.width() - 1, shown.height() - 1) })
        QCOMPARE(shown.pixelColor(corner).name(), frame.name());
    QVERIFY(shown == toast.grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Where a compositing manager draws the desktop, the toast keeps its rounded frame with
// see-through corners.
void tst_WarningDialogOnX11::translucentWithACompositor()
{
    const CompositorSelection selection;
    QTRY_VERIFY(compositing());
    WarningDialog toast(WarningDialog::Error, QStringLiteral("Please select a device."), nullptr);
    QVERIFY(toast.testAttribute(Qt::WA_TranslucentBackground));
    toast.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toast));
    const QImage painted = toast.grab().toImage();
    QCOMPARE(qAlpha(painted.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(painted.pixel(painted.width() / 2, painted.height() / 2)), 255);
}

int main(int argc, char* argv[])
{
    kel::ToolsApplication app(argc, argv, QStringLiteral("tst_WarningDialogOnX11"));
    tst_WarningDialogOnX11 test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_WarningDialogOnX11.moc"
