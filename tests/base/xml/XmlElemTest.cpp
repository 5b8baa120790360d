#include "XmlTestDocument.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using qal::base::CStringUtf8;
using qal::base::EConversionException;
using qal::base::xml::CXmlAttr;
using qal::base::xml::CXmlElem;
using qal::base::xml::EAttributeNotFound;
using qal::base::xml::EElementNotFound;
using qal::base::xml::EXmlNullNode;
using qal::base::xml::EXmlPathError;

using CXmlElemTest = qal::test::CXmlDocumentTest;

template <typename Exception, typename Call>
std::string messageOf(Call call)
{
    try {
        call();
    } catch (const Exception& e) {
        return e.what();
    }
    return "no exception";
}

TEST_F(CXmlElemTest, ChildStepsWithAndWithoutPredicate)
{
    EXPECT_TRUE(m_root.hasChild("img"));
    EXPECT_TRUE(m_root.hasChild("img[name=btn]"));
    EXPECT_TRUE(m_root.hasChild("img[name=\"a]b\"]"));
    EXPECT_FALSE(m_root.hasChild("img[name=zz]"));
    EXPECT_FALSE(m_root.hasChild("cell"));

    EXPECT_EQ("1", idOf(m_root.child("img")));
    EXPECT_EQ("2", idOf(m_root.child("img[name=btn]")));
    EXPECT_EQ("4", idOf(m_root.child("img[name=\"a]b\"]")));
    // The step ends at a "/": the rest is ignored.
    EXPECT_EQ("p", idOf(m_root.child("panel/row")));
    EXPECT_TRUE(m_root.hasChild("panel/nothing"));

    EXPECT_EQ("CXmlElem: Child node nothing not found in /skin",
              messageOf<EElementNotFound>([&] { m_root.child("nothing"); }));
    EXPECT_EQ("CXmlElem: Child node row[id=r7] not found in /skin/panel",
              messageOf<EElementNotFound>([&] { m_root.child("panel").child("row[id=r7]"); }));
    EXPECT_EQ("CXmlParser::path: = expected in 'img[name]'",
              messageOf<EXmlPathError>([&] { m_root.hasChild("img[name]"); }));
    EXPECT_EQ("CXmlParser::path: node name should be not empty in ''",
              messageOf<EXmlPathError>([&] { m_root.child(""); }));
}

TEST_F(CXmlElemTest, ChildWithAttributeGivenSeparately)
{
    EXPECT_EQ("3", idOf(m_root.child("img", "id", "3")));
    EXPECT_EQ("4", idOf(m_root.childWithAttribute("img", "name", "a]b")));
    EXPECT_EQ("5", idOf(m_root.findChild("img", "name", "")));
    EXPECT_TRUE(m_root.findChild("img", "name", "BTN").isNull());
    EXPECT_TRUE(m_root.findChild("panel", "name", "").isNull()); // no such attribute at all

    EXPECT_EQ("CXmlElem: Child node img[name='q'] not found in /skin",
              messageOf<EElementNotFound>([&] { m_root.child("img", "name", "q"); }));
    EXPECT_EQ("CXmlElem: Child node cell[id='c2'] not found in /skin/panel/row",
              messageOf<EElementNotFound>([&] { m_root.child("panel").child("row").child("cell", "id", "c2"); }));
}

TEST_F(CXmlElemTest, ChildrenReplacesTheVectorInDocumentOrder)
{
    std::vector<CXmlElem> found{m_root};
    m_root.children("img", found);
    std::vector<std::string> ids;
    for (const CXmlElem& e : found)
        ids.push_back(idOf(e));
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4", "5", "6"}), ids);

    m_root.children("nothing", found);
    EXPECT_TRUE(found.empty());
    EXPECT_EQ(2u, m_root.child("panel").children("row").size());
}

TEST_F(CXmlElemTest, AttributesAndTheirConversions)
{
    const CXmlElem close = m_root.child("btn-close");
    EXPECT_EQ(10, close.attribute("x").asInt());
    EXPECT_TRUE(close.attribute("visible").asBool());
    EXPECT_TRUE(close.hasAttribute("x"));
    EXPECT_FALSE(close.hasAttribute("X"));
    EXPECT_TRUE(close.findAttribute("y").isNull());
    EXPECT_EQ("CXmlElem: Attribute y not found in /skin/btn-close",
              messageOf<EAttributeNotFound>([&] { close.attribute("y"); }));

    // Attributes in document order.
    std::vector<std::string> names;
    for (CXmlAttr a = close.firstAttribute(); !a.isNull(); a = a.next())
        names.push_back(a.name().c_str());
    EXPECT_EQ((std::vector<std::string>{"id", "x", "visible"}), names);
}

TEST(CXmlAttrTest, ValueConversions)
{
    struct CCase
    {
        const char* value;
        bool asBool;
        const char* asInt; // decimal text of the value, or "bad" when it throws
    };
    const CCase cases[] = {
        {"true", true, "bad"},  {"True", false, "bad"}, {"TRUE", false, "bad"}, {"1", false, "1"},
        {"true ", false, "bad"}, {"", false, "bad"},    {"-42", false, "-42"},  {"2147483648", false, "bad"},
        {" 7", false, "7"},      {"7 ", false, "bad"},  {"0x10", false, "bad"},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.value);
        TiXmlElement element("e");
        element.SetAttribute("v", c.value);
        const CXmlAttr attr = CXmlElem(&element).attribute("v");
        EXPECT_EQ(c.asBool, attr.asBool());
        std::string asInt;
        try {
            asInt = std::to_string(attr.asInt());
        } catch (const EConversionException&) {
            asInt = "bad";
        }
        EXPECT_EQ(c.asInt, asInt);
    }
}

TEST_F(CXmlElemTest, TextAndNavigation)
{
    EXPECT_EQ(CStringUtf8("Hello"), m_root.child("label").text()); // TinyXML condenses white space
    EXPECT_EQ(CStringUtf8("text after comment"), m_root.child("commented").text());
    EXPECT_EQ(CStringUtf8(""), m_root.child("panel").text());

    const CXmlElem first = m_root.firstChildElement();
    EXPECT_EQ(CStringUtf8("btn-close"), first.name());
    EXPECT_EQ("1", idOf(first.nextSiblingElement()));
    EXPECT_EQ(m_root, first.parent());
    EXPECT_TRUE(m_root.parent().isNull());
    EXPECT_TRUE(m_root.child("commented").nextSiblingElement().isNull());
    EXPECT_EQ(CStringUtf8("/skin/panel/row/cell"), m_root.child("panel").child("row").child("cell").path());
}

TEST(CXmlNullTest, EveryAccessThroughANullHandleThrows)
{
    const CXmlElem elem;
    const CXmlAttr attr;
    const std::function<void()> calls[] = {
        [&] { elem.name(); },
        [&] { elem.text(); },
        [&] { elem.path(); },
        [&] { elem.hasChild("a"); },
        [&] { elem.child("a"); },
        [&] { elem.child("a", "b", "c"); },
        [&] { elem.findChild("a", "b", "c"); },
        [&] { elem.children("a"); },
        [&] { elem.attribute("a"); },
        [&] { elem.hasAttribute("a"); },
        [&] { elem.findAttribute("a"); },
        [&] { elem.firstChildElement(); },
        [&] { elem.nextSiblingElement(); },
        [&] { elem.parent(); },
        [&] { elem.childByPath("/a"); },
        [&] { attr.asBool(); },
        [&] { attr.asInt(); },
        [&] { attr.asString(); },
        [&] { attr.asDouble(); },
    };
    for (std::size_t i = 0; i < std::size(calls); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ("Access to Null Xml Node", messageOf<EXmlNullNode>(calls[i]));
    }
}

} // namespace
