#pragma once

// The answers of the update's two preliminary requests: the operator's
// service status document, which can stop the update for maintenance, and
// the reply of a server's check address.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <functional>

namespace Vivor::cc {

// "https://<statusHost>/<lobbyAddress>/status.json?anticache=<seconds>".
qal::base::CStringUtf8 serviceStatusUrl(const qal::base::CStringUtf8& statusHost,
                                        const qal::base::CStringUtf8& lobbyAddress, std::int64_t nowSeconds);
// The reply, trimmed, begins with "{" and ends with "}".
bool isServiceStatusShaped(const qal::base::CStringUtf8& reply);
// Returns when the update may go on; throws EServerMaintenance with the
// document's "message" when its status is not 0. With status 2 a non-empty
// "redirect-url" is handed to openPage first, when it is an http or https
// address.
void evaluateServiceStatus(bool requestFailed, const qal::base::CStringUtf8& statusText,
                           const std::function<void(const qal::base::CStringUtf8&)>& openPage);
// "ok", "ok:0:success" or a JSON object text holding "\"code\":0", in any
// letter case and with blanks around.
bool isCheckReplyAccepted(const qal::base::CStringUtf8& reply);

} // namespace Vivor::cc
