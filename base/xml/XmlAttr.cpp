#include "base/xml/XmlAttr.h"

#include "base/errors/Exception.h"

#include <cstring>
#include <tinyxml.h>

namespace qal::base::xml {

const TiXmlAttribute* CXmlAttr::checked() const
{
    if (m_attribute == nullptr)
        throw EXmlNullNode();
    return m_attribute;
}

CStringUtf8 CXmlAttr::name() const
{
    return CStringUtf8(checked()->Name());
}

CStringUtf8 CXmlAttr::asString() const
{
    return CStringUtf8(checked()->Value());
}

bool CXmlAttr::asBool() const
{
    return std::strcmp(checked()->Value(), "true") == 0;
}

std::int32_t CXmlAttr::asInt() const
{
    return asString().toInt32(10);
}

std::uint32_t CXmlAttr::asUInt() const
{
    return asString().toUInt32(10);
}

std::int64_t CXmlAttr::asInt64() const
{
    return asString().toInt64(10);
}

double CXmlAttr::asDouble() const
{
    return asString().toFloat();
}

CXmlAttr CXmlAttr::next() const
{
    return CXmlAttr(checked()->Next());
}

} // namespace qal::base::xml
