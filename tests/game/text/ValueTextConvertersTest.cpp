#include "game/text/ValueTextConverters.h"

#include "base/errors/Exception.h"
#include "game/text/StringBundle.h"

#include <gtest/gtest.h>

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

TEST(StringBundleTest, TextsAndLanguageCode)
{
    CStringBundle bundle;
    EXPECT_EQ(bundle.getText("k"), "");
    bundle.setText("k", "v");
    bundle.setLanguageCode("de");
    EXPECT_EQ(bundle.getText("k"), "v");
    EXPECT_EQ(bundle.languageCode(), "de");
    EXPECT_EQ(&defaultStringBundle(), &defaultStringBundle());
}

} // namespace
