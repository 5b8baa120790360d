#pragma once

// The buy-in rate of all-in-or-fold tables by pot type and big blind: the
// first covering entry answers, further covering entries are logged, the
// default rate answers otherwise.

#include "base/config/Configurable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CAllinOrFoldTableCashConfig : public qal::base::config::IConfigurable
{
public:
    struct CashEntry
    {
        int potType = 'F';
        std::int64_t bbFrom = 0;
        std::int64_t bbTo = 0;
        double rate = 0.0;
    };

    CAllinOrFoldTableCashConfig();

    // Replaces the whole content by the element's; on an exception nothing changes.
    void configure(const qal::base::xml::CXmlElem& element) override;
    void reset() override;
    void save(qal::base::xml::CXmlWriter& writer) override;

    double findRate(int potType, std::int64_t bigBlind) const;

    double defaultRate() const noexcept { return m_defaultRate; }
    const std::vector<CashEntry>& entries() const noexcept { return m_entries; }

private:
    double m_defaultRate = 10.0;
    std::vector<CashEntry> m_entries;
};

} // namespace Vivor
