#pragma once

// The names of the prepared variants of a skin image file: for the window's
// aspect class ("bg.16x9.png"), numbered sizes ("bg.2.png") and pixel
// densities ("bg@2x.png"), and whether a skin path is absolute.

#include "base/strings/StringUtf8.h"

#include <vector>

namespace Vivor::gui {

// The path split at its last "." (anywhere in the path; at the end when
// there is none): the part before it, "." when withDot is set, the suffix,
// then the rest from the "." on. bg.png and 16x9 give bg.16x9.png.
qal::base::CStringUtf8 variantFileName(const qal::base::CStringUtf8& path, const qal::base::CStringUtf8& suffix,
                                       bool withDot);
// variantFileName with the decimal number: bg.png and 3 give bg.3.png.
qal::base::CStringUtf8 numberedVariantFileName(const qal::base::CStringUtf8& path, int number, bool withDot = true);

// The variant suffix of a scale mode (1 "13x6" ... 9 "4x3"; "4x3" for any
// other value) and the suffixes tried in order when that variant is missing.
const char* aspectSuffixOfMode(int scaleMode);
std::vector<const char*> aspectFallbackSuffixes(int scaleMode);

// Starts with "/" or a backslash.
bool isAbsoluteSkinPath(const qal::base::CStringUtf8& path);

} // namespace Vivor::gui
