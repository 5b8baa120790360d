#pragma once

// The points of a call break game, round by round and seat by seat; the last
// round may be a totals round. Carried by the call break game state and alone
// in the answer to a results request.

#include "base/strings/StringUtf8.h"
#include "protocol/records/CallBreakSeatResult.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vivor {

class CallBreakGameResults : public ISerializable
{
public:
    using SeatResult = CallBreakSeatResult;
    using TRound = std::map<std::uint64_t, SeatResult>;
    using TRounds = std::vector<TRound>;

    // The round count, then per round the entry count and each entry (seat
    // byte, seat result), all counts one byte; last the totals flag.
    void write(CBinaryOutStream& out) const override;
    // Replaces the rounds with those read.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CallBreakGameResults(  [(seatIdx=0 res=CallBreakSeatResult( ...))] aa=0 )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    void addRound(const TRound& round) { rounds.push_back(round); }
    void clear();
    bool isEmpty() const noexcept { return rounds.empty(); }
    bool hasTotals() const noexcept { return aa; }
    // Appends a round holding each seat's pointsX10 summed over every round
    // present (a totals round included); its other fields are 0.
    void appendTotals();

    // The rounds, entry by entry; the totals flag is not compared.
    bool operator==(const CallBreakGameResults& other) const;
    bool operator!=(const CallBreakGameResults& other) const { return !(*this == other); }

    TRounds rounds;
    // The last round is a totals round made by appendTotals.
    bool aa = false;
};

} // namespace Vivor
