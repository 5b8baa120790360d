#include "cdm/core/NotificationParams.h"
#include "cdm/games/Games.h"

#include "base/datetime/DateTimeText.h"
#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/games/AnimationEventMerging.h"
#include "config/common/VivorConfiguration.h"
#include "game/rules/GameParameters.h"
#include "game/rummy/RummyClientGameState.h"
#include "game/state/ClientGameState.h"
#include "protocol/records/TableInfoPermanent.h"

#include <algorithm>

namespace Vivor::cdm {

namespace {

// A table flag under which players' names are shown as they are.
constexpr std::uint32_t kTableFlagKeepPlayerNames = 0x40;

// Microseconds before the first update of a hand at which the seed items are stamped.
constexpr std::int64_t kWaitingSeedOffset = 2000000;
constexpr std::int64_t kDealingSeedOffset = 1000000;

bool isPoker(const CClientGameStateBase& state)
{
    return dynamic_cast<const CClientGameState*>(&state) != nullptr;
}

bool isRummy(const CClientGameStateBase& state)
{
    return dynamic_cast<const CRummyClientGameState*>(&state) != nullptr;
}

bool isChineseGame(std::int32_t gameType)
{
    switch (CGameParameters(gameType).gameType()) {
    case 'N':
    case 'F':
    case 'U':
    case 'I':
    case 'L':
    case 'M':
        return true;
    default:
        return false;
    }
}

void maskPlayerNames(IGamesStoreContext& model, CClientGameStateBase& state)
{
    if (common::CVivorConfiguration::instance().m_anonymizePlayerNameWithNumOfStartingChars == 0)
        return;
    if (model.getTableInfoPermanent(state.tableId).hasTableFlags(kTableFlagKeepPlayerNames))
        return;
    for (CClientSeat& seat : state.seats) {
        if (!seat.isTaken())
            continue;
        seat.dn = model.maskedPlayerName(seat.id, seat.dn);
        seat.markModified();
        seat.nk = model.maskedPlayerName(seat.id, seat.nk);
        seat.markModified();
    }
}

// The update's events in their order, except that a player action goes
// directly before the change of bet (or ante) of the same seat and amount
// that it caused.
TAnimationEvents orderActionsBeforeBets(const TAnimationEvents& events)
{
    TAnimationEvents ordered;
    ordered.reserve(events.size());
    for (const CAnimationEvent& event : events) {
        auto position = ordered.end();
        if (event.type == CAnimationEvent::kPlayerAction) {
            position = std::find_if(ordered.begin(), ordered.end(), [&event](const CAnimationEvent& copied) {
                return (copied.type == CAnimationEvent::kChangeBet || copied.type == CAnimationEvent::kChangeAnte) &&
                       copied.seatIdx == event.seatIdx && copied.funds == event.funds;
            });
        }
        ordered.insert(position, event);
    }
    return ordered;
}

// The state cleared for the start of a hand: nobody acts, no cards, no pots.
std::unique_ptr<CClientGameStateBase> clearedForNewHand(const CClientGameStateBase& state, bool clearBets,
                                                       bool keepTableState)
{
    std::unique_ptr<CClientGameStateBase> cleared = state.clone();
    cleared->resetActiveSeat();
    cleared->clearSeatCards();
    cleared->clearPots();
    if (clearBets)
        cleared->clearSeatBets();
    if (auto* rummy = dynamic_cast<CRummyClientGameState*>(cleared.get()))
        rummy->clearOpenDeck();
    if (!keepTableState)
        cleared->clearTableState();
    return cleared;
}

const qal::base::CStringUtf8& shownName(const CClientSeat& seat, bool useDisplayName)
{
    return useDisplayName && !seat.dn.empty() ? seat.dn : seat.nk;
}

} // namespace

void CGames::applyGameStateMessage(const TAnimationEvents& events, CClientGameStateBase& state)
{
    applyGameUpdate(events, state);
    revealMuckedCards(state.gameId);
    auto notification = std::make_unique<CNotification>(ntGameUpdated, state.tableId);
    notification->setUIntParamValue(static_cast<std::uint32_t>(state.playerEntryIdx));
    notification->setUIntParam(ntparam::kGameId, state.gameId);
    m_model.postNotification(std::move(notification));
}

void CGames::applyGameUpdate(const TAnimationEvents& events, CClientGameStateBase& state)
{
    if (state.gameId == 0)
        return;

    // The other stores are read before this store's lock is taken.
    maskPlayerNames(m_model, state);
    const std::uint32_t previousGameId =
        m_model.getActiveTableGameId(state.tableId, state.playerEntryIdx, state.gameId, false);
    const bool runningTournamentHand = state.tournId != 0 && state.tableState > 0;
    const CTournamentLevelState levelState =
        runningTournamentHand ? m_model.getTournamentLevelState(state.tournId) : CTournamentLevelState();

    qal::base::CMutexLock lock(m_mutex.native());
    CGameEntry& entry = findOrCreateEntry(state.gameId, state);
    CGamesStoreItem& record = entry.m_item;

    if (state.clientIdx != CClientGameStateBase::kNoSeat) {
        const CClientSeat& own = state.seats.at(static_cast<std::size_t>(state.clientIdx));
        record.m_playerId = own.id;
        record.m_playerEntryIdx = static_cast<std::uint32_t>(own.pei);
        if (own.cards.cardCount() > record.m_handCards.cardCount())
            record.m_handCards = own.cards;
    }

    const CDesk::TCards& firstBoard = state.desk.tableCards(0);
    const CDesk::TCards& secondBoard = state.desk.tableCards(1);
    if (record.m_tableCards.cardCount() < firstBoard.size() + secondBoard.size()) {
        CCardsSet::TCards board = firstBoard;
        board.insert(board.end(), secondBoard.begin(), secondBoard.end());
        record.m_tableCards.setCards(board);
    }

    if (runningTournamentHand &&
        (entry.m_history.empty() || entry.m_history.back()->m_state->tableState == 0 ||
         record.m_levelInfo.receivedAt == 0))
        record.m_levelInfo = levelState;

    TGameStatePtr prev;
    if (!entry.m_history.empty()) {
        prev = entry.m_history.back()->m_state;
    } else if (previousGameId != 0) {
        const CGameEntry& previousEntry = findOrCreateEntry(previousGameId, state);
        prev = previousEntry.m_history.empty() ? previousEntry.m_emptyState : previousEntry.m_history.back()->m_state;
    } else {
        prev = makeEmptyGameState(&state);
    }

    // A seat sent as unchanged (player id 1) is the previous state's seat.
    if (prev->gameId != 0) {
        for (std::size_t seat = 0; seat < state.seats.size(); ++seat) {
            if (state.seats[seat].id == 1)
                state.seats[seat] = prev->seats.at(seat);
        }
    }

    auto item = std::make_unique<CGameHistoryItem>(nowMicros(), state);
    item->m_events = orderActionsBeforeBets(events);

    if (record.m_gameEnd == qal::base::zeroDateTimeString())
        record.m_gameEnd = record.m_gameStart;
    else
        record.m_gameEnd = dateTimeOfStamp(item->m_time);

    if (entry.m_history.empty() && !events.empty() && state.tableState == 1 &&
        (state.roundN == 0 || state.flaggedSeatsHaveOneCard())) {
        if (isPoker(state) && isPoker(*prev))
            seedVivorHand(entry, *item, state, prev);
        else if (isRummy(state) && isRummy(*prev))
            seedRummyHand(entry, *item, state, prev);
    }

    if (entry.m_history.empty())
        item->m_events.clear();
    else
        prepareEvents(item->m_events, *prev, state);
    entry.m_history.push_back(std::move(item));

    for (const CAnimationEvent& event : events) {
        if (event.type == CAnimationEvent::kPotToPlayer && event.isUncalledBet())
            record.m_playerPot -= event.funds;
    }
    record.m_playerPot = std::max(record.m_playerPot, state.desk.pot());

    const bool singleCardDeal = state.flaggedSeatsHaveOneCard();
    if (state.tableState == 3)
        record.m_replayReady = true;
    if (singleCardDeal)
        record.m_singleCardDeal = true;

    if (state.tableState == 2 || state.tableState == 3) {
        const bool useDisplayName = m_model.useDisplayNameInsteadOfNick();
        for (const CAnimationEvent& event : events) {
            const bool winner = event.type == CAnimationEvent::kPlayerWin ||
                                (event.type == CAnimationEvent::kDealerSelected && singleCardDeal);
            if (!winner || event.seatIdx == CClientGameStateBase::kNoSeat)
                continue;
            const qal::base::CStringUtf8& name =
                shownName(state.seats.at(static_cast<std::size_t>(event.seatIdx)), useDisplayName);
            if (std::find(record.m_winners.begin(), record.m_winners.end(), name) == record.m_winners.end())
                record.m_winners.push_back(name);
        }

        if (state.clientIdx != CClientGameStateBase::kNoSeat &&
            (state.seats.at(static_cast<std::size_t>(state.clientIdx)).flags & CBaseSeat::kInHand) != 0 &&
            isChineseGame(state.gameType)) {
            if (const auto* poker = dynamic_cast<const CClientGameState*>(&state))
                record.m_chineseResult = poker->chineseP2PTotalOf(static_cast<std::size_t>(state.clientIdx)).points;
            long long ownResult = 0;
            for (const CAnimationEvent& event : events) {
                if (event.type == CAnimationEvent::kBetToRake && event.seatIdx == state.clientIdx) {
                    ownResult -= event.funds;
                } else if (event.type == CAnimationEvent::kBetToWinner) {
                    if (event.seatIdx == state.clientIdx)
                        ownResult -= event.funds;
                    else if (static_cast<std::uint64_t>(event.action) == state.clientIdx)
                        ownResult += event.funds;
                }
            }
            if (ownResult != 0)
                record.m_playerPot = ownResult;
        }
    }

    if (state.tableState != 0)
        record.m_played = true;
}

void CGames::seedVivorHand(CGameEntry& entry, const CGameHistoryItem& item, const CClientGameStateBase& state,
                           TGameStatePtr& prev)
{
    seedHand(entry, item, state, prev, false);
}

void CGames::seedRummyHand(CGameEntry& entry, const CGameHistoryItem& item, const CClientGameStateBase& state,
                           TGameStatePtr& prev)
{
    seedHand(entry, item, state, prev, true);
}

void CGames::seedHand(CGameEntry& entry, const CGameHistoryItem& item, const CClientGameStateBase& state,
                      TGameStatePtr& prev, bool rummy)
{
    // A rummy hand keeps the seats' bets and has no antes.
    const bool clearBets = !rummy;
    std::unique_ptr<CClientGameStateBase> waiting = clearedForNewHand(state, clearBets, false);
    auto waitingItem = std::make_unique<CGameHistoryItem>(item.m_time - kWaitingSeedOffset, *waiting);
    entry.m_item.m_gameEnd = dateTimeOfStamp(waitingItem->m_time);
    CGameHistoryItem& waitingSeed = *waitingItem;
    entry.m_history.push_back(std::move(waitingItem));

    std::unique_ptr<CClientGameStateBase> dealing = clearedForNewHand(state, clearBets, true);
    auto dealingItem = std::make_unique<CGameHistoryItem>(item.m_time - kDealingSeedOffset, *dealing);
    entry.m_item.m_gameEnd = dateTimeOfStamp(dealingItem->m_time);
    CGameHistoryItem& dealingSeed = *dealingItem;
    entry.m_history.push_back(std::move(dealingItem));

    // Both seed states show the stacks before the blinds and antes and the
    // dealer button where the previous hand left it.
    const std::uint64_t previousDealer = prev->gameId != 0 ? prev->dealerIdx : CClientGameStateBase::kNoSeat;
    for (const CAnimationEvent& event : item.m_events) {
        const bool raisesStack = event.type == CAnimationEvent::kChangeBet ||
                                 (!rummy && event.type == CAnimationEvent::kChangeAnte);
        if (raisesStack && event.funds > 0) {
            waiting->seats.at(static_cast<std::size_t>(event.seatIdx)).addToStack(event.funds);
            dealing->seats.at(static_cast<std::size_t>(event.seatIdx)).addToStack(event.funds);
        } else if (event.type == CAnimationEvent::kChangeDealer) {
            waiting->dealerIdx = previousDealer;
            dealing->dealerIdx = previousDealer;
        }
    }
    waitingSeed.setState(*waiting);
    dealingSeed.setState(*dealing);
    // The new item's events start from the dealing state.
    prev = std::move(dealing);
}

void CGames::prepareEvents(TAnimationEvents& events, const CClientGameStateBase& prev,
                           const CClientGameStateBase& state) const
{
    mergeAnimationEvents(events, prev, state, SAnimationMergeSettings::fromConfiguration());
}

} // namespace Vivor::cdm
