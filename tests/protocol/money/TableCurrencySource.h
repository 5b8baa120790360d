#pragma once

// A currency source over fixed tables, for tests that install one.

#include "protocol/money/CurrencySource.h"

#include <map>
#include <utility>
#include <vector>

namespace testsupport {

using Vivor::CCurrencyExchangeRateInfo;
using Vivor::CCurrencyInfo;

class CTableCurrencySource : public Vivor::ICurrencyInfoSource
{
public:
    bool currencyInfo(CCurrencyInfo& info, std::int32_t moneyType) const override
    {
        const auto found = m_currencies.find(moneyType);
        if (found == m_currencies.end())
            return false;
        info = found->second;
        return true;
    }

    bool exchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t fromMoneyType,
                      std::int32_t toMoneyType) const override
    {
        m_rateQueries.emplace_back(fromMoneyType, toMoneyType);
        const auto found = m_rates.find({fromMoneyType, toMoneyType});
        if (found == m_rates.end())
            return false;
        rate = found->second;
        return true;
    }

    void addCurrency(std::int32_t moneyType, int prec, const char* format = "%1")
    {
        CCurrencyInfo info;
        info.mt = moneyType;
        info.prec = prec;
        info.precShow = prec;
        info.format = format;
        info.digitGroupSep = ",";
        info.digitGroupType = 'A';
        m_currencies[moneyType] = info;
    }

    void addRate(std::int32_t from, std::int32_t to, long long er, std::uint32_t prec = 5)
    {
        CCurrencyExchangeRateInfo rate;
        rate.mtf = from;
        rate.mtt = to;
        rate.er = er;
        rate.prec = prec;
        m_rates[{from, to}] = rate;
    }

    mutable std::vector<std::pair<std::int32_t, std::int32_t>> m_rateQueries;

private:
    std::map<std::int32_t, CCurrencyInfo> m_currencies;
    std::map<std::pair<std::int32_t, std::int32_t>, CCurrencyExchangeRateInfo> m_rates;
};

// Installs a source for its lifetime.
class CScopedCurrencySource
{
public:
    explicit CScopedCurrencySource(const Vivor::ICurrencyInfoSource& source) { Vivor::setCurrencyInfoSource(&source); }
    ~CScopedCurrencySource() { Vivor::resetCurrencyInfoSource(); }
    CScopedCurrencySource(const CScopedCurrencySource&) = delete;
    CScopedCurrencySource& operator=(const CScopedCurrencySource&) = delete;
};

} // namespace testsupport
