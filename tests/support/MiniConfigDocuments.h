#pragma once

// Mini configuration documents for the tests: the two required parts plus
// whatever a test adds, loaded into a mini configuration.

#include "config/mini/MiniConfig.h"
#include "support/XmlFixture.h"

#include <string>

namespace Vivor::test {

inline const char* const kRequiredParts =
    "<custom-options/><rate-table><rate-item level=\"1\" amount-from=\"0\" name=\"Bronze\"/></rate-table>";

// A document with the required parts and the given elements.
inline std::string miniDocument(const std::string& body)
{
    return "<mini-config>" + std::string(kRequiredParts) + body + "</mini-config>";
}

inline void loadDocument(CMiniConfig& config, const std::string& text, std::int64_t version = 1)
{
    const qal::test::CXmlFixture xml(text);
    config.load(xml.root(), version);
}

inline std::string uintOption(const char* name, const char* value)
{
    return std::string("<property-uint name=\"") + name + "\" value=\"" + value + "\"/>";
}

inline std::string listOption(const char* element, const char* name, std::initializer_list<const char*> values)
{
    std::string text = std::string("<") + element + " name=\"" + name + "\">";
    for (const char* value : values)
        text += std::string("<item value=\"") + value + "\"/>";
    return text + "</" + element + ">";
}

} // namespace Vivor::test
