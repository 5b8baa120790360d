#include "protocol/records/AttributeInfo.h"

#include "protocol/serialization/SharedSerializers.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

const CSerializer<CStringUtf8>& textSerializer()
{
    return sharedSerializer<CSerializer<CStringUtf8>>;
}

const CVarUIntMSBSerializer<unsigned int>& typeSerializer()
{
    return sharedSerializer<CVarUIntMSBSerializer<unsigned int>>;
}

} // namespace

CAttributeInfo::CAttributeInfo(std::uint32_t type, const CStringUtf8& name, const CStringUtf8& value)
    : m_type(type), m_name(name), m_value(value)
{
}

void CAttributeInfo::write(CBinaryOutStream& out) const
{
    textSerializer().write(out, m_name);
    textSerializer().write(out, m_value);
    typeSerializer().writeSince(out, m_type, kAttributeTypeSinceVersion);
}

void CAttributeInfo::read(CBinaryInStream& in)
{
    textSerializer().read(in, m_name);
    textSerializer().read(in, m_value);
    typeSerializer().readSince(in, m_type, 0, kAttributeTypeSinceVersion);
}

std::uint64_t CAttributeInfo::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = textSerializer().size(m_name) + textSerializer().size(m_value);
    if (version >= kAttributeTypeSinceVersion)
        size += typeSerializer().size(m_type);
    return size;
}

CStringUtf8 CAttributeInfo::dump(std::uint32_t /*version*/) const
{
    CStringUtf8 text(std::size_t(256));
    if (m_type != 0) {
        text.append("[");
        text.append(CStringUtf8::fromUInt32(m_type));
        text.append("] ");
    }
    text.append("'");
    text.append(m_name);
    text.append("':'");
    text.append(m_value);
    text.append("'");
    return text;
}

bool CAttributeInfo::operator==(const CAttributeInfo& other) const
{
    return m_type == other.m_type && m_name == other.m_name && m_value == other.m_value;
}

} // namespace Vivor
