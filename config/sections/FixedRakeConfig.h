#pragma once

// The rake parts offered for a number of players and the cap parts offered for
// a low bet when a club owner creates a table with a fixed rake ("fixed-rake").
// Parts are fractions (0.05 is five per cent). Reading replaces the whole
// section; on a failure nothing changes.

#include "base/config/Configurable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CFixedRakeConfig : public qal::base::config::IConfigurable
{
public:
    struct RakeInfo
    {
        std::uint32_t playersMin = 0;
        std::uint32_t playersMax = 0;
        double rakePart = 0.0;
    };

    struct CapInfo
    {
        std::int64_t lowBetMin = 0;
        std::int64_t lowBetMax = 0;
        double capPart = 0.0;
    };

    CFixedRakeConfig();

    void configure(const qal::base::xml::CXmlElem& element) override;
    void reset() override;
    void save(qal::base::xml::CXmlWriter& writer) override;
    // The section inside a "fixed-rake" element.
    void writeElement(qal::base::xml::CXmlWriter& writer);

    // The parts of every entry covering the number, ascending; the default
    // part alone when none does.
    std::vector<double> rakePartsFor(std::uint32_t players) const;
    std::vector<double> capPartsFor(std::int64_t lowBet) const;

    const std::vector<RakeInfo>& rakeEntries() const noexcept { return m_rakeEntries; }
    const std::vector<CapInfo>& capEntries() const noexcept { return m_capEntries; }

private:
    std::vector<RakeInfo> m_rakeEntries;
    std::vector<CapInfo> m_capEntries;
    double m_defaultRakePart = 0.01;
    double m_defaultCapPart = 1.0;
};

} // namespace Vivor
