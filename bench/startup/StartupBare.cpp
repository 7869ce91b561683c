// The bare program the start-up benchmark compares the tool with: a QMainWindow placed and sized
// as the tool places its main window (768 pixels high, the screen's aspect ratio), shown, and
// nothing else.

#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize available = screen->availableGeometry().size();
        window.resize(available.height() >= 768 ? QSize(int(qint64(available.width()) * 768 / available.height()), 768) : available);
    }
    window.show();
    return application.exec();
}
