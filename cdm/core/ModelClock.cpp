#include "cdm/core/ModelClock.h"

#include "base/datetime/DateTimeHelpers.h"
#include "protocol/timing/TimerClock.h"

#include <chrono>

namespace Vivor::cdm {

qal::base::CStringUtf8 CSystemModelClock::utcNow() const
{
    return qal::base::currentDateTime();
}

std::int64_t CSystemModelClock::wallMicros() const
{
    return Vivor::currentTimeMicros();
}

std::int64_t CSystemModelClock::monotonicMicros() const
{
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace Vivor::cdm
