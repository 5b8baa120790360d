#pragma once

// The choice of the user-interface language from a wanted language (the
// stored setting or the system's first preferred language).

#include "base/strings/StringUtf8.h"
#include "core/app/IDefaultStrings.h"

#include <vector>

namespace Vivor::cc {

// The language code to give the default strings bundle. The wanted text is
// trimmed, cut to two characters and lower-cased, then matched against the
// list (a listed code in any case; "en" matches the empty code, "ka" the code
// "ge"); without a match the current code is kept. "en" means English (the
// empty code), and a code the list does not hold becomes the list's first.
qal::base::CStringUtf8 chooseLanguageCode(const qal::base::CStringUtf8& wanted,
                                          const std::vector<CLanguageEntry>& languages,
                                          const qal::base::CStringUtf8& currentCode);

} // namespace Vivor::cc
