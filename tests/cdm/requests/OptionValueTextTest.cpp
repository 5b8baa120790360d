#include "cdm/session/OptionValueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using qal::base::CStringUtf8;
using Vivor::cdm::optionValueText;

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

struct CValueCase
{
    CStringUtf8 text;
    const char* expected;
};

TEST(OptionValueText, EachKindInItsForm)
{
    const CValueCase cases[] = {
        {optionValueText(true), "1"},
        {optionValueText(false), "0"},
        {optionValueText(std::int32_t{-5}), "-5"},
        {optionValueText(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {optionValueText(std::uint32_t{4294967295u}), "4294967295"},
        {optionValueText(std::int64_t{-9223372036854775807LL - 1}), "-9223372036854775808"},
        {optionValueText(std::int64_t{1} << 40), "1099511627776"},
        {optionValueText(0.1), "0.1"},
        // At most 13 significant digits, no trailing zeros.
        {optionValueText(1.0 / 3.0), "0.3333333333333"},
        {optionValueText(2.0 / 3.0), "0.6666666666667"},
        {optionValueText(2.5), "2.5"},
        {optionValueText(100.0), "100"},
        {optionValueText(1e20), "1e+20"},
        {optionValueText(-0.000125), "-0.000125"},
    };
    for (const CValueCase& c : cases)
        EXPECT_EQ(str(c.text), c.expected);
}

TEST(OptionValueText, DoubleTextReadsBackWithinItsDigits)
{
    for (const double value : {0.1, 1.0 / 3.0, 123456.789, -42.0, 6.02214076e23}) {
        const double back = std::stod(str(optionValueText(value)));
        EXPECT_NEAR(back, value, std::fabs(value) * 1e-12) << value;
    }
}

} // namespace
