#pragma once

// Qt texts take a single "&" as a mnemonic mark; these keep ampersands as
// text.

#include "base/strings/StringUtf8.h"

namespace Vivor::scl {

// Every "&" with no "&" directly before or after it is doubled; pairs and
// longer runs stay as they are.
qal::base::CStringUtf8 escapeAmpersands(const qal::base::CStringUtf8& text);
// The text without its first "&" (unchanged when it has none).
qal::base::CStringUtf8 removeFirstAmpersand(const qal::base::CStringUtf8& text);

} // namespace Vivor::scl
