// The club messages and replies of the lobby server: the clubs lists, a
// club's members, membership requests, tables, tournaments and their seat and
// registration requests, a changed club table, club and club player balances,
// the owner's tournament history, the club game notices and the referral
// lists. Each writes the stores first and posts its notifications after, so a
// club form woken by one finds the stores already updated. None catches
// anything: the dispatcher logs an exception and drops the message.

#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/handlers/ClubNotificationNumbers.h"
#include "cdm/handlers/ReceivedFields.h"
#include "cdm/handlers/TableNotificationNumbers.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/mini/MiniConfig.h"
#include "protocol/messages/Message.h"
#include "protocol/records/ClubInfo.h"
#include "protocol/records/ClubMembershipRequestInfo.h"
#include "protocol/records/ClubOwnerHistoryInfoForTournament.h"
#include "protocol/records/ClubTableParticipationRequestInfo.h"
#include "protocol/records/ClubTablePlayerInfoEx.h"
#include "protocol/records/ClubTournamentRegistrationRequestInfo.h"
#include "protocol/records/ReferalInfo.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TournamentInfo.h"
#include "protocol/records/TournamentInfoEx.h"

#include <vector>

namespace Vivor::cdm {

namespace {

constexpr int kResultType = 1;
constexpr int kClubsListType = 491;

// The flag of a table that the club shares with the other clubs of its union.
constexpr std::uint32_t kUnionTableFlag = 0x10000;
// The money type code of no club part in a club player's balance.
constexpr std::int32_t kNoClubMoneyType = '_';

// A clubs list reply into the clubs store: its clubs are stored, and the
// shown clubs of the kind the list speaks for that it does not hold are
// hidden. Posts 85, also when nothing changed. Any other reply (a refusing
// "Result") changes nothing.
void applyClubsListReply(CClientDataModel& model, const CMessage& reply, CClubsStore::EClubsListKind kind)
{
    if (reply.typeId() != kClubsListType)
        return;
    model.clubs().applyClubsList(readRecordList<CClubInfo>(reply, "clubs"), kind);
    model.postNotification(std::make_unique<CNotification>(CClubsStore::kClubsListChanged));
}

// A club game notice: the club, the union and the table as texts.
void postClubGameNotice(CClientDataModel& model, int type, const CMessage& message)
{
    const std::uint32_t clubId = readU32(message, "clubId");
    const std::uint32_t tableId = readU32(message, "tableId");
    if (clubId == 0 || tableId == 0)
        return;
    auto notification = std::make_unique<CNotification>(type);
    notification->setUIntParam("clubId", clubId);
    notification->setUIntParam("unionId", readU32(message, "unionId"));
    notification->setUIntParam("tableId", tableId);
    model.postNotification(std::move(notification));
}

} // namespace

// ---- Clubs lists.

void CClientDataModel::onOwnerClubsList(const CServerRef&, const std::shared_ptr<CMessage>&,
                                        const std::shared_ptr<CMessage>& reply, void*)
{
    applyClubsListReply(*this, *reply, CClubsStore::EClubsListKind::OwnedClubs);
}

void CClientDataModel::onPlayerClubsList(const CServerRef&, const std::shared_ptr<CMessage>&,
                                         const std::shared_ptr<CMessage>& reply, void*)
{
    applyClubsListReply(*this, *reply, CClubsStore::EClubsListKind::OtherClubs);
}

void CClientDataModel::onPlayerClubInfo(const CServerRef&, const std::shared_ptr<CMessage>&,
                                        const std::shared_ptr<CMessage>& reply, void*)
{
    applyClubsListReply(*this, *reply, CClubsStore::EClubsListKind::Additions);
}

// ---- A club's contents.

void CClientDataModel::onClubMembersList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = readU32(*message, "clubId");
    if (clubId == 0)
        return;
    clubs().setClubMembers(clubId, readRecordList<CClubTablePlayerInfoEx>(*message, "members"));
    postNotification(std::make_unique<CNotification>(CClubsStore::kClubMembersChanged, clubId));
}

void CClientDataModel::onClubMembershipRequestList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = readU32(*message, "clubId");
    if (clubId == 0)
        return;
    clubs().setClubMembershipRequests(clubId,
                                      readRecordList<CClubMembershipRequestInfo>(*message, "membershipRequests"));
    postNotification(std::make_unique<CNotification>(CClubsStore::kClubMembershipRequestsChanged, clubId));
}

void CClientDataModel::onClubTablesList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = readU32(*message, "clubId");
    if (clubId == 0)
        return;
    const std::vector<CTableInfo>& tables = readRecordList<CTableInfo>(*message, "tables");
    // The tables go in first, so a form woken by the club's notification finds
    // every listed table in the tables store.
    m_tables->applyClubTablesList(tables, 0, clubId, false);

    std::vector<std::uint32_t> clubTableIds;
    std::vector<std::uint32_t> unionTableIds;
    for (const CTableInfo& table : tables) {
        if ((table.m_tableFlags & kUnionTableFlag) != 0)
            unionTableIds.push_back(table.tableId);
        else
            clubTableIds.push_back(table.tableId);
    }
    clubs().setClubTables(clubId, clubTableIds, unionTableIds);

    postNotification(std::make_unique<CNotification>(tablenotify::kTablesListUpdated));
    postNotification(std::make_unique<CNotification>(CClubsStore::kClubTablesChanged, clubId));
    postNotification(std::make_unique<CNotification>(CClubsStore::kClubGamesChanged, clubId));
}

void CClientDataModel::onClubTournamentsList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    // Club 0 goes through: the rows are applied like any list's.
    const std::uint32_t clubId = readU32(*message, "clubId");
    applyTournamentsList(readRecordList<CTournamentInfo>(*message, "tournaments"), clubId);
    postNotification(std::make_unique<CNotification>(CTournamentsStore::kTournamentsListUpdated));
    postNotification(std::make_unique<CNotification>(CClubsStore::kClubTournamentsChanged, clubId));
    postNotification(std::make_unique<CNotification>(CClubsStore::kClubGamesChanged, clubId));
}

void CClientDataModel::onClubTableParticipationRequestList(const CServerRef&,
                                                           const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = readU32(*message, "clubId");
    const std::uint32_t tableId = readU32(*message, "tableId");
    if (clubId == 0 || tableId == 0)
        return;
    clubs().setClubTableParticipationRequests(
        clubId, tableId, readRecordList<CClubTableParticipationRequestInfo>(*message, "participationRequests"));
    postNotification(std::make_unique<CNotification>(CClubsStore::kClubTableParticipationRequestsChanged, clubId));
}

void CClientDataModel::onClubTableParticipationRequestNotify(const CServerRef&,
                                                             const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = readU32(*message, "clubId");
    const std::uint32_t tableId = readU32(*message, "tableId");
    if (clubId == 0 || tableId == 0)
        return;
    // Single requests of the table: the others it has stay. The table is not
    // on the wire inside the request, so it is taken from the message.
    for (const CClubTableParticipationRequestInfo& received :
         readRecordList<CClubTableParticipationRequestInfo>(*message, "participationRequests")) {
        CClubTableParticipationRequestInfo request = received;
        request.tableId = tableId;
        clubs().updateClubTableParticipationRequest(request);
    }
    postNotification(std::make_unique<CNotification>(CClubsStore::kClubTableParticipationRequestsChanged, clubId));
}

void CClientDataModel::onClubTournamentRegistrationRequestList(const CServerRef&,
                                                               const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = readU32(*message, "clubId");
    const std::uint32_t tournamentId = readU32(*message, "tournamentId");
    if (clubId == 0 || tournamentId == 0)
        return;
    clubs().setClubTournamentRegistrationRequests(
        clubId, tournamentId, readRecordList<CClubTournamentRegistrationRequestInfo>(*message, "requests"));
    postNotification(
        std::make_unique<CNotification>(CClubsStore::kClubTournamentRegistrationRequestsChanged, clubId));
}

// ---- A changed club table.

void CClientDataModel::onUpdateTableForClub(const CServerRef&, const std::shared_ptr<CMessage>& request,
                                            const std::shared_ptr<CMessage>& reply, void*)
{
    if (reply->typeId() != kResultType || readI32(*reply, "resultCode") != 0)
        return;
    // The server took the change: the table as it was sent is the table now.
    const CTableInfo& table = readRecord<CTableInfo>(*request, "info");
    m_tables->setTablePermanent(table);
    postNotification(std::make_unique<CNotification>(tablenotify::kTableUpdated, table.tableId));
}

// ---- Balances.

void CClientDataModel::onClubBalance(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = readU32(*message, "clubId");
    const std::int32_t moneyType = readI32(*message, "mt");
    clubs().setClubMoneyAmount(clubId, moneyType, readI64(*message, "mtAmount"));
    clubs().setClubUnionMoneyAmount(clubId, moneyType, readI64(*message, "mtUnionAmount"));
    postNotification(std::make_unique<CNotification>(clubnotify::kClubBalanceChanged));
}

void CClientDataModel::onClubPlayerBalance(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = readU32(*message, "clubId");
    const std::uint32_t playerId = readU32(*message, "playerId");
    const std::int32_t moneyType = readI32(*message, "mt");
    const std::int64_t amount = readI64(*message, "mtAmount");
    const std::int32_t clubMoneyType = readI32(*message, "cmt");
    const std::int64_t clubAmount = readI64(*message, "cmtAmount");

    // The mini configuration is replaced whole on the worker thread when the
    // server sends a new one: read the switch under its lock.
    const bool partitioned = m_miniConfig->option(&CMiniConfigOptions::m_UseBalancePartitioningBetweenClubs);
    // "cmt" only tells whether the player has a club part; the club amounts
    // are filed under "mt".
    const bool hasClubPart = partitioned && clubMoneyType != kNoClubMoneyType;

    if (playerId == m_myPlayer->getPlayerId()) {
        m_myPlayer->setBalance(moneyType, amount);
        if (hasClubPart)
            clubs().setClubPlayerMoney(clubId, moneyType, clubAmount);
    }
    if (hasClubPart)
        clubs().setClubMemberMoney(clubId, playerId, moneyType, clubAmount);
    postNotification(std::make_unique<CNotification>(clubnotify::kClubPlayerBalanceChanged));
}

// ---- History, game notices and referrals.

void CClientDataModel::onClubOwnerHistory(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    // Tournaments of the history that the client does not know become known
    // by name, club and types; known ones keep their stored record.
    for (const CClubOwnerHistoryInfoForTournament& row :
         readRecordList<CClubOwnerHistoryInfoForTournament>(*message, "tournaments")) {
        CTournamentInfoEx tournament = m_tournaments->getTournamentInfoEx(row.tournamentId);
        if (tournament.id != 0)
            continue;
        tournament.id = row.tournamentId;
        tournament.name = row.tournamentName;
        tournament.club = row.clubId;
        tournament.GT = row.gameType;
        tournament.PT = row.potType;
        tournament.MT = row.moneyType;
        tournament.TT = row.tourType;
        m_tournaments->updateTournamentEx(tournament);
    }
}

void CClientDataModel::onClubGameDoneNotification(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    postClubGameNotice(*this, clubnotify::kClubGameDone, *message);
}

void CClientDataModel::onClubCashToTableNotification(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    postClubGameNotice(*this, clubnotify::kClubCashToTable, *message);
}

void CClientDataModel::onClubCashFromTableNotification(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    postClubGameNotice(*this, clubnotify::kClubCashFromTable, *message);
}

void CClientDataModel::onReferalsList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t playerId = readU32(*message, "playerId");
    if (playerId == 0)
        return;
    clubs().applyReferralsList(playerId, readRecordList<CReferalInfo>(*message, "referals"),
                               readRecordList<CReferalInfo>(*message, "referrers"));
    postNotification(std::make_unique<CNotification>(CClubsStore::kReferralsChanged, playerId));
}

} // namespace Vivor::cdm
