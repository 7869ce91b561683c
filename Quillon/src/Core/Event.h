#ifndef QUILLON_CORE_EVENT_H
#define QUILLON_CORE_EVENT_H

#include "quillon_export.h"

#include <QEvent>

namespace kelui {

/** A plain event of type QEvent::User, without data. */
class QUILLON_EXPORT Event : public QEvent {
public:
    Event();
    Event(const Event& other);
    Event& operator=(const Event& other);
    ~Event() override;
};

}

#endif
