#pragma once

// A parsed skin-like document shared by the XML tests.

#include "base/xml/XmlElem.h"
#include "base/xml/XmlParser.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace qal::test {

inline const char* const kSkinXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<skin>
  <btn-close id="close" x="10" visible="true"/>
  <img name="a" id="1"/>
  <img name="btn" id="2"/>
  <img name="btn" id="3"/>
  <img name="a]b" id="4"/>
  <img name="" id="5"/>
  <img name="ünï" id="6"/>
  <panel id="p">
    <row id="r1"><cell id="c1"/></row>
    <row id="r2"><cell id="c2"/></row>
  </panel>
  <label id="l">Hello <!-- note --> world</label>
  <commented><!-- first -->text after comment</commented>
</skin>)";

class CXmlDocumentTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_document.Parse(kSkinXml, nullptr, TIXML_ENCODING_UTF8);
        base::xml::checkXmlDocument(m_document);
        m_root = base::xml::CXmlElem(m_document.RootElement());
    }

    // The "id" attribute of an element, or "null" for a null handle.
    static std::string idOf(const base::xml::CXmlElem& element)
    {
        if (element.isNull())
            return "null";
        return element.attribute("id").asString().c_str();
    }

    TiXmlDocument m_document;
    base::xml::CXmlElem m_root;
};

} // namespace qal::test
