#pragma once

// An offer to run the rest of the board twice: the favourite, the pot, the
// time to decide, the outs and every seat's chance.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CRunItTwiceOffer : public ISerializable
{
public:
    // One seat in the pot with its chance to win as the server sends it.
    struct SeatChance
    {
        SeatChance() = default;
        SeatChance(std::uint64_t seatIdx, float winChance, std::uint64_t outsCount) noexcept
            : idx(seatIdx), win(winChance), outs(outsCount)
        {
        }

        bool operator==(const SeatChance& other) const noexcept
        {
            return idx == other.idx && win == other.win && outs == other.outs;
        }
        bool operator!=(const SeatChance& other) const noexcept { return !(*this == other); }

        std::uint64_t idx = 0;
        float win = 0.0f;
        std::uint64_t outs = 0;
    };

    static constexpr std::uint64_t kNoSeat = 255;

    CRunItTwiceOffer() = default;
    // An offer without timeout and seats.
    CRunItTwiceOffer(std::uint64_t favSeat, long long potAmount, std::vector<std::int32_t> outCards);

    // favSeatIdx as one byte, pot as money, timeout as varuint32, the outs and
    // the seats; the same at every version.
    void write(CBinaryOutStream& out) const override;
    // Lists are resized to their counts and filled in order.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "RunItTwiceOffer( favSeatIdx=.., pot=.., timeout=.., outs=.., seats=[...]".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CRunItTwiceOffer& other) const;
    bool operator!=(const CRunItTwiceOffer& other) const { return !(*this == other); }

    std::uint64_t favSeatIdx = kNoSeat;
    long long pot = 0;
    // Seconds the favourite has to decide.
    std::uint32_t timeout = 0;
    // Card codes.
    std::vector<std::int32_t> outs;
    std::vector<SeatChance> seats;
};

} // namespace Vivor
