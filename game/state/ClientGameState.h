#pragma once

// The game state of a poker table, every poker variant including Chinese and
// open-face Chinese poker: the base state with the pots, the blind seats, the
// texts of the winning combinations, the Chinese-poker results and batch
// position, the mixed-game batch position, the lowest card of a short deck
// and the bomb pot. It also carries the acting seat's betting limits.

#include "base/strings/StringUtf8.h"
#include "game/combinations/Combination.h"
#include "game/state/ClientGameStateBase.h"
#include "protocol/records/ChineseHandResults.h"
#include "protocol/records/ChineseP2PResult.h"
#include "protocol/records/ChinesePlayerHandResults.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vivor {

// The protocol version from which the bomb pot travels.
constexpr std::uint32_t kStateBombPotSinceVersion = 390;

class CClientGameState : public CClientGameStateBase
{
public:
    // Bits of flags that the poker state adds.
    enum EPokerFlag : std::uint32_t {
        // A second board is in play.
        kSecondBoard = 0x1,
        // The server's; carried only.
        kFlagL = 0x2,
    };

    // The player action of an arrangement of Chinese-poker rows.
    static constexpr std::int32_t kChinesePlayAction = 21;

    CClientGameState();
    // seatCount default seats and one empty pot.
    explicit CClientGameState(std::size_t seatCount);
    CClientGameState(const CClientGameState&) = default;
    CClientGameState& operator=(const CClientGameState&) = default;
    ~CClientGameState() override;

    std::unique_ptr<CClientGameStateBase> clone() const override;

    // The base part, then this class's members; the bomb pot from version 390.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    // "skipBase" reads this class's members only; any other option reads all.
    void readWithOptions(CBinaryInStream& in, const qal::base::CStringUtf8& options) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The base's steps, then those that move the money, keep the pots in step
    // with the target's, run the second board and lay out Chinese-poker rows.
    // The target must be a CClientGameState (std::bad_cast otherwise); a state
    // without seats throws std::out_of_range.
    void prepareAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target, bool parallel,
                               bool prepare) override;
    void applyAnimationEvent(const CAnimationEvent& event, const CClientGameStateBase& target, bool parallel,
                             bool prepare) override;

    // The desk's pot and every pot become 0; the number of pots stays.
    void clearPots() override;

    bool equals(const CClientGameStateBase& other) const override;

    void addPot(long long amount);
    // Does nothing for an index past the pots.
    void setPot(std::size_t index, long long amount);
    // What the acting seat's bet reaches when it calls; 0 when no seat acts.
    long long callLevel() const;
    // The largest positive bet of a taken seat; 0 when none.
    long long maxTakenSeatBet() const;

    // The name of a seat's combination: in Chinese poker highCName holds one
    // line per seat, each of three tab-separated row names.
    qal::base::CStringUtf8 highCombinationName(std::uint64_t seat, std::size_t row) const;
    qal::base::CStringUtf8 highCombinationName(std::size_t row) const;
    qal::base::CStringUtf8 highCombinationName(const CClientSeat& seat, std::size_t row) const;

    // The seat's high combination rebuilt from its code in highCMnemo, which
    // is laid out like highCName. When the lines do not match the seats: the
    // empty hold'em combination. A row code that cannot be rebuilt throws
    // (qal::base::ELogicError); a whole line that cannot gives the empty
    // hold'em combination.
    CCombination highCombination(std::uint64_t seat, std::size_t row) const;
    CCombination highCombination(std::size_t row) const;
    CCombination highCombination(const CClientSeat& seat, std::size_t row) const;

    // Chinese-poker results. The index forms throw std::out_of_range for an
    // index that names no seat.
    // The points the first seat won from the second (a loss is negative).
    CChineseP2PResult chineseP2PResultBetween(const CClientSeat& seat, const CClientSeat& opponent) const;
    CChineseP2PResult chineseP2PResultBetween(std::size_t seat, std::size_t opponent) const;
    // The seat's points against all opponents, in the result's points.
    CChineseP2PResult chineseP2PTotalOf(const CClientSeat& seat) const;
    CChineseP2PResult chineseP2PTotalOf(std::size_t seat) const;
    // The seat's row results; three empty rows when the server sent none.
    CChinesePlayerHandResults chinesePlayerHandResultsOf(const CClientSeat& seat) const;
    CChinesePlayerHandResults chinesePlayerHandResultsOf(std::size_t seat) const;
    // The rows a results table of the batch shows.
    std::size_t chineseHandRowCount() const;
    // One hand's points, or for a negative hand number the batch's totals.
    CChineseHandResults chineseHandResultsOf(std::int32_t handNumber) const;

    TAmounts sidePots;
    std::uint64_t SBIdx = kNoSeat;
    std::uint64_t BBIdx = kNoSeat;
    qal::base::CStringUtf8 highCName;
    qal::base::CStringUtf8 lowCName;
    qal::base::CStringUtf8 highCMnemo;
    qal::base::CStringUtf8 lowCMnemo;
    std::vector<CChineseP2PResult> chineseP2PResults;
    std::vector<CChinesePlayerHandResults> chinesePlayerHandResults;
    std::vector<CChineseHandResults> chineseHandResults;
    std::uint64_t chineseBatchHandCount = 0;
    std::uint64_t chineseBatchHandNumber = 0;
    std::uint64_t mixedBatchHandCount = 0;
    std::uint64_t mixedBatchHandNumber = 0;
    // The lowest card of a short deck; 0 a full deck.
    std::int32_t lowerCard = 0;
    std::uint32_t bombPotState = 0;
    long long bombPotAnte = 0;

private:
    // This class's members after the base part, and the log text (see
    // game/state/StateFields.h).
    struct SOwnFields;

    // Steps of the money and board events.
    void layOutChineseRows(std::size_t seat, const CClientGameState& target);
    void updateSecondBoard(const CClientGameState& target, bool seed);
    void collectBets();
    void collectSingleBet(std::size_t seat, const CClientGameState& target);
    void collectAntes();
    void putPendingIntoPot();
    // Brings the pot of an index in step with the target's and takes the
    // amount off the desk's pot; an index that cannot travel is refused.
    void takePot(const CAnimationEvent& event, std::uint64_t potIndex, long long funds,
                 const CClientGameState& target);
    void refillBoards(const CClientGameState& target);
};

} // namespace Vivor
