#pragma once

// A player's account data as the lobby server knows it, with a free attribute
// bag.

#include "base/strings/StringUtf8.h"
#include "protocol/records/AttributesMixin.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The first and last login dates travel from this version on.
constexpr std::uint32_t kPlayerLoginDatesSinceVersion = 328;

class CPlayerInfo : public ISerializable, public CAttributesMixin
{
public:
    // A space: the "not set" value of the character codes.
    static constexpr std::int32_t kUnsetCode = ' ';
    static constexpr std::int32_t kDefaultProColor = 0xFF0000;

    // Below version 299 the value of the attribute "tag2" travels in place of
    // the bag (see Tag2Attribute.h); the login dates from 328 on.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // Every field whatever the version, except extraText.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // firstName, then familyName and middleName each after one blank when not empty.
    qal::base::CStringUtf8 fullName() const;
    // chatBanned, or a chatBanningLimit in the future. A limit that is not a
    // date-time text throws as timeDiff does.
    bool isChatBanned() const;

    // The attribute bags and every field.
    bool operator==(const CPlayerInfo& other) const;
    bool operator!=(const CPlayerInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    qal::base::CStringUtf8 nick;
    qal::base::CStringUtf8 firstName;
    qal::base::CStringUtf8 familyName;
    qal::base::CStringUtf8 middleName;
    qal::base::CStringUtf8 city;
    // A further text of the account; log texts leave it out.
    qal::base::CStringUtf8 extraText;
    bool chatDisabled = false;
    bool blocked = false;
    std::uint32_t upTime = 0;
    std::uint32_t avatar = 0;
    std::int32_t gender = kUnsetCode;
    std::uint32_t lvl = 0;
    bool needApprove = false;
    std::uint32_t rate = 0;
    bool chatBanned = false;
    // Date-time text.
    qal::base::CStringUtf8 chatBanningLimit;
    bool affiliate = false;
    qal::base::CStringUtf8 tag;
    bool pro = false;
    std::int32_t proColor = kDefaultProColor;
    qal::base::CStringUtf8 displayName;
    char blockingReason = static_cast<char>(kUnsetCode);
    std::uint32_t preferedCurrencyId = 0;
    bool isRabbitHuntingPurchased = false;
    std::uint32_t skinId = 0;
    std::uint32_t playerCountryId = 0;
    std::uint32_t numRegSteps = 0;
    // Date-time texts.
    qal::base::CStringUtf8 firstLoginDate;
    qal::base::CStringUtf8 lastLoginDate;
};

} // namespace Vivor
