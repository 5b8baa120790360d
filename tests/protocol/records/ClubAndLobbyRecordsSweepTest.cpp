// The feature, reference, bounty, jackpot, shootout, agent, referral, batch,
// entity collection, presence, sticker, skin and IP range records through the
// version-gate sweep: round trips, sizes and truncation at both sides of each
// gate, and every cut point at the full version.

#include "support/RecordHarness.h"

#include "protocol/records/BatchTransactionItem.h"
#include "protocol/records/BountyKnockoutInfo.h"
#include "protocol/records/BountyPlayerInfo.h"
#include "protocol/records/ClubFeatureInfo.h"
#include "protocol/records/ClubPlayerOfAgentInfo.h"
#include "protocol/records/CountryInfo.h"
#include "protocol/records/EntityCollectionGroupInfo.h"
#include "protocol/records/EntityCollectionPermissionInfo.h"
#include "protocol/records/FastMessageInfo.h"
#include "protocol/records/IPGeoManualInfo.h"
#include "protocol/records/InterserverTableListCacheStickerInfo.h"
#include "protocol/records/JackpotCandidateInfo.h"
#include "protocol/records/JackpotGameInfo.h"
#include "protocol/records/NameTranslation.h"
#include "protocol/records/PlayerFeatureInfo.h"
#include "protocol/records/PlayerLevelInfo.h"
#include "protocol/records/PlayerNotificationInfo.h"
#include "protocol/records/PlayerOnTableInfoDataBase.h"
#include "protocol/records/ReferalInfo.h"
#include "protocol/records/SkinInfo.h"
#include "protocol/records/SpinTournamentBankInfo.h"
#include "protocol/records/TableWatcherInfo.h"
#include "protocol/records/TournamentGroupActivityAssignementInfo.h"
#include "protocol/records/TournamentShootoutRoundInfo.h"

#include <gtest/gtest.h>

using namespace testsupport;
using namespace Vivor;

namespace {

std::vector<SRecordSweep> allSweeps()
{
    std::vector<SRecordSweep> sweeps;
    sweeps.push_back(makeRecordSweep<CPlayerFeatureInfo>(
        "CPlayerFeatureInfo",
        [](CPlayerFeatureInfo& r) {
            r.playerId = 1;
            r.featureType = 'R';
            r.on = true;
            r.expiration = "2025-01-01 00:00:00";
            r.expirationCount = 2;
            r.icon = "i";
            r.param = 3;
        },
        {}));
    sweeps.push_back(makeRecordSweep<CClubFeatureInfo>(
        "CClubFeatureInfo",
        [](CClubFeatureInfo& r) {
            r.clubId = 1;
            r.featureType = 'L';
            r.on = true;
            r.lvl = 2;
            r.lcmmgr = 3;
            r.lcmmbr = 4;
            r.latcu = true;
            r.latju = true;
        },
        {}));
    sweeps.push_back(makeRecordSweep<CCountryInfo>(
        "CCountryInfo",
        [](CCountryInfo& r) {
            r.id = 1;
            r.isoCode = "FR";
            r.phoneFormat = "+33";
            r.name = "France";
            r.loginEnabled = true;
            r.dialCode = 33;
            r.mainCurrency = "EUR";
        },
        {386}));
    sweeps.push_back(makeRecordSweep<CPlayerLevelInfo>(
        "CPlayerLevelInfo",
        [](CPlayerLevelInfo& r) {
            r.id = 1000;
            r.order = 3;
            r.permissions = 7;
            r.minCashAmount = 1LL << 40;
            r.name = "Top";
        },
        {}));
    sweeps.push_back(makeRecordSweep<CFastMessageInfo>(
        "CFastMessageInfo",
        [](CFastMessageInfo& r) {
            r.id = 70000;
            r.message_name = "nh";
            r.translated_name = "nice hand";
        },
        {}));
    sweeps.push_back(makeRecordSweep<CNameTranslation>(
        "CNameTranslation",
        [](CNameTranslation& r) {
            r.skin = "s";
            r.lang = "de";
            r.text = "Tisch";
        },
        {}));
    sweeps.push_back(makeRecordSweep<CBountyKnockoutInfo>(
        "CBountyKnockoutInfo",
        [](CBountyKnockoutInfo& r) {
            r.id = 1;
            r.tournamentId = 2;
            r.tableId = 3;
            r.winnerPlayerId = 4;
            r.winnerPlayerEntryIdx = 5;
            r.looserPlayerId = 6;
            r.looserPlayerEntryIdx = 7;
            r.prizeKind = 't';
            r.prizeFunds = -1000000;
            r.moneyType = 'R';
        },
        {}));
    sweeps.push_back(makeRecordSweep<CBountyPlayerInfo>(
        "CBountyPlayerInfo",
        [](CBountyPlayerInfo& r) {
            r.id = 1;
            r.playerId = 2;
            r.tournamentId = 3;
        },
        {}));
    sweeps.push_back(makeRecordSweep<CJackpotGameInfo>(
        "CJackpotGameInfo", [](CJackpotGameInfo& r) { r.reset(1, 2), r.jpp = 5000, r.jrp = 1LL << 45; }, {}));
    sweeps.push_back(makeRecordSweep<CJackpotCandidateInfo>(
        "CJackpotCandidateInfo", [](CJackpotCandidateInfo& r) { r = CJackpotCandidateInfo(4, 5); }, {}));
    sweeps.push_back(makeRecordSweep<CTournamentGroupActivityAssignementInfo>(
        "CTournamentGroupActivityAssignementInfo",
        [](CTournamentGroupActivityAssignementInfo& r) {
            r.id = 1;
            r.tournamentId = 2;
            r.groupActivityId = 3;
            r.archived = true;
        },
        {}));
    sweeps.push_back(makeRecordSweep<CTournamentShootoutRoundInfo>(
        "CTournamentShootoutRoundInfo",
        [](CTournamentShootoutRoundInfo& r) {
            r.roundId = 1;
            r.tournamentId = 2;
            r.roundNum = 3;
            r.roundTime = 400;
            r.numPlayers = 5;
            r.numTables = 1;
            r.numWinners = 1;
            r.tables.emplace_back(10, 1, 1);
            r.tables.back().ended = "2025-02-02 02:02:02";
            r.tables.back().players.emplace_back(7, 2, 3000, 1);
        },
        {}));
    sweeps.push_back(makeRecordSweep<CClubPlayerOfAgentInfo>(
        "CClubPlayerOfAgentInfo",
        [](CClubPlayerOfAgentInfo& r) {
            r.agentPlayerId = 1;
            r.playerId = 2;
            r.sumRake = 300;
            r.weekSumHands = 4;
            r.lastWeekCheckStamp = "2025-01-06 00:00:00";
            r.sumInTournament = 5;
            r.lastLogin = "2025-01-07 00:00:00";
            r.lastLoginSessionId = 6;
            r.lastActivity = "2025-01-08 00:00:00";
            r.weekSumOnTable = 7;
            r.lastWeekSumOnTable = -8;
        },
        {198, 203, 209}));
    sweeps.push_back(makeRecordSweep<CReferalInfo>(
        "CReferalInfo",
        [](CReferalInfo& r) {
            r.rrplr = 1;
            r.rlplr = 2;
            r.iplr = 3;
            r.rrplrn = "a";
            r.rlplnr = "b";
        },
        {}));
    sweeps.push_back(makeRecordSweep<CBatchTransactionItem>(
        "CBatchTransactionItem",
        [](CBatchTransactionItem& r) {
            r.playerId = 1;
            r.amount = 2;
            r.notes = "n";
            r.spendingPriority = 3;
            r.entityType = -4;
            r.entityId = 5;
            r.skipCreation = true;
            r.resultCode = -6;
        },
        {263, 309, 317, 391}));
    sweeps.push_back(makeRecordSweep<CEntityCollectionGroupInfo>(
        "CEntityCollectionGroupInfo", [](CEntityCollectionGroupInfo& r) { r = {1, 2, "g", true, {3, 4, 5}}; }, {}));
    sweeps.push_back(makeRecordSweep<CEntityCollectionPermissionInfo>(
        "CEntityCollectionPermissionInfo",
        [](CEntityCollectionPermissionInfo& r) { r = {1, 2, 3, 4, 5, true}; }, {}));
    sweeps.push_back(makeRecordSweep<CSpinTournamentBankInfo>(
        "CSpinTournamentBankInfo",
        [](CSpinTournamentBankInfo& r) {
            r.id = 1;
            r.moneyType = 'R';
            r.prizeTable = "Big";
            r.pool = 100;
            r.poolUpperLimit = 1LL << 38;
            r.autoTopUp = -1;
        },
        {}));
    sweeps.push_back(makeRecordSweep<CTableSpectatorInfo>(
        "CTableSpectatorInfo",
        [](CTableSpectatorInfo& r) {
            r.tableId = 1;
            r.playerId = 2;
            r.avatarId = 3;
            r.nickName = "n";
            r.displayName = "d";
            r.lastVisitStamp = "2025-01-01 00:00:00";
            r.playerCountryId = 4;
        },
        {292}));
    sweeps.push_back(makeRecordSweep<CPlayerOnTableInfoDataBase>(
        "CPlayerOnTableInfoDataBase",
        [](CPlayerOnTableInfoDataBase& r) {
            r.id = 1;
            r.playerId = 2;
            r.plEntryIdx = 3;
            r.tableId = 4;
            r.standupStamp = "u";
            r.sitdownStamp = "s";
            r.sumToTable = 5;
            r.sumHands = 6;
            r.leaveMethod = 'L';
            r.leaveStamp = "l";
            r.maxPot = 1LL << 30;
            r.sumJackpotRakeAmountX100 = -7;
        },
        {}));
    sweeps.push_back(makeRecordSweep<CPlayerNotificationInfo>(
        "CPlayerNotificationInfo",
        [](CPlayerNotificationInfo& r) {
            r.playerId = 1;
            r.externalId = "e";
            r.externalSystemCode = "x";
            r.skinId = 2;
        },
        {}));
    sweeps.push_back(makeRecordSweep<CInterserverTableListCacheStickerInfo>(
        "CInterserverTableListCacheStickerInfo",
        [](CInterserverTableListCacheStickerInfo& r) {
            r.id = 1;
            r.destPlayerId = 2;
            r.beginTimeStamp = "t";
            r.showTimeSeconds = 30;
            r.active = true;
        },
        {}));
    sweeps.push_back(makeRecordSweep<CSkinInfo>(
        "CSkinInfo",
        [](CSkinInfo& r) {
            r.id = 1;
            r.flags = 0x80000003u;
            r.key = "k";
            r.name = "n";
        },
        {}));
    sweeps.push_back(makeRecordSweep<CIPGeoManualInfo>(
        "CIPGeoManualInfo",
        [](CIPGeoManualInfo& r) {
            r.id = 1;
            r.flags = 300;
            r.ipFrom = "1.1.1.1";
            r.ipTo = "1.1.1.9";
            r.comment = "c";
        },
        {}));
    return sweeps;
}

class ClubAndLobbyRecordsSweep : public ::testing::TestWithParam<SRecordSweep>
{
};

TEST_P(ClubAndLobbyRecordsSweep, VersionGates)
{
    sweepVersionGates(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Records, ClubAndLobbyRecordsSweep, ::testing::ValuesIn(allSweeps()),
                         [](const ::testing::TestParamInfo<SRecordSweep>& info) { return info.param.name; });

} // namespace
