#pragma once

// One step of a table animation: a card dealt, bets swept into the pot, a pot
// pushed to a winner, a player's action, a table message, a rummy, call-break
// or Big2 card move, an insurance step, a thrown emoji.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor {

// The protocol versions from which an event carries extraFunds and textParam.
constexpr std::uint32_t kAnimationExtraFundsSinceVersion = 197;
constexpr std::uint32_t kAnimationTextParamSinceVersion = 360;

class CAnimationEvent : public ISerializable
{
public:
    enum EType : std::int32_t {
        kNone = 0,
        kCardToPlayer = 1,
        kCardToTable = 2,
        kBetsToPot = 3,
        kChangeBet = 4,
        kChangeDealer = 5,
        kChangeActive = 6,
        kPotToPlayer = 7,
        kPotToRake = 8,
        kPlayerAction = 9,
        kPlayerWin = 10,
        kSingleBetToPot = 11,
        kPotToCash = 12,
        kEndState = 13,
        kEndData = 14,
        kTableMessage = 15,
        kCardToWidow = 16,
        kDealerSelected = 17,
        kPause = 18,
        kBetToWinner = 19,
        kHighlightSeat = 20,
        kMarkSeat = 21,
        kBetToRake = 22,
        kAnteToPot = 23,
        kChangeAnte = 24,
        kPlayerShowCards = 25,
        kRummyCardToWildJoker = 26,
        kRummyCardToOpenDeck = 27,
        kRummyCardFromOpenDeck = 28,
        kRummyCardToFinishSlot = 29,
        kRummyDiscardFinishSlot = 30,
        kPotToWinningBet = 31,
        kWinningBetToCash = 32,
        kExtraTimeBank = 33,
        kType34 = 34,
        kInsuranceOffer = 35,
        kInsuranceDecision = 36,
        kInsuranceFee = 37,
        kInsuranceClaim = 38,
        kInsuranceLostFavor = 39,
        kCallbreakBid = 40,
        kCallbreakPlay = 41,
        kCallbreakTrickToPlayer = 42,
        kBig2Play = 43,
        kThrowEmoji = 44,
        kBombPotStateChanged = 45,
        kSeatsShuffled = 46,
    };

    static constexpr std::uint64_t kNoSeat = 255;
    // Markers in highCMnemoU: an uncalled bet returned (types 7 and 12), an
    // action taken by the time-out (type 9).
    static constexpr const char* kUncalledBetMarker = "UB";
    static constexpr const char* kTimedOutMarker = "TO";

    CAnimationEvent() = default;
    explicit CAnimationEvent(std::int32_t eventType) : type(eventType) {}

    // type and action as one signed byte each, funds as money, extraFunds as
    // money from version 197, seatIdx as one unsigned byte, textParam from
    // version 360, the four combination mnemonics for the types 7, 9, 10 and
    // 12, tableMessage for type 15. seatList and attachment never travel.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool hasCombinationMnemonics() const noexcept;
    bool isUncalledBet() const noexcept;
    bool isTimedOut() const noexcept;

    // Every field but the attachment.
    bool operator==(const CAnimationEvent& other) const;
    bool operator!=(const CAnimationEvent& other) const { return !(*this == other); }

    // Factories, one per event type, named after the type's key.
    using TEventPtr = std::unique_ptr<CAnimationEvent>;
    static TEventPtr createCardToPlayer();
    static TEventPtr createCardToPlayer(std::uint64_t seatIdx);
    // action is the board, one unsigned byte.
    static TEventPtr createCardToTable(std::uint8_t action);
    static TEventPtr createCardToTableForSeat(std::uint64_t seatIdx);
    static TEventPtr createBetsToPot();
    static TEventPtr createChangeBet(std::uint64_t seatIdx, long long funds);
    static TEventPtr createChangeDealer(std::uint64_t seatIdx);
    static TEventPtr createChangeActive(std::uint64_t seatIdx);
    static TEventPtr createPotToPlayer(std::uint64_t seatIdx, long long funds, std::int32_t action, bool uncalledBet);
    static TEventPtr createPotToRake(long long funds, std::int32_t action);
    static TEventPtr createPlayerAction(std::uint64_t seatIdx, std::int32_t action, long long funds, bool timedOut);
    static TEventPtr createPlayerWin(std::uint64_t seatIdx, long long funds);
    static TEventPtr createPlayerWin(std::uint64_t seatIdx, long long funds, const qal::base::CStringUtf8& highCMnemoU,
                                     const qal::base::CStringUtf8& lowCMnemoU,
                                     const qal::base::CStringUtf8& highCMnemoL,
                                     const qal::base::CStringUtf8& lowCMnemoL);
    static TEventPtr createSingleBetToPot(std::uint64_t seatIdx, long long funds);
    static TEventPtr createPotToCash(std::uint64_t seatIdx, long long funds, long long extraFunds, std::int32_t action,
                                     bool uncalledBet);
    static TEventPtr createTableMessage(std::uint64_t seatIdx, std::shared_ptr<void> attachment);
    static TEventPtr createCardToWidow(std::uint64_t seatIdx, std::int32_t action);
    static TEventPtr createDealerSelected(std::uint64_t seatIdx);
    static TEventPtr createPause(long long funds);
    static TEventPtr createBetToWinner(std::uint64_t seatIdx, std::int32_t action, long long funds);
    static TEventPtr createHighlightSeat(std::uint64_t seatIdx, std::uint8_t action);
    static TEventPtr createMarkSeat(std::uint64_t seatIdx, std::uint8_t action);
    static TEventPtr createBetToRake(std::uint64_t seatIdx, long long funds);
    static TEventPtr createAnteToPot();
    static TEventPtr createChangeAnte(std::uint64_t seatIdx, long long funds);
    static TEventPtr createPlayerShowCards(std::uint64_t seatIdx, std::int32_t action);
    static TEventPtr createRummyCardToWildJoker();
    static TEventPtr createRummyCardToOpenDeck(std::uint64_t seatIdx, long long funds, std::int32_t extraFunds);
    static TEventPtr createRummyCardFromOpenDeck(std::uint64_t seatIdx, std::int32_t extraFunds);
    static TEventPtr createRummyCardToFinishSlot(std::uint64_t seatIdx, long long funds, std::int32_t extraFunds);
    static TEventPtr createRummyDiscardFinishSlot(std::uint64_t seatIdx);
    static TEventPtr createPotToWinningBet(std::uint64_t seatIdx, long long funds, std::int32_t action);
    static TEventPtr createWinningBetToCash(std::uint64_t seatIdx, long long funds, long long extraFunds);
    static TEventPtr createExtraTimeBank(std::uint64_t seatIdx, std::uint32_t funds);
    static TEventPtr createType34();
    static TEventPtr createInsuranceOffer(std::uint64_t seatIdx, std::int32_t action);
    static TEventPtr createInsuranceDecision(std::uint64_t seatIdx, std::int32_t action, long long funds);
    static TEventPtr createInsuranceFee(std::uint64_t seatIdx, std::int32_t action, long long funds);
    static TEventPtr createInsuranceClaim(std::uint64_t seatIdx, std::int32_t action, long long funds);
    static TEventPtr createInsuranceLostFavor(std::uint64_t seatIdx);
    static TEventPtr createCallbreakBid(std::uint64_t seatIdx, std::int32_t action);
    static TEventPtr createCallbreakPlay(std::uint64_t seatIdx, long long funds, std::int32_t extraFunds);
    static TEventPtr createCallbreakTrickToPlayer(std::uint64_t seatIdx);
    static TEventPtr createBig2Play(std::uint64_t seatIdx, long long funds, std::int32_t extraFunds);
    static TEventPtr createThrowEmoji(std::uint64_t seatIdx, std::int32_t action,
                                      const qal::base::CStringUtf8& textParam);
    static TEventPtr createBombPotStateChanged(std::int32_t action, long long funds);
    static TEventPtr createSeatsShuffled(const std::vector<std::uint64_t>& seatOrder);

    std::int32_t type = kNone;
    std::uint64_t seatIdx = kNoSeat;
    // The player's action, a pot index, a board, a bid ... by type.
    std::int32_t action = 0;
    long long funds = 0;
    long long extraFunds = 0;
    qal::base::CStringUtf8 textParam;
    // Combination mnemonics of the high and low hands, first and second pair.
    qal::base::CStringUtf8 highCMnemoU;
    qal::base::CStringUtf8 lowCMnemoU;
    qal::base::CStringUtf8 highCMnemoL;
    qal::base::CStringUtf8 lowCMnemoL;
    // Further targets merged into this event on the client.
    std::vector<std::uint64_t> seatList;
    qal::base::CStringUtf8 tableMessage;
    // An object of the creator's choosing, shared on copy.
    std::shared_ptr<void> attachment;
};

} // namespace Vivor
