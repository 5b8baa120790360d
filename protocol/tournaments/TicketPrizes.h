#pragma once

// Ticket (satellite) places, ticket leftovers and the other per-place prize
// flags of a tournament. Places count from 0, the winner.

#include "protocol/records/TournamentInfoEx.h"

#include <cstdint>

namespace Vivor {

// entrantsForPrizes less the entrants who did not take part or were removed;
// 0 when those exceed it.
std::uint32_t participantCount(const CTournamentInfoEx& tournament);

// The places that win a ticket: by the ticket price for ticket distributions
// 'A', 'G' and 'T', a fixed count for 'F', a percentage of the entries for
// 'P'; 0 for any other.
std::uint32_t ticketPlaceCount(const CTournamentInfoEx& tournament);
// ticketPlaceCount, at most the caller's limit.
std::uint32_t limitedTicketPlaceCount(const CTournamentInfoEx& tournament, std::uint32_t limit);
// The smaller of ticketPlaceCount and the players left.
std::uint32_t ticketPlacesLeft(const CTournamentInfoEx& tournament);

// A satellite's run wins tickets: its key place (last for ticket distribution
// 'T', first otherwise) lies below the limited ticket place count.
bool rangeHasTickets(const CTournamentInfoEx& tournament, std::uint32_t first, std::uint32_t last,
                     std::uint32_t limit);
// The place wins a ticket under ticket distribution 'A' or 'G'.
bool rangeHasTicketsAG(const CTournamentInfoEx& tournament, std::uint32_t place, std::uint32_t limit);

// The cash each place of the run receives once the tickets of the places
// before it are bought: (prizePool - first x ticketPrice - reserve) divided by
// the run's places, when the run holds the first place after the tickets; 0
// otherwise. For ticket distribution 'T' the division's remainder goes to
// `remainder` when given.
long long ticketLeftover(const CTournamentInfoEx& tournament, std::uint32_t first, std::uint32_t last,
                         std::uint32_t limit, long long reserve, long long* remainder = nullptr);

// The run is place 0 alone and the tournament offers a special prize.
bool isSpecialPrizeRange(const CTournamentInfoEx& tournament, std::uint32_t first, std::uint32_t last);

// Fifty-fifty tournaments: the prize per 100 chips held for a place in the paid half.
long long fiftyFiftyPrizePer100Chips(const CTournamentInfoEx& tournament, std::uint32_t place);

// The token second prizes a pool pays for; 0 unless the second prize is tokens.
long long secondPrizeTokenCount(const CTournamentInfoEx& tournament, long long pool);
long long secondPrizeTokenCount(const CTournamentInfoEx& tournament);

} // namespace Vivor
