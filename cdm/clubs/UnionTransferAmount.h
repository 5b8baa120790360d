#pragma once

// The "amount" of unionToClubTransfer: a claim-back of chips from a club is a
// transfer of the negated amount.

#include <cstdint>

namespace Vivor::cdm {

// amount as given, or its two's-complement negation for a claim-back. The
// negation wraps like the 64-bit field does: INT64_MIN stays INT64_MIN.
std::int64_t unionTransferAmount(std::int64_t amount, bool claimBack) noexcept;

} // namespace Vivor::cdm
