#include "XmlTestDocument.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlParser;
using qal::base::xml::CXmlPathStep;
using qal::base::xml::EElementNotFound;
using qal::base::xml::EXmlNullNode;
using qal::base::xml::EXmlPathError;

using CXmlPathTest = qal::test::CXmlDocumentTest;

struct CPathCase
{
    const char* path;
    const char* expectedId; // "skin" for the start element, "null" when nothing is found
};

TEST_F(CXmlPathTest, EvaluatesPaths)
{
    const CPathCase cases[] = {
        {"", "skin"},
        {"/", "skin"},
        {"/btn-close", "close"},
        {"/img", "1"},
        {"/img[name=btn]", "2"},
        {"/img[id=3]", "3"},
        {"/img[name=\"a]b\"]", "4"},
        {"/img[name=a\"]\"b]", "4"},
        {"/img[name=]", "5"},
        {"/img[name=\"\"]", "5"},
        {"/img[name=ünï]", "6"},
        {"/panel/row/cell", "c1"},
        {"/panel/row[id=r2]/cell", "c2"},
        {"/panel/row[id=r2]/", "r2"},
        {"/panel/", "p"},
        {"/img[name=BTN]", "null"},
        {"/img[name=btn ]", "null"},
        {"/img[nom=btn]", "null"},
        {"/panel/missing/cell", "null"},
        {"/panel/row/cell/deeper", "null"},
        {"/cell", "null"},
    };
    for (const CPathCase& c : cases) {
        SCOPED_TRACE(c.path);
        const CXmlElem found = CXmlParser::path(m_root, c.path);
        const std::string id = found == m_root ? "skin" : idOf(found);
        EXPECT_EQ(c.expectedId, id);
        EXPECT_EQ(!found.isNull(), CXmlParser::path(m_root, c.path, CXmlParser::exists));
    }
}

struct CPathErrorCase
{
    const char* path;
    const char* message;
};

TEST_F(CXmlPathTest, MalformedPathsThrowPathErrors)
{
    const CPathErrorCase cases[] = {
        {"img", "CXmlParser::path: // expected in 'img'"},
        {"/img[name]", "CXmlParser::path: = expected in '/img[name]'"},
        {"/img[=x]", "CXmlParser::path: attr name should be not empty in '/img[=x]'"},
        {"/img[name=x", "CXmlParser::path: ] expected in '/img[name=x'"},
        {"/img[name=\"x]", "CXmlParser::path: invalid escaping char \" in '/img[name=\"x]'"},
        {"//img", "CXmlParser::path: node name should be not empty in '//img'"},
        {"/panel//row", "CXmlParser::path: node name should be not empty in '/panel//row'"},
        {"/[id=p]", "CXmlParser::path: node name should be not empty in '/[id=p]'"},
        {"/img[name=btn]x", "CXmlParser::path: // expected in '/img[name=btn]x'"},
    };
    for (const CPathErrorCase& c : cases) {
        SCOPED_TRACE(c.path);
        try {
            CXmlParser::path(m_root, c.path);
            ADD_FAILURE() << "no exception";
        } catch (const EXmlPathError& e) {
            EXPECT_STREQ(c.message, e.what());
        }
        EXPECT_THROW(CXmlParser::path(m_root, c.path, CXmlParser::required), EXmlPathError);
        EXPECT_THROW(CXmlParser::path(m_root, c.path, CXmlParser::exists), EXmlPathError);
    }
}

TEST_F(CXmlPathTest, RequiredFormNamesWholePathAndStart)
{
    EXPECT_EQ("c2", idOf(CXmlParser::path(m_root, "/panel/row[id=r2]/cell", CXmlParser::required)));

    const CXmlElem panel = CXmlParser::path(m_root, "/panel");
    try {
        CXmlParser::path(panel, "/row[id=r9]/cell", CXmlParser::required);
        FAIL() << "no exception";
    } catch (const EElementNotFound& e) {
        EXPECT_STREQ("CXmlElem: Child node /row[id=r9]/cell not found in /skin/panel", e.what());
    }
    try {
        panel.childByPath("/row/nothing");
        FAIL() << "no exception";
    } catch (const EElementNotFound& e) {
        EXPECT_STREQ("CXmlElem: Child node /row/nothing not found in /skin/panel", e.what());
    }
    EXPECT_THROW(panel.childByPath("row"), EXmlPathError);
}

TEST_F(CXmlPathTest, NullStartElement)
{
    const CXmlElem null;
    EXPECT_TRUE(CXmlParser::path(null, "").isNull());
    EXPECT_THROW(CXmlParser::path(null, "/"), EXmlNullNode);
    EXPECT_THROW(CXmlParser::path(null, "/img"), EXmlNullNode);
    EXPECT_THROW(CXmlParser::path(null, "/img", CXmlParser::exists), EXmlNullNode);
}

struct CStepCase
{
    const char* text;
    std::size_t pos;
    const char* name;
    const char* attrName;
    const char* value;
    std::size_t next;
};

TEST(CXmlPathStepTest, ParsesOneStep)
{
    const CStepCase cases[] = {
        {"img", 0, "img", "", "", 3},
        {"/img/x", 1, "img", "", "", 4},
        {"a[b=c]/d", 0, "a", "b", "c", 6},
        {"/a/b[name=\"x]/y\"]/c", 3, "b", "name", "x]/y", 17},
        {"a[b=c=d]", 0, "a", "b", "c=d", 8},
        {"a[b=c][x=y]", 0, "a", "b", "c", 6},
    };
    for (const CStepCase& c : cases) {
        SCOPED_TRACE(c.text);
        CXmlPathStep step;
        step.attrName = "stale";
        step.value = "stale";
        EXPECT_EQ(c.next, CXmlParser::path(CStringUtf8(c.text), c.pos, step));
        EXPECT_EQ(CStringUtf8(c.name), step.name);
        EXPECT_EQ(CStringUtf8(c.attrName), step.attrName);
        EXPECT_EQ(CStringUtf8(c.value), step.value);
    }
}

} // namespace
