#pragma once

// One localised text of a named object, for a skin and a language.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CNameTranslation : public ISerializable
{
public:
    // skin, lang and text as texts.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // The text is shown between double quotes.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    qal::base::CStringUtf8 skin;
    qal::base::CStringUtf8 lang;
    qal::base::CStringUtf8 text;
};

} // namespace Vivor
