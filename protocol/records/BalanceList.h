#pragma once

// The balances of a club or union by money type: one amount per one-character
// money type code.

#include "protocol/streams/BinaryStream.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace Vivor {

class CBalanceList
{
public:
    using TBalances = std::unordered_map<char, long long>;

    // Inserts the entry when the code is missing, else overwrites its amount.
    void setBalance(char moneyType, long long amount);
    void clear() noexcept { m_balances.clear(); }

    const TBalances& balances() const noexcept { return m_balances; }
    std::size_t size() const noexcept { return m_balances.size(); }
    bool empty() const noexcept { return m_balances.empty(); }

    // A u32 count (at most 10,000), then per entry, in the map's order, the code
    // as one byte and the amount as money.
    void write(CBinaryOutStream& out) const;
    // Empties the list first; a code that occurs twice keeps the amount read last.
    void read(CBinaryInStream& in);
    std::uint64_t serializedSize() const;

    // The same codes with equal amounts, in any order.
    bool operator==(const CBalanceList& other) const { return m_balances == other.m_balances; }
    bool operator!=(const CBalanceList& other) const { return !(*this == other); }

private:
    TBalances m_balances;
};

} // namespace Vivor
