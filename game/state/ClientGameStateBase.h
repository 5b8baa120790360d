#pragma once

// The running game of one table as the client knows it: ids, game type and
// blinds, the seats with their players, stacks, bets and cards, the desk, who
// deals and who acts, what the client's own seat may do, the move and pause
// timers, the per-seat rakes and the betting limits of the acting seat.
//
// A state is a value. The games store keeps the received state of each game,
// steps copies of the previously shown state towards it with the animation
// steps (prepareAnimationEvent, then applyAnimationEvent, per event) and hands
// copies to the table windows. Each game family derives its own state from
// this class and adds its members and steps.

#include "base/strings/StringUtf8.h"
#include "game/state/Desk.h"
#include "protocol/records/ClientSeat.h"
#include "protocol/serialization/Serializable.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace Vivor {

class CAnimationEvent;

// The protocol versions from which the state's later fields travel.
constexpr std::uint32_t kStateBlindsSinceVersion = 358;
constexpr std::uint32_t kStateSecSitOutSinceVersion = 274;
constexpr std::uint32_t kStateFastFoldTableSinceVersion = 284;
constexpr std::uint32_t kStateSecFromStartSinceVersion = 297;
constexpr std::uint32_t kStateSeatTimeBankSinceVersion = 385;

class CClientGameStateBase : public ISerializable
{
public:
    // A seat index that names no seat (dealer, acting seat, client seat).
    static constexpr std::uint64_t kNoSeat = 255;
    // The read option under which a derived state reads only its own members,
    // the base part having been read elsewhere (the game replay does so).
    static constexpr const char* kSkipBaseOption = "skipBase";

    // Bits of flags that every state knows.
    enum EFlag : std::uint32_t {
        kFlagA = 0x4,
        // While set the table window shows every seat's combinations and win chances.
        kShowAllCombinations = 0x8,
        kFlagJ = 0x20,
    };

    using TSeats = std::vector<CClientSeat>;
    using TActions = std::set<std::int32_t>;
    using TAmounts = std::vector<long long>;

    CClientGameStateBase();
    // seatCount default seats; the game type is left 0.
    explicit CClientGameStateBase(std::size_t seatCount);
    CClientGameStateBase(const CClientGameStateBase&) = default;
    CClientGameStateBase& operator=(const CClientGameStateBase&) = default;
    ~CClientGameStateBase() override;

    // Every member except the five betting-limit amounts.
    void assignBase(const CClientGameStateBase& other);
    // A new copy of the most derived class.
    virtual std::unique_ptr<CClientGameStateBase> clone() const;

    // One-byte counts for seats, available actions and seat rakes; later
    // fields gated by the versions above.
    void write(CBinaryOutStream& out) const override;
    // Seats are read in place (the list takes the count read); the receipt
    // time is stamped at the end.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The animation steps that every game shares. The target is the state the
    // events lead to; it is read, never changed, and must have at least the
    // seats the event names. parallel: events of several seats were merged
    // into the event's seatList. prepare: true for the first half of an event.
    virtual void prepareAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target,
                                       bool parallel, bool prepare);
    // Throws std::out_of_range on a state without seats, whatever the event.
    virtual void applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target,
                                     bool parallel, bool prepare);

    // The desk's pot becomes 0; rakes stay.
    virtual void clearPots();

    // Compares what travels, except secSitOut, fastFoldRealTableId and
    // secFromStart; the betting limits are compared.
    virtual bool equals(const CClientGameStateBase& other) const;
    virtual bool operator==(const CClientGameStateBase& other) const { return equals(other); }
    bool operator!=(const CClientGameStateBase& other) const { return !(*this == other); }

    // Seat queries.
    std::size_t takenSeatCount() const;
    // kNoSeat when no seat holds the player.
    std::uint64_t seatIndexOfPlayer(std::uint32_t playerId) const;
    // Seats in the hand.
    std::size_t flaggedSeatCount() const;
    // Every seat in the hand holds exactly one pocket card (true for none).
    bool flaggedSeatsHaveOneCard() const;
    long long maxTakenSeatStack() const;
    long long minTakenSeatStack() const;
    // Seats marked all in, or in the hand with a stack below the amount.
    std::size_t allInSeatCount(long long amount) const;
    // The fewest pocket cards among seats in the hand and not folded; 0 for none.
    std::size_t minInHandCardCount() const;
    std::size_t sharePrizeReadySeatCount() const;
    std::optional<long long> seatRake(std::uint64_t seatIndex) const;
    std::optional<long long> seatRakeOf(const CClientSeat& seat) const;

    // Mutators.
    void resetActiveSeat();
    void resetClientSeat();
    void switchToTimeBank();
    void clearSeatCards();
    void clearSeatBets();
    void clearTableState() { tableState = 0; }
    void setActiveIdx(std::uint64_t index) { activeIdx = index; }
    void setClientIdx(std::uint64_t index) { clientIdx = index; }
    void setTableState(std::int32_t state) { tableState = state; }
    void setGameId(std::uint32_t id) { gameId = id; }

    // The betting limits of the acting seat, for the states that carry them:
    // written and read only when the stream's version reaches sinceVersion
    // (read sets them to 0 otherwise).
    void writeBetLimits(CBinaryOutStream& out, std::uint32_t sinceVersion) const;
    void readBetLimits(CBinaryInStream& in, std::uint32_t sinceVersion);
    std::uint64_t betLimitsSize() const;
    // "callFunds=...   minRaiseFunds=...   maxRaiseFunds=...   stepFunds=...   maxBet=...\n".
    qal::base::CStringUtf8 betLimitsText() const;

    // Pieces of the dumps that the family states share (see StateFields.h).
    // Each ends with a line feed.
    qal::base::CStringUtf8 seatLinesText(std::uint32_t version) const;
    qal::base::CStringUtf8 availableActionsText() const;
    // "Seat rakes [ " and each rake as money text followed by " ", "]" and a
    // line feed; empty when there are no seat rakes.
    qal::base::CStringUtf8 seatRakesText() const;

    std::int32_t tableState = 0;
    std::int32_t gameType = 'H';
    std::int32_t potType = 'F';
    long long SB = 0;
    long long BB = 0;
    long long ante = 0;
    TSeats seats;
    CDesk desk;
    TActions availableActions;
    std::uint64_t dealerIdx = kNoSeat;
    std::uint64_t activeIdx = kNoSeat;
    std::uint64_t clientIdx = kNoSeat;
    std::uint64_t playerEntryIdx = 0;
    std::uint32_t gameId = 0;
    std::uint32_t tableId = 0;
    std::uint32_t tournId = 0;
    std::uint32_t tournLevel = 0;
    std::uint32_t roundN = 0;
    std::int32_t tablePauseType = 'N';
    std::int32_t pausedSec = -1;
    std::uint32_t secPerMove = 0;
    std::uint32_t secRemains = 0;
    std::uint32_t secTimeBank = 0;
    std::uint32_t secSitOut = 0;
    std::uint32_t secSeatTimeBank = 0;
    // Money taken off the seats in the first half of an event and not yet in
    // the pot. Never travels, compared or dumped.
    long long pendingPotFunds = 0;
    // The message of a table-message event between its two halves.
    qal::base::CStringUtf8 tableMessage;
    TAmounts seatRakes;
    std::uint32_t flags = 0;
    std::uint32_t fastFoldRealTableId = 0;
    double secFromStart = 0.0;
    long long callFunds = 0;
    long long minRaiseFunds = 0;
    long long maxRaiseFunds = 0;
    long long stepFunds = 0;
    long long maxBet = 0;
    // The current time text of the last read.
    qal::base::CStringUtf8 receiptTime;

private:
    // The state's field list (see FieldTransfer.h).
    struct SFields;

protected:
    // The event's seat when it names one, else seat 0.
    std::size_t eventSeat(const CAnimationEvent& event) const noexcept;

private:
    // The widow removal of a card-to-widow event.
    void removeWidowCards(const CAnimationEvent& event, std::size_t seat, bool parallel);
    // The next card of the target seat, or a face-down card.
    void dealCardToSeat(std::size_t seat, const CClientGameStateBase& target);
    // The next card of the target's board, or a face-down card.
    void dealCardToBoard(bool secondBoard, const CClientGameStateBase& target);
};

} // namespace Vivor
