#pragma once

// The look-alike fold of texts: upper case, accents dropped, Cyrillic letters
// that look like Latin letters or digits turned into them and punctuation
// turned into spaces, so that two names that merely look alike fold to the
// same text ("ab0$" folds to "ABOS"). Only the code points 0 to 4095 fold;
// higher ones stay as they are.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor {

std::uint32_t foldCodePoint(std::uint32_t codePoint) noexcept;

// Every code point folded. A malformed UTF-8 sequence throws
// qal::base::EUtf8EncodingException.
qal::base::CStringUtf8 foldText(const qal::base::CStringUtf8& text);

} // namespace Vivor
