#pragma once

// Cash stakes counted in units of a unit cost (Chinese poker, rummy): which
// range of units a buy-in may take at which unit cost. The first entry
// covering a unit cost answers; further covering entries are logged; with no
// covering entry the section's default units answer. The Chinese and rummy
// sections differ only in their default minimum and their log text.

#include "base/config/Configurable.h"
#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor {

class CUnitsCashConfig : public qal::base::config::IConfigurable
{
public:
    struct CashEntry
    {
        std::int64_t unitCostFrom = 0;
        std::int64_t unitCostTo = 0;
        double minUnits = 0.0;
        double maxUnits = -1.0;
    };

    // Replaces the whole content by the element's; on an exception nothing changes.
    void configure(const qal::base::xml::CXmlElem& element) override;
    void reset() override;
    void save(qal::base::xml::CXmlWriter& writer) override;

    // (minimum units, maximum units) at that unit cost.
    std::pair<double, double> findUnits(std::int64_t unitCost) const;

    const qal::base::CStringUtf8& name() const noexcept { return m_name; }
    const std::vector<CashEntry>& entries() const noexcept { return m_entries; }
    double defaultMinUnits() const noexcept { return m_defaultMinUnits; }
    double defaultMaxUnits() const noexcept { return m_defaultMaxUnits; }

protected:
    CUnitsCashConfig(double builtInMinUnits, const char* secondEntryMessage);

private:
    double m_builtInMinUnits;
    const char* m_secondEntryMessage;

    double m_defaultMinUnits = 0.0;
    double m_defaultMaxUnits = -1.0;
    std::vector<CashEntry> m_entries;
    qal::base::CStringUtf8 m_name;
};

class CChineseTableCashConfig : public CUnitsCashConfig
{
public:
    CChineseTableCashConfig();
};

class CRummyTableCashConfig : public CUnitsCashConfig
{
public:
    CRummyTableCashConfig();
};

} // namespace Vivor
