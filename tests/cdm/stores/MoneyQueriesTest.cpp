#include "cdm/stores/MoneyQueries.h"

#include "cdm/stores/ClientDataModelCurrencySource.h"
#include "cdm/stores/Currencies.h"
#include "cdm/stores/CurrencyExchangeRates.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "game/text/StringBundle.h"
#include "protocol/money/FundsText.h"
#include "MoneyStoreRecords.h"
#include "support/MiniConfigDocuments.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Vivor;
using namespace Vivor::cdm;
using namespace Vivor::cdm::test;
using Vivor::common::CVivorConfiguration;

constexpr std::uint32_t kDollar = 1;
constexpr std::uint32_t kEuro = 2;
constexpr std::uint32_t kPlay = 3;
constexpr std::uint32_t kRupee = 4;

// Sets a switch of the configuration object for one test.
class CScopedSwitch
{
public:
    CScopedSwitch(bool CVivorConfiguration::*member, bool value)
        : m_member(member), m_saved(CVivorConfiguration::instance().*member)
    {
        CVivorConfiguration::instance().*member = value;
    }
    ~CScopedSwitch() { CVivorConfiguration::instance().*m_member = m_saved; }

private:
    bool CVivorConfiguration::*m_member;
    bool m_saved;
};

CCurrencyInfo namedCurrency(std::uint32_t id, std::int32_t moneyType, const char* isoCode, std::uint32_t flags,
                            std::int32_t prec, const char* format, const char* name, const char* fullName)
{
    CCurrencyInfo info = currency(id, moneyType, isoCode, flags, prec, prec);
    info.format = format;
    info.name = name;
    info.fullName = fullName;
    return info;
}

class MoneyQueriesTest : public ::testing::Test
{
protected:
    MoneyQueriesTest()
        : m_source(m_currencies, m_rates, m_miniConfig),
          m_queries(m_currencies, m_rates, m_player, m_miniConfig, [this] { return m_authorised; })
    {
    }

    void SetUp() override { setCurrencyInfoSource(&m_source); }
    void TearDown() override { resetCurrencyInfoSource(); }

    void addCurrencies()
    {
        m_currencies.updateCurrency(
            namedCurrency(kDollar, 'R', "USD", kActive | kRealMoney, 2, "$%1", "Dollar", "US Dollar"));
        m_currencies.updateCurrency(
            namedCurrency(kEuro, 'E', "EUR", kActive | kRealMoney, 2, "EUR %1", "Euro", "European Euro"));
        m_currencies.updateCurrency(namedCurrency(kPlay, 'P', "PLY", kActive | kPlayMoney, 0, "%1 chips", "", ""));
        m_currencies.updateCurrency(
            namedCurrency(kRupee, 'I', "INR", kActive | kRealMoney, 0, "Rs %1", "Rupee", ""));
    }

    void logIn(std::uint32_t preferredCurrencyId, const char* nick = "ann", const char* bonusCode = "")
    {
        m_authorised = true;
        CMyPlayerInfo info;
        info.nickName = nick;
        info.bonusCode = bonusCode;
        info.preferredCurrencyId = preferredCurrencyId;
        m_player.setPlayerInfo(info);
    }

    void enableOption(const char* name)
    {
        loadDocument(m_miniConfig,
                     Vivor::test::miniDocument(std::string("<property-bool name=\"") + name + "\" value=\"true\"/>"));
    }

    static void loadDocument(CMiniConfig& config, const std::string& text) { Vivor::test::loadDocument(config, text); }

    CCurrencies m_currencies;
    CCurrencyExchangeRates m_rates;
    CMyPlayerStore m_player;
    CMiniConfig m_miniConfig;
    bool m_authorised = false;
    CCClientDataModelCurrencySource m_source;
    CMoneyQueries m_queries;
};

TEST_F(MoneyQueriesTest, TournamentChipsAreKnownEvenWithAnEmptyStore)
{
    CCurrencyInfo info;
    info.id = 77;
    ASSERT_TRUE(m_source.currencyInfo(info, 'T'));
    EXPECT_EQ(info.mt, 'T');
    EXPECT_EQ(info.id, 0u);
    EXPECT_TRUE(info.digitGroupSep.empty());
    EXPECT_FALSE(m_source.currencyInfo(info, 'R'));
    EXPECT_EQ(info.mt, '_');
}

TEST_F(MoneyQueriesTest, TournamentChipsTakeTheBundlesSeparatorWhenTheServerAsks)
{
    defaultStringBundle().setText(CCClientDataModelCurrencySource::kThousandSeparatorKey, "'");
    enableOption("UseTournamentDigitGroupSeparator");

    CCurrencyInfo info;
    ASSERT_TRUE(m_source.currencyInfo(info, 'T'));
    EXPECT_EQ(info.digitGroupSep, "'");
    EXPECT_EQ(info.digitGroupType, 'A');
    EXPECT_EQ(formatFunds(1234567, 'T', true, true, false, '_'), "1'234'567");
    defaultStringBundle().setText(CCClientDataModelCurrencySource::kThousandSeparatorKey, "");
}

TEST_F(MoneyQueriesTest, SourceAnswersFromTheStores)
{
    addCurrencies();
    m_rates.setExchangeRate(exchangeRate(kEuro, kDollar, 110000));

    CCurrencyInfo info;
    ASSERT_TRUE(m_source.currencyInfo(info, 'E'));
    EXPECT_EQ(info.id, kEuro);

    CCurrencyExchangeRateInfo rate = exchangeRate(9, 9, 1);
    EXPECT_FALSE(m_source.exchangeRate(rate, 'R', 'E'));
    EXPECT_EQ(rate.cf, 9u);
    ASSERT_TRUE(m_source.exchangeRate(rate, 'E', 'R'));
    EXPECT_EQ(rate.cf, kEuro);
    EXPECT_EQ(rate.ct, kDollar);
    EXPECT_EQ(rate.er, 110000);
    EXPECT_EQ(formatFunds(1000, 'E', true, true, false, 'R'), "$11");
}

TEST_F(MoneyQueriesTest, PreferredCurrencyCountsOnlyWhileLoggedInAndActive)
{
    addCurrencies();
    m_currencies.updateCurrency(currency(8, 'Z', "ZZZ", kActive));
    m_currencies.updateCurrency(currency(8, 'Z', "ZZZ", 0));

    struct Row
    {
        const char* what;
        bool authorised;
        std::uint32_t preferred;
        std::uint32_t expected;
        const char* isoCode;
    };
    const Row rows[] = {
        {"logged out", false, kEuro, 0, ""},
        {"no preferred currency", true, 0, 0, ""},
        {"preferred currency no longer active", true, 8, 0, ""},
        {"preferred currency never announced", true, 99, 0, ""},
        {"active preferred currency", true, kEuro, kEuro, "EUR"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        logIn(row.preferred);
        m_authorised = row.authorised;
        EXPECT_EQ(m_queries.getPreferredMoneyType(), row.expected);
        EXPECT_EQ(m_queries.preferredCurrencyIsoCode(), row.isoCode);
    }
}

TEST_F(MoneyQueriesTest, DisplayCurrencyFallsBackWithoutAKnownDisplayType)
{
    addCurrencies();
    CCurrencyInfo fallback = currency(55, 'F', "FBK", kActive);
    EXPECT_EQ(m_queries.getDisplayCurrency('_', fallback), fallback);
    EXPECT_EQ(m_queries.getDisplayCurrency('Q', fallback), fallback);
    EXPECT_EQ(m_queries.getDisplayCurrency('E', fallback).id, kEuro);
}

TEST_F(MoneyQueriesTest, RealMoneyBalanceTextWithoutBalancesIsZeroDollars)
{
    addCurrencies();
    EXPECT_EQ(m_queries.getRealMoneyBalanceAsStr(), "$0");

    CCurrencies emptyStore;
    CMoneyQueries queries(emptyStore, m_rates, m_player, m_miniConfig, [] { return false; });
    resetCurrencyInfoSource();
    const CCClientDataModelCurrencySource emptySource(emptyStore, m_rates, m_miniConfig);
    setCurrencyInfoSource(&emptySource);
    EXPECT_EQ(queries.getRealMoneyBalanceAsStr(), "0");
    resetCurrencyInfoSource();
}

TEST_F(MoneyQueriesTest, RealMoneyBalanceTextJoinsThePositiveRealBalances)
{
    addCurrencies();
    logIn(kRupee);
    m_player.setBalance('E', 550);
    m_player.setBalance('P', 1000);
    m_player.setBalance('R', 12345);
    m_player.setBalance('I', 0);
    EXPECT_EQ(m_queries.getRealMoneyBalanceAsStr(), "$123.45, EUR 5.50");

    {
        const CScopedSwitch preferredOnly(&CVivorConfiguration::m_showBalanceInPreferredCurrency, true);
        EXPECT_EQ(m_queries.getRealMoneyBalanceAsStr(), "Rs 0");
        m_player.setBalance('I', 250);
        EXPECT_EQ(m_queries.getRealMoneyBalanceAsStr(), "Rs 250");
    }
}

TEST_F(MoneyQueriesTest, RealMoneyTypeGroupName)
{
    addCurrencies();
    logIn(kEuro);

    EXPECT_EQ(m_queries.getRealMoneyTypeGroupName(false, false, " money", "none"), "none");
    m_player.setBalance('P', 100);
    m_player.setBalance('R', 100);
    EXPECT_EQ(m_queries.getRealMoneyTypeGroupName(false, false, " money", "none"), "Dollar money");
    EXPECT_EQ(m_queries.getRealMoneyTypeGroupName(true, false, "", "none"), "US Dollar");
    m_player.setBalance('I', 100);
    EXPECT_EQ(m_queries.getRealMoneyTypeGroupName(false, false, " money", "none"), "none");

    EXPECT_EQ(m_queries.getRealMoneyTypeGroupName(true, true, "!", "none"), "European Euro!");
    logIn(kRupee);
    EXPECT_EQ(m_queries.getRealMoneyTypeGroupName(false, true, "!", "none"), "Rupee!");
    EXPECT_EQ(m_queries.getRealMoneyTypeGroupName(true, true, "!", "none"), "none");
    m_authorised = false;
    EXPECT_EQ(m_queries.getRealMoneyTypeGroupName(false, true, "!", "none"), "none");
}

TEST_F(MoneyQueriesTest, ConvertAmountAppliesTheRateThenThePrecisions)
{
    addCurrencies();
    struct Row
    {
        std::int64_t amount;
        std::uint32_t from;
        std::uint32_t to;
        long long er;
        std::uint32_t prec;
        std::int64_t expected;
    };
    const Row rows[] = {
        // 123.45 dollars at 1.5 are 185.175 rupees, whole rupees only.
        {12345, kDollar, kRupee, 150000, 5, 185},
        // 10 rupees at 2.0 are 20.00 dollars.
        {10, kRupee, kDollar, 200000, 5, 2000},
        {12345, kDollar, kEuro, 150000, 5, 18518},
        {1, kDollar, kEuro, 50000, 5, 1},
        {1, kDollar, kEuro, 49999, 5, 0},
        {12345, kDollar, kEuro, 150000, 19, 0},
        {12345, kDollar, kEuro, 3, 0, 37035},
    };
    for (const Row& row : rows) {
        CCurrencyExchangeRateInfo rate = exchangeRate(row.from, row.to, row.er, row.prec);
        EXPECT_EQ(m_queries.convertAmount(row.amount, row.from, row.to, rate), row.expected)
            << row.amount << " at " << row.er << "/10^" << row.prec;
    }
}

TEST_F(MoneyQueriesTest, BalanceInCurrencyConvertsThePreferredBalance)
{
    addCurrencies();
    EXPECT_EQ(m_queries.balanceInCurrency(kDollar), 0);

    logIn(kDollar);
    m_player.setBalance('R', 12345);
    m_rates.setExchangeRate(exchangeRate(kDollar, kRupee, 150000));
    m_rates.setExchangeRate(exchangeRate(kDollar, kEuro, 150000, 19));

    EXPECT_EQ(m_queries.balanceInCurrency(0), 12345);
    EXPECT_EQ(m_queries.balanceInCurrency(kDollar), 12345);
    EXPECT_EQ(m_queries.balanceInCurrency(kRupee), 185);
    EXPECT_EQ(m_queries.balanceInCurrency(kEuro), 0);
    EXPECT_EQ(m_queries.balanceInCurrency(kPlay), 0);
}

TEST_F(MoneyQueriesTest, ConversionRateIsOfferedOnlyWhenTheOwnBalanceFallsShort)
{
    addCurrencies();
    logIn(kDollar);
    m_player.setBalance('E', 150);
    m_rates.setExchangeRate(exchangeRate(kDollar, kEuro, 90000));
    m_rates.setExchangeRate(exchangeRate(kEuro, kRupee, 90000));

    struct Row
    {
        const char* what;
        std::int32_t moneyType;
        std::int64_t amount1;
        std::int64_t amount2;
        bool expected;
    };
    const Row rows[] = {
        {"balance covers the buy-in", 'E', 150, 0, false},
        {"balance covers both amounts", 'E', 100, 50, false},
        {"balance falls short", 'E', 100, 51, true},
        {"no rate from the preferred currency", 'I', 1000, 0, false},
        {"table in the preferred currency", 'R', 1000, 0, false},
        {"unknown money type", 'Q', 1000, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CCurrencyExchangeRateInfo out = exchangeRate(9, 9, 1);
        EXPECT_EQ(m_queries.getConversionRate(row.moneyType, row.amount1, row.amount2, out), row.expected);
        EXPECT_EQ(out.er, row.expected ? 90000 : 1);
    }

    CCurrencyExchangeRateInfo out;
    EXPECT_FALSE(m_queries.getConversionRate('E', 150, out));
    EXPECT_TRUE(m_queries.getConversionRate('E', 151, out));
    EXPECT_EQ(out.ct, kEuro);

    logIn(0);
    EXPECT_FALSE(m_queries.getConversionRate('E', 1000, out));
}

TEST_F(MoneyQueriesTest, NoFundsThresholdFactor)
{
    m_currencies.updateCurrency(currency(1, 'R', "USD", kActive, 2, 0));
    const CScopedSwitch precisions(&CVivorConfiguration::m_useCurrencyPrecisionsForNoFundsThreshold, true);

    struct Row
    {
        std::uint8_t flags;
        std::uint32_t value;
        std::int32_t gameCode;
        std::int64_t factor;
    };
    const Row rows[] = {
        {0, 0, 'H', 100}, {1, 0, 'H', 1}, {2, 0, 'H', 100}, {0, 7, 'H', 1}, {0, 0, 'F', 1},  {0, 0, 'I', 1},
        {0, 0, 'L', 1},   {0, 0, 'M', 1}, {0, 0, 'N', 1},   {0, 0, 'U', 1}, {0, 0, 'O', 100}, {0, 0, 0, 100},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(m_queries.noFundsThresholdFactor(row.flags, row.value, 'R', row.gameCode), row.factor)
            << int(row.flags) << " " << row.value << " " << char(row.gameCode);
    }
}

TEST_F(MoneyQueriesTest, MobileAppLoginIsDetectedOnlyWhenTheConfigurationAsks)
{
    struct Row
    {
        const char* what;
        bool check;
        bool authorised;
        const char* nick;
        const char* loginSource;
        bool expected;
    };
    const Row rows[] = {
        {"check off", false, false, "", "mobileapp", true},
        {"logged out", true, false, "ann", "web", false},
        {"no account name", true, true, "", "web", false},
        {"mobile application", true, true, "ann", "mobileapp", false},
        {"other source", true, true, "ann", "MobileApp", true},
        {"no source", true, true, "ann", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const CScopedSwitch check(&CVivorConfiguration::m_checkBonusCodeToHideRealMoney, row.check);
        logIn(0, row.nick, row.loginSource);
        m_authorised = row.authorised;
        EXPECT_EQ(m_queries.isNotMobileAppLogin(), row.expected);
    }
}

TEST_F(MoneyQueriesTest, DisplayNameIsChosenWhenTheServerAsksAndOneIsGiven)
{
    EXPECT_EQ(m_queries.chooseDisplayName("nick", "Shown"), "nick");
    enableOption("UseDisplayNameInsteadOfNickInClient");
    EXPECT_EQ(m_queries.chooseDisplayName("nick", "Shown"), "Shown");
    EXPECT_EQ(m_queries.chooseDisplayName("nick", ""), "nick");
}

} // namespace
