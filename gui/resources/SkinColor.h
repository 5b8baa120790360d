#pragma once

// Colours as skins write them: "#RRGGBB" (opaque) or "#AARRGGBB", turned
// into the control library's colour values (0xAABBGGRR, red in the low byte).

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::gui {

// "#" and six or eight hexadecimal digits; any other text gives 0.
std::uint32_t colorFromText(const qal::base::CStringUtf8& text);
// The text without surrounding white space: empty gives opaque black
// 0xff000000, anything else colorFromText.
std::uint32_t parseColor(const qal::base::CStringUtf8& text);

} // namespace Vivor::gui
