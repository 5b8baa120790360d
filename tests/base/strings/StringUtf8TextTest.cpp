#include "base/errors/Exception.h"
#include "base/strings/StringUtf8.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using qal::base::CStringUtf8;

namespace {

std::vector<std::string> asStd(const std::vector<CStringUtf8>& pieces)
{
    std::vector<std::string> out;
    for (const CStringUtf8& piece : pieces) {
        out.push_back(piece.toStdString());
    }
    return out;
}

TEST(StringUtf8Text, LengthAndAsciiCountUpToTheFirstNul)
{
    EXPECT_EQ(CStringUtf8("a\xC3\xA9\xE2\x82\xAC").length(), 3u);
    EXPECT_EQ(CStringUtf8("ab\0cd", 5).length(), 2u);
    EXPECT_EQ(CStringUtf8().length(), 0u);
    EXPECT_TRUE(CStringUtf8().isAscii());
    EXPECT_TRUE(CStringUtf8("abc\x7F").isAscii());
    EXPECT_FALSE(CStringUtf8("ab\xC3\xA9").isAscii());
    EXPECT_TRUE(CStringUtf8("ab\0\xC3\xA9", 5).isAscii());
}

TEST(StringUtf8Text, StartsAndEndsWith)
{
    const CStringUtf8 s("prefix-body");
    EXPECT_TRUE(s.startsWith(""));
    EXPECT_TRUE(s.startsWith("pre"));
    EXPECT_FALSE(s.startsWith("body"));
    EXPECT_FALSE(CStringUtf8("pre").startsWith("prefix"));
    EXPECT_TRUE(s.endsWith(""));
    EXPECT_TRUE(s.endsWith("body"));
    EXPECT_FALSE(s.endsWith("pre"));
    EXPECT_FALSE(CStringUtf8("dy").endsWith("body"));
}

TEST(StringUtf8Text, Find)
{
    struct Case
    {
        const char* text;
        const char* needle;
        std::ptrdiff_t offset; // -1: not found (end)
    };
    const Case cases[] = {
        {"aaab", "aab", 1},
        {"abc", "", -1},
        {"", "a", -1},
        {"abc", "abcd", -1},
        {"abcabc", "ca", 2},
        {"x\xE2\x82\xAC" "y", "\xE2\x82\xAC", 1},
        {"x\xE2\x82\xAC" "y", "y", 4},
        {"\xC1\x81", "A", 0}, // compared by code point: the overlong A matches
        {"abab", "bab", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.needle);
        const CStringUtf8 text(c.text);
        const char* found = text.find(CStringUtf8(c.needle));
        EXPECT_EQ(found, c.offset < 0 ? text.end() : text.begin() + c.offset);
    }
    const CStringUtf8 text("one two one");
    EXPECT_EQ(text.find("one", text.begin() + 1), text.begin() + 8);
    EXPECT_EQ(text.findChar('t'), text.begin() + 4);
    EXPECT_EQ(text.findChar('o', text.begin() + 1), text.begin() + 6);
    EXPECT_EQ(text.findChar('z'), text.end());
    const CStringUtf8 euro("a\xE2\x82\xAC");
    EXPECT_EQ(euro.findChar(0x20AC), euro.begin() + 1);
}

TEST(StringUtf8Text, Split)
{
    struct Case
    {
        const char* text;
        const char* separator;
        std::vector<std::string> pieces;
    };
    const Case cases[] = {
        {"a,,b", ",", {"a", "", "b"}},
        {"a,", ",", {"a"}},
        {",a", ",", {"", "a"}},
        {"", ",", {}},
        {"abc", "", {"abc"}},
        {"", "", {}},
        {",", ",", {""}},
        {"a::b::c", "::", {"a", "b", "c"}},
        {"x\xE2\x82\xACy\xE2\x82\xAC", "\xE2\x82\xAC", {"x", "y"}},
        {"no separator", ";", {"no separator"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + c.separator);
        EXPECT_EQ(asStd(CStringUtf8(c.text).split(c.separator)), c.pieces);
    }
}

TEST(StringUtf8Text, Trim)
{
    struct Case
    {
        const char* text;
        const char* trimmed;
    };
    const Case cases[] = {
        {"  a b  ", "a b"}, {"\t\n\v\r x", "x"}, {"x\f", "x\f"}, {"\fx", "\fx"},
        {" \t ", ""},       {"", ""},            {"\xC3\xA9 ", "\xC3\xA9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CStringUtf8(c.text).trim(), c.trimmed) << c.text;
    }
}

TEST(StringUtf8Text, PiecesCountCharacters)
{
    const CStringUtf8 s("a\xC3\xA9" "b\xE2\x82\xAC" "c"); // a é b € c
    EXPECT_EQ(s.substr(1, 2), "\xC3\xA9" "b");
    EXPECT_EQ(s.substr(3), "\xE2\x82\xAC" "c");
    EXPECT_EQ(s.substr(9), "");
    EXPECT_EQ(s.substr(std::size_t{0}, 0), "");
    EXPECT_EQ(s.substr(s.begin() + 3, 2), "b\xE2\x82\xAC");
    EXPECT_EQ(s.substr(s.end()), "");
    EXPECT_EQ(s.right(2), "\xE2\x82\xAC" "c");
    EXPECT_EQ(s.right(5), s);
    EXPECT_EQ(s.right(50), s);
    EXPECT_EQ(s.right(0), "");
}

TEST(StringUtf8Text, CaseAndReplaceTouchOnlyTheirCodePoints)
{
    const CStringUtf8 s("Hello \xC3\x9F\xC3\x84 World"); // sharp s and A umlaut stay as they are
    EXPECT_EQ(s.toUpper(), "HELLO \xC3\x9F\xC3\x84 WORLD");
    EXPECT_EQ(s.toLower(), "hello \xC3\x9F\xC3\x84 world");
    EXPECT_EQ(s.replace('o', 0x20AC), "Hell\xE2\x82\xAC \xC3\x9F\xC3\x84 W\xE2\x82\xAC" "rld");
    EXPECT_EQ(s.replace(0xDF, 's'), "Hello s\xC3\x84 World");
    EXPECT_EQ(s.replace('q', 'x'), s);
    EXPECT_EQ(CStringUtf8().toUpper(), "");
}

TEST(StringUtf8Text, HashIsTwoCrcHalves)
{
    EXPECT_EQ(CStringUtf8().hash(), 0u);
    const CStringUtf8 digits("123456789");
    EXPECT_EQ(digits.hash() & 0xFFFFFFFFu, 0xCBF43926u);
    std::uint32_t state = 0xFFFFFFFF;
    EXPECT_EQ(digits.hash() >> 32, qal::base::crc32Update(state, "1234", 4));
    EXPECT_NE(CStringUtf8("ab").hash(), CStringUtf8("ba").hash());
    EXPECT_EQ(qal::base::CStringUtf8Hash()(digits), static_cast<std::size_t>(digits.hash()));
}

TEST(StringUtf8Text, Crc32ComposesAcrossCallsAndThreads)
{
    auto check = [] {
        std::uint32_t state = 0xFFFFFFFF;
        qal::base::crc32Update(state, "12345", 5);
        return qal::base::crc32Update(state, "6789", 4) == 0xCBF43926u &&
               qal::base::crc32Value(state) == 0xCBF43926u;
    };
    bool results[4] = {};
    std::vector<std::thread> threads;
    for (bool& result : results) {
        threads.emplace_back([&result, &check] { result = check(); });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    for (const bool result : results) {
        EXPECT_TRUE(result);
    }
    std::uint32_t empty = 0xFFFFFFFF;
    EXPECT_EQ(qal::base::crc32Update(empty, nullptr, 0), 0u);
}

} // namespace
