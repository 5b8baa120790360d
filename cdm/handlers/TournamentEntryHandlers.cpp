// The handlers that follow the logged-in player's own part in tournaments:
// invitations, registration and unregistration results, seats, the status of
// each entry (rebuy, add-on, re-entry and late-registration periods with their
// countdowns), rebuy and add-on outcomes, player commands, tables awaiting a
// rebuy decision, the end of the player's tournament and rematch offers. They
// run on the worker thread; a notification that answers a request goes to the
// window that asked.

#include "cdm/core/ClientDataModel.h"
#include "cdm/handlers/ReceivedFields.h"
#include "cdm/stores/MyPlayerStore.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "protocol/records/PlayerInTournamentInfo.h"
#include "protocol/records/TableInfo.h"
#include "protocol/records/TournamentInfo.h"
#include "protocol/records/TournamentInfoEx.h"

#include <string>

namespace Vivor::cdm {

using qal::base::CMutexLock;
using qal::base::CStringUtf8;

namespace {

constexpr int kResultType = 1;
constexpr int kRebuyNotificationType = 177;
constexpr int kPlayerInTournamentStatusType = 182;
constexpr int kRegisterInTournamentsResponseType = 365;

constexpr int kTableUpdated = 17;
constexpr int kTournamentUpdated = 32;
constexpr int kTournamentInvite = 33;
constexpr int kTournamentSitDown = 36;
constexpr int kEntryStatusStored = 38;
constexpr int kRebuySucceeded = 40;
constexpr int kRebuyFailed = 41;
constexpr int kPlayerCommandSucceeded = 42;
constexpr int kPlayerCommandFailed = 43;
constexpr int kTournamentPlayersChanged = 51;
constexpr int kRebuyFailedNoFunds = 54;
constexpr int kPlayerTournamentsChanged = 59;
constexpr int kAwaitingRebuyChanged = 70;
constexpr int kMyTournamentEnded = 108;

// The rebuy failure cause that has a notification of its own.
constexpr std::int32_t kRebuyCauseWithOwnNotice = 78;

bool isSuccessResult(const CMessage& reply)
{
    return reply.typeId() == kResultType && readI32(reply, "resultCode") == 0;
}

CStringUtf8 flagText(bool on)
{
    return on ? "1" : "0";
}

} // namespace

void CClientDataModel::onTournamentInvite(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const CTournamentInfoEx& info = readRecord<CTournamentInfoEx>(*message, "info");
    m_tournaments->updateTournamentEx(info);
    postNotification(std::make_unique<CNotification>(kTournamentUpdated, info.id));
    auto invite = std::make_unique<CNotification>(kTournamentInvite, info.id);
    invite->setUIntParamValue(readU32(*message, "playerEntryIdx"));
    postNotification(std::move(invite));
}

void CClientDataModel::onRegisterInTournament(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& request,
                                              const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    const std::uint32_t myPlayerId = m_myPlayer->getPlayerId();
    if (isSuccessResult(*reply)) {
        m_tournaments->addPlayerTournament(myPlayerId, readU32(*request, "tournamentId"), m_clock->utcNow());
    } else if (reply->typeId() == kRegisterInTournamentsResponseType && readBool(*reply, "success")) {
        // Several entries bought at once share the server's registration time.
        const CStringUtf8& stamp = readText(*reply, "registeredStamp");
        for (const std::uint32_t tournamentId : readU32List(*reply, "tournamentIdxs"))
            m_tournaments->addPlayerTournament(myPlayerId, tournamentId, stamp);
    } else {
        return;
    }
    postNotification(std::make_unique<CNotification>(kPlayerTournamentsChanged, myPlayerId));
}

void CClientDataModel::onUnregisterInTournament(const CServerRef& /*server*/,
                                                const std::shared_ptr<CMessage>& request,
                                                const std::shared_ptr<CMessage>& reply, void* /*requester*/)
{
    if (!isSuccessResult(*reply))
        return;
    const std::uint32_t myPlayerId = m_myPlayer->getPlayerId();
    m_tournaments->removePlayerTournament(myPlayerId, readU32(*request, "tournamentId"));
    postNotification(std::make_unique<CNotification>(kPlayerTournamentsChanged, myPlayerId));
}

void CClientDataModel::onTournamentSeatedDown(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const CTableInfo& table = readRecord<CTableInfo>(*message, "info");
    // The copy waits for the table window that the seat opens.
    m_tables->applyTableInfo(table);
    m_tables->putPendingTableInfo(table);
    m_tournaments->addTournamentTable(readU32(*message, "tournamentId"), table.tableId);
    postNotification(std::make_unique<CNotification>(kTableUpdated, table.tableId));
    auto seated = std::make_unique<CNotification>(kTournamentSitDown, table.tableId);
    seated->setUIntParamValue(readU32(*message, "playerEntryIdx"));
    postNotification(std::move(seated));
}

void CClientDataModel::applyEntryStatus(const CMessage& message, void* requester)
{
    if (message.typeId() != kPlayerInTournamentStatusType)
        return;
    CPlayerEntryStatus status;
    readEntryCounters(message, status);
    const std::uint32_t tournamentId = readU32(message, "tournamentId");
    const std::uint32_t playerEntryIdx = readU32(message, "playerEntryIdx");
    m_tournaments->setMyTournamentEntry(tournamentId, playerEntryIdx, status);

    // Late registration is over for the player: the tournament stops showing it open.
    if (status.secondsToLateRegistrationPeriodEnd <= 0) {
        CTournamentInfoEx tournament = m_tournaments->getTournamentInfoEx(tournamentId);
        if (tournament.id == tournamentId && (tournament.flags & CTournamentInfo::kFlagLateRegistration) != 0) {
            tournament.flags &= ~CTournamentInfo::kFlagLateRegistration;
            m_tournaments->updateTournamentEx(tournament);
            postNotification(std::make_unique<CNotification>(kTournamentUpdated, tournamentId));
        }
    }

    auto stored = std::make_unique<CNotification>(kEntryStatusStored, tournamentId, requester);
    stored->setUIntParamValue(playerEntryIdx);
    postNotification(std::move(stored));
}

void CClientDataModel::onPlayerInTournamentStatusNotification(const CServerRef& /*server*/,
                                                              const std::shared_ptr<CMessage>& message)
{
    applyEntryStatus(*message, nullptr);
}

void CClientDataModel::onPlayerInTournamentStatus(const CServerRef& /*server*/,
                                                  const std::shared_ptr<CMessage>& /*request*/,
                                                  const std::shared_ptr<CMessage>& reply, void* requester)
{
    applyEntryStatus(*reply, requester);
}

void CClientDataModel::onPlayersAwaitingRebuy(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::vector<unsigned int>& playerIds = readU32List(*message, "playerIdxs");
    const std::vector<unsigned int>& entryIndexes = readU32List(*message, "playersEntryIdxs");
    if (playerIds.size() != entryIndexes.size())
        return;

    CAwaitingRebuyTable table;
    table.tableId = readU32(*message, "tableId");
    table.secondsLeft = static_cast<std::int32_t>(readU32(*message, "secondsLeft"));
    for (std::size_t i = 0; i < playerIds.size(); ++i)
        table.awaitingPlayers[playerIds[i]].push_back(entryIndexes[i]);

    // The table tells its tournament. A table the client does not know names
    // none, and filing the record under tournament 0 would make up a bare
    // tournament in the lists: such a message is left aside.
    const std::uint32_t tournamentId = m_tables->getTableInfoPermanent(table.tableId).tour;
    if (tournamentId == 0)
        return;
    m_tournaments->setAwaitingRebuyTable(tournamentId, table);
    postNotification(std::make_unique<CNotification>(kAwaitingRebuyChanged, table.tableId));
}

void CClientDataModel::applyRebuyOutcome(const CMessage& outcome, void* requester, void* statusRequester)
{
    const std::uint32_t tournamentId = readU32(outcome, "tournamentId");
    const std::uint32_t playerEntryIdx = readU32(outcome, "playerEntryIdx");
    int type = kRebuySucceeded;
    if (!readBool(outcome, "success"))
        type = readI32(outcome, "cause") == kRebuyCauseWithOwnNotice ? kRebuyFailedNoFunds : kRebuyFailed;
    auto notification = std::make_unique<CNotification>(type, tournamentId, requester);
    notification->setUIntParamValue(playerEntryIdx);
    notification->setTag(readText(outcome, "text"));
    notification->setIntParamValue(readI32(outcome, "type"));
    postNotification(std::move(notification));
    // The entry's periods and allowances changed with the outcome.
    requestPlayerInTournamentStatus(tournamentId, playerEntryIdx, statusRequester);
}

void CClientDataModel::onRebuyNotification(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    // An answer to a rebuy request is the response handler's.
    if (readU32(*message, "srcMsgId") != 0)
        return;
    applyRebuyOutcome(*message, nullptr, this);
}

void CClientDataModel::onRebuyRequest(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& /*request*/,
                                      const std::shared_ptr<CMessage>& reply, void* requester)
{
    if (reply->typeId() != kRebuyNotificationType)
        return;
    applyRebuyOutcome(*reply, requester, requester);
}

void CClientDataModel::onTournamentPlayerCommand(const CServerRef& /*server*/,
                                                 const std::shared_ptr<CMessage>& request,
                                                 const std::shared_ptr<CMessage>& reply, void* requester)
{
    if (reply->typeId() != kResultType)
        return;
    const int type = readI32(*reply, "resultCode") == 0 ? kPlayerCommandSucceeded : kPlayerCommandFailed;
    auto notification = std::make_unique<CNotification>(type, readU32(*request, "tournamentId"), requester);
    notification->setUIntParamValue(readU32(*request, "playerEntryIdx"));
    notification->setIntParamValue(static_cast<std::int32_t>(readU32(*request, "command")));
    postNotification(std::move(notification));
}

void CClientDataModel::onPlayerEndTournamentNotification(const CServerRef& /*server*/,
                                                         const std::shared_ptr<CMessage>& message)
{
    const CTournamentInfoEx& tournament = readRecord<CTournamentInfoEx>(*message, "tournament");
    const CPlayerInTournamentInfo& entry = readRecord<CPlayerInTournamentInfo>(*message, "playerInTournament");
    if (!tournament.isUnchanged()) {
        m_tournaments->updateTournamentEx(tournament);
        postNotification(std::make_unique<CNotification>(kTournamentUpdated, tournament.id));
    }
    if (!entry.isUnchanged()) {
        m_tournaments->updateTournamentPlayer(tournament.id, entry);
        postNotification(std::make_unique<CNotification>(kTournamentPlayersChanged, tournament.id));
    }

    auto ended = std::make_unique<CNotification>(kMyTournamentEnded, tournament.id);
    ended->setUIntParam("tableId", readU32(*message, "tableId"));
    ended->setParam("playerEntryIdx", CStringUtf8(std::to_string(entry.plEntryIdx).c_str()));
    ended->setParam("withPrize", flagText(readBool(*message, "withPrize")));
    ended->setParam("proposeRematch", flagText(readBool(*message, "proposeRematch")));
    ended->setParam("waitingLateRegistrationEnd",
                    flagText((tournament.flags & CTournamentInfo::kFlagLateRegistration) != 0));
    ended->setParam("text", readText(*message, "text"));
    postNotification(std::move(ended));
}

void CClientDataModel::onSngRematchInitial(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    const std::uint32_t tournamentId = readU32(*message, "tournamentId");
    // The forms read the offers on the GUI thread; the first offer of a
    // tournament stands until it is taken.
    CMutexLock lock(m_mutex.native());
    if (hasRematchOffer(tournamentId))
        return;
    addRematchOffer(tournamentId, readBool(*message, "isRematchStarted"),
                    static_cast<std::int32_t>(readU32(*message, "timeoutInSeconds")));
}

} // namespace Vivor::cdm
