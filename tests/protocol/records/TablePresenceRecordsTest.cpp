// Table spectators, players' stays at tables and notification entries.

#include "support/RecordHarness.h"

#include "protocol/records/PlayerNotificationInfo.h"
#include "protocol/records/PlayerOnTableInfoDataBase.h"
#include "protocol/records/TableWatcherInfo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace testsupport;
using namespace Vivor;

namespace tablepresencerecordstest {
namespace {

std::string text(const qal::base::CStringUtf8& value)
{
    return value.c_str();
}

TEST(TableSpectatorInfo, CountryTravelsFromVersion292)
{
    const CTableSpectatorInfo spectator;
    EXPECT_EQ(spectator.serializedSize(291), 18u);
    EXPECT_EQ(recordBytes(spectator, 291).size(), 18u);
    EXPECT_EQ(spectator.serializedSize(292), 22u);
    EXPECT_EQ(recordBytes(spectator, 292).size(), 22u);
    EXPECT_EQ(text(spectator.dump(291)),
              "CTableSpectatorInfo( tableId=0, playerId=0, avatarId=0, nickName=, displayName=, lastVisitStamp=)");
    EXPECT_EQ(text(spectator.dump(292)),
              "CTableSpectatorInfo( tableId=0, playerId=0, avatarId=0, nickName=, displayName=, lastVisitStamp=, "
              "playerCountryId=0)");
}

TEST(TableSpectatorInfo, OldStreamClearsTheCountry)
{
    CTableSpectatorInfo sent;
    sent.tableId = 1;
    sent.playerId = 2;
    sent.nickName = "nick";
    sent.playerCountryId = 44;
    CTableSpectatorInfo back;
    back.playerCountryId = 33;
    ASSERT_TRUE(readsCompletely(back, recordBytes(sent, 291), 291));
    EXPECT_EQ(back.playerCountryId, 0u);
    EXPECT_EQ(text(back.nickName), "nick");

    ASSERT_TRUE(readsCompletely(back, recordBytes(sent, 292), 292));
    EXPECT_TRUE(back == sent);
    back.playerCountryId = 45;
    EXPECT_FALSE(back == sent);
}

TEST(TableSpectatorInfo, LatestVisitSortsFirst)
{
    std::vector<CTableSpectatorInfo> spectators(3);
    spectators[0].playerId = 1;
    spectators[0].lastVisitStamp = "2024-01-02 10:00:00";
    spectators[1].playerId = 2;
    spectators[1].lastVisitStamp = "2024-01-03 09:00:00";
    spectators[2].playerId = 3;
    spectators[2].lastVisitStamp = "";
    std::sort(spectators.begin(), spectators.end(), CTableSpectatorInfo::compareLastVisitDesc);
    EXPECT_EQ(spectators[0].playerId, 2u);
    EXPECT_EQ(spectators[1].playerId, 1u);
    EXPECT_EQ(spectators[2].playerId, 3u);

    CTableSpectatorInfo a;
    CTableSpectatorInfo b;
    a.lastVisitStamp = b.lastVisitStamp = "2024-01-02 10:00:00";
    EXPECT_FALSE(CTableSpectatorInfo::compareLastVisitDesc(a, b));
    EXPECT_FALSE(CTableSpectatorInfo::compareLastVisitDesc(b, a));
}

TEST(PlayerOnTableInfoDataBase, DefaultStay)
{
    const CPlayerOnTableInfoDataBase stay;
    const TBytes bytes = recordBytes(stay, 0);
    EXPECT_EQ(bytes.size(), 39u);
    EXPECT_EQ(stay.serializedSize(0), 39u);
    // leaveMethod sits after four u32, two empty texts, three amounts and sumHands.
    EXPECT_EQ(bytes[16 + 4 + 3 + 4], '_');
    EXPECT_EQ(text(stay.dump(0)),
              "CPlayerOnTableInfoDataBase( id=0, playerId=0, plEntryIdx=0, tableId=0, standupStamp=, sitdownStamp=, "
              "sumToTable=0, sumFromTable=0, sumRake=0, sumHands=0, leaveMethod=_, leaveStamp=, leaveAmount=0, "
              "maxPot=0, sumInsuranceFee=0, sumInsuranceClaimBack=0, sumOnTable=0, sumBet=0, "
              "sumUseStackForPurchase=0, sumJackpotPotAmountX100=0, sumJackpotRakeAmountX100=0 )");
}

TEST(PlayerOnTableInfoDataBase, StandupComesBeforeSitdownOnTheWire)
{
    CPlayerOnTableInfoDataBase stay;
    stay.standupStamp = "U";
    stay.sitdownStamp = "D";
    const TBytes bytes = recordBytes(stay, 0);
    EXPECT_EQ(hexText(TBytes(bytes.begin() + 16, bytes.begin() + 22)), "01 00 55 01 00 44");
}

TEST(PlayerOnTableInfoDataBase, WideMembersTravelAsTheirLow32Bits)
{
    CPlayerOnTableInfoDataBase stay;
    stay.id = 1;
    stay.plEntryIdx = (1ULL << 32) + 5;
    stay.sumHands = (1ULL << 33) + 6;
    stay.leaveMethod = 0;
    stay.sumRake = -32;
    stay.sumJackpotRakeAmountX100 = 1LL << 50;
    const TBytes bytes = recordBytes(stay, 0);
    EXPECT_EQ(stay.serializedSize(0), bytes.size());
    CPlayerOnTableInfoDataBase back;
    ASSERT_TRUE(readsCompletely(back, bytes, 0));
    EXPECT_EQ(back.plEntryIdx, 5u);
    EXPECT_EQ(back.sumHands, 6u);
    EXPECT_NE(text(back.dump(0)).find(", leaveMethod=\\0, "), std::string::npos);
    EXPECT_FALSE(back == stay);
    back.plEntryIdx = stay.plEntryIdx;
    back.sumHands = stay.sumHands;
    EXPECT_TRUE(back == stay);
}

TEST(PlayerNotificationInfo, WireFormAndDump)
{
    CPlayerNotificationInfo entry;
    entry.playerId = 1;
    entry.externalId = "ab";
    entry.externalSystemCode = "tg";
    entry.skinId = 2;
    const TBytes bytes = recordBytes(entry, 0);
    EXPECT_EQ(hexText(bytes), "01 00 00 00 02 00 61 62 02 00 74 67 02 00 00 00");
    EXPECT_EQ(entry.serializedSize(0), 16u);
    EXPECT_EQ(text(entry.dump(0)), "CPlayerNotificationInfo( playerId=1 externalId=ab externalSystemCode=tg skinId=2)");
}

} // namespace
} // namespace tablepresencerecordstest
