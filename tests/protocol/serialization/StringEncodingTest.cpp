#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/serialization/SharedSerializers.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using qal::base::CStringUtf8;
using Vivor::CSerializer;
using Vivor::sharedSerializer;

namespace {

const CSerializer<CStringUtf8>& strings()
{
    return sharedSerializer<CSerializer<CStringUtf8>>;
}

TBytes textBytes(std::size_t length, char fill = 'x')
{
    return TBytes(length, static_cast<std::uint8_t>(fill));
}

CStringUtf8 textOf(const TBytes& bytes)
{
    return CStringUtf8(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The length prefix switches from one 16-bit word to two at 0x8000 bytes.
TEST(StringEncoding, ShortAndLongLengthFormsByteForByte)
{
    struct SRow
    {
        TBytes text;
        const char* prefix;
    };
    const SRow rows[] = {
        {{}, "00 00"},
        {{'a', 'b', 'c'}, "03 00"},
        {{0xC3, 0xA9}, "02 00"},
        {textBytes(0x7FFF), "FF 7F"},
        {textBytes(0x8000), "00 80 01 00"},
        {textBytes(40000), "40 9C 01 00"},
        {textBytes(0x10000), "00 80 02 00"},
        {textBytes(2000000), "80 84 3D 00"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.text.size()) + " bytes -> " + row.prefix);
        const CStringUtf8 value = textOf(row.text);
        const TBytes expected = concatBytes(fromHex(row.prefix), row.text);
        const TBytes bytes =
            writtenBytes(Vivor::kFullProtocolVersion, [&](Vivor::CBinaryOutStream& out) { strings().write(out, value); });
        EXPECT_TRUE(bytes == expected) << hexText(TBytes(bytes.begin(), bytes.begin() + 4));
        EXPECT_EQ(strings().size(value), bytes.size());

        CWireInput input(bytes);
        CStringUtf8 back("previous");
        strings().read(input.in(), back);
        EXPECT_TRUE(back == value);
        EXPECT_EQ(input.bytesRead(), bytes.size());
        EXPECT_FALSE(input.failed());
    }
}

TEST(StringEncoding, AbcIsFiveBytes)
{
    const TBytes bytes = writtenBytes(Vivor::kFullProtocolVersion,
                                      [](Vivor::CBinaryOutStream& out) { strings().write(out, "abc"); });
    EXPECT_EQ(hexText(bytes), "03 00 61 62 63");
}

// The reader builds a zero-terminated text: it ends at an embedded zero byte,
// yet the whole announced length is consumed.
TEST(StringEncoding, ReadStopsTheTextAtAnEmbeddedZero)
{
    CWireInput input(fromHex("05 00 61 62 00 63 64 07"));
    CStringUtf8 text;
    strings().read(input.in(), text);
    EXPECT_STREQ(text.c_str(), "ab");
    EXPECT_EQ(input.bytesRead(), 7u);
}

// The text's bytes are checked up to its first zero byte only, wherever the
// zero or a longer sequence falls against the eight-byte steps of the check;
// the whole announced length is consumed either way.
TEST(StringEncoding, ReadChecksTheTextUpToItsFirstZero)
{
    struct SRow
    {
        const char* bytes;
        const char* text; // nullptr: the read throws
    };
    const SRow rows[] = {
        {"61 62 63 64 65 66 67 68 69", "abcdefghi"},
        {"61 62 63 64 65 66 67 68 00 FF", "abcdefgh"},
        {"61 62 63 64 65 66 67 00 FF FF", "abcdefg"},
        {"7F 01 61 62 63 64 65 66 67 68", "\x7F\x01" "abcdefgh"},
        {"61 62 63 64 65 66 67 68 C3 A9 69", "abcdefgh\xC3\xA9i"},
        {"61 62 63 64 65 66 67 C3 A9 00 80", "abcdefg\xC3\xA9"},
        {"61 62 63 64 65 66 67 68 69 80", nullptr},
        {"61 62 63 64 65 66 67 68 C3 00", nullptr},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.bytes);
        const TBytes text = fromHex(row.bytes);
        const TBytes prefix = {static_cast<std::uint8_t>(text.size()), 0};
        CWireInput input(concatBytes(prefix, text));
        CStringUtf8 back("previous");
        if (row.text == nullptr) {
            EXPECT_THROW(strings().read(input.in(), back), qal::base::EUtf8EncodingException);
            EXPECT_STREQ(back.c_str(), "previous");
        } else {
            strings().read(input.in(), back);
            EXPECT_STREQ(back.c_str(), row.text);
            EXPECT_EQ(input.bytesRead(), 2 + text.size());
            EXPECT_FALSE(input.failed());
        }
    }
}

TEST(StringEncoding, InvalidUtf8Throws)
{
    for (const char* bytes : {"02 00 C3 28", "01 00 80"}) {
        SCOPED_TRACE(bytes);
        CWireInput input(fromHex(bytes));
        CStringUtf8 text;
        EXPECT_THROW(strings().read(input.in(), text), qal::base::EUtf8EncodingException);
    }
}

// A length above the 2,000,000-byte cap is refused as soon as it is read,
// instead of leaving the rest of the text to be misread as the next fields.
TEST(StringEncoding, LengthAboveTheCapThrowsNamingTheLength)
{
    struct SRow
    {
        const char* prefix;
        const char* message;
    };
    const SRow rows[] = {
        {"81 84 3D 00", "CSerializer<CStringUtf8>::read: string is too long: length=2000001, max=2000000"},
        {"FF FF FF FF", "CSerializer<CStringUtf8>::read: string is too long: length=2147483647, max=2000000"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.prefix);
        CWireInput input(concatBytes(fromHex(row.prefix), textBytes(64)));
        CStringUtf8 text("kept");
        try {
            strings().read(input.in(), text);
            FAIL() << "no exception";
        } catch (const qal::base::ELogicError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
        EXPECT_EQ(input.bytesRead(), 4u);
        EXPECT_STREQ(text.c_str(), "kept");
    }
}

// A short input: a missing length reads as the empty text, missing bytes end
// the text; the stream is left failed for its owner.
TEST(StringEncoding, ShortInputReadsWhatIsThereAndFailsTheStream)
{
    struct SRow
    {
        const char* bytes;
        const char* text;
    };
    const SRow rows[] = {
        {"", ""},
        {"05", ""},
        {"05 00 61 62", "ab"},
        {"00 80", ""},
        {"00 80 01 00 61", "a"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.bytes);
        CWireInput input(fromHex(row.bytes));
        CStringUtf8 text("previous");
        strings().read(input.in(), text);
        EXPECT_STREQ(text.c_str(), row.text);
        EXPECT_TRUE(input.failed());
    }
}

TEST(StringEncoding, VersionGatedFormsAndDump)
{
    const CStringUtf8 value("abc");
    EXPECT_TRUE(writtenBytes(299, [&](Vivor::CBinaryOutStream& out) { strings().writeSince(out, value, 300); }).empty());
    EXPECT_EQ(hexText(writtenBytes(300, [&](Vivor::CBinaryOutStream& out) { strings().writeSince(out, value, 300); })),
              "03 00 61 62 63");

    CWireInput below(fromHex("03 00 61 62 63"), 299);
    CStringUtf8 text;
    strings().readSince(below.in(), text, "default", 300);
    EXPECT_STREQ(text.c_str(), "default");
    EXPECT_EQ(below.bytesRead(), 0u);

    EXPECT_STREQ(strings().dump("a b").c_str(), "a b");
}

} // namespace
