/*
 * Supplies the constructor and destructor of a QFrame subclass without added behaviour.
 */
#include "Widgets/Frame.h"

namespace kelui {

Frame::Frame(QWidget* parent)
    : QFrame(parent)
{
}

Frame::~Frame() = default;

}
