/*
 * Default construction sets the type QEvent::User; copying and destruction are defaulted.
 */
#include "Event.h"

namespace kelui {

Event::Event()
    : QEvent(QEvent::User)
{
}

Event::Event(const Event& other) = default;

Event& Event::operator=(const Event& other) = default;

Event::~Event() = default;

}
