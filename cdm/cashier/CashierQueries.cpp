// The answers of the money stores: each comes from the money queries over the
// currencies, the exchange rates and the account, each store taken under its
// own lock.

#include "cdm/cashier/CashierRequests.h"

#include "cdm/stores/MoneyQueries.h"
#include "protocol/records/TableInfoPermanent.h"
#include "protocol/records/TournamentInfo.h"

namespace Vivor::cdm {

using qal::base::CStringUtf8;

std::uint32_t CCashierRequests::getPreferredMoneyType() const
{
    return m_moneyQueries.getPreferredMoneyType();
}

CStringUtf8 CCashierRequests::preferredCurrencyIsoCode() const
{
    return m_moneyQueries.preferredCurrencyIsoCode();
}

CCurrencyInfo CCashierRequests::getDisplayCurrency(const CCurrencyInfo& fallback)
{
    return m_moneyQueries.getDisplayCurrency(getDisplayMoneyType(), fallback);
}

CStringUtf8 CCashierRequests::getRealMoneyBalanceAsStr() const
{
    return m_moneyQueries.getRealMoneyBalanceAsStr();
}

CStringUtf8 CCashierRequests::getRealMoneyTypeGroupName(bool useFullName, bool usePreferred, const CStringUtf8& suffix,
                                                        const CStringUtf8& fallback) const
{
    return m_moneyQueries.getRealMoneyTypeGroupName(useFullName, usePreferred, suffix, fallback);
}

std::int64_t CCashierRequests::balanceInCurrency(std::uint32_t currencyId) const
{
    return m_moneyQueries.balanceInCurrency(currencyId);
}

std::int64_t CCashierRequests::convertAmount(std::int64_t amount, std::uint32_t fromCurrency,
                                             std::uint32_t toCurrency, const CCurrencyExchangeRateInfo& rate) const
{
    return m_moneyQueries.convertAmount(amount, fromCurrency, toCurrency, rate);
}

bool CCashierRequests::getConversionRate(std::int32_t moneyType, std::int64_t amount1, std::int64_t amount2,
                                         CCurrencyExchangeRateInfo& out) const
{
    return m_moneyQueries.getConversionRate(moneyType, amount1, amount2, out);
}

bool CCashierRequests::getConversionRate(const CTournamentInfo& tournament, CCurrencyExchangeRateInfo& out) const
{
    return m_moneyQueries.getConversionRate(tournament.MT, tournament.buyIn, tournament.entryFee, out);
}

bool CCashierRequests::getConversionRate(const CTableInfoPermanent& table, std::int64_t amount,
                                         CCurrencyExchangeRateInfo& out) const
{
    return m_moneyQueries.getConversionRate(table.MT, amount, out);
}

std::int64_t CCashierRequests::noFundsThresholdFactor(std::uint8_t recordFlags, std::uint32_t recordValue,
                                                      std::int32_t moneyType, std::int32_t gameType) const
{
    return m_moneyQueries.noFundsThresholdFactor(recordFlags, recordValue, moneyType, gameType);
}

bool CCashierRequests::isNotMobileAppLogin() const
{
    return m_moneyQueries.isNotMobileAppLogin();
}

CStringUtf8 CCashierRequests::chooseDisplayName(const CStringUtf8& name, const CStringUtf8& displayName) const
{
    return m_moneyQueries.chooseDisplayName(name, displayName);
}

} // namespace Vivor::cdm
