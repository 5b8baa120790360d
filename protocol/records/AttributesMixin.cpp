#include "protocol/records/AttributesMixin.h"

#include "base/errors/Exception.h"
#include "protocol/serialization/SharedSerializers.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

const CVarUIntMSBSerializer<unsigned int>& countSerializer()
{
    return sharedSerializer<CVarUIntMSBSerializer<unsigned int>>;
}

// Only ASCII letters change case; the bytes of other UTF-8 characters are
// never in 'A'..'Z', so the names compare byte by byte.
bool sameNameCaseAside(const CStringUtf8& a, const CStringUtf8& b) noexcept
{
    if (a.size() != b.size())
        return false;
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
    for (const char *x = a.begin(), *y = b.begin(); x != a.end(); ++x, ++y) {
        if (lower(static_cast<unsigned char>(*x)) != lower(static_cast<unsigned char>(*y)))
            return false;
    }
    return true;
}

} // namespace

CAttributesMixin::CAttributesMixin(const CAttributesMixin& other)
{
    *this = other;
}

CAttributesMixin& CAttributesMixin::operator=(const CAttributesMixin& other)
{
    if (this == &other)
        return *this;
    TAttributeMap copies;
    for (const auto& [name, attribute] : other.m_attributesByName)
        copies.emplace(name, std::make_shared<CAttributeInfo>(*attribute));
    m_attributesByName.swap(copies);
    return *this;
}

CAttributeInfo* CAttributesMixin::find(const CStringUtf8& name) const
{
    CAttributeInfo* found = nullptr;
    for (const auto& [attributeName, attribute] : m_attributesByName) {
        if (sameNameCaseAside(attributeName, name))
            found = attribute.get();
    }
    return found;
}

CStringUtf8 CAttributesMixin::attributeValue(const CStringUtf8& name, const CStringUtf8& defaultValue) const
{
    const CAttributeInfo* attribute = find(name);
    return attribute ? attribute->value() : defaultValue;
}

std::int32_t CAttributesMixin::attributeInt(const CStringUtf8& name, std::int32_t defaultValue) const
{
    const CAttributeInfo* attribute = find(name);
    if (!attribute)
        return defaultValue;
    try {
        return attribute->value().toInt32(10);
    } catch (const qal::base::EConversionException&) {
        return defaultValue;
    }
}

bool CAttributesMixin::hasAttribute(const CStringUtf8& name) const
{
    return find(name) != nullptr;
}

const CAttributeInfo& CAttributesMixin::attribute(const CStringUtf8& name) const
{
    static const CAttributeInfo emptyAttribute;
    const CAttributeInfo* attribute = find(name);
    return attribute ? *attribute : emptyAttribute;
}

void CAttributesMixin::setAttribute(const CStringUtf8& name, const CStringUtf8& value)
{
    if (CAttributeInfo* existing = find(name)) {
        existing->setValue(value);
        return;
    }
    m_attributesByName[name] = std::make_shared<CAttributeInfo>(0, name, value);
}

void CAttributesMixin::setAttribute(const CAttributeInfo& attribute)
{
    if (CAttributeInfo* existing = find(attribute.name())) {
        *existing = attribute;
        return;
    }
    m_attributesByName[attribute.name()] = std::make_shared<CAttributeInfo>(attribute);
}

void CAttributesMixin::removeAttribute(const CStringUtf8& name)
{
    // The first of the names equal case aside goes; a bag read with names
    // that differ only in case may still hold another, which lookups then find.
    for (auto it = m_attributesByName.begin(); it != m_attributesByName.end(); ++it) {
        if (sameNameCaseAside(it->first, name)) {
            m_attributesByName.erase(it);
            break;
        }
    }
}

void CAttributesMixin::clear()
{
    m_attributesByName.clear();
}

void CAttributesMixin::clearTypes()
{
    for (const auto& entry : m_attributesByName)
        entry.second->setType(0);
}

bool CAttributesMixin::operator==(const CAttributesMixin& other) const
{
    // Each name that owns its lookups (the last of names equal case aside)
    // must find the same value in the other bag, and both bags must have as
    // many such names.
    std::size_t owners = 0;
    std::size_t otherOwners = 0;
    for (auto it = m_attributesByName.begin(); it != m_attributesByName.end(); ++it) {
        if (find(it->first) != it->second.get())
            continue;
        ++owners;
        const CAttributeInfo* match = other.find(it->first);
        if (match == nullptr || match->value() != it->second->value())
            return false;
    }
    for (const auto& entry : other.m_attributesByName)
        otherOwners += other.find(entry.first) == entry.second.get() ? 1 : 0;
    return owners == otherOwners;
}

void CAttributesMixin::writeAttributes(CBinaryOutStream& out) const
{
    countSerializer().writeCount(out, static_cast<unsigned int>(m_attributesByName.size()), 0);
    for (const auto& entry : m_attributesByName)
        entry.second->write(out);
}

void CAttributesMixin::readAttributes(CBinaryInStream& in)
{
    clear();
    unsigned int count = 0;
    countSerializer().readCount(in, count, 0, 0);
    // An announced count larger than the attributes present ends with the input.
    for (unsigned int i = 0; i < count && !in.failed(); ++i) {
        auto attribute = std::make_shared<CAttributeInfo>();
        attribute->read(in);
        if (in.failed())
            break;
        CStringUtf8 name = attribute->name();
        m_attributesByName[std::move(name)] = std::move(attribute);
    }
}

std::uint64_t CAttributesMixin::attributesSerializedSize(std::uint32_t version) const
{
    std::uint64_t size = countSerializer().size(static_cast<unsigned int>(m_attributesByName.size()));
    for (const auto& entry : m_attributesByName)
        size += entry.second->serializedSize(version);
    return size;
}

CStringUtf8 CAttributesMixin::dumpAttributes(std::uint32_t version) const
{
    CStringUtf8 text(std::size_t(256));
    text.append("[");
    bool first = true;
    for (const auto& entry : m_attributesByName) {
        if (!first)
            text.append(", ");
        first = false;
        text.append(entry.second->dump(version));
    }
    text.append("]");
    return text;
}

} // namespace Vivor
