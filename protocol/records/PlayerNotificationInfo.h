#pragma once

// A player to be notified, with the player's identity in an outside system.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CPlayerNotificationInfo : public ISerializable
{
public:
    // playerId u32, externalId and externalSystemCode texts, skinId u32.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t playerId = 0;
    qal::base::CStringUtf8 externalId;
    qal::base::CStringUtf8 externalSystemCode;
    std::uint32_t skinId = 0;
};

} // namespace Vivor
