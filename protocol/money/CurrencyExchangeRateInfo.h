#pragma once

// One exchange rate between two currencies: one unit of the currency converted
// from is worth er / 10^prec units of the currency converted to.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>

namespace Vivor {

class CCurrencyExchangeRateInfo : public ISerializable
{
public:
    // id, cf, ct as u32, mtf and mtt as one signed byte each, er as money, cdt,
    // prec as u32; the same at every version.
    void write(CBinaryOutStream& out) const override;
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    std::uint32_t id = 0;
    // Currency ids converted from and to.
    std::uint32_t cf = 0;
    std::uint32_t ct = 0;
    // Money type codes converted from and to.
    std::int32_t mtf = '_';
    std::int32_t mtt = '_';
    // The rate scaled by 10^prec: 100000 at precision 5 is 1.0.
    long long er = 100000;
    qal::base::CStringUtf8 cdt;
    std::uint32_t prec = 5;
};

} // namespace Vivor
