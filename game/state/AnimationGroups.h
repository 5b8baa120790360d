#pragma once

// Reading the seatList of a merged animation event: when several seats' events
// of one kind run in parallel, the games store appends the further seats'
// values to the first event's seatList as groups of a fixed size per event
// kind (seat and amount, seat, amount and pot index ...).

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Vivor {

// Calls visit(group) with a pointer to the first value of each group of
// groupSize values, from the start of the list. A step that reads only the
// first `needed` values of a group also takes a shortened last group that
// still holds them; the walk stops at the first group that lacks them.
template <typename TVisit>
void forEachGroup(const std::vector<std::uint64_t>& values, std::size_t groupSize, std::size_t needed,
                  TVisit&& visit)
{
    for (std::size_t start = 0; start + needed <= values.size(); start += groupSize)
        visit(values.data() + start);
}

} // namespace Vivor
