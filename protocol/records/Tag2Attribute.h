#pragma once

// Records with an attribute bag send the whole bag from version 299 on. Older
// peers know one attribute only, "tag2", whose value travels as a plain text
// at the record's own place for it instead.

#include "base/strings/StringUtf8.h"
#include "protocol/records/AttributesMixin.h"
#include "protocol/streams/BinaryStream.h"

#include <cstdint>

namespace Vivor {

constexpr std::uint32_t kAttributeBagSinceVersion = 299;
inline constexpr const char* kTag2AttributeName = "tag2";

// Below version 299: the value of "tag2" (empty when there is none) as a text.
// From 299 on nothing.
void writeTag2Text(CBinaryOutStream& out, const CAttributesMixin& bag);
// Below version 299: reads the text into the attribute "tag2", creating it when
// missing and keeping the other attributes. From 299 on nothing.
void readTag2Text(CBinaryInStream& in, CAttributesMixin& bag);
std::uint64_t tag2TextSize(std::uint32_t version, const CAttributesMixin& bag);

// From version 299: the whole bag. Below it nothing, and reading leaves the bag
// as it was.
void writeAttributeBag(CBinaryOutStream& out, const CAttributesMixin& bag);
void readAttributeBag(CBinaryInStream& in, CAttributesMixin& bag);
std::uint64_t attributeBagSize(std::uint32_t version, const CAttributesMixin& bag);

} // namespace Vivor
