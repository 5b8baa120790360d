#include "protocol/money/BalanceListDump.h"

#include "protocol/money/FundsText.h"
#include "protocol/money/MoneyTypes.h"
#include "protocol/text/ValueKeys.h"

namespace Vivor {

using qal::base::CStringUtf8;

CStringUtf8 balanceListDump(const char* label, const CBalanceList& list)
{
    CStringUtf8 text(std::size_t(256));
    text.append(label);
    text.append(CStringUtf8::fromUInt64(list.size()));
    if (!list.empty())
        text.append("\n");
    std::uint64_t index = 0;
    for (const auto& [moneyType, amount] : list.balances()) {
        text.append("[");
        text.append(CStringUtf8::fromUInt64(index++));
        text.append("] (");
        text.append(valueKey(converters::kMoneyType, moneyType));
        text.append(", ");
        text.append(formatFunds(amount, moneyType, true, true, false, kNoMoneyType));
        text.append(")\n");
    }
    return text;
}

} // namespace Vivor
