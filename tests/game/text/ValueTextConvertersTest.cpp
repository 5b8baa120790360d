#include "game/text/ValueTextConverters.h"

#include "base/errors/Exception.h"
#include "game/text/StringBundle.h"
#include "protocol/money/MoneyTypeSets.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace Vivor;

TEST(ValueTextConvertersTest, RegisteredConvertersHoldTheirBuiltInItems)
{
    struct SCase
    {
        const char* converter;
        const char* key;
        std::int32_t value;
    };
    const SCase cases[] = {
        {converter_names::kPotType, "pt.scoring-2-6", 'W'},
        {converter_names::kGameType, "gt.custom", 34},
        {converter_names::kGameType, "gt.telesina", '\\'},
        {converter_names::kMoneyType, "mt.money-17", 'P'},
        {converter_names::kClubMoneyType, "cmt.agent-chips", 'A'},
        {converter_names::kClubTransferOption, "cto.option-01", 'A'},
        {converter_names::kClubTransferOption, "cto.option-20", 'T'},
        {converter_names::kClubTransferDirection, "ctd.claimback", 'C'},
        {converter_names::kTournamentPrizeDistribution, "td.double-or-nothing", 'D'},
        {converter_names::kInsuranceType, "ins.cashout", 2},
        {converter_names::kRunItTwiceMode, "rit.always-ask", 'S'},
        {converter_names::kAnteType, "ant.ante-without-blinds-no-initial-bet", 'F'},
        {converter_names::kCombination, "cmb.royal-flush", 9},
        {converter_names::kCardSuit, "suit.spades", 3},
    };
    for (const SCase& c : cases) {
        const CValueTextConverter& converter = valueTextConverter(c.converter);
        EXPECT_EQ(converter.name(), c.converter);
        EXPECT_EQ(converter.getItemByKey(c.key).value, c.value) << c.key;
        EXPECT_EQ(converter.getItemByValue(c.value).key, c.key) << c.key;
    }
    EXPECT_EQ(valueTextConverter(converter_names::kPotType).getItemByValue('U').text, "NL");
}

TEST(ValueTextConvertersTest, EveryNameIsOneConverterAndUnknownNamesThrow)
{
    EXPECT_EQ(&valueTextConverter("GameType"), &valueTextConverter(converter_names::kGameType));
    EXPECT_EQ(valueTextConverter("PlayerRate").getItemByKey("x").key, "default");
    try {
        valueTextConverter("gametype");
        ADD_FAILURE() << "no exception";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "Unknown value-to-text converter: gametype");
    }
}

// The configuration names money types by key, so every code of the money-type
// set must be found under its key and back.
TEST(ValueTextConvertersTest, MoneyTypesHoldEveryMoneyTypeCodeInKeyOrder)
{
    const CValueTextConverter& converter = valueTextConverter(converter_names::kMoneyType);
    const std::vector<std::int32_t>& codes = allMoneyTypes();
    ASSERT_EQ(codes.size(), 61u);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const CValueTextItem item = converter.getItemByValue(codes[i]);
        SCOPED_TRACE(item.key.c_str());
        EXPECT_EQ(item.value, codes[i]);
        EXPECT_EQ(converter.getItemByKey(item.key).value, codes[i]);
        EXPECT_EQ(item.format, "%1");
        if (i >= 2) {
            char key[32]; // room for any size_t, so the text is never cut
            std::snprintf(key, sizeof key, "mt.money-%02zu", i - 1);
            EXPECT_EQ(item.key, key);
            EXPECT_EQ(item.text, ("Money " + std::to_string(i - 1)).c_str());
        }
    }
    struct SRow
    {
        const char* key;
        std::int32_t value;
        const char* text;
    };
    const SRow rows[] = {
        {"mt.unknown", '_', "Unknown"}, {"mt.tour", 'T', "Tournament"}, {"mt.money-01", 'R', "Money 1"},
        {"mt.money-02", 'f', "Money 2"}, {"mt.money-35", '0', "Money 35"}, {"mt.money-59", '~', "Money 59"},
    };
    for (const SRow& row : rows) {
        const CValueTextItem item = converter.getItemByKey(row.key);
        EXPECT_EQ(item.value, row.value) << row.key;
        EXPECT_EQ(item.text, row.text) << row.key;
    }
    EXPECT_EQ(converter.getItemByKey("mt.money-60").key, "default");
}

TEST(ValueTextConvertersTest, ConvertersKeepTheTextTheyAreBuiltWith)
{
    struct SRow
    {
        const char* converter;
        const char* unknownText;
    };
    const SRow rows[] = {
        {"MoneyTransactionType", "unknown MTT"}, {"MoneyType", "unknown MT"}, {"GameType", "unknown GT"},
        {"PotType", "unknown PT"},               {"PlayerAction", "unknown PA"}, {"AnimationType", "unknown AT"},
    };
    for (const SRow& row : rows) {
        const CValueTextConverter& converter = valueTextConverter(row.converter);
        EXPECT_EQ(converter.unknownText(), row.unknownText) << row.converter;
        // The lookups never answer with it.
        EXPECT_EQ(converter.getItemByValue(-7).text, "unknown") << row.converter;
    }
}

TEST(ValueTextConvertersTest, RestoringDropsWhatWasSetInBetween)
{
    CValueTextConverter& gameTypes = valueTextConverter(converter_names::kGameType);
    gameTypes.setItems(std::vector<CValueTextItem>{{'H', "gt.configured", "Configured", "%1"},
                                                   {'e', "gt.extra", "Extra", "%1"}});
    ASSERT_EQ(gameTypes.getItemByValue('H').key, "gt.configured");
    restoreBuiltInItems(converter_names::kGameType);
    EXPECT_EQ(gameTypes.getItemByValue('H').key, "gt.holdem");
    EXPECT_EQ(gameTypes.getItemByKey("gt.custom").value, 34);
    EXPECT_EQ(gameTypes.getItemByValue('e').key, "default");
    EXPECT_EQ(gameTypes.getItemByKey("gt.configured").key, "default");
    // Twice in a row gives the same items.
    restoreBuiltInItems(converter_names::kGameType);
    EXPECT_EQ(gameTypes.getItemByValue('H').key, "gt.holdem");

    // A converter filled only later gets its whole table; one without
    // built-in items goes back to empty.
    CValueTextConverter& actions = valueTextConverter("PlayerAction");
    actions.setItems(std::vector<CValueTextItem>{{1, "pa.fold", "Folded", "%1"}});
    restoreBuiltInItems("PlayerAction");
    EXPECT_EQ(actions.getItemByValue(1).text, "Fold");
    EXPECT_EQ(actions.getItemByKey("pa.teenpatti.see-cards").value, 46);
    CValueTextConverter& rates = valueTextConverter("PlayerRate");
    rates.setItems(std::vector<CValueTextItem>{{1, "gold", "Gold", "%1"}});
    restoreBuiltInItems("PlayerRate");
    EXPECT_EQ(rates.getItemByValue(1).key, "default");

    EXPECT_THROW(restoreBuiltInItems("NoSuchConverter"), qal::base::ELogicError);
}

TEST(StringBundleTest, TextsAndLanguageCode)
{
    CStringBundle bundle;
    EXPECT_EQ(bundle.getText("k"), "k");
    bundle.setText("k", "v");
    bundle.setLanguageCode("de");
    EXPECT_EQ(bundle.getText("k"), "v");
    EXPECT_EQ(bundle.languageCode(), "de");
    EXPECT_EQ(&defaultStringBundle(), &defaultStringBundle());
}

} // namespace
