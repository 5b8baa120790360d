#include "cdm/stores/MoneyQueries.h"

#include "cdm/stores/Currencies.h"
#include "cdm/stores/CurrencyExchangeRates.h"
#include "cdm/stores/MyPlayerStore.h"
#include "config/common/VivorConfiguration.h"
#include "config/mini/MiniConfig.h"
#include "protocol/money/FundsText.h"
#include "protocol/money/MoneyTypes.h"

#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace Vivor::cdm {

namespace {

qal::base::CStringUtf8 balanceText(std::int64_t amount, std::int32_t moneyType)
{
    return formatFunds(amount, moneyType, true, true, false, kNoMoneyType);
}

// Game families whose scoring makes every amount count.
bool hasNoFundsThreshold(std::int32_t gameParametersCode)
{
    return gameParametersCode > 0 && gameParametersCode < 128 &&
           std::strchr("FILMNU", static_cast<char>(gameParametersCode)) != nullptr;
}

} // namespace

CMoneyQueries::CMoneyQueries(const CCurrencies& currencies, const CCurrencyExchangeRates& rates,
                             const CMyPlayerStore& player, const CMiniConfig& miniConfig,
                             std::function<bool()> isAuthorised)
    : m_currencies(currencies),
      m_rates(rates),
      m_player(player),
      m_miniConfig(miniConfig),
      m_isAuthorised(std::move(isAuthorised))
{
}

std::uint32_t CMoneyQueries::getPreferredMoneyType() const
{
    if (!m_isAuthorised())
        return 0;
    const std::uint32_t currencyId = accountPreferredCurrencyId();
    if (currencyId == 0)
        return 0;
    const CCurrencyInfo currency = m_currencies.getCurrencyInfo(currencyId);
    return (currency.flags & CCurrencies::kActiveFlag) != 0 ? currencyId : 0;
}

qal::base::CStringUtf8 CMoneyQueries::preferredCurrencyIsoCode() const
{
    const std::uint32_t currencyId = getPreferredMoneyType();
    return currencyId != 0 ? m_currencies.getIsoCode(currencyId) : qal::base::CStringUtf8();
}

CCurrencyInfo CMoneyQueries::getDisplayCurrency(std::int32_t displayMoneyType, const CCurrencyInfo& fallback) const
{
    if (displayMoneyType != kNoMoneyType) {
        CCurrencyInfo currency = m_currencies.getCurrencyInfoByMoneyType(displayMoneyType);
        if (currency.id != 0)
            return currency;
    }
    return fallback;
}

qal::base::CStringUtf8 CMoneyQueries::getRealMoneyBalanceAsStr() const
{
    qal::base::CStringUtf8 text;
    if (!common::CVivorConfiguration::instance().m_showBalanceInPreferredCurrency) {
        for (const std::int32_t moneyType : m_currencies.getMoneyTypes()) {
            if (!m_currencies.isRealMoneyType(moneyType))
                continue;
            const std::int64_t balance = m_player.getBalanceByMoneyType(moneyType);
            if (balance <= 0)
                continue;
            if (!text.empty())
                text += ", ";
            text += balanceText(balance, moneyType);
        }
    }
    if (text.empty()) {
        const std::uint32_t currencyId = accountPreferredCurrencyId();
        if (currencyId != 0) {
            const std::int32_t moneyType = m_currencies.getMoneyTypeByCurrencyId(currencyId);
            text = balanceText(m_player.getBalanceByMoneyType(moneyType), moneyType);
        } else {
            text = balanceText(0, 'R');
        }
    }
    return text;
}

qal::base::CStringUtf8 CMoneyQueries::getRealMoneyTypeGroupName(bool useFullName, bool usePreferred,
                                                                const qal::base::CStringUtf8& suffix,
                                                                const qal::base::CStringUtf8& fallback) const
{
    std::uint32_t currencyId = 0;
    if (usePreferred) {
        currencyId = getPreferredMoneyType();
    } else {
        std::vector<std::uint32_t> funded;
        for (const std::int32_t moneyType : m_currencies.getMoneyTypes()) {
            const CCurrencyInfo currency = m_currencies.getCurrencyInfoByMoneyType(moneyType);
            if (currency.id != 0 && (currency.flags & CCurrencies::kRealMoneyFlag) != 0 &&
                m_player.getBalanceByMoneyType(moneyType) > 0)
                funded.push_back(currency.id);
        }
        if (funded.size() == 1)
            currencyId = funded.front();
    }
    if (currencyId == 0)
        return fallback;

    const CCurrencyInfo currency = m_currencies.getCurrencyInfo(currencyId);
    qal::base::CStringUtf8 name = useFullName ? currency.fullName : currency.name;
    if (name.empty())
        return fallback;
    name += suffix;
    return name;
}

std::int64_t CMoneyQueries::balanceInCurrency(std::uint32_t currencyId) const
{
    const std::uint32_t preferredId = accountPreferredCurrencyId();
    if (preferredId == 0)
        return 0;
    const std::int64_t balance = m_player.getBalanceByMoneyType(m_currencies.getMoneyTypeByCurrencyId(preferredId));
    if (currencyId == 0 || currencyId == preferredId)
        return balance;

    CCurrencyExchangeRateInfo rate;
    if (!m_rates.getExchangeRate(preferredId, currencyId, rate) || rate.prec > static_cast<std::uint32_t>(kMaxPrecision))
        return 0;
    return convertAmount(balance, preferredId, currencyId, rate);
}

std::int64_t CMoneyQueries::convertAmount(std::int64_t amount, std::uint32_t fromCurrency, std::uint32_t toCurrency,
                                          const CCurrencyExchangeRateInfo& rate) const
{
    if (rate.prec > static_cast<std::uint32_t>(kMaxPrecision))
        return 0;
    const long double scaled = static_cast<long double>(amount) * static_cast<long double>(rate.er) /
                               static_cast<long double>(powerOfTen(rate.prec));
    const auto converted = static_cast<std::int64_t>(std::floor(scaled + 0.5L));

    const std::int32_t fromPrecision = m_currencies.getCurrencyInfo(fromCurrency).prec;
    const std::int32_t toPrecision = m_currencies.getCurrencyInfo(toCurrency).prec;
    if (fromPrecision < toPrecision)
        return converted * powerOfTen(toPrecision - fromPrecision);
    return converted / powerOfTen(fromPrecision - toPrecision);
}

bool CMoneyQueries::getConversionRate(std::int32_t moneyType, std::int64_t amount1, std::int64_t amount2,
                                      CCurrencyExchangeRateInfo& out) const
{
    const std::uint32_t tableCurrencyId = m_currencies.getCurrencyIdByMoneyType(moneyType);
    const std::uint32_t preferredId = accountPreferredCurrencyId();
    if (tableCurrencyId == 0 || preferredId == 0 || tableCurrencyId == preferredId)
        return false;
    if (m_player.getBalanceByMoneyType(moneyType) >= amount1 + amount2)
        return false;
    return m_rates.getExchangeRate(preferredId, tableCurrencyId, out);
}

bool CMoneyQueries::getConversionRate(std::int32_t moneyType, std::int64_t amount,
                                      CCurrencyExchangeRateInfo& out) const
{
    return getConversionRate(moneyType, amount, 0, out);
}

std::int64_t CMoneyQueries::noFundsThresholdFactor(std::uint8_t recordFlags, std::uint32_t recordValue,
                                                   std::int32_t moneyType, std::int32_t gameParametersCode) const
{
    if (recordValue != 0 || (recordFlags & 0x1) != 0 || hasNoFundsThreshold(gameParametersCode))
        return 1;
    return m_currencies.getNoFundsThresholdFactor(moneyType);
}

bool CMoneyQueries::isNotMobileAppLogin() const
{
    if (!common::CVivorConfiguration::instance().m_checkBonusCodeToHideRealMoney)
        return true;
    if (!m_isAuthorised())
        return false;
    const CMyPlayerInfo info = m_player.getPlayerInfo();
    if (info.nickName.empty())
        return false;
    return info.bonusCode != kMobileAppLoginSource;
}

qal::base::CStringUtf8 CMoneyQueries::chooseDisplayName(const qal::base::CStringUtf8& name,
                                                        const qal::base::CStringUtf8& displayName) const
{
    if (!displayName.empty() && m_miniConfig.option(&CMiniConfigOptions::m_UseDisplayNameInsteadOfNickInClient))
        return displayName;
    return name;
}

std::uint32_t CMoneyQueries::accountPreferredCurrencyId() const
{
    return m_player.getPlayerInfo().preferredCurrencyId;
}

} // namespace Vivor::cdm
