#include "cdm/stores/CurrencyExchangeRates.h"

#include "MoneyStoreRecords.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor;
using namespace Vivor::cdm;
using namespace Vivor::cdm::test;

void expectSameRate(const CCurrencyExchangeRateInfo& actual, const CCurrencyExchangeRateInfo& expected)
{
    EXPECT_EQ(actual.id, expected.id);
    EXPECT_EQ(actual.cf, expected.cf);
    EXPECT_EQ(actual.ct, expected.ct);
    EXPECT_EQ(actual.mtf, expected.mtf);
    EXPECT_EQ(actual.mtt, expected.mtt);
    EXPECT_EQ(actual.er, expected.er);
    EXPECT_EQ(actual.cdt, expected.cdt);
    EXPECT_EQ(actual.prec, expected.prec);
}

TEST(CurrencyExchangeRatesTest, RateIsKeptForItsOrderedPairOnly)
{
    CCurrencyExchangeRates store;
    CCurrencyExchangeRateInfo stored = exchangeRate(2, 1, 123456, 4);
    stored.mtf = 'E';
    stored.mtt = 'R';
    store.setExchangeRate(stored);

    CCurrencyExchangeRateInfo out = exchangeRate(7, 8, 42, 3);
    EXPECT_FALSE(store.getExchangeRate(1, 2, out));
    expectSameRate(out, exchangeRate(7, 8, 42, 3));
    EXPECT_FALSE(store.getExchangeRate(2, 3, out));

    ASSERT_TRUE(store.getExchangeRate(2, 1, out));
    expectSameRate(out, stored);

    CCurrencyExchangeRateInfoEx asStored;
    ASSERT_TRUE(store.getExchangeRate(2, 1, asStored));
    expectSameRate(asStored, stored);
}

TEST(CurrencyExchangeRatesTest, NewRateForAPairOverwritesTheOldOne)
{
    CCurrencyExchangeRates store;
    store.setExchangeRate(exchangeRate(1, 2, 150000));
    store.setExchangeRate(exchangeRate(1, 3, 300000));
    CCurrencyExchangeRateInfo replacement = exchangeRate(1, 2, 7, 0);
    replacement.cdt = "2025-05-05 05:05:05";
    store.setExchangeRate(replacement);

    CCurrencyExchangeRateInfo out;
    ASSERT_TRUE(store.getExchangeRate(1, 2, out));
    expectSameRate(out, replacement);
    ASSERT_TRUE(store.getExchangeRate(1, 3, out));
    EXPECT_EQ(out.er, 300000);
}

TEST(CurrencyExchangeRatesTest, FormatExchangeRate)
{
    struct Row
    {
        long long er;
        std::uint32_t prec;
        const char* text;
    };
    const Row rows[] = {
        {150000, 5, "1.50000"},
        {100000, 5, "1"},
        {12345, 5, "0.12345"},
        {2500000, 5, "25"},
        {2500000, 19, "2500000"},
        {-2500000, 19, "-2500000"},
        {5, 5, "0.00005"},
        {0, 5, "0"},
        {-150000, 5, "-1.50000"},
        {123456789012, 2, "1234567890.12"},
        {42, 0, "42"},
        {1500000000000000000, 18, "1.500000000000000000"},
    };
    for (const Row& row : rows) {
        CCurrencyExchangeRateInfo rate;
        rate.er = row.er;
        rate.prec = row.prec;
        EXPECT_EQ(formatExchangeRate(rate), row.text) << row.er << " prec " << row.prec;
    }
}

} // namespace
