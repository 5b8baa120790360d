#pragma once

// A spectator of a table: a player watching it or having watched it.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CTableSpectatorInfo : public ISerializable
{
public:
    // tableId, playerId and avatarId u32, nickName, displayName and
    // lastVisitStamp texts, and from version 292 playerCountryId u32 (0 when an
    // older stream is read).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // The country only for a version that carries it.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CTableSpectatorInfo& other) const;
    bool operator!=(const CTableSpectatorInfo& other) const { return !(*this == other); }

    // The sort order of spectator lists: the latest visit first. Date-time
    // texts order chronologically when compared byte by byte.
    static bool compareLastVisitDesc(const CTableSpectatorInfo& a, const CTableSpectatorInfo& b);

    std::uint32_t tableId = 0;
    std::uint32_t playerId = 0;
    std::uint32_t avatarId = 0;
    qal::base::CStringUtf8 nickName;
    qal::base::CStringUtf8 displayName;
    // Date-time text of the last visit.
    qal::base::CStringUtf8 lastVisitStamp;
    std::uint32_t playerCountryId = 0;
};

} // namespace Vivor
