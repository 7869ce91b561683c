/*
 * Defines the constructor and destructor, leaving the behaviour to QProgressBar.
 */
#include "Progress/ProgressBar.h"

namespace kelui {

ProgressBar::ProgressBar(QWidget* parent)
    : QProgressBar(parent)
{
}

ProgressBar::~ProgressBar() = default;

}
