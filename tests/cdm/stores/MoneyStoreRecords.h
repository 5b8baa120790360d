#pragma once

// Currency and exchange-rate records for the money store tests.

#include "protocol/money/CurrencyExchangeRateInfo.h"
#include "protocol/money/CurrencyInfo.h"

#include <cstdint>

namespace Vivor::cdm::test {

inline constexpr std::uint32_t kActive = 0x1;
inline constexpr std::uint32_t kAllowTables = 0x2;
inline constexpr std::uint32_t kAllowTournaments = 0x4;
inline constexpr std::uint32_t kRealMoney = 0x200;
inline constexpr std::uint32_t kPlayMoney = 0x800;
inline constexpr std::uint32_t kDefault = 0x20000;
inline constexpr std::uint32_t kDisplay = 0x100000;

inline CCurrencyInfo currency(std::uint32_t id, std::int32_t moneyType, const char* isoCode, std::uint32_t flags,
                              std::int32_t prec = 2, std::int32_t precShow = 2)
{
    CCurrencyInfo info;
    info.id = id;
    info.mt = moneyType;
    info.isoCode = isoCode;
    info.name = isoCode;
    info.flags = flags;
    info.prec = prec;
    info.precShow = precShow;
    return info;
}

inline CCurrencyExchangeRateInfo exchangeRate(std::uint32_t from, std::uint32_t to, long long er,
                                              std::uint32_t prec = 5)
{
    CCurrencyExchangeRateInfo rate;
    rate.id = from * 100 + to;
    rate.cf = from;
    rate.ct = to;
    rate.er = er;
    rate.prec = prec;
    rate.cdt = "2024-01-02 03:04:05";
    return rate;
}

} // namespace Vivor::cdm::test
