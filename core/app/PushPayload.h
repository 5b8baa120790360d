#pragma once

// Reading the payload of an opened push notification: a loose search for
// "k":"value" items and key=value items, good enough for the few keys the
// client looks at. The payload comes from outside; it only ever gives texts.

#include "base/strings/StringUtf8.h"

#include <map>

namespace Vivor::cc {

// Key to value, the first item of each key kept. A quoted item's key loses
// its double quotes, its value its double quotes and slashes.
std::map<qal::base::CStringUtf8, qal::base::CStringUtf8> parsePushPayload(const qal::base::CStringUtf8& payload);

// The value of the key "i" (the notification's id); empty without one.
qal::base::CStringUtf8 pushNotificationId(const qal::base::CStringUtf8& payload);

} // namespace Vivor::cc
