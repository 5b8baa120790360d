#pragma once

// How every configuration section reads and writes its values: required and
// optional attributes by kind, enumeration keys through the value-to-text
// converters, and the texts of numbers and switches.
//
// Reals are read with the C library's rules and written with "%0.13g";
// 64-bit integers are signed decimal, counts unsigned 32-bit decimal (a
// leading "-" is refused); switches are true only for the exact text "true";
// an enumeration key that its converter does not hold reads as 0. Bad numbers
// throw qal::base::EConversionException, a missing required attribute
// qal::base::xml::EAttributeNotFound.

#include "base/strings/StringUtf8.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"

#include <cstdint>
#include <optional>

namespace Vivor::section_values {

double requiredReal(const qal::base::xml::CXmlElem& element, const char* name);
std::int64_t requiredInt64(const qal::base::xml::CXmlElem& element, const char* name);
std::uint32_t requiredUInt(const qal::base::xml::CXmlElem& element, const char* name);
bool requiredBool(const qal::base::xml::CXmlElem& element, const char* name);
qal::base::CStringUtf8 requiredText(const qal::base::xml::CXmlElem& element, const char* name);
// The value of the key the attribute holds in the named converter.
std::int32_t requiredEnum(const qal::base::xml::CXmlElem& element, const char* name, const char* converter);

// The attribute's text when the element has it.
std::optional<qal::base::CStringUtf8> optionalText(const qal::base::xml::CXmlElem& element, const char* name);

// The value of a key in the named converter; 0 for a key it does not hold.
std::int32_t enumValue(const char* converter, const qal::base::CStringUtf8& key);
// The key of a value in the named converter; "default" for a value it does not hold.
qal::base::CStringUtf8 enumKey(const char* converter, std::int32_t value);

qal::base::CStringUtf8 realText(double value);
const char* boolText(bool value);

// A writer with the formatting every section's own XML text uses, with the
// section's element opened; closeAndTakeText closes it and returns the text.
qal::base::xml::CXmlWriter sectionWriter(const char* elementName);
qal::base::CStringUtf8 closeAndTakeText(qal::base::xml::CXmlWriter& writer);

} // namespace Vivor::section_values
