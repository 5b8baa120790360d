#pragma once

// What a tournament pays a run of finishing places (0 is the winner): the main
// prize from the prize pool and the second prize from the second prize fund,
// per place of the run, with the rounding difference spread over the places.

#include "protocol/records/PrizeConfig.h"
#include "protocol/records/TournamentInfoEx.h"
#include "protocol/tournaments/PrizeCalcTypes.h"

#include <cstdint>
#include <vector>

namespace Vivor {

// The main prize of each place of the run from the pool. Ticket distributions
// 'A', 'G' and 'T' pay the cash left after tickets; otherwise the prize kind
// decides. `fraction`, when given, receives the pool fraction the table kind
// used (0 otherwise).
long long mainPrizeAmount(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                          const CPrizeCalcOptions& options, long long pool, std::uint32_t first, std::uint32_t last,
                          double* fraction, long long chips, const std::vector<CPrizeStanding>& standings,
                          std::uint32_t limit, long long reserve);

// mainPrizeAmount, except that when the tickets cover every player the whole
// cash left after the tickets goes to the run that starts at place 0.
long long mainPrizeWithTickets(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                               const CPrizeCalcOptions& options, long long pool, std::uint32_t first,
                               std::uint32_t last, double* fraction, long long chips,
                               const std::vector<CPrizeStanding>& standings, std::uint32_t limit, long long reserve);

// mainPrizeAmount from the buy-in pool, or from a given pool, with no chips,
// standings, limit or reserve.
long long mainPrizeForRange(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                            const CPrizeCalcOptions& options, std::uint32_t first, std::uint32_t last);
long long mainPrizeForPool(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                           const CPrizeCalcOptions& options, long long pool, std::uint32_t first, std::uint32_t last);

// The run's main prize once per place; for the run starting at place 0 the
// difference between `total - paid` and the list's sum is spread over the
// places (at most `pool` units for ticket distributions 'A', 'G' and 'T', 100
// otherwise). A run that does not fit 32 bits gives an empty list.
std::vector<long long> mainPrizeAmountsPerPlace(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                                const CPrizeCalcOptions& options, long long pool, long long total,
                                                long long paid, std::uint32_t first, std::uint32_t last,
                                                long long chips, const std::vector<CPrizeStanding>& standings);

// The second prize of each place of the run; `fraction`, when given, receives
// the fraction of the fund used.
long long secondPrizeAmount(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                            const CSecondPrizeContext& context, std::uint32_t first, std::uint32_t last,
                            double* fraction);
long long secondPrizeForRange(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                              const CSecondPrizeContext& context, std::uint32_t first, std::uint32_t last);
std::vector<long long> secondPrizeAmountsPerPlace(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                                  const CSecondPrizeContext& context, std::uint32_t first,
                                                  std::uint32_t last);
bool secondPrizeIsToken(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                        const CSecondPrizeContext& context, std::uint32_t first, std::uint32_t last);
bool secondPrizeIsGrantTicket(const CTournamentInfoEx& tournament, std::uint32_t first, std::uint32_t last,
                              long long mainAmount);

// Adds or takes single units, round the list from index 0, until the list
// sums to `total`, but at most `maximum` units.
void spreadRemainder(long long total, long long maximum, std::vector<long long>& amounts);

} // namespace Vivor
