#pragma once

// One player at a table of a shootout round.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CTournamentShootoutRoundPlayerInfo : public ISerializable
{
public:
    CTournamentShootoutRoundPlayerInfo() = default;
    CTournamentShootoutRoundPlayerInfo(std::uint32_t playerId, std::uint64_t seatIdx, long long chips,
                                       std::uint32_t playerStatus)
        : pid(playerId), idx(seatIdx), cash(chips), status(playerStatus)
    {
    }

    // pid u32, idx one byte, cash money, status one byte.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "Player {pid=..,idx=..,cash=..,status=..}".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t pid = 0;
    // The seat index at the table.
    std::uint64_t idx = 0;
    long long cash = 0;
    std::uint32_t status = 0;
};

} // namespace Vivor
