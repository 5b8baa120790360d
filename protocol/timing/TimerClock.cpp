#include "protocol/timing/TimerClock.h"

#include <sys/time.h>

namespace Vivor {

std::int64_t currentTimeMicros()
{
    timeval now {};
    gettimeofday(&now, nullptr);
    return std::int64_t(now.tv_sec) * timerFrequency() + now.tv_usec;
}

} // namespace Vivor
