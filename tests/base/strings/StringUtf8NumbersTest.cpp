#include "base/errors/Exception.h"
#include "base/strings/StringUtf8.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

using qal::base::CStringUtf8;

namespace {

// Runs a parse expected to fail and returns the exception's text.
std::string parseError(const std::function<void()>& parse)
{
    try {
        parse();
    } catch (const qal::base::EConversionException& e) {
        return e.what();
    }
    return "no exception";
}

struct ParseCase
{
    const char* text;
    int radix;
    std::int64_t expected; // ignored when error is set
    const char* error;     // the tail of the message, or nullptr
};

TEST(StringUtf8Numbers, ToInt32)
{
    const ParseCase cases[] = {
        {"42", 10, 42, nullptr},
        {" 42", 10, 42, nullptr},
        {"+7", 10, 7, nullptr},
        {"-2147483648", 10, std::numeric_limits<std::int32_t>::min(), nullptr},
        {"2147483647", 10, std::numeric_limits<std::int32_t>::max(), nullptr},
        {"0x1F", 16, 31, nullptr},
        {"ff", 16, 255, nullptr},
        {"z", 36, 35, nullptr},
        {"101", 2, 5, nullptr},
        {"2147483648", 10, 0, "overflow"},
        {"-2147483649", 10, 0, "overflow"},
        {"99999999999999999999", 10, 0, "overflow"},
        {"42 ", 10, 0, "has bad format"},
        {"", 10, 0, "has bad format"},
        {"12a", 10, 0, "has bad format"},
        {"-", 10, 0, "has bad format"},
        {"2", 2, 0, "has bad format"},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.text);
        const CStringUtf8 text(c.text);
        if (c.error) {
            EXPECT_EQ(parseError([&] { text.toInt32(c.radix); }),
                      std::string("CStringUtf8 conversion to int32: '") + c.text + "' " + c.error);
        } else {
            EXPECT_EQ(text.toInt32(c.radix), c.expected);
        }
    }
}

TEST(StringUtf8Numbers, ToInt64)
{
    EXPECT_EQ(CStringUtf8("-9223372036854775808").toInt64(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(CStringUtf8("7fffffffffffffff").toInt64(16), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(parseError([] { CStringUtf8("9223372036854775808").toInt64(); }),
              "CStringUtf8 conversion to int64: '9223372036854775808' overflow");
    EXPECT_EQ(parseError([] { CStringUtf8("1.5").toInt64(); }), "CStringUtf8 conversion to int64: '1.5' has bad format");
}

TEST(StringUtf8Numbers, ToUnsigned)
{
    EXPECT_EQ(CStringUtf8("FF").toUInt32(16), 255u);
    EXPECT_EQ(CStringUtf8("4294967295").toUInt32(), 4294967295u);
    EXPECT_EQ(CStringUtf8("\t 5").toUInt32(), 5u);
    EXPECT_EQ(parseError([] { CStringUtf8("-1").toUInt32(); }), "CStringUtf8 conversion to uint32: '-1' has bad format");
    EXPECT_EQ(parseError([] { CStringUtf8(" \n-0").toUInt32(); }),
              "CStringUtf8 conversion to uint32: ' \n-0' has bad format");
    EXPECT_EQ(parseError([] { CStringUtf8("4294967296").toUInt32(); }),
              "CStringUtf8 conversion to uint32: '4294967296' overflow");
    EXPECT_EQ(parseError([] { CStringUtf8("").toUInt32(); }), "CStringUtf8 conversion to uint32: '' has bad format");

    EXPECT_EQ(CStringUtf8("-1").toUInt64(), 18446744073709551615ull);
    EXPECT_EQ(CStringUtf8("18446744073709551615").toUInt64(), 18446744073709551615ull);
    EXPECT_EQ(parseError([] { CStringUtf8("18446744073709551616").toUInt64(); }),
              "CStringUtf8 conversion to uint64: '18446744073709551616' overflow");
    EXPECT_EQ(parseError([] { CStringUtf8("1 ").toUInt64(); }), "CStringUtf8 conversion to uint64: '1 ' has bad format");
}

TEST(StringUtf8Numbers, ToFloat)
{
    EXPECT_DOUBLE_EQ(CStringUtf8("0.1").toFloat(), 0.1);
    EXPECT_DOUBLE_EQ(CStringUtf8(" -2.5e3").toFloat(), -2500.0);
    EXPECT_EQ(CStringUtf8("1e-400").toFloat(), 0.0);
    EXPECT_GT(CStringUtf8("4e-320").toFloat(), 0.0); // a denormal is accepted
    EXPECT_TRUE(std::isinf(CStringUtf8("inf").toFloat()));
    EXPECT_EQ(parseError([] { CStringUtf8("1e400").toFloat(); }), "CStringUtf8 conversion to float: '1e400' overflow");
    EXPECT_EQ(parseError([] { CStringUtf8("0,5").toFloat(); }), "CStringUtf8 conversion to float: '0,5' has bad format");
    EXPECT_EQ(parseError([] { CStringUtf8("").toFloat(); }), "CStringUtf8 conversion to float: '' has bad format");
}

TEST(StringUtf8Numbers, EmbeddedNulIsBadFormat)
{
    const CStringUtf8 text("12\0" "3", 4);
    EXPECT_EQ(parseError([&] { text.toInt32(); }).substr(0, 34), "CStringUtf8 conversion to int32: '");
}

TEST(StringUtf8Numbers, IntegerFormatting)
{
    struct Case
    {
        CStringUtf8 actual;
        const char* expected;
    };
    const Case cases[] = {
        {CStringUtf8::fromInt32(0), "0"},
        {CStringUtf8::fromInt32(-42), "-42"},
        {CStringUtf8::fromInt32(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
        {CStringUtf8::fromInt32(-255, 16), "-FF"},
        {CStringUtf8::fromInt64(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
        {CStringUtf8::fromInt64(35, 36), "Z"},
        {CStringUtf8::fromUInt32(4294967295u), "4294967295"},
        {CStringUtf8::fromUInt32(5, 2), "101"},
        {CStringUtf8::fromUInt64(255, 16), "FF"},
        {CStringUtf8::fromUInt64(std::numeric_limits<std::uint64_t>::max(), 2), nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected ? c.expected : std::string(64, '1').c_str());
    }
    for (const int radix : {1, 37, 0, -10}) {
        try {
            CStringUtf8::fromInt32(1, radix);
            FAIL() << "no exception for radix " << radix;
        } catch (const qal::base::EInvalidArgument& e) {
            EXPECT_STREQ(e.what(), "CStringUtf8::from*: radix should be in range [2-36]");
        }
        EXPECT_THROW(CStringUtf8::fromUInt64(1, radix), qal::base::EInvalidArgument);
    }
}

TEST(StringUtf8Numbers, DoubleFormatting)
{
    EXPECT_EQ(CStringUtf8::fromDouble(0.1), "0.1");
    EXPECT_EQ(CStringUtf8::fromDouble(1.0 / 3.0), "0.3333333333333");
    EXPECT_EQ(CStringUtf8::fromDouble(1e20), "1e+20");
    EXPECT_EQ(CStringUtf8::fromDouble(-2.5), "-2.5");
    EXPECT_EQ(CStringUtf8::fromDouble(std::numeric_limits<double>::infinity()), "inf");
    EXPECT_EQ(CStringUtf8::fromDouble(1.0 / 3.0, -1), "0.333333");
    EXPECT_EQ(CStringUtf8::fromDouble(1.0 / 3.0, 2), "0.33");
    EXPECT_EQ(CStringUtf8::fromDouble(2.0, 0), "2");
    // A precision whose text passes the usual 60-byte buffer still gives the whole text.
    const CStringUtf8 wide = CStringUtf8::fromDouble(1e300, 100);
    char expected[200];
    std::snprintf(expected, sizeof expected, "%0.*g", 100, 1e300);
    EXPECT_EQ(wide.size(), 106u); // "1." and 99 digits and "e+300"
    EXPECT_EQ(wide, expected);
}

// Number texts must not follow the process locale, which the GUI sets from the environment.
class StringUtf8NumbersInCommaLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
            GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
        }
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(StringUtf8NumbersInCommaLocale, UsesThePointDecimal)
{
    char probe[16];
    std::snprintf(probe, sizeof probe, "%g", 0.5);
    ASSERT_STREQ(probe, "0,5"); // the locale really is in force
    EXPECT_EQ(CStringUtf8("0.1").toFloat(), 0.1);
    EXPECT_EQ(CStringUtf8::fromDouble(0.1), "0.1");
    EXPECT_EQ(CStringUtf8::fromDouble(1234.5, -1), "1234.5");
    EXPECT_THROW(CStringUtf8("0,1").toFloat(), qal::base::EConversionException);
    EXPECT_EQ(CStringUtf8("1234").toInt32(), 1234);
}

} // namespace
