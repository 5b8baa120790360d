#include "base/errors/Exception.h"
#include "base/strings/StringUtf8.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using qal::base::CStringUtf8;
using qal::base::EUcs2EncodingException;
using qal::base::EUcs4EncodingException;
using qal::base::EUtf8EncodingException;

namespace {

struct ValidationCase
{
    const char* name;
    std::string bytes;
    bool valid;
};

const ValidationCase kValidationCases[] = {
    {"empty", "", true},
    {"ascii", "plain", true},
    {"two-byte", "\xC3\xA9", true},
    {"four-byte", "\xF0\x9F\x98\x80", true},
    {"overlong pair", "\xC0\x80", true},
    {"encoded surrogate", "\xED\xA0\x80", true},
    {"five-byte form", "\xF8\x88\x80\x80\x80", true},
    {"six-byte form", "\xFD\xBF\xBF\xBF\xBF\xBF", true},
    {"lone continuation", "\x80", false},
    {"truncated at end", "ok\xE2\x82", false},
    {"ascii inside sequence", "\xE2\x82x", false},
    {"byte FE", "\xFE", false},
    {"byte FF", "a\xFF", false},
    // Runs of eight and more ASCII bytes, with the other forms around them.
    {"long ascii", "sixteen plain by", true},
    {"pair after a full word", "abcdefgh\xC3\xA9", true},
    {"sequence across a word edge", "abcdefg\xE2\x82\xACijklmnopq", true},
    {"lone continuation after a full word", "abcdefgh\x80", false},
    {"truncated after a long run", "abcdefghijklmno\xE2\x82", false},
    {"byte FF inside the second word", "abcdefghijkl\xFFmnop", false},
};

TEST(StringUtf8Encoding, LeadByteRuleAcrossValidatingForms)
{
    for (const ValidationCase& c : kValidationCases) {
        SCOPED_TRACE(c.name);
        const char* begin = c.bytes.data();
        const char* end = begin + c.bytes.size();
        EXPECT_EQ(CStringUtf8::isValidUtf8(begin, end), c.valid);
        EXPECT_EQ(CStringUtf8::isValidUtf8(c.bytes.c_str()), c.valid);
        if (c.valid) {
            EXPECT_EQ(CStringUtf8(c.bytes.c_str()), c.bytes.c_str());
            EXPECT_EQ(CStringUtf8(begin, c.bytes.size()).size(), c.bytes.size());
            EXPECT_EQ(CStringUtf8(begin, end).size(), c.bytes.size());
        } else {
            EXPECT_THROW(CStringUtf8{c.bytes.c_str()}, EUtf8EncodingException);
            EXPECT_THROW(CStringUtf8(begin, c.bytes.size()), EUtf8EncodingException);
            EXPECT_THROW(CStringUtf8(begin, end), EUtf8EncodingException);
            EXPECT_THROW(CStringUtf8{c.bytes}, EUtf8EncodingException);
        }
    }
}

TEST(StringUtf8Encoding, EncodingErrorTextIsFixed)
{
    try {
        CStringUtf8 bad("\x80");
        FAIL() << "no exception";
    } catch (const qal::base::EEncodingException& e) {
        EXPECT_STREQ(e.what(), "CStringUtf8: UTF-8 encoding error.");
    }
}

TEST(StringUtf8Encoding, EmbeddedNulDependsOnTheForm)
{
    const char bytes[] = {'a', '\0', 'b'};
    const CStringUtf8 counted(bytes, sizeof bytes);
    EXPECT_EQ(counted.size(), 3u);
    EXPECT_EQ(std::memcmp(counted.c_str(), bytes, 3), 0);
    EXPECT_EQ(CStringUtf8(bytes).size(), 1u);
    EXPECT_EQ(CStringUtf8(bytes, bytes + sizeof bytes).size(), 1u);
    // The range form cuts at the NUL before checking, so a sequence split by it fails.
    const char split[] = {'\xE2', '\0', '\x82', '\xAC'};
    EXPECT_THROW(CStringUtf8(split, split + sizeof split), EUtf8EncodingException);
    // Offset form reads from base plus offset.
    EXPECT_EQ(CStringUtf8("hello", 1, 3), "ell");
}

TEST(StringUtf8Encoding, NullAndReversedRanges)
{
    EXPECT_TRUE(CStringUtf8(static_cast<const char*>(nullptr)).empty());
    EXPECT_TRUE(CStringUtf8(static_cast<const char16_t*>(nullptr)).empty());
    EXPECT_TRUE(CStringUtf8(static_cast<const wchar_t*>(nullptr)).empty());
    const char text[] = "abc";
    try {
        CStringUtf8 s(text + 2, text);
        FAIL() << "no exception";
    } catch (const qal::base::EInvalidArgument& e) {
        EXPECT_STREQ(e.what(), "CStringUtf8::initFromUTF8Range: startUtf8>endUtf8");
    }
}

TEST(StringUtf8Encoding, Utf16Input)
{
    struct Case
    {
        std::u16string units;
        const char* utf8;
    };
    const Case cases[] = {
        {u"", ""},
        {u"abc", "abc"},
        {u"\u00E9\u20AC", "\xC3\xA9\xE2\x82\xAC"},
        {std::u16string{0xD83D, 0xDE00}, "\xF0\x9F\x98\x80"},
        {std::u16string{'x', 0xDBFF, 0xDFFF, 'y'}, "x\xF4\x8F\xBF\xBFy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(CStringUtf8(c.units.c_str()), c.utf8);
        CStringUtf8 appended("<");
        appended.append(c.units.c_str());
        EXPECT_EQ(appended, concatenate("<", CStringUtf8(c.utf8)));
        EXPECT_EQ(CStringUtf8(c.utf8).toStdString<char16_t>(), c.units);
    }

    const std::u16string broken[] = {
        {0xDC00},         // lone low surrogate
        {'a', 0xD800},    // high surrogate at the end
        {0xD800, 'b'},    // high surrogate followed by a plain unit
        {0xD800, 0xD800}, // two high surrogates
    };
    for (const std::u16string& units : broken) {
        EXPECT_THROW(CStringUtf8{units.c_str()}, EUcs2EncodingException);
        CStringUtf8 target("keep");
        EXPECT_THROW(target.append(units.c_str()), EUcs2EncodingException);
        EXPECT_EQ(target, "keep");
    }
}

TEST(StringUtf8Encoding, Ucs4Input)
{
    struct Case
    {
        qal::base::char32 codePoint;
        std::string utf8;
    };
    const Case cases[] = {
        {0x7F, "\x7F"},
        {0xE9, "\xC3\xA9"},
        {0xD800, "\xED\xA0\x80"},
        {0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {0x200000, "\xF8\x88\x80\x80\x80"},
        {0x7FFFFFFF, "\xFD\xBF\xBF\xBF\xBF\xBF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utf8);
        const std::wstring units{L'<', static_cast<wchar_t>(c.codePoint), L'>'};
        const CStringUtf8 converted(units.c_str());
        EXPECT_EQ(converted.toStdString(), "<" + c.utf8 + ">");
        EXPECT_EQ(converted.toStdString<wchar_t>(), units);
        CStringUtf8 appended("<");
        appended.appendCodePoint(c.codePoint);
        EXPECT_EQ(appended.toStdString(), "<" + c.utf8);
        EXPECT_EQ(CStringUtf8::decodeChar(c.utf8.c_str()), c.codePoint);
    }
    const std::wstring tooLarge(1, static_cast<wchar_t>(0x80000000u));
    EXPECT_THROW(CStringUtf8{tooLarge.c_str()}, EUcs4EncodingException);
    CStringUtf8 s("keep");
    EXPECT_THROW(s.append(tooLarge.c_str()), EUcs4EncodingException);
    EXPECT_THROW(s.appendCodePoint(0x80000000u), EUcs4EncodingException);
    EXPECT_EQ(s, "keep");
    s.append(L"\u00E9");
    EXPECT_EQ(s, "keep\xC3\xA9");
}

TEST(StringUtf8Encoding, Utf16OutputRejectsValuesBeyondPlane16)
{
    EXPECT_THROW(CStringUtf8("\xF8\x88\x80\x80\x80").toStdString<char16_t>(), EUcs2EncodingException);
}

TEST(StringUtf8Encoding, DecodeCharFollowsTheLeadByte)
{
    struct Case
    {
        const char* bytes;
        qal::base::char32 codePoint;
    };
    const Case cases[] = {
        {"A", 0x41},
        {"\xC0\x80", 0},
        {"\xC1\x81", 0x41},
        {"\xE2\x82\xAC", 0x20AC},
        {"\xF0\x9F\x98\x80", 0x1F600},
        {"\xFC\x80\x80\x80\x80\x81", 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CStringUtf8::decodeChar(c.bytes), c.codePoint) << c.bytes;
    }
    EXPECT_THROW(CStringUtf8::decodeChar("\x80"), EUtf8EncodingException);
    EXPECT_THROW(CStringUtf8::decodeChar("\xE2\x82"), EUtf8EncodingException);
    EXPECT_EQ(CStringUtf8::sequenceLength(0xC0), 2);
    EXPECT_EQ(CStringUtf8::sequenceLength(0xBF), 0);
    EXPECT_EQ(CStringUtf8::sequenceLength(0xFD), 6);
    EXPECT_EQ(CStringUtf8::sequenceLength(0xFE), 0);
    EXPECT_TRUE(CStringUtf8::isValidUtf8Char("\xE2\x82\xAC"));
    EXPECT_FALSE(CStringUtf8::isValidUtf8Char("\xE2\x82"));
}

TEST(StringUtf8Encoding, NextCharAlwaysAdvancesAndStopsAtTheTerminator)
{
    const char truncated[] = "\xE2\x82";
    EXPECT_EQ(CStringUtf8::nextChar(truncated), truncated + 2);
    const char stray[] = "\x80x";
    EXPECT_EQ(CStringUtf8::nextChar(stray), stray + 1);
    const char euro[] = "\xE2\x82\xAC!";
    EXPECT_EQ(CStringUtf8::nextChar(euro), euro + 3);
}

TEST(StringUtf8Encoding, SingleCharacterAppends)
{
    CStringUtf8 s;
    s.appendChar("\xE2\x82\xAC and more");
    s.appendAnsiChar('!');
    EXPECT_EQ(s, "\xE2\x82\xAC!");
    for (const char bad : {'\0', '\x80', '\xFF'}) {
        try {
            s.appendAnsiChar(bad);
            FAIL() << "no exception";
        } catch (const qal::base::EAnsiEncodingException& e) {
            EXPECT_STREQ(e.what(), "CStringUtf8: ANSI encoding error.");
        }
    }
    EXPECT_EQ(s, "\xE2\x82\xAC!");
}

TEST(StringUtf8Encoding, ToStdStringCopiesBytes)
{
    const char bytes[] = {'a', '\0', '\xC3', '\xA9'};
    const CStringUtf8 s(bytes, sizeof bytes);
    EXPECT_EQ(s.toStdString(), std::string(bytes, sizeof bytes));
    CStringUtf8 moved(std::move(CStringUtf8(s)));
    EXPECT_EQ(CStringUtf8().toStdString(), "");
    EXPECT_EQ(CStringUtf8("\xC3\xA9").toStdString<wchar_t>(), L"\u00E9");
    try {
        CStringUtf8("x").toStdString<unsigned long long>();
        FAIL() << "no exception";
    } catch (const qal::base::EConversionException& e) {
        EXPECT_STREQ(e.what(), "CStringUtf8::toStdString: Unsupported size of CharType");
    }
}

TEST(StringUtf8Encoding, ReplaceUnpairedSurrogates)
{
    const CStringUtf8 fffd("\xEF\xBF\xBD");
    struct Case
    {
        const char* name;
        std::string input;
        std::size_t spare; // capacity beyond length + terminator
        CStringUtf8 replacement;
        std::string expected;
    };
    const std::string high = "\xED\xA0\x80";
    const std::string low = "\xED\xB0\x80";
    const Case cases[] = {
        {"paired", "a" + high + low + "b", 0, fffd, "a" + high + low + "b"},
        {"lone high", "a" + high + "b", 0, fffd, "a\xEF\xBF\xBD" "b"},
        {"lone low", low, 0, fffd, "\xEF\xBF\xBD"},
        {"low before high", low + high, 0, fffd, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"high at end", "x" + high, 0, fffd, "x\xEF\xBF\xBD"},
        {"longer replacement, no room", high + "z", 0, CStringUtf8("<bad>"), "???z"},
        {"longer replacement, room", high + "z", 2, CStringUtf8("<bad>"), "<bad>z"},
        {"shorter replacement", high + "z" + low, 0, CStringUtf8("?"), "?z?"},
        {"after a truncated sequence", "\xE2" + high, 0, fffd, "\xE2\xEF\xBF\xBD"},
        {"no surrogates", "\xE2\x82\xAC plain", 0, fffd, "\xE2\x82\xAC plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string buffer = c.input;
        const std::size_t capacity = c.input.size() + 1 + c.spare;
        buffer.resize(capacity, '\0');
        const std::size_t length = replaceUnpairedSurrogates(buffer.data(), c.input.size(), capacity, c.replacement);
        EXPECT_EQ(buffer.substr(0, length), c.expected);
        EXPECT_EQ(buffer[length], '\0');
    }
}

} // namespace
