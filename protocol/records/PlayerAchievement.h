#pragma once

// One achievement of a player: its type, value and when it was reached.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CPlayerAchievement : public ISerializable
{
public:
    // type i32, value money, stamp string; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::int32_t type = 0;
    long long value = 0;
    qal::base::CStringUtf8 stamp;
};

} // namespace Vivor
