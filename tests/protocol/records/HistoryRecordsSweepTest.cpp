// The history, result, statistics, ticket and lobby records through the
// version-gate sweep: round trips, exact sizes and truncation on both sides
// of every gate. Each record is filled with non-default values everywhere, so
// that every gate changes the bytes.

#include "support/RecordHarness.h"

#include "protocol/records/CallBreakSeatResult.h"
#include "protocol/records/ChineseHandResults.h"
#include "protocol/records/ChineseP2PResult.h"
#include "protocol/records/ChinesePlayerHandResults.h"
#include "protocol/records/ClubFinancialHistoryInfo.h"
#include "protocol/records/ClubOwnerHistoryInfoForTable.h"
#include "protocol/records/ClubOwnerHistoryInfoForTournament.h"
#include "protocol/records/ClubPlayerHistoryInfoForTable.h"
#include "protocol/records/ClubPlayerHistoryInfoForTournament.h"
#include "protocol/records/ClubUnionFinancialHistoryInfo.h"
#include "protocol/records/GameDoneCallback.h"
#include "protocol/records/GameInfo.h"
#include "protocol/records/GrantTicketInfo.h"
#include "protocol/records/HandHistoryRec.h"
#include "protocol/records/HistoryPlayerInTournamentRec.h"
#include "protocol/records/InterserverAchievement.h"
#include "protocol/records/ListenerInfo.h"
#include "protocol/records/LobbyStateInfo.h"
#include "protocol/records/ParticipationInfo.h"
#include "protocol/records/ParticipationInfoDataBase.h"
#include "protocol/records/PlayerAchievement.h"
#include "protocol/records/PlayerLimitsInfo.h"
#include "protocol/records/PlayerOptionInfo.h"
#include "protocol/records/PlayerStatisticInfo.h"
#include "protocol/records/TableInfoForTableHistory.h"
#include "protocol/records/TransHistoryRec.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testsupport;
using namespace Vivor;

namespace {

CallBreakSeatResult seatResult(std::int32_t seed)
{
    CallBreakSeatResult r;
    r.pointsX10 = -15 * seed;
    r.numDeclaredTricks = 3 + seed;
    r.numTakenTricks = 2 + seed;
    r.winAmount = 1LL << (20 + seed);
    r.rank = -seed;
    return r;
}

void fillParticipation(CParticipationInfo& p)
{
    p.plId = 4000000001u;
    p.plEntryIdx = 3;
    p.bet = 1500;
    p.pot = -70000;
    p.cards.setCards({0, 51, -1});
    p.isOut = true;
    p.outRnd = 2;
    p.isWin = true;
    p.rake = 1500;
    p.ratePoints = 33;
    p.jackpotPotAmountX100 = -2; // an unsigned varint of ten bytes
    p.jackpotRakeAmountX100 = 300;
    p.lastCashAmount = 9;
    p.lastCashValid = true;
    p.firstCashAmount = 1LL << 40;
    p.cardsShown = true;
    p.isAway = true;
    p.isSB = true;
    p.isBB = true;
    p.isStraddle = true;
    p.scorePoints = -5;
    p.wonPoints = 70;
    p.totalPoints = 100000;
    p.loginSessionId = 77;
    p.extras = 12;
    p.jackpotFeeFromWinningAmount = 5;
    p.governmentFee = 6;
    p.betOnPreflop = 7;
    p.betOnFlop = 8;
    p.betOnTurn = 9;
    p.betOnRiver = 10;
    p.insuranceFee = 11;
    p.insuranceClaim = 12;
    p.rank = 2;
    p.potId = 99;
    p.statFlags = 0x3FFFFu;
    p.callbreak = {seatResult(1), seatResult(2)};
}

void fillStoredParticipation(CParticipationInfoDataBase& p)
{
    p.id = 1;
    p.gId = 2;
    p.tId = 3;
    p.plId = 4;
    p.cards = "As;Kd";
    p.bet = 100;
    p.pot = -200;
    p.isOut = true;
    p.outRnd = 3;
    p.isWin = true;
    p.rake = 1500;
    p.highComb = "pair";
    p.lowComb = "low";
    p.cardsShown = true;
    p.stackAtHandEnd = 1LL << 36;
    p.plEntryIdx = 2;
    p.loginSessionId = 5;
    p.scorePoints = -1;
    p.wonPoints = 200;
    p.totalPoints = 3;
    p.extras = 4;
    p.potId = 6;
    p.pitId = 7;
}

void fillHandHistory(CHandHistoryRec& h)
{
    h.m_tableFlags = 0x40001;
    h.tableId = 11;
    h.tableName = "Table \xC3\xA9";
    h.tournamentId = 12;
    h.gameType = 'H';
    h.potType = 'U';
    h.moneyType = 'R';
    h.blinds[0] = 50;
    h.blinds[1] = 100;
    h.maxPlayers = 9;
    h.rit = 'A';
    h.rummyPoolType = 201;
    h.gameId = 13;
    h.gameStart = "2024-01-02 03:04:05";
    h.gameEnd = "2024-01-02 03:05:05";
    h.result = "won";
    h.playerPot = 300;
    h.tablePot = 5000;
    h.replayReady = true;
    h.isWin = true;
    h.rank = 300;
    h.tableCards.setCards({1, 2, 3, 4, 5});
    h.handCards.setCards({-1, 50});
    h.winners = {"a", "b"};
}

void fillPlayerTableRow(CClubPlayerHistoryInfoForTable& r)
{
    r.tableId = 1;
    r.tableName = "t";
    r.clubId = 2;
    r.clubName = "c";
    r.gameType = 'O';
    r.lowBet = 5;
    r.highBet = 10;
    r.startedStamp = "s";
    r.endedStamp = "e";
    r.toTable = 100;
    r.commission = 3;
    r.fromTable = 90;
    r.potType = 'P';
    r.moneyType = 'C';
    r.sumRake = 4;
    r.playerOnTableId = 555;
}

void fillPlayerTournamentRow(CClubPlayerHistoryInfoForTournament& r)
{
    r.tournamentId = 1;
    r.tournamentName = "tour";
    r.clubId = 2;
    r.clubName = "club";
    r.gameType = 'H';
    r.potType = 'U';
    r.startedStamp = "s";
    r.endedStamp = "e";
    r.buyin = 100;
    r.moneyType = 'C';
    r.place = 3;
    r.tournamentType = 'S';
    r.entryFee = 10;
    r.sumRebuyFee = 11;
    r.sumAddonFee = 12;
    r.commission = 13;
    r.mainPrizeAmount = 14;
    r.secondPrizeAmount = 15;
    r.bountyPrizeAmount = 16;
    r.bountyKnockoutWinnerReward = 17;
    r.ticketPrice = 18;
    r.sumAddon = 19;
    r.sumRebuy = 20;
    r.bountyKnockoutValue = 21;
    r.playerInTournamentId = 22;
}

CClubOwnerHistoryPlayerInfoForTable ownerTableLine(std::uint32_t id)
{
    CClubOwnerHistoryPlayerInfoForTable l;
    l.playerId = id;
    l.playerNick = "nick";
    l.toTable = 100;
    l.commission = 1;
    l.fromTable = 2;
    l.startedStamp = "s";
    l.endedStamp = "e";
    l.avatarId = 3;
    l.displayName = "d";
    l.sumRake = 4;
    l.sumHands = 5;
    l.sumIns = 6;
    l.sumOnTable = 7;
    l.sumBuyIn = 8;
    l.sumIsVpip = 9;
    return l;
}

void fillOwnerTableRow(CClubOwnerHistoryInfoForTable& r)
{
    r.tableId = 1;
    r.tableName = "t";
    r.clubId = 2;
    r.clubName = "c";
    r.gameType = 'H';
    r.lowBet = 1;
    r.highBet = 2;
    r.sumToTable = 3;
    r.sumFromTable = 4;
    r.sumCommission = 5;
    r.resumeStamp = "r";
    r.playTimeLimit = 3600;
    r.potType = 'U';
    r.moneyType = 'C';
    r.endedStamp = "e";
    r.sumRake = 6;
    r.sumInsurance = 7;
    r.sumBuyIn = 8;
    r.sumOnTable = 9;
    r.playersInfo = {ownerTableLine(10), ownerTableLine(11)};
}

CClubOwnerHistoryPlayerInfoForTournament ownerTournamentLine(std::uint32_t id)
{
    CClubOwnerHistoryPlayerInfoForTournament l;
    l.playerId = id;
    l.playerNick = "n";
    l.avatarId = 1;
    l.displayName = "d";
    l.finishedStamp = "f";
    l.place = 2;
    l.sumHands = 3;
    l.finishStack = 4;
    l.buyIn = 5;
    l.commission = 6;
    l.entryFee = 7;
    l.bountyKnockoutValue = 8;
    l.numberAddon = 9;
    l.sumAddon = 10;
    l.sumAddonFee = 11;
    l.numberRebuy = 12;
    l.sumRebuy = 13;
    l.sumRebuyFee = 14;
    l.mainPrizeAmount = 15;
    l.secondPrizeAmount = 16;
    l.bountyPrizeAmount = 17;
    l.bountyKnockoutWinnerReward = 18;
    l.ticketPrice = 19;
    return l;
}

void fillOwnerTournamentRow(CClubOwnerHistoryInfoForTournament& r)
{
    r.tournamentId = 1;
    r.tournamentName = "t";
    r.clubId = 2;
    r.clubName = "c";
    r.gameType = 'H';
    r.potType = 'U';
    r.moneyType = 'C';
    r.startedStamp = "s";
    r.endedStamp = "e";
    r.tourType = 'S';
    r.initialFunds = 1;
    r.sumBuyIn = 2;
    r.sumCommission = 3;
    r.sumEntryFee = 4;
    r.sumBountyKnockoutValue = 5;
    r.sumNumberAddon = 6;
    r.sumAddon = 7;
    r.sumAddonFee = 8;
    r.sumNumberRebuy = 9;
    r.sumRebuy = 10;
    r.sumRebuyFee = 11;
    r.sumMainPrizeAmount = 12;
    r.sumSecondPrizeAmount = 13;
    r.sumBountyPrizeAmount = 14;
    r.sumBountyKnockoutWinnerReward = 15;
    r.sumTicketPrice = 16;
    r.playersInfo = {ownerTournamentLine(20), ownerTournamentLine(21)};
}

void fillClubMovement(CClubFinancialHistoryInfo& r)
{
    r.transactionStamp = "2024-01-01 00:00:00";
    r.amount = -5000;
    r.commission = 50;
    r.moneyType = 'C';
    r.transactionType = 'T';
    r.transactionSubtype = -3;
    r.transferOption = 'A';
    r.fromPlayerId = 1;
    r.fromPlayerNick = "from";
    r.fromPlayerAvatarId = 2;
    r.fromPlayerDisplayName = "From";
    r.toPlayerId = 3;
    r.toPlayerNick = "to";
    r.toPlayerAvatarId = 4;
    r.toPlayerDisplayName = "To";
    r.initPlayerId = 5;
    r.initPlayerNick = "init";
    r.initPlayerAvatarId = 6;
    r.initPlayerDisplayName = "Init";
}

void fillUnionMovement(CClubUnionFinancialHistoryInfo& r)
{
    r.transactionStamp = "2024-01-01 00:00:00";
    r.amount = 1LL << 50;
    r.moneyType = 'C';
    r.transactionType = 'F';
    r.transactionSubtype = 7;
    r.toClubId = 8;
    r.toClubName = "club";
    r.initPlayerId = 9;
    r.initPlayerNick = "init";
    r.initPlayerAvatarId = 10;
    r.initPlayerDisplayName = "Init";
}

void fillTransaction(CTransHistoryRec& r)
{
    r.transactionId = 1;
    r.stamp = "2024-01-01 00:00:00";
    r.type = 300;
    r.subType = 2;
    r.amount = -100;
    r.notes = "notes";
    r.moneyType = 'R';
    r.bb = 1000;
    r.ba = 900;
}

CPlayerInfoForTableHistory tableHistoryRow(std::uint32_t id)
{
    CPlayerInfoForTableHistory r;
    r.playerId = id;
    r.playerEntryIdx = 2;
    r.playerNick = "n";
    r.toTable = 3;
    r.fromTable = 4;
    r.startedStamp = "s";
    r.endedStamp = "e";
    r.avatarId = 5;
    r.displayName = "d";
    r.sumRake = 6;
    r.sumHands = 7;
    r.leaveMethod = 'L';
    r.leaveAmount = 8;
    r.maxPot = 9;
    r.sumOnTable = 10;
    r.sumInsuranceFee = 11;
    r.sumInsuranceClaimback = 12;
    r.playerOnTableId = 13;
    return r;
}

void fillTableHistory(CTableInfoForTableHistory& r)
{
    r.tableId = 1;
    r.tableName = "t";
    r.gameType = 'H';
    r.lowBet = 2;
    r.highBet = 3;
    r.sumToTable = 4;
    r.sumFromTable = 5;
    r.resumeStamp = "r";
    r.playTimeLimit = 6;
    r.potType = 'U';
    r.moneyType = 'C';
    r.endedStamp = "e";
    r.sumRake = 7;
    r.maxPot = 8;
    r.sumInsuranceFee = 9;
    r.sumInsuranceClaimback = 10;
    r.players = {tableHistoryRow(20), tableHistoryRow(21)};
}

void fillGame(CGameInfo& g)
{
    g.id = 1;
    g.tabId = 2;
    g.ffRealTabId = 3;
    g.gameStart = "s";
    g.gameEnd = "e";
    g.rake = 4;
    g.cards = {1, 2, 3};
    g.cards2 = {-1};
    g.cards3 = {51, 50};
    g.gameType = 'O';
    g.potType = 'P';
    g.moneyType = 'C';
    g.rakePart = 0.05;
    g.rakeCap = 300;
    g.numOnFlop = 4;
    g.numOnTurn = 3;
    g.numOnRiver = 2;
    g.numOnShowdown = 1;
    g.blinds[0] = 5;
    g.blinds[1] = 10;
    g.ante = 1;
}

void fillCallbackParticipation(CGameDoneCallbackParticipation& p, std::uint32_t id = 1)
{
    p.playerId = id;
    p.externalId = "ext";
    p.externalSystemCode = "sys";
    p.skinId = 2;
    p.bet = 3;
    p.pot = 4;
    p.rake = 5;
    p.isOut = true;
    p.outRound = 2;
    p.isWin = true;
    p.highComb.setCards({48, 44});
    p.highCombinationCode = "HC";
    p.lowCombinationCode = "LC";
    p.isAway = true;
    p.isSB = true;
    p.isBB = true;
    p.isStraddle = true;
    p.cards.setCards({0, 1});
    p.stackAtBegin = 100;
    p.stackAtEnd = 200;
    p.betOnPreflop = 6;
    p.betOnFlop = 7;
    p.betOnTurn = 8;
    p.betOnRiver = 9;
    p.insuranceFee = 10;
    p.insuranceClaim = 11;
    p.playerOnTableId = 12;
    p.playerInTournamentId = 13;
    p.scorePoints = -14;
    p.wonPoints = 15;
    p.totalPoints = 16;
    p.rank = 17;
}

void fillGameDone(CGameDoneCallback& g)
{
    g.gameId = 1;
    g.tableId = 2;
    g.tournamentId = 3;
    g.totalRake = 4;
    g.gameStart = "s";
    g.gameEnd = "e";
    g.cards.setCards({1, 2});
    g.cards2.setCards({3});
    g.rakePart = 0.1;
    g.rakeCap = 5;
    g.numOnFlop = 6;
    g.numOnTurn = 5;
    g.numOnRiver = 4;
    g.numOnShowdown = 3;
    g.gameType = 'H';
    g.moneyType = 'C';
    g.blinds[0] = 1;
    g.blinds[1] = 2;
    g.ante = 3;
    g.unclaimedPot = 4;
    g.participations.resize(2);
    fillCallbackParticipation(g.participations[0], 7);
    fillCallbackParticipation(g.participations[1], 8);
}

void fillStatistic(CPlayerStatisticInfo& s)
{
    s.plr1 = 1;
    s.plr2 = 2;
    s.numHands = 1500;
    s.GT = 'H';
    s.statisticType = 'B';
    s.BB = 200;
    s.vpip = 235;
    s.pfr = 3;
    s.bet3 = 4;
    s.foldToBet3 = 5;
    s.afq = 6;
    s.cbet = 7;
    s.wtsd = 8;
    s.wsd = 9;
    s.wwsf = 10;
    s.ats = 11;
    s.extraStat1 = 12;
    s.extraStat2 = 13;
    s.extraStat3 = 14;
    s.extraStat4 = 15;
    s.extraStat5 = 16;
}

void fillTicket(CGrantTicketInfo& t)
{
    t.id = 1;
    t.name = "ticket";
    t.status = 'A';
    t.ttl = 3600;
    t.expirationDate = "2025-01-01 00:00:00";
    t.amount = 500;
    t.moneyType = 'R';
    t.playerId = 2;
    t.issueDate = "2024-01-01 00:00:00";
    t.issueReason = 'P';
    t.obtainTournamentId = 3;
    t.spendTournamentId = 4;
    t.flags = CGrantTicketInfo::kFlagC | CGrantTicketInfo::kFlagR;
}

void fillTournamentHistoryLine(CHistoryPlayerInTournamentRec& r)
{
    r.tournamentId = 1;
    r.startDate = "2024-01-01 00:00:00";
    r.tournamentName = "t";
    r.tournamentType = 'S';
    r.moneyType = 'R';
    r.totalBuyIn = 2;
    r.mainPrizeAmount = 3;
    r.secondPrizeMoneyType = 'T';
    r.secondPrizeAmount = 4;
    r.placeFrom = 5;
    r.placeTo = 6;
    r.isTicket = true;
    r.playerEntryIdx = 7;
    r.templateTournamentId = 8;
}

void fillLobbyState(CLobbyStateInfo& s)
{
    s.chatDisabled = true;
    s.softPaused = true;
    s.upTime = 1;
    s.numSessions = 2;
    s.loggedInSessions = 3;
    s.activePlayers = 4;
    s.activeTables = 5;
    s.activeTournaments = 6;
    s.tablesEffective = 7;
    s.tablesNonEmpty = 8;
    s.sessionsEffective = 9;
    s.playingPlayersEffective = -10;
    s.addJackpot('R', 'B', 1LL << 33);
    s.addJackpot('C', 'M', 5);
}

void fillLimits(CPlayerLimitsInfo& l)
{
    l.playerId = 9;
    l.moneyType = 'R';
    l.limits[1] = {"2024-01-01 00:00:00", "2024-02-01 00:00:00", 0, 0, 0};
    l.limits[6] = {"2024-01-01 00:00:00", "", 500, 7, 800};
}

void fillListener(CListenerInfo& l)
{
    l.channel = "lobby";
    l.address = "play.example";
    l.port = 443;
    l.listenAddress = "0.0.0.0";
    l.listenPort = 8443;
    l.socketType = "SSL";
    l.protocolType = "JSON";
    l.sslVersion = "TLSv1_2";
    l.frameType = "ws";
    l.certData = "CERT";
    l.caData = "CA";
    l.wsUri = "/ws";
}

std::vector<SRecordSweep> historyRecordSweeps()
{
    std::vector<SRecordSweep> sweeps{
        makeRecordSweep<CParticipationInfo>("ParticipationInfo", fillParticipation,
                                            {189, 200, 255, 281, 285, 311, 323, 374, 375, 397, 405}),
        makeRecordSweep<CParticipationInfoDataBase>("ParticipationInfoDataBase", fillStoredParticipation, {}),
        makeRecordSweep<CallBreakSeatResult>(
            "CallBreakSeatResult", [](CallBreakSeatResult& r) { r = seatResult(3); }, {281}),
        makeRecordSweep<CHandHistoryRec>("HandHistoryRec", fillHandHistory, {232, 235, 325, 365}),
        makeRecordSweep<CClubPlayerHistoryInfoForTable>("ClubPlayerHistoryInfoForTable", fillPlayerTableRow, {387}),
        makeRecordSweep<CClubPlayerHistoryInfoForTournament>("ClubPlayerHistoryInfoForTournament",
                                                             fillPlayerTournamentRow, {387}),
        makeRecordSweep<CClubOwnerHistoryInfoForTable>("ClubOwnerHistoryInfoForTable", fillOwnerTableRow,
                                                       {201, 219}),
        makeRecordSweep<CClubOwnerHistoryInfoForTournament>("ClubOwnerHistoryInfoForTournament",
                                                            fillOwnerTournamentRow, {}),
        makeRecordSweep<CClubFinancialHistoryInfo>("ClubFinancialHistoryInfo", fillClubMovement, {}),
        makeRecordSweep<CClubUnionFinancialHistoryInfo>("ClubUnionFinancialHistoryInfo", fillUnionMovement, {}),
        makeRecordSweep<CTransHistoryRec>("TransHistoryRec", fillTransaction, {}),
        makeRecordSweep<CTableInfoForTableHistory>("TableInfoForTableHistory", fillTableHistory, {202, 294}),
        makeRecordSweep<CGameInfo>("GameInfo", fillGame, {285, 291}),
        makeRecordSweep<CGameDoneCallbackParticipation>(
            "GameDoneCallbackParticipation", [](CGameDoneCallbackParticipation& p) { fillCallbackParticipation(p); },
            {285, 288, 311, 375}),
        makeRecordSweep<CGameDoneCallback>("GameDoneCallback", fillGameDone, {285, 288, 291, 311, 375, 411}),
        makeRecordSweep<CChineseP2PResult>("ChineseP2PResult",
                                           [](CChineseP2PResult& r) {
                                               r.playerId = 1;
                                               r.opponentId = 2;
                                               r.points = -3;
                                           },
                                           {}),
        makeRecordSweep<CChinesePlayerHandResults>("ChinesePlayerHandResults",
                                                   [](CChinesePlayerHandResults& r) {
                                                       r.playerId = 7;
                                                       r.extraPoints = -2;
                                                       r.handResults[1].points = 300;
                                                       r.handResults[2].bonusPoints = -4;
                                                   },
                                                   {}),
        makeRecordSweep<CChineseHandResults>("ChineseHandResults",
                                             [](CChineseHandResults& r) {
                                                 r.handNumber = 200;
                                                 r.setPoints(1, -3);
                                                 r.setPoints(2, 3);
                                             },
                                             {}),
        makeRecordSweep<CPlayerStatisticBaseInfo>("PlayerStatisticBaseInfo",
                                                  [](CPlayerStatisticBaseInfo& s) {
                                                      s.plr1 = 1;
                                                      s.plr2 = 2;
                                                      s.numHands = 1500;
                                                  },
                                                  {}),
        makeRecordSweep<CPlayerStatisticInfo>("PlayerStatisticInfo", fillStatistic, {186, 374, 398}),
        makeRecordSweep<CPlayerAchievement>("PlayerAchievement",
                                            [](CPlayerAchievement& a) {
                                                a.type = -1;
                                                a.value = 1LL << 40;
                                                a.stamp = "2024-01-01 00:00:00";
                                            },
                                            {}),
        makeRecordSweep<CInterserverAchievement>("InterserverAchievement",
                                                 [](CInterserverAchievement& a) {
                                                     a.command = 1;
                                                     a.playerId = 2;
                                                     a.type = 3;
                                                     a.value = -4;
                                                     a.stamp = "s";
                                                     a.tableId = 5;
                                                 },
                                                 {}),
        makeRecordSweep<CGrantTicketInfo>("GrantTicketInfo", fillTicket, {265}),
        makeRecordSweep<CHistoryPlayerInTournamentRec>("HistoryPlayerInTournamentRec", fillTournamentHistoryLine,
                                                       {326, 404}),
        makeRecordSweep<CPlayerOptionInfo>(
            "PlayerOptionInfo", [](CPlayerOptionInfo& o) { o = CPlayerOptionInfo("sound", "on"); }, {}),
        makeRecordSweep<CLobbyStateInfo>("LobbyStateInfo", fillLobbyState, {}),
        makeRecordSweep<CPlayerLimitsInfo>("PlayerLimitsInfo", fillLimits, {304, 314}),
        makeRecordSweep<CListenerInfo>("ListenerInfo", fillListener, {246}),
    };
    return sweeps;
}

class HistoryRecordsSweep : public ::testing::TestWithParam<SRecordSweep>
{
};

TEST_P(HistoryRecordsSweep, EveryGateRoundTripsWithExactSizeAndDetectsTruncation)
{
    sweepVersionGates(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, HistoryRecordsSweep, ::testing::ValuesIn(historyRecordSweeps()),
                         [](const ::testing::TestParamInfo<SRecordSweep>& info) { return info.param.name; });

} // namespace
