#pragma once

// An achievement as the servers pass it between them: the command, the
// player, the achievement and the table.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CInterserverAchievement : public ISerializable
{
public:
    // command i32, playerId u32, type i32, value money, stamp string,
    // tableId u32; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::int32_t command = 0;
    std::uint32_t playerId = 0;
    std::int32_t type = 0;
    long long value = 0;
    qal::base::CStringUtf8 stamp;
    std::uint32_t tableId = 0;
};

} // namespace Vivor
