// Registration, prize-entrant, buy-in pool, fee and unregistration rules of
// the tournament record.

#include "protocol/records/TournamentInfo.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/tournaments/PrizeArithmetic.h"

#include <algorithm>
#include <limits>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr std::int32_t kScheduled = 'S';
constexpr std::int32_t kSitAndGo = 'G';
constexpr std::int32_t kSpinPrize = 'P';

// The states before the start: created, registration open, registration still open.
bool isBeforeStart(std::int32_t state) noexcept
{
    return state == 'A' || state == 'G' || state == 'S';
}

bool isZeroDate(const CStringUtf8& dateTime)
{
    return dateTime == qal::base::zeroDateTimeString();
}

} // namespace

bool CTournamentInfo::usesSitAndGoLateRegistering() const
{
    return attributeInt(kUseLateRegisteringForSitAndGo, 0) == 1;
}

bool CTournamentInfo::isSitAndGoLateRegistering() const
{
    return TT == kSitAndGo && usesSitAndGoLateRegistering();
}

bool CTournamentInfo::isLateRegistrationOn() const
{
    if (TT == kScheduled)
        return lateRegistrationTimeLimit != 0;
    if (TT == kSitAndGo)
        return usesSitAndGoLateRegistering() && lateRegistrationTimeLimit != 0;
    return false;
}

bool CTournamentInfo::isRegistrationOpen() const
{
    if (state == 'G' || state == 'S')
        return true;
    if (state == 'R')
        return tblSize >= 3 && (flags & kFlagLateRegistration) != 0 && isLateRegistrationOn();
    return false;
}

std::uint32_t CTournamentInfo::entrantsForPrizes() const
{
    if (TT == kSitAndGo && isBeforeStart(state)) {
        if (usesSitAndGoLateRegistering())
            return lateRegistrationTimeLimit != 0 ? minPlrs : maxPl;
        return maxPl;
    }
    return numEntries;
}

std::uint32_t CTournamentInfo::buyInEntrants() const
{
    if (TT == kSitAndGo) {
        if (usesSitAndGoLateRegistering() && lateRegistrationTimeLimit != 0)
            return std::max(minPlrs, numEntries);
        return maxPl;
    }
    return numEntries;
}

long long CTournamentInfo::buyInPrizePool() const
{
    if (prizeDistribution == kSpinPrize)
        return 0;
    const std::uint32_t entrants = buyInEntrants();
    long long pool = buyIn * static_cast<long long>(entrants);
    if ((flags & kFlagSeparateReEntryBuyIn) != 0 && useSeparateBuyInForReEntry) {
        const std::uint32_t firstEntries = prizemath::countDifference(entrants, numReEntries);
        pool = buyIn * static_cast<long long>(firstEntries) + static_cast<long long>(numReEntries) * reEntryBuyIn;
    }
    return applyGuarantee(pool);
}

long long CTournamentInfo::applyGuarantee(long long amount) const
{
    if (guaranteedPrize <= 0)
        return amount;
    const long long bounty =
        ((flags2 & kFlag2BountyTowardGuarantee) != 0 && bountyPrizePool > 0 && MT == bnty_MoneyType)
        ? bountyPrizePool
        : 0;
    return amount + bounty < guaranteedPrize ? guaranteedPrize - bounty : amount;
}

long long CTournamentInfo::buyInFor(bool reEntry) const
{
    return reEntry && useSeparateBuyInForReEntry ? reEntryBuyIn : buyIn;
}

long long CTournamentInfo::entryFeeFor(bool reEntry) const
{
    return reEntry && useSeparateEntryFeeForReEntry ? reEntryEntryFee : entryFee;
}

long long CTournamentInfo::entryFeeShareFor(bool reEntry) const
{
    return entryFeeFor(reEntry) * static_cast<long long>(entryFeeSharePercent) / 100;
}

long long CTournamentInfo::entryFeeRestFor(bool reEntry) const
{
    const long long fee = entryFeeFor(reEntry);
    return fee - fee * static_cast<long long>(entryFeeSharePercent) / 100;
}

std::int32_t CTournamentInfo::unregisterLockSeconds(std::int32_t type, std::int32_t state, const CStringUtf8& start,
                                                    std::uint32_t period, std::uint32_t sitAndGoPeriod,
                                                    const CStringUtf8& entryDate)
{
    if (state != 'G')
        return std::numeric_limits<std::int32_t>::max();
    if (type == kSitAndGo) {
        if (isZeroDate(entryDate))
            return 0;
        const long long sinceEntry = qal::base::timeDiff(qal::base::currentTimeString(), entryDate);
        const long long remaining = static_cast<long long>(sitAndGoPeriod) - sinceEntry;
        if (remaining <= 0)
            return 0;
        return static_cast<std::int32_t>(std::min<long long>(remaining, std::numeric_limits<std::int32_t>::max()));
    }
    if (type == kScheduled) {
        if (isZeroDate(start))
            return 0;
        const std::int32_t untilStart = qal::base::timeDiff(start, qal::base::currentTimeString());
        return static_cast<long long>(untilStart) < static_cast<long long>(period) ? untilStart : 0;
    }
    return 0;
}

bool CTournamentInfo::isUnregisterLocked(std::int32_t type, std::int32_t state, const CStringUtf8& start,
                                         std::uint32_t period, std::uint32_t sitAndGoPeriod,
                                         const CStringUtf8& entryDate)
{
    return unregisterLockSeconds(type, state, start, period, sitAndGoPeriod, entryDate) > 0;
}

bool CTournamentInfo::isUnregisterClosed(std::int32_t type, std::int32_t state, const CStringUtf8& start,
                                         std::uint32_t period)
{
    if (state != 'G')
        return true;
    if (type != kScheduled || isZeroDate(start))
        return false;
    const std::int32_t untilStart = qal::base::timeDiff(start, qal::base::currentTimeString());
    return static_cast<long long>(untilStart) < static_cast<long long>(period);
}

} // namespace Vivor
