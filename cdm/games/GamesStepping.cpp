// Stepping through a game's history: a reader (table window, replay window,
// hand-history writer) holds a CGameStepPosition and asks for the next or the
// previous step. A step that draws an event is rebuilt from the state of the
// item before by replaying the item's earlier events, so forward and backward
// steps at the same place give the same states. Forward steps queue the game
// notifications that tell the window what changed; they carry the position as
// their requester so that the window that stepped recognises them.

#include "cdm/core/NotificationParams.h"
#include "cdm/games/Games.h"

#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "config/common/VivorConfiguration.h"
#include "game/state/ClientGameStateBase.h"
#include "protocol/records/AnimationEvent.h"

#include <memory>

namespace Vivor::cdm {

namespace {

// Seat flags the notifications compare.
constexpr std::uint32_t kSeatSittingOut = 0x1;
constexpr std::uint32_t kSeatInHand = 0x2;
constexpr std::uint32_t kSeatFolded = 0x8;
constexpr std::uint32_t kSeatFemale = 0x40;
constexpr std::uint32_t kSeatFlagT = 0x100;
// A seat whose avatar is announced at every change step.
constexpr std::uint32_t kSeatAvatarMark = 0x400;

constexpr std::int32_t kTableWaiting = 0;
constexpr std::int32_t kTableDealing = 1;
constexpr std::int32_t kTableShowDown = 2;
constexpr std::int32_t kTableShowResults = 3;

bool parallelAnimations()
{
    return common::CVivorConfiguration::instance().m_useParallelAnimations;
}

TGameStatePtr cloneState(const CClientGameStateBase& state)
{
    return TGameStatePtr(state.clone());
}

// The states of event `eventIndex` of item `itemIndex`: the picked state of the
// item before, advanced through the item's earlier events. before stops there,
// prepared also gets the event's first half, after both halves. Every call
// passes the item's own picked state as the target.
struct SEventStates
{
    TGameStatePtr before;
    TGameStatePtr prepared;
    TGameStatePtr after;
};

SEventStates buildEventStates(const CGameEntry& entry, std::size_t itemIndex, std::size_t eventIndex,
                              bool useRevealed)
{
    const CClientGameStateBase& start = *entry.m_history[itemIndex - 1]->pickState(useRevealed);
    const CGameHistoryItem& item = *entry.m_history[itemIndex];
    const CClientGameStateBase& target = *item.pickState(useRevealed);
    const bool parallel = parallelAnimations();

    SEventStates states{cloneState(start), cloneState(start), cloneState(start)};
    for (std::size_t k = 0; k < eventIndex; ++k) {
        const CAnimationEvent& event = item.m_events[k];
        for (const TGameStatePtr& state : {states.before, states.prepared, states.after}) {
            state->prepareAnimationEvent(event, target, parallel, true);
            state->applyAnimationEvent(event, target, parallel, false);
        }
    }
    const CAnimationEvent& event = item.m_events[eventIndex];
    states.prepared->prepareAnimationEvent(event, target, parallel, true);
    states.after->prepareAnimationEvent(event, target, parallel, true);
    states.after->applyAnimationEvent(event, target, parallel, false);
    return states;
}

// A step that shows one state: before, prepared and after are all that state.
void fillStateStep(CGameStep& step, std::int32_t eventType, const TGameStatePtr& state, std::int64_t time)
{
    step.m_event = CAnimationEvent(eventType);
    step.m_stateBefore = state;
    step.m_statePrepared = state;
    step.m_stateAfter = state;
    step.m_time = time;
}

std::unique_ptr<CNotification> gameNotification(int type, const CGameStepPosition& position,
                                                const CClientGameStateBase& state)
{
    auto notification = std::make_unique<CNotification>(type, state.tableId);
    // The reader recognises its own notifications by the position's address.
    notification->setRequester(const_cast<CGameStepPosition*>(&position));
    notification->setUIntParam(ntparam::kGameId, state.gameId);
    return notification;
}

const CClientSeat* clientSeatOf(const CClientGameStateBase& state)
{
    if (state.clientIdx == CClientGameStateBase::kNoSeat)
        return nullptr;
    return &state.seats.at(static_cast<std::size_t>(state.clientIdx));
}

} // namespace

CGameStepPosition CGames::getLastStepPosition(std::uint32_t gameId, bool isLiveGame) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    CGameStepPosition position(0, isLiveGame);
    const CGameEntry* entry = findEntry(gameId);
    if (entry == nullptr)
        return position;
    position.m_gameId = gameId;
    if (!entry->m_history.empty()) {
        position.m_itemIndex = entry->m_history.size() - 1;
        const TAnimationEvents& events = entry->m_history.back()->m_events;
        position.m_eventIndex = events.empty() ? 0 : events.size() - 1;
    }
    return position;
}

bool CGames::getNextStep(CGameStepPosition& position, CGameStep& step, bool useRevealed)
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CGameEntry* entry = findEntry(position.m_gameId);
    if (entry == nullptr)
        return false;

    const auto& history = entry->m_history;
    if (history.empty()) {
        fillStateStep(step, CAnimationEvent::kEndData, entry->m_emptyState, nowMicros());
        return true;
    }

    const std::uint64_t itemIndex = position.m_itemIndex;
    if (itemIndex >= history.size())
        return false;
    const CGameHistoryItem& item = *history[itemIndex];

    if (position.m_firstStep && position.m_notify) {
        postFirstStepNotifications(position, item);
        position.m_firstStep = false;
    }

    const std::uint64_t eventIndex = position.m_eventIndex;
    const std::size_t eventCount = item.m_events.size();
    if (eventIndex < eventCount && itemIndex != 0) {
        SEventStates states = buildEventStates(*entry, itemIndex, eventIndex, useRevealed);
        step.m_stateBefore = std::move(states.before);
        step.m_statePrepared = std::move(states.prepared);
        step.m_event = item.m_events[eventIndex];
        if (eventIndex + 1 < eventCount) {
            step.m_stateAfter = std::move(states.after);
            step.m_time = history[itemIndex - 1]->m_time;
        } else {
            // The last event ends on the item's own state.
            step.m_stateAfter = item.pickState(useRevealed);
            step.m_time = item.m_time;
        }
        ++position.m_eventIndex;
        return true;
    }

    // Item 0's events are never drawn: its state is where the game starts.
    if (eventIndex >= eventCount && itemIndex != 0 && position.m_notify)
        postChangeNotifications(position, item, *history[itemIndex - 1]);
    fillStateStep(step, CAnimationEvent::kEndState, item.pickState(useRevealed), item.m_time);
    ++position.m_itemIndex;
    position.m_eventIndex = 0;
    return true;
}

bool CGames::getPrevStep(CGameStepPosition& position, CGameStep& step, bool useRevealed) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CGameEntry* entry = findEntry(position.m_gameId);
    if (entry == nullptr || entry->m_history.empty())
        return false;

    const auto& history = entry->m_history;
    const std::uint64_t itemIndex = position.m_itemIndex;
    const std::uint64_t eventIndex = position.m_eventIndex;

    // A position left behind by a history that was rebuilt shorter (a replay)
    // may name an item or an event that is no longer there: nothing is drawn.
    if (itemIndex > history.size())
        return false;

    if (itemIndex == 0) {
        position.m_eventIndex = 0;
        const CGameHistoryItem& first = *history.front();
        fillStateStep(step, CAnimationEvent::kEndData, first.pickState(useRevealed), first.m_time);
        return true;
    }

    if (eventIndex == 0) {
        // Back to the start of the item before, which shows the state that item starts from.
        position.m_itemIndex = itemIndex - 1;
        const CGameHistoryItem& shown = *history[itemIndex >= 2 ? itemIndex - 2 : 0];
        fillStateStep(step, CAnimationEvent::kEndState, shown.pickState(useRevealed), shown.m_time);
        return true;
    }

    if (itemIndex == history.size() || eventIndex > history[itemIndex]->m_events.size())
        return false;
    position.m_eventIndex = eventIndex - 1;
    SEventStates states = buildEventStates(*entry, itemIndex, eventIndex - 1, useRevealed);
    step.m_stateBefore = std::move(states.before);
    step.m_statePrepared = std::move(states.prepared);
    step.m_event = history[itemIndex]->m_events[eventIndex - 1];
    step.m_stateAfter = std::move(states.after);
    step.m_time = history[itemIndex - 1]->m_time;
    return true;
}

bool CGames::isStepShowingResults(const CGameStepPosition& position) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const CGameEntry* entry = findEntry(position.m_gameId);
    if (entry == nullptr || position.m_itemIndex >= entry->m_history.size())
        return false;
    return entry->m_history[position.m_itemIndex]->m_state->tableState == kTableShowResults;
}

void CGames::postFirstStepNotifications(const CGameStepPosition& position, const CGameHistoryItem& item)
{
    const CClientGameStateBase& state = *item.m_state;

    m_model.postNotification(gameNotification(ntGameNew, position, state));

    auto newRound = gameNotification(ntGameNewRound, position, state);
    newRound->setIntParamValue(static_cast<std::int32_t>(state.roundN));
    m_model.postNotification(std::move(newRound));

    auto actions = gameNotification(ntGameActionsChanged, position, state);
    actions->setParam(ntparam::kUIntParam, qal::base::CStringUtf8::fromUInt64(state.playerEntryIdx));
    actions->setIntParam(ntparam::kIsLiveGame, position.m_isLiveGame ? 1 : 0);
    actions->setIntParam(ntparam::kNumActions, static_cast<std::int32_t>(state.availableActions.size()));
    m_model.postNotification(std::move(actions));

    for (std::size_t seat = 0; seat < state.seats.size(); ++seat) {
        auto avatar = gameNotification(ntGameAvatarChanged, position, state);
        avatar->setIntParamValue(static_cast<std::int32_t>(seat));
        avatar->setTag((state.seats[seat].flags & kSeatAvatarMark) != 0 ? "!" : "");
        m_model.postNotification(std::move(avatar));
    }

    postTableStateNotification(position, item);
}

void CGames::postChangeNotifications(const CGameStepPosition& position, const CGameHistoryItem& item,
                                     const CGameHistoryItem& previousItem)
{
    const CClientGameStateBase& state = *item.m_state;
    const CClientGameStateBase& previous = *previousItem.m_state;
    // A fast-fold move to another table, or another table size: the window
    // starts over with that state and needs no differences.
    if (state.tableId != previous.tableId || state.seats.size() != previous.seats.size())
        return;

    if (state.roundN != previous.roundN) {
        auto newRound = gameNotification(ntGameNewRound, position, state);
        newRound->setIntParamValue(static_cast<std::int32_t>(state.roundN));
        m_model.postNotification(std::move(newRound));
    }

    if (!state.availableActions.empty() || !actionsUnchanged(item, previousItem)) {
        auto actions = gameNotification(ntGameActionsChanged, position, state);
        actions->setParam(ntparam::kUIntParam, qal::base::CStringUtf8::fromUInt64(state.playerEntryIdx));
        actions->setIntParam(ntparam::kIsLiveGame, position.m_isLiveGame ? 1 : 0);
        actions->setIntParam(ntparam::kNumActions, static_cast<std::int32_t>(state.availableActions.size()));
        m_model.postNotification(std::move(actions));
    }

    for (std::size_t index = 0; index < state.seats.size(); ++index) {
        const CClientSeat& seat = state.seats[index];
        const CClientSeat& before = previous.seats[index];
        const bool ownSeatNow = state.clientIdx == index;
        const bool ownSeatBefore = previous.clientIdx == index;
        const bool changed = (seat.flags & kSeatAvatarMark) != 0 || seat.id != before.id || seat.avt != before.avt ||
                             (seat.flags & kSeatFemale) != (before.flags & kSeatFemale) || seat.pr != before.pr ||
                             (seat.flags & kSeatFlagT) != (before.flags & kSeatFlagT) ||
                             ownSeatNow != ownSeatBefore;
        if (!changed)
            continue;
        auto avatar = gameNotification(ntGameAvatarChanged, position, state);
        avatar->setIntParamValue(static_cast<std::int32_t>(index));
        avatar->setTag((seat.flags & kSeatAvatarMark) != 0 ? "!" : "");
        m_model.postNotification(std::move(avatar));
    }

    if (state.tableState != previous.tableState)
        postTableStateNotification(position, item);
}

void CGames::postTableStateNotification(const CGameStepPosition& position, const CGameHistoryItem& item)
{
    const CClientGameStateBase& state = *item.m_state;
    int type = 0;
    switch (state.tableState) {
    case kTableWaiting:
        type = ntGameWaitStarted;
        break;
    case kTableDealing:
        type = ntGameDealStarted;
        break;
    case kTableShowDown:
        type = ntGameShowDownStarted;
        break;
    case kTableShowResults:
        type = ntGameShowResultsStarted;
        break;
    default:
        return;
    }
    m_model.postNotification(gameNotification(type, position, state));
}

bool CGames::actionsUnchanged(const CGameHistoryItem& item, const CGameHistoryItem& previousItem)
{
    const CClientGameStateBase& state = *item.m_state;
    const CClientGameStateBase& previous = *previousItem.m_state;
    if (state.clientIdx != previous.clientIdx || state.gameId != previous.gameId || state.roundN != previous.roundN)
        return false;
    const CClientSeat* seat = clientSeatOf(state);
    const CClientSeat* before = clientSeatOf(previous);
    if (seat != nullptr && before != nullptr) {
        constexpr std::uint32_t kTurnFlags = kSeatSittingOut | kSeatInHand | kSeatFolded;
        if ((seat->flags & kTurnFlags) != (before->flags & kTurnFlags))
            return false;
    }
    return state.availableActions == previous.availableActions;
}

} // namespace Vivor::cdm
