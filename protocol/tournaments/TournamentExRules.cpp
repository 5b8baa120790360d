// Prize pool, chips in play and rebuy and add-on rules of the extended
// tournament record.

#include "protocol/records/TournamentInfoEx.h"

#include "base/datetime/DateTimeText.h"
#include "protocol/tournaments/PrizeArithmetic.h"

namespace Vivor {

namespace {

constexpr std::int32_t kSitAndGo = 'G';
constexpr std::int32_t kSpinPrize = 'P';

// The cost of a number of chips at a rate of `cost` per `amount` chips, in
// double precision; 0 for a rate without chips.
long long costAtRate(long long cost, long long chips, long long amount)
{
    if (amount == 0)
        return 0;
    return prizemath::truncateToAmount(static_cast<double>(cost) * static_cast<double>(chips) /
                                       static_cast<double>(amount));
}

} // namespace

long long CTournamentInfoEx::prizePool() const
{
    if (prizeDistribution == kSpinPrize)
        return spinTotalPrizeAmount;
    const std::uint32_t entrants = buyInEntrants();
    long long buyInShare = buyIn;
    long long reEntryShare = reEntryBuyIn;
    if (club != 0) {
        buyInShare -= clubBuyinCommission;
        reEntryShare -= clubBuyinCommission;
    }
    const std::uint32_t participants = prizemath::countDifference(
        entrants, static_cast<std::uint64_t>(numPlayersNotParticipated) + numPlayersKicked);
    long long pool = buyInShare * static_cast<long long>(participants);
    if ((flags & kFlagSeparateReEntryBuyIn) != 0 && useSeparateBuyInForReEntry) {
        pool = buyInShare * (static_cast<long long>(participants) - static_cast<long long>(numReEntries)) +
            reEntryShare * static_cast<long long>(numReEntries);
    }
    const bool shadowCopy = (flags & kFlagShadowCopyPrizePool) != 0 ||
        (ticketDistribution == 'G' && (TT != kSitAndGo || numEntries >= maxPl));
    if (shadowCopy) {
        if (shadowCopyPrizePool > 0)
            return shadowCopyPrizePool;
        pool = 0;
    }
    pool = (pool > 0 ? pool : 0) + extraBuyIn;
    return applyGuarantee(pool);
}

long long CTournamentInfoEx::distributedPrizePool(bool useVirtual) const
{
    if (useVirtual || virtualPrizePool != 0)
        return virtualPrizePool;
    if (extraBuyIn != 0)
        return 0;
    return prizePool();
}

bool CTournamentInfoEx::isPrizePoolOverGuarantee() const
{
    return prizePool() > guaranteedPrize;
}

bool CTournamentInfoEx::hasSngCancelDate() const
{
    return sngCancelDate != qal::base::zeroDateTimeString();
}

long long CTournamentInfoEx::chipsInPlay() const
{
    return startFunds * static_cast<long long>(TT == kSitAndGo ? maxPl : numEntries);
}

long long CTournamentInfoEx::knockoutPrizePool() const
{
    return bnty_useKnockout && TT == kSitAndGo ? static_cast<long long>(maxPl) * bnty_knockoutValue : 0;
}

long long CTournamentInfoEx::rebuyCostForChips(long long chips) const
{
    return costAtRate(rebuyChipsCost, chips, rebuyChipsAmount);
}

long long CTournamentInfoEx::addonCostForChips(long long chips) const
{
    return costAtRate(addonChipsCost, chips, addonChipsAmount);
}

long long CTournamentInfoEx::chipsFor(char kind) const
{
    switch (kind) {
    case '2':
        return 2 * rebuyChipsAmount;
    case 'R':
        return rebuyChipsAmount;
    case 'A':
        return addonChipsAmount;
    default:
        return 0;
    }
}

long long CTournamentInfoEx::chipsCostFor(char kind) const
{
    switch (kind) {
    case '2':
    case 'R':
        return costAtRate(rebuyChipsCost, chipsFor(kind), rebuyChipsAmount);
    case 'A':
        return costAtRate(addonChipsCost, addonChipsAmount, addonChipsAmount);
    default:
        return 0;
    }
}

long long CTournamentInfoEx::feeFor(char kind) const
{
    switch (kind) {
    case '2':
        return 2 * rebuyFee;
    case 'R':
        return rebuyFee;
    case 'A':
        return addonFee;
    default:
        return 0;
    }
}

} // namespace Vivor
