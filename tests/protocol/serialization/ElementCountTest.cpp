#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/serialization/SharedSerializers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace testsupport;
using Vivor::CAsSerializer;
using Vivor::CBinaryInStream;
using Vivor::CBinaryOutStream;
using Vivor::CSerializer;
using Vivor::CVarUIntMSBSerializer;
using Vivor::sharedSerializer;

namespace {

struct SWriteRow
{
    const char* name;
    std::function<void(CBinaryOutStream&)> write;
    std::uint64_t size;  // the serializer's size of the count
    const char* bytes;   // when accepted
    const char* error;   // when refused
};

template <typename TSerializer, typename T>
SWriteRow countRow(const char* name, T count, const char* bytes, const char* error, std::uint32_t sinceVersion = 0)
{
    return {name,
            [count, sinceVersion](CBinaryOutStream& out) {
                sharedSerializer<TSerializer>.writeCount(out, count, sinceVersion);
            },
            sharedSerializer<TSerializer>.size(count), bytes, error};
}

// Accepted counts are written in the serializer's own form; refused ones throw
// EVectorMaxSizeExceed and leave the stream untouched.
TEST(ElementCount, WriteLimitAndExactTexts)
{
    const SWriteRow rows[] = {
        countRow<CSerializer<unsigned int>>("u32 10000", 10000u, "10 27 00 00", nullptr),
        countRow<CSerializer<unsigned int>>("u32 10001", 10001u, nullptr,
                 "Vector size too long: write 10001 of 10000"),
        countRow<CSerializer<unsigned int>>("u32 max", 0xFFFFFFFFu, nullptr,
                 "Vector size too long: write 4294967295 of 10000"),
        countRow<CVarUIntMSBSerializer<unsigned int>>("varuint32 10000", 10000u, "90 4E", nullptr),
        countRow<CVarUIntMSBSerializer<unsigned int>>("varuint32 10001", 10001u, nullptr,
                 "Vector size too long: write 10001 of 10000"),
        countRow<CAsSerializer<unsigned int, unsigned short>>("u32 as u16 10000", 10000u, "10 27", nullptr),
        countRow<CAsSerializer<unsigned int, unsigned short>>("u32 as u16 10001", 10001u, nullptr,
                 "Vector size too long: write 10001 of 10000"),
        countRow<CAsSerializer<unsigned long, unsigned int>>("u64 as u32 10000", 10000ul, "10 27 00 00", nullptr),
        countRow<CAsSerializer<unsigned long, unsigned int>>("u64 as u32 2^40", 1ul << 40, nullptr,
                 "Vector size too long: write 1099511627776 of 10000"),
        countRow<CAsSerializer<unsigned long, unsigned short>>("u64 as u16 10001", 10001ul, nullptr,
                 "Vector size too long: write 10001 of 10000"),
        // One-byte counts: only what comes back unchanged may be written.
        countRow<CAsSerializer<unsigned int, unsigned char>>("u32 as u8 255", 255u, "FF", nullptr),
        countRow<CAsSerializer<unsigned int, unsigned char>>("u32 as u8 256", 256u, nullptr,
                 "Vector size too long: write 256 of 255"),
        countRow<CAsSerializer<unsigned int, unsigned char>>("u32 as u8 10000", 10000u, nullptr,
                 "Vector size too long: write 10000 of 255"),
        countRow<CAsSerializer<unsigned int, unsigned char>>("u32 as u8 10001", 10001u, nullptr,
                 "Vector size too long: write 10001 of 255"),
        countRow<CAsSerializer<unsigned long, unsigned char>>("u64 as u8 255", 255ul, "FF", nullptr),
        countRow<CAsSerializer<unsigned long, unsigned char>>("u64 as u8 300", 300ul, nullptr,
                 "Vector size too long: write 300 of 255"),
        // The test is made in the count's own type.
        countRow<CSerializer<int>>("i32 -1", -1, "FF FF FF FF", nullptr),
        countRow<CSerializer<int>>("i32 10001", 10001, nullptr, "Vector size too long: write 10001 of 10000"),
        countRow<CSerializer<unsigned char>>("u8 255", static_cast<unsigned char>(255), "FF", nullptr),
        countRow<CSerializer<double>>("f64 10000.5", 10000.5, nullptr,
                 "Vector size too long: write 10000.5 of 10000"),
        // Below the bound nothing is written, but the limit still holds.
        countRow<CSerializer<unsigned int>>("u32 below bound", 5u, "", nullptr, 300),
        countRow<CSerializer<unsigned int>>("u32 10001 below bound", 10001u, nullptr,
                 "Vector size too long: write 10001 of 10000", 300),
    };
    for (const SWriteRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::ostringstream sink;
        CBinaryOutStream out(sink, 299);
        if (row.error) {
            try {
                row.write(out);
                ADD_FAILURE() << "no exception";
            } catch (const qal::base::EVectorMaxSizeExceed& error) {
                EXPECT_STREQ(error.what(), row.error);
            }
            EXPECT_TRUE(sink.str().empty());
        } else {
            row.write(out);
            const std::string data = sink.str();
            EXPECT_EQ(hexText(TBytes(data.begin(), data.end())), row.bytes);
            if (!data.empty()) {
                EXPECT_EQ(data.size(), row.size);
            }
        }
    }
}

struct SReadRow
{
    const char* name;
    std::function<std::uint64_t(CBinaryInStream&)> read;
    const char* bytes;
    std::uint64_t count;    // when accepted
    const char* error;      // when refused
    std::uint64_t consumed;
};

template <typename TSerializer, typename T>
std::function<std::uint64_t(CBinaryInStream&)> countReader(T defaultCount = 0, std::uint32_t sinceVersion = 0)
{
    return [defaultCount, sinceVersion](CBinaryInStream& in) {
        T count = 0;
        sharedSerializer<TSerializer>.readCount(in, count, defaultCount, sinceVersion);
        return static_cast<std::uint64_t>(count);
    };
}

// A refused count has been consumed; no element is read after it.
TEST(ElementCount, ReadLimitAndExactTexts)
{
    const SReadRow rows[] = {
        {"u32 10000", countReader<CSerializer<unsigned int>, unsigned int>(), "10 27 00 00", 10000, nullptr, 4},
        {"u32 10001", countReader<CSerializer<unsigned int>, unsigned int>(), "11 27 00 00", 0,
         "Vector size too long: read 10001 of 10000", 4},
        {"varuint32 10001", countReader<CVarUIntMSBSerializer<unsigned int>, unsigned int>(), "91 4E", 0,
         "Vector size too long: read 10001 of 10000", 2},
        {"u32 as u8 255", countReader<CAsSerializer<unsigned int, unsigned char>, unsigned int>(), "FF", 255,
         nullptr, 1},
        {"u64 as u8 255", countReader<CAsSerializer<unsigned long, unsigned char>, unsigned long>(), "FF", 255,
         nullptr, 1},
        {"u32 as u16 65535", countReader<CAsSerializer<unsigned int, unsigned short>, unsigned int>(), "FF FF", 0,
         "Vector size too long: read 65535 of 10000", 2},
        {"u64 as u32 10001", countReader<CAsSerializer<unsigned long, unsigned int>, unsigned long>(),
         "11 27 00 00", 0, "Vector size too long: read 10001 of 10000", 4},
        {"i32 -1 passes", countReader<CSerializer<int>, int>(), "FF FF FF FF", static_cast<std::uint64_t>(-1),
         nullptr, 4},
        // Below the bound the default is taken without reading, then checked.
        {"u32 below bound", countReader<CSerializer<unsigned int>, unsigned int>(7u, 300), "10 27 00 00", 7,
         nullptr, 0},
        {"u32 default too long", countReader<CSerializer<unsigned int>, unsigned int>(10001u, 300), "", 0,
         "Vector size too long: read 10001 of 10000", 0},
    };
    for (const SReadRow& row : rows) {
        SCOPED_TRACE(row.name);
        CWireInput input(fromHex(row.bytes), 299);
        if (row.error) {
            try {
                row.read(input.in());
                ADD_FAILURE() << "no exception";
            } catch (const qal::base::EVectorMaxSizeExceed& error) {
                EXPECT_STREQ(error.what(), row.error);
            }
        } else {
            EXPECT_EQ(row.read(input.in()), row.count);
        }
        EXPECT_EQ(input.bytesRead(), row.consumed);
    }
}

TEST(ElementCount, RefusalIsALogicError)
{
    std::ostringstream sink;
    CBinaryOutStream out(sink, 0);
    EXPECT_THROW(sharedSerializer<CSerializer<unsigned int>>.writeCount(out, 10001u, 0), qal::base::ELogicError);
}

} // namespace
