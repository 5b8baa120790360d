#pragma once

// What a caller of the HTTP client hears about its request: the start,
// progress, the whole body, the completion, and its judgement of a POST
// reply. Every call comes on the client's thread; the request passed is
// still the client's and is read during the call only.

#include "base/strings/StringUtf8.h"

#include <cstddef>
#include <cstdint>

namespace Vivor::cc {

class CNetworkClient;
class CNetworkRequest;

class INetworkClientEvents
{
public:
    virtual void networkRequestStarted(CNetworkClient* /*client*/, CNetworkRequest* /*request*/) {}
    virtual void networkRequestProgress(CNetworkClient* /*client*/, CNetworkRequest* /*request*/,
                                        std::int64_t /*done*/, std::int64_t /*total*/)
    {
    }
    // True when the listener took the bytes; the body comes whole, so complete is true.
    virtual bool networkRequestDataReceived(CNetworkClient* /*client*/, CNetworkRequest* /*request*/,
                                            bool /*complete*/, const char* /*data*/, std::size_t /*size*/)
    {
        return false;
    }
    virtual void networkRequestComplete(CNetworkClient* client, CNetworkRequest* request, bool succeeded,
                                        const qal::base::CStringUtf8& text) = 0;
    // Judges the text of a POST reply: "ok:0:success" in any letter case.
    virtual bool networkResponseSucceeded(CNetworkClient* client, CNetworkRequest* request,
                                          const qal::base::CStringUtf8& text);

protected:
    // Listeners are never deleted through this interface.
    ~INetworkClientEvents() = default;
};

} // namespace Vivor::cc
