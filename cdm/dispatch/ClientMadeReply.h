#pragma once

// Replies the client makes up itself when a request cannot get a real answer:
// its time-out ran out, or the connection it went out on was lost. They are
// "Result" messages with "resultCode" 1, "resultCodeExt" -1 and a translated
// text, and they carry a mark of their own as their source, so a response
// handler or a form can tell them from a failure the server reported. Copies
// of such a reply (CMessage::clone) keep the mark.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <memory>

namespace Vivor {
class CMessage;
}

namespace Vivor::cdm {

// Translation keys of the made-up failure texts.
extern const char* const kRequestTimeoutTextKey; // "error-message.request-timeout-expired"
extern const char* const kConnectionLostTextKey; // "error-message.connection-lost"

// A "Result" answering srcMsgId, failed with the default strings bundle's
// text of the key, marked as made by the client.
std::shared_ptr<CMessage> makeClientFailureResult(std::uint32_t srcMsgId, const qal::base::CStringUtf8& textKey);

// True for a reply made by makeClientFailureResult (or a copy of one).
bool isClientMadeReply(const CMessage& message);

} // namespace Vivor::cdm
