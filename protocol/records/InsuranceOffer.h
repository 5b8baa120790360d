#pragma once

// An insurance offer to the favourite of a pot: the pot, the favourite's bet,
// the time to decide, the outs that would beat the favourite and every seat's
// chance. The insurance panels compute the amounts they propose from it.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CInsuranceOffer : public ISerializable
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

    // Offer types: an offer read from a peer older than the type has kNoType.
    static constexpr std::uint32_t kNoType = 0;
    static constexpr std::uint32_t kFullOffer = 1;
    // Only the favourite's seat, the pot and the timeout travel.
    static constexpr std::uint32_t kShortOffer = 2;
    static constexpr std::uint64_t kNoSeat = 255;

    CInsuranceOffer() = default;
    // A full offer without bet, timeout and seats.
    CInsuranceOffer(std::uint64_t favSeat, std::uint64_t potIndex, long long potAmount,
                    std::vector<std::int32_t> outCards, long long turnAmount, double potPart);
    // A short offer.
    CInsuranceOffer(std::uint64_t favSeat, long long potAmount);

    // From version 354 the type as one byte, then the layout it names: the full
    // one for type 1 (and always before 354, without the type), the short one
    // for type 2, nothing more for any other type.
    void write(CBinaryOutStream& out) const override;
    // Reads the same layout and overwrites the members it carries; a stream
    // older than 354 gives type 0.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "InsuranceOffer( type=.., ..., outs=As;Kd, seats=[( idx=.., win=.., outs=..) ]";
    // the same at every version.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    // The insurance amounts. Each quotient is rounded by roundAmount(true, x):
    // the integer part, plus one when the fraction is above 0.1.
    static long long roundAmount(bool roundUp, double value);
    // The amount that covers the turn: with all outs chosen turn / odds, else
    // (restOdds + 1) * turn / odds / restOdds, restOdds being the odds of the
    // outs not chosen.
    long long turnCoverAmount(bool allOuts, double odds, double restOdds) const;
    // The smaller of pot * maxPotPart - turn and pot / odds.
    long long maxAmount(double odds) const;
    // bet / odds.
    long long secureAmount(double odds) const;
    // 0 with all outs chosen, else (amount + turn) / odds.
    long long coverAmount(bool allOuts, long long amount, double odds) const;

    bool operator==(const CInsuranceOffer& other) const;
    bool operator!=(const CInsuranceOffer& other) const { return !(*this == other); }

    std::uint32_t type = kNoType;
    std::uint64_t favSeatIdx = kNoSeat;
    std::uint64_t potIdx = 0;
    long long pot = 0;
    long long bet = 0;
    // Seconds the favourite has to decide.
    std::uint32_t timeout = 0;
    long long turn = 0;
    // Share of the pot that caps the insurance.
    double maxPotPart = 0.0;
    // Card codes.
    std::vector<std::int32_t> outs;
    std::vector<SeatChance> seats;
};

} // namespace Vivor
