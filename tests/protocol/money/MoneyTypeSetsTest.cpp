#include "protocol/money/MoneyTypeSets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

TEST(MoneyTypeSets, TheSixtyOneCodesInTheirOrder)
{
    const std::vector<std::int32_t>& codes = Vivor::allMoneyTypes();
    ASSERT_EQ(codes.size(), 61u);
    EXPECT_EQ(codes[0], '_');
    EXPECT_EQ(codes[1], 'T');
    // The codes of "mt.money-01", "mt.money-17", "mt.money-35" and "mt.money-59".
    EXPECT_EQ(codes[2], 'R');
    EXPECT_EQ(codes[18], 'P');
    EXPECT_EQ(codes[36], '0');
    EXPECT_EQ(codes[60], '~');
    EXPECT_EQ(std::set<std::int32_t>(codes.begin(), codes.end()).size(), 61u);

    int moneyTypes = 0;
    int currencies = 0;
    for (std::int32_t code = -300; code < 600; ++code) {
        const bool listed = std::find(codes.begin(), codes.end(), code) != codes.end();
        EXPECT_EQ(Vivor::isMoneyType(code), listed) << code;
        moneyTypes += Vivor::isMoneyType(code);
        currencies += Vivor::isCurrencyMoneyType(code);
        if (Vivor::isCurrencyMoneyType(code)) {
            EXPECT_TRUE(Vivor::isMoneyType(code)) << code;
        }
    }
    EXPECT_EQ(moneyTypes, 61);
    EXPECT_EQ(currencies, 59);
    EXPECT_TRUE(Vivor::isMoneyType('_'));
    EXPECT_FALSE(Vivor::isCurrencyMoneyType('_'));
    EXPECT_FALSE(Vivor::isCurrencyMoneyType('T'));
    EXPECT_TRUE(Vivor::isCurrencyMoneyType('R'));
}

TEST(MoneyTypeSets, MoneyTypeFromText)
{
    struct SRow
    {
        const char* text;
        std::int32_t moneyType;
    };
    const SRow rows[] = {
        {"", '_'}, {"T", 'T'}, {"R", 'R'}, {"~x", '~'}, {"aR", '_'}, {" R", '_'}, {"\xC3\xA9", '_'}, {"_", '_'},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(Vivor::moneyTypeFromText(row.text), row.moneyType) << row.text;
}

} // namespace
