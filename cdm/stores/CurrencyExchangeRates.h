#pragma once

// The exchange rates the lobby server announces, one per ordered pair of
// currency ids. The "CurrencyExchangeRateList" handler fills the store; the
// money queries and the exchange forms read copies. Rates are never removed.

#include "base/strings/StringUtf8.h"
#include "base/system/Mutex.h"
#include "protocol/money/CurrencyExchangeRateInfo.h"

#include <cstdint>
#include <unordered_map>

namespace Vivor::cdm {

// The form in which the store keeps a rate.
class CCurrencyExchangeRateInfoEx : public CCurrencyExchangeRateInfo
{
public:
    CCurrencyExchangeRateInfoEx() = default;
    explicit CCurrencyExchangeRateInfoEx(const CCurrencyExchangeRateInfo& rate) : CCurrencyExchangeRateInfo(rate) {}
};

class CCurrencyExchangeRates
{
public:
    CCurrencyExchangeRates() = default;
    CCurrencyExchangeRates(const CCurrencyExchangeRates&) = delete;
    CCurrencyExchangeRates& operator=(const CCurrencyExchangeRates&) = delete;

    // Stores a copy under (cf, ct), overwriting the rate held for that pair.
    void setExchangeRate(const CCurrencyExchangeRateInfo& rate);

    // Copies the rate from the first currency id to the second into out; false,
    // out untouched, when there is none. A rate from A to B says nothing about
    // B to A.
    bool getExchangeRate(std::uint32_t fromCurrencyId, std::uint32_t toCurrencyId,
                         CCurrencyExchangeRateInfo& out) const;

private:
    using TRatesTo = std::unordered_map<std::uint32_t, CCurrencyExchangeRateInfoEx>;

    mutable qal::base::CRecursiveMutex m_mutex;
    std::unordered_map<std::uint32_t, TRatesTo> m_rates;
};

// The text of a rate for the exchange forms: the scaled rate written with
// "prec" fraction digits ("1.50000"), without the fraction when it is 0
// ("25"), with a 0 whole part when below one ("0.12345"); a precision above
// 18 cannot be applied, so the scaled rate is written as it is.
qal::base::CStringUtf8 formatExchangeRate(const CCurrencyExchangeRateInfo& rate);

} // namespace Vivor::cdm
