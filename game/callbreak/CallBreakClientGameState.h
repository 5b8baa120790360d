#pragma once

// The game state of a call break table: the base state with the call break
// table state, the results of the rounds played so far, shared prizes, the
// cards suitable for play, the cards of the current trick, the seats' bids and
// the seat that is best in the trick so far. The client stores, copies,
// compares, steps and dumps these members; no window reads them.

#include "base/strings/StringUtf8.h"
#include "game/callbreak/CallBreakGameResults.h"
#include "game/state/ClientGameStateBase.h"
#include "protocol/cards/CardsSet.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor {

class CallBreakClientGameState : public CClientGameStateBase
{
public:
    struct TrickCard
    {
        std::uint64_t seatIdx = 0;
        std::int32_t card = 0;
    };

    // A seat's bid as the server sends it: carried, copied and dumped only.
    struct SeatBid
    {
        std::uint32_t first = 0;
        std::uint32_t second = 0;
        std::int32_t third = 0;
    };

    using TTrick = std::vector<TrickCard>;
    using TBids = std::vector<SeatBid>;

    CallBreakClientGameState();
    explicit CallBreakClientGameState(std::size_t seatCount);
    CallBreakClientGameState(const CallBreakClientGameState&) = default;
    CallBreakClientGameState& operator=(const CallBreakClientGameState&) = default;
    ~CallBreakClientGameState() override;

    std::unique_ptr<CClientGameStateBase> clone() const override;

    // The base part, then the call break members with one-byte counts.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    // "skipBase" reads the call break members only and leaves the base part,
    // its receipt time included, as it was; any other option reads all.
    void readWithOptions(CBinaryInStream& in, const qal::base::CStringUtf8& options) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The base's steps. The target must be a CallBreakClientGameState
    // (std::bad_cast); a state without seats throws std::out_of_range.
    void prepareAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target, bool parallel,
                               bool prepare) override;
    void applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target, bool parallel,
                             bool prepare) override;

    // The virtual comparison looks at the base part only; this one also
    // compares the table state, the results, the shared prizes and the best
    // seat (not the suitable cards, the trick or the bids).
    using CClientGameStateBase::operator==;
    using CClientGameStateBase::operator!=;
    bool operator==(const CallBreakClientGameState& other) const;
    bool operator!=(const CallBreakClientGameState& other) const { return !(*this == other); }

    // The call break table state, separate from the base part's.
    std::int32_t tableState = 0;
    CallBreakGameResults gameResults;
    TAmounts sharedPrizes;
    CCardsSet suitableCards;
    // In play order.
    TTrick currentTrick;
    TBids seatsBids;
    std::uint64_t bestSeatIdxSoFar = kNoSeat;

private:
    // This class's members after the base part, and the log text (see
    // game/state/StateFields.h).
    struct SOwnFields;
};

} // namespace Vivor
