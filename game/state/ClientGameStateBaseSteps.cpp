// The animation steps that every game family shares: dealer and acting seat,
// player actions, table messages, cards to players, to the board and to the
// widow, bets to a winner or to the rake, shown cards.

#include "game/state/ClientGameStateBase.h"

#include "game/state/AnimationGroups.h"
#include "game/state/HandSorting.h"
#include "protocol/records/AnimationEvent.h"

#include <map>
#include <stdexcept>

namespace Vivor {

namespace {

// The player action that shows a seat's cards.
constexpr std::int32_t kShowCardsAction = 10;

} // namespace

std::size_t CClientGameStateBase::eventSeat(const CAnimationEvent& event) const noexcept
{
    return event.seatIdx < seats.size() ? static_cast<std::size_t>(event.seatIdx) : 0;
}

void CClientGameStateBase::removeWidowCards(const CAnimationEvent& event, std::size_t seat, bool parallel)
{
    std::map<std::uint64_t, std::vector<std::size_t>> cardsBySeat;
    cardsBySeat[seat].push_back(static_cast<std::size_t>(event.action));
    if (parallel) {
        // Pairs of seat index and card index.
        forEachGroup(event.seatList, 2, 2, [&cardsBySeat](const std::uint64_t* group) {
            cardsBySeat[group[0]].push_back(static_cast<std::size_t>(group[1]));
        });
    }
    for (const auto& [index, cardIndexes] : cardsBySeat)
        seats.at(index).removeCards(cardIndexes);
}

void CClientGameStateBase::dealCardToSeat(std::size_t seat, const CClientGameStateBase& target)
{
    CClientSeat& dealt = seats.at(seat);
    const std::size_t shown = dealt.cards.cardCount();
    const CCardsSet& targetCards = target.seats.at(seat).cards;
    if (shown < targetCards.cardCount()) {
        std::vector<int> hand = targetCards.cards();
        sortHandCardsOf(gameType, hand);
        dealt.addCard(hand[shown]);
    } else {
        dealt.addCard(kHiddenCard);
    }
}

void CClientGameStateBase::dealCardToBoard(bool secondBoard, const CClientGameStateBase& target)
{
    const int board = secondBoard ? 1 : 0;
    const std::size_t shown = desk.tableCards(board).size();
    const CDesk::TCards& targetBoard = target.desk.tableCards(board);
    const int card = shown < targetBoard.size() ? targetBoard[shown] : kHiddenCard;
    if (secondBoard)
        desk.addSecondTableCard(card);
    else
        desk.addTableCard(card);
}

void CClientGameStateBase::prepareAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target,
                                                 bool parallel, bool prepare)
{
    const std::size_t seat = eventSeat(event);
    switch (event.type) {
    case CAnimationEvent::kChangeDealer:
        if (prepare)
            dealerIdx = kNoSeat;
        break;
    case CAnimationEvent::kChangeActive:
        if (prepare)
            activeIdx = kNoSeat;
        break;
    case CAnimationEvent::kPlayerAction:
        // The acting seat's turn ends before its action is drawn.
        if (event.seatIdx == activeIdx) {
            activeIdx = kNoSeat;
            secPerMove = 0;
            secTimeBank = 0;
        }
        if (event.funds > 0) {
            CClientSeat& acting = seats.at(seat);
            const std::uint32_t allIn = target.seats.at(seat).flags2 & CBaseSeat::kAllIn;
            acting.flags2 = (acting.flags2 & ~static_cast<std::uint32_t>(CBaseSeat::kAllIn)) | allIn;
            acting.markModified();
        }
        break;
    case CAnimationEvent::kTableMessage:
        tableMessage = event.tableMessage;
        break;
    case CAnimationEvent::kCardToWidow:
        if (prepare)
            removeWidowCards(event, seat, parallel);
        break;
    default:
        break;
    }

    // A running move timer follows the target's.
    if (secPerMove != 0 && secRemains != 0) {
        secPerMove = target.secPerMove;
        secRemains = target.secRemains;
        secTimeBank = target.secTimeBank;
    }
}

void CClientGameStateBase::applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target,
                                               bool parallel, bool prepare)
{
    if (seats.empty())
        throw std::out_of_range("applyAnimationEvent: the game state has no seats");
    const std::size_t seat = eventSeat(event);
    switch (event.type) {
    case CAnimationEvent::kCardToPlayer:
        dealCardToSeat(seat, target);
        if (parallel) {
            for (std::uint64_t further : event.seatList)
                dealCardToSeat(static_cast<std::size_t>(further), target);
        }
        break;
    case CAnimationEvent::kCardToTable:
        dealCardToBoard(event.action != 0, target);
        if (parallel) {
            for (std::uint64_t board : event.seatList)
                dealCardToBoard(board != 0, target);
        }
        break;
    case CAnimationEvent::kChangeDealer:
        dealerIdx = event.seatIdx == kNoSeat ? kNoSeat : seat;
        break;
    case CAnimationEvent::kChangeActive:
        activeIdx = event.seatIdx == kNoSeat ? kNoSeat : seat;
        break;
    case CAnimationEvent::kPlayerAction:
        if (event.action == kShowCardsAction) {
            const CClientSeat& shown = target.seats.at(seat);
            CClientSeat& showing = seats[seat];
            showing.setCards(shown.cards);
            showing.setHighCombinationName(0, shown.hcnu);
            showing.setLowCombinationName(0, shown.lcnu);
            showing.setHighCombinationName(1, shown.hcnl);
            showing.setLowCombinationName(1, shown.lcnl);
        }
        break;
    case CAnimationEvent::kTableMessage:
        tableMessage.clear();
        break;
    case CAnimationEvent::kCardToWidow:
        if (prepare)
            removeWidowCards(event, seat, parallel);
        break;
    case CAnimationEvent::kBetToWinner:
        // The winning seat is the event's action value.
        seats.at(static_cast<std::size_t>(static_cast<std::uint32_t>(event.action))).addToBet(event.funds);
        if (parallel) {
            // Triples of giving seat, amount and winning seat.
            forEachGroup(event.seatList, 3, 3, [this](const std::uint64_t* group) {
                seats.at(static_cast<std::size_t>(group[2])).addToBet(static_cast<long long>(group[1]));
            });
        }
        break;
    case CAnimationEvent::kBetToRake:
        desk.addFundsToRake(event.funds);
        if (parallel) {
            // Pairs of seat and amount.
            forEachGroup(event.seatList, 2, 2, [this](const std::uint64_t* group) {
                desk.addFundsToRake(static_cast<long long>(group[1]));
            });
        }
        break;
    case CAnimationEvent::kPlayerShowCards:
        seats[seat].setCards(target.seats.at(seat).cards);
        break;
    default:
        break;
    }
}

} // namespace Vivor
