#pragma once

// Per range of player counts, the numbers of players the club table creation
// form offers for a table's automatic resumption
// ("club-table-auto-resume-num-players"). Reading replaces the ranges; on a
// failure nothing changes.

#include "base/config/Configurable.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Vivor {

class CClubTableAutoResumeConfig : private qal::base::config::IConfigurable
{
public:
    struct RangeKey
    {
        std::uint64_t from = 0;
        std::uint64_t to = 0;

        bool operator<(const RangeKey& other) const { return from != other.from ? from < other.from : to < other.to; }
        bool operator==(const RangeKey& other) const { return from == other.from && to == other.to; }
    };

    using TResumeValues = std::map<RangeKey, std::vector<std::uint64_t>>;

    CClubTableAutoResumeConfig();

    // A range starting below 2, or ending below its start, throws
    // qal::base::ELogicError.
    void configure(const qal::base::xml::CXmlElem& element) override;
    // Stores the four built-in ranges over those keys; other ranges stay.
    void reset() override;
    void save(qal::base::xml::CXmlWriter& writer) override;
    // The section inside a "club-table-auto-resume-num-players" element.
    void writeElement(qal::base::xml::CXmlWriter& writer);

    const TResumeValues& resumeValues() const noexcept { return m_resumeValues; }

private:
    TResumeValues m_resumeValues;
};

} // namespace Vivor
