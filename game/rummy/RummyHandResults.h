#pragma once

// The outcome of one rummy deal: its number within the batch, the deal's wild
// joker and, per seat, the points, the money result and the outcome. The rummy
// game state carries one per finished deal of the batch; the results panel and
// the batch score board read them.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <map>

namespace Vivor {

// The protocol version from which the deal's wild joker travels.
constexpr std::uint32_t kRummyResultsWildJokerSinceVersion = 368;

class CRummyHandResults : public ISerializable
{
public:
    // Outcome codes of a seat.
    enum EOutcome : std::int32_t {
        kWon = 0,
        kLost = 1,
        kInitialDrop = 2,
        kWrongDeclaration = 3,
        kMiddleDrop = 4,
        // Shown as lost in deals rummy.
        kDrop = 5,
        // Also the outcome of a seat without an entry.
        kStillPlaying = 7,
    };

    struct SeatResult
    {
        std::int32_t score = 0;
        // The number the batch score board shows for the seat and deal.
        std::int32_t won = 0;
        long long funds = 0;
        std::int32_t type = kStillPlaying;
        // The seat is out of the batch.
        bool lostBatch = false;

        bool operator==(const SeatResult& other) const;
        bool operator!=(const SeatResult& other) const { return !(*this == other); }
    };

    using TSeatResults = std::map<std::uint64_t, SeatResult>;

    CRummyHandResults() = default;
    CRummyHandResults(std::int32_t handNumber, std::int32_t wildJoker);

    // handNumber as one unsigned byte, the wild joker as a signed byte from
    // version 368, then the entries behind a one-byte count: seat byte, won
    // and score as 16 bits each, funds as money, type byte, lostBatch.
    void write(CBinaryOutStream& out) const override;
    // Replaces the entries with those read; below version 368 the wild joker
    // becomes -1.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CRummyHandResults( handNumber=1, wildJoker=7h, [seat=0, type=0, score=0,
    // won=80, funds=50, lostBatch=0] )"; no wild joker below version 368.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The seat's entry, or the default entry (type 7) for a seat without one.
    SeatResult seatResult(std::uint64_t seat) const;
    // Creates the entry when needed; lostBatch becomes false.
    void setSeatResult(std::uint64_t seat, std::int32_t score, std::int32_t won, long long funds, std::int32_t type);

    bool operator==(const CRummyHandResults& other) const;
    bool operator!=(const CRummyHandResults& other) const { return !(*this == other); }

    std::int32_t handNumber = 0;
    std::int32_t wildJoker = -1;
    TSeatResults seatResults;
};

} // namespace Vivor
