#pragma once

// Cash stakes of one named variant of poker tables (other than Chinese poker):
// which buy-in range, in big blinds, applies at which pot type and big blind.
// The first entry covering a query answers; further covering entries are a
// configuration fault that is logged; with no covering entry the section's
// default rates answer.

#include "base/config/Configurable.h"
#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor {

class CTableCashConfig : public qal::base::config::IConfigurable
{
public:
    struct CashEntry
    {
        int potType = 'F';
        std::int64_t bbFrom = 0;
        std::int64_t bbTo = 0;
        double minRate = 0.0;
        double maxRate = -1.0;
        double suggestRate = 0.0;
    };

    CTableCashConfig();

    // Replaces the whole content by the element's; on an exception nothing changes.
    void configure(const qal::base::xml::CXmlElem& element) override;
    void reset() override;
    void save(qal::base::xml::CXmlWriter& writer) override;

    // (minimum rate, maximum rate) for a table of that pot type and big blind.
    std::pair<double, double> findRates(int potType, std::int64_t bigBlind) const;
    double findSuggestRate(int potType, std::int64_t bigBlind) const;

    const qal::base::CStringUtf8& name() const noexcept { return m_name; }
    const std::vector<CashEntry>& entries() const noexcept { return m_entries; }
    double defaultMinRate() const noexcept { return m_defaultMinRate; }
    double defaultMaxRate() const noexcept { return m_defaultMaxRate; }
    double defaultSuggestRate() const noexcept { return m_defaultSuggestRate; }

private:
    const CashEntry* findEntry(int potType, std::int64_t bigBlind) const;

    double m_defaultMinRate = 10.0;
    double m_defaultMaxRate = -1.0;
    double m_defaultSuggestRate = 10.0;
    std::vector<CashEntry> m_entries;
    qal::base::CStringUtf8 m_name;
};

} // namespace Vivor
