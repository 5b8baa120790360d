#include "protocol/money/CurrencySource.h"

#include <atomic>

namespace Vivor {

namespace {

// Read without a lock from the GUI thread and the data model's worker thread.
std::atomic<const ICurrencyInfoSource*> g_currencySource{nullptr};

} // namespace

void setCurrencyInfoSource(const ICurrencyInfoSource* source) noexcept
{
    const ICurrencyInfoSource* none = nullptr;
    g_currencySource.compare_exchange_strong(none, source, std::memory_order_acq_rel);
}

void resetCurrencyInfoSource() noexcept
{
    g_currencySource.store(nullptr, std::memory_order_release);
}

bool resolveCurrencyInfo(CCurrencyInfo& info, std::int32_t moneyType)
{
    const ICurrencyInfoSource* source = g_currencySource.load(std::memory_order_acquire);
    return source != nullptr && source->currencyInfo(info, moneyType);
}

bool resolveExchangeRate(CCurrencyExchangeRateInfo& rate, std::int32_t fromMoneyType, std::int32_t toMoneyType)
{
    const ICurrencyInfoSource* source = g_currencySource.load(std::memory_order_acquire);
    return source != nullptr && source->exchangeRate(rate, fromMoneyType, toMoneyType);
}

} // namespace Vivor
