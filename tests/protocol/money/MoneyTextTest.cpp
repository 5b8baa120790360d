#include "protocol/money/CurrencyInfo.h"
#include "protocol/money/MoneyText.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Vivor;
using qal::base::CStringUtf8;

namespace {

// prec 2, precShow 2, "." and "," with grouping 'A' unless a row says otherwise.
CCurrencyInfo euroLike()
{
    CCurrencyInfo currency;
    currency.prec = 2;
    currency.precShow = 2;
    currency.decimalSep = ".";
    currency.digitGroupSep = ",";
    currency.digitGroupType = 'A';
    return currency;
}

TEST(MoneyText, WorkedExamples)
{
    struct SRow
    {
        long long amount;
        const char* text;
        void (*adjust)(CCurrencyInfo&);
        bool applyFormat = false;
        bool showLeadingZero = true;
        bool showZeroFraction = false;
        const char* thousands = "";
    };
    auto none = [](CCurrencyInfo&) {};
    auto eur = [](CCurrencyInfo& c) { c.format = "%1 EUR"; };
    const SRow rows[] = {
        {123456, "1,234.56", none},
        {123456, "1,234.56 EUR", eur, true},
        {-5, "-0.05", none},
        {-5, "-.05", none, false, false},
        {100, "1", none},
        {100, "1.00", none, false, true, true},
        {0, "0", none},
        {123456789, "1234,567.89", [](CCurrencyInfo& c) { c.digitGroupType = 'B'; }},
        {123456789, "12,34,567.89", [](CCurrencyInfo& c) { c.digitGroupType = 'C'; }},
        {123456789, "1234567.89", [](CCurrencyInfo& c) { c.digitGroupType = '_'; }},
        {12345, "123", [](CCurrencyInfo& c) { c.precShow = 0; }},
        {12345, "123.", [](CCurrencyInfo& c) { c.precShow = 0; }, false, true, true},
        {12345, "1.23", [](CCurrencyInfo& c) { c.prec = 4; }},
        {10099, "1", [](CCurrencyInfo& c) { c.prec = 4; }},
        {1234, "12.3400", [](CCurrencyInfo& c) { c.precShow = 4; }},
        {5, "5.00", [](CCurrencyInfo& c) { c.prec = 0; }, false, true, true},
        {123456, "1.2K", none, false, true, false, "%1K"},
        {190000, "1.9K", none, false, true, false, "%1K"},
        {194999, "2K", none, false, true, false, "%1K"},
        {99949, "999.49", none, false, true, false, "%1K"},
        {99960, "1K", none, false, true, false, "%1K"},
        {123456789, "1,234.6K", none, false, true, false, "%1K"},
        {-250000, "-2.5K EUR", eur, true, true, false, "%1K"},
        // A fraction cut to zero shows no separator unless asked to.
        {10001, "1", [](CCurrencyInfo& c) { c.prec = 4; }},
        {10001, "1.00", [](CCurrencyInfo& c) { c.prec = 4; }, false, true, true},
        {7, "0.07", none},
        {-123456, "-1,234.56", none},
    };
    for (const SRow& row : rows) {
        CCurrencyInfo currency = euroLike();
        row.adjust(currency);
        EXPECT_EQ(formatMoneyText(currency, row.amount, row.applyFormat, row.showLeadingZero, row.showZeroFraction,
                                  row.thousands),
                  row.text)
            << row.amount;
    }
}

TEST(MoneyText, DefaultCurrencyWritesThePlainNumber)
{
    const CCurrencyInfo plain;
    EXPECT_EQ(formatMoneyText(plain, 1234, true, true, false, ""), "1234");
    EXPECT_EQ(formatMoneyText(plain, -7, true, true, true, ""), "-7.");
}

TEST(MoneyText, TheMostNegativeAmountHasAText)
{
    CCurrencyInfo currency = euroLike();
    EXPECT_EQ(formatMoneyText(currency, std::numeric_limits<long long>::min(), false, true, false, ""),
              "-92,233,720,368,547,758.08");
}

TEST(MoneyText, GroupDigits)
{
    struct SRow
    {
        const char* text;
        char type;
        const char* grouped;
    };
    const SRow rows[] = {
        {"-1234567.89", 'A', "-1,234,567.89"},
        {"-1234567.89", 'B', "-1234,567.89"},
        {"-1234567.89", 'C', "-12,34,567.89"},
        {"-1234567.89", '_', "-1234567.89"},
        {"123", 'A', "123"},
        {"123", 'B', "123"},
        {"123", 'C', "123"},
        {"1234", 'C', "1,234"},
        {"12345678", 'C', "1,23,45,678"},
        {"123456", 'A', "123,456"},
        {"no digits", 'A', "no digits"},
        {"", 'A', ""},
        {"\xE2\x82\xAC 12345 and 67890", 'A', "\xE2\x82\xAC 12,345 and 67890"}, // only the first run
    };
    for (const SRow& row : rows)
        EXPECT_EQ(groupDigits(row.text, ",", row.type), row.grouped) << row.text << " " << row.type;
    EXPECT_EQ(groupDigits("1234567", "\xC2\xA0", 'A'), "1\xC2\xA0" "234\xC2\xA0" "567");
}

TEST(MoneyText, RoundHalfUp)
{
    struct SRow
    {
        double value;
        long long rounded;
    };
    const SRow rows[] = {
        {2.5, 3},   {2.4999, 2}, {-2.0, -2}, {-2.5, -2}, {-2.7, -3}, {0.49999999999999994, 0},
        {0.0, 0},   {9.5, 10},   {-0.5, 0},  {1e300, std::numeric_limits<long long>::max()},
        {-1e300, std::numeric_limits<long long>::min()},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(roundHalfUp(row.value), row.rounded) << row.value;
    EXPECT_EQ(roundHalfUp(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(MoneyText, PrecisionHelpers)
{
    EXPECT_EQ(powerOfTen(0), 1);
    EXPECT_EQ(powerOfTen(18), 1000000000000000000LL);
    EXPECT_EQ(powerOfTen(19), 1);
    EXPECT_EQ(powerOfTen(-1), 1);
    EXPECT_EQ(CCurrencyInfo::clampPrecision(18), 18);
    EXPECT_EQ(CCurrencyInfo::clampPrecision(19), 0);
    EXPECT_EQ(CCurrencyInfo::clampPrecision(-1), 0);
    EXPECT_EQ(precisionOfMultiplier(1000), 3);
    EXPECT_EQ(precisionOfMultiplier(1001), 19);
    EXPECT_EQ(precisionOfMultiplier(1), 0);

    CCurrencyInfo currency;
    currency.prec = 4;
    currency.precShow = 2;
    EXPECT_EQ(currency.multiplier(), 10000);
    EXPECT_EQ(currency.toShownPrecision(2345), 23);
    EXPECT_EQ(currency.toShownPrecision(-2399), -23);
    currency.prec = 1;
    EXPECT_EQ(currency.toShownPrecision(5), 50);
    currency.prec = 25;
    EXPECT_EQ(currency.multiplier(), 1);

    currency.precShow = 4;
    EXPECT_STREQ(currency.fractionLeadingZeros(0), "0000");
    EXPECT_STREQ(currency.fractionLeadingZeros(5), "000");
    EXPECT_STREQ(currency.fractionLeadingZeros(1234), "");
    EXPECT_STREQ(currency.fractionLeadingZeros(123456), "");
}

} // namespace
