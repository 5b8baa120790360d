#include "protocol/serialization/CountedList.h"

#include "protocol/records/LevelsConfig.h"
#include "protocol/records/PrizeConfig.h"
#include "protocol/serialization/SharedSerializers.h"

#include "support/WireBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

namespace countedlisttest {
namespace {

using namespace Vivor;
using testsupport::CWireInput;
using testsupport::fromHex;
using testsupport::TBytes;
using testsupport::writtenBytes;

void readByte(CBinaryInStream& in, int& value)
{
    unsigned char byte = 0;
    sharedSerializer<CSerializer<unsigned char>>.read(in, byte);
    value = byte;
}

struct SCountedRow
{
    const char* name;
    std::vector<int> held;     // the list before the read
    std::size_t count;         // the count the peer announced
    TBytes input;              // one byte per element
    std::vector<int> expected; // the list after the read
    std::size_t done;
    bool failed;
};

// The list follows the count when the input holds every element; otherwise it
// never grows past what the input could hold and stops at the first element
// the input cannot complete.
TEST(CountedList, ReadsInPlaceAndNeverMakesMoreThanTheInputCanHold)
{
    const SCountedRow rows[] = {
        {"grows from empty", {}, 3, fromHex("01 02 03"), {1, 2, 3}, 3, false},
        {"elements held are read over", {7, 8, 9}, 2, fromHex("04 05"), {4, 5}, 2, false},
        {"zero empties", {7, 8}, 0, {}, {}, 0, false},
        {"10,000 announced, 2 present", {}, 10000, fromHex("01 02"), {1, 2}, 2, true},
        {"10,000 announced, none present", {7}, 10000, {}, {}, 0, true},
    };
    for (const SCountedRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<int> list = row.held;
        CWireInput input(row.input);
        const std::size_t done =
            readCountedInPlace(input.in(), list, row.count, [&input](int& value) { readByte(input.in(), value); });
        EXPECT_EQ(done, row.done);
        EXPECT_EQ(input.failed(), row.failed);
        EXPECT_EQ(list, row.expected);
    }
}

// Elements that take no bytes still reach the announced count, and new ones
// start as the given fresh element, in a deque as in a vector.
TEST(CountedList, ElementsWithoutBytesStillReachTheCount)
{
    std::deque<int> list;
    CWireInput input(TBytes{});
    const std::size_t done = readCountedInPlace(input.in(), list, 4, [](int&) {}, -1);
    EXPECT_EQ(done, 4u);
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(list, (std::deque<int>{-1, -1, -1, -1}));
}

// A record whose level tables announce far more than the message holds: the
// first table is read and no more are made than the bytes could hold.
TEST(CountedList, RecordListsAreBoundedByTheMessage)
{
    const std::uint32_t version = kRulesConfigStateSinceVersion - 1;
    CLevelsConfig sent;
    sent.levelTables = {{"T", {{5, 1}}}};
    TBytes bytes = writtenBytes(version, [&sent](CBinaryOutStream& out) { sent.write(out); });
    ASSERT_GE(bytes.size(), 4u);
    ASSERT_EQ(bytes[0], 1u);
    bytes[0] = 0x10; // 10,000 tables, low byte first
    bytes[1] = 0x27;

    CLevelsConfig received;
    CWireInput input(bytes, version);
    received.read(input.in());
    EXPECT_TRUE(input.failed());
    ASSERT_FALSE(received.levelTables.empty());
    EXPECT_LE(received.levelTables.size(), bytes.size());
    EXPECT_EQ(received.levelTables[0].name, "T");
    EXPECT_EQ(received.levelTables[0].stakes, (std::vector<CLevelStakes>{{5, 1}}));
}

} // namespace
} // namespace countedlisttest
