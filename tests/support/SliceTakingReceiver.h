#ifndef TESTS_SUPPORT_SLICETAKINGRECEIVER_H
#define TESTS_SUPPORT_SLICETAKINGRECEIVER_H

#include "VessaDeviceInfo.h"
#include "VessaHandler.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>

// Takes the handler's reports ("online SN-1", "offline SN-1", ...) and, on the slices' clock,
// takes an hour over each, so that the handler ends a slice after every report, however fast or
// busy the machine: the clock it gives the handler runs with the steady clock and leaps an hour at
// each report, longer than any slice, which lasts at most as long as the thread was away before
// it. Connected on construction, before any receiver connected later; the handler gets the steady
// clock back when the receiver goes.
class SliceTakingReceiver : public QObject {
public:
    explicit SliceTakingReceiver(Vessa::VessaHandler& handler)
        : m_handler(&handler)
    {
        auto leaps = m_leaps;
        handler.setDeliveryClock([leaps] { return steadyNanoseconds() + *leaps; });
        const auto take = [this](const QString& kind) {
            return [this, kind](const VessaDeviceInfo& device) {
                reports.append(kind + QLatin1Char(' ') + QString::fromLatin1(fixedFieldBytes(device.serialNumber)));
                if (onReport)
                    onReport(reports.size());
                *m_leaps += std::chrono::nanoseconds(std::chrono::hours(1)).count();
            };
        };
        connect(&handler, &Vessa::VessaHandler::signalDeviceOnline, this, take(QStringLiteral("online")));
        connect(&handler, &Vessa::VessaHandler::signalDeviceUpdate, this, take(QStringLiteral("update")));
        connect(&handler, &Vessa::VessaHandler::signalDeviceOffline, this, take(QStringLiteral("offline")));
    }

    ~SliceTakingReceiver() override
    {
        if (m_handler)
            m_handler->setDeliveryClock(steadyNanoseconds);
    }

    QStringList reports;
    // Called with the number of reports taken so far, before the slice is used up.
    std::function<void(int)> onReport;

private:
    static qint64 steadyNanoseconds()
    {
        return qint64(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count());
    }

    QPointer<Vessa::VessaHandler> m_handler;
    std::shared_ptr<qint64> m_leaps = std::make_shared<qint64>(0);
};

#endif
