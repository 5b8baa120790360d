#pragma once

// The two jackpot amounts of one finished game.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CJackpotGameInfo : public ISerializable
{
public:
    // tableId and gameId u32, jpp and jrp as money.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CJackpotGameInfo& other) const;
    bool operator!=(const CJackpotGameInfo& other) const { return !(*this == other); }

    // Starts the record of a new game: both amounts zero.
    void reset(std::uint32_t newTableId, std::uint32_t newGameId);
    // True when the game added anything to a jackpot.
    bool hasContribution() const noexcept { return jpp > 0 || jrp > 0; }

    std::uint32_t tableId = 0;
    std::uint32_t gameId = 0;
    long long jpp = 0;
    long long jrp = 0;
};

} // namespace Vivor
