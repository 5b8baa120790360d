#include "core/net/NetworkClientEvents.h"

namespace Vivor::cc {

bool INetworkClientEvents::networkResponseSucceeded(CNetworkClient* /*client*/, CNetworkRequest* /*request*/,
                                                    const qal::base::CStringUtf8& text)
{
    return text.toLower() == qal::base::CStringUtf8("ok:0:success");
}

} // namespace Vivor::cc
