#pragma once

// Builds a tournament's published prize tables: the prize rows (optionally
// merged with rows fixed by hand), the prize rows cut by shootout round, and
// the rows that tell the prize and ticket places for each entrant count.

#include "protocol/records/PrizeConfig.h"
#include "protocol/records/TournamentFuturePrizeDistribution.h"
#include "protocol/records/TournamentInfoEx.h"
#include "protocol/records/TournamentPrizeDistribution.h"
#include "protocol/tournaments/PrizeCalcTypes.h"

#include <cstdint>
#include <vector>

namespace Vivor {

using TPrizeRows = std::vector<CTournamentPrizeDistribution>;

// One row for the places first to last, with the ticket limit and the amount
// reserved by hand-fixed rows.
CTournamentPrizeDistribution buildPrizeRow(const CPrizeConfig& config, const CPrizeCalcOptions& options,
                                           const CTournamentInfoEx& tournament, std::uint32_t first,
                                           std::uint32_t last, std::uint32_t limit, long long reserve);

// Every computed row that pays something, cut at the ticket boundary and at
// the leftover place; a rounding difference below 20 goes to the winner's row.
void buildPrizeRows(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                    const CPrizeCalcOptions& options, TPrizeRows& rows, std::uint32_t limit, long long reserve);

// Every custom row with a main or second amount lies within a row of `rows`
// with the same main amount.
bool coversRows(const TPrizeRows& rows, const TPrizeRows& customRows);

// The merged rows, with the computed rows (or the parts of them) that they do
// not cover, sorted.
void combineRows(const TPrizeRows& computed, const TPrizeRows& merged, TPrizeRows& rows);

// The published prize rows: the computed ones, or the hand-fixed ones merged
// over them.
void prizeDistributionTable(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                            const CPrizeCalcOptions& options, const TPrizeRows& customRows, TPrizeRows& rows);

// Cuts rows by the seats of the shootout rounds (given by their players per
// round, first round first): the first places belong to the final round.
void splitRowsByShootoutRound(const TPrizeRows& rows, const std::vector<std::uint32_t>& roundPlayers,
                              TPrizeRows& pieces);

// The same with the tournament's round records, of which only numPlayers is read.
template <typename TRounds>
void splitRowsByShootoutRound(const TPrizeRows& rows, const TRounds& rounds, TPrizeRows& pieces)
{
    std::vector<std::uint32_t> roundPlayers;
    for (const auto& round : rounds)
        roundPlayers.push_back(round.numPlayers);
    splitRowsByShootoutRound(rows, roundPlayers, pieces);
}

// One row per entrant-count range of the prize table (one open row for
// winner-takes-all, none for double-or-nothing and fifty-fifty).
void futurePrizeDistributionTable(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                  std::vector<CTournamentFuturePrizeDistribution>& rows);

} // namespace Vivor
