#include "config/sections/TableCashTableConfig.h"
#include "config/sections/TeenPattiCashTableConfig.h"

#include "support/LogCapture.h"
#include "support/XmlFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor;
using qal::test::CLogCapture;
using qal::test::CXmlFixture;

const char* const kList = R"(<table-cash-table>
  <table-cash-item name="Deep" default-min-rate="50" default-max-rate="250"/>
  <chinese-table-cash-item name="Default" default-min-units="1" default-max-units="2"/>
  <table-cash-item name="Deep" default-min-rate="60" default-max-rate="260"/>
  <table-cash-item name="Default" default-min-rate="20" default-max-rate="100"/>
</table-cash-table>)";

TEST(NamedCashListsTest, NeverConfiguredListsAnswerTheBuiltInItem)
{
    const CTableCashTableConfig table;
    EXPECT_TRUE(table.items().empty());
    const CTableCashConfig& item = table.findItem("");
    EXPECT_EQ(item.findRates('U', 1), std::make_pair(10.0, -1.0));
    EXPECT_EQ(item.findSuggestRate('U', 1), 10.0);
    EXPECT_TRUE(item.entries().empty());
    EXPECT_EQ(CChineseTableCashTableConfig().findItem("x").findUnits(1), std::make_pair(100.0, -1.0));

    const CTeenPattiCashTableConfig teenPatti;
    ASSERT_EQ(teenPatti.items().size(), 1u);
    EXPECT_EQ(teenPatti.items()[0].name(), "Default");
}

TEST(NamedCashListsTest, DuplicatesAreDroppedWithAnInfoLineAndNamesMatchExactly)
{
    CLogCapture::configureAll();
    CTableCashTableConfig list;
    list.configure(CXmlFixture(kList).root());
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.findItem("Deep").defaultMinRate(), 50.0);
    EXPECT_EQ(list.findItem("deep").name(), "Default");
    EXPECT_EQ(list.findItem(CTableCashTableConfig::normalizedItemName("")).defaultMinRate(), 20.0);
    EXPECT_TRUE(list.hasItem("Deep"));
    EXPECT_FALSE(list.hasItem("deep"));
    const auto records = CLogCapture::records("Vivor.Config.TableCashTable");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, "INFO ");
    EXPECT_EQ(records[0].message, "Duplicate cashTableItem found. Name=Deep");
}

TEST(NamedCashListsTest, ItemWithoutNameIsTheDefault)
{
    CTableCashTableConfig list;
    list.configure(CXmlFixture("<table-cash-table><table-cash-item default-min-rate=\"1\" default-max-rate=\"2\"/>"
                               "</table-cash-table>")
                       .root());
    EXPECT_EQ(list.findItem("anything").defaultMaxRate(), 2.0);
}

TEST(NamedCashListsTest, ListWithoutDefaultOrWithABadItemThrowsAndKeepsItsContent)
{
    CTableCashTableConfig table;
    table.configure(CXmlFixture(kList).root());
    try {
        table.configure(CXmlFixture("<table-cash-table><table-cash-item name=\"A\" default-min-rate=\"1\" "
                                    "default-max-rate=\"2\"/></table-cash-table>")
                            .root());
        ADD_FAILURE() << "no exception";
    } catch (const OperationFailedException& e) {
        EXPECT_STREQ(e.what(), "Table cash item config: No default item has been found.");
        EXPECT_EQ(e.code(), 0);
    }
    EXPECT_THROW(table.configure(CXmlFixture("<table-cash-table><table-cash-item default-min-rate=\"1\"/>"
                                             "</table-cash-table>")
                                     .root()),
                 qal::base::xml::EAttributeNotFound);
    EXPECT_EQ(table.items().size(), 2u);

    CChineseTableCashTableConfig chinese;
    chinese.configure(CXmlFixture("<chinese-table-cash-table><chinese-table-cash-item default-min-units=\"3\" "
                                  "default-max-units=\"4\"/></chinese-table-cash-table>")
                          .root());
    try {
        chinese.configure(CXmlFixture("<chinese-table-cash-table/>").root());
        ADD_FAILURE() << "no exception";
    } catch (const OperationFailedException& e) {
        EXPECT_STREQ(e.what(), "Chinese table cash item config: No default item has been found.");
    }
    EXPECT_EQ(chinese.findItem("").findUnits(1), std::make_pair(3.0, 4.0));
}

TEST(NamedCashListsTest, TeenPattiListWithoutDefaultGetsTheBuiltInOneAppended)
{
    CTeenPattiCashTableConfig list;
    list.configure(CXmlFixture("<teenpatti-table-cash-table><table-cash-item name=\"Low\" default-min-rate=\"1\" "
                               "default-max-rate=\"2\" default-max-blinds=\"1\" default-max-chaal-rate=\"2\" "
                               "default-max-pot-rate=\"3\"/></teenpatti-table-cash-table>")
                       .root());
    ASSERT_EQ(list.items().size(), 2u);
    EXPECT_EQ(list.items()[0].name(), "Low");
    EXPECT_EQ(list.items()[1].name(), "Default");
    EXPECT_EQ(list.findItem("other").findRates('P', 1).maxPotRate, 1000u);
}

TEST(NamedCashListsTest, SavedListReadsBackTheSame)
{
    CTableCashTableConfig list;
    list.configure(CXmlFixture(kList).root());
    const qal::base::CStringUtf8 text = list.toXml();
    CTableCashTableConfig again;
    again.configure(CXmlFixture(text.c_str()).root());
    EXPECT_EQ(again.toXml(), text);
    EXPECT_EQ(again.findItem("Deep").defaultMaxRate(), 250.0);

    CTeenPattiCashTableConfig teenPatti;
    CTeenPattiCashTableConfig teenPattiAgain;
    teenPattiAgain.configure(CXmlFixture(teenPatti.toXml().c_str()).root());
    EXPECT_EQ(teenPattiAgain.toXml(), teenPatti.toXml());
    EXPECT_NE(std::string(teenPatti.toXml().c_str()).find("<teenpatti-table-cash-table>"), std::string::npos);
}

} // namespace
