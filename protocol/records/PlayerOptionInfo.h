#pragma once

// One stored player option: a key and its value.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <utility>

namespace Vivor {

class CPlayerOptionInfo : public ISerializable
{
public:
    // The empty option is what list fields build before reading into it.
    CPlayerOptionInfo() = default;
    CPlayerOptionInfo(qal::base::CStringUtf8 key, qal::base::CStringUtf8 value)
        : key(std::move(key)), value(std::move(value))
    {
    }

    // key, then value, as strings.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    qal::base::CStringUtf8 key;
    qal::base::CStringUtf8 value;
};

} // namespace Vivor
