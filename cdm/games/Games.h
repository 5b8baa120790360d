#pragma once

// Where CGames is defined: Games.cpp (store, lookups, entries), GamesUpdate.cpp
// (applyGameUpdate, seeding, the "GameState" store step), AnimationEventMerging.cpp
// (event merging), GamesStepping.cpp (step positions, steps, game notifications),
// GamesReplay.cpp (hand-history records, replays, mucked cards), HandStatistics.cpp
// (hand statistics).
//
// The client data model's store of running and recently played games. For
// every game id it keeps a CGameEntry: the game record, the history of the
// states received for that game with the animation events that lead to each,
// and an empty state of the game's kind. A second map keeps, per game, the
// seats of the last "ClientSeatsForReplay" until they were used to show
// mucked cards. Games are never forgotten while the store lives.
//
// The worker thread fills the store from the game messages; table windows,
// hand lists and the hand-history writer read it on the GUI thread, mostly by
// stepping through a game's history one animation event at a time. One
// recursive mutex guards everything; the store takes the notification queue's
// and other stores' locks only after its own.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "cdm/games/GameEntry.h"
#include "cdm/games/GameStep.h"
#include "cdm/games/GamesStoreContext.h"
#include "cdm/games/GamesStoreItem.h"
#include "cdm/games/HandStatistics.h"
#include "game/replay/GameReplayInfo.h"
#include "protocol/records/ClientSeat.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Vivor {
class CHandHistoryRec;
}

namespace Vivor::cdm {

class CGames
{
public:
    using TSeats = std::vector<CClientSeat>;
    using TReplay = CGameReplayInfo::TSnapshots;

    explicit CGames(IGamesStoreContext& model);
    ~CGames();
    CGames(const CGames&) = delete;
    CGames& operator=(const CGames&) = delete;

    // ---- Lookups (Games.cpp); each holds the mutex for its whole run.

    // A copy of the game's record; the default record when the game is absent.
    CGamesStoreItem getGameEntry(std::uint32_t gameId) const;
    // The latest (or second-to-last) state of the game assigned into the
    // target by the target's kind; with too few items, an empty state of the
    // target's kind with the game's seat count. False, target untouched, when
    // the game is absent. A poker or rummy target receiving another kind throws
    // qal::base::ELogicError "GameState casting failed".
    bool copyGameState(std::uint32_t gameId, CClientGameStateBase& target, bool useRevealed) const;
    bool copyPreviousGameState(std::uint32_t gameId, CClientGameStateBase& target, bool useRevealed) const;
    // True when the game is absent or none of its states has a non-zero table state.
    bool areGameAnimationsFinished(std::uint32_t gameId) const;
    // Any player-action event of the history of that seat with that action.
    bool hasPlayerAction(std::uint32_t gameId, std::uint64_t seatIdx, std::int32_t action) const;
    bool isReplayReady(std::uint32_t gameId) const;
    // The hand-history writer's text and end; nothing for an absent game.
    void setHandHistoryText(std::uint32_t gameId, const qal::base::CStringUtf8& text);
    void setHandHistoryFinished(std::uint32_t gameId);

    // ---- Game updates (GamesUpdate.cpp).

    // Stores one "GameState"/"RummyGameState" update as a new history item
    // (two seed items more before the first update of a hand). The state may
    // be changed first (masked names, carried-over seats). Game id 0 does nothing.
    void applyGameUpdate(const TAnimationEvents& events, CClientGameStateBase& state);
    // The store's part of the game state handler: applyGameUpdate, then
    // revealMuckedCards of the game, then ntGameUpdated.
    void applyGameStateMessage(const TAnimationEvents& events, CClientGameStateBase& state);

    // ---- Stepping through a game (GamesStepping.cpp).

    CGameStepPosition getLastStepPosition(std::uint32_t gameId, bool isLiveGame) const;
    // Forward steps queue the game notifications while position.m_notify is set.
    bool getNextStep(CGameStepPosition& position, CGameStep& step, bool useRevealed);
    bool getPrevStep(CGameStepPosition& position, CGameStep& step, bool useRevealed) const;
    bool isStepShowingResults(const CGameStepPosition& position) const;

    // ---- Game history from server records (GamesReplay.cpp).

    void applyHandHistoryRecord(const CHandHistoryRec& record);
    // Replaces the game's history by the replay (non-empty).
    void applyGameReplay(std::uint32_t gameId, const TReplay& replay);
    void saveSeatsForReplay(std::uint32_t gameId, const TSeats& seats);
    void revealMuckedCards(std::uint32_t gameId);

    // ---- Hand statistics (HandStatistics.cpp).

    CHandStatistics getHandStatistics(std::uint32_t gameId) const;
    CHandStatistics sumHandStatistics() const;

private:
    // Tests read the entries directly.
    friend class CGamesTestAccess;

    // ---- Entries (Games.cpp). Callers hold the mutex.
    CGameEntry* findEntry(std::uint32_t gameId);
    const CGameEntry* findEntry(std::uint32_t gameId) const;
    // Creates the entry with the state's kind, seat count and fast-fold table
    // when absent; its start is the current date-time.
    CGameEntry& findOrCreateEntry(std::uint32_t gameId, const CClientGameStateBase& state);
    // The last (second-to-last) item's time and picked state; the current time
    // and the empty state when there are too few items.
    CTimedGameState latestState(const CGameEntry& entry, bool useRevealed) const;
    CTimedGameState previousState(const CGameEntry& entry, bool useRevealed) const;
    // copyGameState and copyPreviousGameState: fromEnd 1 the last item, 2 the one before.
    bool copyStateFromEnd(std::uint32_t gameId, CClientGameStateBase& target, bool useRevealed,
                          std::size_t fromEnd) const;

    // The clocks of the data model.
    std::int64_t nowMicros() const;
    qal::base::CStringUtf8 nowDateTime() const;
    // The current date-time text moved back by the whole seconds since the stamp.
    qal::base::CStringUtf8 dateTimeOfStamp(std::int64_t stamp) const;

    // ---- Game updates (GamesUpdate.cpp). Callers hold the mutex.
    // Add the two seed items before the first item of a hand; prev becomes
    // the dealing state from which the new item's events start.
    void seedVivorHand(CGameEntry& entry, const CGameHistoryItem& item, const CClientGameStateBase& state,
                       TGameStatePtr& prev);
    void seedRummyHand(CGameEntry& entry, const CGameHistoryItem& item, const CClientGameStateBase& state,
                       TGameStatePtr& prev);
    void seedHand(CGameEntry& entry, const CGameHistoryItem& item, const CClientGameStateBase& state,
                  TGameStatePtr& prev, bool rummy);
    // Rewrites the new item's events for drawing with the configured switches.
    void prepareEvents(TAnimationEvents& events, const CClientGameStateBase& prev,
                       const CClientGameStateBase& state) const;

    // ---- Stepping (GamesStepping.cpp). Callers hold the mutex.
    void postFirstStepNotifications(const CGameStepPosition& position, const CGameHistoryItem& item);
    void postChangeNotifications(const CGameStepPosition& position, const CGameHistoryItem& item,
                                 const CGameHistoryItem& previousItem);
    void postTableStateNotification(const CGameStepPosition& position, const CGameHistoryItem& item);
    static bool actionsUnchanged(const CGameHistoryItem& item, const CGameHistoryItem& previousItem);

    // ---- Statistics (HandStatistics.cpp). Callers hold the mutex.
    CHandStatistics computeHandStatistics(const CGameEntry& entry) const;

    mutable qal::base::CRecursiveMutex m_mutex;
    IGamesStoreContext& m_model;
    std::unordered_map<std::uint32_t, std::unique_ptr<CGameEntry>> m_entries;
    std::unordered_map<std::uint32_t, TSeats> m_savedSeats;
};

} // namespace Vivor::cdm
