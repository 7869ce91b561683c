#include "VessaDeviceInfo.h"
#include "VessaHandler.h"

#include <QCoreApplication>
#include <QTextStream>

// Until the main window exists the program lists what discovery reports on standard output.
int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    registerDeviceMetaTypes();
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    QTextStream out(stdout);
    QObject::connect(handler, &Vessa::VessaHandler::signalDeviceOnline, &app, [&out](const VessaDeviceInfo& device) {
        out << QString::fromLatin1(fixedFieldBytes(device.serialNumber)) << QLatin1Char(' ')
            << QString::fromLatin1(fixedFieldBytes(device.ipv4Address)) << QLatin1Char(' ')
            << QString::fromLatin1(fixedFieldBytes(device.mac)) << Qt::endl;
    });
    if (!handler->start()) {
        out << QStringLiteral("Initialization failed.") << Qt::endl;
        return 1;
    }
    return app.exec();
}
