// Entity collection groups and permissions, and spin tournament banks. A
// group's item count is the peer's word alone: a read must never let it drive
// more work than the bytes received can hold.

#include "support/RecordHarness.h"

#include "base/errors/Exception.h"
#include "protocol/records/EntityCollectionGroupInfo.h"
#include "protocol/records/EntityCollectionPermissionInfo.h"
#include "protocol/records/SpinTournamentBankInfo.h"

#include <gtest/gtest.h>

#include <istream>
#include <streambuf>
#include <string>
#include <vector>

using namespace testsupport;
using namespace Vivor;

namespace entitycollectionrecordstest {
namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

TEST(EntityCollectionGroup, EmptyGroupIsNineBytes)
{
    const CEntityCollectionGroupInfo group;
    EXPECT_EQ(hexText(recordBytes(group, 0)), "00 00 00 00 00 00 00 00 00");
    EXPECT_EQ(group.serializedSize(0), 9u);
    EXPECT_EQ(text(group.dump(0)), "CEntityCollectionGroupInfo( id=0, type=0, name=, system=0, items[0]={})");
}

TEST(EntityCollectionGroup, ItemsTravelAsFixedWords)
{
    const CEntityCollectionGroupInfo group(3, 200, "vip", true, {5, 300});
    const TBytes bytes = recordBytes(group, 0);
    EXPECT_EQ(hexText(bytes), "03 00 00 00 C8 01 03 00 76 69 70 01 02 05 00 00 00 2C 01 00 00");
    EXPECT_EQ(group.serializedSize(0), bytes.size());
    EXPECT_EQ(text(group.dump(0)), "CEntityCollectionGroupInfo( id=3, type=200, name=vip, system=1, items[2]={5,300})");

    CEntityCollectionGroupInfo back(9, 9, "old", false, {1, 2, 3});
    ASSERT_TRUE(readsCompletely(back, bytes, 0));
    EXPECT_EQ(back.items, (std::vector<std::uint32_t>{5, 300}));
    EXPECT_EQ(text(back.name), "vip");
    EXPECT_TRUE(back.system);
}

TEST(EntityCollectionGroup, WritesLargeGroupsWithoutALimit)
{
    CEntityCollectionGroupInfo group;
    group.items.assign(20000, 7);
    const TBytes bytes = recordBytes(group, 0);
    EXPECT_EQ(bytes.size(), group.serializedSize(0));
    EXPECT_EQ(bytes.size(), 8u + 3u + 4u * 20000);
    CEntityCollectionGroupInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 0));
    EXPECT_EQ(back.items.size(), 20000u);
}

// A group header followed by a count and `present` whole items.
TBytes groupWithCount(const char* countHex, std::size_t present)
{
    TBytes bytes = fromHex(std::string("00 00 00 00 00 00 00 00 ") + countHex);
    for (std::size_t i = 0; i < present; ++i) {
        const TBytes item = fromHex("2A 00 00 00");
        bytes.insert(bytes.end(), item.begin(), item.end());
    }
    return bytes;
}

TEST(EntityCollectionGroup, CountsBeyondTheBytesReceivedAreRefused)
{
    struct SRow
    {
        const char* name;
        const char* countHex;
        std::size_t itemsPresent;
        const char* error;
    };
    const SRow rows[] = {
        {"2^32-1 announced, nothing follows", "FF FF FF FF 0F", 0, "Vector size too long: read 4294967295 of 0"},
        {"three announced, two follow", "03", 2, "Vector size too long: read 3 of 2"},
        {"a million announced, a hundred follow", "C0 84 3D", 100, "Vector size too long: read 1000000 of 100"},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.name);
        CWireInput input(groupWithCount(row.countHex, row.itemsPresent), 0);
        CEntityCollectionGroupInfo group;
        try {
            group.read(input.in());
            ADD_FAILURE() << "the count was accepted";
        } catch (const qal::base::EVectorMaxSizeExceed& e) {
            EXPECT_STREQ(e.what(), row.error);
        }
        EXPECT_TRUE(group.items.empty());
    }
}

TEST(EntityCollectionGroup, ExactlyTheItemsReceivedAreAccepted)
{
    // Two items announced and present, plus a stray byte that a later field
    // of the message would own.
    TBytes bytes = groupWithCount("02", 2);
    bytes.push_back(0x99);
    CWireInput input(bytes, 0);
    CEntityCollectionGroupInfo group;
    group.read(input.in());
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(group.items, (std::vector<std::uint32_t>{42, 42}));
    EXPECT_EQ(input.bytesRead(), bytes.size() - 1);
}

// An unbuffered source that cannot seek and claims to hold a given number of
// bytes, whatever it really holds.
class CClaimingSource : public std::streambuf
{
public:
    CClaimingSource(const TBytes& bytes, std::streamsize claimed) : m_bytes(bytes), m_claimed(claimed) {}

protected:
    int_type underflow() override
    {
        return m_next < m_bytes.size() ? traits_type::to_int_type(static_cast<char>(m_bytes[m_next]))
                                       : traits_type::eof();
    }
    int_type uflow() override
    {
        const int_type next = underflow();
        if (next != traits_type::eof())
            ++m_next;
        return next;
    }
    std::streamsize showmanyc() override { return m_claimed; }

private:
    TBytes m_bytes;
    std::size_t m_next = 0;
    std::streamsize m_claimed;
};

TEST(EntityCollectionGroup, ItemsStopAtTheFirstFailedRead)
{
    // The source promises far more than it delivers: the count passes, and
    // the items end where the input does.
    CClaimingSource source(groupWithCount("05", 2), 1000);
    std::istream stream(&source);
    CBinaryInStream in(stream, 0);
    CEntityCollectionGroupInfo group;
    group.read(in);
    EXPECT_TRUE(in.failed());
    EXPECT_EQ(group.items, (std::vector<std::uint32_t>{42, 42}));
}

TEST(EntityCollectionGroup, SourceThatCannotTellAcceptsNoItems)
{
    CClaimingSource source(groupWithCount("02", 2), 0);
    std::istream stream(&source);
    CBinaryInStream in(stream, 0);
    CEntityCollectionGroupInfo group;
    EXPECT_THROW(group.read(in), qal::base::EVectorMaxSizeExceed);

    CClaimingSource empty(groupWithCount("00", 0), 0);
    std::istream emptyStream(&empty);
    CBinaryInStream emptyIn(emptyStream, 0);
    group.read(emptyIn);
    EXPECT_FALSE(emptyIn.failed());
    EXPECT_TRUE(group.items.empty());
}

TEST(EntityCollectionGroup, CopiesThroughAStringStreamKeepEveryItem)
{
    // A string buffer written and then read may report fewer bytes at hand
    // than it holds; the count check must still see them all.
    CEntityCollectionGroupInfo group;
    for (std::uint32_t i = 0; i < 5000; ++i)
        group.items.push_back(i);
    CEntityCollectionGroupInfo copy;
    copyThroughWireForm(group, copy);
    EXPECT_EQ(copy.items, group.items);
}

TEST(EntityCollectionGroup, TruncatedHeaderLeavesNoItems)
{
    const TBytes bytes = recordBytes(CEntityCollectionGroupInfo(1, 2, "abc", true, {1, 2}), 0);
    for (std::size_t length = 0; length < 10; ++length) {
        CWireInput input(TBytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)), 0);
        CEntityCollectionGroupInfo group;
        group.read(input.in());
        EXPECT_TRUE(input.failed()) << length;
        EXPECT_TRUE(group.items.empty()) << length;
    }
}

TEST(EntityCollectionPermission, WireFormAndDump)
{
    const CEntityCollectionPermissionInfo permission(1, 2, 300, 4, 5, true);
    const TBytes bytes = recordBytes(permission, 0);
    EXPECT_EQ(hexText(bytes), "01 02 00 00 00 AC 02 04 00 00 00 05 01");
    EXPECT_EQ(permission.serializedSize(0), 13u);
    EXPECT_EQ(CEntityCollectionPermissionInfo().serializedSize(0), 12u);
    EXPECT_EQ(text(permission.dump(0)),
              "CEntityCollectionPermissionInfo( subjectType=1, subjectId=2, type=300, itemId=4, permission=5, "
              "allow=1)");
    CEntityCollectionPermissionInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 0));
    EXPECT_EQ(text(back.dump(0)), text(permission.dump(0)));
}

TEST(SpinTournamentBank, DefaultBankIsSeventeenBytes)
{
    const CSpinTournamentBankInfo bank;
    EXPECT_EQ(hexText(recordBytes(bank, 0)), "00 00 00 00 5F 07 00 44 65 66 61 75 6C 74 00 00 00");
    EXPECT_EQ(bank.serializedSize(0), 17u);
    EXPECT_EQ(text(bank.dump(0)),
              "CSpinTournamentBankInfo( id=0, moneyType=95, prizeTable=Default, pool=0, poolUpperLimit=0, "
              "autoTopUp=0)");
}

TEST(SpinTournamentBank, EqualityAndRoundTrip)
{
    CSpinTournamentBankInfo bank;
    bank.id = 4;
    bank.moneyType = 'R';
    bank.pool = 1LL << 36;
    bank.poolUpperLimit = -1;
    bank.autoTopUp = 2000000;
    const TBytes bytes = recordBytes(bank, 0);
    EXPECT_EQ(bank.serializedSize(0), bytes.size());
    CSpinTournamentBankInfo back;
    ASSERT_TRUE(readsCompletely(back, bytes, 0));
    EXPECT_TRUE(back == bank);

    back.prizeTable = "Default2";
    EXPECT_FALSE(back == bank);
    EXPECT_TRUE(back != bank);
}

} // namespace
} // namespace entitycollectionrecordstest
