#pragma once

// The fees and the prize range of one tournament entry, as reported when the
// tournament completes.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// placeFrom, placeTo and level travel from this version on.
constexpr std::uint32_t kEntrantFeesPlacesSinceVersion = 374;

class CPlayerInTournamentFeesInfo : public ISerializable
{
public:
    // playerId, playerEntryIdx as one byte, the five amounts, the rebuy and
    // add-on counts, then from version 374 the places and the level (0 when absent).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CPlayerInTournamentFeesInfo& other) const;
    bool operator!=(const CPlayerInTournamentFeesInfo& other) const { return !(*this == other); }

    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    long long buyIn = 0;
    long long extraBuyIn = 0;
    long long entryFee = 0;
    long long rebuyFee = 0;
    long long addonFee = 0;
    std::uint32_t numberRebuy = 0;
    std::uint32_t numberAddon = 0;
    std::uint32_t placeFrom = 0;
    std::uint32_t placeTo = 0;
    std::int32_t level = 0;
};

} // namespace Vivor
