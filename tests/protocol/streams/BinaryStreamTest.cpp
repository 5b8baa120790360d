#include "support/WireBytes.h"

#include "protocol/streams/BinaryStream.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace testsupport;
using Vivor::CBinaryInStream;
using Vivor::CBinaryOutStream;

namespace {

// Writes into caller memory stop at the range's end: what fits is stored and
// counted, the stream fails, and later writes store nothing.
TEST(BinaryOutStream, MemoryRangeIsNeverExceeded)
{
    struct SRow
    {
        std::size_t capacity;
        std::size_t written;
        std::uint64_t counted;
        bool failed;
    };
    const SRow rows[] = {
        {10, 12, 10, true},
        {10, 10, 10, false},
        {10, 0, 0, false},
        {0, 1, 0, true},
    };
    const TBytes source = fromHex("01 02 03 04 05 06 07 08 09 0A 0B 0C");
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::to_string(row.capacity) + " <- " + std::to_string(row.written));
        // One guard byte past the range shows that nothing is written beyond it.
        TBytes memory(row.capacity + 1, 0xEE);
        CBinaryOutStream out(memory.data(), row.capacity, 300);
        out.write(source.data(), row.written);
        EXPECT_EQ(out.bytesWritten(), row.counted);
        EXPECT_EQ(out.failed(), row.failed);
        EXPECT_TRUE(std::equal(memory.begin(), memory.begin() + row.counted, source.begin()));
        EXPECT_EQ(memory[row.capacity], 0xEE);
        EXPECT_EQ(out.version(), 300u);
    }
}

TEST(BinaryOutStream, AFailedStreamStoresNothingMore)
{
    TBytes memory(4, 0);
    CBinaryOutStream out(memory.data(), 3, 0);
    out.write(fromHex("01 02").data(), 2);
    out.write(fromHex("03 04").data(), 2);
    EXPECT_TRUE(out.failed());
    EXPECT_EQ(out.bytesWritten(), 3u);
    out.write(std::uint8_t(9));
    EXPECT_EQ(out.bytesWritten(), 3u);
    EXPECT_EQ(hexText(memory), "01 02 03 00");
}

// Single bytes go through the bulk write too, so the count sees them.
TEST(BinaryOutStream, SingleBytesAreCounted)
{
    TBytes memory(2, 0);
    CBinaryOutStream out(memory.data(), 2, 0);
    out.write(std::uint8_t(0xAB));
    out.write(std::uint8_t(0xCD));
    EXPECT_EQ(out.bytesWritten(), 2u);
    EXPECT_FALSE(out.failed());
    EXPECT_EQ(hexText(memory), "AB CD");
}

TEST(BinaryOutStream, CallerStreamStaysTheCallers)
{
    std::ostringstream sink;
    {
        CBinaryOutStream out(sink, 7);
        out.write("ab", 2);
        EXPECT_EQ(out.bytesWritten(), 0u);
    }
    sink << "c";
    EXPECT_EQ(sink.str(), "abc");

    CBinaryOutStream owned(5);
    owned.write("xyz", 3);
    EXPECT_FALSE(owned.failed());
    EXPECT_EQ(owned.version(), 5u);
}

// Reads past the range deliver what is left and leave the rest of the
// destination untouched.
TEST(BinaryInStream, ShortReadDeliversWhatIsLeft)
{
    const TBytes source = fromHex("01 02 03");
    CBinaryInStream in(source.data(), source.size(), 412);
    TBytes target(4, 0xEE);
    in.read(target.data(), 4);
    EXPECT_EQ(hexText(target), "01 02 03 EE");
    EXPECT_EQ(in.bytesRead(), 3u);
    EXPECT_TRUE(in.failed());

    std::uint8_t byte = 0x55;
    in.read(byte);
    EXPECT_EQ(byte, 0x55);
    EXPECT_EQ(in.bytesRead(), 3u);
    EXPECT_EQ(in.version(), 412u);
}

TEST(BinaryInStream, ExactReadsLeaveTheStreamGood)
{
    const TBytes source = fromHex("01 02 03 04");
    CBinaryInStream in(source.data(), source.size(), 0);
    TBytes target(3, 0);
    in.read(target.data(), 3);
    std::uint8_t last = 0;
    in.read(last);
    EXPECT_FALSE(in.failed());
    EXPECT_EQ(in.bytesRead(), 4u);
    EXPECT_EQ(last, 0x04);

    // The next read, with nothing left, fails.
    in.read(last);
    EXPECT_TRUE(in.failed());
}

TEST(BinaryInStream, CallerStreamStaysTheCallers)
{
    std::istringstream source(std::string("\x01\x02\x03", 3));
    {
        CBinaryInStream in(source, 0);
        std::uint8_t byte = 0;
        in.read(byte);
        EXPECT_EQ(byte, 1);
        EXPECT_EQ(in.bytesRead(), 0u);
    }
    EXPECT_EQ(source.get(), 2);
}

// Bytes taken where they lie follow the short-read rule of read: what is left
// is delivered, the stream fails and delivers nothing more.
TEST(BinaryInStream, InPlaceReadsDeliverWhatIsLeft)
{
    struct SRow
    {
        const char* source;
        std::size_t skipped;
        std::size_t wanted;
        const char* delivered;
        bool failed;
    };
    const SRow rows[] = {
        {"01 02 03 04", 1, 2, "02 03", false},
        {"01 02 03 04", 1, 3, "02 03 04", false},
        {"01 02 03 04", 1, 5, "02 03 04", true},
        {"01 02", 2, 1, "", true},
        {"01 02", 2, 0, "", false},
        {"", 0, 0, "", false},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(std::string(row.source) + " after " + std::to_string(row.skipped) + " want " +
                     std::to_string(row.wanted));
        const TBytes source = fromHex(row.source);
        const std::string streamed(source.begin(), source.end());
        std::istringstream stream(streamed);
        CBinaryInStream fromMemory(source.data(), source.size(), 0);
        CBinaryInStream fromStream(stream, 0);
        for (CBinaryInStream* in : {&fromMemory, &fromStream}) {
            TBytes skipped(row.skipped);
            in->read(skipped.data(), skipped.size());
            std::size_t delivered = 99;
            const char* bytes = in->readInPlace(row.wanted, delivered);
            const auto* first = reinterpret_cast<const std::uint8_t*>(bytes);
            EXPECT_EQ(hexText(TBytes(first, first + delivered)), row.delivered);
            EXPECT_EQ(in->failed(), row.failed);
        }
        EXPECT_EQ(fromMemory.bytesRead(), row.skipped + fromHex(row.delivered).size());

        std::size_t more = 99;
        fromMemory.readInPlace(1, more);
        EXPECT_EQ(more, row.failed || row.skipped + row.wanted == source.size() ? 0u : 1u);
    }
}

TEST(BinaryInStream, BytesLeftFollowTheReads)
{
    const TBytes source = fromHex("01 02 03 04 05");
    std::istringstream stream(std::string(source.begin(), source.end()));
    CBinaryInStream fromMemory(source.data(), source.size(), 0);
    CBinaryInStream fromStream(stream, 0);
    for (CBinaryInStream* in : {&fromMemory, &fromStream}) {
        EXPECT_EQ(in->bytesLeft(), 5u);
        TBytes target(2);
        in->read(target.data(), target.size());
        EXPECT_EQ(in->bytesLeft(), 3u);
        // Asking twice takes nothing.
        EXPECT_EQ(in->bytesLeft(), 3u);
        std::uint8_t byte = 0;
        in->read(byte);
        EXPECT_EQ(byte, 0x03);
    }
    TBytes tooMany(3);
    fromMemory.read(tooMany.data(), tooMany.size());
    EXPECT_EQ(fromMemory.bytesLeft(), 0u);
}

// A reader that finds the bytes unusable fails the stream: what was taken
// stays counted and nothing more is delivered.
TEST(BinaryInStream, MarkedFailedDeliversNothingMore)
{
    const TBytes source = fromHex("01 02 03 04");
    CBinaryInStream in(source.data(), source.size(), 0);
    std::uint8_t byte = 0;
    in.read(byte);
    in.markFailed();
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(in.bytesRead(), 1u);
    in.read(byte);
    EXPECT_EQ(byte, 0x01);
    EXPECT_EQ(in.bytesRead(), 1u);

    std::istringstream stream(std::string("\x01\x02", 2));
    CBinaryInStream fromStream(stream, 0);
    fromStream.markFailed();
    EXPECT_TRUE(fromStream.failed());
    EXPECT_TRUE(stream.fail());
}

} // namespace
