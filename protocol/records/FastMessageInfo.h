#pragma once

// A predefined chat phrase offered as a fast message: its name and its text in
// the player's language.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CFastMessageInfo : public ISerializable
{
public:
    // id as a varint, message_name and translated_name as texts.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    qal::base::CStringUtf8 message_name;
    qal::base::CStringUtf8 translated_name;
};

} // namespace Vivor
