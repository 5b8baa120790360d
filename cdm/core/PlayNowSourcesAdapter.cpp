#include "cdm/core/PlayNowSourcesAdapter.h"

#include "cdm/stores/Currencies.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "protocol/money/FundsConversion.h"

namespace Vivor::cdm {

bool CModelPlayNowSources::useSeparateBalancesForPlayNow() const
{
    return common::CVivorConfiguration::instance().m_useSeparateBalancesForPlayNow;
}

CCurrencyInfo CModelPlayNowSources::getCurrencyInfoByMoneyType(std::int32_t moneyType) const
{
    return m_currencies.getCurrencyInfoByMoneyType(moneyType);
}

std::int32_t CModelPlayNowSources::getMoneyTypeByCurrencyId(std::uint32_t currencyId) const
{
    return m_currencies.getMoneyTypeByCurrencyId(currencyId);
}

std::set<std::int32_t> CModelPlayNowSources::getActiveMoneyTypes() const
{
    return m_currencies.getActiveMoneyTypes();
}

std::uint32_t CModelPlayNowSources::preferredCurrencyId() const
{
    return m_player.getPlayerInfo().preferredCurrencyId;
}

std::int64_t CModelPlayNowSources::getBalanceByMoneyType(std::int32_t moneyType) const
{
    return m_player.getBalanceByMoneyType(moneyType);
}

bool CModelPlayNowSources::convertFunds(std::int64_t amount, std::int32_t fromMoneyType, std::int32_t toMoneyType,
                                        std::int64_t& converted) const
{
    long long out = 0;
    if (!Vivor::convertFunds(amount, fromMoneyType, toMoneyType, false, out))
        return false;
    converted = out;
    return true;
}

} // namespace Vivor::cdm
