#pragma once

// A seat with its buy-in: the table, its money type, the amount brought to the
// table and its multiple of the big blind, the seat and the serving server.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CTableSeat : public ISerializable
{
public:
    static constexpr std::uint64_t kNoSeat = 255;

    CTableSeat() = default;
    CTableSeat(std::uint32_t serverId, std::uint32_t tableId, std::int32_t tableMT, long long buyInAmount,
               std::uint32_t buyInBBMult, std::uint64_t seatIdx);

    // tableId, tableMT as one byte, buyInAmount, buyInBBMult, seatIdx as u32,
    // serverId; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t tableId = 0;
    std::uint32_t serverId = 0;
    std::uint64_t seatIdx = kNoSeat;
    // Money type code of the table.
    std::int32_t tableMT = '_';
    long long buyInAmount = 0;
    std::uint32_t buyInBBMult = 0;
};

} // namespace Vivor
