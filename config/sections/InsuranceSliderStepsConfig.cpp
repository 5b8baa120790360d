#include "config/sections/InsuranceSliderStepsConfig.h"

#include "base/xml/XmlElem.h"
#include "base/xml/XmlWriter.h"
#include "config/sections/SectionValues.h"

namespace Vivor {

using namespace section_values;
using qal::base::CStringUtf8;
using qal::base::xml::CXmlElem;
using qal::base::xml::CXmlWriter;

CInsuranceSliderStepsConfig::CInsuranceSliderStepsConfig() = default;

void CInsuranceSliderStepsConfig::reset()
{
    m_steps.clear();
}

void CInsuranceSliderStepsConfig::configure(const CXmlElem& element)
{
    std::vector<StepInfo> steps = m_steps;
    for (const CXmlElem& child : element.children("item"))
        steps.push_back({requiredInt64(child, "min"), requiredInt64(child, "max"), requiredInt64(child, "step")});
    m_steps = std::move(steps);
}

void CInsuranceSliderStepsConfig::save(CXmlWriter& writer)
{
    for (const StepInfo& step : m_steps) {
        writer.writeStartElement("item");
        writer.writeAttribute("min", CStringUtf8::fromInt64(step.min));
        writer.writeAttribute("max", CStringUtf8::fromInt64(step.max));
        writer.writeAttribute("step", CStringUtf8::fromInt64(step.step));
        writer.writeEndElement();
    }
}

void CInsuranceSliderStepsConfig::writeElement(CXmlWriter& writer)
{
    writer.writeStartElement("insurance-slider-steps");
    save(writer);
    writer.writeEndElement();
}

std::int64_t CInsuranceSliderStepsConfig::stepFor(std::int64_t amount) const
{
    for (const StepInfo& step : m_steps) {
        if (step.min <= amount && amount <= step.max)
            return step.step;
    }
    return 0;
}

} // namespace Vivor
