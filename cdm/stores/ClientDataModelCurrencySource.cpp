#include "cdm/stores/ClientDataModelCurrencySource.h"

#include "cdm/stores/Currencies.h"
#include "cdm/stores/CurrencyExchangeRates.h"
#include "config/mini/MiniConfig.h"
#include "game/text/StringBundle.h"
#include "protocol/money/MoneyTypes.h"

namespace Vivor::cdm {

CCClientDataModelCurrencySource::CCClientDataModelCurrencySource(const CCurrencies& currencies,
                                                                 const CCurrencyExchangeRates& rates,
                                                                 const CMiniConfig& miniConfig)
    : m_currencies(currencies), m_rates(rates), m_miniConfig(miniConfig)
{
}

bool CCClientDataModelCurrencySource::currencyInfo(CCurrencyInfo& info, std::int32_t moneyType) const
{
    if (moneyType == kTournamentMoneyType) {
        info = CCurrencyInfo();
        info.mt = kTournamentMoneyType;
        if (m_miniConfig.option(&CMiniConfigOptions::m_UseTournamentDigitGroupSeparator)) {
            info.digitGroupSep = defaultStringBundle().getText(kThousandSeparatorKey);
            info.digitGroupType = 'A';
        }
        return true;
    }
    info = m_currencies.getCurrencyInfoByMoneyType(moneyType);
    return info.id != 0;
}

bool CCClientDataModelCurrencySource::exchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t fromMoneyType,
                                                   std::int32_t toMoneyType) const
{
    const std::uint32_t fromId = m_currencies.getCurrencyIdByMoneyType(fromMoneyType);
    const std::uint32_t toId = m_currencies.getCurrencyIdByMoneyType(toMoneyType);
    return m_rates.getExchangeRate(fromId, toId, rate);
}

} // namespace Vivor::cdm
