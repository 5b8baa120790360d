#pragma once

// The connection side of a message: what a message came from or is meant for.
// The message's log texts show its identifiers.

#include <cstdint>

namespace Vivor {

class IMessageSource
{
public:
    virtual ~IMessageSource() = default;

    // The connection's session id.
    virtual std::uint32_t sessionId() const = 0;
    // A second identifier of the connection; 0 when it has none.
    virtual std::uint32_t secondaryId() const { return 0; }
};

} // namespace Vivor
