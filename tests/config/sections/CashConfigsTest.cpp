#include "config/sections/AllinOrFoldTableCashConfig.h"
#include "config/sections/TableCashConfig.h"
#include "config/sections/TeenPattiCashConfig.h"
#include "config/sections/UnitsCashConfig.h"

#include "base/errors/Exception.h"
#include "support/LogCapture.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor;
using qal::test::CLogCapture;
using qal::test::CXmlFixture;
using qal::test::savedXml;

const char* const kTableCash = R"(<table-cash-item name="Deep" default-min-rate="20" default-max-rate="100">
  <cash-entry pot-type="pt.unlimited" bb-from="10" bb-to="20" min-rate="40" max-rate="200" suggest-rate="100"/>
  <cash-entry pot-type="pt.unlimited" bb-from="20" bb-to="40" min-rate="30" max-rate="150"/>
  <other pot-type="pt.unlimited" bb-from="0" bb-to="1000" min-rate="1" max-rate="1"/>
  <cash-entry pot-type="pt.pot-limit" bb-from="0" bb-to="1000" min-rate="5" max-rate="-1"/>
</table-cash-item>)";

class CashConfigsTest : public ::testing::Test
{
protected:
    void SetUp() override { CLogCapture::configureAll(); }
    static std::vector<std::string> warnings() { return CLogCapture::messages("Vivor.Config.Tablecash"); }
};

TEST_F(CashConfigsTest, FreshSectionsAnswerTheirBuiltInDefaults)
{
    const CTableCashConfig table;
    EXPECT_EQ(table.name(), "Default");
    EXPECT_EQ(table.findRates('U', 100), std::make_pair(10.0, -1.0));
    EXPECT_EQ(table.findSuggestRate('U', 100), 10.0);
    EXPECT_EQ(CChineseTableCashConfig().findUnits(5), std::make_pair(100.0, -1.0));
    EXPECT_EQ(CRummyTableCashConfig().findUnits(5), std::make_pair(80.0, -1.0));
    EXPECT_EQ(CAllinOrFoldTableCashConfig().findRate('U', 5), 10.0);
    const CTeenPattiCashConfig::Rates rates = CTeenPattiCashConfig().findRates('P', 5);
    EXPECT_EQ(rates.minRate, 10.0);
    EXPECT_EQ(rates.maxRate, 100.0);
    EXPECT_EQ(rates.maxBlinds, 4u);
    EXPECT_EQ(rates.maxChaalRate, 100u);
    EXPECT_EQ(rates.maxPotRate, 1000u);
    EXPECT_EQ(rates.potType, 0);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(CashConfigsTest, FirstCoveringEntryAnswersAndEveryFurtherOneIsLogged)
{
    CTableCashConfig config;
    config.configure(CXmlFixture(kTableCash).root());
    struct SCase
    {
        int potType;
        std::int64_t bigBlind;
        double minRate;
        double maxRate;
        double suggest;
        std::size_t warnings;
    };
    const SCase cases[] = {
        {'U', 20, 40, 200, 100, 1}, {'U', 40, 30, 150, 30, 0}, {'U', 41, 20, 100, 20, 0},
        {'U', 10, 40, 200, 100, 0}, {'P', 15, 5, -1, 5, 0},    {'F', 15, 20, 100, 20, 0},
    };
    for (const SCase& c : cases) {
        CLogCapture::clear();
        EXPECT_EQ(config.findRates(c.potType, c.bigBlind), std::make_pair(c.minRate, c.maxRate)) << c.bigBlind;
        EXPECT_EQ(config.findSuggestRate(c.potType, c.bigBlind), c.suggest) << c.bigBlind;
        EXPECT_EQ(warnings().size(), 2 * c.warnings) << c.bigBlind;
    }
    CLogCapture::clear();
    config.findRates('U', 20);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0], "More than one TableCash entry can be applied to params: pt.unlimited  BB=20");
}

TEST_F(CashConfigsTest, OptionalAttributesFallBackAndAreSavedExplicitly)
{
    CTableCashConfig config;
    config.configure(CXmlFixture("<item default-min-rate=\"15.5\" default-max-rate=\"50\">"
                                 "<cash-entry pot-type=\"pt.fixed\" bb-from=\"1\" bb-to=\"2\" min-rate=\"3\" "
                                 "max-rate=\"4\"/></item>")
                         .root());
    EXPECT_EQ(config.name(), "Default");
    EXPECT_EQ(config.defaultSuggestRate(), 15.5);
    EXPECT_EQ(config.findSuggestRate('F', 1), 3.0);
    const std::string saved = savedXml(config, "item");
    EXPECT_NE(saved.find("name=\"Default\" default-min-rate=\"15.5\" default-max-rate=\"50\" "
                         "default-suggest-rate=\"15.5\""),
              std::string::npos)
        << saved;
    EXPECT_NE(saved.find("pot-type=\"pt.fixed\" bb-from=\"1\" bb-to=\"2\" min-rate=\"3\" max-rate=\"4\" "
                         "suggest-rate=\"3\""),
              std::string::npos)
        << saved;
}

TEST_F(CashConfigsTest, SavedSectionsReadBackWithTheSameAnswers)
{
    CTableCashConfig table;
    table.configure(CXmlFixture(kTableCash).root());
    CTableCashConfig tableAgain;
    tableAgain.configure(CXmlFixture(savedXml(table, "table-cash-item")).root());
    EXPECT_EQ(savedXml(tableAgain, "table-cash-item"), savedXml(table, "table-cash-item"));
    EXPECT_EQ(tableAgain.findRates('U', 30), std::make_pair(30.0, 150.0));

    CChineseTableCashConfig chinese;
    chinese.configure(CXmlFixture("<i name=\"Fast\" default-min-units=\"50\" default-max-units=\"0.1\">"
                                  "<cash-entry unit-cost-from=\"1\" unit-cost-to=\"5\" min-units=\"10\" "
                                  "max-units=\"20\"/></i>")
                          .root());
    CChineseTableCashConfig chineseAgain;
    chineseAgain.configure(CXmlFixture(savedXml(chinese, "i")).root());
    EXPECT_EQ(chineseAgain.name(), "Fast");
    EXPECT_EQ(chineseAgain.findUnits(3), std::make_pair(10.0, 20.0));
    EXPECT_EQ(chineseAgain.findUnits(6), std::make_pair(50.0, 0.1));

    CAllinOrFoldTableCashConfig aof;
    aof.configure(CXmlFixture("<a default-rate=\"12\"><cash-entry pot-type=\"pt.unlimited\" bb-from=\"1\" "
                              "bb-to=\"9\" rate=\"25\"/></a>")
                      .root());
    CAllinOrFoldTableCashConfig aofAgain;
    aofAgain.configure(CXmlFixture(savedXml(aof, "a")).root());
    EXPECT_EQ(aofAgain.findRate('U', 9), 25.0);
    EXPECT_EQ(aofAgain.findRate('U', 10), 12.0);
}

TEST_F(CashConfigsTest, UnitsSectionsLogTheirOwnSecondEntryTexts)
{
    const char* xml = "<i default-min-units=\"1\" default-max-units=\"2\">"
                      "<cash-entry unit-cost-from=\"1\" unit-cost-to=\"5\" min-units=\"10\" max-units=\"20\"/>"
                      "<cash-entry unit-cost-from=\"5\" unit-cost-to=\"10\" min-units=\"30\" max-units=\"40\"/></i>";
    CChineseTableCashConfig chinese;
    chinese.configure(CXmlFixture(xml).root());
    EXPECT_EQ(chinese.findUnits(5), std::make_pair(10.0, 20.0));
    CRummyTableCashConfig rummy;
    rummy.configure(CXmlFixture(xml).root());
    EXPECT_EQ(rummy.findUnits(5), std::make_pair(10.0, 20.0));
    EXPECT_EQ(rummy.findUnits(11), std::make_pair(1.0, 2.0));
    CAllinOrFoldTableCashConfig aof;
    aof.configure(
        CXmlFixture("<a default-rate=\"1\"><cash-entry pot-type=\"pt.fixed\" bb-from=\"1\" bb-to=\"5\" "
                    "rate=\"2\"/><cash-entry pot-type=\"pt.fixed\" bb-from=\"5\" bb-to=\"5\" rate=\"3\"/></a>")
            .root());
    EXPECT_EQ(aof.findRate('F', 5), 2.0);
    EXPECT_EQ(warnings(), (std::vector<std::string>{
                              "More than one chinese TableCash entry can be applied to params:  UnitCost=5",
                              "More than one rummy TableCash entry can be applied to params:  UnitCost=5",
                              "More than one all-in or fold TableCash entry can be applied to params: pt.fixed  BB=5",
                          }));
}

TEST_F(CashConfigsTest, FailedConfigureLeavesTheSectionAsItWas)
{
    struct SCase
    {
        const char* xml;
        bool conversion; // else a missing attribute
    };
    const SCase cases[] = {
        {"<i default-min-rate=\"1\" default-max-rate=\"2\"><cash-entry pot-type=\"pt.fixed\" bb-from=\"1\" "
         "bb-to=\"2\" min-rate=\"1\" max-rate=\"2\"/><cash-entry pot-type=\"pt.fixed\" bb-from=\"1\" bb-to=\"x\" "
         "min-rate=\"1\" max-rate=\"2\"/></i>",
         true},
        {"<i default-min-rate=\"1\"/>", false},
        {"<i default-min-rate=\"1\" default-max-rate=\"2\"><cash-entry pot-type=\"pt.fixed\" bb-from=\"1\" "
         "bb-to=\"2\" min-rate=\"1\"/></i>",
         false},
    };
    for (const SCase& c : cases) {
        CTableCashConfig config;
        config.configure(CXmlFixture(kTableCash).root());
        const std::string before = savedXml(config, "i");
        if (c.conversion)
            EXPECT_THROW(config.configure(CXmlFixture(c.xml).root()), qal::base::EConversionException);
        else
            EXPECT_THROW(config.configure(CXmlFixture(c.xml).root()), qal::base::xml::EAttributeNotFound);
        EXPECT_EQ(savedXml(config, "i"), before);
    }
    CTableCashConfig config;
    EXPECT_THROW(config.configure(qal::base::xml::CXmlElem()), qal::base::xml::EXmlNullNode);
}

TEST_F(CashConfigsTest, UnknownPotTypeKeyNeverMatches)
{
    CTableCashConfig config;
    config.configure(CXmlFixture("<i default-min-rate=\"1\" default-max-rate=\"2\"><cash-entry pot-type=\"pt.odd\" "
                                 "bb-from=\"0\" bb-to=\"100\" min-rate=\"7\" max-rate=\"8\"/></i>")
                         .root());
    EXPECT_EQ(config.entries().at(0).potType, 0);
    EXPECT_EQ(config.findRates('U', 5), std::make_pair(1.0, 2.0));
}

TEST_F(CashConfigsTest, TeenPattiAcceptsOnlyPotLimitAndNoLimit)
{
    const char* head = "<t name=\"TP\" default-min-rate=\"5\" default-max-rate=\"50\" default-max-blinds=\"3\" "
                       "default-max-chaal-rate=\"64\" default-max-pot-rate=\"512\">";
    CTeenPattiCashConfig config;
    config.configure(CXmlFixture(std::string(head) +
                                 "<cash-entry pot-type=\"pt.pot-limit\" boot-from=\"1\" boot-to=\"10\" min-rate=\"6\" "
                                 "max-rate=\"60\" max-blinds=\"2\" max-chaal-rate=\"32\" max-pot-rate=\"256\"/></t>")
                         .root());
    EXPECT_EQ(config.findRates('P', 10).maxChaalRate, 32u);
    EXPECT_EQ(config.findRates('P', 10).potType, 'P');
    EXPECT_EQ(config.findRates('U', 10).maxChaalRate, 64u);

    CTeenPattiCashConfig again;
    again.configure(CXmlFixture(savedXml(config, "t")).root());
    EXPECT_EQ(savedXml(again, "t"), savedXml(config, "t"));

    try {
        config.configure(
            CXmlFixture(std::string(head) +
                        "<cash-entry pot-type=\"pt.fixed\" boot-from=\"1\" boot-to=\"10\" min-rate=\"6\" "
                        "max-rate=\"60\" max-blinds=\"2\" max-chaal-rate=\"32\" max-pot-rate=\"256\"/></t>")
                .root());
        ADD_FAILURE() << "no exception";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "TeenPattiCashConfig. Unsupported pot type pt.fixed");
    }
    EXPECT_EQ(config.name(), "TP");
    EXPECT_EQ(config.entries().size(), 1u);
}

TEST_F(CashConfigsTest, TeenPattiWithoutEntriesSavesAnExampleComment)
{
    CTeenPattiCashConfig config;
    const std::string saved = savedXml(config, "t");
    EXPECT_NE(saved.find("<!-- <cash-entry pot-type=\"pt.pot-limit\" boot-from=\"0\" boot-to=\"500\" min-rate=\"0\" "
                         "max-rate=\"-1\" max-blinds=\"0\" max-chaal-rate=\"0\" max-pot-rate=\"0\"/> -->"),
              std::string::npos)
        << saved;
    CTeenPattiCashConfig again;
    again.configure(CXmlFixture(saved).root());
    EXPECT_TRUE(again.entries().empty());
    EXPECT_EQ(again.defaults().maxPotRate, 1000u);
}

} // namespace
