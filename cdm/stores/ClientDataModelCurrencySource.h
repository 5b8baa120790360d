#pragma once

// The data model's answer to the program-wide money helpers: the currency
// record of a money type and the exchange rate between two money types, read
// from the currency and exchange-rate stores. The data model installs it as
// the program's currency source while it lives.

#include "protocol/money/CurrencySource.h"

#include <cstdint>

namespace Vivor {
class CMiniConfig;
}

namespace Vivor::cdm {

class CCurrencies;
class CCurrencyExchangeRates;

class CCClientDataModelCurrencySource : public ICurrencyInfoSource
{
public:
    // The key of the default strings bundle that gives tournament chips their
    // digit-group separator.
    static constexpr const char* kThousandSeparatorKey = "common-format.num-thousand-separator";

    CCClientDataModelCurrencySource(const CCurrencies& currencies, const CCurrencyExchangeRates& rates,
                                    const CMiniConfig& miniConfig);

    // Tournament chips ('T') are never in the store: they get a default record
    // (grouped by the strings bundle's separator when the server asks for it)
    // and are always known. Any other money type is known when the store has it.
    bool currencyInfo(CCurrencyInfo& info, std::int32_t moneyType) const override;
    // The rate between the currencies of the two money types; out untouched
    // when there is none.
    bool exchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t fromMoneyType,
                      std::int32_t toMoneyType) const override;

private:
    const CCurrencies& m_currencies;
    const CCurrencyExchangeRates& m_rates;
    const CMiniConfig& m_miniConfig;
};

} // namespace Vivor::cdm
