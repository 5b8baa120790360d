#pragma once

// A skin known to the server: its key, name and switches.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CSkinInfo : public ISerializable
{
public:
    // Bits of flags; the other bits travel unchanged.
    static constexpr std::uint32_t kExternalLogin = 1u << 0;
    static constexpr std::uint32_t kEnabled = 1u << 1;

    // id and flags u32, key and name texts.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // The two known flag bits as "0" or "1".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t flags = 0;
    qal::base::CStringUtf8 key;
    qal::base::CStringUtf8 name;
};

} // namespace Vivor
