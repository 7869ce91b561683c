#include "FreedMemory.h"
#include "ToolsApplication.h"
#include "VessaToolMainPage.h"

#include <QDir>
#include <QScreen>

int main(int argc, char* argv[])
{
    VessaTool::returnLargeBlocksWhenFreed();
    // The tool draws nothing with GL, and Qt's X11 platform would otherwise load the GL driver and
    // its shader compiler at the first window (about 52 MB). Read when the application is built; a
    // user who sets the variable keeps the choice.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    kel::ToolsApplication app(argc, argv, QStringLiteral("VessaTool"));
    QCoreApplication::addLibraryPath(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator() + QStringLiteral("plugins"));
    QCoreApplication::setApplicationName(QCoreApplication::translate("main", "VessaTool"));
    if (!app.init()) {
        QCoreApplication::exit(0);
        return -1;
    }

    // Declared after the application, so that it is destroyed first.
    VessaTool::VessaToolMainPage window;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const VessaTool::MainWindowPlacement placement = VessaTool::mainWindowPlacement(screen->availableGeometry().size());
        window.resize(placement.size);
        if (placement.moveToOrigin)
            window.move(0, 0);
    }
    window.show();
    window.onMovePinButtion();
    return app.exec();
}
