#pragma once

// A player's request to join a club, with the names and avatars of the
// player and of the agent who referred the player, and its outcome.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubMembershipRequestInfo : public ISerializable
{
public:
    // The fields in their order: ids u32, flags, texts; the same at every
    // version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "ClubMembershipRequestInfo( id=..,clubId=..,...,agentAvatarId=.. )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t clubId = 0;
    std::uint32_t playerId = 0;
    // Decided, and how.
    bool reviewed = false;
    bool accepted = false;
    // Date-time texts.
    qal::base::CStringUtf8 requestTimestamp;
    qal::base::CStringUtf8 decisionTimestamp;
    qal::base::CStringUtf8 comment;
    qal::base::CStringUtf8 requestText;
    // 0: no agent.
    std::uint32_t agentPlayerId = 0;
    qal::base::CStringUtf8 playerNick;
    // 0: no avatar.
    std::uint32_t playerAvatarId = 0;
    qal::base::CStringUtf8 agentNick;
    std::uint32_t agentAvatarId = 0;
};

} // namespace Vivor
