#pragma once

// A handle of one XML attribute of a parsed TinyXML document. The document owns
// the attribute; a handle stays valid while its document lives. A handle may be
// null, and every access through a null handle throws EXmlNullNode.

#include "base/strings/StringUtf8.h"

#include <cstdint>

class TiXmlAttribute;

namespace qal::base::xml {

class CXmlAttr
{
public:
    CXmlAttr() noexcept = default;
    explicit CXmlAttr(const TiXmlAttribute* attribute) noexcept : m_attribute(attribute) {}

    bool isNull() const noexcept { return m_attribute == nullptr; }
    explicit operator bool() const noexcept { return m_attribute != nullptr; }
    const TiXmlAttribute* handle() const noexcept { return m_attribute; }

    CStringUtf8 name() const;
    // The value text.
    CStringUtf8 asString() const;
    // True exactly when the value is "true" (byte comparison).
    bool asBool() const;
    // Decimal conversions through CStringUtf8; bad numbers throw EConversionException.
    std::int32_t asInt() const;
    std::uint32_t asUInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;

    // The next attribute of the same element in document order (null after the last).
    CXmlAttr next() const;

private:
    const TiXmlAttribute* checked() const;

    const TiXmlAttribute* m_attribute = nullptr;
};

} // namespace qal::base::xml
