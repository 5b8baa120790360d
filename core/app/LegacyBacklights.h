#pragma once

// The avatar backlights an older client kept in the user settings: entries
// separated by ";", each a player id and a colour separated by ",", both
// unsigned decimal numbers (empty entries and empty fields are skipped). The
// colour's bytes, from the lowest, are red, green, blue and alpha.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Vivor::cc {

struct CLegacyBacklight
{
    std::uint32_t playerId = 0;
    std::uint32_t colour = 0;
};

// The entries of exactly two fields, in order; entries of another number of
// fields are skipped. The list ends at the first field that is not an
// unsigned 32-bit decimal number: what follows it is not read.
std::vector<CLegacyBacklight> readLegacyBacklights(const qal::base::CStringUtf8& text);

// "#" followed, when asked, by the alpha byte, then the red, green and blue
// bytes, each as two upper-case hexadecimal digits.
qal::base::CStringUtf8 colorToHexText(std::uint32_t colour, bool withAlpha);

} // namespace Vivor::cc
