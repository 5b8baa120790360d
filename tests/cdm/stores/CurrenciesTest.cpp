#include "cdm/stores/Currencies.h"

#include "config/common/VivorConfiguration.h"
#include "MoneyStoreRecords.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using namespace Vivor;
using namespace Vivor::cdm;
using namespace Vivor::cdm::test;

using TMoneyTypes = std::vector<std::int32_t>;
using TActive = std::set<std::int32_t>;

TEST(CurrenciesTest, EmptyStoreAnswersTheNoneValues)
{
    const CCurrencies store;
    EXPECT_TRUE(store.isEmpty());
    EXPECT_EQ(store.getMoneyTypeByCurrencyId(5), 95);
    const CCurrencyInfo info = store.getCurrencyInfo(5);
    EXPECT_EQ(info.id, 0u);
    EXPECT_EQ(info.mt, '_');
    EXPECT_EQ(store.getCurrencyInfoByMoneyType('R').id, 0u);
    EXPECT_EQ(store.getCurrencyIdByMoneyType('R'), 0u);
    EXPECT_TRUE(store.getIsoCode(5).empty());
    EXPECT_TRUE(store.getIsoCodeByMoneyType('R').empty());
    EXPECT_EQ(store.getMoneyTypeByIsoCode("usd"), '_');
    EXPECT_EQ(store.getDefaultMoneyType(), 95);
    EXPECT_EQ(store.getDefaultMoneyType(true), 95);
    EXPECT_FALSE(store.isRealMoneyType('R'));
    EXPECT_FALSE(store.isPlayMoneyType('P'));
    EXPECT_TRUE(store.getMoneyTypes().empty());
    EXPECT_TRUE(store.getActiveMoneyTypes().empty());
    EXPECT_EQ(store.getVersion(), 0u);
}

TEST(CurrenciesTest, DefaultMoneyTypeNeedsAnActiveDefaultCurrency)
{
    CCurrencies onlyDefault;
    onlyDefault.updateCurrency(currency(1, 'R', "USD", 0x20001));
    EXPECT_EQ(onlyDefault.getDefaultMoneyType(), 'R');

    CCurrencies inactive;
    inactive.updateCurrency(currency(1, 'R', "USD", 0x20000));
    EXPECT_TRUE(inactive.isEmpty());
    EXPECT_EQ(inactive.getDefaultMoneyType(), '_');
    EXPECT_TRUE(inactive.getActiveMoneyTypes().empty());
}

TEST(CurrenciesTest, DefaultMoneyTypeForCreationTakesTheFirstQualifyingInArrivalOrder)
{
    CCurrencies store;
    store.updateCurrency(currency(9, 'P', "PLY", kActive | kAllowTables));
    store.updateCurrency(currency(3, 'A', "AAA", kActive | kDefault));
    store.updateCurrency(currency(2, 'B', "BBB", kActive | kDefault | kAllowTables));
    store.updateCurrency(currency(1, 'C', "CCC", kActive | kDefault | kAllowTournaments));
    store.updateCurrency(currency(7, 'D', "DDD", kActive | kDefault | kAllowTables | kAllowTournaments));

    EXPECT_EQ(store.getDefaultMoneyType(), 'A');
    EXPECT_EQ(store.getDefaultMoneyType(true), 'B');
    EXPECT_EQ(store.getDefaultMoneyType(false), 'C');
    EXPECT_EQ(store.getMoneyTypes(), (TMoneyTypes{'P', 'A', 'B', 'C', 'D'}));
}

TEST(CurrenciesTest, DisplayRealAndPlayFlagsAreReadFromTheRecord)
{
    CCurrencies store;
    store.updateCurrency(currency(1, 'R', "USD", kActive | kRealMoney | kDisplay));
    store.updateCurrency(currency(2, 'P', "PLY", kActive | kPlayMoney));
    store.updateCurrency(currency(3, 'E', "EUR", kActive | kRealMoney | kDisplay));
    store.updateCurrency(currency(4, 'X', "XXX", kActive | kDisplay | kPlayMoney));

    EXPECT_EQ(store.getDisplayMoneyTypes(), (TMoneyTypes{'R', 'E', 'X'}));
    EXPECT_TRUE(store.isRealMoneyType('R'));
    EXPECT_FALSE(store.isRealMoneyType('P'));
    EXPECT_TRUE(store.isPlayMoneyType('P'));
    EXPECT_FALSE(store.isPlayMoneyType('E'));
    EXPECT_EQ(store.getActiveMoneyTypes(), (TActive{'E', 'P', 'R', 'X'}));
}

TEST(CurrenciesTest, AnnouncementWithoutActiveFlagRemovesTheCurrencyEverywhere)
{
    CCurrencies store;
    store.updateCurrency(currency(1, 'R', "USD", kActive | kDefault));
    store.updateCurrency(currency(2, 'E', "EUR", kActive));

    store.updateCurrency(currency(1, 'R', "USD", kDefault));

    EXPECT_EQ(store.getMoneyTypes(), TMoneyTypes{'E'});
    EXPECT_EQ(store.getCurrencyInfo(1).id, 0u);
    EXPECT_EQ(store.getCurrencyInfoByMoneyType('R').id, 0u);
    EXPECT_EQ(store.getMoneyTypeByIsoCode("USD"), '_');
    EXPECT_EQ(store.getActiveMoneyTypes(), TActive{'E'});
    EXPECT_EQ(store.getDefaultMoneyType(), '_');
    int visited = 0;
    store.forEachCurrency([&](const CCurrencyInfo& info) {
        ++visited;
        EXPECT_EQ(info.id, 2u);
    });
    EXPECT_EQ(visited, 1);
}

TEST(CurrenciesTest, UpdateReplacesTheRecordInPlace)
{
    CCurrencies store;
    store.updateCurrency(currency(1, 'A', "AAA", kActive));
    store.updateCurrency(currency(2, 'B', "BBB", kActive));
    CCurrencyInfo renamed = currency(1, 'A', "ABC", kActive | kRealMoney, 4, 1);
    renamed.fullName = "A currency";
    store.updateCurrency(renamed);

    EXPECT_EQ(store.getMoneyTypes(), (TMoneyTypes{'A', 'B'}));
    EXPECT_EQ(store.getCurrencyInfo(1), renamed);
    EXPECT_EQ(store.getMoneyTypeByIsoCode("abc"), 'A');
    EXPECT_EQ(store.getMoneyTypeByIsoCode("AAA"), '_');
    EXPECT_TRUE(store.isRealMoneyType('A'));
}

// A currency moved to another money type: the old type must not stay active
// while no stored currency has it any more.
TEST(CurrenciesTest, MoneyTypeChangeMovesTheCurrencyAndReleasesTheOldType)
{
    CCurrencies store;
    store.updateCurrency(currency(1, 'A', "AAA", kActive));
    store.updateCurrency(currency(2, 'C', "CCC", kActive));

    store.updateCurrency(currency(1, 'B', "AAA", kActive));

    EXPECT_EQ(store.getCurrencyInfoByMoneyType('A').id, 0u);
    EXPECT_EQ(store.getCurrencyInfoByMoneyType('B').id, 1u);
    EXPECT_EQ(store.getMoneyTypeByCurrencyId(1), 'B');
    EXPECT_EQ(store.getActiveMoneyTypes(), (TActive{'B', 'C'}));
}

TEST(CurrenciesTest, MoneyTypeChangeKeepsTheOldTypeWhileAnotherCurrencyHasIt)
{
    CCurrencies store;
    store.updateCurrency(currency(1, 'A', "AAA", kActive));
    store.updateCurrency(currency(2, 'A', "AA2", kActive));

    store.updateCurrency(currency(1, 'B', "AAA", kActive));

    EXPECT_EQ(store.getActiveMoneyTypes(), (TActive{'A', 'B'}));
    EXPECT_EQ(store.getCurrencyInfoByMoneyType('B').id, 1u);
}

TEST(CurrenciesTest, DeactivationUnderANewMoneyTypeReleasesTheStoredType)
{
    CCurrencies store;
    store.updateCurrency(currency(1, 'A', "AAA", kActive));
    store.updateCurrency(currency(2, 'C', "CCC", kActive));

    store.updateCurrency(currency(1, 'B', "AAA", 0));

    EXPECT_EQ(store.getActiveMoneyTypes(), TActive{'C'});
    EXPECT_EQ(store.getMoneyTypes(), TMoneyTypes{'C'});
}

TEST(CurrenciesTest, UnknownInactiveCurrencyTakesItsMoneyTypeOutOfTheActiveSet)
{
    CCurrencies store;
    store.updateCurrency(currency(1, 'A', "AAA", kActive));
    store.updateCurrency(currency(2, 'C', "CCC", kActive));

    store.updateCurrency(currency(9, 'C', "ZZZ", 0));

    EXPECT_EQ(store.getActiveMoneyTypes(), TActive{'A'});
    EXPECT_EQ(store.getCurrencyIdByMoneyType('C'), 2u);
}

TEST(CurrenciesTest, DollarWithBareCodeIsStoredAsUsd)
{
    CCurrencies store;
    store.updateCurrency(currency(1, 'R', "R", kActive));
    store.updateCurrency(currency(2, 'X', "R", kActive));

    EXPECT_EQ(store.getIsoCode(1), "USD");
    EXPECT_EQ(store.getIsoCodeByMoneyType('X'), "R");
    EXPECT_EQ(store.getMoneyTypeByIsoCode("usd"), 'R');
    EXPECT_EQ(store.getMoneyTypeByIsoCode("USD"), 'R');
    EXPECT_EQ(store.getMoneyTypeByIsoCode("Usd"), 'R');
    EXPECT_EQ(store.getMoneyTypeByIsoCode("r"), 'X');
}

TEST(CurrenciesTest, FirstCurrencyOfAMoneyTypeKeepsTheIndexWhenASecondOneChanges)
{
    CCurrencies store;
    store.updateCurrency(currency(1, 'A', "AAA", kActive));
    store.updateCurrency(currency(2, 'A', "AAA", kActive));
    EXPECT_EQ(store.getCurrencyIdByMoneyType('A'), 1u);
    EXPECT_EQ(store.getMoneyTypeByIsoCode("aaa"), 'A');
    EXPECT_EQ(store.getCurrencyInfo(2).id, 2u);

    // Updating and then removing the second must leave the first indexed.
    store.updateCurrency(currency(2, 'A', "AAA", kActive | kRealMoney));
    EXPECT_EQ(store.getCurrencyIdByMoneyType('A'), 1u);
    store.updateCurrency(currency(2, 'A', "AAA", 0));
    EXPECT_EQ(store.getCurrencyIdByMoneyType('A'), 1u);
    EXPECT_EQ(store.getIsoCode(1), "AAA");
    EXPECT_EQ(store.getMoneyTypeByIsoCode("AAA"), 'A');
}

TEST(CurrenciesTest, MoneyTypesCompareAsOneByte)
{
    CCurrencies store;
    // A code of 0x80 or more arrives sign-extended.
    store.updateCurrency(currency(1, static_cast<signed char>(0xC1), "HI", kActive));
    store.updateCurrency(currency(2, 'A', "AAA", kActive));
    EXPECT_EQ(store.getCurrencyIdByMoneyType(0xC1), 1u);
    EXPECT_EQ(store.getCurrencyIdByMoneyType(-63), 1u);
    EXPECT_EQ(store.getCurrencyIdByMoneyType('A' + 256), 2u);
}

TEST(CurrenciesTest, CurrencyListIsAppliedOnlyWhenNewerOrNothingIsHeld)
{
    struct Step
    {
        const char* what;
        bool resetVersion;
        std::uint64_t listVersion;
        bool applied;
        std::uint64_t versionAfter;
    };
    const Step steps[] = {
        {"first list while none is held", false, 5, true, 5},
        {"same version", false, 5, false, 5},
        {"older version", false, 4, false, 5},
        {"newer version", false, 6, true, 6},
        {"older after a new connection", true, 3, true, 3},
    };

    CCurrencies store;
    std::uint32_t nextId = 1;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.resetVersion)
            store.setVersion(0);
        const std::uint32_t id = nextId++;
        const bool applied = store.applyCurrencyList(
            step.listVersion, {currency(id, static_cast<std::int32_t>('A' + id), "ISO", kActive)});
        EXPECT_EQ(applied, step.applied);
        EXPECT_EQ(store.getVersion(), step.versionAfter);
        EXPECT_EQ(store.getCurrencyInfo(id).id, step.applied ? id : 0u);
    }
}

TEST(CurrenciesTest, CurrencyListAppliesItsCurrenciesInOrder)
{
    CCurrencies store;
    ASSERT_TRUE(store.applyCurrencyList(1, {currency(1, 'A', "AAA", kActive), currency(2, 'B', "BBB", kActive),
                                            currency(1, 'A', "AAA", 0)}));
    EXPECT_EQ(store.getMoneyTypes(), TMoneyTypes{'B'});
}

class CScopedPrecisionSwitch
{
public:
    explicit CScopedPrecisionSwitch(bool on) : m_saved(switchRef()) { switchRef() = on; }
    ~CScopedPrecisionSwitch() { switchRef() = m_saved; }

private:
    static bool& switchRef()
    {
        return common::CVivorConfiguration::instance().m_useCurrencyPrecisionsForNoFundsThreshold;
    }
    bool m_saved;
};

TEST(CurrenciesTest, NoFundsThresholdFactorFollowsTheHiddenDigits)
{
    CCurrencies store;
    store.updateCurrency(currency(1, 'R', "USD", kActive, 2, 0));
    store.updateCurrency(currency(2, 'E', "EUR", kActive, 2, 2));
    store.updateCurrency(currency(3, 'K', "KKK", kActive, 1, 3));
    store.updateCurrency(currency(4, 'Z', "ZZZ", kActive, 7, 1));

    struct Row
    {
        bool on;
        std::int32_t moneyType;
        std::int64_t factor;
    };
    const Row rows[] = {
        {true, 'R', 100}, {false, 'R', 1}, {true, 'E', 1}, {true, 'K', 1}, {true, 'Z', 1000000}, {true, 'Q', 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<char>(row.moneyType));
        const CScopedPrecisionSwitch precision(row.on);
        EXPECT_EQ(store.getNoFundsThresholdFactor(row.moneyType), row.factor);
    }
}

} // namespace
