#pragma once

// An XML text parsed into a document that a test keeps alive while it uses the
// root element, and the text a configurable object saves under an element.

#include "base/config/Configurable.h"
#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"
#include "base/xml/XmlWriter.h"

#include <tinyxml.h>

#include <memory>
#include <string>

namespace qal::test {

class CXmlFixture
{
public:
    explicit CXmlFixture(const std::string& text) : m_document(std::make_unique<TiXmlDocument>())
    {
        m_document->Parse(text.c_str(), nullptr, TIXML_ENCODING_UTF8);
        base::xml::checkXmlDocument(*m_document);
    }

    base::xml::CXmlElem root() const { return base::xml::CXmlElem(m_document->RootElement()); }

private:
    std::unique_ptr<TiXmlDocument> m_document;
};

// The object saved inside an element of the given name.
inline std::string savedXml(base::config::IConfigurable& object, const char* elementName)
{
    base::xml::CXmlWriter writer;
    writer.writeStartElement(elementName);
    object.save(writer);
    writer.writeEndElement();
    return writer.text().c_str();
}

} // namespace qal::test
