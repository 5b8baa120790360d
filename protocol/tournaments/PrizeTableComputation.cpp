#include "protocol/tournaments/PrizeTableComputation.h"

#include "protocol/tournaments/PrizeAmounts.h"
#include "protocol/tournaments/PrizeTableFractions.h"
#include "protocol/tournaments/TicketPrizes.h"

#include <algorithm>
#include <cstdlib>

namespace Vivor {

namespace {

// Rounding leftovers up to this size go to the winner's row.
constexpr long long kMaxWinnerAdjustment = 19;

struct SPlaceRun
{
    std::uint32_t first;
    std::uint32_t last;
};

void sortRows(TPrizeRows& rows)
{
    std::sort(rows.begin(), rows.end(), prizeRowLess);
}

bool paysNothing(const CTournamentPrizeDistribution& row)
{
    return row.mainPrizeAmount == 0 && row.secondPrizeAmount == 0 && row.fiftyFiftyPrizePer100Chips == 0 &&
        !row.satteliteTicket && !row.tokenPrize && !row.specialPrize && !row.secondPrizeHasGrantTicket;
}

// `inner` lies within `outer`.
bool liesWithin(const CTournamentPrizeDistribution& inner, const CTournamentPrizeDistribution& outer)
{
    return inner.placeFrom >= outer.placeFrom && inner.placeTo <= outer.placeTo;
}

bool overlaps(const CTournamentPrizeDistribution& a, const CTournamentPrizeDistribution& b)
{
    return a.placeFrom <= b.placeTo && a.placeTo >= b.placeFrom;
}

bool holdsPlace(const CTournamentPrizeDistribution& row, std::uint32_t place)
{
    return row.placeFrom <= place && place <= row.placeTo;
}

// A copy of the row over other places; nothing when the places are empty.
void addPiece(const CTournamentPrizeDistribution& row, long long from, long long to, TPrizeRows& pieces)
{
    if (from > to || from < 0 || to > 0xFFFFFFFFLL)
        return;
    CTournamentPrizeDistribution piece = row;
    piece.placeFrom = static_cast<std::uint32_t>(from);
    piece.placeTo = static_cast<std::uint32_t>(to);
    pieces.push_back(piece);
}

std::vector<SPlaceRun> prizePlaceRuns(const CPrizeConfig& config, const CTournamentInfoEx& t)
{
    std::vector<SPlaceRun> runs;
    const std::int32_t kind = t.prizeDistribution;
    if (kind == 'D' || kind == 'F' || kind == 'W') {
        const std::uint32_t places = prizePlaceCount(config, t, t.maxPl);
        if (places > 0)
            runs.push_back({0, places - 1});
        return runs;
    }
    for (const CPrizeRange& range : tablePlaceRanges(config, t))
        runs.push_back({range.from, range.to});
    return runs;
}

} // namespace

CTournamentPrizeDistribution buildPrizeRow(const CPrizeConfig& config, const CPrizeCalcOptions& options,
                                           const CTournamentInfoEx& t, std::uint32_t first, std::uint32_t last,
                                           std::uint32_t limit, long long reserve)
{
    CTournamentPrizeDistribution row;
    row.placeFrom = first;
    row.placeTo = last;

    double mainFraction = 0.0;
    row.mainPrizeAmount = mainPrizeWithTickets(config, t, options, t.distributedPrizePool(false), first, last,
                                               &mainFraction, 0, {}, limit, reserve);
    row.mainPrizePercent = mainFraction;

    CSecondPrizeContext context;
    context.poolAmount = t.prizePool();
    double secondFraction = 0.0;
    const long long second = secondPrizeAmount(config, t, context, first, last, &secondFraction);
    if (second > 0) {
        row.secondPrizeAmount = second;
        row.secondPrizePercent = secondFraction;
        row.secondPrizeHasToken = secondPrizeIsToken(config, t, context, first, last);
    }
    row.secondPrizeHasGrantTicket = secondPrizeIsGrantTicket(t, first, last, row.mainPrizeAmount);

    const std::uint32_t ticketPlaces = limitedTicketPlaceCount(t, limit);
    if ((t.flags & CTournamentInfo::kFlagSatellite) != 0) {
        const std::uint32_t keyPlace = t.ticketDistribution == 'T' ? last : first;
        row.satteliteTicket = keyPlace < ticketPlaces;
    } else {
        row.satteliteTicket = t.ticketDistribution == 'G' && last < ticketPlaces;
    }
    row.tokenPrize = t.ticketDistribution == 'A' && last < ticketPlaces;
    row.specialPrize = isSpecialPrizeRange(t, first, last);
    row.fiftyFiftyPrizePer100Chips = fiftyFiftyPrizePer100Chips(t, first);
    return row;
}

void buildPrizeRows(const CPrizeConfig& config, const CTournamentInfoEx& t, const CPrizeCalcOptions& options,
                    TPrizeRows& rows, std::uint32_t limit, long long reserve)
{
    rows.clear();
    const std::uint32_t m = limitedTicketPlaceCount(t, limit);
    const std::int32_t distribution = t.ticketDistribution;
    const bool satellite = (t.flags & CTournamentInfo::kFlagSatellite) != 0;
    const bool leftoverPositive = !t.ticketLeftoverSuppressed &&
        t.prizePool() - static_cast<long long>(m) * t.ticketPrice - reserve > 0;

    for (const SPlaceRun& run : prizePlaceRuns(config, t)) {
        const std::uint32_t from = run.first;
        const std::uint32_t to = run.last;
        // The ticket boundary, and the place after the tickets that receives
        // the leftover cash, lie inside the run.
        const bool ticketBoundary =
            from != to && from < m && m <= to && (distribution == 'A' || distribution == 'G' || satellite);
        const bool leftoverPlace = from != to && from <= m && m < to && leftoverPositive;
        auto add = [&](std::uint32_t first, std::uint32_t last) {
            rows.push_back(buildPrizeRow(config, options, t, first, last, limit, reserve));
        };
        if (ticketBoundary && leftoverPlace) {
            add(from, m - 1);
            add(m, m);
            add(m + 1, to);
        } else if (ticketBoundary) {
            add(from, m - 1);
            add(m, to);
        } else if (leftoverPlace) {
            add(from, m);
            add(m + 1, to);
        } else {
            add(from, to);
        }
    }

    rows.erase(std::remove_if(rows.begin(), rows.end(), paysNothing), rows.end());

    long long total = 0;
    for (const CTournamentPrizeDistribution& row : rows) {
        long long perPlace = row.mainPrizeAmount;
        if (row.satteliteTicket && (distribution == 'T' || distribution == 'G'))
            perPlace += t.ticketPrice;
        if (row.tokenPrize && distribution == 'A')
            perPlace += t.ticketPrice;
        total += static_cast<long long>(row.placeCount()) * perPlace;
    }
    const long long difference = t.distributedPrizePool(false) - total;
    if (difference != 0 && std::llabs(difference) <= kMaxWinnerAdjustment && !rows.empty() &&
        rows.front().placeFrom == 0 && rows.front().placeTo == 0)
        rows.front().mainPrizeAmount += difference;
}

bool coversRows(const TPrizeRows& rows, const TPrizeRows& customRows)
{
    for (const CTournamentPrizeDistribution& custom : customRows) {
        if (custom.mainPrizeAmount == 0 && custom.secondPrizeAmount == 0)
            continue;
        const bool covered = std::any_of(rows.begin(), rows.end(), [&](const CTournamentPrizeDistribution& row) {
            return liesWithin(custom, row) && row.mainPrizeAmount == custom.mainPrizeAmount;
        });
        if (!covered)
            return false;
    }
    return true;
}

void combineRows(const TPrizeRows& computed, const TPrizeRows& merged, TPrizeRows& rows)
{
    rows = merged;
    if (computed.empty())
        return;
    sortRows(rows);

    TPrizeRows left;
    for (const CTournamentPrizeDistribution& row : computed) {
        const bool inside = std::any_of(merged.begin(), merged.end(),
                                        [&](const CTournamentPrizeDistribution& m) { return liesWithin(row, m); });
        if (!inside)
            left.push_back(row);
    }

    // Computed rows clear of every merged row are published as they are.
    TPrizeRows overlapping;
    for (const CTournamentPrizeDistribution& row : left) {
        const bool clear = std::none_of(merged.begin(), merged.end(),
                                        [&](const CTournamentPrizeDistribution& m) { return overlaps(row, m); });
        if (clear)
            rows.push_back(row);
        else
            overlapping.push_back(row);
    }
    sortRows(rows);

    // The rest keep the places that no published row holds.
    TPrizeRows pieces;
    for (const CTournamentPrizeDistribution& row : overlapping) {
        std::vector<const CTournamentPrizeDistribution*> holders;
        for (const CTournamentPrizeDistribution& published : rows) {
            if (holdsPlace(published, row.placeFrom) || holdsPlace(published, row.placeTo))
                holders.push_back(&published);
        }
        if (holders.size() == 1) {
            const CTournamentPrizeDistribution& holder = *holders.front();
            if (holdsPlace(holder, row.placeFrom))
                addPiece(row, static_cast<long long>(holder.placeTo) + 1, row.placeTo, pieces);
            else
                addPiece(row, row.placeFrom, static_cast<long long>(holder.placeFrom) - 1, pieces);
        } else if (holders.size() == 2) {
            const bool firstIsEarlier = holders[0]->placeFrom < holders[1]->placeFrom;
            const CTournamentPrizeDistribution& earlier = firstIsEarlier ? *holders[0] : *holders[1];
            const CTournamentPrizeDistribution& later = firstIsEarlier ? *holders[1] : *holders[0];
            addPiece(row, static_cast<long long>(earlier.placeTo) + 1, static_cast<long long>(later.placeFrom) - 1,
                     pieces);
        }
    }
    // A merged single place inside a row splits it around that place.
    for (const CTournamentPrizeDistribution& row : overlapping) {
        const auto single = std::find_if(merged.begin(), merged.end(), [&](const CTournamentPrizeDistribution& m) {
            return m.placeFrom == m.placeTo && row.placeFrom < m.placeFrom && m.placeFrom < row.placeTo;
        });
        if (single != merged.end()) {
            addPiece(row, row.placeFrom, static_cast<long long>(single->placeFrom) - 1, pieces);
            addPiece(row, static_cast<long long>(single->placeFrom) + 1, row.placeTo, pieces);
        }
    }
    rows.insert(rows.end(), pieces.begin(), pieces.end());
    sortRows(rows);
}

void prizeDistributionTable(const CPrizeConfig& config, const CTournamentInfoEx& t, const CPrizeCalcOptions& options,
                            const TPrizeRows& customRows, TPrizeRows& rows)
{
    std::uint32_t limit = kNoTicketLimit;
    if (t.ticketDistribution == 'G' && t.state == 'R')
        limit = (t.flags & CTournamentInfo::kFlagLateRegistration) != 0 ? ticketPlaceCount(t) : t.numEntries;
    std::uint32_t firstCustomPlace = kNoTicketLimit;
    long long reserve = 0;
    for (const CTournamentPrizeDistribution& custom : customRows) {
        firstCustomPlace = std::min(firstCustomPlace, custom.placeFrom);
        if (t.ticketDistribution == 'G' && !custom.skipInTicketReserve) {
            limit = std::min(limit, custom.placeFrom);
            reserve += custom.mainPrizeAmount;
        }
    }

    TPrizeRows computed;
    buildPrizeRows(config, t, options, computed, limit, reserve);
    if (customRows.empty() || coversRows(computed, customRows)) {
        rows = std::move(computed);
        return;
    }
    computed.erase(std::remove_if(computed.begin(), computed.end(),
                                  [&](const CTournamentPrizeDistribution& row) {
                                      return row.placeFrom >= firstCustomPlace;
                                  }),
                   computed.end());

    const long long pool = t.distributedPrizePool(false);
    TPrizeRows working = customRows;
    // The second prize of a hand-fixed row is asked with its places in the
    // order the server's own computation uses: placeTo first, then place 0.
    auto secondPrizeOf = [&](const CTournamentPrizeDistribution& row, double* fraction) {
        CSecondPrizeContext context;
        context.reservedAmount = row.placeFrom;
        return secondPrizeAmount(config, t, context, row.placeTo, 0, fraction);
    };
    if (!t.finishLRAfterFPLT) {
        for (CTournamentPrizeDistribution& row : working) {
            if (row.mainPrizeAmount == 0) {
                row.mainPrizeAmount = mainPrizeWithTickets(config, t, options, pool, row.placeFrom, row.placeTo,
                                                           nullptr, 0, {}, kNoTicketLimit, 0);
            }
            if (row.secondPrizeAmount == 0)
                row.secondPrizeAmount = secondPrizeOf(row, nullptr);
        }
    }

    TPrizeRows merged;
    while (!working.empty()) {
        const CTournamentPrizeDistribution head = working.front();
        std::uint32_t from = head.placeFrom;
        std::uint32_t to = head.placeTo;
        TPrizeRows remaining;
        for (std::size_t i = 1; i < working.size(); ++i) {
            const CTournamentPrizeDistribution& row = working[i];
            if (row.mainPrizeAmount == head.mainPrizeAmount && row.secondPrizeAmount == head.secondPrizeAmount &&
                row.satteliteTicket == head.satteliteTicket && row.tokenPrize == head.tokenPrize) {
                from = std::min(from, row.placeFrom);
                to = std::max(to, row.placeTo);
            } else {
                remaining.push_back(row);
            }
        }
        working = std::move(remaining);

        CTournamentPrizeDistribution run;
        run.placeFrom = from;
        run.placeTo = to;
        run.mainPrizeAmount = head.mainPrizeAmount;
        run.secondPrizeAmount = head.secondPrizeAmount;
        run.satteliteTicket = head.satteliteTicket;
        run.tokenPrize = head.tokenPrize;
        run.secondPrizeHasGrantTicket = head.secondPrizeHasGrantTicket;
        if (t.sharedPrizeType != '_' && run.mainPrizeAmount != 0) {
            run.mainPrizePercent = static_cast<double>(run.mainPrizeAmount) / static_cast<double>(pool);
        } else {
            double fraction = 0.0;
            mainPrizeWithTickets(config, t, options, pool, from, to, &fraction, 0, {}, kNoTicketLimit, 0);
            run.mainPrizePercent = fraction;
        }
        double secondFraction = 0.0;
        secondPrizeOf(run, &secondFraction);
        run.secondPrizePercent = secondFraction;
        run.specialPrize = isSpecialPrizeRange(t, from, to);
        merged.push_back(run);
    }
    sortRows(merged);
    rows.clear();
    combineRows(computed, merged, rows);
}

void splitRowsByShootoutRound(const TPrizeRows& rows, const std::vector<std::uint32_t>& roundPlayers,
                              TPrizeRows& pieces)
{
    if (roundPlayers.empty() || roundPlayers.back() == 0) {
        pieces = rows;
        return;
    }
    pieces.clear();
    std::size_t round = roundPlayers.size() - 1;
    std::uint64_t capacity = roundPlayers[round];
    for (const CTournamentPrizeDistribution& row : rows) {
        std::uint64_t start = row.placeFrom;
        std::uint64_t remaining = row.placeCount();
        while (remaining >= capacity) {
            if (capacity > 0) {
                CTournamentPrizeDistribution piece = row;
                piece.placeFrom = static_cast<std::uint32_t>(start);
                piece.placeTo = static_cast<std::uint32_t>(start + capacity - 1);
                piece.shootoutRound = static_cast<std::uint32_t>(round);
                pieces.push_back(piece);
                start += capacity;
                remaining -= capacity;
            }
            // The piece that fills the first round ends the cut.
            if (round == 0)
                return;
            --round;
            capacity = roundPlayers[round];
        }
        if (remaining > 0) {
            CTournamentPrizeDistribution piece = row;
            piece.placeFrom = static_cast<std::uint32_t>(start);
            piece.placeTo = static_cast<std::uint32_t>(start + remaining - 1);
            piece.shootoutRound = static_cast<std::uint32_t>(round);
            pieces.push_back(piece);
            capacity -= remaining;
        }
    }
}

void futurePrizeDistributionTable(const CPrizeConfig& config, const CTournamentInfoEx& t,
                                  std::vector<CTournamentFuturePrizeDistribution>& rows)
{
    rows.clear();
    constexpr std::uint32_t kUnbounded = CTournamentFuturePrizeDistribution::kUnbounded;
    std::vector<CPrizeRange> runs;
    const std::int32_t kind = t.prizeDistribution;
    if (kind == 'W')
        runs.push_back({0, kUnbounded});
    else if (kind != 'D' && kind != 'F')
        runs = tableSizeRanges(config, t);

    // The ticket places of the same tournament with that many entrants.
    auto ticketPlacesFor = [&](std::uint32_t entrants) {
        CTournamentInfoEx sample = t;
        sample.numEntries = entrants;
        sample.maxPl = entrants;
        sample.shadowCopyPrizePool = static_cast<long long>(entrants) * t.buyIn;
        return ticketPlaceCount(sample);
    };
    for (const CPrizeRange& run : runs) {
        CTournamentFuturePrizeDistribution row;
        row.playersFrom = run.from;
        row.playersTo = run.to;
        row.numPrizePlaces = prizePlaceCount(config, t, run.to == kUnbounded ? run.from : run.to);
        row.numTicketPlacesFrom = ticketPlacesFor(run.from);
        row.numTicketPlacesTo = run.to == kUnbounded ? kUnbounded : ticketPlacesFor(run.to);
        rows.push_back(row);
    }
}

} // namespace Vivor
