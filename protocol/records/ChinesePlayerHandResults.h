#pragma once

// One Chinese-poker player's result in one hand: the three rows and the extra
// points.

#include "base/strings/StringUtf8.h"
#include "protocol/records/ChinesePlayerHandResult.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CChinesePlayerHandResults : public ISerializable
{
public:
    // The three rows front, middle and back, without points.
    explicit CChinesePlayerHandResults(std::uint32_t playerId = 0);

    // playerId u32, extraPoints i16, then the rows with a one-byte count
    // (more than 255 refused on write; read resizes to the count, new rows
    // without a row code).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // A head line, then one line per row: "    0. CChinesePlayerHandResult( ... )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CChinesePlayerHandResults& other) const;
    bool operator!=(const CChinesePlayerHandResults& other) const { return !(*this == other); }

    std::uint32_t playerId;
    std::vector<CChinesePlayerHandResult> handResults;
    // Travels in 16 bits.
    std::int32_t extraPoints = 0;
};

} // namespace Vivor
