#include "protocol/tournaments/TicketPrizes.h"

#include "protocol/tournaments/PrizeArithmetic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Vivor {

namespace {

bool isPricedTicketDistribution(std::int32_t distribution) noexcept
{
    return distribution == 'A' || distribution == 'G' || distribution == 'T';
}

// The places of a run that fits 32 bits; 0 for one that does not.
std::uint64_t runLength(std::uint32_t first, std::uint32_t last) noexcept
{
    const std::uint64_t length = std::uint64_t(last) - first + 1;
    return last >= first && length <= 0xFFFFFFFFu ? length : 0;
}

} // namespace

std::uint32_t participantCount(const CTournamentInfoEx& tournament)
{
    return prizemath::countDifference(tournament.entrantsForPrizes(),
                                      static_cast<std::uint64_t>(tournament.numPlayersNotParticipated) +
                                          tournament.numPlayersKicked);
}

std::uint32_t ticketPlaceCount(const CTournamentInfoEx& tournament)
{
    const std::int32_t distribution = tournament.ticketDistribution;
    if (isPricedTicketDistribution(distribution)) {
        if (tournament.ticketPrice == 0)
            return 0;
        return prizemath::truncateToCount(std::floor(static_cast<double>(tournament.prizePool()) /
                                                     static_cast<double>(tournament.ticketPrice)));
    }
    if (distribution == 'F')
        return tournament.ticketPlacesValue;
    if (distribution == 'P') {
        return prizemath::truncateToCount(std::ceil(static_cast<double>(tournament.numEntries) *
                                                    static_cast<double>(tournament.ticketPlacesValue) / 100.0));
    }
    return 0;
}

std::uint32_t limitedTicketPlaceCount(const CTournamentInfoEx& tournament, std::uint32_t limit)
{
    return std::min(ticketPlaceCount(tournament), limit);
}

std::uint32_t ticketPlacesLeft(const CTournamentInfoEx& tournament)
{
    return std::min(ticketPlaceCount(tournament), tournament.numPlayersLeft);
}

bool rangeHasTickets(const CTournamentInfoEx& tournament, std::uint32_t first, std::uint32_t last,
                     std::uint32_t limit)
{
    if ((tournament.flags & CTournamentInfo::kFlagSatellite) == 0)
        return false;
    const std::uint32_t keyPlace = tournament.ticketDistribution == 'T' ? last : first;
    return keyPlace < limitedTicketPlaceCount(tournament, limit);
}

bool rangeHasTicketsAG(const CTournamentInfoEx& tournament, std::uint32_t place, std::uint32_t limit)
{
    if (tournament.ticketDistribution != 'G' && tournament.ticketDistribution != 'A')
        return false;
    return place < limitedTicketPlaceCount(tournament, limit);
}

long long ticketLeftover(const CTournamentInfoEx& tournament, std::uint32_t first, std::uint32_t last,
                         std::uint32_t limit, long long reserve, long long* remainder)
{
    if (remainder != nullptr)
        *remainder = 0;
    if (tournament.ticketLeftoverSuppressed)
        return 0;
    const std::uint32_t ticketPlaces = limitedTicketPlaceCount(tournament, limit);
    if (first > ticketPlaces || ticketPlaces > last)
        return 0;
    const std::uint64_t places = runLength(first, last);
    if (places == 0)
        return 0;
    const std::int32_t distribution = tournament.ticketDistribution;
    if ((distribution == 'A' || distribution == 'G') && places > 2147483647u)
        return 0;
    const long long cash = tournament.prizePool() - static_cast<long long>(first) * tournament.ticketPrice - reserve;
    const long long divisor = static_cast<long long>(places);
    if (remainder != nullptr && distribution == 'T')
        *remainder = cash % divisor;
    return cash / divisor;
}

bool isSpecialPrizeRange(const CTournamentInfoEx& tournament, std::uint32_t first, std::uint32_t last)
{
    return first == 0 && last == 0 && (tournament.flags & CTournamentInfo::kFlagSpecialPrize) != 0;
}

long long fiftyFiftyPrizePer100Chips(const CTournamentInfoEx& tournament, std::uint32_t place)
{
    if (tournament.prizeDistribution != 'F' || place >= tournament.maxPl / 2)
        return 0;
    const long long chips = static_cast<long long>(tournament.maxPl) * tournament.startFunds;
    if (chips == 0)
        return 0;
    return tournament.distributedPrizePool(false) / 2 * 10000 / chips;
}

long long secondPrizeTokenCount(const CTournamentInfoEx& tournament, long long pool)
{
    if (tournament.prize2Distribution != 'T' || tournament.prize2TokenPoolStep == 0)
        return 0;
    return pool / static_cast<long long>(tournament.prize2TokenPoolStep);
}

long long secondPrizeTokenCount(const CTournamentInfoEx& tournament)
{
    return secondPrizeTokenCount(tournament, tournament.prizePool());
}

} // namespace Vivor
