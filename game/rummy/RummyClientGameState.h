#pragma once

// The game state of a rummy table (points, deals and pool rummy): the base
// state with the rummy phase, the wild joker, the open deck (discard pile),
// the finish slot and the seat that finished, the deal's place in its batch,
// the results of the batch's finished deals, shared prizes and the seat texts
// kept from the batch's start.

#include "base/strings/StringUtf8.h"
#include "game/rummy/RummyHandResults.h"
#include "game/state/ClientGameStateBase.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace Vivor {

class CRummyClientGameState : public CClientGameStateBase
{
public:
    // Rummy phases (tableState) as the client uses them.
    enum EPhase : std::int32_t {
        kWaitingForPlayers = 0,
        kPlaying = 2,
        // finishSeat has finished; the players declare.
        kDeclaring = 3,
        kShowingResults = 4,
        kPauseBeforeDeal = 5,
        kDealing = 6,
    };

    // One card of the open deck and the seat that put it there.
    struct OpenDeckCard
    {
        std::int32_t card = -1;
        std::uint64_t seatIdx = kNoSeat;
    };

    using TOpenDeck = std::deque<OpenDeckCard>;
    using THandResults = std::vector<CRummyHandResults>;
    using TSeatTexts = std::map<std::uint64_t, qal::base::CStringUtf8>;

    CRummyClientGameState();
    explicit CRummyClientGameState(std::size_t seatCount);
    CRummyClientGameState(const CRummyClientGameState&) = default;
    CRummyClientGameState& operator=(const CRummyClientGameState&) = default;
    ~CRummyClientGameState() override;

    std::unique_ptr<CClientGameStateBase> clone() const override;

    // The base part, then the rummy members with one-byte counts.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    // "skipBase" reads the rummy members only and leaves the base part, its
    // receipt time included, as it was; any other option reads all.
    void readWithOptions(CBinaryInStream& in, const qal::base::CStringUtf8& options) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The base's steps, except: a card to a player is dealt in the first half
    // while the table deals; the open deck and the finish slot take the
    // target's cards. The target must be a CRummyClientGameState
    // (std::bad_cast); a state without seats, or a target without the event's
    // seat for the open-deck and finish-slot events, throws std::out_of_range.
    void prepareAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target, bool parallel,
                               bool prepare) override;
    void applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target, bool parallel,
                             bool prepare) override;

    void clearOpenDeck() { openDeck.clear(); }

    // The virtual comparison looks at the base part only; this one also
    // compares every rummy member.
    using CClientGameStateBase::operator==;
    using CClientGameStateBase::operator!=;
    bool operator==(const CRummyClientGameState& other) const;
    bool operator!=(const CRummyClientGameState& other) const { return !(*this == other); }

    // The rummy phase, separate from the base part's table state.
    std::int32_t tableState = kWaitingForPlayers;
    std::int32_t wildJoker = -1;
    std::int32_t finishSlot = -1;
    std::uint64_t finishSeat = kNoSeat;
    TOpenDeck openDeck;
    std::uint64_t batchHandNumber = 0;
    std::uint64_t batchHandCount = 0;
    // The current deal's result is the one whose handNumber is batchHandNumber.
    THandResults handResults;
    TAmounts sharedPrizes;
    // The text the batch score board shows for each seat.
    TSeatTexts seatsAtBatchStart;

private:
    // This class's members after the base part, and the log text (see
    // game/state/StateFields.h).
    struct SOwnFields;
    // The seat's cards become those of the target's seat.
    void takeTargetSeatCards(std::size_t seat, const CRummyClientGameState& target);
};

} // namespace Vivor
