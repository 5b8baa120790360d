#include "base/errors/Exception.h"
#include "base/strings/StringUtf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using qal::base::CStringUtf8;

namespace {

// Every byte from the terminator to the end of the buffer must be zero.
bool tailIsZero(const CStringUtf8& s)
{
    for (const char* p = s.end(); p < s.begin() + s.capacity(); ++p) {
        if (*p != 0) {
            return false;
        }
    }
    return true;
}

TEST(StringUtf8Storage, ConstructionSizesTheBufferExactly)
{
    struct Case
    {
        std::size_t textSize;
        bool inlineBuffer;
        std::size_t capacity;
    };
    const Case cases[] = {{0, true, 20}, {1, true, 20}, {19, true, 20}, {20, false, 21}, {100, false, 101}};
    for (const Case& c : cases) {
        const std::string text(c.textSize, 'x');
        for (const CStringUtf8& s : {CStringUtf8(text.c_str()), CStringUtf8(text.data(), text.size()),
                                     CStringUtf8(text.data(), text.data() + text.size()), CStringUtf8(text)}) {
            SCOPED_TRACE(c.textSize);
            EXPECT_EQ(s.isInline(), c.inlineBuffer);
            EXPECT_EQ(s.capacity(), c.capacity);
            EXPECT_EQ(s.size(), c.textSize);
            EXPECT_EQ(*s.end(), 0);
            EXPECT_EQ(text, s.c_str());
        }
    }
}

TEST(StringUtf8Storage, CapacityConstructorZeroFillsAHeapBlock)
{
    const CStringUtf8 small(20);
    EXPECT_TRUE(small.isInline());
    const CStringUtf8 big(256);
    EXPECT_FALSE(big.isInline());
    EXPECT_EQ(big.capacity(), 256u);
    EXPECT_TRUE(big.empty());
    EXPECT_TRUE(tailIsZero(big));
}

TEST(StringUtf8Storage, AppendGrowsByDoublingFromTwenty)
{
    CStringUtf8 s(std::string(19, 'a'));
    ASSERT_TRUE(s.isInline());
    s.append("b");
    EXPECT_FALSE(s.isInline());
    EXPECT_EQ(s.capacity(), 40u);
    s.append(std::string(19, 'c').c_str());
    EXPECT_EQ(s.size(), 39u);
    EXPECT_EQ(s.capacity(), 40u);
    s.append("d");
    EXPECT_EQ(s.capacity(), 80u);
    EXPECT_TRUE(tailIsZero(s));
    EXPECT_EQ(s, (std::string(19, 'a') + "b" + std::string(19, 'c') + "d").c_str());

    // Growth from a heap block doubles that block, and a large append doubles until it fits.
    CStringUtf8 heap(std::string(30, 'h'));
    ASSERT_EQ(heap.capacity(), 31u);
    heap.append("h");
    EXPECT_EQ(heap.capacity(), 62u);
    heap.append(std::string(200, 'i').c_str());
    EXPECT_EQ(heap.capacity(), 248u);

    // A small append to an inline string that still fits stays inline.
    CStringUtf8 fits("abc");
    fits.append("def");
    EXPECT_TRUE(fits.isInline());
}

TEST(StringUtf8Storage, AppendingItselfCopiesTheOldText)
{
    CStringUtf8 s(std::string(15, 'z'));
    s.append(s);
    EXPECT_EQ(s, std::string(30, 'z').c_str());
    ASSERT_EQ(s.capacity(), 40u);
    s.append(s.begin() + 20, s.end()); // reallocates while reading its own bytes
    EXPECT_EQ(s, std::string(40, 'z').c_str());
    EXPECT_EQ(s.capacity(), 80u);
}

TEST(StringUtf8Storage, CopyDropsSpareCapacity)
{
    CStringUtf8 wide(256);
    wide.append("abc");
    const CStringUtf8 copy(wide);
    EXPECT_TRUE(copy.isInline());
    EXPECT_EQ(copy.capacity(), 20u);
    EXPECT_EQ(copy, "abc");

    CStringUtf8 target;
    target = wide;
    EXPECT_TRUE(target.isInline());
    EXPECT_EQ(target, "abc");
}

TEST(StringUtf8Storage, AssignmentReusesABufferThatFitsAndZeroesTheRest)
{
    CStringUtf8 s(std::string(50, 'q'));
    const char* buffer = s.begin();
    s = "short";
    EXPECT_EQ(s.begin(), buffer);
    EXPECT_EQ(s.capacity(), 51u);
    EXPECT_TRUE(tailIsZero(s));

    const CStringUtf8 xy("xy");
    s = xy;
    EXPECT_EQ(s.begin(), buffer);
    EXPECT_EQ(s, "xy");
    EXPECT_TRUE(tailIsZero(s));

    // Too small: a new exact buffer, inline when it fits there.
    CStringUtf8 h(std::string(25, 'q'));
    h = std::string(30, 'r').c_str();
    EXPECT_EQ(h.capacity(), 31u);
    CStringUtf8 i("abc");
    i = CStringUtf8(std::string(19, 'r'));
    EXPECT_TRUE(i.isInline());
}

TEST(StringUtf8Storage, AssignmentFromItsOwnBytes)
{
    CStringUtf8 s("hello world");
    s = s.c_str();
    EXPECT_EQ(s, "hello world");
    s = s.c_str() + 6;
    EXPECT_EQ(s, "world");
    s = s;
    EXPECT_EQ(s, "world");
}

TEST(StringUtf8Storage, MoveLeavesNullPointers)
{
    for (const std::size_t size : {std::size_t{3}, std::size_t{40}}) {
        CStringUtf8 source(std::string(size, 'm'));
        const char* heapBlock = source.begin();
        CStringUtf8 target(std::move(source));
        EXPECT_TRUE(source.isMovedFrom());
        EXPECT_EQ(source.begin(), nullptr);
        EXPECT_EQ(source.end(), nullptr);
        EXPECT_EQ(source.capacity(), 0u);
        EXPECT_EQ(target, std::string(size, 'm').c_str());
        EXPECT_EQ(target.isInline(), size < 20);
        if (size >= 20) {
            EXPECT_EQ(target.begin(), heapBlock);
        }

        // A moved-from string can be assigned again and sizes a new buffer.
        source = "a";
        EXPECT_TRUE(source.isInline());
        EXPECT_EQ(source, "a");

        CStringUtf8 other("other");
        other = std::move(target);
        EXPECT_TRUE(target.isMovedFrom());
        EXPECT_EQ(other, std::string(size, 'm').c_str());
    }
}

TEST(StringUtf8Storage, MovedFromStringTakesCopiesAndConversions)
{
    CStringUtf8 s("x");
    CStringUtf8 sink(std::move(s));
    s = CStringUtf8(std::string(25, 'c'));
    EXPECT_EQ(s.capacity(), 26u);
    CStringUtf8 t(std::move(s));
    s.assign(L"wide");
    EXPECT_EQ(s, "wide");
    CStringUtf8 u(std::move(s));
    s.clear(0);
    EXPECT_TRUE(s.isInline());
    EXPECT_TRUE(s.empty());
}

TEST(StringUtf8Storage, FailedValidationKeepsTheOldValue)
{
    CStringUtf8 s("keep");
    EXPECT_THROW(s = "bad\x80", qal::base::EUtf8EncodingException);
    EXPECT_THROW(s.assign("\xE2\x82", 2), qal::base::EUtf8EncodingException);
    EXPECT_THROW(s.assign(L"\x80000000"), qal::base::EUcs4EncodingException);
    EXPECT_THROW(s.assign(3, 0x80000000u), qal::base::EUcs4EncodingException);
    EXPECT_EQ(s, "keep");
}

TEST(StringUtf8Storage, ReserveAndClear)
{
    CStringUtf8 s("abc");
    s.reserve(10);
    EXPECT_TRUE(s.isInline());
    s.reserve(64);
    EXPECT_FALSE(s.isInline());
    EXPECT_EQ(s.capacity(), 64u);
    EXPECT_EQ(s, "abc");
    EXPECT_TRUE(tailIsZero(s));

    s.clear();
    EXPECT_TRUE(s.empty());
    EXPECT_EQ(s.capacity(), 64u);
    EXPECT_TRUE(tailIsZero(s));

    s = "abc";
    s.clear(32);
    EXPECT_EQ(s.capacity(), 64u);
    EXPECT_TRUE(tailIsZero(s));
    s.clear(100);
    EXPECT_EQ(s.capacity(), 100u);
    EXPECT_TRUE(tailIsZero(s));

    CStringUtf8 moved(std::move(s));
    s.clear(8);
    EXPECT_TRUE(s.isInline());
}

TEST(StringUtf8Storage, AssignRepeatedCodePoint)
{
    CStringUtf8 s;
    s.assign(3, 0x20AC); // euro sign, three bytes each
    EXPECT_EQ(s, "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");
    EXPECT_TRUE(s.isInline());
    s.assign(8, 0x20AC);
    EXPECT_EQ(s.size(), 24u);
    EXPECT_EQ(s.capacity(), 25u);
    s.assign(2, 'a');
    EXPECT_EQ(s, "aa");
    EXPECT_EQ(s.capacity(), 25u);
    EXPECT_TRUE(tailIsZero(s));
    s.assign(std::size_t{0}, 'a');
    EXPECT_TRUE(s.empty());

    // A reallocation takes an exact heap block even for a short text.
    CStringUtf8 moved(std::move(s));
    s.assign(3, 'b');
    EXPECT_EQ(s, "bbb");
    EXPECT_FALSE(s.isInline());
    EXPECT_EQ(s.capacity(), 4u);
}

TEST(StringUtf8Storage, ConcatenationHelpers)
{
    const CStringUtf8 first("ab");
    EXPECT_EQ(concat(first, "cd"), "abcd");
    EXPECT_EQ(concat(first, CStringUtf8("ef")), "abef");
    EXPECT_EQ(concatenate("x", first), "xab");
    EXPECT_THROW(concatenate("\xFF", first), qal::base::EUtf8EncodingException);
    EXPECT_EQ(first, "ab");
}

TEST(StringUtf8Storage, ComparisonIsByteWise)
{
    EXPECT_TRUE(CStringUtf8("a") < CStringUtf8("b"));
    EXPECT_TRUE(CStringUtf8("a") < CStringUtf8("ab"));
    EXPECT_FALSE(CStringUtf8("ab") < CStringUtf8("a"));
    EXPECT_TRUE(CStringUtf8("z") < CStringUtf8("\xC3\xA9"));
    EXPECT_EQ(CStringUtf8("x"), CStringUtf8("x"));
    EXPECT_NE(CStringUtf8("x"), "xy");
    EXPECT_EQ(CStringUtf8(), static_cast<const char*>(nullptr));
    EXPECT_NE(CStringUtf8("a\0b", 3), "a");
}

} // namespace
