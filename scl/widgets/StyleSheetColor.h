#pragma once

// A colour value of the library (0xAABBGGRR) as style-sheet text.

#include <QString>

#include <cstdint>

namespace Vivor::scl {

// "rgba( r, g, b, a )" with the alpha as a fraction of 255 in the C format
// "%0.13g" (255 gives "1", 0 gives "0"), or "rgb( r, g, b )" without it.
QString colorStyleText(std::uint32_t color, bool withAlpha = true);

} // namespace Vivor::scl
