#pragma once

// Where and how the client reaches a server: address, TCP port and the two
// WebSocket options of a server description. A plain value, copied freely.

#include "base/strings/StringUtf8.h"

namespace Vivor::cdm {

class CServerEndpoint
{
public:
    CServerEndpoint() = default;
    CServerEndpoint(const qal::base::CStringUtf8& address, int port, const qal::base::CStringUtf8& wsURI = {},
                    bool enableWebSocketFrameDistiler = false);

    // No address or no port: such an endpoint is never connected to.
    bool isEmpty() const noexcept { return address.empty() || port == 0; }

    // "address:port", then " wsURI=<path>" when a path is set, then
    // " enableWebSocketFrameDistiler=0" or "=1".
    qal::base::CStringUtf8 toString() const;

    qal::base::CStringUtf8 address;
    int port = 0;
    // Request path of the WebSocket upgrade; empty means "/".
    qal::base::CStringUtf8 wsURI;
    // Wrap the framing in WebSocket frames.
    bool enableWebSocketFrameDistiler = false;
};

// All four fields equal, texts byte for byte.
bool operator==(const CServerEndpoint& a, const CServerEndpoint& b) noexcept;
inline bool operator!=(const CServerEndpoint& a, const CServerEndpoint& b) noexcept
{
    return !(a == b);
}

} // namespace Vivor::cdm
