#pragma once

// The points and money of one Big2 hand per seat, as the Big2 game state
// carries them for each hand of a batch.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <map>

namespace Vivor {

class CBig2HandResults : public ISerializable
{
public:
    struct SeatResult
    {
        std::int32_t score = 0;
        long long funds = 0;

        bool operator==(const SeatResult& other) const { return score == other.score && funds == other.funds; }
        bool operator!=(const SeatResult& other) const { return !(*this == other); }
    };

    using TSeatResults = std::map<std::uint64_t, SeatResult>;

    explicit CBig2HandResults(std::int32_t handNumber = 0);

    // handNumber as one unsigned byte, a one-byte entry count, then per entry
    // the seat byte, the score in 16 bits and the funds as money.
    void write(CBinaryOutStream& out) const override;
    // Entries read are added to those present; a seat read again is replaced.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CBig2HandResults( handNumber=1, [seat=0, score=-3, funds=-150] )".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The seat's entry; score 0 and funds 0 for a seat without one.
    SeatResult seatResult(std::uint64_t seat) const;
    void setSeatResult(std::uint64_t seat, std::int32_t score, long long funds);

    bool operator==(const CBig2HandResults& other) const
    {
        return handNumber == other.handNumber && seatResults == other.seatResults;
    }
    bool operator!=(const CBig2HandResults& other) const { return !(*this == other); }

    std::int32_t handNumber = 0;
    TSeatResults seatResults;
};

} // namespace Vivor
