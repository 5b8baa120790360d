// The handlers that keep the tournaments store in step with what the lobby
// server tells about tournaments as a whole: the tournaments lists, a
// tournament's lobby record and shootout rounds, its tables, its players
// (gathered page by page when asked so), its prize tables, its blind level and
// state, the satellites that grant tickets to it, and which tournaments each
// player is registered in. They run on the worker thread; each writes the
// stores first and then tells the forms.

#include "catalog/TypedFields.h"
#include "cdm/core/ClientDataModel.h"
#include "cdm/stores/ClubsStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentPlayersAccumulator.h"
#include "cdm/stores/TournamentSubscriptions.h"
#include "cdm/stores/TournamentsStore.h"
#include "config/common/VivorConfiguration.h"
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

// ---- Shared routines.

void CClientDataModel::applyTournamentsList(const std::vector<CTournamentInfo>& rows, std::uint32_t clubId)
{
    std::unordered_set<std::uint32_t> received;
    std::vector<std::uint32_t> clubTournaments;
    std::vector<std::uint32_t> unionTournaments;
    for (const CTournamentInfo& row : rows) {
        stores().tournaments().updateTournament(row);
        // An unchanged row still brings back a tournament hidden earlier.
        stores().tournaments().restoreTournament(row.id);
        received.insert(row.id);
        if ((row.flags & kUnionTournamentFlag) != 0)
            unionTournaments.push_back(row.id);
        else
            clubTournaments.push_back(row.id);
    }

    // The general list speaks for the tournaments of no club, a club's list
    // for that club's own: each removes only what it speaks for.
    const std::vector<std::uint32_t> known =
        clubId == 0 ? stores().tournaments().getTournamentIds() : stores().clubs().getClubTournaments(clubId, false);
    for (const std::uint32_t tournamentId : known) {
        if (received.count(tournamentId) != 0)
            continue;
        if (stores().tournaments().getTournamentInfoEx(tournamentId).club == clubId)
            stores().tournaments().removeTournament(tournamentId);
    }
    if (clubId != 0)
        stores().clubs().setClubTournaments(clubId, clubTournaments, unionTournaments);
}

void CClientDataModel::applyTournamentTables(std::uint32_t tournamentId, const std::vector<CTableInfo>& tables)
{
    std::vector<std::uint32_t> tableIds;
    tableIds.reserve(tables.size());
    for (const CTableInfo& table : tables) {
        tableIds.push_back(table.tableId);
        if (table.updateKind == CTableInfo::kUpdateFull)
            stores().tables().setTableCash(table.tableId, table.cash[0], table.cash[1], table.cash[2]);
    }
    stores().tournaments().setTournamentTables(tournamentId, tableIds);
}

void CClientDataModel::applyTournamentPlayers(const CMessage& message, std::uint32_t tournamentId,
                                              std::vector<CPlayerInTournamentInfo> rows)
{
    // The logged-in player's own entries come apart from the page; those the
    // page already holds are not listed twice.
    std::vector<CPlayerInTournamentInfo> ownRows =
        msg::get(message, msg::TournamentPlayers::ownPlayers);
    const std::uint32_t myPlayerId = stores().myPlayer().getPlayerId();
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
    updateTournamentTablePlayers(tournamentId);
    stores().tournamentOwnPlayers().erase(tournamentId);
    postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
}

void CClientDataModel::applyTournamentPlayersList(std::uint32_t tournamentId,
                                                  std::vector<CPlayerInTournamentInfo> players, bool appendOnly)
{
    const bool maskNames = common::CVivorConfiguration::instance().m_anonymizePlayerNameWithNumOfStartingChars != 0;
    const std::uint32_t myPlayerId = stores().myPlayer().getPlayerId();
    for (CPlayerInTournamentInfo& row : players) {
        if (maskNames) {
            row.displayName = maskedPlayerName(row.playerId, row.displayName);
            row.nick = maskedPlayerName(row.playerId, row.nick);
        }
        if (row.playerId == myPlayerId && !row.isUnchanged() && row.tableId != 0)
            stores().tournaments().setEntrySeated(tournamentId, static_cast<std::uint32_t>(row.plEntryIdx), true);
    }
    stores().tournaments().mergeTournamentPlayers(tournamentId, players, appendOnly);
    postNotification(std::make_unique<CNotification>(ntTournamentPlayersUpdated, tournamentId));
}

void CClientDataModel::applyPrizeDistribution(const CServerRef& server, std::uint32_t tournamentId,
                                              const CMessage& reply)
{
    const std::vector<CTournamentPrizeDistribution> rows =
        msg::get(reply, msg::TournamentPrizeDistributionResponse::distributionTable);
    const std::vector<CTournamentFuturePrizeDistribution> futureRows =
        msg::get(reply, msg::TournamentPrizeDistributionResponse::futurePrizeDistributionTable);
    stores().tournaments().setPrizeDistribution(tournamentId, rows, futureRows);
    auto notification = std::make_unique<CNotification>(ntTournamentPrizeTablesUpdated, tournamentId);
    notification->setTag(server ? server->name() : CStringUtf8());
    postNotification(std::move(notification));
}

void CClientDataModel::applyShootoutRounds(std::uint32_t tournamentId,
                                           const std::vector<CTournamentShootoutRoundInfo>& rounds)
{
    stores().tournaments().mergeShootoutRounds(tournamentId, rounds);
    postNotification(std::make_unique<CNotification>(ntTournamentShootoutRoundsUpdated, tournamentId));
}

// ---- Message handlers.

void CClientDataModel::onTournamentsList(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    applyTournamentsList(msg::get(*message, msg::TournamentsList::tournaments), 0);
    postNotification(std::make_unique<CNotification>(ntTournamentsListUpdated));
}

void CClientDataModel::onTournamentTables(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tournamentId = msg::get(*message, msg::TournamentTables::tournamentId);
    const std::vector<CTableInfo>& tables = msg::get(*message, msg::TournamentTables::tables);
    stores().tables().applyTablesList(tables, 0, true);
    applyTournamentTables(tournamentId, tables);
    postNotification(std::make_unique<CNotification>(ntTablesListUpdated, tournamentId));
    postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
}

void CClientDataModel::onTournamentPlayers(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tournamentId = msg::get(*message, msg::TournamentPlayers::tournamentId);
    const std::vector<CPlayerInTournamentInfo>& rows = msg::get(*message, msg::TournamentPlayers::players);
    const std::int32_t totalAmount = msg::get(*message, msg::TournamentPlayers::totalAmount);
    const std::int32_t offset = msg::get(*message, msg::TournamentPlayers::offset);

    CTournamentPlayersAccumulator::CPageOutcome outcome =
        stores().tournamentOwnPlayers().addPage(tournamentId, rows, totalAmount, offset);
    switch (outcome.action) {
    case CTournamentPlayersAccumulator::EPageAction::RequestNextPage:
        // The load stays under way: the next page is asked without paging.
        requestTournamentPlayers(tournamentId, outcome.nextOffset, outcome.nextAmount, outcome.sortBy, false,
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

void CClientDataModel::onLobbyTournamentInfo(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    CTournamentInfoEx info = msg::get(*message, msg::LobbyTournamentInfo::info);
    const std::uint32_t tournamentId = info.id;
    if (!info.isUnchanged()) {
        // Late registration shows as open until the player's latest entry of
        // this tournament has no registration time left.
        if ((info.flags & CTournamentInfo::kFlagLateRegistration) != 0) {
            const int entries = getMyTournamentEntriesCount(tournamentId);
            for (int index = std::max(entries - 1, 0); index >= 0; --index) {
                const CPlayerEntryStatus status =
                    stores().tournaments().getMyTournamentEntry(tournamentId, static_cast<std::uint32_t>(index));
                if (status.tournamentId != tournamentId)
                    continue;
                if (status.getRemainingSeconds(clock()) == 0)
                    info.flags &= ~CTournamentInfo::kFlagLateRegistration;
                break;
            }
        }
        stores().tournaments().updateTournamentEx(info);
    }
    applyShootoutRounds(tournamentId, msg::get(*message, msg::LobbyTournamentInfo::rounds));
    postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
}

void CClientDataModel::onRealTimeRebuyAddonReentryCounters(const CServerRef& /*server*/,
                                                           const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tournamentId = msg::get(*message, msg::RealTimeRebuyAddonReentryCounters::tournamentId);
    stores().tournaments().setRebuyAddonReentryCounters(
        tournamentId, msg::get(*message, msg::RealTimeRebuyAddonReentryCounters::numberOfRebuyMade),
        msg::get(*message, msg::RealTimeRebuyAddonReentryCounters::numberOfAddonMade),
        msg::get(*message, msg::RealTimeRebuyAddonReentryCounters::numPlayersReEntry));
    postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
}

void CClientDataModel::onPlayerTournaments(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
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
    stores().tournaments().setPlayerTournaments(playerId, tournamentIds, registeredStamps);
    // The listed tournaments must be known to be shown.
    if (!tournamentIds.empty())
        requestTournamentsList(kAllTournamentTypes, nullptr);
    postNotification(std::make_unique<CNotification>(ntPlayerTournamentsUpdated, playerId));
}

void CClientDataModel::onTournamentState(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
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
    state.receivedAt = clockSeconds(clock());
    stores().tournaments().setTournamentLevelState(tournamentId, state);
    // A paused tournament stops the player's rebuy, add-on and re-entry countdowns.
    stores().tournaments().setEntryCountdownsRunning(tournamentId, msg::get(*message, msg::TournamentState::pauseType));
    postNotification(std::make_unique<CNotification>(ntTournamentLevelUpdate, tournamentId));
}

void CClientDataModel::onTournamentStateChanged(const CServerRef& /*server*/,
                                                const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tournamentId = msg::get(*message, msg::TournamentStateChanged::tournamentId);
    stores().tournaments().setTournamentState(tournamentId, msg::get(*message, msg::TournamentStateChanged::state));
    postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
}

// ---- Response handlers.

void CClientDataModel::onGrantTicketTournamentSattelite(const CServerRef& /*server*/,
                                                        const std::shared_ptr<CMessage>& request,
                                                        const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    const std::uint32_t tournamentId = msg::get(*request, msg::GrantTicketTournamentSatteliteRequest::tournamentId);
    std::vector<std::uint32_t> relatedIds;
    for (const CTournamentInfo& row : msg::get(*reply, msg::GrantTicketTournamentSatteliteResponse::tournaments)) {
        applyGrantTicketRow(stores().tournaments(), row);
        relatedIds.push_back(row.id);
    }
    stores().tournaments().setRelatedTournaments(tournamentId, relatedIds);
    postNotification(std::make_unique<CNotification>(ntTournamentsListUpdated));
    postNotification(std::make_unique<CNotification>(ntTournamentSatellitesUpdated, tournamentId));
}

void CClientDataModel::onTournamentsListForGrantTicket(const CServerRef& /*server*/,
                                                       const std::shared_ptr<CMessage>& /*request*/,
                                                       const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    for (const CTournamentInfo& row : msg::get(*reply, msg::TournamentsListForGrantTicket::tournaments))
        applyGrantTicketRow(stores().tournaments(), row);
    postNotification(std::make_unique<CNotification>(ntTournamentsListUpdated));
}

void CClientDataModel::onTournamentPrizeDistribution(const CServerRef& server,
                                                     const std::shared_ptr<CMessage>& request,
                                                     const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (reply->typeId() != msg::TournamentPrizeDistributionResponse::kType)
        return;
    applyPrizeDistribution(server, msg::get(*request, msg::TournamentPrizeDistributionRequest::tournamentId), *reply);
}

void CClientDataModel::onSubscribeTournament(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                             const std::shared_ptr<CMessage>& reply, void* requester)
{
    if (isSuccessResult(*reply))
        stores().subscribedTournaments().addSubscriber(msg::get(*request, msg::SubscribeTournament::tournamentId), requester);
}

void CClientDataModel::onUnsubscribeTournament(const CServerRef& /*server*/,
                                               const std::shared_ptr<CMessage>& /*request*/,
                                               const std::shared_ptr<CMessage>& /*reply*/, void* /*requester*/)
{
    // Registered so that the reply completes the request; nothing to keep.
}

} // namespace Vivor::cdm
