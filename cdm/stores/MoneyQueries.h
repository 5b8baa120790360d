#pragma once

// The account's money questions the forms ask of the data model: the
// preferred currency, the display currency, the balance texts, conversions of
// balances and buy-ins between currencies, and the no-funds threshold. Each
// answer reads the currency stores, the player store and the configuration,
// each under its own lock, never two locks at once.

#include "base/strings/StringUtf8.h"
#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/money/CurrencyInfo.h"

#include <cstdint>
#include <functional>

namespace Vivor {
class CMiniConfig;
}

namespace Vivor::cdm {

class CCurrencies;
class CCurrencyExchangeRates;
class CMyPlayerStore;

class CMoneyQueries
{
public:
    // The login source of accounts made by the mobile application.
    static constexpr const char* kMobileAppLoginSource = "mobileapp";

    // isAuthorised tells whether a login session is established.
    CMoneyQueries(const CCurrencies& currencies, const CCurrencyExchangeRates& rates, const CMyPlayerStore& player,
                  const CMiniConfig& miniConfig, std::function<bool()> isAuthorised);

    // The account's preferred currency id while logged in and that currency is
    // active; else 0.
    std::uint32_t getPreferredMoneyType() const;
    // Its iso-code; empty without one.
    qal::base::CStringUtf8 preferredCurrencyIsoCode() const;

    // The currency of the display money type, or a copy of fallback when that
    // type is '_' or unknown to the store.
    CCurrencyInfo getDisplayCurrency(std::int32_t displayMoneyType, const CCurrencyInfo& fallback) const;

    // The positive real-money balances, each in its own currency, joined by
    // ", "; without any, the balance of the preferred currency, or 0 in 'R'.
    qal::base::CStringUtf8 getRealMoneyBalanceAsStr() const;

    // The name (or full name) of the preferred currency, or of the only
    // real-money currency holding a positive balance, followed by suffix;
    // fallback when there is no such currency or its name is empty.
    qal::base::CStringUtf8 getRealMoneyTypeGroupName(bool useFullName, bool usePreferred,
                                                     const qal::base::CStringUtf8& suffix,
                                                     const qal::base::CStringUtf8& fallback) const;

    // The balance of the preferred currency, converted to the given currency
    // id (0: unconverted); 0 without a preferred currency or a usable rate.
    std::int64_t balanceInCurrency(std::uint32_t currencyId) const;

    // amount (minor units of fromCurrency) x rate, rounded half up, then moved
    // to the precision of toCurrency; 0 for a rate precision above 18.
    std::int64_t convertAmount(std::int64_t amount, std::uint32_t fromCurrency, std::uint32_t toCurrency,
                               const CCurrencyExchangeRateInfo& rate) const;

    // Whether paying amount1 + amount2 in the money type needs the preferred
    // currency converted, and at which rate (copied into out): false when the
    // money type's currency is unknown or preferred, when the balance in it
    // covers the amounts, or when no rate leads from the preferred currency.
    bool getConversionRate(std::int32_t moneyType, std::int64_t amount1, std::int64_t amount2,
                           CCurrencyExchangeRateInfo& out) const;
    // A table's buy-in: one amount.
    bool getConversionRate(std::int32_t moneyType, std::int64_t amount, CCurrencyExchangeRateInfo& out) const;

    // The factor below which a player's funds count as none at a game: 1 for a
    // game the record exempts (a non-zero exemption value or bit 0 of its flag
    // byte) and for the open-face and Chinese families, else the currency's.
    std::int64_t noFundsThresholdFactor(std::uint8_t recordFlags, std::uint32_t recordValue, std::int32_t moneyType,
                                        std::int32_t gameParametersCode) const;

    // False for a logged-in account of the mobile application while the
    // configuration hides real money from such accounts, and while not logged
    // in or without an account name under that configuration.
    bool isNotMobileAppLogin() const;

    // displayName when the server asks for display names and there is one.
    qal::base::CStringUtf8 chooseDisplayName(const qal::base::CStringUtf8& name,
                                             const qal::base::CStringUtf8& displayName) const;

private:
    std::uint32_t accountPreferredCurrencyId() const;

    const CCurrencies& m_currencies;
    const CCurrencyExchangeRates& m_rates;
    const CMyPlayerStore& m_player;
    const CMiniConfig& m_miniConfig;
    std::function<bool()> m_isAuthorised;
};

} // namespace Vivor::cdm
