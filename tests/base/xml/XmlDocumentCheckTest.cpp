#include "base/errors/Exception.h"
#include "base/xml/XmlParser.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace {

using qal::base::xml::checkXmlDocument;
using qal::base::xml::EXmlException;
using qal::base::xml::EXmlNullNode;

struct CCheckCase
{
    const char* xml;
    const char* message; // nullptr when the document passes
    bool nullNode;
};

TEST(CXmlDocumentCheckTest, ParseErrorsCarryRowAndColumn)
{
    const CCheckCase cases[] = {
        {"<a>\n  <b></a>", "Error reading end tag. at row 2 col 6", false},
        {"   \n  <a", "Failed to read Element name at row 2 col 4", false},
        {"", "Error document empty. at row 0 col 0", false},
        {"<!-- only a comment -->", "Access to Null Xml Node", true},
        {"<?xml version=\"1.0\"?>\n<a x=\"1\"><b/></a>", nullptr, false},
    };
    for (const CCheckCase& c : cases) {
        SCOPED_TRACE(c.xml);
        TiXmlDocument document;
        document.Parse(c.xml, nullptr, TIXML_ENCODING_UTF8);
        try {
            checkXmlDocument(document);
            EXPECT_EQ(nullptr, c.message);
        } catch (const EXmlNullNode& e) {
            EXPECT_TRUE(c.nullNode);
            EXPECT_STREQ(c.message, e.what());
        } catch (const EXmlException& e) {
            EXPECT_FALSE(c.nullNode);
            ASSERT_NE(nullptr, c.message);
            EXPECT_STREQ(c.message, e.what());
        }
    }
}

} // namespace
