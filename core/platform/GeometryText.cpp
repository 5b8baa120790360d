#include "core/platform/GeometryText.h"

#include "base/format/FormatText.h"

namespace Vivor::cc {

qal::base::CStringUtf8 pointText(std::int32_t x, std::int32_t y)
{
    return qal::base::formatText("(%1, %2)", x, y);
}

qal::base::CStringUtf8 sizeText(std::int32_t width, std::int32_t height)
{
    return qal::base::formatText("(%1, %2)", width, height);
}

} // namespace Vivor::cc
