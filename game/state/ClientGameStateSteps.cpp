// The poker state's animation steps. Every event is played in two halves on
// the working copy: the chips leave their old place in the first half (stacks,
// bets and antes, a pot) and arrive at the new place in the second (bets and
// antes, the pot, a winner's bet, the rake, a stack). pendingPotFunds carries
// collected money from the first half of an event to the second.

#include "game/state/ClientGameState.h"

#include "base/format/FormatText.h"
#include "base/logging/Logger.h"
#include "game/state/AnimationGroups.h"
#include "protocol/records/AnimationEvent.h"
#include "protocol/text/ValueKeys.h"

#include <algorithm>
#include <stdexcept>

namespace Vivor {

namespace {

qal::base::logging::CLogger s_logger("Game.State");

// Pots travel with a one-byte count: indexes from here on cannot be real pots.
constexpr std::uint64_t kMaxPotCount = 255;
// Front, middle and back.
constexpr std::size_t kChineseRowCount = 3;

long long amountOf(std::uint64_t value)
{
    return static_cast<long long>(value);
}

} // namespace

void CClientGameState::layOutChineseRows(std::size_t seat, const CClientGameState& target)
{
    const CCardsSet& rows = target.seats.at(seat).cards;
    CClientSeat& shown = seats.at(seat);
    const std::uint64_t rowCards = rows.chineseHandsCardsCount();
    if (shown.cards.chineseHandsCardsCount() >= rowCards || shown.cards.cardCount() < rowCards)
        return;
    // The target's three rows, without the cards left over behind them.
    CCardsSet laidOut;
    for (std::size_t row = 0; row < kChineseRowCount; ++row) {
        for (int card : rows.groupCards(row))
            laidOut.addCard(card);
    }
    for (std::size_t row = 0; row < kChineseRowCount; ++row)
        laidOut.setChineseHandSize(row, rows.groupSize(static_cast<int>(row)));
    shown.setCards(laidOut);
}

void CClientGameState::updateSecondBoard(const CClientGameState& target, bool seed)
{
    const bool secondBoard = (target.flags & kSecondBoard) != 0 || target.desk.hasSecondTableCards();
    if (!secondBoard) {
        flags &= ~static_cast<std::uint32_t>(kSecondBoard);
        return;
    }
    flags |= kSecondBoard;
    if (!seed || desk.hasSecondTableCards())
        return;
    // The second board starts with the cards both boards share.
    const CDesk::TCards& board = desk.tableCards(0);
    const CDesk::TCards& targetSecond = target.desk.tableCards(1);
    for (std::size_t i = 0; i < board.size() && i < targetSecond.size() && board[i] == targetSecond[i]; ++i)
        desk.addSecondTableCard(board[i]);
}

void CClientGameState::collectBets()
{
    pendingPotFunds = 0;
    for (CClientSeat& seat : seats) {
        pendingPotFunds += seat.bet;
        seat.clearBet();
    }
    maxBet = 0;
}

void CClientGameState::collectSingleBet(std::size_t seat, const CClientGameState& target)
{
    pendingPotFunds = seats.at(seat).bet;
    seats[seat].clearBet();
    maxBet = target.maxBet;
}

void CClientGameState::collectAntes()
{
    pendingPotFunds = 0;
    for (CClientSeat& seat : seats) {
        pendingPotFunds += seat.ante;
        seat.clearAnte();
    }
}

void CClientGameState::putPendingIntoPot()
{
    if (sidePots.empty())
        sidePots.push_back(0);
    desk.addFundsToPot(pendingPotFunds);
    // Collected money lands in the first pot; the side pots take the server's
    // amounts at the payout.
    sidePots[0] += pendingPotFunds;
    pendingPotFunds = 0;
}

void CClientGameState::takePot(const CAnimationEvent& event, std::uint64_t potIndex, long long funds,
                               const CClientGameState& target)
{
    if (potIndex >= kMaxPotCount) {
        // A negative index read as unsigned, or garbage: growing the pots to
        // reach it would exhaust memory.
        QAL_LOG_ERROR(s_logger,
                      qal::base::formatText("Animation event %1 names pot %2 of at most %3; the pot is not taken",
                                            valueKey(converters::kAnimationType, event.type),
                                            static_cast<unsigned long long>(potIndex),
                                            static_cast<unsigned long long>(kMaxPotCount)));
        return;
    }
    if (sidePots.size() <= potIndex)
        sidePots.resize(static_cast<std::size_t>(potIndex) + 1, 0);
    sidePots[potIndex] = potIndex < target.sidePots.size() ? target.sidePots[potIndex] : 0;
    if (funds > 0)
        desk.moveFundsFromPot(std::min(funds, std::max(desk.pot(), 0LL)));
}

void CClientGameState::refillBoards(const CClientGameState& target)
{
    desk.clearTableCards();
    for (int card : target.desk.tableCards(0))
        desk.addTableCard(card);
    for (int card : target.desk.tableCards(1))
        desk.addSecondTableCard(card);
}

void CClientGameState::prepareAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& targetBase,
                                             bool parallel, bool prepare)
{
    CClientGameStateBase::prepareAnimationEvent(event, targetBase, parallel, prepare);
    if (seats.empty())
        throw std::out_of_range("prepareAnimationEvent: the game state has no seats");
    const CClientGameState& target = dynamic_cast<const CClientGameState&>(targetBase);
    const std::size_t seat = eventSeat(event);
    const std::vector<std::uint64_t>& groups = event.seatList;

    switch (event.type) {
    case CAnimationEvent::kCardToPlayer:
        layOutChineseRows(seat, target);
        if (parallel) {
            for (std::uint64_t further : groups)
                layOutChineseRows(static_cast<std::size_t>(further), target);
        }
        break;
    case CAnimationEvent::kCardToTable:
        updateSecondBoard(target, true);
        break;
    case CAnimationEvent::kBetsToPot:
        if (prepare)
            collectBets();
        break;
    case CAnimationEvent::kChangeBet:
    case CAnimationEvent::kChangeAnte:
        seats[seat].subtractFromStack(event.funds);
        // Pairs of amount and seat.
        forEachGroup(groups, 2, 2, [this](const std::uint64_t* group) {
            seats.at(static_cast<std::size_t>(group[1])).subtractFromStack(amountOf(group[0]));
        });
        break;
    case CAnimationEvent::kPotToPlayer:
    case CAnimationEvent::kPotToRake:
        takePot(event, static_cast<std::uint32_t>(event.action), event.funds, target);
        if (parallel) {
            // Pot to player: seat, amount, pot index and a value of the games
            // store; pot to rake: a value of the store, amount and pot index.
            const std::size_t groupSize = event.type == CAnimationEvent::kPotToPlayer ? 4 : 3;
            forEachGroup(groups, groupSize, 3, [&](const std::uint64_t* group) {
                takePot(event, group[2], amountOf(group[1]), target);
            });
        }
        break;
    case CAnimationEvent::kPlayerAction:
        if (event.action == kChinesePlayAction)
            layOutChineseRows(seat, target);
        break;
    case CAnimationEvent::kSingleBetToPot:
        if (prepare)
            collectSingleBet(seat, target);
        break;
    case CAnimationEvent::kBetToWinner:
        seats[seat].reduceBet(event.funds);
        if (parallel) {
            // Giving seat, amount and winning seat.
            forEachGroup(groups, 3, 2, [this](const std::uint64_t* group) {
                seats.at(static_cast<std::size_t>(group[0])).reduceBet(amountOf(group[1]));
            });
        }
        break;
    case CAnimationEvent::kBetToRake:
        tableState = target.tableState;
        seats[seat].reduceBet(event.funds);
        if (parallel) {
            // Pairs of seat and amount.
            forEachGroup(groups, 2, 2, [this](const std::uint64_t* group) {
                seats.at(static_cast<std::size_t>(group[0])).reduceBet(amountOf(group[1]));
            });
        }
        break;
    case CAnimationEvent::kAnteToPot:
        if (prepare)
            collectAntes();
        break;
    default:
        break;
    }
    flags &= ~static_cast<std::uint32_t>(kFlagA);
}

void CClientGameState::applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& targetBase,
                                           bool parallel, bool prepare)
{
    CClientGameStateBase::applyAnimationEvent(event, targetBase, parallel, prepare);
    const CClientGameState& target = dynamic_cast<const CClientGameState&>(targetBase);
    const std::size_t seat = eventSeat(event);
    const std::vector<std::uint64_t>& groups = event.seatList;

    switch (event.type) {
    case CAnimationEvent::kCardToTable:
        updateSecondBoard(target, false);
        break;
    case CAnimationEvent::kBetsToPot:
        if (prepare)
            collectBets();
        putPendingIntoPot();
        break;
    case CAnimationEvent::kChangeBet:
        seats[seat].addToBet(event.funds);
        maxBet = std::max(target.maxBet, seats[seat].bet);
        // Pairs of amount and seat.
        forEachGroup(groups, 2, 2, [this](const std::uint64_t* group) {
            CClientSeat& betting = seats.at(static_cast<std::size_t>(group[1]));
            betting.addToBet(amountOf(group[0]));
            maxBet = std::max(maxBet, betting.bet);
        });
        break;
    case CAnimationEvent::kPotToPlayer:
        // The winnings are placed in front of the seat.
        seats[seat].addToBet(event.funds);
        if (parallel) {
            forEachGroup(groups, 4, 2, [this](const std::uint64_t* group) {
                seats.at(static_cast<std::size_t>(group[0])).addToBet(amountOf(group[1]));
            });
        }
        break;
    case CAnimationEvent::kPotToRake:
        desk.addFundsToRake(event.funds);
        if (parallel) {
            forEachGroup(groups, 3, 2, [this](const std::uint64_t* group) { desk.addFundsToRake(amountOf(group[1])); });
        }
        if (desk.tableCards(0).size() == target.desk.tableCards(0).size())
            refillBoards(target);
        break;
    case CAnimationEvent::kSingleBetToPot:
        if (prepare)
            collectSingleBet(seat, target);
        putPendingIntoPot();
        break;
    case CAnimationEvent::kPotToCash:
        seats[seat].reduceBet(event.extraFunds);
        seats[seat].addToStack(event.funds);
        if (parallel) {
            // Seat, amount and a value of the games store.
            forEachGroup(groups, 3, 2, [this](const std::uint64_t* group) {
                CClientSeat& paid = seats.at(static_cast<std::size_t>(group[0]));
                paid.reduceBet(amountOf(group[1]));
                paid.addToStack(amountOf(group[1]));
            });
        }
        break;
    case CAnimationEvent::kAnteToPot:
        if (prepare)
            collectAntes();
        putPendingIntoPot();
        break;
    case CAnimationEvent::kChangeAnte:
        seats[seat].addToAnte(event.funds);
        // Pairs of amount and seat.
        forEachGroup(groups, 2, 2, [this](const std::uint64_t* group) {
            seats.at(static_cast<std::size_t>(group[1])).addToAnte(amountOf(group[0]));
        });
        break;
    default:
        break;
    }
}

} // namespace Vivor
