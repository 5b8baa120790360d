#pragma once

// One knockout in a bounty tournament: who knocked out whom at which table,
// and the prize won.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CBountyKnockoutInfo : public ISerializable
{
public:
    // id, tournamentId, tableId, winnerPlayerId u32, winnerPlayerEntryIdx one
    // byte, looserPlayerId u32, looserPlayerEntryIdx one byte, prizeKind one
    // character, prizeFunds money, moneyType one character.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // Everything but the id; the codes as characters.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CBountyKnockoutInfo& other) const;
    bool operator!=(const CBountyKnockoutInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    std::uint32_t tournamentId = 0;
    std::uint32_t tableId = 0;
    std::uint32_t winnerPlayerId = 0;
    // Entries travel as their low 8 bits.
    std::uint64_t winnerPlayerEntryIdx = 0;
    std::uint32_t looserPlayerId = 0;
    std::uint64_t looserPlayerEntryIdx = 0;
    std::int32_t prizeKind = 'k';
    long long prizeFunds = 0;
    std::int32_t moneyType = 'P';
};

} // namespace Vivor
