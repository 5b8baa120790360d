// Game history that reaches the store from server records rather than from
// live updates: hand-history records complete (or create) a game's record, a
// game replay rebuilds a game's whole history, and the seats of
// "ClientSeatsForReplay" add the cards of players who mucked to revealed
// copies of the stored states.

#include "cdm/core/NotificationParams.h"
#include "cdm/games/Games.h"

#include "base/datetime/DateTimeText.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "game/rules/GameParameters.h"
#include "game/rummy/RummyClientGameState.h"
#include "game/state/ClientGameState.h"
#include "protocol/records/HandHistoryRec.h"
#include "protocol/records/TableInfoPermanent.h"

#include <memory>

namespace Vivor::cdm {

namespace {

// The player action of a muck.
constexpr std::int32_t kMuckAction = 11;
// Values per absorbed player action: action, seat, funds, time-out flag.
constexpr std::size_t kPlayerActionGroupSize = 4;

bool isRummyGameType(std::int32_t gameType)
{
    return gameType == 'A' || gameType == 'V' || gameType == 'W';
}

// The state kind of a game known only from its hand-history record: the kind
// of the table's game with the table's seats, or a base state without seats
// when the tables store does not know the table.
std::unique_ptr<CClientGameStateBase> stateForRecord(const CHandHistoryRec& record,
                                                     const CTableInfoPermanent& table)
{
    if (table.tableId != record.tableId)
        return std::make_unique<CClientGameStateBase>();
    const CGameParameters parameters(record.gameType);
    const auto seatCount = static_cast<std::size_t>(table.seats);
    if (isRummyGameType(parameters.gameType()))
        return std::make_unique<CRummyClientGameState>(seatCount);
    return std::make_unique<CClientGameState>(seatCount);
}

void takeRecordSummary(CGamesStoreItem& item, const CHandHistoryRec& record, bool withGameEnd)
{
    item.m_played = true;
    item.m_gameStart = record.gameStart;
    if (withGameEnd)
        item.m_gameEnd = record.gameEnd;
    item.m_playerPot = record.playerPot;
    item.m_tablePot = record.tablePot;
    item.m_tableCards = record.tableCards;
    item.m_handCards = record.handCards;
}

// The seats that mucked in a player-action event: its own seat, and the seats
// of the mucks gathered into it when several players mucked in one update.
std::vector<std::uint64_t> muckingSeats(const CAnimationEvent& event)
{
    std::vector<std::uint64_t> seats;
    if (event.type != CAnimationEvent::kPlayerAction || event.action != kMuckAction)
        return seats;
    seats.push_back(event.seatIdx);
    const std::vector<std::uint64_t>& values = event.seatList;
    for (std::size_t group = 0; group + 1 < values.size(); group += kPlayerActionGroupSize) {
        if (static_cast<std::int32_t>(values[group]) == kMuckAction)
            seats.push_back(values[group + 1]);
    }
    return seats;
}

} // namespace

void CGames::applyHandHistoryRecord(const CHandHistoryRec& record)
{
    qal::base::CMutexLock lock(m_mutex.native());
    if (CGameEntry* entry = findEntry(record.gameId)) {
        if (!record.replayReady)
            return;
        entry->m_item.m_replayReady = true;
        // A game that was played live keeps the summary it built itself.
        if (!hasPlayedItems(*entry))
            takeRecordSummary(entry->m_item, record, entry->m_history.empty());
        return;
    }

    const std::unique_ptr<CClientGameStateBase> state =
        stateForRecord(record, m_model.getTableInfoPermanent(record.tableId));
    CGameEntry& entry = findOrCreateEntry(record.gameId, *state);
    entry.m_item.m_replayReady = record.replayReady;
    takeRecordSummary(entry.m_item, record, true);
}

void CGames::applyGameReplay(std::uint32_t gameId, const TReplay& replay)
{
    if (replay.empty() || replay.front().state == nullptr)
        return;
    qal::base::CMutexLock lock(m_mutex.native());
    CGameEntry& entry = findOrCreateEntry(gameId, *replay.front().state);

    // A game the client has only seen waiting gets that waiting state back
    // after the replay, so that the table window still ends where it was.
    CClientGameState kept;
    std::size_t oldCount = 0;
    if (!hasPlayedItems(entry) && !entry.m_history.empty()) {
        copyItemState(*entry.m_history.back(), kept, false);
        oldCount = entry.m_history.size();
    }

    entry.m_history.clear();
    entry.m_item.m_playerPot = 0;
    const qal::base::CStringUtf8 savedStart = entry.m_item.m_gameStart;
    const qal::base::CStringUtf8 savedEnd = entry.m_item.m_gameEnd;

    for (const CGameReplaySnapshot& snapshot : replay) {
        if (snapshot.state == nullptr)
            continue;
        // The update may change the state it stores (masked names, carried-over seats).
        std::unique_ptr<CClientGameStateBase> state = snapshot.state->clone();
        applyGameUpdate(snapshot.animations, *state);
    }
    if (kept.gameId == gameId)
        applyGameUpdate(TAnimationEvents(), kept);

    const qal::base::CStringUtf8& zero = qal::base::zeroDateTimeString();
    entry.m_item.m_gameStart = savedStart;
    if (savedEnd != zero)
        entry.m_item.m_gameEnd = savedEnd;
    if (entry.m_item.m_gameStart != zero && entry.m_item.m_gameStart == entry.m_item.m_gameEnd)
        entry.m_item.m_gameStart = qal::base::addSecondsToTimeString(entry.m_item.m_gameStart, -1);

    if (oldCount != 0) {
        auto notification = std::make_unique<CNotification>(ntGameAnimationEventsAdded, kept.tableId);
        notification->setUIntParam(ntparam::kGameId, gameId);
        notification->setIntParamValue(static_cast<std::int32_t>(entry.m_history.size() - oldCount));
        m_model.postNotification(std::move(notification));
    }
}

void CGames::saveSeatsForReplay(std::uint32_t gameId, const TSeats& seats)
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CGameEntry* entry = findEntry(gameId);
    if (entry == nullptr || entry->m_history.empty() || seats.empty())
        return;
    m_savedSeats[gameId] = seats;
}

void CGames::revealMuckedCards(std::uint32_t gameId)
{
    qal::base::CMutexLock lock(m_mutex.native());
    CGameEntry* entry = findEntry(gameId);
    if (entry == nullptr || entry->m_history.empty())
        return;
    auto found = m_savedSeats.find(gameId);
    if (found == m_savedSeats.end())
        return;
    // The list is used once. It is taken out before use, so that a list that
    // cannot be applied does not fail every later update of the game again.
    const TSeats saved = std::move(found->second);
    m_savedSeats.erase(found);

    auto& history = entry->m_history;
    for (std::size_t muckItem = 0; muckItem < history.size(); ++muckItem) {
        for (const CAnimationEvent& event : history[muckItem]->m_events) {
            for (std::uint64_t seatIdx : muckingSeats(event)) {
                // The cards show from the item of the muck to the end of the game.
                for (std::size_t index = muckItem; index < history.size(); ++index) {
                    CGameHistoryItem& item = *history[index];
                    if (!item.hasRevealedState())
                        item.setRevealedState(*item.m_state);
                    CClientGameState revealed;
                    copyItemState(item, revealed, true);
                    CClientSeat& seat = revealed.seats.at(static_cast<std::size_t>(seatIdx));
                    if (seatIdx < saved.size()) {
                        for (int card : saved[static_cast<std::size_t>(seatIdx)].cards.cards())
                            seat.addCard(card);
                    }
                    item.setRevealedState(revealed);
                }
            }
        }
    }
}

} // namespace Vivor::cdm
