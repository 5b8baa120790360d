// Tournament entrant records: version-gate sweeps, the unchanged short form,
// the "tag2" text of older peers, narrow wire widths, log texts and equality.

#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "protocol/records/PlayerInTournamentCompactInfo.h"
#include "protocol/records/PlayerInTournamentFeesInfo.h"
#include "protocol/records/PlayerInTournamentInfo.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

const std::vector<std::uint32_t> kEntrantGates = {194, 238, 242, 252, 286, 299};

void fillEntrant(CPlayerInTournamentInfo& p)
{
    p.id = 501;
    p.playerId = 777;
    p.tournamentId = 900001;
    p.plEntryIdx = 2;
    p.entryCnt = 3;
    p.nick = "n\xC3\xAF" "ck";
    p.level = 200;
    p.outLevel = 9;
    p.cash = 123456;
    p.place = 4;
    p.placeTo = 6;
    p.participated = true;
    p.playerRate = 1500;
    p.tableId = 70001;
    p.extraBuyIn = 50;
    p.rebuyFee = 10;
    p.addonFee = 20;
    p.numberRebuy = 2;
    p.numberAddon = 1;
    p.mainPrizeAmount = 1000;
    p.secondPrizeAmount = -500;
    p.expectedPlace = 3;
    p.expectedPlaceTo = 5;
    p.withTicket = true;
    p.pro = true;
    p.proColor = 0x00FF00;
    p.satelliteId = 12;
    p.displayName = "Display";
    p.playerCountryId = 49;
    p.playerName = "First";
    p.playerFamilyName = "Last";
    p.setAttribute("tag2", "blue");
    p.setAttribute("vip", "1");
    p.tableIdAtLeavingTournament = 70002;
    p.wonTicket = true;
    p.avatar = 300;
    p.gender = 'F';
    p.entryFeeTransactionId = 1001;
    p.secondEntryFeeTransactionId = 1002;
    p.wonGrantTicket = true;
    p.wonTokenPrize = true;
    p.secondPrizeWonGrantTicket = true;
    p.bounty = true;
    p.tournamentKnockout = true;
    p.bntyKnockoutReward = 250;
    p.bntyPrize = 300;
    p.isRabbitHuntingPurchased = true;
    p.shootoutRound = 2;
    p.endingFunds = 40000;
    p.subphaseWin = true;
    p.initialFundsForShow = 15000;
    p.sumHands = 140;
}

void fillCacheEntrant(CInterserverTournamentsCachePlayerInTournamentInfo& p)
{
    fillEntrant(p);
    p.registeredStamp = "2024-05-06 17:30:00";
}

void fillFees(CPlayerInTournamentFeesInfo& f)
{
    f.playerId = 777;
    f.playerEntryIdx = 1;
    f.buyIn = 1000;
    f.extraBuyIn = 10;
    f.entryFee = 100;
    f.rebuyFee = 20;
    f.addonFee = 30;
    f.numberRebuy = 2;
    f.numberAddon = 1;
    f.placeFrom = 3;
    f.placeTo = 5;
    f.level = -1;
}

void fillCompact(CPlayerInTournamentCompactInfo& c)
{
    c.tournamentId = 42;
    c.playerWaitApproval = true;
    c.playerRegistered = true;
    c.playerReEntryPossible = true;
    c.playerRegisteredWithTicket = true;
    c.entryCnt = 300;
    c.registeredStamp = "2024-05-06 17:30:00";
}

class EntrantRecordSweep : public ::testing::TestWithParam<SRecordSweep>
{
};

TEST_P(EntrantRecordSweep, GatesRoundTripsSizesAndTruncation)
{
    sweepVersionGates(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    EntrantRecords, EntrantRecordSweep,
    ::testing::Values(
        makeRecordSweep<CPlayerInTournamentInfo>("CPlayerInTournamentInfo", fillEntrant, kEntrantGates),
        makeRecordSweep<CInterserverTournamentsCachePlayerInTournamentInfo>(
            "CInterserverTournamentsCachePlayerInTournamentInfo", fillCacheEntrant, kEntrantGates),
        makeRecordSweep<CPlayerInTournamentFeesInfo>("CPlayerInTournamentFeesInfo", fillFees, {374}),
        makeRecordSweep<CPlayerInTournamentCompactInfo>("CPlayerInTournamentCompactInfo", fillCompact, {})),
    [](const ::testing::TestParamInfo<SRecordSweep>& info) { return info.param.name; });

TEST(PlayerInTournamentInfoWire, UnchangedEntryIsFifteenBytesAndKeepsTheEntry)
{
    CInterserverTournamentsCachePlayerInTournamentInfo unchanged;
    unchanged.id = 9;
    unchanged.playerId = 0x0102;
    unchanged.tournamentId = 5;
    unchanged.plEntryIdx = 1;
    unchanged.entryCnt = 2;
    unchanged.updateKind = CPlayerInTournamentInfo::kUnchanged;
    unchanged.registeredStamp = "not sent";
    for (std::uint32_t version : {193u, 298u, 412u}) {
        SCOPED_TRACE(version);
        const TBytes bytes = recordBytes(unchanged, version);
        EXPECT_EQ(hexText(bytes), "09 00 00 00 02 01 00 00 05 00 00 00 01 02 02");
        EXPECT_EQ(unchanged.serializedSize(version), 15u);

        CInterserverTournamentsCachePlayerInTournamentInfo held;
        fillCacheEntrant(held);
        ASSERT_TRUE(readsCompletely(held, bytes, version));
        EXPECT_EQ(held.id, 9u);
        EXPECT_EQ(held.playerId, 0x0102u);
        EXPECT_EQ(held.tournamentId, 5u);
        EXPECT_EQ(held.plEntryIdx, 1u);
        EXPECT_EQ(held.entryCnt, 2u);
        EXPECT_EQ(held.updateKind, 2);
        EXPECT_EQ(held.nick, "n\xC3\xAF" "ck");
        EXPECT_EQ(held.cash, 123456);
        EXPECT_EQ(held.attributeValue("vip", ""), "1");
        EXPECT_EQ(held.registeredStamp, "2024-05-06 17:30:00");
    }
    EXPECT_EQ(unchanged.dumpCompact(0), "id=258, plEntryIdx=1 [UNCHANGED]");
    EXPECT_EQ(unchanged.dump(0),
              "CInterserverTournamentsCachePlayerInTournamentInfo( id=258, plEntryIdx=1 [UNCHANGED] )");
}

TEST(PlayerInTournamentInfoWire, NewEntryKeepsItsSignedDefaults)
{
    const CPlayerInTournamentInfo fresh;
    CPlayerInTournamentInfo back;
    fillEntrant(back);
    ASSERT_TRUE(readsCompletely(back, recordBytes(fresh, 412), 412));
    EXPECT_EQ(back.outLevel, -1);
    EXPECT_EQ(back.place, -1);
    EXPECT_EQ(back.placeTo, -1);
    EXPECT_EQ(back.expectedPlace, -1);
    EXPECT_EQ(back.expectedPlaceTo, -1);
    EXPECT_EQ(back.proColor, 0xFF0000);
    EXPECT_EQ(back.gender, 32);
    EXPECT_TRUE(back == fresh);
}

TEST(PlayerInTournamentInfoWire, NarrowFieldsLoseTheirHighBytes)
{
    CPlayerInTournamentInfo p;
    p.entryCnt = 300;
    p.plEntryIdx = 0x1FF;
    CPlayerInTournamentInfo back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(p, 412), 412));
    EXPECT_EQ(back.entryCnt, 44u);
    EXPECT_EQ(back.plEntryIdx, 255u);
}

TEST(PlayerInTournamentInfoWire, Tag2TextStandsForTheBagBelow299)
{
    CPlayerInTournamentInfo p;
    fillEntrant(p);
    const std::string tag2 = "04 00 62 6C 75 65"; // "blue"
    const std::string familyName = "04 00 4C 61 73 74"; // "Last"
    const std::string at298 = hexText(recordBytes(p, 298));
    const std::string at299 = hexText(recordBytes(p, 299));
    EXPECT_NE(at298.find(familyName + " " + tag2 + " "), std::string::npos);
    EXPECT_EQ(at299.find(familyName + " " + tag2), std::string::npos);
    // From 299 the bag closes the record: two attributes in name order (their
    // types travel only from 376 on).
    const std::string bag = "02 04 00 74 61 67 32 04 00 62 6C 75 65 03 00 76 69 70 01 00 31";
    ASSERT_GT(at299.size(), bag.size());
    EXPECT_EQ(at299.substr(at299.size() - bag.size()), bag);

    CPlayerInTournamentInfo held;
    held.setAttribute("other", "x");
    held.setAttribute("tag2", "old");
    ASSERT_TRUE(readsCompletely(held, recordBytes(p, 298), 298));
    EXPECT_EQ(held.attributeValue("tag2", ""), "blue");
    EXPECT_EQ(held.attributeValue("other", ""), "x");
    EXPECT_EQ(held.attributeValue("vip", ""), "");
}

TEST(PlayerInTournamentInfoWire, GatedFieldsReadAsDefaults)
{
    CPlayerInTournamentInfo p;
    fillEntrant(p);
    struct SCase
    {
        std::uint32_t version;
        bool wonTokenPrize;
        bool secondPrizeWonGrantTicket;
        long long endingFunds;
        long long initialFundsForShow;
        std::uint32_t sumHands;
    };
    const SCase cases[] = {
        {193, false, false, 0, 0, 0},         {194, false, false, 40000, 0, 0},
        {238, false, false, 40000, 15000, 0}, {241, false, false, 40000, 15000, 0},
        {242, true, false, 40000, 15000, 0},  {252, true, true, 40000, 15000, 0},
        {286, true, true, 40000, 15000, 140},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.version);
        CPlayerInTournamentInfo back;
        fillEntrant(back);
        ASSERT_TRUE(readsCompletely(back, recordBytes(p, c.version), c.version));
        EXPECT_EQ(back.wonTokenPrize, c.wonTokenPrize);
        EXPECT_EQ(back.secondPrizeWonGrantTicket, c.secondPrizeWonGrantTicket);
        EXPECT_EQ(back.endingFunds, c.endingFunds);
        EXPECT_EQ(back.subphaseWin, c.version >= 194);
        EXPECT_EQ(back.initialFundsForShow, c.initialFundsForShow);
        EXPECT_EQ(back.sumHands, c.sumHands);
    }
}

TEST(PlayerInTournamentInfoText, NewEntry)
{
    const CPlayerInTournamentInfo p;
    EXPECT_EQ(std::string(p.dump(412).c_str()),
              "CPlayerInTournamentInfo( id=0, playerId=0, tournamentId=0, plEntryIdx=0, entryCnt=0, nick=, level=0, "
              "outLevel=-1, cash=0, place=-1, placeTo=-1, participated=0, playerRate=0, tableId=0, "
              "mainPrizeAmount=0, secondPrizeAmount=0, extraBuyIn=0, rebuyFee=0, addonFee=0, numberRebuy=0, "
              "numberAddon=0, expectedPlace=-1, expectedPlaceTo=-1, withTicket=0, pro=false, proColor=16711680, "
              "satelliteId=0, displayName=, playerCountryId=0, playerName=, playerFamilyName=, "
              "tableIdAtLeavingTournament=0, wonTicket=0, avatar=0, gender= , entryFeeTransactionId=0, "
              "secondEntryFeeTransactionId=0, wonGrantTicket=0, wonTokenPrize=0, secondPrizeWonGrantTicket=0, "
              "bounty=0, tournament-knockout=0, bntyKnockoutReward=0, bntyPrize=0, is-rabbit-hunting-purchased=0, "
              "shootout-round=0, endingFunds=0, subphaseWin=0, initialFundsForShow=0, sumHands=0, attributes=[] )");
}

// gender arrives as any byte: a byte of 0x80 or more shows as its value.
TEST(PlayerInTournamentInfoText, GenderCodes)
{
    struct SCase
    {
        std::int32_t gender;
        const char* shown;
    };
    const SCase cases[] = {
        {'M', ", gender=M, "}, {0, ", gender=\\0, "}, {-23, ", gender=233, "}, {0xC8, ", gender=200, "}};
    for (const SCase& c : cases) {
        CPlayerInTournamentInfo p;
        p.gender = c.gender;
        CPlayerInTournamentInfo back;
        ASSERT_TRUE(readsCompletely(back, recordBytes(p, 412), 412));
        EXPECT_NE(std::string(back.dumpCompact(412).c_str()).find(c.shown), std::string::npos) << c.shown;
    }
}

TEST(PlayerInTournamentInfoEquality, TournamentIdAndUpdateKindAreNotCompared)
{
    CInterserverTournamentsCachePlayerInTournamentInfo a;
    fillCacheEntrant(a);
    CInterserverTournamentsCachePlayerInTournamentInfo b = a;
    b.tournamentId = 1;
    b.updateKind = 2;
    EXPECT_TRUE(a == b);
    b = a;
    b.registeredStamp = "x";
    EXPECT_FALSE(a == b);
    b = a;
    b.setAttribute("vip", "2");
    EXPECT_FALSE(a == b);
    b = a;
    b.sumHands = 1;
    EXPECT_FALSE(a == b);
}

TEST(PlayerInTournamentFeesInfoWire, SizesAndTexts)
{
    CPlayerInTournamentFeesInfo zero;
    EXPECT_EQ(recordBytes(zero, 373).size(), 18u);
    EXPECT_EQ(recordBytes(zero, 374).size(), 30u);

    CPlayerInTournamentFeesInfo f;
    fillFees(f);
    CPlayerInTournamentFeesInfo back;
    fillFees(back);
    ASSERT_TRUE(readsCompletely(back, recordBytes(f, 373), 373));
    EXPECT_EQ(back.placeFrom, 0u);
    EXPECT_EQ(back.placeTo, 0u);
    EXPECT_EQ(back.level, 0);
    EXPECT_EQ(f.dump(0), "CPlayerInTournamentFeesInfo( playerId=777, playerEntryIdx=1, buyIn=1000, extraBuyIn=10, "
                         "entryFee=100, rebuyFee=20, addonFee=30, numberRebuy=2, numberAddon=1, placeFrom=3, "
                         "placeTo=5, level=-1 )");
}

TEST(PlayerInTournamentCompactInfoWire, BytesAndText)
{
    CPlayerInTournamentCompactInfo c;
    fillCompact(c);
    c.registeredStamp = "s";
    EXPECT_EQ(hexText(recordBytes(c, 412)), "2A 00 00 00 01 01 01 01 AC 02 01 00 73");
    EXPECT_EQ(c.serializedSize(412), 13u);
    EXPECT_EQ(c.dump(0), "CPlayerInTournamentCompactInfo(tournamentId=42, playerWaitApproval=1, playerRegistered=1, "
                         "playerReEntryPossible=1, playerRegisteredWithTicket=1, entryCnt=300, registeredStamp=s )");
}

} // namespace
