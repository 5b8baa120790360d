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
    rebuildLowerNameIndex();
    return *this;
}

std::shared_ptr<CAttributeInfo> CAttributesMixin::find(const CStringUtf8& name) const
{
    const auto it = m_attributesByLowerName.find(name.toLower());
    return it == m_attributesByLowerName.end() ? nullptr : it->second;
}

CStringUtf8 CAttributesMixin::attributeValue(const CStringUtf8& name, const CStringUtf8& defaultValue) const
{
    const std::shared_ptr<CAttributeInfo> attribute = find(name);
    return attribute ? attribute->value() : defaultValue;
}

std::int32_t CAttributesMixin::attributeInt(const CStringUtf8& name, std::int32_t defaultValue) const
{
    const std::shared_ptr<CAttributeInfo> attribute = find(name);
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
    const std::shared_ptr<CAttributeInfo> attribute = find(name);
    return attribute ? *attribute : emptyAttribute;
}

void CAttributesMixin::setAttribute(const CStringUtf8& name, const CStringUtf8& value)
{
    if (const std::shared_ptr<CAttributeInfo> existing = find(name)) {
        existing->setValue(value);
        return;
    }
    auto attribute = std::make_shared<CAttributeInfo>(0, name, value);
    m_attributesByName[name] = attribute;
    m_attributesByLowerName[name.toLower()] = attribute;
}

void CAttributesMixin::setAttribute(const CAttributeInfo& attribute)
{
    if (const std::shared_ptr<CAttributeInfo> existing = find(attribute.name())) {
        *existing = attribute;
        return;
    }
    auto copy = std::make_shared<CAttributeInfo>(attribute);
    m_attributesByName[attribute.name()] = copy;
    m_attributesByLowerName[attribute.name().toLower()] = copy;
}

void CAttributesMixin::removeAttribute(const CStringUtf8& name)
{
    const CStringUtf8 lowerName = name.toLower();
    m_attributesByLowerName.erase(lowerName);
    for (auto it = m_attributesByName.begin(); it != m_attributesByName.end(); ++it) {
        if (it->first.toLower() == lowerName) {
            m_attributesByName.erase(it);
            break;
        }
    }
    // A bag read with names that differ only in case may still hold another
    // attribute of this lower-cased name: the index must find it.
    for (const auto& [attributeName, attribute] : m_attributesByName) {
        if (attributeName.toLower() == lowerName)
            m_attributesByLowerName[lowerName] = attribute;
    }
}

void CAttributesMixin::clear()
{
    m_attributesByName.clear();
    m_attributesByLowerName.clear();
}

void CAttributesMixin::clearTypes()
{
    for (const auto& entry : m_attributesByName)
        entry.second->setType(0);
}

bool CAttributesMixin::operator==(const CAttributesMixin& other) const
{
    if (m_attributesByLowerName.size() != other.m_attributesByLowerName.size())
        return false;
    for (const auto& [lowerName, attribute] : m_attributesByLowerName) {
        const auto it = other.m_attributesByLowerName.find(lowerName);
        if (it == other.m_attributesByLowerName.end() || it->second->value() != attribute->value())
            return false;
    }
    return true;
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
    try {
        unsigned int count = 0;
        countSerializer().readCount(in, count, 0, 0);
        // An announced count larger than the attributes present ends with the input.
        for (unsigned int i = 0; i < count && !in.failed(); ++i) {
            auto attribute = std::make_shared<CAttributeInfo>();
            attribute->read(in);
            if (in.failed())
                break;
            m_attributesByName[attribute->name()] = attribute;
        }
    } catch (...) {
        rebuildLowerNameIndex();
        throw;
    }
    rebuildLowerNameIndex();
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

void CAttributesMixin::rebuildLowerNameIndex()
{
    m_attributesByLowerName.clear();
    for (const auto& entry : m_attributesByName)
        m_attributesByLowerName[entry.first.toLower()] = entry.second;
}

} // namespace Vivor
