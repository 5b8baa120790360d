// The club messages and replies of the lobby server: the clubs lists, a
// club's members, membership requests, tables, tournaments and their seat and
// registration requests, a changed club table, club and club player balances,
// the owner's tournament history, the club game notices and the referral
// lists. Each writes the stores first and posts its notifications after, so a
// club form woken by one finds the stores already updated. None catches
// anything: the dispatcher logs an exception and drops the message.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/ReferralsStore.h"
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
    if (reply.typeId() != msg::clubsList::kType)
        return;
    model.clubs().applyClubsList(msg::get(reply, msg::clubsList::clubs), kind);
    model.postNotification(std::make_unique<CNotification>(ntClubsListUpdated));
}

// A club game notice: the club, the union and the table as texts.
template <typename M>
void postClubGameNotice(CClientDataModel& model, int type, const CMessage& message)
{
    const std::uint32_t clubId = msg::get(message, M::clubId);
    const std::uint32_t tableId = msg::get(message, M::tableId);
    if (clubId == 0 || tableId == 0)
        return;
    auto notification = std::make_unique<CNotification>(type);
    notification->setUIntParam(ntparam::kClubId, clubId);
    notification->setUIntParam(ntparam::kUnionId, msg::get(message, M::unionId));
    notification->setUIntParam(ntparam::kTableId, tableId);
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
    const std::uint32_t clubId = msg::get(*message, msg::clubMembersList::clubId);
    if (clubId == 0)
        return;
    stores().clubs().setClubMembers(clubId, msg::get(*message, msg::clubMembersList::members));
    postNotification(std::make_unique<CNotification>(ntClubMembersUpdated, clubId));
}

void CClientDataModel::onClubMembershipRequestList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::clubMembershipRequestList::clubId);
    if (clubId == 0)
        return;
    stores().clubs().setClubMembershipRequests(clubId,
                                      msg::get(*message, msg::clubMembershipRequestList::membershipRequests));
    postNotification(std::make_unique<CNotification>(ntClubMembershipRequestsUpdated, clubId));
}

void CClientDataModel::onClubTablesList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::clubTablesList::clubId);
    if (clubId == 0)
        return;
    const std::vector<CTableInfo>& tables = msg::get(*message, msg::clubTablesList::tables);
    // The tables go in first, so a form woken by the club's notification finds
    // every listed table in the tables store.
    stores().tables().applyClubTablesList(tables, 0, clubId, false);

    std::vector<std::uint32_t> clubTableIds;
    std::vector<std::uint32_t> unionTableIds;
    for (const CTableInfo& table : tables) {
        if ((table.m_tableFlags & kUnionTableFlag) != 0)
            unionTableIds.push_back(table.tableId);
        else
            clubTableIds.push_back(table.tableId);
    }
    stores().clubs().setClubTables(clubId, clubTableIds, unionTableIds);

    postNotification(std::make_unique<CNotification>(ntTablesListUpdated));
    postNotification(std::make_unique<CNotification>(ntClubTablesUpdated, clubId));
    postNotification(std::make_unique<CNotification>(ntClubGamesUpdated, clubId));
}

void CClientDataModel::onClubTournamentsList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    // Club 0 goes through: the rows are applied like any list's.
    const std::uint32_t clubId = msg::get(*message, msg::ClubTournamentsList::clubId);
    applyTournamentsList(msg::get(*message, msg::ClubTournamentsList::tournaments), clubId);
    postNotification(std::make_unique<CNotification>(ntTournamentsListUpdated));
    postNotification(std::make_unique<CNotification>(ntClubTournamentsUpdated, clubId));
    postNotification(std::make_unique<CNotification>(ntClubGamesUpdated, clubId));
}

void CClientDataModel::onClubTableParticipationRequestList(const CServerRef&,
                                                           const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::clubTableParticipationRequestList::clubId);
    const std::uint32_t tableId = msg::get(*message, msg::clubTableParticipationRequestList::tableId);
    if (clubId == 0 || tableId == 0)
        return;
    stores().clubs().setClubTableParticipationRequests(
        clubId, tableId, msg::get(*message, msg::clubTableParticipationRequestList::participationRequests));
    postNotification(std::make_unique<CNotification>(ntClubTableParticipationRequestsUpdated, clubId));
}

void CClientDataModel::onClubTableParticipationRequestNotify(const CServerRef&,
                                                             const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::clubTableParticipationRequestNotify::clubId);
    const std::uint32_t tableId = msg::get(*message, msg::clubTableParticipationRequestNotify::tableId);
    if (clubId == 0 || tableId == 0)
        return;
    // Single requests of the table: the others it has stay. The table is not
    // on the wire inside the request, so it is taken from the message.
    for (const CClubTableParticipationRequestInfo& received :
         msg::get(*message, msg::clubTableParticipationRequestNotify::participationRequests)) {
        CClubTableParticipationRequestInfo request = received;
        request.tableId = tableId;
        stores().clubs().updateClubTableParticipationRequest(request);
    }
    postNotification(std::make_unique<CNotification>(ntClubTableParticipationRequestsUpdated, clubId));
}

void CClientDataModel::onClubTournamentRegistrationRequestList(const CServerRef&,
                                                               const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::ClubTournamentRegistrationRequestList::clubId);
    const std::uint32_t tournamentId = msg::get(*message, msg::ClubTournamentRegistrationRequestList::tournamentId);
    if (clubId == 0 || tournamentId == 0)
        return;
    stores().clubs().setClubTournamentRegistrationRequests(
        clubId, tournamentId, msg::get(*message, msg::ClubTournamentRegistrationRequestList::requests));
    postNotification(
        std::make_unique<CNotification>(ntClubTournamentRegistrationRequestsUpdated, clubId));
}

// ---- A changed club table.

void CClientDataModel::onUpdateTableForClub(const CServerRef&, const std::shared_ptr<CMessage>& request,
                                            const std::shared_ptr<CMessage>& reply, void*)
{
    if (reply->typeId() != msg::Result::kType || msg::get(*reply, msg::Result::resultCode) != 0)
        return;
    // The server took the change: the table as it was sent is the table now.
    const CTableInfo& table = msg::get(*request, msg::updateTableForClub::info);
    stores().tables().setTablePermanent(table);
    postNotification(std::make_unique<CNotification>(ntTableUpdated, table.tableId));
}

// ---- Balances.

void CClientDataModel::onClubBalance(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::ClubBalance::clubId);
    const std::int32_t moneyType = msg::get(*message, msg::ClubBalance::mt);
    stores().clubs().setClubMoneyAmount(clubId, moneyType, msg::get(*message, msg::ClubBalance::mtAmount));
    stores().clubs().setClubUnionMoneyAmount(clubId, moneyType, msg::get(*message, msg::ClubBalance::mtUnionAmount));
    postNotification(std::make_unique<CNotification>(ntClubBalanceChanged));
}

void CClientDataModel::onClubPlayerBalance(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::ClubPlayerBalance::clubId);
    const std::uint32_t playerId = msg::get(*message, msg::ClubPlayerBalance::playerId);
    const std::int32_t moneyType = msg::get(*message, msg::ClubPlayerBalance::mt);
    const std::int64_t amount = msg::get(*message, msg::ClubPlayerBalance::mtAmount);
    const std::int32_t clubMoneyType = msg::get(*message, msg::ClubPlayerBalance::cmt);
    const std::int64_t clubAmount = msg::get(*message, msg::ClubPlayerBalance::cmtAmount);

    // The mini configuration is replaced whole on the worker thread when the
    // server sends a new one: read the switch under its lock.
    const bool partitioned = stores().miniConfig().option(&CMiniConfigOptions::m_UseBalancePartitioningBetweenClubs);
    // "cmt" only tells whether the player has a club part; the club amounts
    // are filed under "mt".
    const bool hasClubPart = partitioned && clubMoneyType != kNoClubMoneyType;

    if (playerId == stores().myPlayer().getPlayerId()) {
        stores().myPlayer().setBalance(moneyType, amount);
        if (hasClubPart)
            stores().clubs().setClubPlayerMoney(clubId, moneyType, clubAmount);
    }
    if (hasClubPart)
        stores().clubs().setClubMemberMoney(clubId, playerId, moneyType, clubAmount);
    postNotification(std::make_unique<CNotification>(ntClubPlayerBalanceChanged));
}

// ---- History, game notices and referrals.

void CClientDataModel::onClubOwnerHistory(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    // Tournaments of the history that the client does not know become known
    // by name, club and types; known ones keep their stored record.
    for (const CClubOwnerHistoryInfoForTournament& row :
         msg::get(*message, msg::ClubOwnerHistory::tournaments)) {
        CTournamentInfoEx tournament = stores().tournaments().getTournamentInfoEx(row.tournamentId);
        if (tournament.id != 0)
            continue;
        tournament.id = row.tournamentId;
        tournament.name = row.tournamentName;
        tournament.club = row.clubId;
        tournament.GT = row.gameType;
        tournament.PT = row.potType;
        tournament.MT = row.moneyType;
        tournament.TT = row.tourType;
        stores().tournaments().updateTournamentEx(tournament);
    }
}

void CClientDataModel::onClubGameDoneNotification(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    postClubGameNotice<msg::ClubGameDoneNotification>(*this, ntClubGameDone, *message);
}

void CClientDataModel::onClubCashToTableNotification(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    postClubGameNotice<msg::ClubCashToTableNotification>(*this, ntClubCashToTable, *message);
}

void CClientDataModel::onClubCashFromTableNotification(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    postClubGameNotice<msg::ClubCashFromTableNotification>(*this, ntClubCashFromTable, *message);
}

void CClientDataModel::onReferalsList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t playerId = msg::get(*message, msg::referalsList::playerId);
    if (playerId == 0)
        return;
    stores().referrals().applyReferralsList(playerId, msg::get(*message, msg::referalsList::referals),
                               msg::get(*message, msg::referalsList::referrers));
    postNotification(std::make_unique<CNotification>(ntReferalsListUpdated, playerId));
}

} // namespace Vivor::cdm
