#pragma once

// Texts of window positions and sizes for log lines: "(x, y)" and
// "(width, height)".

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor::cc {

qal::base::CStringUtf8 pointText(std::int32_t x, std::int32_t y);
qal::base::CStringUtf8 sizeText(std::int32_t width, std::int32_t height);

} // namespace Vivor::cc
