#ifndef TESTS_SUPPORT_X11DESKTOP_H
#define TESTS_SUPPORT_X11DESKTOP_H

// Looking at windows on a real X server (Xvfb), as a user sees them. Xvfb runs no compositing
// manager, so a window's translucent parts show black there; a test that owns the compositing
// manager's selection stands in for one. The test target links Quillon, Qt5::X11Extras and xcb.

#include "PublicControlFunc.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QVector>
#include <QWidget>
#include <QX11Info>

#include <xcb/xcb.h>

#include <cstdlib>
#include <functional>
#include <memory>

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

inline bool compositing() { return QX11Info::isCompositingManagerRunning(QX11Info::appScreen()); }

// What the screen shows where the window is.
inline QImage onScreen(const QWidget* window)
{
    const QRect area(window->mapToGlobal(QPoint()), window->size());
    return window->screen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage().convertToFormat(QImage::Format_RGB32);
}

// The window's four corner pixels.
inline QVector<QPoint> corners(const QSize& size)
{
    return { QPoint(0, 0), QPoint(size.width() - 1, 0), QPoint(0, size.height() - 1), QPoint(size.width() - 1, size.height() - 1) };
}

// A frameless window in a colour that no skin uses, behind the window looked at: what shows
// through a window there is either this colour or, from a translucent window, black.
class Backdrop {
public:
    Backdrop()
    {
        m_window.setWindowFlags(Qt::FramelessWindowHint);
        m_window.setStyleSheet(QStringLiteral("background-color: #3C8DBC"));
        m_window.setGeometry(40, 40, 520, 420);
    }
    bool show()
    {
        m_window.show();
        return QTest::qWaitForWindowExposed(&m_window);
    }
    QPoint inside() const { return m_window.geometry().topLeft() + QPoint(40, 40); }

private:
    QWidget m_window;
};

// Pops a menu up at the point, or shows another window there.
inline void showAt(QWidget* window, const QPoint& position)
{
    if (auto* menu = qobject_cast<QMenu*>(window)) {
        menu->popup(position);
        return;
    }
    window->move(position);
    window->show();
}

// The window to look at, and what keeps it alive: the window itself, or the window it belongs to.
struct ShownWindow {
    std::unique_ptr<QObject> owner;
    QWidget* window = nullptr;
};
using WindowMaker = std::function<ShownWindow()>;
Q_DECLARE_METATYPE(WindowMaker)

// The columns of a table of windows: how to make the window, the skin's colour of its outer edge,
// and whether the skin rounds its corners where it can be translucent.
inline void addWindowColumns()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QColor>("frame");
    QTest::addColumn<bool>("rounded");
}

// On the bare server: the window is opaque, and over a window of another colour the screen shows it
// as it paints itself, corners and all in the colour of its frame. None of its pixels is left to
// the server, which shows a translucent window's see-through parts black.
inline void checkOpaqueWithoutACompositor()
{
    QFETCH(WindowMaker, make);
    QFETCH(QColor, frame);

    QVERIFY(!kelui::translucentWindowsShow());
    Backdrop backdrop;
    QVERIFY(backdrop.show());
    const ShownWindow shown = make();
    QVERIFY(shown.window);
    QVERIFY(!shown.window->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(shown.window->property("opaqueWindow"), QVariant(true));
    showAt(shown.window, backdrop.inside());
    QVERIFY(QTest::qWaitForWindowExposed(shown.window));
    QTRY_COMPARE(onScreen(shown.window).pixelColor(0, 0).name(), frame.name());
    const QImage seen = onScreen(shown.window);
    for (const QPoint& corner : corners(seen.size()))
        QCOMPARE(seen.pixelColor(corner).name(), frame.name());
    QVERIFY(seen == shown.window->grab().toImage().convertToFormat(QImage::Format_RGB32));
}

// Where a compositing manager draws the desktop, the window keeps its see-through ground, and the
// skin its rounded corners: a rounded corner's outermost pixel is see-through, at least in part.
inline void checkTranslucentWithACompositor()
{
    QFETCH(WindowMaker, make);
    QFETCH(bool, rounded);

    const CompositorSelection selection;
    QTRY_VERIFY(compositing());
    QVERIFY(kelui::translucentWindowsShow());
    const ShownWindow shown = make();
    QVERIFY(shown.window);
    QVERIFY(shown.window->testAttribute(Qt::WA_TranslucentBackground));
    QCOMPARE(shown.window->property("opaqueWindow"), QVariant(false));
    showAt(shown.window, QPoint(80, 80));
    QVERIFY(QTest::qWaitForWindowExposed(shown.window));
    const QImage painted = shown.window->grab().toImage();
    QCOMPARE(qAlpha(painted.pixel(0, 0)) < 255, rounded);
    QCOMPARE(qAlpha(painted.pixel(painted.width() / 2, painted.height() / 2)), 255);
}

#endif
