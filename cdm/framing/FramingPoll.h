#pragma once

// One poll of a connection's framing: read messages until the socket has no
// complete one, the framing fails, or the poll's share is used up. Messages
// and bytes beyond the share stay where they are (in the socket, or in the
// framing's buffers) for the next poll, so that a server sending without
// pause cannot keep the connection's owner from its other work.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qal::base::net {
class ISocket;
}

namespace Vivor {

class CMessage;
class IDistiler;

struct CPollShare
{
    int maxMessages = 0;
    // Bytes of whole frames; the frame that crosses the limit is still read.
    std::uint64_t maxBytes = 0;
};

enum class EPollEnd {
    Drained,     // nothing more to read for now
    ShareUsed,   // more may be waiting
    Failed       // the framing broke down: the connection must be dropped
};

struct CPollResult
{
    EPollEnd end = EPollEnd::Drained;
    int messages = 0;
    // Why the framing failed; empty otherwise.
    qal::base::CStringUtf8 failure;
};

// Reads while the socket stays readable (stillReadable), handing each message
// to take. Framing errors end the poll with Failed; socket errors pass on.
CPollResult pollFraming(IDistiler& distiler, qal::base::net::ISocket& socket, const CPollShare& share,
                        const std::function<bool()>& stillReadable,
                        const std::function<void(const std::shared_ptr<CMessage>&)>& take);

} // namespace Vivor
