#include "config/sections/SectionValues.h"

#include "base/xml/XmlAttr.h"
#include "game/text/ValueTextConverters.h"

namespace Vivor::section_values {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

double requiredReal(const CXmlElem& element, const char* name)
{
    return element.attribute(name).asDouble();
}

std::int64_t requiredInt64(const CXmlElem& element, const char* name)
{
    return element.attribute(name).asInt64();
}

std::uint32_t requiredUInt(const CXmlElem& element, const char* name)
{
    return element.attribute(name).asUInt();
}

bool requiredBool(const CXmlElem& element, const char* name)
{
    return element.attribute(name).asBool();
}

CStringUtf8 requiredText(const CXmlElem& element, const char* name)
{
    return element.attribute(name).asString();
}

std::int32_t requiredEnum(const CXmlElem& element, const char* name, const char* converter)
{
    return enumValue(converter, element.attribute(name).asString());
}

std::optional<CStringUtf8> optionalText(const CXmlElem& element, const char* name)
{
    const qal::base::xml::CXmlAttr attribute = element.findAttribute(name);
    if (attribute.isNull())
        return std::nullopt;
    return attribute.asString();
}

std::int32_t enumValue(const char* converter, const CStringUtf8& key)
{
    return valueTextConverter(converter).getItemByKey(key).value;
}

CStringUtf8 enumKey(const char* converter, std::int32_t value)
{
    return valueTextConverter(converter).getItemByValue(value).key;
}

CStringUtf8 realText(double value)
{
    return CStringUtf8::fromDouble(value);
}

const char* boolText(bool value)
{
    return value ? "true" : "false";
}

CXmlWriter sectionWriter(const char* elementName)
{
    CXmlWriter writer;
    writer.setIndentation(true, ' ', 2);
    writer.writeStartElement(elementName);
    return writer;
}

CStringUtf8 closeAndTakeText(CXmlWriter& writer)
{
    writer.writeEndElement();
    return writer.text();
}

} // namespace Vivor::section_values
