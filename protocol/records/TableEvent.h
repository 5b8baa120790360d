#pragma once

// One event at a table that the server announces: the table, the player entry
// it concerns, the kind of event and a text.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CTableEvent : public ISerializable
{
public:
    // tableId u32, playerEntryIdx as one unsigned byte, eventType as one signed
    // byte, text; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CTableEvent& other) const;
    bool operator!=(const CTableEvent& other) const { return !(*this == other); }

    std::uint32_t tableId = 0;
    std::uint64_t playerEntryIdx = 0;
    std::int32_t eventType = 0;
    qal::base::CStringUtf8 text;
};

} // namespace Vivor
