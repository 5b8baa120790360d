#include "cdm/clubs/UnionTransferAmount.h"

namespace Vivor::cdm {

std::int64_t unionTransferAmount(std::int64_t amount, bool claimBack) noexcept
{
    if (!claimBack)
        return amount;
    // Negated in unsigned arithmetic, where wrapping is defined; -INT64_MIN
    // in signed arithmetic would overflow.
    return static_cast<std::int64_t>(std::uint64_t{0} - static_cast<std::uint64_t>(amount));
}

} // namespace Vivor::cdm
