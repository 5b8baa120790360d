#pragma once

// Counts and fractions that come from the tournament's prize table (its
// prizeTableName in the prize configuration) and its prize kind.

#include "protocol/records/PrizeConfig.h"
#include "protocol/records/TournamentInfoEx.h"

#include <cstdint>
#include <vector>

namespace Vivor {

// Paid places for that many entrants: half of them for double-or-nothing and
// fifty-fifty, at most 3 for the small-field kind, 1 for winner-takes-all, and
// by the prize table's leading positive fractions for the table kind.
std::uint32_t prizePlaceCount(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                              std::uint32_t entrants);

// The number of places that share the top prize, limited by the second prize's
// own count when the tournament has a second prize fund.
std::uint32_t topPrizeShareCount(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                 std::uint32_t entrants);

// The mean fraction of the places first to last for that many entrants.
double averagePlaceFraction(const CPrizeConfig& config, const CTournamentInfoEx& tournament, std::uint32_t first,
                            std::uint32_t last, std::uint32_t entrants);

// The fraction the table pays out in total for that many entrants: 1 when
// within 1e-6 of 1, else the sum; the exact sum goes to `exactSum` when given.
double tableTotalFraction(const CPrizeConfig& config, const CTournamentInfoEx& tournament, std::uint32_t entrants,
                          double* exactSum = nullptr);
bool isTableFullyDistributed(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                             std::uint32_t entrants);

// The smallest entrant count (a size range's start) at which the table pays at
// least that many places; 1 for a table without size ranges.
std::uint32_t minEntrantsForPaidPlaces(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                       std::uint32_t places);

// The part of the pool the first `places` places receive; 1 for the kinds that
// do not use the table.
double leadingPrizeFraction(const CPrizeConfig& config, const CTournamentInfoEx& tournament, std::uint32_t places);
// The pool before `paid` went to the first `places` places of a table-kind
// tournament above its guarantee; prizePool otherwise.
long long grossPoolForPaid(const CPrizeConfig& config, const CTournamentInfoEx& tournament, std::uint32_t places,
                           long long paid);

// Copies of the tournament's table parts.
std::vector<CPrizeRange> tablePlaceRanges(const CPrizeConfig& config, const CTournamentInfoEx& tournament);
std::vector<CPrizeRange> tableSizeRanges(const CPrizeConfig& config, const CTournamentInfoEx& tournament);
// The fractions of the size range holding that many entrants.
std::vector<double> tableFractions(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                   std::uint32_t entrants);

} // namespace Vivor
