#pragma once

// The program-wide currency source: where the money helpers find the currency
// record of a money type and the exchange rate between two. The client data
// model installs its own when it is built and removes it when it is destroyed;
// without one, amounts are shown as plain numbers and never converted.

#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/money/CurrencyInfo.h"

#include <cstdint>

namespace Vivor {

class ICurrencyInfoSource
{
public:
    virtual ~ICurrencyInfoSource() = default;
    // Fills the record of the money type; true when the type is known.
    virtual bool currencyInfo(CCurrencyInfo& info, std::int32_t moneyType) const = 0;
    // Fills the rate from the first money type to the second; true when known.
    virtual bool exchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t fromMoneyType,
                              std::int32_t toMoneyType) const = 0;
};

// Installs the source unless one is installed already (the first one stays).
// The source is not owned and must stay alive until it is reset.
void setCurrencyInfoSource(const ICurrencyInfoSource* source) noexcept;
void resetCurrencyInfoSource() noexcept;

// The installed source's answers; false when none is installed.
bool resolveCurrencyInfo(CCurrencyInfo& info, std::int32_t moneyType);
bool resolveExchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t fromMoneyType, std::int32_t toMoneyType);

} // namespace Vivor
