#include "EncodingTable.h"

#include "base/errors/Exception.h"
#include "protocol/serialization/SharedSerializers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace testsupport;
using Vivor::CVarSignIntMSBSerializer;
using Vivor::CVarUIntMSBSerializer;
using Vivor::sharedSerializer;

namespace {

using CVarUInt32 = CVarUIntMSBSerializer<unsigned int>;
using CVarUInt64 = CVarUIntMSBSerializer<unsigned long long>;
using CVarInt32 = CVarSignIntMSBSerializer<int, unsigned int>;
using CVarInt64 = CVarSignIntMSBSerializer<long long, unsigned long long>;

TEST(VarIntEncoding, Unsigned32ByteForByte)
{
    expectEncodings<CVarUInt32, unsigned int>(sharedSerializer<CVarUInt32>, {
        {0u, "00"},
        {1u, "01"},
        {127u, "7F"},
        {128u, "80 01"},
        {300u, "AC 02"},
        {16383u, "FF 7F"},
        {16384u, "80 80 01"},
        {0x0FFFFFFFu, "FF FF FF 7F"},
        {0x10000000u, "80 80 80 80 01"},
        {0xFFFFFFFFu, "FF FF FF FF 0F"},
    });
}

TEST(VarIntEncoding, Unsigned64ByteForByte)
{
    expectEncodings<CVarUInt64, unsigned long long>(sharedSerializer<CVarUInt64>, {
        {0ull, "00"},
        {300ull, "AC 02"},
        {0xFFFFFFFFull, "FF FF FF FF 0F"},
        {0x100000000ull, "80 80 80 80 10"},
        {1ull << 63, "80 80 80 80 80 80 80 80 80 01"},
        {~0ull, "FF FF FF FF FF FF FF FF FF 01"},
    });
}

// Zigzag: 0, -1, 1, -2 ... travel as 0, 1, 2, 3 ...
TEST(VarIntEncoding, Signed32ZigzagByteForByte)
{
    expectEncodings<CVarInt32, int>(sharedSerializer<CVarInt32>, {
        {0, "00"},
        {-1, "01"},
        {1, "02"},
        {-3, "05"},
        {3, "06"},
        {-64, "7F"},
        {64, "80 01"},
        {-65, "81 01"},
        {std::numeric_limits<int>::max(), "FE FF FF FF 0F"},
        {std::numeric_limits<int>::min(), "FF FF FF FF 0F"},
    });
}

TEST(VarIntEncoding, Signed64ZigzagByteForByte)
{
    expectEncodings<CVarInt64, long long>(sharedSerializer<CVarInt64>, {
        {0, "00"},
        {-3, "05"},
        {3, "06"},
        {-1000000, "FF 88 7A"},
        {std::numeric_limits<long long>::max(), "FE FF FF FF FF FF FF FF FF 01"},
        {std::numeric_limits<long long>::min(), "FF FF FF FF FF FF FF FF FF 01"},
    });
}

// Longer forms than needed read correctly; bits beyond the type's width are dropped.
TEST(VarIntEncoding, ReaderAcceptsPaddedFormsAndDropsExcessBits)
{
    expectDecodings<CVarUInt32, unsigned int>(sharedSerializer<CVarUInt32>, {
        {"80 00", 0u},
        {"81 80 80 80 00", 1u},
        {"FF FF FF FF 7F", 0xFFFFFFFFu},
        {"80 80 80 80 70", 0u},
    });
    expectDecodings<CVarUInt64, unsigned long long>(sharedSerializer<CVarUInt64>, {
        {"FF FF FF FF FF FF FF FF FF 7F", ~0ull},
        {"80 80 80 80 80 80 80 80 80 7E", 0ull},
    });
}

// The 32-bit form stops after five bytes, the 64-bit form after ten.
TEST(VarIntEncoding, UnterminatedValueThrowsWithOffsetAndValue)
{
    struct SRow
    {
        bool wide;
        const char* bytes;
        std::uint64_t consumed;
        const char* message;
    };
    const SRow rows[] = {
        {false, "80 80 80 80 80 80", 5,
         "CVarUIntMSBSerializer::read: offset is too large: offset=35, value=0"},
        {false, "FF FF FF FF FF 01", 5,
         "CVarUIntMSBSerializer::read: offset is too large: offset=35, value=4294967295"},
        {true, "80 80 80 80 80 80 80 80 80 80 80", 10,
         "CVarUIntMSBSerializer::read: offset is too large: offset=70, value=0"},
        {true, "FF FF FF FF FF FF FF FF FF FF 01", 10,
         "CVarUIntMSBSerializer::read: offset is too large: offset=70, value=18446744073709551615"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.bytes);
        CWireInput input(fromHex(row.bytes));
        try {
            if (row.wide) {
                unsigned long long value = 0;
                sharedSerializer<CVarUInt64>.read(input.in(), value);
            } else {
                unsigned int value = 0;
                sharedSerializer<CVarUInt32>.read(input.in(), value);
            }
            FAIL() << "no exception";
        } catch (const qal::base::ELogicError& error) {
            EXPECT_STREQ(error.what(), row.message);
        }
        EXPECT_EQ(input.bytesRead(), row.consumed);
    }
}

// A signed value whose unsigned form is unterminated fails the same way.
TEST(VarIntEncoding, SignedFormsShareTheUnsignedLimit)
{
    CWireInput input(fromHex("80 80 80 80 80 80"));
    int value = 0;
    EXPECT_THROW(sharedSerializer<CVarInt32>.read(input.in(), value), qal::base::ELogicError);
}

TEST(VarIntEncoding, ShortInputEndsTheValue)
{
    CWireInput input(fromHex("AC"));
    unsigned int value = 99;
    sharedSerializer<CVarUInt32>.read(input.in(), value);
    EXPECT_EQ(value, 44u);
    EXPECT_TRUE(input.failed());

    CWireInput empty(TBytes{});
    long long signedValue = 99;
    sharedSerializer<CVarInt64>.read(empty.in(), signedValue);
    EXPECT_EQ(signedValue, 0);
    EXPECT_TRUE(empty.failed());
}

TEST(VarIntEncoding, DumpCarriesTheInMemoryTypeCode)
{
    EXPECT_STREQ(sharedSerializer<CVarUInt32>.dump(300u, 0).c_str(), "[j] 300");
    EXPECT_STREQ(sharedSerializer<CVarUInt64>.dump(5ull, 0).c_str(), "[y] 5");
    EXPECT_STREQ(sharedSerializer<CVarInt32>.dump(-3, 0).c_str(), "[i] -3");
    EXPECT_STREQ(sharedSerializer<CVarInt64>.dump(-3).c_str(), "-3");
}

} // namespace
