#pragma once

// An invitation of a player to join a club, and its outcome.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubMembershipInviteInfo : public ISerializable
{
public:
    // id, clubId, playerId u32; reviewed, accepted flags; comment and the two
    // stamps as texts. The same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "ClubMembershipInviteInfo( id=..,clubId=..,...,decisionTimestamp=.. )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t clubId = 0;
    std::uint32_t playerId = 0;
    // Decided, and how.
    bool reviewed = false;
    bool accepted = false;
    qal::base::CStringUtf8 comment;
    // Date-time texts.
    qal::base::CStringUtf8 inviteTimestamp;
    qal::base::CStringUtf8 decisionTimestamp;
};

} // namespace Vivor
