#pragma once

// A player at a table who is a jackpot candidate.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CJackpotCandidateInfo : public ISerializable
{
public:
    CJackpotCandidateInfo() = default;
    CJackpotCandidateInfo(std::uint32_t candidatePlayerId, std::uint32_t candidateTableId)
        : playerId(candidatePlayerId), tableId(candidateTableId)
    {
    }

    // playerId and tableId as u32.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    std::uint32_t tableId = 0;
};

} // namespace Vivor
