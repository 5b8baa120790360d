#include "cdm/stores/CurrencyExchangeRates.h"

#include "protocol/money/CurrencyInfo.h"
#include "protocol/money/MoneyText.h"

namespace Vivor::cdm {

void CCurrencyExchangeRates::setExchangeRate(const CCurrencyExchangeRateInfo& rate)
{
    qal::base::CMutexLock lock(m_mutex.native());
    CCurrencyExchangeRateInfo& stored = m_rates[rate.cf][rate.ct];
    stored = rate;
}

bool CCurrencyExchangeRates::getExchangeRate(std::uint32_t fromCurrencyId, std::uint32_t toCurrencyId,
                                             CCurrencyExchangeRateInfo& out) const
{
    qal::base::CMutexLock lock(m_mutex.native());
    const auto from = m_rates.find(fromCurrencyId);
    if (from == m_rates.end())
        return false;
    const auto to = from->second.find(toCurrencyId);
    if (to == from->second.end())
        return false;
    out = to->second;
    return true;
}

qal::base::CStringUtf8 formatExchangeRate(const CCurrencyExchangeRateInfo& rate)
{
    if (rate.prec > static_cast<std::uint32_t>(kMaxPrecision))
        return qal::base::CStringUtf8::fromInt64(rate.er);
    CCurrencyInfo currency;
    currency.prec = static_cast<std::int32_t>(rate.prec);
    currency.precShow = static_cast<std::int32_t>(rate.prec);
    return formatMoneyText(currency, rate.er, false, true, false, qal::base::CStringUtf8());
}

} // namespace Vivor::cdm
