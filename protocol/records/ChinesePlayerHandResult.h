#pragma once

// The result of one row (front, middle or back) of a Chinese-poker player.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CChinesePlayerHandResult : public ISerializable
{
public:
    // Row codes.
    static constexpr std::int32_t kNoHand = -1;
    static constexpr std::int32_t kFront = 0;
    static constexpr std::int32_t kMiddle = 1;
    static constexpr std::int32_t kBack = 2;

    explicit CChinesePlayerHandResult(std::int32_t handType = kNoHand) noexcept : handType(handType) {}

    // The row code as i8, both point counts as i16: always 5 bytes.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // The row code as a number.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CChinesePlayerHandResult& other) const;
    bool operator!=(const CChinesePlayerHandResult& other) const { return !(*this == other); }

    std::int32_t handType;
    // Travel in 16 bits.
    std::int32_t points = 0;
    std::int32_t bonusPoints = 0;
};

} // namespace Vivor
