#include "protocol/records/AnimationEvent.h"

#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;
using TEventPtr = CAnimationEvent::TEventPtr;

namespace {

TEventPtr makeEvent(std::int32_t type)
{
    return std::make_unique<CAnimationEvent>(type);
}

TEventPtr seatEvent(std::int32_t type, std::uint64_t seatIdx)
{
    TEventPtr event = makeEvent(type);
    event->seatIdx = seatIdx;
    return event;
}

TEventPtr seatFundsEvent(std::int32_t type, std::uint64_t seatIdx, long long funds)
{
    TEventPtr event = seatEvent(type, seatIdx);
    event->funds = funds;
    return event;
}

TEventPtr seatActionEvent(std::int32_t type, std::uint64_t seatIdx, std::int32_t action)
{
    TEventPtr event = seatEvent(type, seatIdx);
    event->action = action;
    return event;
}

TEventPtr seatActionFundsEvent(std::int32_t type, std::uint64_t seatIdx, std::int32_t action, long long funds)
{
    TEventPtr event = seatActionEvent(type, seatIdx, action);
    event->funds = funds;
    return event;
}

TEventPtr seatFundsExtraEvent(std::int32_t type, std::uint64_t seatIdx, long long funds, long long extraFunds)
{
    TEventPtr event = seatFundsEvent(type, seatIdx, funds);
    event->extraFunds = extraFunds;
    return event;
}

} // namespace

TEventPtr CAnimationEvent::createCardToPlayer()
{
    return makeEvent(kCardToPlayer);
}

TEventPtr CAnimationEvent::createCardToPlayer(std::uint64_t seatIdx)
{
    return seatEvent(kCardToPlayer, seatIdx);
}

TEventPtr CAnimationEvent::createCardToTable(std::uint8_t action)
{
    TEventPtr event = makeEvent(kCardToTable);
    event->action = action;
    return event;
}

TEventPtr CAnimationEvent::createCardToTableForSeat(std::uint64_t seatIdx)
{
    return seatEvent(kCardToTable, seatIdx);
}

TEventPtr CAnimationEvent::createBetsToPot()
{
    return makeEvent(kBetsToPot);
}

TEventPtr CAnimationEvent::createChangeBet(std::uint64_t seatIdx, long long funds)
{
    return seatFundsEvent(kChangeBet, seatIdx, funds);
}

TEventPtr CAnimationEvent::createChangeDealer(std::uint64_t seatIdx)
{
    return seatEvent(kChangeDealer, seatIdx);
}

TEventPtr CAnimationEvent::createChangeActive(std::uint64_t seatIdx)
{
    return seatEvent(kChangeActive, seatIdx);
}

TEventPtr CAnimationEvent::createPotToPlayer(std::uint64_t seatIdx, long long funds, std::int32_t action,
                                             bool uncalledBet)
{
    TEventPtr event = seatActionFundsEvent(kPotToPlayer, seatIdx, action, funds);
    if (uncalledBet)
        event->highCMnemoU = kUncalledBetMarker;
    return event;
}

TEventPtr CAnimationEvent::createPotToRake(long long funds, std::int32_t action)
{
    TEventPtr event = makeEvent(kPotToRake);
    event->funds = funds;
    event->action = action;
    return event;
}

TEventPtr CAnimationEvent::createPlayerAction(std::uint64_t seatIdx, std::int32_t action, long long funds,
                                              bool timedOut)
{
    TEventPtr event = seatActionFundsEvent(kPlayerAction, seatIdx, action, funds);
    if (timedOut)
        event->highCMnemoU = kTimedOutMarker;
    return event;
}

TEventPtr CAnimationEvent::createPlayerWin(std::uint64_t seatIdx, long long funds)
{
    return seatFundsEvent(kPlayerWin, seatIdx, funds);
}

TEventPtr CAnimationEvent::createPlayerWin(std::uint64_t seatIdx, long long funds, const CStringUtf8& highCMnemoU,
                                           const CStringUtf8& lowCMnemoU, const CStringUtf8& highCMnemoL,
                                           const CStringUtf8& lowCMnemoL)
{
    TEventPtr event = seatFundsEvent(kPlayerWin, seatIdx, funds);
    event->highCMnemoU = highCMnemoU;
    event->lowCMnemoU = lowCMnemoU;
    event->highCMnemoL = highCMnemoL;
    event->lowCMnemoL = lowCMnemoL;
    return event;
}

TEventPtr CAnimationEvent::createSingleBetToPot(std::uint64_t seatIdx, long long funds)
{
    return seatFundsEvent(kSingleBetToPot, seatIdx, funds);
}

TEventPtr CAnimationEvent::createPotToCash(std::uint64_t seatIdx, long long funds, long long extraFunds,
                                           std::int32_t action, bool uncalledBet)
{
    TEventPtr event = seatFundsExtraEvent(kPotToCash, seatIdx, funds, extraFunds);
    event->action = action;
    if (uncalledBet)
        event->highCMnemoU = kUncalledBetMarker;
    return event;
}

TEventPtr CAnimationEvent::createTableMessage(std::uint64_t seatIdx, std::shared_ptr<void> attachment)
{
    TEventPtr event = seatEvent(kTableMessage, seatIdx);
    event->attachment = std::move(attachment);
    return event;
}

TEventPtr CAnimationEvent::createCardToWidow(std::uint64_t seatIdx, std::int32_t action)
{
    return seatActionEvent(kCardToWidow, seatIdx, action);
}

TEventPtr CAnimationEvent::createDealerSelected(std::uint64_t seatIdx)
{
    return seatEvent(kDealerSelected, seatIdx);
}

TEventPtr CAnimationEvent::createPause(long long funds)
{
    TEventPtr event = makeEvent(kPause);
    event->funds = funds;
    return event;
}

TEventPtr CAnimationEvent::createBetToWinner(std::uint64_t seatIdx, std::int32_t action, long long funds)
{
    return seatActionFundsEvent(kBetToWinner, seatIdx, action, funds);
}

TEventPtr CAnimationEvent::createHighlightSeat(std::uint64_t seatIdx, std::uint8_t action)
{
    return seatActionEvent(kHighlightSeat, seatIdx, action);
}

TEventPtr CAnimationEvent::createMarkSeat(std::uint64_t seatIdx, std::uint8_t action)
{
    return seatActionEvent(kMarkSeat, seatIdx, action);
}

TEventPtr CAnimationEvent::createBetToRake(std::uint64_t seatIdx, long long funds)
{
    return seatFundsEvent(kBetToRake, seatIdx, funds);
}

TEventPtr CAnimationEvent::createAnteToPot()
{
    return makeEvent(kAnteToPot);
}

TEventPtr CAnimationEvent::createChangeAnte(std::uint64_t seatIdx, long long funds)
{
    return seatFundsEvent(kChangeAnte, seatIdx, funds);
}

TEventPtr CAnimationEvent::createPlayerShowCards(std::uint64_t seatIdx, std::int32_t action)
{
    return seatActionEvent(kPlayerShowCards, seatIdx, action);
}

TEventPtr CAnimationEvent::createRummyCardToWildJoker()
{
    return makeEvent(kRummyCardToWildJoker);
}

TEventPtr CAnimationEvent::createRummyCardToOpenDeck(std::uint64_t seatIdx, long long funds, std::int32_t extraFunds)
{
    return seatFundsExtraEvent(kRummyCardToOpenDeck, seatIdx, funds, extraFunds);
}

TEventPtr CAnimationEvent::createRummyCardFromOpenDeck(std::uint64_t seatIdx, std::int32_t extraFunds)
{
    TEventPtr event = seatEvent(kRummyCardFromOpenDeck, seatIdx);
    event->extraFunds = extraFunds;
    return event;
}

TEventPtr CAnimationEvent::createRummyCardToFinishSlot(std::uint64_t seatIdx, long long funds, std::int32_t extraFunds)
{
    return seatFundsExtraEvent(kRummyCardToFinishSlot, seatIdx, funds, extraFunds);
}

TEventPtr CAnimationEvent::createRummyDiscardFinishSlot(std::uint64_t seatIdx)
{
    return seatEvent(kRummyDiscardFinishSlot, seatIdx);
}

TEventPtr CAnimationEvent::createPotToWinningBet(std::uint64_t seatIdx, long long funds, std::int32_t action)
{
    return seatActionFundsEvent(kPotToWinningBet, seatIdx, action, funds);
}

TEventPtr CAnimationEvent::createWinningBetToCash(std::uint64_t seatIdx, long long funds, long long extraFunds)
{
    return seatFundsExtraEvent(kWinningBetToCash, seatIdx, funds, extraFunds);
}

TEventPtr CAnimationEvent::createExtraTimeBank(std::uint64_t seatIdx, std::uint32_t funds)
{
    return seatFundsEvent(kExtraTimeBank, seatIdx, funds);
}

TEventPtr CAnimationEvent::createType34()
{
    return makeEvent(kType34);
}

TEventPtr CAnimationEvent::createInsuranceOffer(std::uint64_t seatIdx, std::int32_t action)
{
    return seatActionEvent(kInsuranceOffer, seatIdx, action);
}

TEventPtr CAnimationEvent::createInsuranceDecision(std::uint64_t seatIdx, std::int32_t action, long long funds)
{
    return seatActionFundsEvent(kInsuranceDecision, seatIdx, action, funds);
}

TEventPtr CAnimationEvent::createInsuranceFee(std::uint64_t seatIdx, std::int32_t action, long long funds)
{
    return seatActionFundsEvent(kInsuranceFee, seatIdx, action, funds);
}

TEventPtr CAnimationEvent::createInsuranceClaim(std::uint64_t seatIdx, std::int32_t action, long long funds)
{
    return seatActionFundsEvent(kInsuranceClaim, seatIdx, action, funds);
}

TEventPtr CAnimationEvent::createInsuranceLostFavor(std::uint64_t seatIdx)
{
    return seatEvent(kInsuranceLostFavor, seatIdx);
}

TEventPtr CAnimationEvent::createCallbreakBid(std::uint64_t seatIdx, std::int32_t action)
{
    return seatActionEvent(kCallbreakBid, seatIdx, action);
}

TEventPtr CAnimationEvent::createCallbreakPlay(std::uint64_t seatIdx, long long funds, std::int32_t extraFunds)
{
    return seatFundsExtraEvent(kCallbreakPlay, seatIdx, funds, extraFunds);
}

TEventPtr CAnimationEvent::createCallbreakTrickToPlayer(std::uint64_t seatIdx)
{
    return seatEvent(kCallbreakTrickToPlayer, seatIdx);
}

TEventPtr CAnimationEvent::createBig2Play(std::uint64_t seatIdx, long long funds, std::int32_t extraFunds)
{
    return seatFundsExtraEvent(kBig2Play, seatIdx, funds, extraFunds);
}

TEventPtr CAnimationEvent::createThrowEmoji(std::uint64_t seatIdx, std::int32_t action, const CStringUtf8& textParam)
{
    TEventPtr event = seatActionEvent(kThrowEmoji, seatIdx, action);
    event->textParam = textParam;
    return event;
}

TEventPtr CAnimationEvent::createBombPotStateChanged(std::int32_t action, long long funds)
{
    TEventPtr event = makeEvent(kBombPotStateChanged);
    event->action = action;
    event->funds = funds;
    return event;
}

TEventPtr CAnimationEvent::createSeatsShuffled(const std::vector<std::uint64_t>& seatOrder)
{
    TEventPtr event = makeEvent(kSeatsShuffled);
    event->seatList = seatOrder;
    return event;
}

} // namespace Vivor
