#ifndef TESTS_QUILLON_TIMESLIDER_SCOPEDTIMEZONE_H
#define TESTS_QUILLON_TIMESLIDER_SCOPEDTIMEZONE_H

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Switches the process's local zone for one test and back; Qt reads the zone through the C library.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const QByteArray& zone)
        : m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~ScopedTimeZone()
    {
        qputenv("TZ", m_previous);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    QByteArray m_previous;
};

#endif
