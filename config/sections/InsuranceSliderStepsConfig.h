#pragma once

// The step of the insurance amount slider for ranges of amounts
// ("insurance-slider-steps"). Reading appends the document's ranges to those
// the section holds; on a failure nothing changes.

#include "base/config/Configurable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CInsuranceSliderStepsConfig : public qal::base::config::IConfigurable
{
public:
    struct StepInfo
    {
        std::int64_t min = 0;
        std::int64_t max = 0;
        std::int64_t step = 0;
    };

    CInsuranceSliderStepsConfig();

    void configure(const qal::base::xml::CXmlElem& element) override;
    void reset() override;
    void save(qal::base::xml::CXmlWriter& writer) override;
    // The section inside an "insurance-slider-steps" element.
    void writeElement(qal::base::xml::CXmlWriter& writer);

    // The step of the first range holding the amount; 0 when none does.
    std::int64_t stepFor(std::int64_t amount) const;

    const std::vector<StepInfo>& steps() const noexcept { return m_steps; }

private:
    std::vector<StepInfo> m_steps;
};

} // namespace Vivor
