// Every record of the table, player and server family through the version-gate
// sweep: round trips, sizes and truncation at both sides of each gate.

#include "support/RecordHarness.h"

#include "protocol/records/ClubTablePlayerInfoEx.h"
#include "protocol/records/PersonalJackpot.h"
#include "protocol/records/PlayerGroupAssignment.h"
#include "protocol/records/PlayerInfo.h"
#include "protocol/records/PlayerInfoLight.h"
#include "protocol/records/RndBlock.h"
#include "protocol/records/Tag2Attribute.h"
#include "protocol/records/ServerInfo.h"
#include "protocol/records/TableEvent.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TableSeat.h"
#include "protocol/records/TournamentPlayerSeatedDown.h"
#include "protocol/records/Translation.h"

#include <gtest/gtest.h>

using namespace testsupport;
using namespace Vivor;

namespace {

// Attribute bags carry the type of an attribute from this version on.
constexpr std::uint32_t kAttributeType = kAttributeTypeSinceVersion;

void fillPermanent(CTableInfoPermanent& t, std::uint32_t insuranceType)
{
    t.tableId = 70001;
    t.tour = 12;
    t.GT = 'O';
    t.name = "Omaha \xC3\xA9t\xC3\xA9";
    t.smallBlind = 50;
    t.bigBlind = 100;
    t.ante = 1LL << 37;
    t.PType = 'P';
    t.MT = 'D';
    t.speed = 3;
    t.seats = 9;
    t.m_tableFlags = CTableFlagsMixin::kFlagRj | CTableFlagsMixin::kFlagP | CTableFlagsMixin::kFlagPlayTimeLimit;
    t.tag = "vip";
    t.requirePlayerTag = true;
    t.templateTableId = 5;
    t.numRestraddleAllowed = 2;
    t.creatorId = 77;
    t.rakeTN = "rake-1";
    t.decks = 2;
    t.ffMaxEntries = 3;
    t.ffOccupancy = 80;
    t.ffMinPlayers = 70000;
    t.useGroupActivityFilter = true;
    t.style = "dark";
    t.isClubTable = true;
    t.needClubOwnerConfirm = true;
    t.club = 4242;
    t.playTimeLimit = 3600;
    t.minBuyinAmount = 2000;
    t.maxBuyinAmount = -1;
    t.mixedGameTypeName = "HORSE";
    t.cashTableName = "cash";
    t.ipRestrictionMode = 'I';
    t.gpsRestrictionMode = 'G';
    t.watchersWriteToChatMode = 'W';
    t.useFixedRake = true;
    t.fixedRakePart = 0.05;
    t.fixedRakeCap = 300;
    t.useFixedRakePerHand = 'E';
    t.fixedRakePerHandValue = 40;
    t.chineseContinuousPlay = 'C';
    t.expectingStopStamp = "2024-05-06 07:08:09";
    t.isAutoResumedByNumPlayers = true;
    t.autoResumedNumPlayers = 4;
    t.runItTwiceMode = 'R';
    t.balancedMode = 'B';
    t.rummyCardsOnHand = 300;
    t.rummyNumDeals = 2;
    t.rabbitHuntingPrice = 10;
    t.rummyPoolType = -2;
    t.tbtRakeSchema = 'S';
    t.gameAnteType = 'A';
    t.betDealJackpotType = 'J';
    t.jackpotBankId = 9;
    t.vpipMinValue = 0.25;
    t.vpipMinHands = 200;
    t.numOfTables = 3;
    t.callTimeSec = 30;
    t.freezeCallTimeSec = 20;
    t.freezeCallTimeThresholdSec = 10;
    t.callBreakNumRounds = 5;
    t.callBreakSecondWinnerPrizePart = 0.3;
    t.maxBetThreshold = 100000;
    t.big2ScoreType = 1;
    t.big2MaxScorePoints = 150;
    t.insuranceType = insuranceType;
    t.bombPotMode = 1;
    t.bombPotHands1 = 10;
    t.bombPotHands2 = 20;
    t.bombPotAnte1 = 5;
    t.bombPotAnte2 = 6;
    t.bombPotPlrs = 7;
}

void fillState(CTableInfoState& s)
{
    s.tableId = 70001;
    s.plrs = 300;
    s.cash = {1, -32, 1LL << 40};
    s.chDisabled = true;
    s.paused = true;
    s.adminPaused = true;
    s.handsPerHour = 90;
    s.avgPot = 12345;
    s.numAwaitingPlrs = 3;
    s.gameServerId = 8;
    s.doneAutoResumeByNumPlayers = true;
    s.doneManualResume = true;
    s.resumeStamp = "2024-01-02 03:04:05";
    s.rummyPrizePool = 500;
    s.tableState = 3;
    s.numRemainingBatch = 2;
    s.secPerMove = 15;
    s.secTimeBank = 200;
    s.isFinalTournamentTable = true;
    s.isTerminating = true;
}

void fillTable(CTableInfo& t)
{
    fillPermanent(t, 2);
    fillState(t);
    t.gaFlags = 5;
    t.gactivities = {3, 7, 100000};
    t.setAttribute(CAttributeInfo(4, "Color", "red"));
    t.setAttribute("tag2", "x");
}

void fillTablePlayer(CTablePlayerInfo& p)
{
    p.playerId = 501;
    p.playerEntryIdx = 2;
    p.playerNick = "nick";
    p.cash = 1LL << 33;
    p.playerRate = 1500;
    p.playerAvatar = 200;
    p.playerLevel = 3;
    p.pro = true;
    p.proColor = -1;
    p.displayName = "Nick N.";
    p.playerCountryId = 49;
    p.entryCnt = 3;
    p.extraEntryIdx = 2;
    p.playerName = "Nick";
    p.playerFamilyName = "Name";
    p.entryState = -3;
    p.bounty = true;
    p.bntyKnockoutReward = 250;
    p.leavedEntriesMask = 0x81;
    p.seatIdx = 4;
    p.isSeatReserved = true;
    p.lastPlayerActivity = "2024-02-03 04:05:06";
    p.stickerList = {1, 2, 70000};
    p.isRabbitHuntingPurchased = true;
    p.setAttribute(CAttributeInfo(2, "tag2", "gold"));
    p.setAttribute("note", "n");
}

void fillClubMember(CClubTablePlayerInfoEx& m)
{
    fillTablePlayer(m);
    m.chatDisabled = true;
    m.clubPlayerRole = 1;
    m.clubPlayerAgentType = 2;
    m.clubAgentPlayerId = 600;
    m.clubAgentPlayerNick = "agent";
    m.clubCanApproveMemberRequests = true;
    m.clubAccessToAllGames = true;
    m.clubSumToTable = 100;
    m.clubSumFromTable = 200;
    m.clubSumResult = -300;
    m.clubSumCommission = 40;
    m.clubSumRake = 50;
    m.clubSumFee = 60;
    m.clubLastLogin = "2024-03-04 05:06:07";
    m.clubSumGames = 7;
    m.clubSumHands = 80;
    m.clubSumOnTable = 90;
    m.clubSumInTournament = 95;
    // One entry: the read-back order of several entries may differ from the source's.
    m.setBalance('D', 1234);
}

void fillPlayer(CPlayerInfo& p)
{
    p.id = 42;
    p.nick = "nick";
    p.firstName = "First";
    p.familyName = "Family";
    p.middleName = "Middle";
    p.city = "Town";
    p.extraText = "extra";
    p.chatDisabled = true;
    p.blocked = true;
    p.upTime = 99;
    p.avatar = 300;
    p.gender = 'F';
    p.lvl = 7;
    p.needApprove = true;
    p.rate = 1200;
    p.chatBanned = true;
    p.chatBanningLimit = "2030-01-01 00:00:00";
    p.affiliate = true;
    p.tag = "t";
    p.pro = true;
    p.proColor = 0x00FF00;
    p.displayName = "Display";
    p.blockingReason = 'R';
    p.preferedCurrencyId = 3;
    p.isRabbitHuntingPurchased = true;
    p.skinId = 4;
    p.playerCountryId = 5;
    p.numRegSteps = 6;
    p.firstLoginDate = "2020-01-01 10:00:00";
    p.lastLoginDate = "2024-01-01 10:00:00";
    p.setAttribute(CAttributeInfo(1, "tag2", "silver"));
    p.setAttribute("level", "high");
}

std::vector<SRecordSweep> tableRecordSweeps()
{
    using namespace tableversions;
    const std::vector<std::uint32_t> permanentGates = {
        kVpip,
        kWatchersWriteToChat,
        kNumOfTables,
        kCallTime,
        kFreezeCallTimeThreshold,
        kCallBreakNumRounds,
        kFixedRakePerHandValue,
        kCallBreakSecondWinnerPrizePart,
        kUseFixedRakePerHand,
        kMaxBetThreshold,
        kBig2Score,
        kInsuranceType,
        kBombPot,
    };
    const std::vector<std::uint32_t> stateGates = {kTableState, kPlayersAsVarInt, kMoveTimes,
                                                   kFinalTournamentTable, kTerminating};
    std::vector<std::uint32_t> tableGates = permanentGates;
    tableGates.insert(tableGates.end(), stateGates.begin(), stateGates.end());
    tableGates.push_back(kTableAttributes);
    tableGates.push_back(kAttributeType);

    const std::vector<std::uint32_t> tablePlayerGates = {kTablePlayerStickersSinceVersion, kAttributeBagSinceVersion,
                                                         kAttributeType};
    std::vector<std::uint32_t> clubGates = tablePlayerGates;
    clubGates.insert(clubGates.end(), {clubmemberversions::kResultAndFee,
                                       clubmemberversions::kOnTableAndInTournament,
                                       clubmemberversions::kAgentTypeAndAccess});

    std::vector<SRecordSweep> sweeps = {
        makeRecordSweep<CTableInfoPermanent>(
            "CTableInfoPermanent", [](CTableInfoPermanent& t) { fillPermanent(t, 2); }, permanentGates),
        makeRecordSweep<CTableInfoPermanent>(
            "CTableInfoPermanentInsurance1", [](CTableInfoPermanent& t) { fillPermanent(t, 1); }, permanentGates),
        makeRecordSweep<CTableInfoState>("CTableInfoState", fillState, stateGates),
        makeRecordSweep<CTableInfo>("CTableInfo", fillTable, tableGates),
        makeRecordSweep<CTablePlayerInfo>("CTablePlayerInfo", fillTablePlayer, tablePlayerGates),
        makeRecordSweep<CTablePlayerInfoEx>(
            "CTablePlayerInfoEx",
            [](CTablePlayerInfoEx& p) {
                fillTablePlayer(p);
                p.chatDisabled = true;
            },
            tablePlayerGates),
        makeRecordSweep<CClubTablePlayerInfoEx>("CClubTablePlayerInfoEx", fillClubMember, clubGates),
        makeRecordSweep<CTableSeat>(
            "CTableSeat", [](CTableSeat& s) { s = CTableSeat(3, 70001, 'D', 1LL << 22, 100, 7); }, {}),
        makeRecordSweep<CTableEvent>(
            "CTableEvent",
            [](CTableEvent& e) {
                e.tableId = 9;
                e.playerEntryIdx = 2;
                e.eventType = -1;
                e.text = "event";
            },
            {}),
        makeRecordSweep<CTranslation>(
            "CTranslation", [](CTranslation& t) { t = CTranslation("key", "text"); }, {}),
        makeRecordSweep<CTournamentPlayerSeatedDown>(
            "CTournamentPlayerSeatedDown",
            [](CTournamentPlayerSeatedDown& s) { s = CTournamentPlayerSeatedDown(1, 2, 3, -1, 5); },
            {kSeatedDownEntryIdSinceVersion, kSeatedDownCauseSinceVersion}),
        makeRecordSweep<CPlayerInfo>("CPlayerInfo", fillPlayer,
                                     {kAttributeBagSinceVersion, kPlayerLoginDatesSinceVersion,
                                      kAttributeType}),
        makeRecordSweep<CPlayerInfoLight>(
            "CPlayerInfoLight",
            [](CPlayerInfoLight& p) {
                p.id = 1;
                p.avatar = 1000;
                p.nick = "n";
            },
            {}),
        makeRecordSweep<CPlayerGroupAssignment>(
            "CPlayerGroupAssignment",
            [](CPlayerGroupAssignment& a) {
                a.playerId = 1;
                a.objectId = 2;
                a.canObserve = true;
                a.canPlay = true;
            },
            {}),
        makeRecordSweep<CPersonalJackpot>(
            "CPersonalJackpot",
            [](CPersonalJackpot& j) {
                j.playerId = 1;
                j.playerEntryIdx = 2;
                j.playerNickOrDisplayName = "winner";
                j.amount = 1LL << 38;
                j.jackpotBankId = 3;
                j.jackpotType = 'B';
                j.jackpotMoneyType = 'D';
                j.jackpotPlayerType = 'W';
                j.combination = "AA";
            },
            {}),
        makeRecordSweep<CServerInfo>(
            "CServerInfo",
            [](CServerInfo& s) {
                s.id = 3;
                s.slot = "slot-a";
                s.terminating = true;
                s.isAppServer = true;
                s.upTime = 1000;
                s.gameTypes = {'H', 'O', -56};
                s.host = "10.0.0.1";
                s.port = 4000;
                s.wsURI = "wss://host/ws";
                s.type = 'G';
            },
            {kServerWsUriSinceVersion, kServerTypeSinceVersion}),
        makeRecordSweep<CRndBlock>(
            "CRndBlock",
            [](CRndBlock& b) {
                CRndBlock::TData data;
                for (std::size_t i = 0; i < data.size(); ++i)
                    data[i] = static_cast<std::uint8_t>(i * 7 + 1);
                b = CRndBlock(data);
            },
            {}),
    };
    // An unchanged table record carries its id only: the reader keeps the rest,
    // so only its bytes can be compared.
    SRecordSweep unchanged = makeRecordSweep<CTableInfo>(
        "CTableInfoUnchanged",
        [](CTableInfo& t) {
            fillTable(t);
            t.updateKind = CTableInfo::kUpdateUnchanged;
        },
        {});
    unchanged.equal = nullptr;
    sweeps.push_back(std::move(unchanged));
    return sweeps;
}

class TableRecordsSweep : public ::testing::TestWithParam<SRecordSweep>
{
};

TEST_P(TableRecordsSweep, EveryGateRoundTripsWithExactSizeAndDetectsTruncation)
{
    sweepVersionGates(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, TableRecordsSweep, ::testing::ValuesIn(tableRecordSweeps()),
                         [](const ::testing::TestParamInfo<SRecordSweep>& info) { return info.param.name; });

} // namespace
