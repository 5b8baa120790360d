#pragma once

// The program's one swipe recogniser, registered by the first test that
// needs it with a clock the tests move by hand.

#include "scl/widgets/QtGestureRecognizer.h"

namespace swipetestclock {

inline qint64& now()
{
    static qint64 milliseconds = 0;
    return milliseconds;
}

inline Qt::GestureType registerSwipeRecognizer()
{
    return Vivor::scl::QtGestureRecognizer::registeredSwipeType([] { return now(); });
}

} // namespace swipetestclock
