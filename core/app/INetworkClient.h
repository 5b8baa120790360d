#pragma once

// The shared HTTP client as the simple app manager owns it: made on first use
// by a factory that the program supplies and deleted by the manager's stop.

#include <functional>
#include <memory>

namespace Vivor::cc {

class INetworkClient
{
public:
    virtual ~INetworkClient() = default;
};

using NetworkClientFactory = std::function<std::unique_ptr<INetworkClient>()>;

} // namespace Vivor::cc
