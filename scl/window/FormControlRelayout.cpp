#include "scl/window/FormControlRelayout.h"

#include "scl/fonts/Font.h"

#include <algorithm>

namespace Vivor::scl {

namespace {

bool isProportional(std::int32_t mode)
{
    return mode == CScaling::Proportional;
}

} // namespace

void scaleFont(CFont& font, const CScaling& rule, const CScaler& scaler)
{
    if (!isProportional(rule.heightMode))
        return;
    double factor = scaler.heightRatio();
    if (rule.saveProportions)
        factor = std::min(factor, scaler.widthRatio());
    double size = font.designSize() * factor;
    if (font.designSize() > 0 && size <= 0)
        size = 1;
    if (size != font.size())
        font.setSize(size);
}

} // namespace Vivor::scl
