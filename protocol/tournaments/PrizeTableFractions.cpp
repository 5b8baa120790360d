#include "protocol/tournaments/PrizeTableFractions.h"

#include "protocol/tournaments/PrizeArithmetic.h"
#include "protocol/tournaments/TicketPrizes.h"

#include <algorithm>
#include <cmath>

namespace Vivor {

namespace {

constexpr double kFractionTolerance = 1e-6;

// The main prize kinds that pay without the prize table.
bool isFixedSplitKind(std::int32_t kind) noexcept
{
    return kind == 'D' || kind == 'F' || kind == 'S' || kind == 'W';
}

const CPrizeTable& tableOf(const CPrizeConfig& config, const CTournamentInfoEx& tournament)
{
    return config.prizeTable(tournament.prizeTableName);
}

std::size_t sizeIndexOf(const CPrizeTable& table, std::uint32_t entrants)
{
    return CPrizeConfig::rangeIndex(entrants, table.sizeRanges);
}

// The places up to the end of place range `index`; 0 when there is no such range.
std::uint32_t placesThroughRange(const CPrizeTable& table, std::size_t index)
{
    return index < table.placeRanges.size() ? table.placeRanges[index].to + 1 : 0;
}

// The sum of the fractions of places first to last, each place counted once,
// for size range `sizeIndex`. A place range that pays nothing is skipped whole.
double sumPlaceFractions(const CPrizeTable& table, std::size_t sizeIndex, std::uint64_t first, std::uint64_t last)
{
    double sum = 0.0;
    for (std::uint64_t place = first; place <= last; ++place) {
        const std::size_t placeIndex =
            CPrizeConfig::rangeIndex(static_cast<std::uint32_t>(place), table.placeRanges);
        const double fraction = table.fraction(sizeIndex, placeIndex);
        sum += fraction;
        // Never step back: a place outside every range falls to range 0.
        if (fraction == 0.0)
            place = std::max<std::uint64_t>(place, table.placeRanges[placeIndex].to);
    }
    return sum;
}

} // namespace

std::uint32_t prizePlaceCount(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                              std::uint32_t entrants)
{
    switch (tournament.prizeDistribution) {
    case 'D':
    case 'F':
        return entrants / 2;
    case 'S':
        return std::min(entrants, 3u);
    case 'W':
        return 1;
    case 'T': {
        const CPrizeTable& table = tableOf(config, tournament);
        const std::vector<double> fractions = tableFractions(config, tournament, entrants);
        if (fractions.empty())
            return 0;
        std::size_t last = 0;
        while (last + 1 < fractions.size() && fractions[0] > 0.0 && fractions[last + 1] > 0.0)
            ++last;
        return placesThroughRange(table, last);
    }
    default:
        return 0;
    }
}

std::uint32_t topPrizeShareCount(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                 std::uint32_t entrants)
{
    std::uint32_t mainCount = 0;
    const std::int32_t kind = tournament.prizeDistribution;
    if (tournament.prizePool() == 0) {
        mainCount = entrants;
    } else if (kind == 'P' || kind == 'S' || kind == 'W') {
        mainCount = 1;
    } else if (kind == 'D' || kind == 'F') {
        mainCount = entrants / 2;
    } else if (kind == 'T') {
        const std::vector<double> fractions = tableFractions(config, tournament, entrants);
        if (!fractions.empty()) {
            std::size_t last = 0;
            while (last + 1 < fractions.size() &&
                   std::fabs(fractions[last + 1] - fractions[last]) <= kFractionTolerance)
                ++last;
            mainCount = placesThroughRange(tableOf(config, tournament), last);
        }
    }
    if (tournament.prize2 == 0)
        return std::min(entrants, mainCount);

    std::uint32_t secondCount = 0;
    if (isFixedSplitKind(kind)) {
        secondCount = 1;
    } else {
        switch (tournament.prize2Distribution) {
        case 'P':
            secondCount = tournament.prize2Param;
            break;
        case 'S':
            secondCount = tournament.prize2Param != 0
                ? tournament.prize2Param
                : prizemath::countDifference(tournament.numEntries,
                                             static_cast<std::uint64_t>(tournament.numPlayersNotParticipated) +
                                                 tournament.numPlayersKicked);
            break;
        case 'T':
            secondCount = 1;
            break;
        case 'W':
            secondCount = minEntrantsForPaidPlaces(config, tournament, tournament.prize2Param);
            break;
        default:
            return 0;
        }
    }
    return std::min(mainCount, secondCount);
}

double averagePlaceFraction(const CPrizeConfig& config, const CTournamentInfoEx& tournament, std::uint32_t first,
                            std::uint32_t last, std::uint32_t entrants)
{
    const CPrizeTable& table = tableOf(config, tournament);
    if (last < first || table.placeRanges.empty())
        return 0.0;
    const double sum = sumPlaceFractions(table, sizeIndexOf(table, entrants), first, last);
    return sum / (static_cast<double>(last) - static_cast<double>(first) + 1.0);
}

double tableTotalFraction(const CPrizeConfig& config, const CTournamentInfoEx& tournament, std::uint32_t entrants,
                          double* exactSum)
{
    const CPrizeTable& table = tableOf(config, tournament);
    const std::size_t sizeIndex = sizeIndexOf(table, entrants);
    double sum = 0.0;
    for (std::size_t k = 0; k < table.placeRanges.size(); ++k) {
        const CPrizeRange& range = table.placeRanges[k];
        const double width = static_cast<double>(range.to) - static_cast<double>(range.from) + 1.0;
        sum += width * table.fraction(sizeIndex, k);
    }
    if (exactSum != nullptr)
        *exactSum = sum;
    return std::fabs(sum - 1.0) <= kFractionTolerance ? 1.0 : sum;
}

bool isTableFullyDistributed(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                             std::uint32_t entrants)
{
    double sum = 0.0;
    tableTotalFraction(config, tournament, entrants, &sum);
    return std::fabs(sum - 1.0) <= kFractionTolerance;
}

std::uint32_t minEntrantsForPaidPlaces(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                       std::uint32_t places)
{
    const CPrizeTable& table = tableOf(config, tournament);
    if (table.sizeRanges.empty())
        return 1;
    for (std::size_t i = 0; i < table.sizeRanges.size(); ++i) {
        std::uint64_t paid = 0;
        for (std::size_t k = 0; k < table.placeRanges.size(); ++k) {
            if (table.fraction(i, k) > 0.0) {
                const CPrizeRange& range = table.placeRanges[k];
                paid += std::uint64_t(range.to) - range.from + 1;
            }
            if (paid >= places)
                return table.sizeRanges[i].from;
        }
    }
    return table.sizeRanges.back().from;
}

double leadingPrizeFraction(const CPrizeConfig& config, const CTournamentInfoEx& tournament, std::uint32_t places)
{
    if (isFixedSplitKind(tournament.prizeDistribution))
        return 1.0;
    const CPrizeTable& table = tableOf(config, tournament);
    double fraction = 0.0;
    if (places > 0 && !table.placeRanges.empty())
        fraction = sumPlaceFractions(table, sizeIndexOf(table, tournament.entrantsForPrizes()), 0, places - 1);
    double total = 0.0;
    tableTotalFraction(config, tournament, participantCount(tournament), &total);
    if (std::fabs(total - 1.0) >= kFractionTolerance)
        fraction += 1.0 - total;
    return fraction;
}

long long grossPoolForPaid(const CPrizeConfig& config, const CTournamentInfoEx& tournament, std::uint32_t places,
                           long long paid)
{
    const long long pool = tournament.prizePool();
    if (tournament.prizeDistribution != 'T' || paid <= 0 || pool <= tournament.guaranteedPrize)
        return pool;
    const double fraction = leadingPrizeFraction(config, tournament, places);
    // Places that received nothing of the pool cannot scale it.
    if (!(fraction > 0.0))
        return pool;
    return prizemath::truncateToAmount(static_cast<double>(pool - paid) / fraction);
}

std::vector<CPrizeRange> tablePlaceRanges(const CPrizeConfig& config, const CTournamentInfoEx& tournament)
{
    return tableOf(config, tournament).placeRanges;
}

std::vector<CPrizeRange> tableSizeRanges(const CPrizeConfig& config, const CTournamentInfoEx& tournament)
{
    return tableOf(config, tournament).sizeRanges;
}

std::vector<double> tableFractions(const CPrizeConfig& config, const CTournamentInfoEx& tournament,
                                   std::uint32_t entrants)
{
    const CPrizeTable& table = tableOf(config, tournament);
    const std::size_t sizeIndex = sizeIndexOf(table, entrants);
    return sizeIndex < table.prizePercents.size() ? table.prizePercents[sizeIndex] : std::vector<double>();
}

} // namespace Vivor
