// The club messages and replies of the lobby server: the clubs lists, a
// club's members, membership requests, tables, tournaments and their seat and
// registration requests, a changed club table, club and club player balances,
// the owner's tournament history, the club game notices and the referral
// lists. Each writes the stores first and posts its notifications after, so a
// club form woken by one finds the stores already updated. None catches
// anything: the dispatcher logs an exception and drops the message.

#include "cdm/clubs/ClubsHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/clubs/ClubTournamentsList.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/core/NotificationPoster.h"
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
void applyClubsListReply(CClubsStore& clubs, INotificationPoster& poster, const CMessage& reply,
                         CClubsStore::EClubsListKind kind)
{
    if (reply.typeId() != msg::clubsList::kType)
        return;
    clubs.applyClubsList(msg::get(reply, msg::clubsList::clubs), kind);
    poster.postNotification(std::make_unique<CNotification>(ntClubsListUpdated));
}

// A club game notice: the club, the union and the table as texts.
template <typename M>
void postClubGameNotice(INotificationPoster& poster, int type, const CMessage& message)
{
    const std::uint32_t clubId = msg::get(message, M::clubId);
    const std::uint32_t tableId = msg::get(message, M::tableId);
    if (clubId == 0 || tableId == 0)
        return;
    auto notification = std::make_unique<CNotification>(type);
    notification->setUIntParam(ntparam::kClubId, clubId);
    notification->setUIntParam(ntparam::kUnionId, msg::get(message, M::unionId));
    notification->setUIntParam(ntparam::kTableId, tableId);
    poster.postNotification(std::move(notification));
}

} // namespace

CClubsHandlers::CClubsHandlers(INotificationPoster& poster, CClubsStore& clubs, CUnionsStore& unions,
                               CReferralsStore& referrals, CTablesStore& tables, CTournamentsStore& tournaments,
                               CMyPlayerStore& myPlayer, const CMiniConfig& miniConfig,
                               IClubTournamentsList& tournamentsList)
    : m_poster(poster), m_clubs(clubs), m_unions(unions), m_referrals(referrals), m_tables(tables),
      m_tournaments(tournaments), m_myPlayer(myPlayer), m_miniConfig(miniConfig), m_tournamentsList(tournamentsList)
{
}

// ---- Clubs lists.

void CClubsHandlers::onOwnerClubsList(const CServerRef&, const std::shared_ptr<CMessage>&,
                                      const std::shared_ptr<CMessage>& reply, void*)
{
    applyClubsListReply(m_clubs, m_poster, *reply, CClubsStore::EClubsListKind::OwnedClubs);
}

void CClubsHandlers::onPlayerClubsList(const CServerRef&, const std::shared_ptr<CMessage>&,
                                       const std::shared_ptr<CMessage>& reply, void*)
{
    applyClubsListReply(m_clubs, m_poster, *reply, CClubsStore::EClubsListKind::OtherClubs);
}

void CClubsHandlers::onPlayerClubInfo(const CServerRef&, const std::shared_ptr<CMessage>&,
                                      const std::shared_ptr<CMessage>& reply, void*)
{
    applyClubsListReply(m_clubs, m_poster, *reply, CClubsStore::EClubsListKind::Additions);
}

// ---- A club's contents.

void CClubsHandlers::onClubMembersList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::clubMembersList::clubId);
    if (clubId == 0)
        return;
    m_clubs.setClubMembers(clubId, msg::get(*message, msg::clubMembersList::members));
    m_poster.postNotification(std::make_unique<CNotification>(ntClubMembersUpdated, clubId));
}

void CClubsHandlers::onClubMembershipRequestList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::clubMembershipRequestList::clubId);
    if (clubId == 0)
        return;
    m_clubs.setClubMembershipRequests(clubId,
                                      msg::get(*message, msg::clubMembershipRequestList::membershipRequests));
    m_poster.postNotification(std::make_unique<CNotification>(ntClubMembershipRequestsUpdated, clubId));
}

void CClubsHandlers::onClubTablesList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::clubTablesList::clubId);
    if (clubId == 0)
        return;
    const std::vector<CTableInfo>& tables = msg::get(*message, msg::clubTablesList::tables);
    // The tables go in first, so a form woken by the club's notification finds
    // every listed table in the tables store.
    m_tables.applyClubTablesList(tables, 0, clubId, false);

    std::vector<std::uint32_t> clubTableIds;
    std::vector<std::uint32_t> unionTableIds;
    for (const CTableInfo& table : tables) {
        if ((table.m_tableFlags & kUnionTableFlag) != 0)
            unionTableIds.push_back(table.tableId);
        else
            clubTableIds.push_back(table.tableId);
    }
    m_clubs.setClubTables(clubId, clubTableIds, unionTableIds);

    m_poster.postNotification(std::make_unique<CNotification>(ntTablesListUpdated));
    m_poster.postNotification(std::make_unique<CNotification>(ntClubTablesUpdated, clubId));
    m_poster.postNotification(std::make_unique<CNotification>(ntClubGamesUpdated, clubId));
}

void CClubsHandlers::onClubTournamentsList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    // Club 0 goes through: the rows are applied like any list's.
    const std::uint32_t clubId = msg::get(*message, msg::ClubTournamentsList::clubId);
    m_tournamentsList.applyClubTournamentsList(msg::get(*message, msg::ClubTournamentsList::tournaments), clubId);
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentsListUpdated));
    m_poster.postNotification(std::make_unique<CNotification>(ntClubTournamentsUpdated, clubId));
    m_poster.postNotification(std::make_unique<CNotification>(ntClubGamesUpdated, clubId));
}

void CClubsHandlers::onClubTableParticipationRequestList(const CServerRef&,
                                                         const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::clubTableParticipationRequestList::clubId);
    const std::uint32_t tableId = msg::get(*message, msg::clubTableParticipationRequestList::tableId);
    if (clubId == 0 || tableId == 0)
        return;
    m_clubs.setClubTableParticipationRequests(
        clubId, tableId, msg::get(*message, msg::clubTableParticipationRequestList::participationRequests));
    m_poster.postNotification(std::make_unique<CNotification>(ntClubTableParticipationRequestsUpdated, clubId));
}

void CClubsHandlers::onClubTableParticipationRequestNotify(const CServerRef&,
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
        m_clubs.updateClubTableParticipationRequest(request);
    }
    m_poster.postNotification(std::make_unique<CNotification>(ntClubTableParticipationRequestsUpdated, clubId));
}

void CClubsHandlers::onClubTournamentRegistrationRequestList(const CServerRef&,
                                                             const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::ClubTournamentRegistrationRequestList::clubId);
    const std::uint32_t tournamentId = msg::get(*message, msg::ClubTournamentRegistrationRequestList::tournamentId);
    if (clubId == 0 || tournamentId == 0)
        return;
    m_clubs.setClubTournamentRegistrationRequests(
        clubId, tournamentId, msg::get(*message, msg::ClubTournamentRegistrationRequestList::requests));
    m_poster.postNotification(
        std::make_unique<CNotification>(ntClubTournamentRegistrationRequestsUpdated, clubId));
}

// ---- A changed club table.

void CClubsHandlers::onUpdateTableForClub(const CServerRef&, const std::shared_ptr<CMessage>& request,
                                          const std::shared_ptr<CMessage>& reply, void*)
{
    if (reply->typeId() != msg::Result::kType || msg::get(*reply, msg::Result::resultCode) != 0)
        return;
    // The server took the change: the table as it was sent is the table now.
    const CTableInfo& table = msg::get(*request, msg::updateTableForClub::info);
    m_tables.setTablePermanent(table);
    m_poster.postNotification(std::make_unique<CNotification>(ntTableUpdated, table.tableId));
}

// ---- Balances.

void CClubsHandlers::onClubBalance(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::ClubBalance::clubId);
    const std::int32_t moneyType = msg::get(*message, msg::ClubBalance::mt);
    m_clubs.setClubMoneyAmount(clubId, moneyType, msg::get(*message, msg::ClubBalance::mtAmount));
    m_clubs.setClubUnionMoneyAmount(clubId, moneyType, msg::get(*message, msg::ClubBalance::mtUnionAmount));
    m_poster.postNotification(std::make_unique<CNotification>(ntClubBalanceChanged));
}

void CClubsHandlers::onClubPlayerBalance(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t clubId = msg::get(*message, msg::ClubPlayerBalance::clubId);
    const std::uint32_t playerId = msg::get(*message, msg::ClubPlayerBalance::playerId);
    const std::int32_t moneyType = msg::get(*message, msg::ClubPlayerBalance::mt);
    const std::int64_t amount = msg::get(*message, msg::ClubPlayerBalance::mtAmount);
    const std::int32_t clubMoneyType = msg::get(*message, msg::ClubPlayerBalance::cmt);
    const std::int64_t clubAmount = msg::get(*message, msg::ClubPlayerBalance::cmtAmount);

    // The mini configuration is replaced whole on the worker thread when the
    // server sends a new one: read the switch under its lock.
    const bool partitioned = m_miniConfig.option(&CMiniConfigOptions::m_UseBalancePartitioningBetweenClubs);
    // "cmt" only tells whether the player has a club part; the club amounts
    // are filed under "mt".
    const bool hasClubPart = partitioned && clubMoneyType != kNoClubMoneyType;

    if (playerId == m_myPlayer.getPlayerId()) {
        m_myPlayer.setBalance(moneyType, amount);
        if (hasClubPart)
            m_clubs.setClubPlayerMoney(clubId, moneyType, clubAmount);
    }
    if (hasClubPart)
        m_clubs.setClubMemberMoney(clubId, playerId, moneyType, clubAmount);
    m_poster.postNotification(std::make_unique<CNotification>(ntClubPlayerBalanceChanged));
}

// ---- History, game notices and referrals.

void CClubsHandlers::onClubOwnerHistory(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    // Tournaments of the history that the client does not know become known
    // by name, club and types; known ones keep their stored record.
    for (const CClubOwnerHistoryInfoForTournament& row :
         msg::get(*message, msg::ClubOwnerHistory::tournaments)) {
        CTournamentInfoEx tournament = m_tournaments.getTournamentInfoEx(row.tournamentId);
        if (tournament.id != 0)
            continue;
        tournament.id = row.tournamentId;
        tournament.name = row.tournamentName;
        tournament.club = row.clubId;
        tournament.GT = row.gameType;
        tournament.PT = row.potType;
        tournament.MT = row.moneyType;
        tournament.TT = row.tourType;
        m_tournaments.updateTournamentEx(tournament);
    }
}

void CClubsHandlers::onClubGameDoneNotification(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    postClubGameNotice<msg::ClubGameDoneNotification>(m_poster, ntClubGameDone, *message);
}

void CClubsHandlers::onClubCashToTableNotification(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    postClubGameNotice<msg::ClubCashToTableNotification>(m_poster, ntClubCashToTable, *message);
}

void CClubsHandlers::onClubCashFromTableNotification(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    postClubGameNotice<msg::ClubCashFromTableNotification>(m_poster, ntClubCashFromTable, *message);
}

void CClubsHandlers::onReferalsList(const CServerRef&, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t playerId = msg::get(*message, msg::referalsList::playerId);
    if (playerId == 0)
        return;
    m_referrals.applyReferralsList(playerId, msg::get(*message, msg::referalsList::referals),
                                   msg::get(*message, msg::referalsList::referrers));
    m_poster.postNotification(std::make_unique<CNotification>(ntReferalsListUpdated, playerId));
}

} // namespace Vivor::cdm
