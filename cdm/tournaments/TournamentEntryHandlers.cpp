// The handlers that follow the logged-in player's own part in tournaments:
// invitations, registration and unregistration results, seats, the status of
// each entry (rebuy, add-on, re-entry and late-registration periods with their
// countdowns), rebuy and add-on outcomes, player commands, tables awaiting a
// rebuy decision, the end of the player's tournament and rematch offers. They
// run on the worker thread; a notification that answers a request goes to the
// window that asked.

#include "cdm/tournaments/TournamentsHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/core/ModelClock.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/RematchOffers.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentRecords.h"
#include "cdm/stores/TournamentsStore.h"
#include "cdm/tournaments/TournamentsRequests.h"
#include "protocol/messages/Message.h"
#include "protocol/records/PlayerInTournamentInfo.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TournamentInfo.h"
#include "protocol/records/TournamentInfoEx.h"

#include <string>

namespace Vivor::cdm {

using qal::base::CStringUtf8;

namespace {

// The rebuy failure cause that has a notification of its own.
constexpr std::int32_t kRebuyCauseWithOwnNotice = 78;

bool isSuccessResult(const CMessage& reply)
{
    return reply.typeId() == msg::Result::kType && msg::get(reply, msg::Result::resultCode) == 0;
}

CStringUtf8 flagText(bool on)
{
    return on ? "1" : "0";
}

} // namespace

void CTournamentsHandlers::onTournamentInvite(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const CTournamentInfoEx& info = msg::get(*message, msg::TournamentInvite::info);
    m_tournaments.updateTournamentEx(info);
    m_poster.postNotification(std::make_unique<CNotification>(ntTournamentUpdated, info.id));
    auto invite = std::make_unique<CNotification>(ntTournamentInvite, info.id);
    invite->setUIntParamValue(msg::get(*message, msg::TournamentInvite::playerEntryIdx));
    m_poster.postNotification(std::move(invite));
}

void CTournamentsHandlers::onRegisterInTournament(const CServerRef& /*server*/,
                                                  const std::shared_ptr<CMessage>& request,
                                                  const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    const std::uint32_t myPlayerId = m_myPlayer.getPlayerId();
    if (isSuccessResult(*reply)) {
        m_tournaments.addPlayerTournament(myPlayerId, msg::get(*request, msg::RegisterInTournament::tournamentId),
                                          m_clock.utcNow());
    } else if (reply->typeId() == msg::RegisterInTournamentsResponse::kType &&
               msg::get(*reply, msg::RegisterInTournamentsResponse::success)) {
        // Several entries bought at once share the server's registration time.
        const CStringUtf8& stamp = msg::get(*reply, msg::RegisterInTournamentsResponse::registeredStamp);
        for (const std::uint32_t tournamentId : msg::get(*reply, msg::RegisterInTournamentsResponse::tournamentIdxs))
            m_tournaments.addPlayerTournament(myPlayerId, tournamentId, stamp);
    } else {
        return;
    }
    m_poster.postNotification(std::make_unique<CNotification>(ntPlayerTournamentsUpdated, myPlayerId));
}

void CTournamentsHandlers::onUnregisterInTournament(const CServerRef& /*server*/,
                                                    const std::shared_ptr<CMessage>& request,
                                                    const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (!isSuccessResult(*reply))
        return;
    const std::uint32_t myPlayerId = m_myPlayer.getPlayerId();
    m_tournaments.removePlayerTournament(myPlayerId, msg::get(*request, msg::UnregisterInTournament::tournamentId));
    m_poster.postNotification(std::make_unique<CNotification>(ntPlayerTournamentsUpdated, myPlayerId));
}

void CTournamentsHandlers::onTournamentSeatedDown(const CServerRef& /*server*/,
                                                  const std::shared_ptr<CMessage>& message)
{
    const CTableInfo& table = msg::get(*message, msg::TournamentSeatedDown::info);
    // The copy waits for the table window that the seat opens.
    m_tables.applyTableInfo(table);
    m_tables.putPendingTableInfo(table);
    m_tournaments.addTournamentTable(msg::get(*message, msg::TournamentSeatedDown::tournamentId), table.tableId);
    m_poster.postNotification(std::make_unique<CNotification>(ntTableUpdated, table.tableId));
    auto seated = std::make_unique<CNotification>(ntTournamentSitDown, table.tableId);
    seated->setUIntParamValue(msg::get(*message, msg::TournamentSeatedDown::playerEntryIdx));
    m_poster.postNotification(std::move(seated));
}

void CTournamentsHandlers::applyEntryStatus(const CMessage& message, void* requester)
{
    if (message.typeId() != msg::PlayerInTournamentStatusNotification::kType)
        return;
    CPlayerEntryStatus status;
    m_requests.readEntryCounters(message, status);
    const std::uint32_t tournamentId = msg::get(message, msg::PlayerInTournamentStatusNotification::tournamentId);
    const std::uint32_t playerEntryIdx = msg::get(message, msg::PlayerInTournamentStatusNotification::playerEntryIdx);
    m_tournaments.setMyTournamentEntry(tournamentId, playerEntryIdx, status);

    // Late registration is over for the player: the tournament stops showing it open.
    if (status.secondsToLateRegistrationPeriodEnd <= 0) {
        CTournamentInfoEx tournament = m_tournaments.getTournamentInfoEx(tournamentId);
        if (tournament.id == tournamentId && (tournament.flags & CTournamentInfo::kFlagLateRegistration) != 0) {
            tournament.flags &= ~CTournamentInfo::kFlagLateRegistration;
            m_tournaments.updateTournamentEx(tournament);
            m_poster.postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournamentId));
        }
    }

    auto stored = std::make_unique<CNotification>(ntPlayerInTournamentStatus, tournamentId, requester);
    stored->setUIntParamValue(playerEntryIdx);
    m_poster.postNotification(std::move(stored));
}

void CTournamentsHandlers::onPlayerInTournamentStatusNotification(const CServerRef& /*server*/,
                                                                  const std::shared_ptr<CMessage>& message)
{
    applyEntryStatus(*message, nullptr);
}

void CTournamentsHandlers::onPlayerInTournamentStatus(const CServerRef& /*server*/,
                                                      const std::shared_ptr<CMessage>& /*request*/,
                                                      const std::shared_ptr<CMessage>& reply, void* requester)
{
    applyEntryStatus(*reply, requester);
}

void CTournamentsHandlers::onPlayersAwaitingRebuy(const CServerRef& /*server*/,
                                                  const std::shared_ptr<CMessage>& message)
{
    const std::vector<unsigned int>& playerIds = msg::get(*message, msg::PlayersAwaitingRebuy::playerIdxs);
    const std::vector<unsigned int>& entryIndexes = msg::get(*message, msg::PlayersAwaitingRebuy::playersEntryIdxs);
    if (playerIds.size() != entryIndexes.size())
        return;

    CAwaitingRebuyTable table;
    table.tableId = msg::get(*message, msg::PlayersAwaitingRebuy::tableId);
    table.secondsLeft = static_cast<std::int32_t>(msg::get(*message, msg::PlayersAwaitingRebuy::secondsLeft));
    for (std::size_t i = 0; i < playerIds.size(); ++i)
        table.awaitingPlayers[playerIds[i]].push_back(entryIndexes[i]);

    // The table tells its tournament. A table the client does not know names
    // none, and filing the record under tournament 0 would make up a bare
    // tournament in the lists: such a message is left aside.
    const std::uint32_t tournamentId = m_tables.getTableInfoPermanent(table.tableId).tour;
    if (tournamentId == 0)
        return;
    m_tournaments.setAwaitingRebuyTable(tournamentId, table);
    m_poster.postNotification(std::make_unique<CNotification>(ntAwaitingRebuyChanged, table.tableId));
}

void CTournamentsHandlers::applyRebuyOutcome(const CMessage& outcome, void* requester, void* statusRequester)
{
    const std::uint32_t tournamentId = msg::get(outcome, msg::RebuyNotification::tournamentId);
    const std::uint32_t playerEntryIdx = msg::get(outcome, msg::RebuyNotification::playerEntryIdx);
    int type = ntRebuySucceeded;
    if (!msg::get(outcome, msg::RebuyNotification::success))
        type = msg::get(outcome, msg::RebuyNotification::cause) == kRebuyCauseWithOwnNotice
                   ? ntRebuyFailedNotEnoughMoney
                   : ntRebuyFailed;
    auto notification = std::make_unique<CNotification>(type, tournamentId, requester);
    notification->setUIntParamValue(playerEntryIdx);
    notification->setTag(msg::get(outcome, msg::RebuyNotification::text));
    notification->setIntParamValue(msg::get(outcome, msg::RebuyNotification::type));
    m_poster.postNotification(std::move(notification));
    // The entry's periods and allowances changed with the outcome.
    m_requests.requestPlayerInTournamentStatus(tournamentId, playerEntryIdx, statusRequester);
}

void CTournamentsHandlers::onRebuyNotification(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    // An answer to a rebuy request is the response handler's.
    if (msg::get(*message, msg::RebuyNotification::srcMsgId) != 0)
        return;
    applyRebuyOutcome(*message, nullptr, m_ownRequester);
}

void CTournamentsHandlers::onRebuyRequest(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& /*request*/,
                                          const std::shared_ptr<CMessage>& reply, void* requester)
{
    if (reply->typeId() != msg::RebuyNotification::kType)
        return;
    applyRebuyOutcome(*reply, requester, requester);
}

void CTournamentsHandlers::onTournamentPlayerCommand(const CServerRef& /*server*/,
                                                     const std::shared_ptr<CMessage>& request,
                                                     const std::shared_ptr<CMessage>& reply, void* requester)
{
    if (reply->typeId() != msg::Result::kType)
        return;
    const int type = msg::get(*reply, msg::Result::resultCode) == 0 ? ntTournamentPlayerCommandSucceeded
                                                                    : ntTournamentPlayerCommandFailed;
    auto notification = std::make_unique<CNotification>(
        type, msg::get(*request, msg::TournamentPlayerCommand::tournamentId), requester);
    notification->setUIntParamValue(msg::get(*request, msg::TournamentPlayerCommand::playerEntryIdx));
    notification->setIntParamValue(
        static_cast<std::int32_t>(msg::get(*request, msg::TournamentPlayerCommand::command)));
    m_poster.postNotification(std::move(notification));
}

void CTournamentsHandlers::onPlayerEndTournamentNotification(const CServerRef& /*server*/,
                                                             const std::shared_ptr<CMessage>& message)
{
    const CTournamentInfoEx& tournament = msg::get(*message, msg::PlayerEndTournamentNotification::tournament);
    const CPlayerInTournamentInfo& entry = msg::get(*message, msg::PlayerEndTournamentNotification::playerInTournament);
    if (!tournament.isUnchanged()) {
        m_tournaments.updateTournamentEx(tournament);
        m_poster.postNotification(std::make_unique<CNotification>(ntTournamentUpdated, tournament.id));
    }
    if (!entry.isUnchanged()) {
        m_tournaments.updateTournamentPlayer(tournament.id, entry);
        m_poster.postNotification(std::make_unique<CNotification>(ntTournamentPlayersUpdated, tournament.id));
    }

    auto ended = std::make_unique<CNotification>(ntMyTournamentEnded, tournament.id);
    ended->setUIntParam(ntparam::kTableId, msg::get(*message, msg::PlayerEndTournamentNotification::tableId));
    ended->setParam(ntparam::kPlayerEntryIdx, CStringUtf8(std::to_string(entry.plEntryIdx).c_str()));
    ended->setParam(ntparam::kWithPrize, flagText(msg::get(*message, msg::PlayerEndTournamentNotification::withPrize)));
    ended->setParam(ntparam::kProposeRematch,
                    flagText(msg::get(*message, msg::PlayerEndTournamentNotification::proposeRematch)));
    ended->setParam(ntparam::kWaitingLateRegistrationEnd,
                    flagText((tournament.flags & CTournamentInfo::kFlagLateRegistration) != 0));
    ended->setParam(ntparam::kText, msg::get(*message, msg::PlayerEndTournamentNotification::text));
    m_poster.postNotification(std::move(ended));
}

void CTournamentsHandlers::onSngRematchInitial(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tournamentId = msg::get(*message, msg::SngRematchInitial::tournamentId);
    // The forms read the offers on the GUI thread; the first offer of a
    // tournament stands until it is taken.
    const auto timeoutInSeconds =
        static_cast<std::int32_t>(msg::get(*message, msg::SngRematchInitial::timeoutInSeconds));
    m_rematchOffers.addFirstOffer(tournamentId, msg::get(*message, msg::SngRematchInitial::isRematchStarted),
                                  timeoutInSeconds);
}

} // namespace Vivor::cdm
