#pragma once

// The second login attempt of a player who logs in with a phone number: the
// number is sent again with the operator's phone-number prefix in front. The
// login text and the form that asked for the login travel in the name of the
// timer that runs the attempt, as "<login text>\n<form address in hex>".

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cc {

// Whether a failed login of that name is tried again with the prefix: the
// name is a non-empty run of decimal digits and does not carry the prefix
// yet. A name that already starts with the prefix was the second attempt
// itself, so failed logins never chain into a growing prefix.
bool qualifiesForPhoneRelogin(const qal::base::CStringUtf8& prefix, const qal::base::CStringUtf8& loginName);

qal::base::CStringUtf8 makePhoneReloginTag(const qal::base::CStringUtf8& loginText, const void* requester);

struct CPhoneReloginTag
{
    qal::base::CStringUtf8 loginText;
    // 0 when the tag names no form.
    std::uintptr_t requester = 0;
};

// The whole tag is the login text when it has no line feed.
CPhoneReloginTag parsePhoneReloginTag(const qal::base::CStringUtf8& tag);

} // namespace Vivor::cc
