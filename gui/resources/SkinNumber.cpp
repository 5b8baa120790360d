#include "gui/resources/SkinNumber.h"

#include <cstdlib>
#include <limits>

namespace Vivor::gui {

std::int32_t leadingSkinInt(const qal::base::CStringUtf8& text)
{
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace Vivor::gui
