// The handlers that keep the tournaments store in step with what the lobby
// server tells about tournaments as a whole: the tournaments lists, a
// tournament's lobby record and shootout rounds, its tables, its players
// (gathered page by page when asked so), its prize tables, its blind level and
// state, the satellites that grant tickets to it, and which tournaments each
// player is registered in. They run on the worker thread; each writes the
// stores first and then tells the forms.

#include "cdm/tournaments/TournamentsHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/search/MaskedPlayerName.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentPlayersAccumulator.h"
#include "cdm/stores/TournamentRecords.h"
#include "cdm/stores/TournamentSubscriptions.h"
#include "cdm/stores/TournamentsStore.h"
#include "cdm/tournaments/TournamentsRequests.h"
#include "config/common/VivorConfiguration.h"
#include "protocol/messages/Message.h"
#include "protocol/records/PlayerInTournamentInfo.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TournamentFuturePrizeDistribution.h"
#include "protocol/records/TournamentInfo.h"
#include "protocol/records/TournamentInfoEx.h"
#include "protocol/records/TournamentPrizeDistribution.h"
#include "protocol/records/TournamentShootoutRoundInfo.h"

#include <algorithm>
#include <set>
#include <unordered_set>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// A row of a list with this flag belongs to the club's union, not the club.
constexpr std::uint32_t kUnionTournamentFlag = 0x04000000;
// The tournament type that asks for every tournament.
constexpr std::int32_t kAllTournamentTypes = -1;

bool isSuccessResult(const CMessage& reply)
{
    return reply.typeId() == msg::Result::kType && msg::get(reply, msg::Result::resultCode) == 0;
}

// A row of a ticket's tournaments: a tournament not stored yet is taken
// whatever the row says; a stored one only from a row that carries data.
void applyGrantTicketRow(CTournamentsStore& tournaments, const CTournamentInfo& row)
{
    if (tournaments.getTournamentInfoEx(row.id).id != row.id || !row.isUnchanged())
        tournaments.updateTournament(row);
}

} // namespace

CTournamentsHandlers::CTournamentsHandlers(INotificationPoster& poster, const IModelClock& clock,
                                           CTournamentsRequests& requests, CTournamentsStore& tournaments,
                                           CTablesStore& tables, CClubsStore& clubs, const CMyPlayerStore& myPlayer,
                                           CTournamentPlayersAccumulator& ownPlayers,
                                           CTournamentSubscriptions& subscriptions, CRematchOffers& rematchOffers,
                                           void* ownRequester)
    : m_poster(poster), m_clock(clock), m_requests(requests), m_tournaments(tournaments), m_tables(tables),
      m_clubs(clubs), m_myPlayer(myPlayer), m_ownPlayers(ownPlayers), m_subscriptions(subscriptions),
      m_rematchOffers(rematchOffers), m_ownRequester(ownRequester)
{
}

// ---- Shared routines.

void CTournamentsHandlers::applyTournamentsList(const std::vector<CTournamentInfo>& rows, std::uint32_t clubId)
{
    std::unordered_set<std::uint32_t> received;
    std::vector<std::uint32_t> clubTournaments;
    std::vector<std::uint32_t> unionTournaments;
    for (const CTournamentInfo& row : rows) {
        m_tournaments.updateTournament(row);
        // An unchanged row still brings back a tournament hidden earlier.
        m_tournaments.restoreTournament(row.id);
        received.insert(row.id);
        if ((row.flags & kUnionTournamentFlag) != 0)
            unionTournaments.push_back(row.id);
        else
            clubTournaments.push_back(row.id);
    }

    // The general list speaks for the tournaments of no club, a club's list
    // for that club's own: each removes only what it speaks for.
    const std::vector<std::uint32_t> known =
        clubId == 0 ? m_tournaments.getTournamentIds() : m_clubs.getClubTournaments(clubId, false);
    for (const std::uint32_t tournamentId : known) {
        if (received.count(tournamentId) != 0)
            continue;
        if (m_tournaments.getTournamentInfoEx(tournamentId).club == clubId)
            m_tournaments.removeTournament(tournamentId);
    }
    if (clubId != 0)
        m_clubs.setClubTournaments(clubId, clubTournaments, unionTournaments);
}

void CTournamentsHandlers::applyTournamentTables(std::uint32_t tournamentId, const std::vector<CTableInfo>& tables)
{
    std::vector<std::uint32_t> tableIds;
    tableIds.reserve(tables.size());
    for (const CTableInfo& table : tables) {
        tableIds.push_back(table.tableId);
        if (table.updateKind == CTableInfo::kUpdateFull)
            m_tables.setTableCash(table.tableId, table.cash[0], table.cash[1], table.cash[2]);
    }
    m_tournaments.setTournamentTables(tournamentId, tableIds);
}

void CTournamentsHandlers::applyTournamentPlayers(const CMessage& message, std::uint32_t tournamentId,
                                                  std::vector<CPlayerInTournamentInfo> rows)
{
    // The logged-in player's own entries come apart from the page; those the
    // page already holds are not listed twice.
    std::vector<CPlayerInTournamentInfo> ownRows =
        msg::get(message, msg::TournamentPlayers::ownPlayers);
    const std::uint32_t myPlayerId = m_myPlayer.getPlayerId();
    for (const CPlayerInTournamentInfo& row : rows) {
        if (ownRows.empty())
            break;
        if (row.playerId != myPlayerId)
            continue;
        ownRows.erase(std::remove_if(ownRows.begin(), ownRows.end(),
                                     [&row](const CPlayerInTournamentInfo& own) {
                                         return own.playerId == row.playerId && own.plEntryIdx == row.plEntryIdx;
                                     }),
                      ownRows.end());
    }
    rows.insert(rows.end(), ownRows.begin(), ownRows.end());

    applyTournamentPlayersList(tournamentId, rows, false);
    m_requests.updateTournamentTablePlayers(tournamentId);
    m_ownPlayers.erase(tournamentId);
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
}

void CTournamentsHandlers::applyTournamentPlayersList(std::uint32_t tournamentId,
                                                      std::vector<CPlayerInTournamentInfo> players, bool appendOnly)
{
    const auto maskedChars = common::CVivorConfiguration::instance().m_anonymizePlayerNameWithNumOfStartingChars;
    const bool maskNames = maskedChars != 0;
    const std::uint32_t myPlayerId = m_myPlayer.getPlayerId();
    for (CPlayerInTournamentInfo& row : players) {
        if (maskNames) {
            row.displayName = maskedPlayerName(row.playerId, row.displayName, myPlayerId, maskedChars);
            row.nick = maskedPlayerName(row.playerId, row.nick, myPlayerId, maskedChars);
        }
        if (row.playerId == myPlayerId && !row.isUnchanged() && row.tableId != 0)
            m_tournaments.setEntrySeated(tournamentId, static_cast<std::uint32_t>(row.plEntryIdx), true);
    }
    m_tournaments.mergeTournamentPlayers(tournamentId, players, appendOnly);
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentPlayersUpdated, tournamentId));
}

void CTournamentsHandlers::applyPrizeDistribution(const CServerRef& server, std::uint32_t tournamentId,
                                                  const CMessage& reply)
{
    const std::vector<CTournamentPrizeDistribution> rows =
        msg::get(reply, msg::TournamentPrizeDistributionResponse::distributionTable);
    const std::vector<CTournamentFuturePrizeDistribution> futureRows =
        msg::get(reply, msg::TournamentPrizeDistributionResponse::futurePrizeDistributionTable);
    m_tournaments.setPrizeDistribution(tournamentId, rows, futureRows);
    auto notification = std::make_unique<CNotification>(ntTournamentPrizeTablesUpdated, tournamentId);
    notification->setTag(server ? server->name() : CStringUtf8());
    m_poster.postNotification(std::move(notification));
}

void CTournamentsHandlers::applyShootoutRounds(std::uint32_t tournamentId,
                                               const std::vector<CTournamentShootoutRoundInfo>& rounds)
{
    m_tournaments.mergeShootoutRounds(tournamentId, rounds);
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentShootoutRoundsUpdated, tournamentId));
}

// ---- Message handlers.

void CTournamentsHandlers::onTournamentsList(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    applyTournamentsList(msg::get(*message, msg::TournamentsList::tournaments), 0);
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentsListUpdated));
}

void CTournamentsHandlers::onTournamentTables(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tournamentId = msg::get(*message, msg::TournamentTables::tournamentId);
    const std::vector<CTableInfo>& tables = msg::get(*message, msg::TournamentTables::tables);
    m_tables.applyTablesList(tables, 0, true);
    applyTournamentTables(tournamentId, tables);
    m_poster.postNotification(std::make_unique<CNotification>(ntTablesListUpdated, tournamentId));
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
}

void CTournamentsHandlers::onTournamentPlayers(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tournamentId = msg::get(*message, msg::TournamentPlayers::tournamentId);
    const std::vector<CPlayerInTournamentInfo>& rows = msg::get(*message, msg::TournamentPlayers::players);
    const std::int32_t totalAmount = msg::get(*message, msg::TournamentPlayers::totalAmount);
    const std::int32_t offset = msg::get(*message, msg::TournamentPlayers::offset);

    CTournamentPlayersAccumulator::CPageOutcome outcome =
        m_ownPlayers.addPage(tournamentId, rows, totalAmount, offset);
    switch (outcome.action) {
    case CTournamentPlayersAccumulator::EPageAction::RequestNextPage:
        // The load stays under way: the next page is asked without paging.
        m_requests.requestTournamentPlayers(tournamentId, outcome.nextOffset, outcome.nextAmount, outcome.sortBy, false,
                                            outcome.requester);
        break;
    case CTournamentPlayersAccumulator::EPageAction::ApplyGatheredRows:
        applyTournamentPlayers(*message, tournamentId, std::move(outcome.gatheredRows));
        break;
    case CTournamentPlayersAccumulator::EPageAction::ApplyMessageRows:
        applyTournamentPlayers(*message, tournamentId, rows);
        break;
    }
}

void CTournamentsHandlers::onLobbyTournamentInfo(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    CTournamentInfoEx info = msg::get(*message, msg::LobbyTournamentInfo::info);
    const std::uint32_t tournamentId = info.id;
    if (!info.isUnchanged()) {
        // Late registration shows as open until the player's latest entry of
        // this tournament has no registration time left.
        if ((info.flags & CTournamentInfo::kFlagLateRegistration) != 0) {
            const int entries = m_requests.getMyTournamentEntriesCount(tournamentId);
            for (int index = std::max(entries - 1, 0); index >= 0; --index) {
                const CPlayerEntryStatus status =
                    m_tournaments.getMyTournamentEntry(tournamentId, static_cast<std::uint32_t>(index));
                if (status.tournamentId != tournamentId)
                    continue;
                if (status.getRemainingSeconds(m_clock) == 0)
                    info.flags &= ~CTournamentInfo::kFlagLateRegistration;
                break;
            }
        }
        m_tournaments.updateTournamentEx(info);
    }
    applyShootoutRounds(tournamentId, msg::get(*message, msg::LobbyTournamentInfo::rounds));
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
}

void CTournamentsHandlers::onRealTimeRebuyAddonReentryCounters(const CServerRef& /*server*/,
                                                               const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tournamentId = msg::get(*message, msg::RealTimeRebuyAddonReentryCounters::tournamentId);
    m_tournaments.setRebuyAddonReentryCounters(
        tournamentId, msg::get(*message, msg::RealTimeRebuyAddonReentryCounters::numberOfRebuyMade),
        msg::get(*message, msg::RealTimeRebuyAddonReentryCounters::numberOfAddonMade),
        msg::get(*message, msg::RealTimeRebuyAddonReentryCounters::numPlayersReEntry));
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
}

void CTournamentsHandlers::onPlayerTournaments(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t playerId = msg::get(*message, msg::PlayerTournaments::playerId);
    const std::vector<int>& ids = msg::get(*message, msg::PlayerTournaments::tournaments);
    const std::vector<CStringUtf8>& stamps = msg::get(*message, msg::PlayerTournaments::registeredStamps);
    if (ids.size() != stamps.size())
        return;

    // A tournament listed twice keeps its first stamp.
    std::vector<std::uint32_t> tournamentIds;
    std::vector<CStringUtf8> registeredStamps;
    std::set<std::uint32_t> seen;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto tournamentId = static_cast<std::uint32_t>(ids[i]);
        if (!seen.insert(tournamentId).second)
            continue;
        tournamentIds.push_back(tournamentId);
        registeredStamps.push_back(stamps[i]);
    }
    m_tournaments.setPlayerTournaments(playerId, tournamentIds, registeredStamps);
    // The listed tournaments must be known to be shown.
    if (!tournamentIds.empty())
        m_requests.requestTournamentsList(kAllTournamentTypes, nullptr);
    m_poster.postNotification(std::make_unique<CNotification>(ntPlayerTournamentsUpdated, playerId));
}

void CTournamentsHandlers::onTournamentState(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tournamentId = msg::get(*message, msg::TournamentState::tournamentId);
    CTournamentLevelState state;
    state.level = msg::get(*message, msg::TournamentState::level);
    state.currentBlind = msg::get(*message, msg::TournamentState::currentBlind);
    state.currentBigBlind = 2 * state.currentBlind;
    state.currentAnte = msg::get(*message, msg::TournamentState::currentAnte);
    state.nextBlind = msg::get(*message, msg::TournamentState::nextBlind);
    state.nextBigBlind = 2 * state.nextBlind;
    state.nextAnte = msg::get(*message, msg::TournamentState::nextAnte);
    state.levelTime = msg::get(*message, msg::TournamentState::levelTime);
    state.breakTime = msg::get(*message, msg::TournamentState::breakTime);
    state.resumeTime = msg::get(*message, msg::TournamentState::resumeTime);
    state.playTime = msg::get(*message, msg::TournamentState::playTime);
    state.isLevelTimePaused = msg::get(*message, msg::TournamentState::isLevelTimePaused);
    state.receivedAt = clockSeconds(m_clock);
    m_tournaments.setTournamentLevelState(tournamentId, state);
    // A paused tournament stops the player's rebuy, add-on and re-entry countdowns.
    m_tournaments.setEntryCountdownsRunning(tournamentId, msg::get(*message, msg::TournamentState::pauseType));
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentLevelUpdate, tournamentId));
}

void CTournamentsHandlers::onTournamentStateChanged(const CServerRef& /*server*/,
                                                    const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tournamentId = msg::get(*message, msg::TournamentStateChanged::tournamentId);
    m_tournaments.setTournamentState(tournamentId, msg::get(*message, msg::TournamentStateChanged::state));
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
}

// ---- Response handlers.

void CTournamentsHandlers::onGrantTicketTournamentSattelite(const CServerRef& /*server*/,
                                                            const std::shared_ptr<CMessage>& request,
                                                            const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    const std::uint32_t tournamentId = msg::get(*request, msg::GrantTicketTournamentSatteliteRequest::tournamentId);
    std::vector<std::uint32_t> relatedIds;
    for (const CTournamentInfo& row : msg::get(*reply, msg::GrantTicketTournamentSatteliteResponse::tournaments)) {
        applyGrantTicketRow(m_tournaments, row);
        relatedIds.push_back(row.id);
    }
    m_tournaments.setRelatedTournaments(tournamentId, relatedIds);
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentsListUpdated));
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentSatellitesUpdated, tournamentId));
}

void CTournamentsHandlers::onTournamentsListForGrantTicket(const CServerRef& /*server*/,
                                                           const std::shared_ptr<CMessage>& /*request*/,
                                                           const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    for (const CTournamentInfo& row : msg::get(*reply, msg::TournamentsListForGrantTicket::tournaments))
        applyGrantTicketRow(m_tournaments, row);
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentsListUpdated));
}

void CTournamentsHandlers::onTournamentPrizeDistribution(const CServerRef& server,
                                                         const std::shared_ptr<CMessage>& request,
                                                         const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() != msg::TournamentPrizeDistributionResponse::kType)
        return;
    applyPrizeDistribution(server, msg::get(*request, msg::TournamentPrizeDistributionRequest::tournamentId), *reply);
}

void CTournamentsHandlers::onSubscribeTournament(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                                 const std::shared_ptr<CMessage>& reply, void* requester)
{
    if (isSuccessResult(*reply))
        m_subscriptions.addSubscriber(msg::get(*request, msg::SubscribeTournament::tournamentId), requester);
}

void CTournamentsHandlers::onUnsubscribeTournament(const CServerRef& /*server*/,
                                                   const std::shared_ptr<CMessage>& /*request*/,
                                                   const std::shared_ptr<CMessage>& /*reply*/, void* /*requester*/)
{
    // Registered so that the reply completes the request; nothing to keep.
}

} // namespace Vivor::cdm
