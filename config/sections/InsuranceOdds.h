#pragma once

// The odds insurance pays for a number of outs, per game type and per
// all-in-or-fold flag ("insurance-odds"). Odds are kept in single precision:
// a value read from text is rounded to the nearest 32-bit float, and saving
// writes six significant digits. Reading replaces the tables; on a failure
// nothing changes.

#include "base/config/Configurable.h"

#include <cstdint>
#include <map>

namespace Vivor {

class CInsuranceOdds : public qal::base::config::IConfigurable
{
public:
    struct OddsKey
    {
        std::int32_t gameType = 0;
        bool allinOrFold = false;

        bool operator<(const OddsKey& other) const
        {
            return gameType != other.gameType ? gameType < other.gameType : allinOrFold < other.allinOrFold;
        }
    };

    // Number of outs to odds.
    using TOddsTable = std::map<std::uint32_t, double>;
    using TOdds = std::map<OddsKey, TOddsTable>;

    CInsuranceOdds();

    // An unknown game type key throws qal::base::ELogicError
    // "Unknown game type '<key>' in odds".
    void configure(const qal::base::xml::CXmlElem& element) override;
    void reset() override;
    void save(qal::base::xml::CXmlWriter& writer) override;
    // The section inside an "insurance-odds" element.
    void writeElement(qal::base::xml::CXmlWriter& writer);

    // True when the key has a table, even an empty one.
    bool hasOdds(std::int32_t gameType, bool allinOrFold) const;
    // The odds of the greatest number of outs from 1 to the given number that
    // the key's table holds; -1.0 when there is none.
    double odds(std::int32_t gameType, std::uint32_t outs, bool allinOrFold) const;
    void setOdds(std::int32_t gameType, bool allinOrFold, const TOddsTable& table);

    const TOdds& allOdds() const noexcept { return m_odds; }

private:
    TOdds m_odds;
};

} // namespace Vivor
