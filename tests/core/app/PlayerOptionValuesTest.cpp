#include "core/app/PlayerOptionValues.h"

#include "base/errors/Exception.h"

#include <gtest/gtest.h>

#include <string>

using namespace Vivor::cc;
using qal::base::CStringUtf8;

namespace playeroptionvaluestest {
namespace {

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

TEST(PlayerOptionValuesTest, Flags)
{
    const struct
    {
        const char* text;
        bool value;
    } rows[] = {{"1", true}, {" \t1\r\n", true}, {"0", false}, {"true", false}, {"", false}, {"11", false},
                {"1 1", false}};
    for (const auto& row : rows)
        EXPECT_EQ(readOptionFlag(row.text), row.value) << '"' << row.text << '"';
}

TEST(PlayerOptionValuesTest, ColourTexts)
{
    // Red is the lowest byte, alpha the highest.
    EXPECT_EQ(str(optionColorText(0xFF302010u, false)), "#102030");
    EXPECT_EQ(str(optionColorText(0x800000FFu, true)), "#80FF0000");
    EXPECT_EQ(str(optionColorText(0x0000000Au, true)), "#000A0000");

    const struct
    {
        const char* text;
        std::uint32_t color;
    } rows[] = {
        {"#102030", 0xFF302010u},
        {" #102030 ", 0xFF302010u},
        {"#abcdef", 0xFFEFCDABu},
        {"#80FF0000", 0x800000FFu},
        {"#1020", 0},      // another length starting with "#"
        {"#1020304", 0},
        {"", 0},
        {"FF00", 0xFF00u}, // without "#": one hexadecimal number
    };
    for (const auto& row : rows) {
        if (row.text[0] == '\0') {
            EXPECT_THROW(readOptionColor(row.text), qal::base::EConversionException);
            continue;
        }
        EXPECT_EQ(readOptionColor(row.text), row.color) << row.text;
    }
    for (const char* bad : {"#1G2030", "#-10203", "red", "#80FF00 0"})
        EXPECT_THROW(readOptionColor(bad), qal::base::EConversionException) << bad;
}

TEST(PlayerOptionValuesTest, PlayerIdLists)
{
    EXPECT_EQ(str(playerIdListText({12, 345})), "12,345");
    EXPECT_EQ(str(playerIdListText({})), "");
    EXPECT_EQ(readPlayerIdList("12,,345,"), (std::vector<std::uint32_t>{12, 345}));
    EXPECT_EQ(readPlayerIdList("1,x,2"), (std::vector<std::uint32_t>{1})) << "the list ends at a bad part";
    EXPECT_EQ(str(perPlayerSettingsKey(1234, "QuickSeatingEnabled")), "PlayerSpecificOptions/1234/QuickSeatingEnabled");
}

} // namespace
} // namespace playeroptionvaluestest
