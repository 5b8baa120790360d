#include "config/sections/PropertyElements.h"

#include "base/errors/Exception.h"
#include "base/logging/Logger.h"
#include "base/xml/XmlAttr.h"

namespace Vivor {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

namespace {

qal::base::logging::CLogger s_logger("Vivor.SectionConfig");

constexpr const char* kUInt = "property-uint";
constexpr const char* kStr = "property-str";
constexpr const char* kBool = "property-bool";
constexpr const char* kFloat = "property-float";
constexpr const char* kEnum = "property-enum";
constexpr const char* kUIntList = "property-uint-list";
constexpr const char* kStrList = "property-str-list";
constexpr const char* kEnumList = "property-enum-list";
constexpr const char* kFloatList = "property-float-list";

CXmlElem propertyElement(const CXmlElem& record, const char* elementName, const CStringUtf8& name)
{
    return record.childWithAttribute(elementName, "name", name);
}

template <typename T, typename Convert>
T readScalar(const CXmlElem& record, const char* elementName, const CStringUtf8& name, const T& defaultValue,
             Convert convert)
{
    try {
        return convert(propertyElement(record, elementName, name).attribute("value"));
    } catch (const qal::base::EException& e) {
        QAL_LOG_WARN(s_logger, e.message());
        return defaultValue;
    }
}

template <typename T, typename Convert>
std::vector<T> readList(const CXmlElem& record, const char* elementName, const CStringUtf8& name,
                        const std::vector<T>& defaultValue, Convert convert)
{
    try {
        const CXmlElem property = propertyElement(record, elementName, name);
        std::vector<T> result;
        for (const CXmlElem& item : property.children("item"))
            result.push_back(convert(item.attribute("value")));
        return result;
    } catch (const qal::base::EException& e) {
        QAL_LOG_WARN(s_logger, e.message());
        return defaultValue;
    }
}

void writeScalar(CXmlWriter& writer, const char* elementName, const CStringUtf8& name, const CStringUtf8& text)
{
    writer.writeStartElement(elementName);
    writer.writeAttribute("name", name);
    writer.writeAttribute("value", text);
    writer.writeEndElement();
}

template <typename T, typename ToText>
void writeList(CXmlWriter& writer, const char* elementName, const CStringUtf8& name, const std::vector<T>& values,
               ToText toText)
{
    writer.writeStartElement(elementName);
    writer.writeAttribute("name", name);
    for (const T& value : values) {
        writer.writeStartElement("item");
        writer.writeAttribute("value", toText(value));
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

using qal::base::xml::CXmlAttr;

std::uint32_t asUInt(const CXmlAttr& attribute)
{
    return attribute.asUInt();
}
std::int64_t asInt64(const CXmlAttr& attribute)
{
    return attribute.asInt64();
}
CStringUtf8 asText(const CXmlAttr& attribute)
{
    return attribute.asString();
}
double asReal(const CXmlAttr& attribute)
{
    return attribute.asDouble();
}

} // namespace

bool hasPropertyElement(const CXmlElem& record, const char* elementName, const CStringUtf8& propertyName)
{
    try {
        propertyElement(record, elementName, propertyName);
        return true;
    } catch (const qal::base::xml::EElementNotFound&) {
        return false;
    }
}

std::uint32_t readUIntProperty(const CXmlElem& record, const CStringUtf8& name, std::uint32_t defaultValue)
{
    return readScalar(record, kUInt, name, defaultValue, asUInt);
}

std::int64_t readInt64Property(const CXmlElem& record, const CStringUtf8& name, std::int64_t defaultValue)
{
    return readScalar(record, kUInt, name, defaultValue, asInt64);
}

CStringUtf8 readStrProperty(const CXmlElem& record, const CStringUtf8& name, const CStringUtf8& defaultValue)
{
    return readScalar(record, kStr, name, defaultValue, asText);
}

bool readBoolProperty(const CXmlElem& record, const CStringUtf8& name, bool defaultValue)
{
    return readScalar(record, kBool, name, defaultValue, [](const CXmlAttr& attribute) { return attribute.asBool(); });
}

double readFloatProperty(const CXmlElem& record, const CStringUtf8& name, double defaultValue)
{
    return readScalar(record, kFloat, name, defaultValue, asReal);
}

std::int32_t readEnumProperty(const CXmlElem& record, const CStringUtf8& name, const CValueTextConverter& converter,
                              std::int32_t defaultValue)
{
    return readScalar(record, kEnum, name, defaultValue, [&converter](const CXmlAttr& attribute) {
        return converter.getItemByKey(attribute.asString()).value;
    });
}

std::vector<std::uint32_t> readUIntListProperty(const CXmlElem& record, const CStringUtf8& name,
                                                const std::vector<std::uint32_t>& defaultValue)
{
    return readList(record, kUIntList, name, defaultValue, asUInt);
}

std::vector<std::int64_t> readInt64ListProperty(const CXmlElem& record, const CStringUtf8& name,
                                                const std::vector<std::int64_t>& defaultValue)
{
    return readList(record, kUIntList, name, defaultValue, asInt64);
}

std::vector<CStringUtf8> readStrListProperty(const CXmlElem& record, const CStringUtf8& name,
                                             const std::vector<CStringUtf8>& defaultValue)
{
    return readList(record, kStrList, name, defaultValue, asText);
}

std::vector<std::int32_t> readEnumListProperty(const CXmlElem& record, const CStringUtf8& name,
                                               const CValueTextConverter& converter,
                                               const std::vector<std::int32_t>& defaultValue)
{
    return readList(record, kEnumList, name, defaultValue, [&converter](const CXmlAttr& attribute) {
        return converter.getItemByKey(attribute.asString()).value;
    });
}

std::vector<double> readFloatListProperty(const CXmlElem& record, const CStringUtf8& name,
                                          const std::vector<double>& defaultValue)
{
    return readList(record, kFloatList, name, defaultValue, asReal);
}

bool hasUIntProperty(const CXmlElem& record, const CStringUtf8& name)
{
    return hasPropertyElement(record, kUInt, name);
}
bool hasInt64Property(const CXmlElem& record, const CStringUtf8& name)
{
    return hasPropertyElement(record, kUInt, name);
}
bool hasStrProperty(const CXmlElem& record, const CStringUtf8& name)
{
    return hasPropertyElement(record, kStr, name);
}
bool hasBoolProperty(const CXmlElem& record, const CStringUtf8& name)
{
    return hasPropertyElement(record, kBool, name);
}
bool hasFloatProperty(const CXmlElem& record, const CStringUtf8& name)
{
    return hasPropertyElement(record, kFloat, name);
}
bool hasEnumProperty(const CXmlElem& record, const CStringUtf8& name)
{
    return hasPropertyElement(record, kEnum, name);
}
bool hasUIntListProperty(const CXmlElem& record, const CStringUtf8& name)
{
    return hasPropertyElement(record, kUIntList, name);
}
bool hasInt64ListProperty(const CXmlElem& record, const CStringUtf8& name)
{
    return hasPropertyElement(record, kUIntList, name);
}
bool hasStrListProperty(const CXmlElem& record, const CStringUtf8& name)
{
    return hasPropertyElement(record, kStrList, name);
}
bool hasEnumListProperty(const CXmlElem& record, const CStringUtf8& name)
{
    return hasPropertyElement(record, kEnumList, name);
}
bool hasFloatListProperty(const CXmlElem& record, const CStringUtf8& name)
{
    return hasPropertyElement(record, kFloatList, name);
}

void writeUIntProperty(CXmlWriter& writer, const CStringUtf8& name, std::uint32_t value)
{
    writeScalar(writer, kUInt, name, CStringUtf8::fromUInt32(value));
}

void writeInt64Property(CXmlWriter& writer, const CStringUtf8& name, std::int64_t value)
{
    writeScalar(writer, kUInt, name, CStringUtf8::fromInt64(value));
}

void writeStrProperty(CXmlWriter& writer, const CStringUtf8& name, const CStringUtf8& value)
{
    writeScalar(writer, kStr, name, value);
}

void writeBoolProperty(CXmlWriter& writer, const CStringUtf8& name, bool value)
{
    writeScalar(writer, kBool, name, value ? "true" : "false");
}

void writeFloatProperty(CXmlWriter& writer, const CStringUtf8& name, double value)
{
    writeScalar(writer, kFloat, name, CStringUtf8::fromDouble(value));
}

void writeEnumProperty(CXmlWriter& writer, const CStringUtf8& name, std::int32_t value,
                       const CValueTextConverter& converter)
{
    writeScalar(writer, kEnum, name, converter.getItemByValue(value).key);
}

void writeUIntListProperty(CXmlWriter& writer, const CStringUtf8& name, const std::vector<std::uint32_t>& values)
{
    writeList(writer, kUIntList, name, values, [](std::uint32_t v) { return CStringUtf8::fromUInt32(v); });
}

void writeInt64ListProperty(CXmlWriter& writer, const CStringUtf8& name, const std::vector<std::int64_t>& values)
{
    writeList(writer, kUIntList, name, values, [](std::int64_t v) { return CStringUtf8::fromInt64(v); });
}

void writeStrListProperty(CXmlWriter& writer, const CStringUtf8& name, const std::vector<CStringUtf8>& values)
{
    writeList(writer, kStrList, name, values, [](const CStringUtf8& v) { return v; });
}

void writeEnumListProperty(CXmlWriter& writer, const CStringUtf8& name, const std::vector<std::int32_t>& values,
                           const CValueTextConverter& converter)
{
    writeList(writer, kEnumList, name, values,
              [&converter](std::int32_t v) { return converter.getItemByValue(v).key; });
}

void writeFloatListProperty(CXmlWriter& writer, const CStringUtf8& name, const std::vector<double>& values)
{
    writeList(writer, kFloatList, name, values, [](double v) { return CStringUtf8::fromDouble(v); });
}

} // namespace Vivor
