#include "EncodingTable.h"

#include "protocol/serialization/SharedSerializers.h"

#include <gtest/gtest.h>

#include <limits>

using namespace testsupport;
using Vivor::CAsSerializer;
using Vivor::CListSpecificSerializer;
using Vivor::CSerializer;
using Vivor::sharedSerializer;

namespace {

TEST(FixedWidthEncoding, LittleEndianBytesOfEachWidth)
{
    expectEncodings<CSerializer<unsigned int>, unsigned int>(sharedSerializer<CSerializer<unsigned int>>, {
        {300u, "2C 01 00 00"},
        {0xFFFFFFFFu, "FF FF FF FF"},
    });
    expectEncodings<CSerializer<int>, int>(sharedSerializer<CSerializer<int>>, {
        {-2, "FE FF FF FF"},
        {std::numeric_limits<int>::min(), "00 00 00 80"},
    });
    expectEncodings<CSerializer<short>, short>(sharedSerializer<CSerializer<short>>, {
        {-2, "FE FF"},
        {0x1234, "34 12"},
    });
    expectEncodings<CSerializer<unsigned short>, unsigned short>(sharedSerializer<CSerializer<unsigned short>>, {
        {65535, "FF FF"},
    });
    expectEncodings<CSerializer<unsigned char>, unsigned char>(sharedSerializer<CSerializer<unsigned char>>, {
        {255, "FF"},
    });
    expectEncodings<CSerializer<double>, double>(sharedSerializer<CSerializer<double>>, {
        {1.5, "00 00 00 00 00 00 F8 3F"},
        {-2.0, "00 00 00 00 00 00 00 C0"},
    });
    expectEncodings<CListSpecificSerializer<double>, double>(sharedSerializer<CListSpecificSerializer<double>>, {
        {1.5, "00 00 00 00 00 00 F8 3F"},
    });
    expectEncodings<CListSpecificSerializer<int>, int>(sharedSerializer<CListSpecificSerializer<int>>, {
        {-2, "FE FF FF FF"},
    });
    expectEncodings<CListSpecificSerializer<unsigned int>, unsigned int>(
        sharedSerializer<CListSpecificSerializer<unsigned int>>, {{300u, "2C 01 00 00"}});
}

TEST(FixedWidthEncoding, CharAndFlags)
{
    expectEncodings<CSerializer<char>, char>(sharedSerializer<CSerializer<char>>, {
        {'H', "48"},
        {'_', "5F"},
        {'\0', "00"},
    });
    expectEncodings<CSerializer<bool>, bool>(sharedSerializer<CSerializer<bool>>, {{true, "01"}, {false, "00"}});
    expectEncodings<CAsSerializer<bool, char>, bool>(sharedSerializer<CAsSerializer<bool, char>>,
                                                     {{true, "01"}, {false, "00"}});
    // Any non-zero byte is true.
    expectDecodings<CSerializer<bool>, bool>(sharedSerializer<CSerializer<bool>>, {{"02", true}, {"FF", true}});
    expectDecodings<CAsSerializer<bool, char>, bool>(sharedSerializer<CAsSerializer<bool, char>>,
                                                     {{"80", true}, {"00", false}});
}

// Narrowed forms carry the low bytes; reading widens them again, with the sign
// for signed wire types.
TEST(NarrowedEncoding, LowBytesOutAndWidenedBackIn)
{
    expectEncodings<CAsSerializer<int, char>, int>(sharedSerializer<CAsSerializer<int, char>>, {
        {-1, "FF"},
        {127, "7F"},
        {-128, "80"},
        {200, "C8", -56},
        {0x1234, "34", 0x34},
    });
    expectEncodings<CAsSerializer<int, short>, int>(sharedSerializer<CAsSerializer<int, short>>, {
        {-2, "FE FF"},
        {40000, "40 9C", -25536},
    });
    expectEncodings<CAsSerializer<unsigned int, unsigned char>, unsigned int>(
        sharedSerializer<CAsSerializer<unsigned int, unsigned char>>, {
            {300u, "2C", 44u},
            {255u, "FF"},
        });
    expectEncodings<CAsSerializer<unsigned int, unsigned short>, unsigned int>(
        sharedSerializer<CAsSerializer<unsigned int, unsigned short>>, {
            {65535u, "FF FF"},
            {70000u, "70 11", 4464u},
        });
    expectEncodings<CAsSerializer<unsigned long, unsigned int>, unsigned long>(
        sharedSerializer<CAsSerializer<unsigned long, unsigned int>>, {
            {0xFFFFFFFFul, "FF FF FF FF"},
            {(1ul << 32) + 5, "05 00 00 00", 5ul},
        });
    expectEncodings<CAsSerializer<unsigned long, unsigned short>, unsigned long>(
        sharedSerializer<CAsSerializer<unsigned long, unsigned short>>, {{0x12345ul, "45 23", 0x2345ul}});
    expectEncodings<CAsSerializer<unsigned long, unsigned char>, unsigned long>(
        sharedSerializer<CAsSerializer<unsigned long, unsigned char>>, {{255ul, "FF"}, {256ul, "00", 0ul}});
}

TEST(FixedWidthEncoding, ShortInputKeepsTheMissingBytes)
{
    CWireInput input(fromHex("78 56"));
    unsigned int value = 0xAABBCCDD;
    sharedSerializer<CSerializer<unsigned int>>.read(input.in(), value);
    EXPECT_EQ(value, 0xAABB5678u);
    EXPECT_TRUE(input.failed());
    EXPECT_EQ(input.bytesRead(), 2u);
}

TEST(ValueDump, TypeCodeThenDecimal)
{
    struct SRow
    {
        qal::base::CStringUtf8 text;
        const char* expected;
    };
    const SRow rows[] = {
        {sharedSerializer<CSerializer<unsigned int>>.dump(7u, 0), "[j] 7"},
        {sharedSerializer<CSerializer<int>>.dump(std::numeric_limits<int>::min(), 0), "[i] -2147483648"},
        {sharedSerializer<CSerializer<short>>.dump(-2, 0), "[s] -2"},
        {sharedSerializer<CSerializer<unsigned short>>.dump(65535, 0), "[t] 65535"},
        {sharedSerializer<CSerializer<unsigned char>>.dump(255, 0), "[h] 255"},
        {sharedSerializer<CSerializer<double>>.dump(1.5, 0), "[d] 1.5"},
        {sharedSerializer<CAsSerializer<int, char>>.dump(-1, 0), "[i] -1"},
        {sharedSerializer<CAsSerializer<unsigned long, unsigned char>>.dump(5ul, 0), "[m] 5"},
        {sharedSerializer<CSerializer<bool>>.dump(true), "true"},
        {sharedSerializer<CAsSerializer<bool, char>>.dump(false), "false"},
        {sharedSerializer<CSerializer<char>>.dump('H'), "H"},
        {sharedSerializer<CSerializer<char>>.dump('\0'), "\\0"},
    };
    for (const SRow& row : rows)
        EXPECT_STREQ(row.text.c_str(), row.expected);
}

} // namespace
