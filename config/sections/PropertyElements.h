#pragma once

// Typed property elements: a record described as named values, each a child
// element whose name gives the kind ("property-uint", "property-str" ...) and
// whose "name" attribute names the property; a scalar carries its value in
// "value", a list in "item" children with a "value" each.
//
// Readers are forgiving: a missing property, a missing value or a value that
// does not convert is logged as a warning (logger "Vivor.SectionConfig") and
// the caller's default comes back; for a list, the whole default list. An
// enumeration key the converter does not hold reads as 0 without a log line.
// The tests answer whether a property element of that kind and name exists.

#include "base/strings/StringUtf8.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "game/text/ValueTextConverter.h"

#include <cstdint>
#include <vector>

namespace Vivor {

// True when the record has a child of the element name whose "name" is exactly
// the property name. A null record throws qal::base::xml::EXmlNullNode.
bool hasPropertyElement(const qal::base::xml::CXmlElem& record, const char* elementName,
                        const qal::base::CStringUtf8& propertyName);

std::uint32_t readUIntProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name,
                               std::uint32_t defaultValue);
std::int64_t readInt64Property(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name,
                               std::int64_t defaultValue);
qal::base::CStringUtf8 readStrProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name,
                                       const qal::base::CStringUtf8& defaultValue);
bool readBoolProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name, bool defaultValue);
double readFloatProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name,
                         double defaultValue);
std::int32_t readEnumProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name,
                              const CValueTextConverter& converter, std::int32_t defaultValue);
std::vector<std::uint32_t> readUIntListProperty(const qal::base::xml::CXmlElem& record,
                                                const qal::base::CStringUtf8& name,
                                                const std::vector<std::uint32_t>& defaultValue);
std::vector<std::int64_t> readInt64ListProperty(const qal::base::xml::CXmlElem& record,
                                                const qal::base::CStringUtf8& name,
                                                const std::vector<std::int64_t>& defaultValue);
std::vector<qal::base::CStringUtf8> readStrListProperty(const qal::base::xml::CXmlElem& record,
                                                        const qal::base::CStringUtf8& name,
                                                        const std::vector<qal::base::CStringUtf8>& defaultValue);
std::vector<std::int32_t> readEnumListProperty(const qal::base::xml::CXmlElem& record,
                                               const qal::base::CStringUtf8& name, const CValueTextConverter& converter,
                                               const std::vector<std::int32_t>& defaultValue);
std::vector<double> readFloatListProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name,
                                          const std::vector<double>& defaultValue);

bool hasUIntProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name);
bool hasInt64Property(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name);
bool hasStrProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name);
bool hasBoolProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name);
bool hasFloatProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name);
bool hasEnumProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name);
bool hasUIntListProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name);
bool hasInt64ListProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name);
bool hasStrListProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name);
bool hasEnumListProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name);
bool hasFloatListProperty(const qal::base::xml::CXmlElem& record, const qal::base::CStringUtf8& name);

// Each appends one complete property element at the writer's position. An
// enumeration value is written as its converter key ("default" when the
// converter does not hold it).
void writeUIntProperty(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& name, std::uint32_t value);
void writeInt64Property(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& name, std::int64_t value);
void writeStrProperty(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& name,
                      const qal::base::CStringUtf8& value);
void writeBoolProperty(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& name, bool value);
void writeFloatProperty(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& name, double value);
void writeEnumProperty(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& name, std::int32_t value,
                       const CValueTextConverter& converter);
void writeUIntListProperty(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& name,
                           const std::vector<std::uint32_t>& values);
void writeInt64ListProperty(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& name,
                            const std::vector<std::int64_t>& values);
void writeStrListProperty(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& name,
                          const std::vector<qal::base::CStringUtf8>& values);
void writeEnumListProperty(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& name,
                           const std::vector<std::int32_t>& values, const CValueTextConverter& converter);
void writeFloatListProperty(qal::base::xml::CXmlWriter& writer, const qal::base::CStringUtf8& name,
                            const std::vector<double>& values);

} // namespace Vivor
