#include "base/errors/Exception.h"
#include "game/text/FoldText.h"
#include "game/text/TextHelpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using qal::base::CStringUtf8;

namespace {

std::string joined(const std::vector<CStringUtf8>& items)
{
    std::string text;
    for (const CStringUtf8& item : items)
        text += std::string("[") + item.c_str() + "]";
    return text;
}

// U+1F600, four bytes in UTF-8.
const char* const kEmoji = "\xF0\x9F\x98\x80";

TEST(TextHelpers, Crc32IsTheIeeeChecksum)
{
    const char digits[] = "123456789";
    EXPECT_EQ(Vivor::crc32(digits, 9), 0xCBF43926u);
    EXPECT_EQ(Vivor::crc32("a", 1), 0xE8B7BE43u);
    EXPECT_EQ(Vivor::crc32(digits, 0), 0u);
    EXPECT_EQ(Vivor::crc32(nullptr, 0), 0u);
}

TEST(TextHelpers, FlagsAndColours)
{
    EXPECT_EQ(Vivor::boolText(true), "1");
    EXPECT_EQ(Vivor::boolText(false), "0");
    EXPECT_EQ(Vivor::swapRedBlue(0x00112233u), 0xFF332211u);
    EXPECT_EQ(Vivor::swapRedBlue(0x80FF0000u), 0xFF0000FFu);
}

TEST(TextHelpers, SuffixBeforeExtension)
{
    struct SRow
    {
        const char* name;
        const char* suffix;
        const char* result;
    };
    const SRow rows[] = {
        {"a.b.png", "2x", "a.b.2x.png"}, {"noext", "2x", "noext.2x"}, {"a.png", "", "a.png"},
        {".hidden", "ru", ".ru.hidden"}, {"", "ru", ".ru"},           {"dir.d/file", "ru", "dir.ru.d/file"},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(Vivor::insertSuffixBeforeExtension(row.name, row.suffix), row.result) << row.name;
}

TEST(TextHelpers, SplitAndTrim)
{
    struct SRow
    {
        const char* text;
        qal::base::char32 separator;
        const char* items;
    };
    const SRow rows[] = {
        {"  a, b ,,c  ", ',', "[a][b][c]"},
        {" alone\t", ',', "[alone]"},
        {" \t\n ", ',', ""},
        {"", ',', ""},
        {",,", ',', ""},
        {"x;y;", ';', "[x][y]"},
        {"\xD0\xB0\xC2\xB7\xD0\xB1", 0xB7, "[\xD0\xB0][\xD0\xB1]"},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(joined(Vivor::splitAndTrim(row.text, row.separator)), row.items) << row.text;
}

TEST(TextHelpers, EscapeChars)
{
    EXPECT_EQ(Vivor::escapeChars("a.b*c", ".*"), "a\\.b\\*c");
    EXPECT_EQ(Vivor::escapeChars("plain", ".*"), "plain");
    EXPECT_EQ(Vivor::escapeChars("\xD0\xB0-\xD0\xB1", "\xD0\xB1"), "\xD0\xB0-\\\xD0\xB1");
    EXPECT_EQ(Vivor::escapeChars("", "."), "");
}

TEST(TextHelpers, FourByteCharacters)
{
    const CStringUtf8 withEmoji = CStringUtf8("a").append(kEmoji).append("b");
    EXPECT_TRUE(Vivor::hasFourByteChars(withEmoji));
    EXPECT_FALSE(Vivor::hasFourByteChars("\xD0\x96\xC3\xA9\xEF\xBF\xBF"));
    EXPECT_FALSE(Vivor::hasFourByteChars(""));
    EXPECT_EQ(Vivor::replaceFourByteChars(withEmoji), "a#b");
    EXPECT_EQ(Vivor::replaceFourByteChars("\xD0\x96x"), "\xD0\x96x");
    EXPECT_NO_THROW(Vivor::checkNoFourByteChars("\xD0\x96x"));
    try {
        Vivor::checkNoFourByteChars(withEmoji);
        ADD_FAILURE() << "an emoji passed";
    } catch (const Vivor::DataValidationException& e) {
        EXPECT_STREQ(e.what(), "4-byte char strings not avaliable");
    }
}

TEST(TextHelpers, MalformedUtf8IsRefused)
{
    // A lead byte whose continuation is missing, and a stray continuation byte.
    std::string bytes = "a\xD0";
    CStringUtf8 broken;
    broken.append(bytes.c_str());
    EXPECT_THROW(Vivor::hasFourByteChars(broken), qal::base::EUtf8EncodingException);
    EXPECT_THROW(Vivor::foldText(broken), qal::base::EUtf8EncodingException);
    EXPECT_THROW(Vivor::escapeChars(broken, "."), qal::base::EUtf8EncodingException);
}

TEST(TextHelpers, MaskText)
{
    struct SRow
    {
        const char* text;
        std::uint64_t start, count;
        const char* masked;
    };
    const SRow rows[] = {
        {"abcdef", 2, 3, "ab***f"},
        {"abcdef", 4, 10, "abcd**"},
        {"abcdef", 10, 3, "abcdef"},
        {"abcdef", 2, 0, "abcdef"},
        {"abcdef", 0, UINT64_MAX, "******"},
        {"", 0, 3, ""},
        {"\xD0\xB0\xD0\xB1\xD0\xB2", 1, 1, "\xD0\xB0*\xD0\xB2"},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(Vivor::maskText(row.text, row.start, row.count), row.masked) << row.text;
}

TEST(FoldText, CodePoints)
{
    struct SRow
    {
        std::uint32_t codePoint;
        std::uint32_t folded;
    };
    const SRow rows[] = {
        {0, 0},       {32, 32},       {'1', '1'},     {'@', '@'},     {'Q', 'Q'},     {'q', 'Q'},
        {'0', 'O'},   {'$', 'S'},     {'&', 'S'},     {'!', ' '},     {'%', ' '},     {'\'', ' '},
        {'/', ' '},   {':', ' '},     {'?', ' '},     {'[', ' '},     {'`', ' '},     {'{', ' '},
        {127, ' '},   {1, ' '},       {31, ' '},      {128, ' '},     {160, ' '},     {161, 'I'},
        {164, 164},   {166, 166},     {168, 168},     {169, 'C'},     {171, 171},     {174, 'R'},
        {191, 191},   {192, 'A'},     {198, 'A'},     {215, 'X'},     {222, 222},     {223, 'B'},
        {231, 'C'},   {247, 247},     {248, 'O'},     {254, 254},     {255, 'Y'},     {1025, 'E'},
        {1041, 1041}, {1047, '3'},    {1049, 1048},   {1063, '4'},    {1073, 1041},   {1080, 1048},
        {1081, 1048}, {1095, '4'},    {1096, 1064},   {1103, 1071},   {1104, 1104},   {1105, 'E'},
        {4095, 4095}, {4096, 4096},   {5000, 5000},   {0x1F600, 0x1F600},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(Vivor::foldCodePoint(row.codePoint), row.folded) << row.codePoint;
}

TEST(FoldText, Texts)
{
    EXPECT_EQ(Vivor::foldText("ab0$"), "ABOS");
    // Cyrillic look-alikes of "POKER" and accented Latin.
    EXPECT_EQ(Vivor::foldText("\xD1\x80\xD0\xBE\xD0\xBA\xD0\xB5r"), "POKER");
    EXPECT_EQ(Vivor::foldText("Caf\xC3\xA9, n\xC3\xA4he"), "CAFE  NAHE");
    EXPECT_EQ(Vivor::foldText(""), "");
    EXPECT_EQ(Vivor::foldText(CStringUtf8("x").append(kEmoji)), CStringUtf8("X").append(kEmoji));
}

} // namespace
