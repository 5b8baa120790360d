#pragma once

// Whether a player may watch and may play at one object of a group activity.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CPlayerGroupAssignment : public ISerializable
{
public:
    // playerId u32, objectId u32, canObserve, canPlay: always 10 bytes.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;
    // "playerId=1 objectId=2 canObserve=0 canPlay=1".
    virtual qal::base::CStringUtf8 dumpCompact(std::uint32_t version) const;

    std::uint32_t playerId = 0;
    std::uint32_t objectId = 0;
    bool canObserve = false;
    bool canPlay = false;
};

} // namespace Vivor
