#pragma once

// A player's request to register an entry in a club tournament, and its
// outcome.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubTournamentRegistrationRequestInfo : public ISerializable
{
public:
    // The fields in their order: ids u32, playerEntryIdx as its low byte,
    // flags, texts; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "ClubTournamentRegistrationRequestInfo( id=..,clubId=..,playerId=..,
    // playerEntryIdx=..,...,playerAvatarId=.. )"; tournamentId is not shown.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t clubId = 0;
    std::uint32_t tournamentId = 0;
    std::uint32_t playerId = 0;
    // The tournament entry the request is for.
    std::uint64_t playerEntryIdx = 0;
    // Decided, and how.
    bool reviewed = false;
    bool accepted = false;
    // Date-time texts.
    qal::base::CStringUtf8 requestTimestamp;
    qal::base::CStringUtf8 decisionTimestamp;
    qal::base::CStringUtf8 playerNick;
    // 0: no avatar.
    std::uint32_t playerAvatarId = 0;
};

} // namespace Vivor
