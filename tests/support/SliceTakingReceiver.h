#ifndef TESTS_SUPPORT_SLICETAKINGRECEIVER_H
#define TESTS_SUPPORT_SLICETAKINGRECEIVER_H

#include "VessaDeviceInfo.h"
#include "VessaHandler.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <functional>

// Takes the handler's reports ("online SN-1", "offline SN-1", ...) and uses up a whole delivery
// slice on each, so that the handler ends a slice after every report, however fast or busy the
// machine. A slice lasts as long as the thread was away from the reports before it: the receiver
// uses up as long as has passed since its last report, which is longer, since the handler's time
// away begins after the receiver returns and ends before the next report reaches it. Connected on
// construction, before any receiver connected later.
class SliceTakingReceiver : public QObject {
public:
    explicit SliceTakingReceiver(Vessa::VessaHandler& handler)
    {
        const auto take = [this](const QString& kind) {
            return [this, kind](const VessaDeviceInfo& device) {
                const qint64 away = m_sinceLastReport.isValid() ? m_sinceLastReport.nsecsElapsed() : 0;
                reports.append(kind + QLatin1Char(' ') + QString::fromLatin1(fixedFieldBytes(device.serialNumber)));
                if (onReport)
                    onReport(reports.size());
                QElapsedTimer spent;
                spent.start();
                while (spent.nsecsElapsed() < Vessa::VessaHandler::deliverySliceBudget(away)) { }
                m_sinceLastReport.start();
            };
        };
        connect(&handler, &Vessa::VessaHandler::signalDeviceOnline, this, take(QStringLiteral("online")));
        connect(&handler, &Vessa::VessaHandler::signalDeviceUpdate, this, take(QStringLiteral("update")));
        connect(&handler, &Vessa::VessaHandler::signalDeviceOffline, this, take(QStringLiteral("offline")));
    }

    QStringList reports;
    // Called with the number of reports taken so far, before the slice is used up.
    std::function<void(int)> onReport;

private:
    QElapsedTimer m_sinceLastReport;
};

#endif
