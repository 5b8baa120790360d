#include "cdm/connection/ServerEndpoint.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

CServerEndpoint::CServerEndpoint(const CStringUtf8& address, int port, const CStringUtf8& wsURI,
                                 bool enableWebSocketFrameDistiler)
    : address(address), port(port), wsURI(wsURI), enableWebSocketFrameDistiler(enableWebSocketFrameDistiler)
{
}

CStringUtf8 CServerEndpoint::toString() const
{
    CStringUtf8 text(address);
    text += ":";
    text += CStringUtf8::fromInt32(port);
    if (!wsURI.empty()) {
        text += " wsURI=";
        text += wsURI;
    }
    text += enableWebSocketFrameDistiler ? " enableWebSocketFrameDistiler=1" : " enableWebSocketFrameDistiler=0";
    return text;
}

bool operator==(const CServerEndpoint& a, const CServerEndpoint& b) noexcept
{
    return a.address == b.address && a.port == b.port && a.wsURI == b.wsURI &&
           a.enableWebSocketFrameDistiler == b.enableWebSocketFrameDistiler;
}

} // namespace Vivor::cdm
