#include "config/common/MoneyDisplay.h"

#include "game/text/StringBundle.h"
#include "protocol/money/CurrencySource.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor;
using namespace Vivor::common;

// 'R': two stored and shown digits, "," groups, "$%1"; 'P': four stored and
// two shown digits; 'T': tournament chips. One 'R' buys two 'P'.
class CTestCurrencies : public ICurrencyInfoSource
{
public:
    bool currencyInfo(CCurrencyInfo& info, std::int32_t moneyType) const override
    {
        const auto it = m_currencies.find(moneyType);
        if (it == m_currencies.end())
            return false;
        info = it->second;
        return true;
    }

    bool exchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t from, std::int32_t to) const override
    {
        if (from != 'R' || to != 'P')
            return false;
        rate.mtf = 'R';
        rate.mtt = 'P';
        rate.er = 200000;
        rate.prec = 5;
        return true;
    }

    std::map<std::int32_t, CCurrencyInfo> m_currencies;
};

class MoneyDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CCurrencyInfo real;
        real.mt = 'R';
        real.prec = 2;
        real.precShow = 2;
        real.digitGroupSep = ",";
        real.digitGroupType = 'A';
        real.format = "$%1";
        real.setFlag(CCurrencyInfo::kUseSystemLocale, false);
        CCurrencyInfo play = real;
        play.mt = 'P';
        play.prec = 4;
        play.format = "%1 P";
        CCurrencyInfo chips = real;
        chips.mt = 'T';
        chips.prec = 0;
        chips.precShow = 0;
        chips.digitGroupSep = " ";
        m_source.m_currencies = {{'R', real}, {'P', play}, {'T', chips}};
        resetCurrencyInfoSource();
        setCurrencyInfoSource(&m_source);
    }

    void TearDown() override
    {
        resetCurrencyInfoSource();
        defaultStringBundle().setLanguageCode("");
    }

    void useSystemLocale(std::int32_t moneyType, const char* decimalSep = ".")
    {
        CCurrencyInfo& currency = m_source.m_currencies[moneyType];
        currency.setFlag(CCurrencyInfo::kUseSystemLocale, true);
        currency.decimalSep = decimalSep;
        currency.digitGroupSep = "'";
    }

    CTestCurrencies m_source;
};

TEST_F(MoneyDisplayTest, FormatsInTheDisplayTypeWhenItConverts)
{
    EXPECT_EQ(formatFundsAs(123456, 'R', 'R', true, true, false, ""), "$1,234.56");
    EXPECT_EQ(formatFundsAs(123456, 'R', '_', false, true, false, ""), "1,234.56");
    EXPECT_EQ(formatFundsAs(150, 'R', 'P', true, true, false, ""), "3 P");
    // No rate from 'P' to 'R': the amount stays in its own type.
    EXPECT_EQ(formatFundsAs(30000, 'P', 'R', true, true, false, ""), "3 P");
    EXPECT_EQ(formatFundsAs(1500, 'T', 'R', false, true, false, ""), "1 500");
}

TEST_F(MoneyDisplayTest, SystemLocaleCurrencyTakesTheSeparatorsOfTheLanguage)
{
    useSystemLocale('R');
    defaultStringBundle().setLanguageCode("de");
    EXPECT_EQ(formatFundsAs(123456, 'R', 'R', false, true, false, ""), "1.234,56");
    defaultStringBundle().setLanguageCode("");
    EXPECT_EQ(formatFundsAs(123456, 'R', 'R', false, true, false, ""), "1,234.56");

    useSystemLocale('R', "");
    defaultStringBundle().setLanguageCode("de");
    // The decimal separator stays empty; the money text then groups the
    // whole run of digits.
    EXPECT_EQ(formatFundsAs(123400, 'R', 'R', false, true, true, ""), "123.400");

    useSystemLocale('T');
    EXPECT_EQ(formatFundsAs(1500, 'T', 'T', false, true, false, ""), "1'500");
}

TEST_F(MoneyDisplayTest, ConversionsForwardAndBack)
{
    CCurrencyInfo currency;
    EXPECT_EQ(convertFundsForDisplay(100, 'R', currency, 'P'), 20000);
    EXPECT_EQ(currency.mt, 'P');
    EXPECT_EQ(convertFundsForDisplay(100, 'T', currency, 'P'), 100);
    EXPECT_EQ(currency.mt, 'T');

    EXPECT_EQ(convertFundsBack(20000, 'R', 'P'), 100);
    EXPECT_EQ(convertFundsBack(20000, 'R', 'R'), 20000);
    EXPECT_EQ(convertFundsBack(20000, 'T', 'P'), 20000);
    EXPECT_EQ(convertFundsBack(20000, 'R', '_'), 20000);
    EXPECT_EQ(convertFundsBack(20000, 'P', 'R'), 20000);
}

TEST_F(MoneyDisplayTest, DisplayedAmountsRoundHalvesUp)
{
    EXPECT_EQ(displayAmountToFunds('R', 'R', 12.125), 1213);
    EXPECT_EQ(displayAmountToFunds('R', '_', 12.125), 1213);
    EXPECT_EQ(displayAmountToFunds('R', 'P', 2.0), 100);
    EXPECT_EQ(displayAmountToFunds('T', 'P', 2.5), 3);
}

TEST_F(MoneyDisplayTest, VisibleAmountsDependOnTheShownPrecision)
{
    EXPECT_FALSE(isVisibleAmount(49, 'P', 'P'));
    EXPECT_TRUE(isVisibleAmount(100, 'P', 'P'));
    EXPECT_TRUE(isVisibleAmount(1, 'R', 'R'));
    EXPECT_FALSE(isVisibleAmount(0, 'R', 'P'));
}

} // namespace
