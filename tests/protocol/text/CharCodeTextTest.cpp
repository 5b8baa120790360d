#include "protocol/text/CharCodeText.h"

#include <gtest/gtest.h>

namespace {

using Vivor::charCodeText;

// A byte of 0x80 or more is no character by itself: a log text of a received
// code must not throw on it, so it shows as the byte's unsigned value.
TEST(CharCodeText, PrintsTheCharacterZeroAsBackslashZeroAndHighBytesAsNumbers)
{
    struct SRow
    {
        int code;
        const char* text;
    };
    const SRow rows[] = {
        {'_', "_"},
        {'T', "T"},
        {1, "\x01"},
        {127, "\x7F"},
        {0, "\\0"},
        {0x80, "128"},
        {0xFF, "255"},
        {-1, "255"},  // a byte 0xFF read sign-extended
        {-56, "200"}, // 0xC8 read sign-extended
        {0x141, "A"}, // only the low byte travels and counts
    };
    for (const SRow& row : rows)
        EXPECT_EQ(charCodeText(row.code), row.text) << row.code;
}

TEST(CharCodeText, AppendsToAnExistingText)
{
    qal::base::CStringUtf8 text("mt=");
    Vivor::appendCharCode(text, -56);
    text.append(", gt=");
    Vivor::appendCharCode(text, 'H');
    EXPECT_EQ(text, "mt=200, gt=H");
}

} // namespace
