#pragma once

// What callers pass to the prize computations besides the tournament and the
// prize configuration.

#include <cstdint>

namespace Vivor {

// A ticket limit that limits nothing.
constexpr std::uint32_t kNoTicketLimit = 4294967295u;

struct CPrizeCalcOptions
{
    // Carried for the callers; no computation reads it. The client passes 1.
    std::int32_t mode = 1;
    // Spin prizes: the winner takes 10/12 of the total and places 1 and 2
    // share the rest.
    bool spinThreeWaySplit = false;
};

// A standing a caller may pass to the main prize computation (the client
// passes none); only these three values are read.
struct CPrizeStanding
{
    long long amount = 0;
    std::uint64_t position = 0;
    std::int32_t count = 0;
};

struct CSecondPrizeContext
{
    // Taken off prize2 by the per-place list before the remainder is spread.
    long long reservedAmount = 0;
    // The pool that token counts divide.
    long long poolAmount = 0;
    // The entrant count for the second prize kind 'W'; 0: derived.
    long long entrantsOverride = 0;
};

} // namespace Vivor
