#include "config/sections/InsuranceOdds.h"
#include "config/sections/InsurancePlayersConfig.h"
#include "config/sections/InsuranceSliderStepsConfig.h"

#include "base/errors/Exception.h"
#include "base/xml/XmlWriter.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

namespace insurancesectionstest {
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

const char* const kOdds = R"(<insurance-odds>
  <odds game-type="gt.holdem">
    <item outs="4" odds="8"/><item outs="8" odds="3.5"/><item outs="12" odds="1.1"/><other outs="10" odds="9"/>
  </odds>
  <odds game-type="gt.holdem" allin-or-fold="true"><item outs="1" odds="30"/><item outs="1" odds="31"/></odds>
  <odds game-type="gt.omaha"/>
</insurance-odds>)";

TEST(InsuranceOddsTest, OddsOfTheGreatestCoveredNumberOfOuts)
{
    CInsuranceOdds config;
    EXPECT_FALSE(config.hasOdds('H', false));
    config.configure(CXmlFixture(kOdds).root());
    struct SCase
    {
        std::int32_t gameType;
        std::uint32_t outs;
        bool allinOrFold;
        double expected;
    };
    const SCase cases[] = {
        {'H', 10, false, 3.5}, {'H', 20, false, static_cast<double>(1.1f)},
        {'H', 3, false, -1.0}, {'H', 0, false, -1.0},
        {'H', 4, false, 8.0},  {'H', 5, true, 31.0},
        {'O', 5, false, -1.0}, {'P', 5, false, -1.0},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(config.odds(c.gameType, c.outs, c.allinOrFold), c.expected) << c.outs;
    EXPECT_TRUE(config.hasOdds('O', false));
    EXPECT_FALSE(config.hasOdds('O', true));
}

TEST(InsuranceOddsTest, OddsAreSinglePrecisionAndSavedWithSixDigits)
{
    CInsuranceOdds config;
    config.configure(CXmlFixture("<o><odds game-type=\"gt.holdem\"><item outs=\"1\" odds=\"1.1\"/>"
                                 "<item outs=\"2\" odds=\"2.718281828\"/></odds></o>")
                         .root());
    EXPECT_EQ(config.odds('H', 1, false), 1.10000002384185791015625);
    const std::string text = elementText(config);
    EXPECT_NE(text.find("<item outs=\"1\" odds=\"1.1\"/>"), std::string::npos) << text;
    EXPECT_NE(text.find("<item outs=\"2\" odds=\"2.71828\"/>"), std::string::npos) << text;

    // Beyond six significant digits the saved form loses precision.
    CInsuranceOdds again;
    again.configure(CXmlFixture(text).root());
    EXPECT_EQ(again.odds('H', 1, false), config.odds('H', 1, false));
    EXPECT_EQ(again.odds('H', 2, false), static_cast<double>(2.71828f));
    EXPECT_NE(again.odds('H', 2, false), config.odds('H', 2, false));
    EXPECT_EQ(elementText(again), text);
}

TEST(InsuranceOddsTest, SavedOddsKeepTheirKeysAndRoundTrip)
{
    CInsuranceOdds config;
    config.configure(CXmlFixture(kOdds).root());
    const std::string text = elementText(config);
    EXPECT_NE(text.find("<odds game-type=\"gt.holdem\" allin-or-fold=\"true\">"), std::string::npos) << text;
    EXPECT_NE(text.find("<odds game-type=\"gt.omaha\"/>"), std::string::npos) << text;
    CInsuranceOdds again;
    again.configure(CXmlFixture(text).root());
    EXPECT_EQ(again.allOdds().size(), 3u);
    EXPECT_EQ(elementText(again), text);
}

TEST(InsuranceOddsTest, UnknownGameTypeThrowsAndChangesNothing)
{
    CInsuranceOdds config;
    config.configure(CXmlFixture(kOdds).root());
    try {
        config.configure(CXmlFixture("<o><odds game-type=\"gt.holdem\"/><odds game-type=\"gt.bogus\"/></o>").root());
        ADD_FAILURE() << "no exception";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Unknown game type 'gt.bogus' in odds");
    }
    EXPECT_THROW(config.configure(CXmlFixture("<o><odds game-type=\"gt.razz\"><item outs=\"1\"/></odds></o>").root()),
                 qal::base::xml::EAttributeNotFound);
    EXPECT_EQ(config.allOdds().size(), 3u);
    EXPECT_EQ(config.odds('H', 10, false), 3.5);

    config.setOdds('S', false, {{2, 5.0}});
    EXPECT_EQ(config.odds('S', 3, false), 5.0);
    config.reset();
    EXPECT_TRUE(config.allOdds().empty());
}

TEST(InsuranceSliderStepsConfigTest, FirstRangeHoldingTheAmountGivesTheStep)
{
    CInsuranceSliderStepsConfig config;
    EXPECT_EQ(config.stepFor(5), 0);
    config.configure(CXmlFixture("<s><item min=\"0\" max=\"999\" step=\"10\"/><item min=\"1000\" max=\"9999\" "
                                 "step=\"100\"/><item min=\"500\" max=\"2000\" step=\"7\"/></s>")
                         .root());
    EXPECT_EQ(config.stepFor(999), 10);
    EXPECT_EQ(config.stepFor(1000), 100);
    EXPECT_EQ(config.stepFor(10000), 0);
    EXPECT_EQ(config.stepFor(600), 10);
}

TEST(InsuranceSliderStepsConfigTest, ReadingAppendsAndAFailureChangesNothing)
{
    CInsuranceSliderStepsConfig config;
    config.configure(CXmlFixture("<s><item min=\"0\" max=\"9\" step=\"1\"/></s>").root());
    config.configure(CXmlFixture("<s><item min=\"10\" max=\"99\" step=\"5\"/></s>").root());
    EXPECT_EQ(config.steps().size(), 2u);
    EXPECT_THROW(
        config.configure(CXmlFixture("<s><item min=\"100\" max=\"999\" step=\"5\"/><item min=\"1\"/></s>").root()),
        qal::base::xml::EAttributeNotFound);
    EXPECT_EQ(config.steps().size(), 2u);

    CInsuranceSliderStepsConfig again;
    again.configure(CXmlFixture(elementText(config)).root());
    EXPECT_EQ(elementText(again), elementText(config));
    again.reset();
    EXPECT_TRUE(again.steps().empty());
}

TEST(InsurancePlayersConfigTest, BuiltInEntriesAndFallbacks)
{
    CInsurancePlayersConfig config;
    EXPECT_EQ(config.maxUsedOuts(2), 14u);
    EXPECT_EQ(config.maxUsedOuts(3), 14u);
    EXPECT_EQ(config.maxUsedOuts(4), 0u);
    EXPECT_EQ(config.maxAllowedPots(2), 1u);

    config.configure(CXmlFixture("<p>"
                                 "<players num=\"4\"><property-uint name=\"MaxAllowedPots\" value=\"3\"/></players>"
                                 "<players num=\"5\"><property-uint name=\"MaxUsedOuts\" value=\"10\"/></players>"
                                 "<players num=\"6\"><property-uint name=\"MaxUsedOuts\" value=\"9\"/>"
                                 "<property-uint name=\"MaxAllowedPots\" value=\"x\"/></players>"
                                 "<players num=\"7\"><property-uint name=\"MaxUsedOuts\" value=\"8\"/>"
                                 "<property-uint name=\"MaxAllowedPots\" value=\"2\"/></players>"
                                 "</p>")
                         .root());
    struct SCase
    {
        std::uint32_t players;
        std::uint32_t outs;
        std::uint32_t pots;
    };
    for (const SCase& c : {SCase{4, 14, 1}, SCase{5, 10, 1}, SCase{6, 9, 1}, SCase{7, 8, 2}, SCase{2, 0, 0}}) {
        EXPECT_EQ(config.maxUsedOuts(c.players), c.outs) << c.players;
        EXPECT_EQ(config.maxAllowedPots(c.players), c.pots) << c.players;
    }
}

TEST(InsurancePlayersConfigTest, SettersChangeOrAppendAndSavedSectionReadsBack)
{
    CInsurancePlayersConfig config;
    config.setMaxAllowedPots(2, 5);
    config.setMaxUsedOuts(7, 6);
    config.setMaxUsedOuts(12, 2);
    ASSERT_EQ(config.players().size(), 4u);
    EXPECT_EQ(config.players()[2].num, 5u);
    EXPECT_EQ(config.players()[2].maxUsedOuts, 14u);
    EXPECT_EQ(config.players()[2].maxAllowedPots, 2u);
    EXPECT_EQ(config.players()[3].maxAllowedPots, 1u);
    EXPECT_EQ(config.maxUsedOuts(2), 12u);

    CInsurancePlayersConfig again;
    again.configure(CXmlFixture(elementText(config)).root());
    EXPECT_EQ(elementText(again), elementText(config));
    EXPECT_EQ(again.maxAllowedPots(5), 2u);
}

TEST(InsurancePlayersConfigTest, FailedReadChangesNothing)
{
    CInsurancePlayersConfig config;
    EXPECT_THROW(config.configure(CXmlFixture("<p><players num=\"4\"/><players/></p>").root()),
                 qal::base::xml::EAttributeNotFound);
    EXPECT_EQ(config.players().size(), 2u);
    EXPECT_EQ(config.maxUsedOuts(4), 0u);
}

} // namespace
} // namespace insurancesectionstest
