#pragma once

// A tournament entry of a player seated at a table, with the cause the server
// gives.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The entry's id and the cause travel from these versions on.
constexpr std::uint32_t kSeatedDownEntryIdSinceVersion = 399;
constexpr std::uint32_t kSeatedDownCauseSinceVersion = 401;

class CTournamentPlayerSeatedDown : public ISerializable
{
public:
    CTournamentPlayerSeatedDown() = default;
    CTournamentPlayerSeatedDown(std::uint32_t tableId, std::uint32_t playerId, std::uint64_t playerEntryIdx,
                                std::int32_t causeCode, std::uint32_t playerInTournamentId);

    // tableId, playerId, playerEntryIdx as one byte, then playerInTournamentId
    // from 399 and causeCode from 401 (0 when absent).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // Shows the gated fields only at the versions that carry them.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    std::uint32_t playerId = 0;
    std::uint64_t playerEntryIdx = 0;
    std::uint32_t playerInTournamentId = 0;
    std::int32_t causeCode = 0;
};

} // namespace Vivor
