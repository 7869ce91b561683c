/*
 * Checks that the menu bar passes a drag on its empty area to the parent window, but keeps presses
 * on its menus to itself. The parent records the mouse events that reach it, and the tests send
 * theirs to the native window, so that they take Qt's normal path through the bar.
 */
#include "MenuBar/MenuBar.h"

#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <memory>

namespace {

class RecordingWindow : public QWidget {
public:
    QList<QEvent::Type> received;

protected:
    void mousePressEvent(QMouseEvent* event) override { record(event); }
    void mouseMoveEvent(QMouseEvent* event) override { record(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { record(event); }

private:
    void record(QMouseEvent* event)
    {
        received << event->type();
        // Accepting the event ends its way up here, so each one is recorded once.
        event->accept();
    }
};

}

class tst_MenuBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void dragOnEmptyAreaReachesParent();
    void pressOnActionOpensMenuAndStaysWithBar();

private:
    std::unique_ptr<RecordingWindow> m_window;
    kelui::MenuBar* m_bar = nullptr;
    QMenu* m_fileMenu = nullptr;
};

void tst_MenuBar::init()
{
    // Each test gets a fresh window with an empty record. The window owns the bar, so m_bar and
    // m_fileMenu are valid only until cleanup() resets it.
    m_window.reset(new RecordingWindow);
    m_window->resize(400, 120);
    m_bar = new kelui::MenuBar(m_window.get());
    m_bar->setGeometry(0, 0, 400, 30);
    m_fileMenu = m_bar->addMenu(QStringLiteral("File"));
    m_fileMenu->addAction(QStringLiteral("Quit"));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void tst_MenuBar::cleanup() { m_window.reset(); }

void tst_MenuBar::dragOnEmptyAreaReachesParent()
{
    // The single short menu sits at the left, so a point 20 pixels from the right side is free;
    // the next line confirms it.
    const QPoint empty(m_bar->width() - 20, m_bar->height() / 2);
    QVERIFY(!m_bar->actionAt(empty));
    QWindow* window = m_window->windowHandle();

    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, m_bar->mapTo(m_window.get(), empty));
    QTest::mouseMove(window, m_bar->mapTo(m_window.get(), empty - QPoint(30, 0)));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, m_bar->mapTo(m_window.get(), empty - QPoint(30, 0)));

    QCOMPARE(m_window->received, QList<QEvent::Type>({ QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease }));
    QVERIFY(!m_fileMenu->isVisible());

    // After the release, hovering is the bar's own again.
    const QPoint onFile = m_bar->actionGeometry(m_fileMenu->menuAction()).center();
    QTest::mouseMove(window, m_bar->mapTo(m_window.get(), onFile));
    QCOMPARE(m_bar->activeAction(), m_fileMenu->menuAction());
    // Still the three events of the drag: the hover must not be passed on once the button is
    // released.
    QCOMPARE(m_window->received.size(), 3);
}

void tst_MenuBar::pressOnActionOpensMenuAndStaysWithBar()
{
    QWindow* window = m_window->windowHandle();
    const QPoint onFile = m_bar->actionGeometry(m_fileMenu->menuAction()).center();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, m_bar->mapTo(m_window.get(), onFile));
    QTRY_VERIFY(m_fileMenu->isVisible());
    // The press was the bar's own, so the parent must have seen nothing.
    QCOMPARE(m_window->received, QList<QEvent::Type>());
    // Closes the popup before cleanup() deletes its window.
    m_fileMenu->hide();
}

QTEST_MAIN(tst_MenuBar)
#include "tst_MenuBar.moc"
