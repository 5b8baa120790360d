#pragma once

// One row of a tournament's prize table: a run of finishing places (0 is the
// winner) that receive the same prize, with its share of the prize pool and
// of the second prize fund and the kinds of prize it wins.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The versions from which gated fields of the prize row travel.
namespace prizerowversions {
constexpr std::uint32_t kSecondPrizeHasToken = 237;
constexpr std::uint32_t kTokenPrize = 242;
constexpr std::uint32_t kSecondPrizeHasGrantTicket = 252;
// From here the percentages travel as doubles; before, as percent texts with
// one decimal ("25.0").
constexpr std::uint32_t kPercentAsDouble = 348;
} // namespace prizerowversions

class CTournamentPrizeDistribution : public ISerializable
{
public:
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The number of places of the run (0 for a run that ends before it starts).
    std::uint64_t placeCount() const noexcept
    {
        return placeTo >= placeFrom ? std::uint64_t(placeTo) - placeFrom + 1 : 0;
    }

    std::uint32_t placeFrom = 0;
    std::uint32_t placeTo = 0;
    long long mainPrizeAmount = 0;
    // Fraction of the prize pool (0.25: a quarter).
    double mainPrizePercent = 0.0;
    long long secondPrizeAmount = 0;
    double secondPrizePercent = 0.0;
    bool satteliteTicket = false;
    bool specialPrize = false;
    bool payed = false;
    long long fiftyFiftyPrizePer100Chips = 0;
    // The shootout round in which these places are decided (0 the first).
    std::uint32_t shootoutRound = 0;
    bool secondPrizeHasToken = false;
    bool tokenPrize = false;
    bool secondPrizeHasGrantTicket = false;
    // In memory only: a hand-fixed row with this flag takes no part in the
    // ticket reserve of the prize table computation.
    bool skipInTicketReserve = false;
};

// The published order of prize rows: placeFrom ascending, then the larger main
// prize first.
bool prizeRowLess(const CTournamentPrizeDistribution& a, const CTournamentPrizeDistribution& b) noexcept;

} // namespace Vivor
