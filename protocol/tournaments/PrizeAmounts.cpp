#include "protocol/tournaments/PrizeAmounts.h"

#include "protocol/money/MoneyText.h"
#include "protocol/tournaments/PrizeArithmetic.h"
#include "protocol/tournaments/PrizeTableFractions.h"
#include "protocol/tournaments/TicketPrizes.h"

#include <algorithm>
#include <limits>

namespace Vivor {

namespace {

constexpr std::int32_t kCallBreak = 98;

bool isPricedTicketDistribution(std::int32_t distribution) noexcept
{
    return distribution == 'A' || distribution == 'G' || distribution == 'T';
}

bool isFixedSplitKind(std::int32_t kind) noexcept
{
    return kind == 'D' || kind == 'F' || kind == 'S' || kind == 'W';
}

// The places of a run that fits 32 bits; 0 for one that does not.
std::uint64_t runLength(std::uint32_t first, std::uint32_t last) noexcept
{
    const std::uint64_t length = std::uint64_t(last) - first + 1;
    return last >= first && length <= 0xFFFFFFFFu ? length : 0;
}

// Double-or-nothing and fifty-fifty with standings: the count of the first
// standing inside the paid half, plus one; the half itself without one.
long long paidHalfDivisor(const std::vector<CPrizeStanding>& standings, std::uint32_t half)
{
    for (const CPrizeStanding& standing : standings) {
        if (standing.position < half)
            return static_cast<long long>(standing.count) + 1;
    }
    return half;
}

long long spinPrize(const CTournamentInfoEx& t, const CPrizeCalcOptions& options, std::uint32_t first,
                    std::uint32_t last)
{
    const long long total = t.spinTotalPrizeAmount;
    if (total == 0)
        return 0;
    if (t.GT == kCallBreak) {
        const long long second = prizemath::truncateToAmount(static_cast<double>(total) *
                                                             t.callBreakSecondWinnerPrizePart);
        const long long places = static_cast<long long>(std::uint64_t(last) - first + 1);
        if (places <= 0)
            return 0;
        if (first == 1)
            return second / places;
        if (first == 0)
            return (total - second) / places;
        return 0;
    }
    const long long winner = options.spinThreeWaySplit ? 10 * total / 12 : total;
    const long long rest = (total - winner) / 2;
    if (first == last) {
        if (first == 0)
            return winner;
        return first == 1 || first == 2 ? rest : 0;
    }
    if (first == 1 || first == 2)
        return rest;
    if (first == 0)
        return last == 1 ? winner + rest : winner + 2 * rest;
    return 0;
}

// Small fields return buy-ins: the amounts of places 0, 1 and 2 by the number
// of participants.
long long smallFieldPrize(const CTournamentInfoEx& t, long long pool, std::uint32_t first, std::uint32_t last)
{
    const std::uint32_t participants = participantCount(t);
    if (participants == 0 || last > 2 || last < first)
        return 0;
    const long long b = t.buyIn;
    long long row[3] = {0, 0, 0};
    if (participants == 2) {
        row[0] = pool;
    } else if (participants == 3 || participants == 4) {
        row[0] = pool - b;
        row[1] = b;
    } else if (participants >= 5) {
        row[0] = pool - 3 * b;
        row[1] = 2 * b;
        row[2] = b;
    }
    long long sum = 0;
    for (std::uint32_t place = first; place <= last; ++place)
        sum += row[place];
    return sum;
}

} // namespace

long long mainPrizeAmount(const CPrizeConfig& config, const CTournamentInfoEx& t, const CPrizeCalcOptions& options,
                          long long pool, std::uint32_t first, std::uint32_t last, double* fraction, long long chips,
                          const std::vector<CPrizeStanding>& standings, std::uint32_t limit, long long reserve)
{
    if (fraction != nullptr)
        *fraction = 0.0;
    if (isPricedTicketDistribution(t.ticketDistribution))
        return ticketLeftover(t, first, last, limit, reserve);

    switch (t.prizeDistribution) {
    case 'W':
        return first == 0 && last == 0 ? pool : 0;
    case 'D': {
        const std::uint32_t half = t.maxPl / 2;
        if (first >= half)
            return 0;
        const long long divisor = paidHalfDivisor(standings, half);
        return divisor == 0 ? 0 : pool / divisor;
    }
    case 'F': {
        const std::uint32_t half = t.maxPl / 2;
        if (first >= half)
            return 0;
        if (standings.empty())
            return pool / 2 / half;
        const long long divisor = paidHalfDivisor(standings, half);
        long long amount = divisor == 0 ? 0 : pool / 2 / divisor;
        long long heldChips = 0;
        for (const CPrizeStanding& standing : standings) {
            if (standing.position < half)
                heldChips += standing.amount;
        }
        if (heldChips != 0)
            amount += chips * (pool / 2) / heldChips;
        return amount;
    }
    case 'P':
        return spinPrize(t, options, first, last);
    case 'S':
        return smallFieldPrize(t, pool, first, last);
    case 'T': {
        const double used = averagePlaceFraction(config, t, first, last, participantCount(t));
        if (fraction != nullptr)
            *fraction = used;
        return roundHalfUp(static_cast<double>(pool) * used);
    }
    default:
        return 0;
    }
}

long long mainPrizeWithTickets(const CPrizeConfig& config, const CTournamentInfoEx& t,
                               const CPrizeCalcOptions& options, long long pool, std::uint32_t first,
                               std::uint32_t last, double* fraction, long long chips,
                               const std::vector<CPrizeStanding>& standings, std::uint32_t limit, long long reserve)
{
    const long long amount =
        mainPrizeAmount(config, t, options, pool, first, last, fraction, chips, standings, limit, reserve);
    if (!isPricedTicketDistribution(t.ticketDistribution))
        return amount;
    if (first != 0 && amount <= 0)
        return amount;
    if (t.lateRegistrationTimeLimit != 0 && (t.TT != 'S' || (t.flags & CTournamentInfo::kFlagLateRegistration) != 0))
        return amount;

    const std::uint32_t tickets = ticketPlaceCount(t);
    const std::uint32_t ticketPlaces = std::min(tickets, limit);
    const long long leftover = ticketLeftover(t, ticketPlaces, ticketPlaces, limit, reserve);
    std::uint32_t players = 0;
    if (t.TT == 'G' && (t.state == 'A' || t.state == 'G' || t.state == 'S'))
        players = t.isLateRegistrationOn() ? t.minPlrs : t.maxPl;
    else if (t.state == 'R')
        players = t.numEntries;

    if (players == 0)
        return amount;
    const bool ticketsCoverPlayers = t.ticketDistribution == 'G' ? tickets >= players : tickets == players;
    if (!ticketsCoverPlayers || leftover <= 0)
        return amount;
    if (t.prizeDistribution == 'T' && !isTableFullyDistributed(config, t, participantCount(t)))
        return amount;
    // Every player wins a ticket: the cash left goes to the run from place 0.
    if (first > 0)
        return amount < 0 ? amount : 0;
    return leftover / (static_cast<long long>(std::min(players, last)) + 1);
}

long long mainPrizeForRange(const CPrizeConfig& config, const CTournamentInfoEx& t, const CPrizeCalcOptions& options,
                            std::uint32_t first, std::uint32_t last)
{
    return mainPrizeForPool(config, t, options, t.buyInPrizePool(), first, last);
}

long long mainPrizeForPool(const CPrizeConfig& config, const CTournamentInfoEx& t, const CPrizeCalcOptions& options,
                           long long pool, std::uint32_t first, std::uint32_t last)
{
    return mainPrizeAmount(config, t, options, pool, first, last, nullptr, 0, {}, kNoTicketLimit, 0);
}

std::vector<long long> mainPrizeAmountsPerPlace(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                                const CPrizeCalcOptions& options, long long pool, long long total,
                                                long long paid, std::uint32_t first, std::uint32_t last,
                                                long long chips, const std::vector<CPrizeStanding>& standings)
{
    const long long amount =
        mainPrizeAmount(config, t, options, pool, first, last, nullptr, chips, standings, kNoTicketLimit, 0);
    std::vector<long long> amounts(runLength(first, last), amount);
    if (first == 0 &&
        (t.prizeDistribution != 'T' || isTableFullyDistributed(config, t, participantCount(t)))) {
        const long long maximum = isPricedTicketDistribution(t.ticketDistribution) ? pool : 100;
        spreadRemainder(total - paid, maximum, amounts);
    }
    return amounts;
}

long long secondPrizeAmount(const CPrizeConfig& config, const CTournamentInfoEx& t, const CSecondPrizeContext& context,
                            std::uint32_t first, std::uint32_t last, double* fraction)
{
    if (fraction != nullptr)
        *fraction = 0.0;
    const long long fund = t.prize2;
    if (isFixedSplitKind(t.prizeDistribution))
        return first == 0 ? fund : 0;

    double used = 0.0;
    switch (t.prize2Distribution) {
    case 'P': {
        const std::uint32_t sharers = t.prize2Param != 0 ? t.prize2Param : 1;
        if (first >= sharers)
            return 0;
        const long long places = static_cast<long long>(last) - static_cast<long long>(first) + 1;
        const long long paidEnd = std::min<long long>(last, static_cast<long long>(sharers) - 1);
        if (places <= 0 || paidEnd < first)
            return 0;
        const double paidPlaces = static_cast<double>(paidEnd - first + 1);
        used = paidPlaces / static_cast<double>(sharers) / static_cast<double>(places);
        break;
    }
    case 'S': {
        const std::uint32_t entrants = t.prize2Param != 0
            ? t.prize2Param
            : prizemath::countDifference(t.numEntries,
                                         static_cast<std::uint64_t>(t.numPlayersNotParticipated) + t.numPlayersKicked);
        used = averagePlaceFraction(config, t, first, last, entrants);
        break;
    }
    case 'W': {
        constexpr long long kMaxEntrants = std::numeric_limits<std::uint32_t>::max();
        const long long entrantsOverride = context.entrantsOverride;
        const std::uint32_t entrants = entrantsOverride != 0
            ? static_cast<std::uint32_t>(std::clamp<long long>(entrantsOverride, 0, kMaxEntrants))
            : minEntrantsForPaidPlaces(config, t, t.prize2Param);
        used = averagePlaceFraction(config, t, first, last, entrants);
        break;
    }
    case 'T': {
        if (t.prize2TokenPoolStep == 0)
            return 0;
        const long long tokens = context.poolAmount / static_cast<long long>(t.prize2TokenPoolStep);
        return tokens > static_cast<long long>(last) ? fund : 0;
    }
    default:
        return 0;
    }
    if (fraction != nullptr)
        *fraction = used;
    return roundHalfUp(static_cast<double>(fund) * used);
}

long long secondPrizeForRange(const CPrizeConfig& config, const CTournamentInfoEx& t,
                              const CSecondPrizeContext& context, std::uint32_t first, std::uint32_t last)
{
    return secondPrizeAmount(config, t, context, first, last, nullptr);
}

std::vector<long long> secondPrizeAmountsPerPlace(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                                  const CSecondPrizeContext& context, std::uint32_t first,
                                                  std::uint32_t last)
{
    std::vector<long long> amounts(runLength(first, last), secondPrizeAmount(config, t, context, first, last, nullptr));
    const std::int32_t kind = t.prize2Distribution;
    if (first == 0 && kind != 'G' && kind != 'R' && kind != 'T')
        spreadRemainder(t.prize2 - context.reservedAmount, 100, amounts);
    return amounts;
}

bool secondPrizeIsToken(const CPrizeConfig& config, const CTournamentInfoEx& t, const CSecondPrizeContext& context,
                        std::uint32_t first, std::uint32_t last)
{
    return t.prize2Distribution == 'T' && secondPrizeAmount(config, t, context, first, last, nullptr) > 0;
}

bool secondPrizeIsGrantTicket(const CTournamentInfoEx& t, std::uint32_t /*first*/, std::uint32_t last,
                              long long mainAmount)
{
    const std::int32_t kind = t.prize2Distribution;
    if (kind != 'G' && kind != 'R')
        return false;
    if (kind == 'R' && mainAmount < t.prize2GrantTicketPrice)
        return false;
    return last < t.prize2GrantTicketPlaces;
}

void spreadRemainder(long long total, long long maximum, std::vector<long long>& amounts)
{
    if (amounts.empty())
        return;
    long long sum = 0;
    for (long long amount : amounts)
        sum += amount;
    const long long difference = total - sum;
    if (difference == 0)
        return;
    if (maximum <= 0)
        return;
    const unsigned long long asUnsigned = static_cast<unsigned long long>(difference);
    const unsigned long long magnitude = difference < 0 ? 0ULL - asUnsigned : asUnsigned;
    const unsigned long long units = std::min(magnitude, static_cast<unsigned long long>(maximum));
    const long long step = difference < 0 ? -1 : 1;
    // Unit k goes to index k modulo the list's length.
    const unsigned long long places = amounts.size();
    const unsigned long long perPlace = units / places;
    const unsigned long long extra = units % places;
    for (unsigned long long k = 0; k < places; ++k) {
        const unsigned long long share = perPlace + (k < extra ? 1 : 0);
        amounts[k] += step * static_cast<long long>(share);
    }
}

} // namespace Vivor
