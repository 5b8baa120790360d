// The tournament record and its extended forms: version-gate sweeps, the
// unchanged short form, the zero words older peers expect, the group activity
// set, log texts and equality.

#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "protocol/records/TournamentInfo.h"
#include "protocol/records/TournamentInfoEx.h"

#include <gtest/gtest.h>

#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

// The tournament record's gates.
const std::vector<std::uint32_t> kTournamentGates = {192, 194, 215, 217, 221, 224, 234, 239, 242, 245, 249, 250, 253,
                                                     264, 266, 270, 290, 293, 316, 318, 319, 325, 326, 369, 387, 404};

// The extended part's own gates, on top of the tournament record's.
std::vector<std::uint32_t> extendedGates()
{
    std::vector<std::uint32_t> gates = kTournamentGates;
    gates.insert(gates.end(), {223, 237, 244, 252, 298, 377, 402});
    return gates;
}

// Every field away from its default, so that each gate shows on the wire.
void fillTournament(CTournamentInfo& t)
{
    t.id = 900001;
    t.name = "Sunday \xC3\xA9vent";
    t.TT = 'G';
    t.state = 'R';
    t.start = "2024-05-06 18:00:00";
    t.regDate = "2024-05-01 10:00:00";
    t.seatTime = 120;
    t.lateRegistrationTimeLimit = 600;
    t.rebuyTimeLimit = 3600;
    t.buyIn = 1000;
    t.entryFee = 100;
    t.extraCode = 'X';
    t.numEntries = 45;
    t.numReEntries = 5;
    t.numPlayersLeft = 12;
    t.GT = 'O';
    t.MT = 'R';
    t.PT = 'P';
    t.speed = 3;
    t.minPlrs = 4;
    t.maxPl = 90;
    t.guaranteedPrize = 50000;
    t.flags = 0x40000240;
    t.flags2 = 0x115;
    t.tblSize = 9;
    t.numPlayersWithTickets = 3;
    t.numPlayersNotParticipated = 2;
    t.numPlayersKicked = 1;
    t.prizeDistribution = 'W';
    t.entryFeeSharePercent = 30;
    t.entryMethod = 'T';
    t.playerRegistered = true;
    t.playerReEntryPossible = true;
    t.grantTicketTName = "Main event";
    t.p2grantTicketTName = "Side event";
    t.colorMark = "red";
    t.grantTicketTId = 77;
    t.lvlTime = 600;
    t.postAddonLvlTime = 900;
    t.style = "gold";
    t.bnty_useKnockout = true;
    t.bnty_knockoutValue = 250;
    t.bnty_useProgressiveKnockout = true;
    t.bnty_progressiveKnockoutPart = 0.5;
    t.bnty_useBounty = true;
    t.bnty_bountyValue = 300;
    t.bnty_useBountyPro = true;
    t.bnty_bountyProValue = 400;
    t.bnty_MoneyType = 'R';
    t.bountyPrizePool = 7000;
    t.maxEntries = 3;
    t.entryUnionNumPlayers = 27;
    t.fastFoldOccupancy = 20;
    t.fastFoldMinPlayers = 4;
    t.fastFoldFinalStageNumPlayers = 9;
    t.reEntryTimeLimit = 1800;
    t.useSeparateBuyInForReEntry = true;
    t.reEntryBuyIn = 800;
    t.useSeparateEntryFeeForReEntry = true;
    t.reEntryEntryFee = 80;
    t.gameServerId = 14;
    t.groupActivities = {3, 7, 300};
    t.mixedGameTypeName = "HORSE";
    t.ipRestrictionMode = 'I';
    t.gpsRestrictionMode = 'G';
    t.chineseContinuousPlay = 'C';
    t.handForHandMode = 'H';
    t.needClubOwnerConfirm = true;
    t.club = 4242;
    t.clubBuyinCommission = 10;
    t.playingTimeLimitInLevels = 12;
    t.gameAnteType = 'B';
    t.mphTemplateTournamentId = 31;
    t.mphPeriodBetweenSubphases = 86400;
    t.mphPhaseNumber = 2;
    t.mphSubphaseNumber = 3;
    t.mphNumSubphases = 4;
    t.mphFinalTournamentId = 35;
    t.mphSubphasesFinalDate = "2024-06-01 12:00:00";
    t.prizeTableName = "Flat";
    t.tokenPrizeMoneyType = 'K';
    t.tokenPrizeAmount = 5;
    t.tokenPrizeTicketPrice = 55;
    t.ticketDistribution = 'G';
    t.ticketPrice = 2200;
    t.setAttribute("pinToTop", "1");
    t.rabbitHuntingAllowed = true;
    t.rabbitHuntingPrice = 15;
    t.prize2MoneyType = 'K';
    t.prize2 = 10000;
    t.unregisterDisabledPeriod = 300;
    t.remainingPlayersToSuspend = 9;
    t.numLevelsToSuspend = 20;
    t.resumeDate = "2024-05-07 18:00:00";
    t.callBreakNumRounds = 5;
    t.callBreakSecondWinnerPrizePart = 0.25;
    t.balanced = 2;
    t.shadowCopyPrizePool = 48000;
    t.numPrizePlaces = 9;
    t.numUniquePlayers = 40;
    t.templateTournamentId = 123;
}

void fillExtended(CTournamentInfoEx& t)
{
    fillTournament(t);
    t.lvl = 7;
    t.le = "le";
    t.playTime = 3000;
    t.brTime = 300;
    t.regPeriod = 7200;
    t.startFunds = 15000;
    t.sngCancelDate = "2024-05-06 19:00:00";
    t.extraValue1 = 1;
    t.ticketPlacesValue = 4;
    t.extraValue2 = 2;
    t.extraVarValue = 300;
    t.prize2Param = 3;
    t.prize2TokenPoolStep = 1000;
    t.prize2GrantTicketPlaces = 2;
    t.p2grantTicketTId = 88;
    t.prize2GrantTicketPrice = 1500;
    t.prize2Distribution = 'P';
    t.extraText = "extra";
    t.tag = "vip";
    t.requirePlayerTag = true;
    t.levelChange = {20, 2};
    t.numRebuyAllowed = 3;
    t.rebuyHiChipsAmountThreshold = 15000;
    t.rebuyChipsAmount = 15000;
    t.rebuyChipsCost = 1000;
    t.addonTimeLimit = 3600;
    t.addonChipsAmount = 20000;
    t.addonChipsCost = 1000;
    t.finishLRAfterFPLT = false;
    t.finishLRAfterBubble = true;
    t.levelTableName = "Turbo";
    t.specialPrizeDescription = "a car";
    t.sharedPrizeType = 'E';
    t.playingTimeoutPrizeType = 'C';
    t.ownerId = 5;
    t.ownerGuaranteedPrizeTransactionId = 6;
    t.ownerPrize2TransactionId = 7;
    t.lstBegDate = "2024-05-06 17:00:00";
    t.lstEndDuration = -60;
    t.lstCancelDuration = 120;
    t.spinTotalPrizeAmount = 1200;
    t.spinSelectedPrizeItemIndex = 2;
    t.rebuyFee = 100;
    t.addonFee = 100;
    t.rummyCardsOnHand = 10;
    t.rummyNumDeals = 3;
    t.numDecks = 2;
    t.shootoutRoundNumber = 1;
    t.isTerminating = true;
    t.minCash = 200;
    t.maxCash = 90000;
    t.avgCash = 30000;
    t.numberOfRebuyMade = 11;
    t.numberOfAddonMade = 12;
    t.numTables = 2;
    t.prizePaidAmount = 1000;
    t.prize2PaidAmount = 500;
    t.nextPlacePrize = 1200;
    t.nextPlacePrize2 = 600;
    t.nextPrizeStep = 200;
    t.nextPrize2Step = 100;
    t.placeForNextPrizeStep = 8;
    t.placeForNextPrize2Step = 4;
    t.playerPlace = 10;
    t.playerPlace2 = 12;
    t.playerExpectedPlace = 9;
    t.playerEntryCnt = 2;
    t.extraBuyIn = 5000;
    t.virtualPrizePool = 60000;
}

void fillCacheVariant(CInterserverTournamentsCacheTournamentInfoEx& t)
{
    fillExtended(t);
    t.originalStartDate = "2024-05-06 18:00:00";
    t.originalCreatedStamp = "2024-05-01 09:00:00";
    t.originalStartedStamp = "2024-05-06 18:00:05";
    t.originalEndedStamp = "2024-05-06 23:00:00";
}

class TournamentRecordSweep : public ::testing::TestWithParam<SRecordSweep>
{
};

TEST_P(TournamentRecordSweep, GatesRoundTripsSizesAndTruncation)
{
    sweepVersionGates(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    TournamentRecords, TournamentRecordSweep,
    ::testing::Values(makeRecordSweep<CTournamentInfo>("CTournamentInfo", fillTournament, kTournamentGates),
                      makeRecordSweep<CTournamentInfoEx>("CTournamentInfoEx", fillExtended, extendedGates()),
                      makeRecordSweep<CInterserverTournamentsCacheTournamentInfoEx>(
                          "CInterserverTournamentsCacheTournamentInfoEx", fillCacheVariant, extendedGates())),
    [](const ::testing::TestParamInfo<SRecordSweep>& info) { return info.param.name; });

// The words at the places older peers expect them, by version.
TEST(TournamentInfoWire, MultiPhaseBlockAndZeroWordsFollowTheVersion)
{
    CTournamentInfo t;
    fillTournament(t);
    struct SCase
    {
        std::uint32_t version;
        // Bytes from gameAnteType to the end of the multi-phase block.
        std::string block;
    };
    // Template 31 (1F), period 86400 (80 51 01 00), phase 2, sub-phase 3, 4 sub-phases,
    // final tournament 35 (23) and its date.
    const qal::base::CStringUtf8& date = t.mphSubphasesFinalDate;
    const std::string finalDate = "13 00 " + hexText(TBytes(date.begin(), date.end()));
    // At 193 the record ends with gameAnteType.
    EXPECT_EQ(hexText(recordBytes(t, 193)).substr(hexText(recordBytes(t, 193)).size() - 17), "0A 00 00 00 00 42");
    const SCase cases[] = {
        {194, "00 00 00 00 42 1F 00 00 00 00 00 00 00 80 51 01 00 02 00 00 00 03 00 00 00 04 00 00 00 "
              "00 00 00 00 00 00 00 00"},
        {234, "00 00 00 00 42 1F 00 00 00 80 51 01 00 02 00 00 00 03 00 00 00 04 00 00 00 00 00 00 00 "
              "23 00 00 00 " + finalDate},
        {249, "0C 00 00 00 42 1F 00 00 00 80 51 01 00 02 00 00 00 03 00 00 00 04 00 00 00 23 00 00 00 " + finalDate},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.version);
        // The block follows clubBuyinCommission 10 (the money byte 0A) after the club id 4242.
        const std::string bytes = hexText(recordBytes(t, c.version));
        const std::string anchor = "92 10 00 00 0A ";
        const std::size_t at = bytes.find(anchor);
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(bytes.substr(at + anchor.size(), c.block.size()), c.block);
    }
}

TEST(TournamentInfoWire, ZeroWordsAreDroppedOnRead)
{
    CTournamentInfo t;
    fillTournament(t);
    const std::uint32_t version = 233;
    TBytes bytes = recordBytes(t, version);
    // Put junk into the word that stands where playingTimeLimitInLevels goes.
    const std::string hex = hexText(bytes);
    const std::size_t at = hex.find("92 10 00 00 0A 00 00 00 00");
    ASSERT_NE(at, std::string::npos);
    bytes[at / 3 + 5] = 0x55;

    CTournamentInfo back;
    back.playingTimeLimitInLevels = 99;
    ASSERT_TRUE(readsCompletely(back, bytes, version));
    EXPECT_EQ(back.playingTimeLimitInLevels, 0u);
    EXPECT_EQ(back.mphNumSubphases, 4u);
    EXPECT_EQ(back.mphFinalTournamentId, 0u);
}

TEST(TournamentInfoWire, AbsentFieldsTakeTheirDefaults)
{
    CTournamentInfo t;
    fillTournament(t);
    struct SCase
    {
        std::uint32_t version;
        void (*check)(const CTournamentInfo&);
    };
    const SCase cases[] = {
        {214, [](const CTournamentInfo& r) { EXPECT_EQ(r.prizeTableName, "Default"); }},
        {317,
         [](const CTournamentInfo& r) {
             EXPECT_EQ(r.minPlrs, 2u);
             EXPECT_EQ(r.ticketDistribution, ' ');
         }},
        {318,
         [](const CTournamentInfo& r) {
             EXPECT_EQ(r.minPlrs, 4u);
             EXPECT_EQ(r.ticketDistribution, ' ');
             EXPECT_EQ(r.ticketPrice, 0);
         }},
        {292,
         [](const CTournamentInfo& r) {
             EXPECT_EQ(r.regDate, "");
             EXPECT_EQ(r.seatTime, 0u);
             EXPECT_EQ(r.unregisterDisabledPeriod, 300u);
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.version);
        CTournamentInfo back;
        fillTournament(back);
        ASSERT_TRUE(readsCompletely(back, recordBytes(t, c.version), c.version));
        c.check(back);
    }
}

TEST(TournamentInfoWire, BalancedAndAttributesAreKeptBelowTheirVersions)
{
    CTournamentInfo source;
    source.balanced = 5;
    source.setAttribute("pinToTop", "1");
    for (std::uint32_t version : {216u, 386u}) {
        SCOPED_TRACE(version);
        CTournamentInfo target;
        target.balanced = 3;
        target.setAttribute("kept", "yes");
        ASSERT_TRUE(readsCompletely(target, recordBytes(source, version), version));
        EXPECT_EQ(target.balanced, 3u);
        // From 217 on the bag travels and replaces the held one.
        EXPECT_EQ(target.attributeValue("kept", ""), version < 217 ? "yes" : "");
        EXPECT_EQ(target.attributeValue("pinToTop", ""), version < 217 ? "" : "1");
    }
    CTournamentInfo target;
    target.balanced = 3;
    ASSERT_TRUE(readsCompletely(target, recordBytes(source, 387), 387));
    EXPECT_EQ(target.balanced, 5u);
}

TEST(TournamentInfoWire, UnchangedRecordIsFiveBytesAndKeepsTheRest)
{
    CTournamentInfoEx unchanged;
    unchanged.id = 0x01020304;
    unchanged.updateKind = CTournamentInfo::kUnchanged;
    for (std::uint32_t version : {191u, 300u, kFullProtocolVersion}) {
        SCOPED_TRACE(version);
        EXPECT_EQ(hexText(recordBytes(unchanged, version)), "04 03 02 01 02");
        EXPECT_EQ(unchanged.serializedSize(version), 5u);
        CTournamentInfo plain;
        plain.id = unchanged.id;
        plain.updateKind = CTournamentInfo::kUnchanged;
        EXPECT_EQ(hexText(recordBytes(plain, version)), "04 03 02 01 02");

        CTournamentInfoEx held;
        fillExtended(held);
        ASSERT_TRUE(readsCompletely(held, recordBytes(unchanged, version), version));
        EXPECT_EQ(held.id, 0x01020304u);
        EXPECT_EQ(held.updateKind, 2);
        EXPECT_EQ(held.name, "Sunday \xC3\xA9vent");
        EXPECT_EQ(held.virtualPrizePool, 60000);
    }
    EXPECT_EQ(unchanged.dumpCompact(), "id=16909060 [UNCHANGED]");
    EXPECT_EQ(unchanged.dump(0), "CTournamentInfoEx( id=16909060 [UNCHANGED] )");
}

TEST(TournamentInfoWire, GroupActivitiesAreWrittenAscendingAndReplacedOnRead)
{
    CTournamentInfo source;
    source.groupActivities = {7, 3};
    const std::string bytes = hexText(recordBytes(source, kFullProtocolVersion));
    // gameServerId 0, then the count 2 and the ids 3 and 7.
    EXPECT_NE(bytes.find("00 00 00 00 02 03 07"), std::string::npos);

    CTournamentInfo target;
    target.groupActivities = {5};
    ASSERT_TRUE(readsCompletely(target, recordBytes(source, kFullProtocolVersion), kFullProtocolVersion));
    EXPECT_EQ(target.groupActivities, (std::set<std::uint32_t>{3, 7}));
}

TEST(TournamentInfoText, DefaultRecord)
{
    const CTournamentInfo t;
    EXPECT_EQ(std::string(t.dumpCompact().c_str()),
              "id=0 name= state=A plrs=0/0/0 gameServerId=0 numPlayersWithTickets=0 numPlayersNotParticipated=0 "
              "numPlayersKicked=0 TT=S GT=H PT=F MT=P minPlrs=2 maxPl=0 balanced=0 guaranteedPrize=0 start= "
              "regDate= seatTime=90 lateRegistrationTimeLimit=0 rebuyTimeLimit=0 tblSize=6 prizeDistribution=84 "
              "playerRegistered=0 playerReEntryPossible=0 grantTicketTName= p2grantTicketTName= entryMethod=77 "
              "colorMark= grantTicketTId=0 lvlTime=300 postAddonLvlTime=0 style= bnty_useKnockout=0 "
              "bnty_knockoutValue=0 bnty_useProgressiveKnockout=0 bnty_progressiveKnockoutPart=0 bnty_useBounty=0 "
              "bnty_bountyValue=0 bnty_useBountyPro=0 bnty_bountyProValue=0 bnty_MoneyType=P bountyPrizePool=0 "
              "maxEntries=1 entryUnionNumPlayers=18 fastFoldOccupancy=10 fastFoldMinPlayers=2 "
              "fastFoldFinalStageNumPlayers=18 reEntryTimeLimit=0 useSeparateBuyInForReEntry=0 reEntryBuyIn=0 "
              "useSeparateEntryFeeForReEntry=0 reEntryEntryFee=0 mixedGameTypeName= ipRestrictionMode=_ "
              "gpsRestrictionMode=_ chineseContinuousPlay=_ handForHandMode=_ needClubOwnerConfirm=0 club=0 "
              "clubBuyinCommission=0 playingTimeLimitInLevels=0 gameAnteType=_ mphTemplateTournamentId=0 "
              "mphPeriodBetweenSubphases=0 mphPhaseNumber=0 mphSubphaseNumber=0 mphNumSubphases=0 "
              "mphFinalTournamentId=0 mphSubphasesFinalDate= prizeTableName=Default tokenPrizeMoneyType=_ "
              "tokenPrizeAmount=0 tokenPrizeTicketPrice=0 ticketDistribution=32 ticketPrice=0 "
              "rabbitHuntingAllowed=0 rabbitHuntingPrice=0 shadowCopyPrizePool=0 prize2=0 prize2MoneyType=P "
              "unregisterDisabledPeriod=0 numPrizePlaces=0 numUniquePlayers=0 templateTournamentId=0 "
              "remainingPlayersToSuspend=0 numLevelsToSuspend=0 resumeDate= callBreakNumRounds=0 "
              "callBreakSecondWinnerPrizePart=0 groupActivities= attributes=[] flags=[0x0:____________________]");
    EXPECT_EQ(std::string(t.dump(0).c_str()), "CTournamentInfo( " + std::string(t.dumpCompact().c_str()) + " )");
}

TEST(TournamentInfoText, FlagsGroupActivitiesAndDoubles)
{
    CTournamentInfo t;
    fillTournament(t);
    const std::string text = t.dumpCompact().c_str();
    // 0x40000240: Sa, Lr, Fm; flags2 0x115: Cp, St, Hp (0x4 has no letter).
    EXPECT_NE(text.find(" flags=[0x40000240:_____Sa_____Lr_Fm_CpSt__Hp]"), std::string::npos) << text;
    EXPECT_NE(text.find(" groupActivities=3,7,300 attributes=['pinToTop':'1'] flags"), std::string::npos) << text;
    EXPECT_NE(text.find(" bnty_progressiveKnockoutPart=0.5 "), std::string::npos);
    EXPECT_NE(text.find(" plrs=12/45/5 "), std::string::npos);
    EXPECT_NE(text.find(" prizeDistribution=87 "), std::string::npos);
}

// Character codes received from a peer may be any byte: bytes of 0x80 and more
// show as their unsigned value, never as a broken UTF-8 text.
TEST(TournamentInfoText, HighCharacterCodesShowAsNumbers)
{
    CTournamentInfoEx t;
    t.MT = static_cast<signed char>(0xC8);
    t.ipRestrictionMode = static_cast<char>(0xE9);
    t.sharedPrizeType = static_cast<signed char>(0x80);
    t.GT = 0;
    // Through the wire, as the codes arrive sign-extended.
    CTournamentInfoEx back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(t, kFullProtocolVersion), kFullProtocolVersion));
    EXPECT_EQ(back.MT, -56);
    const std::string text = back.dump(0).c_str();
    EXPECT_NE(text.find(" MT=200 "), std::string::npos) << text;
    EXPECT_NE(text.find(" GT=\\0 "), std::string::npos) << text;
    EXPECT_NE(text.find(" ipRestrictionMode=233 "), std::string::npos) << text;
    EXPECT_NE(text.find(" sharedPrizeType=128 "), std::string::npos) << text;
}

TEST(TournamentInfoText, ExtendedPairsAndLevelRuleCode)
{
    CTournamentInfoEx t;
    std::string text = t.dumpCompact().c_str();
    EXPECT_NE(text.find("____] lvl=0 le= playTime=1800 brTime=240 regPeriod=0 startFunds=100000 sngCancelDate= "
                        "lstBegDate= lstEndDuration=0 lstCancelDuration=0 tag= requirePlayerTag=0 levelChange=84 "),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(" playerPlace=-1/-1 playerExpectedPlace=-1 playerEntryCnt=0 prize2GrantTicketPrice=0 "
                        "isTerminating=0"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.substr(text.size() - 15), "isTerminating=0");
    t.levelChange.amount = 20;
    text = t.dumpCompact().c_str();
    EXPECT_NE(text.find(" levelChange=67 "), std::string::npos);

    CInterserverTournamentsCacheTournamentInfoEx cache;
    cache.originalStartDate = "s";
    cache.originalEndedStamp = "e";
    text = cache.dump(0).c_str();
    EXPECT_EQ(text.rfind("CInterserverTournamentsCacheTournamentInfoEx( id=0 ", 0), 0u);
    EXPECT_NE(text.find(" originalStartDate =s originalCreatedStamp = originalStartedStamp = originalEndedStamp =e )"),
              std::string::npos)
        << text;
}

TEST(TournamentInfoExWire, NarrowFieldsAndMovedBaseFields)
{
    CTournamentInfoEx t;
    t.lvl = 300;
    t.ticketPlacesValue = 0x1234;
    t.extraValue2 = 0x55;
    const std::string full = hexText(recordBytes(t, kFullProtocolVersion));
    // The extended part starts right after templateTournamentId 0 with lvl as one byte.
    const CTournamentInfo basePart = t;
    const std::string base = hexText(recordBytes(basePart, kFullProtocolVersion));
    ASSERT_EQ(full.substr(0, base.size()), base);
    EXPECT_EQ(full.substr(base.size() + 1, 2), "2C");
    // ticketPlacesValue as two bytes, rummyCardsOnHand 13 as four.
    EXPECT_NE(full.find(" 34 12 55 00 00 00 "), std::string::npos) << full;
    EXPECT_NE(full.find(" 0D 00 00 00 01 00 00 00 01 00 00 00 00"), std::string::npos) << full;

    CTournamentInfoEx filled;
    fillExtended(filled);
    // At 292 the extended part carries the registration times; at 293 the base part does.
    CTournamentInfoEx back;
    ASSERT_TRUE(readsCompletely(back, recordBytes(filled, 292), 292));
    EXPECT_EQ(back.seatTime, 120u);
    EXPECT_EQ(back.regDate, "2024-05-01 10:00:00");
    EXPECT_EQ(back.rebuyTimeLimit, 3600u);
    EXPECT_EQ(back.lateRegistrationTimeLimit, 600u);
    EXPECT_EQ(back.sngCancelDate, "2024-05-06 19:00:00");

    CTournamentInfoEx old;
    ASSERT_TRUE(readsCompletely(old, recordBytes(filled, 243), 243));
    EXPECT_EQ(old.regDate, "2024-05-01 10:00:00");
    EXPECT_EQ(old.sngCancelDate, "");
    EXPECT_EQ(old.minPlrs, 4u);
    EXPECT_EQ(old.prizeTableName, "Flat");
    EXPECT_EQ(old.shadowCopyPrizePool, 48000);

    CTournamentInfoEx oldest;
    ASSERT_TRUE(readsCompletely(oldest, recordBytes(filled, 222), 222));
    EXPECT_EQ(oldest.playerPlace, -1);
    EXPECT_EQ(oldest.playerPlace2, -1);
    EXPECT_EQ(oldest.playerExpectedPlace, -1);
    EXPECT_EQ(oldest.placeForNextPrizeStep, -1);
    EXPECT_EQ(oldest.placeForNextPrize2Step, -1);
    EXPECT_EQ(oldest.minCash, 0);
    EXPECT_EQ(oldest.nextPrizeStep, 0);
    EXPECT_FALSE(oldest.isTerminating);
}

TEST(TournamentInfoEquality, UpdateKindAndInMemoryFlagAreNotCompared)
{
    CTournamentInfoEx a;
    fillExtended(a);
    CTournamentInfoEx b = a;
    b.updateKind = 2;
    b.ticketLeftoverSuppressed = true;
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(static_cast<const CTournamentInfo&>(a) == static_cast<const CTournamentInfo&>(b));

    b = a;
    b.groupActivities.insert(8);
    EXPECT_FALSE(a == b);
    b = a;
    b.setAttribute("PINTOTOP", "2");
    EXPECT_FALSE(a == b);
    b = a;
    b.levelChange.multiplier = 3;
    EXPECT_FALSE(a == b);
    b = a;
    b.bountyPrizePool = 1;
    EXPECT_FALSE(a == b);
}

TEST(TournamentInfoEx, BuiltFromPlainRecord)
{
    CTournamentInfo plain;
    fillTournament(plain);
    plain.updateKind = 2;
    const CTournamentInfoEx extended(plain);
    EXPECT_EQ(extended.updateKind, 1);
    EXPECT_EQ(extended.bountyPrizePool, 0);
    EXPECT_EQ(extended.name, plain.name);
    EXPECT_EQ(extended.groupActivities, plain.groupActivities);
    EXPECT_EQ(extended.startFunds, 100000);
    EXPECT_EQ(extended.levelTableName, "Default");
}

} // namespace
