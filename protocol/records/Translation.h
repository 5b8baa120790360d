#pragma once

// One entry of a text translation table: a text key and its text.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CTranslation : public ISerializable
{
public:
    CTranslation() = default;
    CTranslation(const qal::base::CStringUtf8& key, const qal::base::CStringUtf8& text);

    // key, then text, at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CTranslation( key := text )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    qal::base::CStringUtf8 key;
    qal::base::CStringUtf8 text;
};

} // namespace Vivor
