#include "config/sections/ClientAddMoneyLimistConfig.h"
#include "config/sections/ClubMoneyTableConfig.h"

#include "base/errors/Exception.h"
#include "support/LogCapture.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor;
using qal::test::CLogCapture;
using qal::test::CXmlFixture;

std::string moneyEntry(const char* moneyType, const char* clubMoneyType, const char* amount = "10")
{
    return std::string("<club-money-entry money-type=\"") + moneyType + "\" club-money-type=\"" + clubMoneyType +
           "\" club-creation=\"true\" club-creation-amount=\"" + amount +
           "\" union-creation=\"false\" union-creation-amount=\"20\"/>";
}

TEST(ClubMoneyTableConfigTest, FreshSectionMapsTheBuiltInMoneyTypes)
{
    const CClubMoneyTableConfig config;
    ASSERT_EQ(config.entries().size(), 4u);
    struct SCase
    {
        std::int32_t clubMoneyType;
        std::int32_t moneyType;
    };
    for (const SCase& c : {SCase{'D', 'P'}, SCase{'C', 'A'}, SCase{'X', 'B'}, SCase{'A', 'C'}}) {
        EXPECT_EQ(config.moneyTypeForClubMoneyType(c.clubMoneyType), c.moneyType);
        EXPECT_EQ(config.clubMoneyTypeForMoneyType(c.moneyType), c.clubMoneyType);
    }
    EXPECT_EQ(config.moneyTypeForClubMoneyType('Q'), '_');
    EXPECT_EQ(config.entry('P').clubCreationAmount, 6400);
    EXPECT_EQ(config.entry('A').unionCreationAmount, 8450);
    const auto& empty = config.entry('R');
    EXPECT_EQ(empty.moneyType, '_');
    EXPECT_EQ(empty.clubMoneyType, '_');
    EXPECT_FALSE(empty.clubCreation);
    EXPECT_EQ(empty.clubCreationAmount, 0);
}

TEST(ClubMoneyTableConfigTest, EntriesAreReplacedWhileMappingsAreOnlyOverwritten)
{
    CClubMoneyTableConfig config;
    config.configure(
        CXmlFixture("<club-money-table>" + moneyEntry("mt.money-17", "cmt.club-chips") + "<other/></club-money-table>")
            .root());
    ASSERT_EQ(config.entries().size(), 1u);
    EXPECT_EQ(config.moneyTypeForClubMoneyType('X'), 'P');
    EXPECT_EQ(config.moneyTypeForClubMoneyType('D'), 'P');
    EXPECT_EQ(config.clubMoneyTypeForMoneyType('P'), 'X');
    EXPECT_EQ(config.clubMoneyTypeForMoneyType('B'), 'X');
    EXPECT_TRUE(config.entry('P').clubCreation);
    EXPECT_EQ(config.entry('P').clubCreationAmount, 10);
}

TEST(ClubMoneyTableConfigTest, FailedReadChangesNothing)
{
    // Read into a copy: a failure after the first entry leaves the section,
    // its entries and its mappings as they were.
    struct SCase
    {
        std::string entries;
        const char* logicError; // nullptr: another failure
    };
    const SCase cases[] = {
        {moneyEntry("mt.money-17", "cmt.club-chips") + moneyEntry("mt.money-17", "cmt.chips"),
         "money types can not repeated"},
        {moneyEntry("mt.money-17", "cmt.club-chips") + moneyEntry("mt.money-18", "cmt.club-chips"),
         "club money types can not repeated"},
        {moneyEntry("mt.bogus", "cmt.club-chips") + moneyEntry("mt.other", "cmt.chips"),
         "money types can not repeated"},
        {moneyEntry("mt.money-17", "cmt.club-chips") + moneyEntry("mt.money-18", "cmt.chips", "-5"), nullptr},
        {moneyEntry("mt.money-17", "cmt.club-chips") + "<club-money-entry money-type=\"mt.money-18\"/>", nullptr},
    };
    for (const SCase& c : cases) {
        CClubMoneyTableConfig config;
        const std::string before = config.toXml().c_str();
        try {
            config.configure(CXmlFixture("<club-money-table>" + c.entries + "</club-money-table>").root());
            ADD_FAILURE() << "no exception";
        } catch (const qal::base::ELogicError& e) {
            ASSERT_NE(c.logicError, nullptr) << e.what();
            EXPECT_STREQ(e.what(), c.logicError);
        } catch (const qal::base::EException& e) {
            EXPECT_EQ(c.logicError, nullptr) << e.what();
        }
        EXPECT_EQ(config.toXml().c_str(), before);
        EXPECT_EQ(config.moneyTypeForClubMoneyType('X'), 'B');
    }
}

TEST(ClubMoneyTableConfigTest, SavedSectionReadsBackTheSameButMappingsOfLeftOutTypesStay)
{
    CClubMoneyTableConfig config;
    config.configure(CXmlFixture("<club-money-table>" + moneyEntry("mt.money-19", "cmt.diamonds", "4294967295") +
                                 "</club-money-table>")
                         .root());
    const std::string text = config.toXml().c_str();
    EXPECT_NE(text.find("money-type=\"mt.money-19\" club-money-type=\"cmt.diamonds\" club-creation=\"true\" "
                        "club-creation-amount=\"4294967295\" union-creation=\"false\" union-creation-amount=\"20\""),
              std::string::npos)
        << text;

    // A read only overwrites mappings: 'P' still maps to 'D' although no entry
    // pairs them any more, in the saved section and in one read from its text.
    CClubMoneyTableConfig again;
    again.configure(CXmlFixture(text).root());
    EXPECT_EQ(again.toXml().c_str(), text);
    EXPECT_EQ(again.moneyTypeForClubMoneyType('D'), 'B');
    EXPECT_EQ(config.clubMoneyTypeForMoneyType('P'), 'D');
    EXPECT_EQ(again.clubMoneyTypeForMoneyType('P'), 'D');
    config.reset();
    EXPECT_EQ(config.moneyTypeForClubMoneyType('D'), 'P');
    EXPECT_EQ(config.clubMoneyTypeForMoneyType('B'), 'X');
}

TEST(ClientAddMoneyLimistConfigTest, BuiltInItemAndQueries)
{
    const CClientAddMoneyLimistConfig config;
    ASSERT_TRUE(config.hasItem('P'));
    EXPECT_EQ(config.item('P').amountFrom, 50000);
    EXPECT_EQ(config.item('P').amountLimit, 200000);
    EXPECT_EQ(config.item('P').amountStep, 200000);
    EXPECT_FALSE(config.item('P').useTimeLimitation);
    try {
        config.item('R');
        ADD_FAILURE() << "no exception";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "deposit item not found");
    }
    int visited = 0;
    config.forEachItem([&visited](const CClientAddMoneyLimistConfig::LimitInfo& item) {
        EXPECT_EQ(item.moneyType, 'P');
        ++visited;
    });
    EXPECT_EQ(visited, 1);
}

TEST(ClientAddMoneyLimistConfigTest, UnknownMoneyTypesAreLoggedAndSkipped)
{
    CLogCapture::configureAll();
    CClientAddMoneyLimistConfig config;
    config.configure(CXmlFixture("<client-add-money-limits>"
                                 "<item money-type=\"mt.bogus\"/>"
                                 "<item money-type=\"mt.money-01\" amount-from=\"-1\" amount-limit=\"2\" "
                                 "amount-step=\"3\" use-time-limitation=\"True\"/>"
                                 "<other/></client-add-money-limits>")
                         .root());
    ASSERT_EQ(config.items().size(), 1u);
    EXPECT_EQ(config.item('R').amountFrom, -1);
    EXPECT_FALSE(config.item('R').useTimeLimitation);
    EXPECT_FALSE(config.hasItem('P'));
    EXPECT_EQ(CLogCapture::messages("Vivor.CClientAddMoneyLimistConfig"),
              std::vector<std::string>{"Unknown money type mt.bogus"});

    config.configure(CXmlFixture("<client-add-money-limits><item money-type=\"x\"/></client-add-money-limits>").root());
    EXPECT_TRUE(config.items().empty());
    EXPECT_FALSE(config.hasItem('P'));
}

TEST(ClientAddMoneyLimistConfigTest, FailedReadKeepsTheListAndSavedListReadsBack)
{
    CClientAddMoneyLimistConfig config;
    EXPECT_THROW(config.configure(CXmlFixture("<l><item money-type=\"mt.money-01\" amount-from=\"1\"/></l>").root()),
                 qal::base::xml::EAttributeNotFound);
    EXPECT_TRUE(config.hasItem('P'));

    config.configure(CXmlFixture("<l><item money-type=\"mt.money-18\" amount-from=\"1\" amount-limit=\"2\" "
                                 "amount-step=\"3\" use-time-limitation=\"true\"/></l>")
                         .root());
    const qal::base::CStringUtf8 text = config.toXml();
    CClientAddMoneyLimistConfig again;
    again.configure(CXmlFixture(text.c_str()).root());
    EXPECT_EQ(again.toXml(), text);
    EXPECT_TRUE(again.item('A').useTimeLimitation);
    again.reset();
    EXPECT_TRUE(again.hasItem('P'));
}

} // namespace
