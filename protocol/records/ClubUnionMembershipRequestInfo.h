#pragma once

// A club's request to join a union, with the club's name, avatar and search
// number, and its outcome.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CClubUnionMembershipRequestInfo : public ISerializable
{
public:
    // The fields in their order: ids u32, flags, texts; the same at every
    // version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "ClubUnionMembershipRequestInfo( id=..,clubId=..,...,clubSearchId=.. )".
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
    qal::base::CStringUtf8 clubName;
    std::uint32_t clubAvatarId = 0;
    std::uint32_t clubSearchId = 0;
};

} // namespace Vivor
