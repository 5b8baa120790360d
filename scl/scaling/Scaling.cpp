#include "scl/scaling/Scaling.h"

#include "config/common/CommonHelpers.h"

#include <algorithm>

namespace Vivor::scl {

CScaling::CScaling(std::int32_t xMode, std::int32_t yMode, std::int32_t widthMode, std::int32_t heightMode)
    : xMode(xMode), yMode(yMode), widthMode(widthMode), heightMode(heightMode)
{
}

void CScaling::addFactor(float from, float factor)
{
    const auto same = std::find_if(m_factors.begin(), m_factors.end(),
                                   [from](const Factor& entry) { return entry.first == from; });
    if (same != m_factors.end())
        same->second = factor;
    else
        m_factors.emplace_back(from, factor);
    std::stable_sort(m_factors.begin(), m_factors.end(),
                     [](const Factor& a, const Factor& b) { return a.first < b.first; });
}

void CScaling::clearFactors()
{
    m_factors.clear();
}

float CScaling::corrected(float value, float ratio) const
{
    // Growing: the entry with the largest from the ratio has reached.
    // Shrinking: the entry with the smallest from the ratio has not passed.
    // A ratio of 1, or no ratio at all (NaN), is left alone.
    if (ratio > 1.0f) {
        for (auto it = m_factors.rbegin(); it != m_factors.rend(); ++it) {
            if (ratio >= it->first)
                return value * it->second;
        }
    } else if (ratio < 1.0f) {
        for (const Factor& entry : m_factors) {
            if (ratio <= entry.first)
                return value * entry.second;
        }
    }
    return value;
}

std::int32_t CScaling::toInt(float value) const
{
    return roundResults ? common::roundToInt(value) : static_cast<std::int32_t>(value);
}

std::int32_t CScaling::scale(std::int32_t value, float ratio) const
{
    return toInt(corrected(static_cast<float>(value) * ratio, ratio));
}

std::int32_t CScaling::scaleOffset(std::int32_t value, std::int32_t delta) const
{
    const float sum = static_cast<float>(value) + static_cast<float>(delta);
    if (value == 0)
        return toInt(sum);
    return toInt(corrected(sum, sum / static_cast<float>(value)));
}

} // namespace Vivor::scl
