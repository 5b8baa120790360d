#include "base/errors/Exception.h"
#include "base/format/FormatText.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

using namespace qal::base;

TEST(FormatText, PlaceholderRules)
{
    const CStringUtf8 a("alpha"), b("beta");
    struct Case {
        const char* tmpl;
        const char* expected;
    } const cases[] = {
        {"%1 and %2", "alpha and beta"},
        {"%2-%1-%2", "beta-alpha-beta"},
        {"100%", "100"},
        {"100%%", "100%"},
        {"a% b", "a b"},
        {"%10", "alpha0"},
        {"%3%9", "39"},
        {"%x", "x"},
        {"", ""},
        {"%1\xc3\xa9%\xc3\xa9", "alpha\xc3\xa9\xc3\xa9"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatText(CStringUtf8(c.tmpl), a, b), c.expected) << c.tmpl;
}

TEST(FormatText, ArgumentTexts)
{
    EXPECT_EQ(formatText("[%1]", -5), "[-5]");
    EXPECT_EQ(formatText("[%1]", INT32_MIN), "[-2147483648]");
    EXPECT_EQ(formatText("[%1]", UINT32_MAX), "[4294967295]");
    EXPECT_EQ(formatText("[%1]", INT64_MIN), "[-9223372036854775808]");
    EXPECT_EQ(formatText("[%1]", UINT64_MAX), "[18446744073709551615]");
    EXPECT_EQ(formatText("[%1]", 'x'), "[x]");
    EXPECT_EQ(formatText("[%1]", '\0'), "[\\0]");
    EXPECT_EQ(formatText("[%1]", "plain"), "[plain]");
    EXPECT_EQ(formatText("/img[name=%1]", CStringUtf8("close")), "/img[name=close]");
    EXPECT_EQ(formatText("%1%2%3%4%5", "a", "b", "c", "d", "e"), "abcde");
    EXPECT_EQ(formatText("Vector size too long: write %1 of %2", 10001u, 10000u),
              "Vector size too long: write 10001 of 10000");
}

TEST(FormatText, HighCharThrowsOnlyWhenItsPlaceholderIsUsed)
{
    const char high = static_cast<char>(0xC8);
    EXPECT_THROW(formatText("%1", high), EAnsiEncodingException);
    EXPECT_EQ(formatText("%2", high, 7), "7");
}

TEST(FormatText, ResultIsSizedExactly)
{
    const CStringUtf8 shortText = formatText("%1", 1);
    EXPECT_TRUE(shortText.isInline());
    const CStringUtf8 longText = formatText("%1%1%1", CStringUtf8("0123456789"));
    EXPECT_EQ(longText.capacity(), longText.size() + 1);
}
