#include "cdm/stores/TournamentRecords.h"

#include "base/datetime/DateTimeText.h"
#include "cdm/core/ModelClock.h"

#include <algorithm>
#include <limits>

namespace Vivor::cdm {

std::int64_t clockSeconds(const IModelClock& clock)
{
    return clock.wallMicros() / 1000000;
}

bool CTournamentLevelState::isZero() const
{
    return level == 0 && currentBlind == 0 && currentBigBlind == 0 && currentAnte == 0 && nextBlind == 0
           && nextBigBlind == 0 && nextAnte == 0 && levelTime == 0 && breakTime == 0 && resumeTime == 0
           && playTime == 0 && !isLevelTimePaused && receivedAt == 0;
}

std::int32_t CPlayerEntryStatus::countdown(std::int32_t seconds, bool running, const IModelClock& clock) const
{
    std::int64_t left = seconds;
    if (running && receivedAt > 0)
        left += receivedAt - clockSeconds(clock);
    if (left <= 0)
        return 0;
    return static_cast<std::int32_t>(std::min<std::int64_t>(left, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t CPlayerEntryStatus::getRebuyRemainingSeconds(const IModelClock& clock) const
{
    return countdown(secondsToRebuyPeriodEnd, rebuyCountdownRunning, clock);
}

std::int32_t CPlayerEntryStatus::getAddonRemainingSeconds(const IModelClock& clock) const
{
    return countdown(secondsToAddonPeriodEnd, addonCountdownRunning, clock);
}

std::int32_t CPlayerEntryStatus::getReEntryRemainingSeconds(const IModelClock& clock) const
{
    return countdown(secondsToReEntryPeriodEnd, reEntryCountdownRunning, clock);
}

std::int32_t CPlayerEntryStatus::getRemainingSeconds(const IModelClock& clock) const
{
    return countdown(secondsToLateRegistrationPeriodEnd, enableCountDownSecondsToLRE, clock);
}

bool CPlayerEntryStatus::hasLateRegistrationTimeLeft(const IModelClock& clock) const
{
    return getRemainingSeconds(clock) > 0;
}

std::int64_t CPlayerEntryStatus::getElapsedSeconds(const IModelClock& clock) const
{
    if (receivedAt <= 0)
        return 0;
    return clockSeconds(clock) - receivedAt;
}

std::int32_t CAwaitingRebuyTable::getSecondsLeft(const IModelClock& clock) const
{
    if (stamp.empty())
        return -1;
    return secondsLeft - qal::base::timeDiff(clock.utcNow(), stamp);
}

} // namespace Vivor::cdm
