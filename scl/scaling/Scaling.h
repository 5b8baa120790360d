#pragma once

// A control's scaling rule: for each of x, y, width and height whether the
// design value is kept, moved by the size difference or grown in proportion,
// with an optional table of correction factors that bends the growth.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Vivor::scl {

class CScaling
{
public:
    enum Mode : std::int32_t { Keep = 0, Offset = 1, Proportional = 2 };

    // (from, factor): at ratios beyond from the value is multiplied by factor.
    using Factor = std::pair<float, float>;

    explicit CScaling(std::int32_t xMode = Keep, std::int32_t yMode = Keep, std::int32_t widthMode = Keep,
                      std::int32_t heightMode = Keep);

    std::int32_t xMode;
    std::int32_t yMode;
    std::int32_t widthMode;
    std::int32_t heightMode;
    // Carried for the owners of the rule; nothing here reads it.
    bool applyToScaled = false;
    // Proportional sizes take the smaller of the two axis ratios.
    bool saveProportions = false;
    // With saveProportions, proportional positions take the smaller ratio too.
    bool scalePositionsOnProportionalResizing = false;
    qal::base::CStringUtf8 templateName;
    // False: results are truncated toward zero; true: rounded, halves away
    // from zero.
    bool roundResults = false;

    // Replaces the factor of an entry with an equal from, else adds one; the
    // table stays sorted by from.
    void addFactor(float from, float factor);
    void clearFactors();
    const std::vector<Factor>& factors() const { return m_factors; }

    // value × ratio, corrected by the table.
    std::int32_t scale(std::int32_t value, float ratio) const;
    // value + delta, corrected by the table at the ratio (value + delta) ÷
    // value. A zero value has no ratio and is not corrected.
    std::int32_t scaleOffset(std::int32_t value, std::int32_t delta) const;

private:
    float corrected(float value, float ratio) const;
    std::int32_t toInt(float value) const;

    std::vector<Factor> m_factors;
};

} // namespace Vivor::scl
