#pragma once

// One seat's result in a call-break round: points in tenths, the tricks
// declared and taken, the amount won and the seat's rank. The call-break
// results record keeps these per round and seat; a game-done participation
// carries them for its player.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The first protocol version that carries the rank.
constexpr std::uint32_t kCallBreakRankSinceVersion = 281;

class CallBreakSeatResult : public ISerializable
{
public:
    // The three counts as i32, winAmount as money, rank as a zigzag varint
    // from version 281 (read as 0 before).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CallBreakSeatResult( pointsX10=1 numDeclaredTricks=2 ... rank=0)";
    // the rank is shown at every version.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CallBreakSeatResult& other) const;
    bool operator!=(const CallBreakSeatResult& other) const { return !(*this == other); }

    std::int32_t pointsX10 = 0;
    std::int32_t numDeclaredTricks = 0;
    std::int32_t numTakenTricks = 0;
    long long winAmount = 0;
    std::int32_t rank = 0;
};

} // namespace Vivor
