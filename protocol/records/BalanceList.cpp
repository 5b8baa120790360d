#include "protocol/records/BalanceList.h"

#include "protocol/serialization/SharedSerializers.h"

namespace Vivor {

namespace {

const CSerializer<unsigned int>& countSerializer()
{
    return sharedSerializer<CSerializer<unsigned int>>;
}

const CSerializer<char>& codeSerializer()
{
    return sharedSerializer<CSerializer<char>>;
}

const CSerializer<long long>& moneySerializer()
{
    return sharedSerializer<CSerializer<long long>>;
}

} // namespace

void CBalanceList::setBalance(char moneyType, long long amount)
{
    m_balances[moneyType] = amount;
}

void CBalanceList::write(CBinaryOutStream& out) const
{
    countSerializer().writeCount(out, static_cast<unsigned int>(m_balances.size()), 0);
    for (const auto& [moneyType, amount] : m_balances) {
        codeSerializer().write(out, moneyType);
        moneySerializer().write(out, amount);
    }
}

void CBalanceList::read(CBinaryInStream& in)
{
    m_balances.clear();
    unsigned int count = 0;
    countSerializer().readCount(in, count, 0, 0);
    for (unsigned int i = 0; i < count; ++i) {
        char moneyType = 0;
        long long amount = 0;
        codeSerializer().read(in, moneyType);
        moneySerializer().read(in, amount);
        m_balances[moneyType] = amount;
    }
}

std::uint64_t CBalanceList::serializedSize() const
{
    std::uint64_t size = countSerializer().size(static_cast<unsigned int>(m_balances.size()));
    for (const auto& entry : m_balances)
        size += codeSerializer().size(entry.first) + moneySerializer().size(entry.second);
    return size;
}

} // namespace Vivor
