#pragma once

// One server of the card room: identity, state, addresses, kind and the game
// types it serves.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

// The WebSocket address and the server kind travel from these versions on.
constexpr std::uint32_t kServerWsUriSinceVersion = 246;
constexpr std::uint32_t kServerTypeSinceVersion = 254;

class CServerInfo : public ISerializable
{
public:
    // The kind a server has when its peer does not send one: a space.
    static constexpr std::int32_t kDefaultType = ' ';

    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool hasGameType(std::int32_t gameType) const;

    // Every field, the game types in order.
    bool operator==(const CServerInfo& other) const;
    bool operator!=(const CServerInfo& other) const { return !(*this == other); }

    std::uint32_t id = 0;
    qal::base::CStringUtf8 slot;
    bool terminating = false;
    bool isAppServer = false;
    std::uint32_t upTime = 0;
    // One-character game-type codes; each travels as one byte.
    std::vector<std::int32_t> gameTypes;
    qal::base::CStringUtf8 host;
    std::uint32_t port = 0;
    qal::base::CStringUtf8 wsURI;
    std::int32_t type = kDefaultType;
};

} // namespace Vivor
