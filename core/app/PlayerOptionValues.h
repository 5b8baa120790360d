#pragma once

// The texts of the player's options as the server and the user settings keep
// them: flags, colours and lists of player ids, and the per-player settings
// keys.

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Vivor::cc {

// "PlayerSpecificOptions/<player id>/<key>".
qal::base::CStringUtf8 perPlayerSettingsKey(std::uint32_t playerId, const qal::base::CStringUtf8& key);

// True exactly when the text, without surrounding blanks, is "1".
bool readOptionFlag(const qal::base::CStringUtf8& text);

// A colour's lowest byte is red, then green, blue and alpha. Written as "#"
// and upper-case hexadecimal red, green and blue, with alpha first when
// asked ("#AARRGGBB").
qal::base::CStringUtf8 optionColorText(std::uint32_t color, bool withAlpha);
// Reads the trimmed text: "#RRGGBB" (alpha 255) or "#AARRGGBB"; any other
// text starting with "#" gives 0; a text without "#" is one hexadecimal
// number. Digits that are not hexadecimal throw EConversionException.
std::uint32_t readOptionColor(const qal::base::CStringUtf8& text);

// Ids joined by "," in the order given.
qal::base::CStringUtf8 playerIdListText(const std::vector<std::uint32_t>& playerIds);
// The ids of such a text, empty parts dropped; the reading ends at the first
// part that is not an id.
std::vector<std::uint32_t> readPlayerIdList(const qal::base::CStringUtf8& text);

} // namespace Vivor::cc
