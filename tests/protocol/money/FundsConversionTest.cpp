#include "TableCurrencySource.h"

#include "protocol/money/CurrencySource.h"
#include "protocol/money/FundsConversion.h"
#include "protocol/money/FundsText.h"
#include "protocol/money/MoneyTypes.h"

#include <gtest/gtest.h>

#include <utility>

using namespace Vivor;
using testsupport::CTableCurrencySource;

namespace {

class FundsConversion : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_source.addCurrency('E', 2, "%1 EUR"); // precision 2
        m_source.addCurrency('R', 0);           // precision 0
        m_source.addCurrency('D', 2);
        m_source.addCurrency('B', 8);
        m_source.addRate('E', 'R', 150000);     // 1 E is 1.5 R
        m_source.addRate('E', 'D', 150000);
        m_source.addRate('R', 'E', 250000, 6);  // 1 R is 0.25 E
        m_source.addRate('D', 'B', 12345, 20);  // a rate precision beyond 18 counts as 10^0
        setCurrencyInfoSource(&m_source);
    }

    void TearDown() override { resetCurrencyInfoSource(); }

    CTableCurrencySource m_source;
};

TEST(FundsWithoutSource, ShowsPlainNumbersAndNeverConverts)
{
    EXPECT_EQ(formatFunds(1234, 'R', true, true, false, 'X'), "1234");
    long long converted = 99;
    EXPECT_FALSE(convertFunds(100, 'E', 'R', false, converted));
    EXPECT_EQ(converted, 99);
    EXPECT_EQ(toMinorUnits('E', 12.5), 12.5);
    CCurrencyInfo info;
    EXPECT_FALSE(resolveCurrencyInfo(info, 'E'));
}

TEST_F(FundsConversion, ConvertAcrossPrecisionsAndRates)
{
    struct SRow
    {
        long long amount;
        std::int32_t from;
        std::int32_t to;
        bool inverse;
        long long expected;
    };
    const SRow rows[] = {
        {150, 'E', 'R', false, 2},        // 1.50 E = 2.25 R, cut to whole R by rounding: 2
        {167, 'E', 'R', false, 3},        // 2.505 R
        {100, 'E', 'D', false, 150},      // same precision
        {-150, 'E', 'D', false, -225},    // a negative amount
        {-1, 'E', 'D', false, -1},        // -1.5 rounds up to -1
        {3, 'R', 'E', false, 75},         // 3 R = 0.75 E = 75 minor units
        {225, 'R', 'E', true, 15000},     // inverse: the rate is asked E to R and divided by
        {1, 'D', 'B', false, 12345000000}, // 10^p counted as 1: factor 12345, precision 2 -> 8
    };
    for (const SRow& row : rows) {
        long long converted = 0;
        EXPECT_TRUE(convertFunds(row.amount, row.from, row.to, row.inverse, converted)) << row.amount;
        EXPECT_EQ(converted, row.expected) << row.amount << " " << char(row.from) << "->" << char(row.to);
    }
    m_source.m_rateQueries.clear();
    long long converted = 0;
    ASSERT_TRUE(convertFunds(225, 'R', 'E', true, converted));
    ASSERT_EQ(m_source.m_rateQueries.size(), 1u);
    EXPECT_EQ(m_source.m_rateQueries[0], std::make_pair(std::int32_t('E'), std::int32_t('R')));
}

TEST_F(FundsConversion, MissingRecordOrRateLeavesTheOutputAlone)
{
    long long converted = 42;
    EXPECT_FALSE(convertFunds(100, 'E', 'Q', false, converted)); // no currency Q
    EXPECT_FALSE(convertFunds(100, 'D', 'E', false, converted)); // no rate D -> E
    EXPECT_FALSE(convertFunds(100, 'E', 'B', false, converted)); // no rate E -> B
    EXPECT_FALSE(convertFunds(100, 'D', 'R', true, converted));  // inverse: no rate R -> D
    EXPECT_EQ(converted, 42);
}

TEST_F(FundsConversion, FormatFundsConvertsOnlyWhenAskedAndPossible)
{
    struct SRow
    {
        long long amount;
        std::int32_t type;
        std::int32_t target;
        const char* text;
    };
    const SRow rows[] = {
        {123456, 'E', kNoMoneyType, "1,234.56 EUR"},
        {150, 'E', 'R', "2"},             // converted, shown in R
        {150, 'E', 'E', "1.50 EUR"},      // same type
        {150, 'E', 'Q', "1.50 EUR"},      // unknown target: shown unconverted
        {150, 'T', 'R', "150"},           // tournament chips are never converted
        {150, 'Q', kNoMoneyType, "150"},  // unknown currency: default record
    };
    for (const SRow& row : rows)
        EXPECT_EQ(formatFunds(row.amount, row.type, true, true, false, row.target), row.text)
            << row.amount << " " << char(row.type) << "->" << char(row.target);
    EXPECT_EQ(formatFunds(5, 'E', false, false, false, kNoMoneyType), ".05");
}

TEST_F(FundsConversion, PlainAndPaddedTexts)
{
    EXPECT_EQ(formatFundsPlain(123400, 'E', kNoMoneyType), "1234.00");
    EXPECT_EQ(formatFundsPlain(150, 'E', 'R'), "2."); // the fraction always: the separator alone at precision 0
    EXPECT_EQ(formatFundsPadded(150, 'E', 12), "    1.50 EUR");
    EXPECT_EQ(formatFundsPadded(150, 'E', 3), "1.50 EUR");
}

TEST_F(FundsConversion, ConvertOrKeep)
{
    std::int32_t target = 'R';
    EXPECT_EQ(convertFundsOrKeep(150, 'T', target), 150);
    EXPECT_EQ(target, 'T');
    target = kNoMoneyType;
    EXPECT_EQ(convertFundsOrKeep(150, 'E', target), 150);
    EXPECT_EQ(target, 'E');
    target = 'R';
    EXPECT_EQ(convertFundsOrKeep(150, 'E', target), 2);
    EXPECT_EQ(target, 'R');
}

TEST_F(FundsConversion, MinorUnits)
{
    EXPECT_EQ(toMinorUnits('T', 12.5), 12.5);
    EXPECT_EQ(toMinorUnits('E', 12.5), 1250.0);
    EXPECT_EQ(fromMinorUnits('E', 1250.0), 12.5);
    EXPECT_EQ(toMinorUnits('Q', 12.5), 12.5);
}

TEST_F(FundsConversion, ShiftPrecision)
{
    struct SRow
    {
        long long amount;
        std::uint64_t from;
        std::uint64_t to;
        std::uint64_t extraFrom;
        std::uint64_t extraTo;
        long long shifted;
    };
    const SRow rows[] = {
        {12345, 2, 0, 0, 0, 123}, {-12345, 2, 0, 0, 0, -123}, {5, 0, 2, 0, 0, 500},
        {5, 0, 0, 0, 2, 500},     {12345, 0, 0, 2, 0, 123},   {7, 0, 20, 0, 0, 7},
    };
    for (const SRow& row : rows) {
        long long shifted = 0;
        EXPECT_TRUE(shiftPrecision(row.amount, row.from, row.to, shifted, row.extraFrom, row.extraTo));
        EXPECT_EQ(shifted, row.shifted) << row.amount;
    }
    long long shifted = 0;
    EXPECT_TRUE(shiftPrecisionByType(12345, 'E', 'R', shifted));
    EXPECT_EQ(shifted, 123);
    shifted = 9;
    EXPECT_FALSE(shiftPrecisionByType(12345, 'E', 'Q', shifted));
    EXPECT_EQ(shifted, 9);
}

TEST_F(FundsConversion, ConvertAtInverseRate)
{
    long long converted = 0;
    EXPECT_TRUE(convertAtInverseRate(300, 2, 2, 150000, 5, converted));
    EXPECT_EQ(converted, 200);
    EXPECT_TRUE(convertAtInverseRate(300, 2, 0, 150000, 5, converted));
    EXPECT_EQ(converted, 2);

    // The rate is asked in the forward order, source to target.
    m_source.m_rateQueries.clear();
    EXPECT_TRUE(convertFundsAtInverseRate('E', 300, 'D', converted));
    EXPECT_EQ(converted, 200);
    EXPECT_EQ(m_source.m_rateQueries.at(0), std::make_pair(std::int32_t('E'), std::int32_t('D')));
    converted = 5;
    EXPECT_FALSE(convertFundsAtInverseRate('D', 300, 'E', converted));
    EXPECT_EQ(converted, 5);
}

TEST_F(FundsConversion, TheFirstInstalledSourceStays)
{
    CTableCurrencySource other;
    setCurrencyInfoSource(&other);
    CCurrencyInfo info;
    EXPECT_TRUE(resolveCurrencyInfo(info, 'E'));
    EXPECT_EQ(info.prec, 2);
    CCurrencyExchangeRateInfo rate;
    EXPECT_TRUE(resolveExchangeRate(rate, 'E', 'R'));
    EXPECT_EQ(rate.er, 150000);
    resetCurrencyInfoSource();
    EXPECT_FALSE(resolveCurrencyInfo(info, 'E'));
}

} // namespace
