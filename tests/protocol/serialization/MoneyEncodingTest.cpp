#include "EncodingTable.h"

#include "protocol/serialization/SharedSerializers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace testsupport;
using Vivor::CSerializer;
using Vivor::sharedSerializer;

namespace {

const CSerializer<long long>& money()
{
    return sharedSerializer<CSerializer<long long>>;
}

constexpr long long kMin = std::numeric_limits<long long>::min();
constexpr long long kMax = std::numeric_limits<long long>::max();

TEST(MoneyEncoding, EveryLengthClassAndSignByteForByte)
{
    expectEncodings<CSerializer<long long>, long long>(money(), {
        {0, "00"},
        {5, "05"},
        {-5, "25"},
        {31, "1F"},
        {-1, "21"},
        {-31, "3F"},
        {32, "40 01 00"},
        {-32, "60 01 00"},
        {100, "44 03 00"},
        {-1000000, "60 12 7A"},
        {0x1FFFFF, "5F FF FF"},
        {0x200000, "80 00 00 01 00"},
        {-0x200000, "A0 00 00 01 00"},
        {10000000000LL, "80 20 5F A0 12"},
        {(1LL << 37) - 1, "9F FF FF FF FF"},
        {1LL << 37, "C0 00 00 00 00 01 00 00 00"},
        {-(1LL << 37), "E0 00 00 00 00 01 00 00 00"},
        {kMax, "DF FF FF FF FF FF FF FF 03"},
        {kMin + 1, "FF FF FF FF FF FF FF FF 03"},
        {kMin, "E0 00 00 00 00 00 00 00 04"},
    });
}

TEST(MoneyEncoding, ReaderAcceptsLongerFormsAndNegativeZero)
{
    expectDecodings<CSerializer<long long>, long long>(money(), {
        {"C5 00 00 00 00 00 00 00 00", 5},
        {"85 00 00 00 00", 5},
        {"45 00 00", 5},
        {"A1 00 00 00 00", -1},
        {"20", 0},
        {"60 00 00", 0},
    });
}

// A missing tail reads as zero bits; the owner sees the failed stream.
TEST(MoneyEncoding, ShortInputReadsZeroBitsAndFailsTheStream)
{
    struct SRow
    {
        const char* bytes;
        long long value;
        std::uint64_t consumed;
    };
    const SRow rows[] = {
        {"", 0, 0},
        {"44", 4, 1},
        {"44 03", 100, 2},
        {"C0 00 00 00 00 01", 1LL << 37, 6},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.bytes);
        CWireInput input(fromHex(row.bytes));
        long long value = 77;
        money().read(input.in(), value);
        EXPECT_EQ(value, row.value);
        EXPECT_EQ(input.bytesRead(), row.consumed);
        EXPECT_TRUE(input.failed());
    }
}

TEST(MoneyEncoding, DumpIsPlainSignedDecimal)
{
    EXPECT_STREQ(money().dump(-5).c_str(), "-5");
    EXPECT_STREQ(money().dump(kMin).c_str(), "-9223372036854775808");
    EXPECT_STREQ(money().dump(32).c_str(), "32");
}

// Both the plain and the list-field serializer of amounts write the same bytes.
TEST(MoneyEncoding, ListSpecificSerializerWritesTheSameBytes)
{
    const auto& list = sharedSerializer<Vivor::CListSpecificSerializer<long long>>;
    expectEncodings<Vivor::CListSpecificSerializer<long long>, long long>(list, {{-1000000, "60 12 7A"}});
}

} // namespace
