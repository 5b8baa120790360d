#pragma once

// The two money type codes with a meaning of their own to the money helpers.

#include <cstdint>

namespace Vivor {

// No money type, or an unknown one; as a conversion target: no conversion.
constexpr std::int32_t kNoMoneyType = '_';
// Tournament chips: never converted, no minor units.
constexpr std::int32_t kTournamentMoneyType = 'T';

} // namespace Vivor
