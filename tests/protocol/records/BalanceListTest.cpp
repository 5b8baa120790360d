#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/BalanceList.h"

#include <gtest/gtest.h>

using namespace testsupport;
using Vivor::CBalanceList;
using Vivor::CBinaryOutStream;

namespace {

TBytes bytesOf(const CBalanceList& list)
{
    return writtenBytes(Vivor::kFullProtocolVersion, [&](CBinaryOutStream& out) { list.write(out); });
}

TEST(BalanceList, WireFormOfOneEntryAndOfNone)
{
    struct SRow
    {
        long long amount;
        const char* bytes;
    };
    const SRow rows[] = {
        {-5, "01 00 00 00 44 25"},
        {32, "01 00 00 00 44 40 01 00"},
        {1LL << 37, "01 00 00 00 44 C0 00 00 00 00 01 00 00 00"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.bytes);
        CBalanceList list;
        list.setBalance('D', row.amount);
        const TBytes bytes = bytesOf(list);
        EXPECT_EQ(hexText(bytes), row.bytes);
        EXPECT_EQ(list.serializedSize(), bytes.size());

        CWireInput input(bytes);
        CBalanceList back;
        back.setBalance('X', 1);
        back.read(input.in());
        EXPECT_TRUE(back == list);
        EXPECT_EQ(input.bytesRead(), bytes.size());
    }
    EXPECT_EQ(hexText(bytesOf(CBalanceList())), "00 00 00 00");
}

TEST(BalanceList, ManyEntriesRoundTripInAnyOrder)
{
    CBalanceList list;
    for (char code : {'A', 'B', 'C', 'D', 'T', '_'})
        list.setBalance(code, code * 1000LL - 70000);
    const TBytes bytes = bytesOf(list);
    EXPECT_EQ(list.serializedSize(), bytes.size());
    CWireInput input(bytes);
    CBalanceList back;
    back.read(input.in());
    EXPECT_TRUE(back == list);
}

TEST(BalanceList, ACodeReadTwiceKeepsTheLaterAmount)
{
    CWireInput input(fromHex("02 00 00 00 44 05 44 25"));
    CBalanceList list;
    list.read(input.in());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list.balances().at('D'), -5);
}

TEST(BalanceList, SettingOverwritesAndEqualityIgnoresOrder)
{
    CBalanceList a;
    a.setBalance('A', 1);
    a.setBalance('B', 2);
    a.setBalance('A', 3);
    CBalanceList b;
    b.setBalance('B', 2);
    b.setBalance('A', 3);
    EXPECT_TRUE(a == b);
    b.setBalance('A', 4);
    EXPECT_FALSE(a == b);
    b.clear();
    EXPECT_TRUE(b.empty());
    EXPECT_FALSE(a == b);
}

TEST(BalanceList, CountAboveTheLimitIsRefused)
{
    CWireInput input(fromHex("11 27 00 00"));
    CBalanceList list;
    list.setBalance('A', 1);
    try {
        list.read(input.in());
        FAIL() << "no exception";
    } catch (const qal::base::EVectorMaxSizeExceed& error) {
        EXPECT_STREQ(error.what(), "Vector size too long: read 10001 of 10000");
    }
    EXPECT_TRUE(list.empty());
}

} // namespace
