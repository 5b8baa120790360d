#pragma once

// A player level: its place among the levels, its name, the cash amount from
// which it applies and the chat and avatar permissions it grants.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CPlayerLevelInfo : public ISerializable
{
public:
    // Bits of permissions.
    static constexpr std::uint32_t kAllowUseChat = 1u << 0;
    static constexpr std::uint32_t kAllowChangeChatColor = 1u << 1;
    static constexpr std::uint32_t kAllowChangeAvatar = 1u << 2;

    // id, order and permissions as varints, minCashAmount as money, name as
    // text; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t order = 0;
    std::uint32_t permissions = 0;
    long long minCashAmount = 0;
    qal::base::CStringUtf8 name;
};

} // namespace Vivor
