#pragma once

// One named text value of an attribute bag, with a small integer type.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

// The protocol version from which an attribute carries its type.
constexpr std::uint32_t kAttributeTypeSinceVersion = 376;

class CAttributeInfo : public ISerializable
{
public:
    CAttributeInfo() = default;
    CAttributeInfo(std::uint32_t type, const qal::base::CStringUtf8& name, const qal::base::CStringUtf8& value);

    // name and value as texts, then, from version 376, type as a varuint32
    // (read as 0 below that version).
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "[3] 'name':'value'"; the bracketed type only when it is not 0.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t type() const noexcept { return m_type; }
    const qal::base::CStringUtf8& name() const noexcept { return m_name; }
    const qal::base::CStringUtf8& value() const noexcept { return m_value; }
    void setType(std::uint32_t type) noexcept { m_type = type; }
    void setName(const qal::base::CStringUtf8& name) { m_name = name; }
    void setValue(const qal::base::CStringUtf8& value) { m_value = value; }

    bool operator==(const CAttributeInfo& other) const;
    bool operator!=(const CAttributeInfo& other) const { return !(*this == other); }

private:
    // The record's field list (see FieldTransfer.h).
    struct SFields;

    std::uint32_t m_type = 0;
    qal::base::CStringUtf8 m_name;
    qal::base::CStringUtf8 m_value;
};

} // namespace Vivor
