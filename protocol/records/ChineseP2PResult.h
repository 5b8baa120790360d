#pragma once

// The points one Chinese-poker player scored against one opponent in a hand.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CChineseP2PResult : public ISerializable
{
public:
    // Both ids as u32, the points as i16: always 10 bytes.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CChineseP2PResult& other) const;
    bool operator!=(const CChineseP2PResult& other) const { return !(*this == other); }

    std::uint32_t playerId = 0;
    std::uint32_t opponentId = 0;
    // Travels in 16 bits.
    std::int32_t points = 0;
};

} // namespace Vivor
