#include "config/sections/ClubTableAutoResumeConfig.h"
#include "config/sections/ClubTransferOptionsConfig.h"
#include "config/sections/FixedRakeConfig.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlWriter.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor;
using qal::test::CXmlFixture;

template <typename TSection>
std::string elementText(TSection& section)
{
    qal::base::xml::CXmlWriter writer;
    section.writeElement(writer);
    return writer.text().c_str();
}

const char* const kRake = R"(<fixed-rake default-rake-part="0.02" default-cap-part="3">
  <rake-entry players-min="2" players-max="6" rake-part="0.05"/>
  <rake-entry players-min="2" players-max="9" rake-part="0.03"/>
  <rake-entry players-min="9" players-max="2" rake-part="0.5"/>
  <cap-entry low-bet-min="100" low-bet-max="200" cap-part="2"/>
  <cap-entry low-bet-min="-5" low-bet-max="150" cap-part="1.5"/>
  <other/>
</fixed-rake>)";

TEST(FixedRakeConfigTest, FreshSectionOffersTheDefaultParts)
{
    const CFixedRakeConfig config;
    EXPECT_EQ(config.rakePartsFor(6), std::vector<double>{0.01});
    EXPECT_EQ(config.capPartsFor(100), std::vector<double>{1.0});
}

TEST(FixedRakeConfigTest, CoveringEntriesGiveTheirPartsAscending)
{
    CFixedRakeConfig config;
    config.configure(CXmlFixture(kRake).root());
    EXPECT_EQ(config.rakePartsFor(6), (std::vector<double>{0.03, 0.05}));
    EXPECT_EQ(config.rakePartsFor(7), std::vector<double>{0.03});
    EXPECT_EQ(config.rakePartsFor(10), std::vector<double>{0.02});
    EXPECT_EQ(config.capPartsFor(100), (std::vector<double>{1.5, 2.0}));
    EXPECT_EQ(config.capPartsFor(200), std::vector<double>{2.0});
    EXPECT_EQ(config.capPartsFor(-5), std::vector<double>{1.5});
    EXPECT_EQ(config.capPartsFor(201), std::vector<double>{3.0});
}

TEST(FixedRakeConfigTest, FailedReadLeavesTheSectionAndSavedSectionReadsBack)
{
    CFixedRakeConfig config;
    config.configure(CXmlFixture(kRake).root());
    const std::string before = elementText(config);
    EXPECT_THROW(config.configure(CXmlFixture("<fixed-rake default-rake-part=\"0.1\"/>").root()),
                 qal::base::xml::EAttributeNotFound);
    EXPECT_THROW(config.configure(CXmlFixture("<fixed-rake default-rake-part=\"0.1\" default-cap-part=\"1\">"
                                              "<rake-entry players-min=\"-1\" players-max=\"2\" rake-part=\"1\"/>"
                                              "</fixed-rake>")
                                      .root()),
                 qal::base::EConversionException);
    EXPECT_EQ(elementText(config), before);

    CFixedRakeConfig again;
    again.configure(CXmlFixture(before).root());
    EXPECT_EQ(elementText(again), before);
    EXPECT_EQ(again.rakePartsFor(6), (std::vector<double>{0.03, 0.05}));
    again.reset();
    EXPECT_EQ(again.rakePartsFor(6), std::vector<double>{0.01});
}

TEST(ClubTableAutoResumeConfigTest, FreshSectionHoldsTheFourBuiltInRanges)
{
    const CClubTableAutoResumeConfig config;
    const CClubTableAutoResumeConfig::TResumeValues expected = {
        {{2, 2}, {2}}, {{3, 3}, {2, 3}}, {{4, 6}, {2, 3, 4, 5}}, {{7, 10}, {2, 3, 4, 5, 6}}};
    EXPECT_EQ(config.resumeValues(), expected);
}

TEST(ClubTableAutoResumeConfigTest, ConfiguredSectionHoldsOnlyTheDocumentRanges)
{
    CClubTableAutoResumeConfig config;
    config.configure(CXmlFixture("<r><players from=\"4\" to=\"6\"><resume value=\"9\"/></players>"
                                 "<players from=\"12\" to=\"20\"><resume value=\"3\"/><x value=\"1\"/>"
                                 "<resume value=\"1\"/></players>"
                                 "<players from=\"4\" to=\"6\"><resume value=\"4\"/></players></r>")
                         .root());
    const CClubTableAutoResumeConfig::TResumeValues expected = {{{4, 6}, {4}}, {{12, 20}, {3, 1}}};
    EXPECT_EQ(config.resumeValues(), expected);

    CClubTableAutoResumeConfig again;
    again.configure(CXmlFixture(elementText(config)).root());
    EXPECT_EQ(again.resumeValues(), expected);
    EXPECT_EQ(elementText(again), elementText(config));
    again.reset();
    EXPECT_EQ(again.resumeValues().size(), 5u);
}

TEST(ClubTableAutoResumeConfigTest, BadRangesThrowAndLeaveTheSectionAsItWas)
{
    struct SCase
    {
        const char* xml;
        const char* logicError; // nullptr: another failure
    };
    const SCase cases[] = {
        {"<r><players from=\"1\" to=\"3\"/></r>", "From value must be greater or equal than 2"},
        {"<r><players from=\"5\" to=\"4\"/></r>", "From value must be less or equal than to value"},
        {"<r><players from=\"4\" to=\"6\"/><players from=\"5\"/></r>", nullptr},
        {"<r><players from=\"4\" to=\"6\"><resume value=\"-2\"/></players></r>", nullptr},
    };
    for (const SCase& c : cases) {
        CClubTableAutoResumeConfig config;
        try {
            config.configure(CXmlFixture(c.xml).root());
            ADD_FAILURE() << "no exception";
        } catch (const qal::base::ELogicError& e) {
            ASSERT_NE(c.logicError, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.logicError);
        } catch (const qal::base::EException& e) {
            EXPECT_EQ(c.logicError, nullptr) << e.what();
        }
        EXPECT_EQ(config.resumeValues(), CClubTableAutoResumeConfig().resumeValues()) << c.xml;
    }
}

TEST(ClubTransferOptionsConfigTest, OptionTypesRepeatOnlyAcrossDirections)
{
    CClubTransferOptionsConfig config;
    EXPECT_TRUE(config.options().empty());
    EXPECT_EQ(config.emptyOption().optionType, 'X');
    config.configure(CXmlFixture("<o><option-entry option-type=\"cto.option-03\" direction=\"ctd.transfer\"/>"
                                 "<option-entry option-type=\"cto.option-03\" direction=\"ctd.claimback\"/>"
                                 "<option-entry option-type=\"cto.option-20\" direction=\"ctd.sideways\"/>"
                                 "<option-entry option-type=\"cto.option-20\" direction=\"ctd.sideways\"/></o>")
                         .root());
    ASSERT_EQ(config.options().size(), 4u);
    EXPECT_EQ(config.options()[0].optionType, 'C');
    EXPECT_EQ(config.options()[1].direction, 'C');
    EXPECT_EQ(config.options()[2].optionType, 'T');
    EXPECT_EQ(config.options()[2].direction, 0);

    const qal::base::CStringUtf8 text = config.toXml();
    EXPECT_NE(std::string(text.c_str()).find("option-type=\"cto.option-20\" direction=\"default\""), std::string::npos);
    CClubTransferOptionsConfig again;
    again.configure(CXmlFixture(text.c_str()).root());
    ASSERT_EQ(again.options().size(), 4u);
    EXPECT_EQ(again.options()[1].optionType, 'C');
}

TEST(ClubTransferOptionsConfigTest, RepeatedOptionOfOneDirectionThrowsAndChangesNothing)
{
    struct SCase
    {
        const char* direction;
        const char* error;
    };
    for (const SCase& c : {SCase{"ctd.transfer", "club transfer options can not repeated"},
                           SCase{"ctd.claimback", "club claim back options can not repeated"}}) {
        CClubTransferOptionsConfig config;
        config.configure(
            CXmlFixture("<o><option-entry option-type=\"cto.option-01\" direction=\"ctd.transfer\"/></o>").root());
        const std::string entry =
            std::string("<option-entry option-type=\"cto.option-02\" direction=\"") + c.direction + "\"/>";
        try {
            config.configure(CXmlFixture("<o>" + entry + entry + "</o>").root());
            ADD_FAILURE() << "no exception";
        } catch (const qal::base::ELogicError& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        ASSERT_EQ(config.options().size(), 1u);
        EXPECT_EQ(config.options()[0].optionType, 'A');
    }
}

} // namespace
