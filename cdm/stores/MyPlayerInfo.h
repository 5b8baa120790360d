#pragma once

// The logged-in player's own record, filled from the "UserDetails" fields of
// the same names, with the player's attribute bag. The registration request
// is built from the same record.

#include "base/strings/StringUtf8.h"
#include "protocol/records/AttributesMixin.h"

#include <cstdint>

namespace Vivor::cdm {

class CMyPlayerInfo : public CAttributesMixin
{
public:
    qal::base::CStringUtf8 nickName;
    qal::base::CStringUtf8 firstName;
    qal::base::CStringUtf8 familyName;
    qal::base::CStringUtf8 middleName;
    std::int32_t countryId = 0;
    qal::base::CStringUtf8 state;
    qal::base::CStringUtf8 zipCode;
    qal::base::CStringUtf8 city;
    qal::base::CStringUtf8 phoneNumber;
    qal::base::CStringUtf8 eMail;
    qal::base::CStringUtf8 address;
    std::int32_t gender = 0;
    std::int32_t avatar = 0;
    // The code the account signed up with; "mobileapp" for accounts of the
    // mobile application.
    qal::base::CStringUtf8 bonusCode;
    qal::base::CStringUtf8 referredBy;
    qal::base::CStringUtf8 tag;
    qal::base::CStringUtf8 pre;
    qal::base::CStringUtf8 dob;
    // The id of the player's level among the "PlayerLevels" list.
    std::int32_t playerLevel = 0;
    bool needApprove = false;
    bool affiliate = false;
    bool pro = false;
    std::int32_t proColor = 0;
    qal::base::CStringUtf8 displayName;
    qal::base::CStringUtf8 notes;
    qal::base::CStringUtf8 pendedEmail;
    bool verified = false;
    qal::base::CStringUtf8 notificationLang;
    bool sendSystemNotifications = false;
    bool sendInfoNotifications = false;
    std::int32_t playerRateFloor = 0;
    // From "preferedCurrencyId"; 0 until a login reply sets it.
    std::uint32_t preferredCurrencyId = 0;
    std::int32_t tfaType = 0;
    std::int32_t tfaFlags = 0;
    std::int32_t tfaAttemptsNumber = 0;
    std::int32_t numRemainingRegistrationSteps = 0;
};

} // namespace Vivor::cdm
