#pragma once

// A player's request to play at a club table with a buy-in, and its outcome.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubTableParticipationRequestInfo : public ISerializable
{
public:
    // The fields in their order: ids u32, flags, texts, buyIn as money; the
    // same at every version. tableId does not travel.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "ClubTableParticipationRequestInfo( id=..,clubId=..,...,playerAvatarId=.. )".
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
    // The amount the player asks to bring to the table.
    long long buyIn = 0;
    qal::base::CStringUtf8 playerNick;
    // 0: no avatar.
    std::uint32_t playerAvatarId = 0;

    // The table the request is for, taken from the message that carries the
    // list; not part of the record's wire form.
    std::uint32_t tableId = 0;
};

} // namespace Vivor
