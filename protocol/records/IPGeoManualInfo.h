#pragma once

// A manually entered IP address range with its flags.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CIPGeoManualInfo : public ISerializable
{
public:
    // id u32, flags varint, ipFrom, ipTo and comment texts.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // Flag bits 0, 1 and 2 as the letters L, R and V ("_" when clear).
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    std::uint32_t flags = 0;
    // First and last address of the range.
    qal::base::CStringUtf8 ipFrom;
    qal::base::CStringUtf8 ipTo;
    qal::base::CStringUtf8 comment;
};

} // namespace Vivor
