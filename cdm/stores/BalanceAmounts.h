#pragma once

// The amounts in the balance lists of club and union records. A money type is
// a one-byte code carried in a 32-bit integer; a code read off the wire as a
// signed char may arrive sign-extended.

#include "protocol/records/BalanceList.h"

#include <cstdint>

namespace Vivor::cdm {

// The amount of a money type in a balance list; 0 when the list lacks it or
// the value is no one-byte money code.
long long balanceAmount(const CBalanceList& balances, std::int32_t moneyType);
// Changes the amount of a money type the list already holds; never adds one.
void replaceBalanceAmount(CBalanceList& balances, std::int32_t moneyType, long long amount);

} // namespace Vivor::cdm
