#include "protocol/text/PercentText.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

TEST(PercentText, FixedNotationWithAtLeastOneDecimal)
{
    struct SRow
    {
        int precision;
        double fraction;
        const char* text;
    };
    const SRow rows[] = {
        {1, 0.1234, "12.3"}, {2, 0.5, "50.00"}, {0, 0.5, "50.0"}, {-4, 0.25, "25.0"},
        {1, 0.125, "12.5"},  {1, -0.5, "-50.0"}, {3, 1.0, "100.000"}, {1, 0.0, "0.0"},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(Vivor::percentText(row.precision, row.fraction), row.text) << row.fraction;
    EXPECT_EQ(Vivor::percentToText(0.25, 1), "25.0");
}

TEST(PercentText, ParsesPercentages)
{
    struct SRow
    {
        const char* text;
        double fraction;
    };
    const SRow rows[] = {{"12.5", 0.125}, {"", 0.0}, {"  7", 0.07}, {"+50", 0.5}, {"-25", -0.25}, {"12.5%", 0.125}};
    for (const SRow& row : rows)
        EXPECT_DOUBLE_EQ(Vivor::parsePercent(row.text), row.fraction) << row.text;
    EXPECT_DOUBLE_EQ(Vivor::percentFromText("33.3"), 0.333);
}

TEST(PercentText, RefusesTextsThatAreNoNumber)
{
    for (const char* text : {"abc", " ", "+-5", "%"}) {
        try {
            Vivor::parsePercent(text);
            ADD_FAILURE() << text;
        } catch (const qal::base::EConversionException& e) {
            EXPECT_EQ(std::string(e.what()), std::string("percentFromText: not a number: ") + text);
        }
    }
    EXPECT_THROW(Vivor::parsePercent("1e999"), qal::base::EConversionException);
}

TEST(PercentText, Ratios)
{
    EXPECT_EQ(Vivor::ratioPercentText(1, 3), "33.3");
    EXPECT_EQ(Vivor::ratioPercentText(5, 0), "0.0");
    EXPECT_EQ(Vivor::ratioPercentText(0, 7), "0.0");
    EXPECT_EQ(Vivor::ratioPercentText(7, 7), "100.0");
}

// A program that switches to a locale with a decimal comma (as a GUI does at
// start-up) still writes and reads the point form the peers expect.
TEST(PercentText, IgnoresTheProgramsLocale)
{
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    std::locale german;
    try {
        german = std::locale("de_DE.UTF-8");
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no German locale installed";
    }
    // Sets the C library's locale as well.
    const std::locale previousGlobal = std::locale::global(german);
    ASSERT_EQ(std::localeconv()->decimal_point, std::string(","));
    const std::string written = Vivor::percentText(1, 0.1234).c_str();
    const double read = Vivor::parsePercent("12.5");
    std::locale::global(previousGlobal);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(written, "12.3");
    EXPECT_DOUBLE_EQ(read, 0.125);
}

} // namespace
