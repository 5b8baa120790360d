// The game state handlers: every step of a hand arrives as a complete game
// state with the animation events that lead to it.

#include "cdm/tables/TablesHandlers.h"

#include "catalog/TypedFields.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationParams.h"
#include "cdm/core/NotificationPoster.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/core/RequestChannel.h"
#include "cdm/games/Games.h"
#include "cdm/stores/TablesStore.h"
#include "cdm/stores/TournamentsStore.h"
#include "cdm/tables/HandHistoryOutput.h"
#include "cdm/tables/TablesRequests.h"
#include "game/rummy/RummyClientGameState.h"
#include "game/state/ClientGameState.h"
#include "protocol/messages/Message.h"
#include "protocol/records/AnimationEvent.h"
#include "protocol/records/TableInfoPermanent.h"
#include "protocol/records/TableInfoState.h"
#include "protocol/records/TablePlayerInfo.h"
#include "protocol/records/TournamentInfoEx.h"
#include "protocol/serialization/Serializer.h"

#include <cstddef>
#include <vector>

namespace Vivor::cdm {

namespace {

constexpr std::uint32_t kFastFoldTableFlag = 0x100;

// Waiting for a hand and showing its results: the stacks are settled then.
bool isBetweenHands(std::int32_t tableState)
{
    return tableState == 0 || tableState == 3;
}

bool isReservedSeat(const CClientSeat& seat)
{
    return (seat.flags & CBaseSeat::kSeatReserved) != 0;
}

// A table player built from a taken seat, and whether the seat is in the hand.
struct CBuiltPlayer
{
    CTablePlayerInfo player;
    bool inHand = false;
};

CBuiltPlayer buildPlayer(const CClientSeat& seat)
{
    CBuiltPlayer built;
    CTablePlayerInfo& player = built.player;
    player.playerId = seat.id;
    player.playerEntryIdx = seat.pei;
    player.playerNick = seat.nk;
    player.cash = seat.stack;
    player.playerRate = seat.pr;
    player.playerAvatar = seat.avt;
    player.playerLevel = seat.level;
    player.pro = (seat.flags & CBaseSeat::kPro) != 0;
    player.displayName = seat.dn;
    player.entryCnt = seat.ec;
    built.inHand = (seat.flags & CBaseSeat::kInHand) != 0;
    return built;
}

// The same player entry: player id, entry index, and on the same side of the entry count.
bool isSameEntry(const CTablePlayerInfo& a, const CTablePlayerInfo& b)
{
    return a.playerId == b.playerId && a.isWithinEntryCount() == b.isWithinEntryCount() &&
           a.playerEntryIdx == b.playerEntryIdx;
}

const CTablePlayerInfo* findEntry(const std::vector<CTablePlayerInfo>& list, const CTablePlayerInfo& player)
{
    for (const CTablePlayerInfo& candidate : list) {
        if (isSameEntry(candidate, player))
            return &candidate;
    }
    return nullptr;
}

// The mean stack of the taken seats that can play (reserved seats left out); 0 for none.
long long averageStack(const CClientGameStateBase& state)
{
    long long sum = 0;
    long long count = 0;
    for (const CClientSeat& seat : state.seats) {
        if (seat.isTaken() && !isReservedSeat(seat)) {
            sum += seat.stack;
            ++count;
        }
    }
    return count == 0 ? 0 : sum / count;
}

// The table's fixed part as the game state knows it: a table first seen
// through its game gets an entry with its id (and tournament); a stored table
// without a tournament takes the game's.
CTableInfoPermanent knownTablePart(CTablesStore& tables, const CClientGameStateBase& state)
{
    CTableInfoPermanent permanent = tables.getTableInfoPermanent(state.tableId);
    if (permanent.tableId == 0) {
        permanent.tableId = state.tableId;
        if (state.tournId != 0)
            permanent.tour = state.tournId;
        tables.setTablePermanent(permanent);
    } else if (permanent.tour == 0 && state.tournId != 0) {
        permanent.tour = state.tournId;
        tables.setTablePermanent(permanent);
    }
    return permanent;
}

} // namespace

void CTablesHandlers::applyGameState(CClientGameStateBase& state, const TAnimationEvents& events)
{
    CTablesStore& tables = m_tables;
    const std::uint32_t tableId = state.tableId;
    const auto playerEntryIdx = static_cast<std::uint32_t>(state.playerEntryIdx);

    // The table's last game as it stood before this state.
    CClientGameStateBase previous;
    const std::uint32_t previousGameId = tables.getLastTableGameId(tableId, playerEntryIdx, false);
    const bool previousFound = m_games.copyGameState(previousGameId, previous, false);

    tables.addTableGame(tableId, playerEntryIdx, state.gameId);
    const CTableInfoPermanent permanent = knownTablePart(tables, state);
    const bool fastFold = permanent.hasTableFlags(kFastFoldTableFlag);

    // Stores the state and its events and posts ntGameUpdated; the state's
    // names are masked from here on as the store keeps them.
    m_games.applyGameStateMessage(events, state);

    CTableInfoState tableState = tables.getTableInfoState(tableId);
    // A table whose state was never stored has a default state without its
    // id; the figures below belong to this table whatever the copy says.
    tableState.tableId = tableId;
    bool changed = !fastFold && tableState.plrs != state.takenSeatCount();

    std::vector<CBuiltPlayer> built;
    for (const CClientSeat& seat : state.seats) {
        if (seat.isTaken())
            built.push_back(buildPlayer(seat));
    }

    const std::vector<CTablePlayerInfo> stored = tables.getTablePlayers(tableId);
    for (CBuiltPlayer& entry : built) {
        const CTablePlayerInfo* match = findEntry(stored, entry.player);
        if (match == nullptr) {
            changed = true;
            continue;
        }
        // The stored record keeps what only lists carry; the seat brings the
        // identity, names, rate, level and (unless in a running hand) the stack.
        const CTablePlayerInfo fromSeat = entry.player;
        if (match->playerNick != fromSeat.playerNick)
            changed = true;
        entry.player = *match;
        entry.player.playerId = fromSeat.playerId;
        entry.player.playerNick = fromSeat.playerNick;
        entry.player.displayName = fromSeat.displayName;
        entry.player.playerRate = fromSeat.playerRate;
        entry.player.playerLevel = fromSeat.playerLevel;
        if (!(entry.inHand && !isBetweenHands(state.tableState)))
            entry.player.cash = fromSeat.cash;
    }

    std::vector<CTablePlayerInfo> players;
    players.reserve(built.size());
    for (const CBuiltPlayer& entry : built)
        players.push_back(entry.player);

    if (!changed && !stored.empty()) {
        if (players.empty()) {
            changed = true;
        } else {
            for (const CTablePlayerInfo& old : stored) {
                if (findEntry(players, old) == nullptr) {
                    changed = true;
                    break;
                }
            }
        }
    }

    if (fastFold)
        tables.mergeTablePlayers(tableId, players);
    else
        tables.setTablePlayers(tableId, players);

    const long long lowest = state.minTakenSeatStack();
    const long long highest = state.maxTakenSeatStack();
    const bool figuresMoved = !fastFold && (tableState.cash[0] != lowest || tableState.cash[1] != highest) &&
                              isBetweenHands(state.tableState);
    if (changed || figuresMoved) {
        if (!fastFold) {
            if (isBetweenHands(state.tableState))
                tables.setTableCash(tableId, lowest, highest, averageStack(state));
            tableState.plrs = state.takenSeatCount();
            tables.setTableState(tableState);
        }
        auto updated = std::make_unique<CNotification>(ntTableUpdated, tableId);
        updated->setUIntParamValue(playerEntryIdx);
        m_poster.postNotification(std::move(updated));
        // The full records and the wait list come with the table's state.
        if (changed)
            m_requests.requestTableState(tableId, nullptr);
    }

    if (!fastFold && m_requests.saveHandHistory()) {
        const qal::base::CStringUtf8 folder = m_requests.playerHandHistoryFolder();
        if (!folder.empty()) {
            const CTournamentInfoEx tournament =
                permanent.tour != 0 ? m_tournaments.getTournamentInfoEx(permanent.tour) : CTournamentInfoEx();
            m_handHistory.writeGameHandHistory(permanent, tournament, state.gameId, folder);
        }
    }

    if (state.clientIdx == CClientGameStateBase::kNoSeat)
        return;
    const CClientSeat& own = state.seats.at(static_cast<std::size_t>(state.clientIdx));
    if (isReservedSeat(own))
        return;
    if (previousFound && previous.clientIdx != CClientGameStateBase::kNoSeat &&
        !isReservedSeat(previous.seats.at(static_cast<std::size_t>(previous.clientIdx))))
        return;
    // The player's own sit-down posts this itself, with the real values, when its result arrives.
    if (m_channel.isTableRequestPendingFor<msg::SitDown>(tableId, playerEntryIdx))
        return;
    auto seated = std::make_unique<CNotification>(ntPlayerSeated, tableId, m_ownRequester);
    seated->setIntParamValue(static_cast<std::int32_t>(state.clientIdx));
    seated->setUIntParamValue(playerEntryIdx);
    seated->setIntParam(ntparam::kIsRealSitdown, 0);
    seated->setIntParam(ntparam::kNumPlayerCommands, 0);
    m_poster.postNotification(std::move(seated));
}

void CTablesHandlers::onGameState(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    CClientGameState state = msg::get(*message, msg::GameState::gameState);
    const TAnimationEvents events = msg::get(*message, msg::GameState::events);
    applyGameState(state, events);
}

void CTablesHandlers::onRummyGameState(const CServerRef& /*server*/, const std::shared_ptr<CMessage>& message)
{
    CRummyClientGameState state = msg::get(*message, msg::RummyGameState::gameState);
    const TAnimationEvents events = msg::get(*message, msg::RummyGameState::events);
    applyGameState(state, events);
}

} // namespace Vivor::cdm
