#include "cdm/stores/BalanceAmounts.h"

namespace Vivor::cdm {

namespace {

bool toMoneyCode(std::int32_t moneyType, char& code)
{
    if (moneyType < -128 || moneyType > 255)
        return false;
    code = static_cast<char>(moneyType);
    return true;
}

} // namespace

long long balanceAmount(const CBalanceList& balances, std::int32_t moneyType)
{
    char code = 0;
    if (!toMoneyCode(moneyType, code))
        return 0;
    const auto found = balances.balances().find(code);
    return found == balances.balances().end() ? 0 : found->second;
}

void replaceBalanceAmount(CBalanceList& balances, std::int32_t moneyType, long long amount)
{
    char code = 0;
    if (toMoneyCode(moneyType, code) && balances.balances().count(code) != 0)
        balances.setBalance(code, amount);
}

} // namespace Vivor::cdm
