#pragma once

// One insurance bought in a finished hand: who bought it on which pot, what it
// cost and what it paid out.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CInsuranceHistoryInfo : public ISerializable
{
public:
    // plId u32; plEntryIdx and potIdx one byte each; pot, bet, fee, minFee,
    // subFee and claim as money; outs and selOuts one byte each; odds f64;
    // round one byte; retainFavor flag. The same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CInsuranceHistoryInfo( plId=.., ..., retainFavor=0".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t plId = 0;
    std::uint64_t plEntryIdx = 0;
    std::uint64_t potIdx = 0;
    long long pot = 0;
    long long bet = 0;
    long long fee = 0;
    long long minFee = 0;
    long long subFee = 0;
    long long claim = 0;
    std::uint64_t outs = 0;
    // Outs the player selected.
    std::uint64_t selOuts = 0;
    double odds = 0.0;
    // The round of the hand in which the insurance was bought.
    std::uint32_t round = 0;
    bool retainFavor = false;
};

} // namespace Vivor
