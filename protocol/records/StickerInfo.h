#pragma once

// A sticker one player sends to another at a table, shown for a number of
// seconds.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CStickerInfo : public ISerializable
{
public:
    // id, tableId, srcPlayerId, destPlayerId, stickerProductId u32,
    // beginTimeStamp text, showTimeSeconds i32, active flag.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t tableId = 0;
    std::uint32_t srcPlayerId = 0;
    std::uint32_t destPlayerId = 0;
    std::uint32_t stickerProductId = 0;
    // Date-time text of the start of the showing.
    qal::base::CStringUtf8 beginTimeStamp;
    std::int32_t showTimeSeconds = 0;
    // The sticker is still shown.
    bool active = false;
};

} // namespace Vivor
