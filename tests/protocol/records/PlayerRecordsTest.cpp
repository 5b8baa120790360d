#include "support/ScopedTimeSource.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/PersonalJackpot.h"
#include "protocol/records/PlayerGroupAssignment.h"
#include "protocol/records/PlayerInfo.h"
#include "protocol/records/PlayerInfoLight.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace playerrecordstest {
namespace {

constexpr std::uint32_t kCurrentVersion = 412;

template <typename TRecord>
TBytes bytesOf(const TRecord& record, std::uint32_t version)
{
    return writtenBytes(version, [&](CBinaryOutStream& out) { record.write(out); });
}

template <typename TRecord>
void readInto(TRecord& record, const TBytes& bytes, std::uint32_t version)
{
    CWireInput input(bytes, version);
    record.read(input.in());
    EXPECT_FALSE(input.failed());
    EXPECT_EQ(input.bytesRead(), bytes.size());
}

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

TBytes slice(const TBytes& bytes, std::size_t from, std::size_t to)
{
    return TBytes(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to));
}

TEST(PlayerInfo, NewRecordRoundTripsAndDumpsItsDefaults)
{
    const CPlayerInfo player;
    CPlayerInfo back;
    back.gender = 'M';
    back.blockingReason = 'B';
    back.proColor = 0;
    readInto(back, bytesOf(player, kCurrentVersion), kCurrentVersion);
    EXPECT_EQ(back.gender, 32);
    EXPECT_EQ(back.blockingReason, 32);
    EXPECT_EQ(back.proColor, 0xFF0000);
    EXPECT_TRUE(back == player);
    EXPECT_EQ(text(player.dump(kCurrentVersion)),
              "CPlayerInfo( id=0, name=, nick=, city=, chatDisabled=false, blocked=false, upTime=0, gender= , "
              "avatar=0, lvl=0, needApprove=0, rate=0, chatBanned=false, chatBanningLimit=, affiliate=false, tag=, "
              "pro=false, proColor=16711680, displayName=, playerCountryId=0, blocking-reason= , "
              "prefered-currency-id=0, is-rabbit-hunting-purchased=0, skinId=0, numRegSteps=0, firstLoginDate=, "
              "lastLoginDate=, attributes=[] )");
}

TEST(PlayerInfo, DumpLeavesOutTheExtraTextAndShowsEveryFieldAtAnyVersion)
{
    CPlayerInfo player;
    player.extraText = "secret-extra";
    player.firstName = "A";
    player.middleName = "C";
    player.gender = 0;
    player.needApprove = true;
    player.firstLoginDate = "2020-01-01 00:00:00";
    player.setAttribute(CAttributeInfo(3, "tag2", "g"));
    const std::string dumped = text(player.dump(100));
    EXPECT_EQ(dumped.find("secret-extra"), std::string::npos);
    EXPECT_NE(dumped.find(", name=A C, "), std::string::npos) << dumped;
    EXPECT_NE(dumped.find(", gender=\\0, "), std::string::npos) << dumped;
    EXPECT_NE(dumped.find(", needApprove=1, "), std::string::npos);
    EXPECT_NE(dumped.find(", firstLoginDate=2020-01-01 00:00:00, "), std::string::npos);
    EXPECT_NE(dumped.find(", attributes=[[3] 'tag2':'g'] )"), std::string::npos) << dumped;
}

// The fixed part of a player record with empty texts, up to blockingReason.
constexpr std::size_t kHeadSize = 44;
// preferedCurrencyId, isRabbitHuntingPurchased, skinId, playerCountryId, numRegSteps.
constexpr std::size_t kTailSize = 14;

TEST(PlayerInfo, Tag2TextBagAndLoginDatesByVersion)
{
    CPlayerInfo player;
    player.setAttribute("tag2", "ab");
    player.firstLoginDate = "F";
    player.lastLoginDate = "L";

    struct SRow
    {
        std::uint32_t version;
        std::size_t size;
        const char* afterHead; // what follows blockingReason
    };
    const SRow rows[] = {
        {298, kHeadSize + 4 + kTailSize, "02 00 61 62"},
        {299, kHeadSize + kTailSize + 11, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 04 00 74 61 67 32 02 00 61 62"},
        {327, kHeadSize + kTailSize + 11, nullptr},
        {328, kHeadSize + kTailSize + 11 + 6,
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 01 04 00 74 61 67 32 02 00 61 62 01 00 46 01 00 4C"},
        {376, kHeadSize + kTailSize + 12 + 6, nullptr},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        const TBytes bytes = bytesOf(player, row.version);
        EXPECT_EQ(bytes.size(), row.size);
        EXPECT_EQ(player.serializedSize(row.version), bytes.size());
        if (row.afterHead != nullptr) {
            EXPECT_EQ(hexText(slice(bytes, kHeadSize, bytes.size())).rfind(row.afterHead, 0), 0u)
                << hexText(bytes);
        }
    }
}

TEST(PlayerInfo, ReadingFromOlderPeersKeepsOtherAttributesAndEmptiesTheDates)
{
    CPlayerInfo source;
    source.setAttribute("tag2", "ab");
    source.setAttribute("other", "o");
    source.firstLoginDate = "F";
    source.lastLoginDate = "L";

    CPlayerInfo reader;
    reader.setAttribute("kept", "k");
    reader.firstLoginDate = "old";
    reader.lastLoginDate = "old";
    readInto(reader, bytesOf(source, 298), 298);
    EXPECT_EQ(text(reader.attributeValue("tag2", "")), "ab");
    EXPECT_EQ(text(reader.attributeValue("kept", "")), "k");
    EXPECT_FALSE(reader.hasAttribute("other"));
    EXPECT_EQ(text(reader.firstLoginDate), "");
    EXPECT_EQ(text(reader.lastLoginDate), "");

    readInto(reader, bytesOf(source, 327), 327);
    EXPECT_FALSE(reader.hasAttribute("kept"));
    EXPECT_EQ(text(reader.attributeValue("other", "")), "o");
    EXPECT_EQ(text(reader.firstLoginDate), "");

    readInto(reader, bytesOf(source, 328), 328);
    EXPECT_EQ(text(reader.firstLoginDate), "F");
    EXPECT_EQ(text(reader.lastLoginDate), "L");
}

TEST(PlayerInfo, FullNameJoinsTheNonEmptyPartsWithBlanks)
{
    struct SRow
    {
        const char* first;
        const char* family;
        const char* middle;
        const char* full;
    };
    const SRow rows[] = {
        {"Ann", "Lee", "May", "Ann Lee May"}, {"Ann", "", "May", "Ann May"}, {"", "", "", ""},
        {"", "Lee", "", " Lee"},              {"Ann", "Lee", "", "Ann Lee"},
    };
    for (const SRow& row : rows) {
        CPlayerInfo player;
        player.firstName = row.first;
        player.familyName = row.family;
        player.middleName = row.middle;
        EXPECT_EQ(text(player.fullName()), row.full);
    }
}

TEST(PlayerInfo, ChatBanLastsUntilItsLimit)
{
    CScopedTimeSource clock("2024-06-01 12:00:00");
    struct SRow
    {
        bool banned;
        const char* limit;
        bool result;
    };
    const SRow rows[] = {
        {false, "0000-00-00 00:00:00", false}, {false, "2024-06-01 11:59:59", false},
        {false, "2024-06-01 12:00:00", false}, {false, "2024-06-01 12:00:01", true},
        {true, "0000-00-00 00:00:00", true},   {true, "not a date", true},
    };
    for (const SRow& row : rows) {
        CPlayerInfo player;
        player.chatBanned = row.banned;
        player.chatBanningLimit = row.limit;
        EXPECT_EQ(player.isChatBanned(), row.result) << row.banned << " " << row.limit;
    }
    CPlayerInfo malformed;
    malformed.chatBanningLimit = "soon";
    EXPECT_THROW(malformed.isChatBanned(), qal::base::EException);
}

TEST(PlayerInfo, EqualityCoversTheBagAndEveryField)
{
    CPlayerInfo a;
    a.setAttribute("Tag2", "x");
    CPlayerInfo b = a;
    EXPECT_TRUE(a == b);
    b.extraText = "e";
    EXPECT_FALSE(a == b);
    b = a;
    b.setAttribute("tag2", "y");
    EXPECT_FALSE(a == b);
    b = a;
    b.lastLoginDate = "L";
    EXPECT_FALSE(a == b);
    CPlayerInfo copy;
    copyThroughWireForm(a, copy);
    EXPECT_TRUE(copy == a);
}

TEST(PlayerInfoLight, WireFormAndDump)
{
    CPlayerInfoLight player;
    player.id = 1;
    player.avatar = 300;
    player.nick = "n";
    const TBytes bytes = bytesOf(player, 0);
    EXPECT_EQ(hexText(bytes), "01 00 00 00 AC 02 01 00 6E");
    EXPECT_EQ(player.serializedSize(0), bytes.size());
    EXPECT_EQ(text(player.dump(0)), "CPlayerInfoLight( id=1, avatar=300, nick=n )");
    EXPECT_EQ(text(CPlayerInfoLight().dump(0)), "CPlayerInfoLight( id=0, avatar=0, nick= )");
}

TEST(PlayerGroupAssignment, AlwaysTenBytesAndAnyNonZeroByteIsTrue)
{
    CPlayerGroupAssignment assignment;
    EXPECT_EQ(assignment.serializedSize(0), 10u);
    EXPECT_EQ(text(assignment.dump(0)), "CPlayerGroupAssignment( playerId=0 objectId=0 canObserve=0 canPlay=0 )");
    readInto(assignment, fromHex("05 00 00 00 06 00 00 00 00 02"), 0);
    EXPECT_FALSE(assignment.canObserve);
    EXPECT_TRUE(assignment.canPlay);
    EXPECT_EQ(text(assignment.dumpCompact(0)), "playerId=5 objectId=6 canObserve=0 canPlay=1");
    EXPECT_EQ(hexText(bytesOf(assignment, kCurrentVersion)), "05 00 00 00 06 00 00 00 00 01");
}

TEST(PersonalJackpot, NewRecordDumpsItsKindsAsUnset)
{
    EXPECT_EQ(text(CPersonalJackpot().dump(0)),
              "CPersonalJackpot( playerId=0, playerEntryIdx=0, playerNickOrDisplayName=, amount=0, jackpotBankId=0, "
              "jackpotType=_, jackpotMoneyType=_, jackpotPlayerType=_, combination= )");
}

TEST(PersonalJackpot, WireFormNarrowsTheEntryIndex)
{
    CPersonalJackpot jackpot;
    jackpot.playerId = 1;
    jackpot.playerEntryIdx = 256;
    jackpot.playerNickOrDisplayName = "w";
    jackpot.amount = 100;
    jackpot.jackpotBankId = 2;
    jackpot.jackpotType = 'B';
    jackpot.combination = "AA";
    const TBytes bytes = bytesOf(jackpot, 0);
    EXPECT_EQ(hexText(bytes), "01 00 00 00 00 01 00 77 44 03 00 02 00 00 00 42 5F 5F 02 00 41 41");
    EXPECT_EQ(jackpot.serializedSize(0), bytes.size());
    CPersonalJackpot back;
    readInto(back, bytes, 0);
    EXPECT_EQ(back.playerEntryIdx, 0u);
    EXPECT_EQ(back.amount, 100);
    EXPECT_NE(text(back.dump(0)).find(", amount=100, jackpotBankId=2, jackpotType=B, "), std::string::npos);
}

} // namespace
} // namespace playerrecordstest
