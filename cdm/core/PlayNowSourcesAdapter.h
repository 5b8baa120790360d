#pragma once

// What the play-now texts read of the model: the build configuration's
// balance switch, the currency store, the account and the exchange rates.

#include "cdm/search/PlayNowParameters.h"

namespace Vivor::cdm {

class CCurrencies;
class CMyPlayerStore;

class CModelPlayNowSources : public IPlayNowSources
{
public:
    CModelPlayNowSources(const CCurrencies& currencies, const CMyPlayerStore& player)
        : m_currencies(currencies), m_player(player)
    {
    }

    bool useSeparateBalancesForPlayNow() const override;
    CCurrencyInfo getCurrencyInfoByMoneyType(std::int32_t moneyType) const override;
    std::int32_t getMoneyTypeByCurrencyId(std::uint32_t currencyId) const override;
    std::set<std::int32_t> getActiveMoneyTypes() const override;
    std::uint32_t preferredCurrencyId() const override;
    std::int64_t getBalanceByMoneyType(std::int32_t moneyType) const override;
    // Through the program's currency source, that is the model's exchange rates.
    bool convertFunds(std::int64_t amount, std::int32_t fromMoneyType, std::int32_t toMoneyType,
                      std::int64_t& converted) const override;

private:
    const CCurrencies& m_currencies;
    const CMyPlayerStore& m_player;
};

} // namespace Vivor::cdm
