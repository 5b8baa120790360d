#pragma once

// Cash stakes of one named variant of teen patti tables: by pot type (pot
// limit or no limit only) and boot, the buy-in rates and the limits of blinds,
// chaal and pot. The first covering entry answers, otherwise the defaults.

#include "base/config/Configurable.h"
#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CTeenPattiCashConfig : public qal::base::config::IConfigurable
{
public:
    struct Rates
    {
        double minRate = 0.0;
        double maxRate = -1.0;
        std::uint32_t maxBlinds = 0;
        std::uint32_t maxChaalRate = 0;
        std::uint32_t maxPotRate = 0;
        int potType = 0;
    };

    struct CashEntry
    {
        Rates rates;
        std::int64_t bootFrom = 0;
        std::int64_t bootTo = 0;
    };

    CTeenPattiCashConfig();

    // Replaces the whole content by the element's; on an exception nothing
    // changes. A pot type other than pot limit or no limit throws
    // qal::base::ELogicError "TeenPattiCashConfig. Unsupported pot type <text>".
    void configure(const qal::base::xml::CXmlElem& element) override;
    void reset() override;
    // Without entries an example entry is written as a comment.
    void save(qal::base::xml::CXmlWriter& writer) override;

    Rates findRates(int potType, std::int64_t boot) const;

    const qal::base::CStringUtf8& name() const noexcept { return m_name; }
    const Rates& defaults() const noexcept { return m_defaults; }
    const std::vector<CashEntry>& entries() const noexcept { return m_entries; }

private:
    Rates m_defaults;
    std::vector<CashEntry> m_entries;
    qal::base::CStringUtf8 m_name;
};

} // namespace Vivor
