#pragma once

// Records with an attribute bag send the whole bag from version 299 on. Older
// peers know one attribute only, "tag2", whose value travels as a plain text
// at the record's own place for it instead.

#include "base/strings/StringUtf8.h"
#include "protocol/records/AttributesMixin.h"
#include "protocol/records/FieldOptions.h"
#include "protocol/streams/BinaryStream.h"

#include <cstdint>

namespace Vivor {

constexpr std::uint32_t kAttributeBagSinceVersion = 299;
inline constexpr const char* kTag2AttributeName = "tag2";

// The field kind of the "tag2" text of a record with an attribute bag (see
// FieldKinds.h). Below version 299 the value of "tag2" (empty when there is
// none) as a text, which a read puts into the attribute "tag2", creating it
// when missing and keeping the other attributes. From 299 on nothing.
struct STag2Text
{
    // The record, as its bag.
    using Value = void;
    using DefaultForm = fields::SNotDumped;

    static void write(CBinaryOutStream& out, const CAttributesMixin& bag);
    static void read(CBinaryInStream& in, CAttributesMixin& bag);
    static std::uint64_t size(const CAttributesMixin& bag, std::uint32_t version);
};

} // namespace Vivor
