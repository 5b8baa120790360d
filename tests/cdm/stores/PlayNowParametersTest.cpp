#include "cdm/search/MaskedPlayerName.h"
#include "cdm/search/PlayNowParameters.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using qal::base::CStringUtf8;
using Vivor::CCurrencyInfo;
using Vivor::cdm::CPlayNowParameters;
using Vivor::cdm::IPlayNowSources;

namespace {

// A currency store, an account and one exchange rate table in memory.
class CFakePlayNowSources : public IPlayNowSources
{
public:
    void addCurrency(std::uint32_t id, std::int32_t moneyType, bool active, bool allowsTables)
    {
        CCurrencyInfo info;
        info.id = id;
        info.mt = moneyType;
        info.flags = 0;
        info.setFlag(CCurrencyInfo::kActive, active);
        info.setFlag(CCurrencyInfo::kAllowTableCreation, allowsTables);
        currencies[moneyType] = info;
    }

    bool useSeparateBalancesForPlayNow() const override { return separateBalances; }
    CCurrencyInfo getCurrencyInfoByMoneyType(std::int32_t moneyType) const override
    {
        const auto found = currencies.find(moneyType);
        return found != currencies.end() ? found->second : CCurrencyInfo();
    }
    std::int32_t getMoneyTypeByCurrencyId(std::uint32_t currencyId) const override
    {
        for (const auto& entry : currencies) {
            if (entry.second.id == currencyId)
                return entry.first;
        }
        return '_';
    }
    std::set<std::int32_t> getActiveMoneyTypes() const override
    {
        std::set<std::int32_t> types;
        for (const auto& entry : currencies) {
            if (entry.second.flag(CCurrencyInfo::kActive))
                types.insert(entry.first);
        }
        return types;
    }
    std::uint32_t preferredCurrencyId() const override { return preferred; }
    std::int64_t getBalanceByMoneyType(std::int32_t moneyType) const override
    {
        const auto found = balances.find(moneyType);
        return found != balances.end() ? found->second : 0;
    }
    bool convertFunds(std::int64_t amount, std::int32_t from, std::int32_t to, std::int64_t& converted) const override
    {
        const auto found = ratesPercent.find({from, to});
        if (found == ratesPercent.end())
            return false;
        converted = amount * found->second / 100;
        return true;
    }

    bool separateBalances = false;
    std::map<std::int32_t, CCurrencyInfo> currencies;
    std::uint32_t preferred = 0;
    std::map<std::int32_t, std::int64_t> balances;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> ratesPercent;
};

class PlayNowParametersTest : public ::testing::Test
{
protected:
    CStringUtf8 plainSearch(std::int32_t moneyType, std::int64_t fixedBuyIn = 0, std::int64_t baseStakes = 0)
    {
        return texts.playNowParameters(moneyType, baseStakes, fixedBuyIn, std::set<std::int32_t>{},
                                       std::set<std::uint64_t>{}, -1, -1, 0, {}, "");
    }

    CFakePlayNowSources sources;
    CPlayNowParameters texts{sources};
};


TEST_F(PlayNowParametersTest, WithoutAChoiceTheMoneyTypePIsAskedForWhenTheStoreKnowsIt)
{
    sources.addCurrency(1, 'P', true, true);
    EXPECT_EQ(plainSearch('_'), "PossibleMoneyTypes=80;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;PlayerCash=0;");

    CFakePlayNowSources empty;
    CPlayNowParameters emptyTexts(empty);
    EXPECT_EQ(emptyTexts.playNowParameters('_', 0, 0, std::set<std::int32_t>{}, std::set<std::uint64_t>{}, -1, -1, 0,
                                           {}, ""),
              "PossibleMoneyTypes=95;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;PlayerCash=0;");
}

TEST_F(PlayNowParametersTest, EveryOptionalItemAppearsInItsPlace)
{
    sources.addCurrency(1, 'R', true, true);
    sources.balances['R'] = 12345;
    const CStringUtf8 text =
        texts.playNowParameters('R', 200, 5000, std::set<std::int32_t>{'U', 'F'}, std::set<std::uint64_t>{9, 2, 6}, 3,
                                1, 40, {'O', 'H'}, "players desc");
    EXPECT_EQ(text,
              "PossibleMoneyTypes=82;FixedBuyIns=5000;MinBuyIns=0;MaxBuyIns=0;BaseStakes=200;BaseStakesMoneyTypes=82;"
              "PlayerCash=12345;PotTypes=70,85;TableAllowedSeats=2,6,9;MinPlayers=3;BuyInBBMultiplier=40;"
              "GameTypes=79,72;NumberOfTables=1;SortBy=players desc;");
}

TEST_F(PlayNowParametersTest, BoundaryValuesOfTheOptionalItems)
{
    sources.addCurrency(1, 'R', true, true);
    struct Row
    {
        const char* name;
        std::int64_t baseStakes;
        std::int32_t minPlayers;
        std::int32_t numberOfTables;
        const char* expectedTail;
    };
    const Row rows[] = {
        {"zero stakes, zero players and tables", 0, 0, 0, "PlayerCash=0;MinPlayers=0;NumberOfTables=0;"},
        {"negative stakes", -5, -1, -1, "PlayerCash=0;"},
        {"stakes of 1", 1, -2, -7, "BaseStakes=1;BaseStakesMoneyTypes=82;PlayerCash=0;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CStringUtf8 text = texts.playNowParameters('R', row.baseStakes, 0, std::set<std::int32_t>{},
                                                         std::set<std::uint64_t>{}, row.minPlayers,
                                                         row.numberOfTables, 0, {}, "");
        EXPECT_EQ(text, CStringUtf8("PossibleMoneyTypes=82;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;").append(row.expectedTail));
    }
}

TEST_F(PlayNowParametersTest, TheSingleValueFormBuildsOneElementSets)
{
    sources.addCurrency(1, 'R', true, true);
    EXPECT_EQ(texts.playNowParameters('R', 0, 0, 'P', 6, -1, -1, 0, {}, ""),
              "PossibleMoneyTypes=82;FixedBuyIns=0;MinBuyIns=0;MaxBuyIns=0;PlayerCash=0;PotTypes=80;"
              "TableAllowedSeats=6;");
}

TEST_F(PlayNowParametersTest, PlayerCashAddsThePreferredCurrencyConvertedWhenItDiffers)
{
    sources.addCurrency(1, 'P', true, true);
    sources.addCurrency(2, 'R', true, true);
    sources.addCurrency(3, 'A', true, true);
    sources.balances = {{'P', 1000}, {'R', 500}, {'A', 70}};
    sources.ratesPercent[{'R', 'A'}] = 200;

    struct Row
    {
        const char* name;
        bool separate;
        std::uint32_t preferred;
        std::int32_t moneyType;
        const char* expectedCash;
    };
    const Row rows[] = {
        // Converted: 500 R at 2.00 makes 1000 A, plus 70 A of its own.
        {"switch off, other type", false, 2, 'A', "PlayerCash=1070;"},
        {"switch on, other type", true, 2, 'A', "PlayerCash=1070;"},
        {"no rate known", false, 3, 'R', "PlayerCash=500;"},
        {"preferred is the wanted type", false, 3, 'A', "PlayerCash=70;"},
        {"wanted type is P", false, 2, 'P', "PlayerCash=1000;"},
        {"no preferred currency", false, 0, 'A', "PlayerCash=70;"},
        {"preferred currency unknown to the store", false, 9, 'R', "PlayerCash=500;"},
        {"switch off, no choice becomes P", false, 2, '_', "PlayerCash=1000;"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        sources.separateBalances = row.separate;
        sources.preferred = row.preferred;
        const CStringUtf8 text = plainSearch(row.moneyType, 25);
        EXPECT_NE(std::string(text.c_str()).find(row.expectedCash), std::string::npos) << text.c_str();
        EXPECT_NE(std::string(text.c_str()).find("FixedBuyIns=25;MinBuyIns=0;MaxBuyIns=0;"), std::string::npos)
            << text.c_str();
    }
}

TEST_F(PlayNowParametersTest, SeparateBalancesOfferEveryCurrencyThatAllowsTables)
{
    sources.separateBalances = true;
    sources.preferred = 2;
    sources.addCurrency(1, 'R', true, true);
    sources.addCurrency(2, 'A', true, false);
    sources.addCurrency(3, 'B', true, true);
    sources.addCurrency(4, 'C', false, true);
    sources.balances = {{'R', 300}, {'A', 999}, {'B', -20}, {'C', 55}};

    EXPECT_EQ(plainSearch('_', 40, 100),
              "PossibleMoneyTypes=66,82;FixedBuyIns=40,40;MinBuyIns=0,0;MaxBuyIns=0,0;BaseStakes=100;"
              "BaseStakesMoneyTypes=95;PlayerCash=-20,300;");

    CFakePlayNowSources none;
    none.separateBalances = true;
    CPlayNowParameters noneTexts(none);
    EXPECT_EQ(noneTexts.playNowParameters('_', 0, 0, std::set<std::int32_t>{}, std::set<std::uint64_t>{}, -1, -1, 0,
                                          {}, ""),
              "PossibleMoneyTypes=;FixedBuyIns=;MinBuyIns=;MaxBuyIns=;PlayerCash=;");
}

TEST_F(PlayNowParametersTest, TemplateTextEndsWithTheLastPresentItem)
{
    sources.balances['R'] = -150;
    struct Row
    {
        const char* password;
        std::int64_t fixedBuyIn;
        const char* expected;
    };
    const Row rows[] = {
        {"", 0, "TemplateTableId=4000000000;PossibleMoneyTypes=82;PlayerCash=-150;SortBy=name"},
        {"", -3, "TemplateTableId=4000000000;PossibleMoneyTypes=82;PlayerCash=-150;SortBy=name"},
        {"s3cret", 0, "TemplateTableId=4000000000;PossibleMoneyTypes=82;PlayerCash=-150;SortBy=name;Password=s3cret"},
        {"s3cret", 250,
         "TemplateTableId=4000000000;PossibleMoneyTypes=82;PlayerCash=-150;SortBy=name;Password=s3cret;"
         "FixedBuyIns=250"},
        {"", 250, "TemplateTableId=4000000000;PossibleMoneyTypes=82;PlayerCash=-150;SortBy=name;FixedBuyIns=250"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(texts.templateTableParameters(4000000000u, 'R', "name", row.password, row.fixedBuyIn), row.expected);
    }
    EXPECT_EQ(texts.templateTableParameters(1, 'R', "", "", 0), "TemplateTableId=1;PossibleMoneyTypes=82;PlayerCash=-150;SortBy=");
}

TEST(MaskedPlayerNameTest, OnlyOtherPlayersLongerNamesAreMasked)
{
    using Vivor::cdm::maskedPlayerName;
    constexpr std::uint32_t kMe = 5;
    struct Row
    {
        const char* name;
        std::uint32_t playerId;
        std::uint32_t keep;
        const char* expected;
    };
    const Row rows[] = {
        {"Alexander", 9, 3, "Ale******"},
        {"Alexander", kMe, 3, "Alexander"},
        {"Bob", 9, 3, "Bob"},
        {"Bo", 9, 3, "Bo"},
        {"Alexander", 9, 0, "Alexander"},
        {"", 9, 3, ""},
        {"Bobby", 9, 4, "Bobb*"},
        // Characters, not bytes: "Zoë Åsa" is 7 characters in 9 bytes.
        {"Zo\xc3\xab \xc3\x85sa", 9, 3, "Zo\xc3\xab****"},
        {"\xe6\x9d\x8e\xe5\xb0\x8f\xe9\xbe\x99\xe7\x8e\x8b", 9, 1, "\xe6\x9d\x8e***"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(maskedPlayerName(row.playerId, row.name, kMe, row.keep), row.expected);
    }
}

} // namespace
