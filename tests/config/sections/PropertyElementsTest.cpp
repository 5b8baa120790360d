#include "config/sections/PropertyElements.h"

#include "base/errors/Exception.h"
#include "game/text/ValueTextConverters.h"
#include "support/LogCapture.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor;
using qal::base::CStringUtf8;
using qal::test::CLogCapture;
using qal::test::CXmlFixture;

class PropertyElementsTest : public ::testing::Test
{
protected:
    void SetUp() override { CLogCapture::configureAll(); }

    static std::vector<std::string> warnings() { return CLogCapture::messages("Vivor.SectionConfig"); }
};

TEST_F(PropertyElementsTest, UnsignedPropertyReadsOrFallsBackWithAWarning)
{
    struct SCase
    {
        const char* value;
        std::uint32_t expected;
        const char* warning; // nullptr: none
    };
    const SCase cases[] = {
        {"7", 7, nullptr},
        {"-1", 99, "CStringUtf8 conversion to uint32: '-1' has bad format"},
        {"7a", 99, "CStringUtf8 conversion to uint32: '7a' has bad format"},
    };
    for (const SCase& c : cases) {
        CLogCapture::clear();
        const CXmlFixture xml(std::string("<game><property-uint name=\"cardsOnTable\" value=\"") + c.value +
                              "\"/></game>");
        EXPECT_EQ(readUIntProperty(xml.root(), "cardsOnTable", 99), c.expected) << c.value;
        if (c.warning == nullptr) {
            EXPECT_TRUE(warnings().empty());
        } else {
            ASSERT_EQ(warnings().size(), 1u);
            EXPECT_EQ(warnings()[0], c.warning);
            EXPECT_EQ(CLogCapture::records("Vivor.SectionConfig")[0].level, "WARN ");
        }
    }
}

TEST_F(PropertyElementsTest, MissingPropertyLogsTheLookupText)
{
    const CXmlFixture xml("<doc><game><property-uint name=\"other\" value=\"1\"/>"
                          "<property-str name=\"cardsOnTable\" value=\"1\"/></game></doc>");
    const auto game = xml.root().child("game");
    EXPECT_EQ(readUIntProperty(game, "cardsOnTable", 5), 5u);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], "CXmlElem: Child node property-uint[name='cardsOnTable'] not found in /doc/game");
    EXPECT_FALSE(hasUIntProperty(game, "cardsOnTable"));
    EXPECT_TRUE(hasStrProperty(game, "cardsOnTable"));
}

TEST_F(PropertyElementsTest, FirstOfTwoPropertiesCountsAndPresenceIgnoresTheValue)
{
    const CXmlFixture xml("<game><property-str name=\"lowerCardInDeck\" value=\"6c\"/>"
                          "<property-str name=\"lowerCardInDeck\" value=\"7c\"/>"
                          "<property-str name=\"noValue\"/>"
                          "<property-bool name=\"flag\" value=\"TRUE\"/>"
                          "<property-bool name=\"on\" value=\"true\"/>"
                          "<property-float name=\"real\" value=\"0.25\"/>"
                          "<property-uint name=\"big\" value=\"-5000000000\"/></game>");
    EXPECT_EQ(readStrProperty(xml.root(), "lowerCardInDeck", ""), "6c");
    EXPECT_TRUE(hasStrProperty(xml.root(), "noValue"));
    EXPECT_EQ(readStrProperty(xml.root(), "noValue", "fallback"), "fallback");
    EXPECT_FALSE(readBoolProperty(xml.root(), "flag", true));
    EXPECT_TRUE(readBoolProperty(xml.root(), "on", false));
    EXPECT_EQ(readFloatProperty(xml.root(), "real", 1.0), 0.25);
    EXPECT_EQ(readInt64Property(xml.root(), "big", 0), -5000000000LL);
    EXPECT_EQ(readUIntProperty(xml.root(), "big", 3), 3u);
}

TEST_F(PropertyElementsTest, EnumerationKeysReadThroughTheConverterAndUnknownKeysGiveZero)
{
    const CXmlFixture xml("<game><property-enum name=\"templateGameType\" value=\"gt.omaha\"/>"
                          "<property-enum name=\"unknown\" value=\"gt.nothing\"/>"
                          "<property-enum-list name=\"combinationOrder\">"
                          "<item value=\"cmb.pair\"/><item value=\"cmb.bogus\"/><other value=\"cmb.flush\"/>"
                          "<item value=\"cmb.flush\"/></property-enum-list></game>");
    const auto& gameTypes = valueTextConverter(converter_names::kGameType);
    const auto& combinations = valueTextConverter(converter_names::kCombination);
    EXPECT_EQ(readEnumProperty(xml.root(), "templateGameType", gameTypes, 0), 'O');
    EXPECT_EQ(readEnumProperty(xml.root(), "unknown", gameTypes, 7), 0);
    EXPECT_EQ(readEnumListProperty(xml.root(), "combinationOrder", combinations, {}),
              (std::vector<std::int32_t>{1, 0, 5}));
    EXPECT_TRUE(warnings().empty());
}

TEST_F(PropertyElementsTest, ListWithABadItemGivesTheWholeDefault)
{
    const CXmlFixture xml("<game><property-uint-list name=\"a\"><item value=\"1\"/><item value=\"2\"/><item/>"
                          "</property-uint-list><property-uint-list name=\"empty\"/>"
                          "<property-float-list name=\"f\"><item value=\"x\"/></property-float-list></game>");
    const std::vector<std::uint32_t> fallback = {9};
    EXPECT_EQ(readUIntListProperty(xml.root(), "a", fallback), fallback);
    EXPECT_EQ(warnings().size(), 1u);
    EXPECT_TRUE(readUIntListProperty(xml.root(), "empty", fallback).empty());
    EXPECT_EQ(readFloatListProperty(xml.root(), "f", {1.5}), std::vector<double>{1.5});
    EXPECT_EQ(readStrListProperty(xml.root(), "missing", {"d"}), std::vector<CStringUtf8>{"d"});
}

TEST_F(PropertyElementsTest, NullRecordThrowsFromTheTestButNotFromAReader)
{
    const qal::base::xml::CXmlElem none;
    EXPECT_THROW(hasUIntProperty(none, "x"), qal::base::xml::EXmlNullNode);
    EXPECT_EQ(readUIntProperty(none, "x", 4), 4u);
}

TEST_F(PropertyElementsTest, WrittenPropertiesReadBack)
{
    qal::base::xml::CXmlWriter writer;
    writer.setIndentation(false);
    writer.writeStartElement("game");
    writeUIntListProperty(writer, "list", {1, 2});
    writeInt64ListProperty(writer, "signed", {-3});
    writeStrProperty(writer, "text", "a&b");
    writeBoolProperty(writer, "flag", true);
    writeFloatProperty(writer, "real", 0.1);
    writeEnumProperty(writer, "type", 'P', valueTextConverter(converter_names::kPotType));
    writeEnumProperty(writer, "unknownType", 1234, valueTextConverter(converter_names::kPotType));
    writeEnumListProperty(writer, "suits", {3, 0}, valueTextConverter(converter_names::kCardSuit));
    writeFloatListProperty(writer, "reals", {});
    writeStrListProperty(writer, "texts", {"x", "y"});
    writeInt64Property(writer, "amount", -7);
    writeUIntProperty(writer, "count", 4000000000u);
    writer.writeEndElement();
    const std::string text = writer.text().c_str();
    EXPECT_NE(text.find("<property-uint-list name=\"list\"><item value=\"1\"/><item value=\"2\"/>"
                        "</property-uint-list>"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("<property-enum name=\"type\" value=\"pt.pot-limit\"/>"), std::string::npos);
    EXPECT_NE(text.find("<property-enum name=\"unknownType\" value=\"default\"/>"), std::string::npos);
    EXPECT_NE(text.find("<property-float-list name=\"reals\"/>"), std::string::npos);

    const CXmlFixture xml(text);
    const auto root = xml.root();
    EXPECT_EQ(readUIntListProperty(root, "list", {}), (std::vector<std::uint32_t>{1, 2}));
    EXPECT_EQ(readInt64ListProperty(root, "signed", {}), std::vector<std::int64_t>{-3});
    EXPECT_EQ(readStrProperty(root, "text", ""), "a&b");
    EXPECT_TRUE(readBoolProperty(root, "flag", false));
    EXPECT_EQ(readFloatProperty(root, "real", 0), 0.1);
    EXPECT_EQ(readEnumProperty(root, "type", valueTextConverter(converter_names::kPotType), 0), 'P');
    EXPECT_EQ(readEnumListProperty(root, "suits", valueTextConverter(converter_names::kCardSuit), {}),
              (std::vector<std::int32_t>{3, 0}));
    EXPECT_TRUE(readFloatListProperty(root, "reals", {2.0}).empty());
    EXPECT_EQ(readStrListProperty(root, "texts", {}), (std::vector<CStringUtf8>{"x", "y"}));
    EXPECT_EQ(readInt64Property(root, "amount", 0), -7);
    EXPECT_EQ(readUIntProperty(root, "count", 0), 4000000000u);
    EXPECT_TRUE(hasInt64ListProperty(root, "list"));
    EXPECT_TRUE(hasEnumListProperty(root, "suits"));
    EXPECT_TRUE(hasFloatProperty(root, "real"));
    EXPECT_TRUE(hasBoolProperty(root, "flag"));
    EXPECT_TRUE(hasEnumProperty(root, "type"));
    EXPECT_TRUE(hasStrListProperty(root, "texts"));
    EXPECT_TRUE(hasFloatListProperty(root, "reals"));
    EXPECT_FALSE(hasInt64Property(root, "list"));
    EXPECT_TRUE(warnings().empty());
}

} // namespace
