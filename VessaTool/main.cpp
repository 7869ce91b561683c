#include "ToolsApplication.h"
#include "VessaDeviceInfo.h"
#include "VessaHandler.h"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QVBoxLayout>

#include <memory>

namespace {

QString deviceLine(const VessaDeviceInfo& device)
{
    return QStringLiteral("%1    %2    %3")
        .arg(QString::fromLatin1(fixedFieldBytes(device.serialNumber)), QString::fromLatin1(fixedFieldBytes(device.ipv4Address)),
            QString::fromLatin1(fixedFieldBytes(device.mac)));
}

// Until the main window exists, the program lists what discovery reports in a plain window.
QMainWindow* createDeviceListWindow()
{
    auto* window = new QMainWindow;
    window->setObjectName(QStringLiteral("VESSAToolMainPage"));
    window->setWindowTitle(QCoreApplication::translate("main", "VESSA Tool"));
    auto* central = new QWidget(window);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* layout = new QVBoxLayout(central);
    auto* heading = new QLabel(QCoreApplication::translate("main", "Online devices"), central);
    auto* list = new QListWidget(central);
    layout->addWidget(heading);
    layout->addWidget(list);
    window->setCentralWidget(central);

    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    QObject::connect(handler, &Vessa::VessaHandler::signalDeviceOnline, list, [list](const VessaDeviceInfo& device) {
        const QString line = deviceLine(device);
        if (list->findItems(line, Qt::MatchExactly).isEmpty())
            list->addItem(line);
    });
    if (!handler->start())
        heading->setText(QCoreApplication::translate("main", "Initialization failed."));
    return window;
}

}

int main(int argc, char* argv[])
{
    kel::ToolsApplication app(argc, argv, QStringLiteral("VessaTool"));
    QCoreApplication::addLibraryPath(QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator() + QStringLiteral("plugins"));
    QCoreApplication::setApplicationName(QCoreApplication::translate("main", "VessaTool"));
    if (!app.init()) {
        QCoreApplication::exit(0);
        return -1;
    }
    registerDeviceMetaTypes();
    std::unique_ptr<QMainWindow> window(createDeviceListWindow());
    window->resize(960, 600);
    window->show();
    return app.exec();
}
