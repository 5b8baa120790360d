#pragma once

// The common head of the player statistics records: the players and the
// number of hands counted.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CPlayerStatisticBaseInfo : public ISerializable
{
public:
    // plr1 and plr2 as u32, numHands as a varuint32.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CPlayerStatisticBaseInfo( " dumpCompact " )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    // The inner text of the dump.
    virtual qal::base::CStringUtf8 dumpCompact() const;

    // The player the statistic is about, and a second player.
    std::uint32_t plr1 = 0;
    std::uint32_t plr2 = 0;
    std::uint32_t numHands = 0;
};

} // namespace Vivor
