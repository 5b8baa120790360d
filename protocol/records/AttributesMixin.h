#pragma once

// The attribute bag of records that the server may extend without a protocol
// change: named text values, looked up without regard to the case of ASCII
// letters in their names.

#include "base/strings/StringUtf8.h"
#include "protocol/records/AttributeInfo.h"
#include "protocol/streams/BinaryStream.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Vivor {

class CAttributesMixin
{
public:
    using TAttributeMap = std::map<qal::base::CStringUtf8, std::shared_ptr<CAttributeInfo>>;

    CAttributesMixin() = default;
    // Copies are deep: every attribute is a new object.
    CAttributesMixin(const CAttributesMixin& other);
    CAttributesMixin& operator=(const CAttributesMixin& other);
    CAttributesMixin(CAttributesMixin&& other) noexcept = default;
    CAttributesMixin& operator=(CAttributesMixin&& other) noexcept = default;
    ~CAttributesMixin() = default;

    qal::base::CStringUtf8 attributeValue(const qal::base::CStringUtf8& name,
                                          const qal::base::CStringUtf8& defaultValue) const;
    // The value as a signed 32-bit decimal number; the default when there is no
    // such attribute or its value is not such a number.
    std::int32_t attributeInt(const qal::base::CStringUtf8& name, std::int32_t defaultValue) const;
    bool hasAttribute(const qal::base::CStringUtf8& name) const;
    // The attribute, or a shared empty one (type 0, empty name and value).
    const CAttributeInfo& attribute(const qal::base::CStringUtf8& name) const;

    // An existing attribute keeps its type and stored name and gets the value;
    // otherwise a new one of type 0 is added under the name as given.
    void setAttribute(const qal::base::CStringUtf8& name, const qal::base::CStringUtf8& value);
    // An existing attribute takes the type, name and value of the given one
    // (its entry keeps its key); otherwise a copy is added.
    void setAttribute(const CAttributeInfo& attribute);
    void removeAttribute(const qal::base::CStringUtf8& name);
    void clear();
    // Sets every attribute's type to 0.
    void clearTypes();

    // Same number of attributes, and for each of this bag the other holds one
    // of the same name (case aside) with the same value; types are not compared.
    bool operator==(const CAttributesMixin& other) const;
    bool operator!=(const CAttributesMixin& other) const { return !(*this == other); }

    // The attributes by name, in byte order of the names.
    const TAttributeMap& attributes() const noexcept { return m_attributesByName; }

    // The bag on the wire: the count as a varuint32, then each attribute in name order.
    void writeAttributes(CBinaryOutStream& out) const;
    // Ends early, without an error, when the input runs out.
    void readAttributes(CBinaryInStream& in);
    std::uint64_t attributesSerializedSize(std::uint32_t version) const;
    // "[" and the attributes' texts joined by ", ", then "]".
    qal::base::CStringUtf8 dumpAttributes(std::uint32_t version) const;

private:
    // The attribute a name finds, case of ASCII letters aside: where names
    // differ only in case, the later in name order. Bags hold a handful of
    // attributes, so a scan beats keeping a second, lower-cased index.
    CAttributeInfo* find(const qal::base::CStringUtf8& name) const;

    TAttributeMap m_attributesByName;
};

} // namespace Vivor
