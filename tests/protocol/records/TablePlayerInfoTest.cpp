#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/ClubTablePlayerInfoEx.h"
#include "protocol/records/PlayerInfo.h"
#include "protocol/records/TableSeat.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace tableplayerinfotest {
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

const char* const kDefaultPlayerCompact =
    "playerId=0, playerNick=, cash=0, playerRate=0, playerAvatar=0, playerLevel=0, pro=false, "
    "proColor=16711680, displayName=, playerCountryId=0, bounty=false, bntyKnockoutReward=0, playerEntryIdx=0, "
    "entryState=0, leavedEntriesMask=0, entryCnt=1, extraEntryIdx=1, seatIdx=255, isSeatReserved=false, "
    "playerName=, playerFamilyName=, lastPlayerActivity=0000-00-00 00:00:00, is-rabbit-hunting-purchased=0, "
    "attributes=[]";

TEST(TablePlayerInfo, NewRecordsDumpTheirDefaults)
{
    const std::string player = kDefaultPlayerCompact;
    EXPECT_EQ(text(CTablePlayerInfo().dump(kCurrentVersion)),
              "CTablePlayerInfo( " + player + ", stickerListSize=0[] )");
    EXPECT_EQ(text(CTablePlayerInfo().dump(242)), "CTablePlayerInfo( " + player + " )");
    EXPECT_EQ(text(CTablePlayerInfoEx().dump(kCurrentVersion)),
              "CTablePlayerInfoEx( " + player + ", stickerListSize=0[], chatDisabled=false )");
    EXPECT_EQ(text(CClubTablePlayerInfoEx().dump(kCurrentVersion)),
              "CClubTablePlayerInfoEx( " + player +
                  ", stickerListSize=0[], chatDisabled=false, clubPlayerRole=88, clubPlayerAgentType=88, "
                  "clubAgentPlayerId=0, clubAgentPlayerNick=, clubCanApproveMemberRequests=false, "
                  "clubAccessToAllGames=false, clubSumToTable=0, clubSumCommission=0, clubSumFromTable=0, "
                  "clubSumRake=0, clubLastLogin=0000-00-00 00:00:00, clubSumGames=0, clubSumHands=0, "
                  "clubSumResult=0, clubSumFee=0, clubSumOnTable=0, clubSumInTournament=0, balanceListSize=0 )");
}

TEST(TablePlayerInfo, DumpShowsStickersAttributesAndTheMostDerivedCompactText)
{
    CClubTablePlayerInfoEx member;
    member.stickerList = {4, 70000};
    member.setAttribute("tag2", "gold");
    member.setBalance('T', 1234);
    const CTablePlayerInfo& asPlayer = member;
    const std::string dumped = text(asPlayer.dump(kCurrentVersion));
    EXPECT_EQ(dumped.rfind("CClubTablePlayerInfoEx( playerId=0", 0), 0u) << dumped;
    EXPECT_NE(dumped.find(", attributes=['tag2':'gold'], stickerListSize=2[4,70000], chatDisabled=false"),
              std::string::npos)
        << dumped;
    EXPECT_NE(dumped.find(", balanceListSize=1\n[0] (mt.tour, 1234)\n )"), std::string::npos) << dumped;

    const std::string old = text(member.dumpCompact(194));
    EXPECT_EQ(old.find("clubPlayerAgentType"), std::string::npos);
    EXPECT_EQ(old.find("clubAccessToAllGames"), std::string::npos);
    EXPECT_EQ(old.find("clubSumResult"), std::string::npos);
    EXPECT_NE(text(member.dumpCompact(195)).find(", clubSumResult=0, clubSumFee=0, balanceListSize"),
              std::string::npos);
}

// Peers below version 299 know only the attribute "tag2": its value travels as
// a plain text after the family name, and the bag stays home.
TEST(TablePlayerInfo, OlderPeersGetTheTag2TextInPlaceOfTheBag)
{
    CTablePlayerInfo player;
    player.playerFamilyName = "F";
    player.setAttribute("note", "n");

    const TBytes noTag = bytesOf(player, 298);
    const TBytes bag = bytesOf(player, 299);
    // Up to the family name the forms agree; then an empty tag2 text at 298,
    // and the bag (one attribute) after the stickers at 299.
    const std::size_t familyEnd = noTag.size() - 2 - 21 - 1 - 4;
    EXPECT_EQ(hexText(TBytes(noTag.begin() + familyEnd - 3, noTag.begin() + familyEnd + 2)), "01 00 46 00 00");
    EXPECT_EQ(noTag.size() + player.attributesSerializedSize(299) - 2, bag.size());
    EXPECT_EQ(player.serializedSize(298), noTag.size());

    CTablePlayerInfo reader;
    reader.setAttribute("kept", "k");
    readInto(reader, noTag, 298);
    EXPECT_TRUE(reader.hasAttribute("tag2")) << "an empty tag2 arrives as an attribute";
    EXPECT_EQ(text(reader.attributeValue("tag2", "missing")), "");
    EXPECT_EQ(text(reader.attributeValue("kept", "")), "k");
    EXPECT_FALSE(reader.hasAttribute("note"));

    player.setAttribute("TAG2", "gold");
    readInto(reader, bytesOf(player, 298), 298);
    EXPECT_EQ(text(reader.attributeValue("tag2", "")), "gold");
    EXPECT_EQ(text(reader.attributeValue("kept", "")), "k");

    readInto(reader, bytesOf(player, 299), 299);
    EXPECT_FALSE(reader.hasAttribute("kept")) << "the whole bag replaces the reader's";
    EXPECT_EQ(text(reader.attributeValue("note", "")), "n");
    EXPECT_EQ(text(reader.attributeValue("tag2", "")), "gold");
}

TEST(TablePlayerInfo, StickersTravelFromVersion243)
{
    CTablePlayerInfo source;
    CTablePlayerInfo reader;
    reader.stickerList = {1, 2};
    readInto(reader, bytesOf(source, 242), 242);
    EXPECT_EQ(reader.stickerList, (std::vector<std::uint32_t>{1, 2})) << "kept as it was";
    readInto(reader, bytesOf(source, 243), 243);
    EXPECT_TRUE(reader.stickerList.empty());
    EXPECT_EQ(bytesOf(source, 243).size(), bytesOf(source, 242).size() + 4);

    source.stickerList.assign(10001, 1);
    const TBytes partial = writtenBytes(243, [&](CBinaryOutStream& out) {
        EXPECT_THROW(source.write(out), qal::base::EVectorMaxSizeExceed);
    });
    EXPECT_EQ(partial.size(), bytesOf(CTablePlayerInfo(), 242).size()) << "nothing of the list is written";
}

TEST(TablePlayerInfo, NarrowFieldsTravelAsTheirLowBytes)
{
    CTablePlayerInfo player;
    player.entryCnt = 300;
    player.playerEntryIdx = 257;
    player.entryState = -2;
    player.leavedEntriesMask = 0xF0;
    player.proColor = -1;
    CTablePlayerInfo back;
    readInto(back, bytesOf(player, kCurrentVersion), kCurrentVersion);
    EXPECT_EQ(back.entryCnt, 44u);
    EXPECT_EQ(back.playerEntryIdx, 1u);
    EXPECT_EQ(back.entryState, -2);
    EXPECT_EQ(back.leavedEntriesMask, 0xF0);
    EXPECT_EQ(back.seatIdx, 255u);
    EXPECT_EQ(back.proColor, -1);
    EXPECT_TRUE(back.isWithinEntryCount());
    back.playerEntryIdx = 44;
    EXPECT_FALSE(back.isWithinEntryCount());
}

TEST(TablePlayerInfo, NoSeatIsTheByte255AtATableAndTheWord255InASeatRecord)
{
    const TBytes player = bytesOf(CTablePlayerInfo(), kCurrentVersion);
    // seatIdx is the fourth one-byte field before isSeatReserved and the two empty names.
    const std::size_t seatOffset = 4 + 2 + 1 + 4 + 1 + 1 + 1 + 4 + 2 + 4 + 1 + 1 + 1 + 1 + 1 + 1 + 1;
    EXPECT_EQ(player[seatOffset], 0xFF);
    EXPECT_EQ(player[seatOffset - 1], 0x00);

    const CTableSeat seat;
    EXPECT_EQ(hexText(bytesOf(seat, kCurrentVersion)), "00 00 00 00 5F 00 00 00 00 00 FF 00 00 00 00 00 00 00");
    EXPECT_EQ(seat.serializedSize(kCurrentVersion), 18u);
}

TEST(TablePlayerInfo, AssigningFromAPlayerTakesIdentityAndAttributesOnly)
{
    CPlayerInfo account;
    account.id = 5;
    account.nick = "nick";
    account.rate = 6;
    account.avatar = 7;
    account.pro = true;
    account.proColor = 0x123456;
    account.displayName = "Shown";
    account.playerCountryId = 8;
    account.firstName = "First";
    account.familyName = "Family";
    account.middleName = "Middle";
    account.isRabbitHuntingPurchased = true;
    account.setAttribute("tag2", "gold");

    CTablePlayerInfo player;
    player.cash = 500;
    player.seatIdx = 3;
    player.setAttribute("old", "x");
    player.assignFromPlayerInfo(account);
    EXPECT_EQ(player.playerId, 5u);
    EXPECT_EQ(text(player.playerNick), "nick");
    EXPECT_EQ(player.playerRate, 6u);
    EXPECT_EQ(player.playerAvatar, 7u);
    EXPECT_TRUE(player.pro);
    EXPECT_EQ(player.proColor, 0x123456);
    EXPECT_EQ(text(player.displayName), "Shown");
    EXPECT_EQ(player.playerCountryId, 8u);
    EXPECT_EQ(text(player.playerName), "First");
    EXPECT_EQ(text(player.playerFamilyName), "Family");
    EXPECT_TRUE(player.isRabbitHuntingPurchased);
    EXPECT_EQ(player.cash, 500);
    EXPECT_EQ(player.seatIdx, 3u);
    EXPECT_FALSE(player.hasAttribute("old"));
    account.setAttribute("tag2", "changed");
    EXPECT_EQ(text(player.attributeValue("tag2", "")), "gold") << "a deep copy";
}

TEST(ClubTablePlayerInfoEx, FieldsAbsentAtOlderVersionsTakeTheirDefaults)
{
    CClubTablePlayerInfoEx source;
    source.clubPlayerAgentType = 1;
    source.clubAccessToAllGames = true;
    source.clubSumResult = 5;
    source.clubSumFee = 6;
    source.clubSumOnTable = 7;
    source.clubSumInTournament = 8;
    source.clubSumRake = 9;
    source.setBalance('D', -40);

    struct SRow
    {
        std::uint32_t version;
        std::uint8_t agentType;
        bool access;
        long long result;
        long long onTable;
    };
    const SRow rows[] = {
        {194, 88, false, 0, 0}, {195, 88, false, 5, 0}, {197, 88, false, 5, 0},
        {198, 88, false, 5, 7}, {246, 88, false, 5, 7}, {247, 1, true, 5, 7},
    };
    for (const SRow& row : rows) {
        SCOPED_TRACE(row.version);
        CClubTablePlayerInfoEx reader = source;
        reader.clubPlayerAgentType = 3;
        reader.clubSumResult = 99;
        reader.clubSumFee = 99;
        reader.clubSumOnTable = 99;
        reader.clubSumInTournament = 99;
        reader.setBalance('X', 1);
        const TBytes bytes = bytesOf(source, row.version);
        EXPECT_EQ(source.serializedSize(row.version), bytes.size());
        readInto(reader, bytes, row.version);
        EXPECT_EQ(reader.clubPlayerAgentType, row.agentType);
        EXPECT_EQ(reader.clubAccessToAllGames, row.access);
        EXPECT_EQ(reader.clubSumResult, row.result);
        EXPECT_EQ(reader.clubSumFee, row.result == 0 ? 0 : 6);
        EXPECT_EQ(reader.clubSumOnTable, row.onTable);
        EXPECT_EQ(reader.clubSumInTournament, row.onTable == 0 ? 0 : 8);
        EXPECT_EQ(reader.clubSumRake, 9);
        EXPECT_TRUE(reader.balanceList == source.balanceList) << "the balances are replaced";
    }
}

TEST(ClubTablePlayerInfoEx, ClubFieldsFollowThePlayerEntryInWireOrder)
{
    CClubTablePlayerInfoEx member;
    member.chatDisabled = true;
    member.clubPlayerRole = 1;
    member.clubPlayerAgentType = 2;
    member.clubAgentPlayerId = 3;
    member.clubAgentPlayerNick = "a";
    member.clubCanApproveMemberRequests = true;
    member.clubAccessToAllGames = true;
    member.clubSumToTable = 4;
    member.clubSumCommission = 5;
    member.clubSumFromTable = 6;
    member.clubSumRake = 7;
    member.clubLastLogin = "L";
    member.clubSumGames = 8;
    member.clubSumHands = 9;
    member.clubSumResult = 10;
    member.clubSumFee = 11;
    member.clubSumOnTable = 12;
    member.clubSumInTournament = 13;
    member.setBalance('D', 14);
    const TBytes whole = bytesOf(member, kCurrentVersion);
    const TBytes entry = bytesOf(static_cast<const CTablePlayerInfo&>(CTablePlayerInfo(member)), kCurrentVersion);
    ASSERT_GT(whole.size(), entry.size());
    EXPECT_EQ(hexText(TBytes(whole.begin() + static_cast<std::ptrdiff_t>(entry.size()), whole.end())),
              "01 01 02 03 00 00 00 01 00 61 01 01 04 05 06 07 01 00 4C 08 00 00 00 09 00 00 00 0A 0B 0C 0D "
              "01 00 00 00 44 0E");
}

TEST(TableSeat, DumpAndWireFormOfAFilledSeat)
{
    EXPECT_EQ(text(CTableSeat().dump(kCurrentVersion)),
              "CTableSeat( tableId=0, tableMT=mt.unknown, buyInAmount=0, buyInBBMult=0, seatIdx=255, serverId=0 )");
    const CTableSeat seat(3, 70001, 'T', 32, 100, 7);
    EXPECT_EQ(text(seat.dump(0)),
              "CTableSeat( tableId=70001, tableMT=mt.tour, buyInAmount=32, buyInBBMult=100, seatIdx=7, serverId=3 )");
    const TBytes bytes = bytesOf(seat, 0);
    EXPECT_EQ(hexText(bytes), "71 11 01 00 54 40 01 00 64 00 00 00 07 00 00 00 03 00 00 00");
    EXPECT_EQ(seat.serializedSize(0), bytes.size());
    CTableSeat back;
    back.seatIdx = 0xFFFFFFFFFull;
    readInto(back, bytes, 0);
    EXPECT_EQ(back.seatIdx, 7u);
    EXPECT_EQ(back.tableMT, 'T');
    EXPECT_EQ(back.buyInAmount, 32);
}

} // namespace
} // namespace tableplayerinfotest
