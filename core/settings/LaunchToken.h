#pragma once

// A token that tells a program started by this one that the start is recent:
// the current UTC date-time text, enciphered with the cipher's default texts
// and written in Base64. The clock is the program's time source
// (qal::base::currentTimeString), which tests replace.

#include "base/strings/StringUtf8.h"

namespace Vivor::cc {

// The Base64 token; the plain date-time text when enciphering fails.
qal::base::CStringUtf8 createLaunchToken();

// True for a token made at most 600 seconds ago; a token from the future, or
// one that does not decipher to a date-time text, is not valid. The token is
// replaced by its deciphered text once deciphering has worked.
bool checkLaunchToken(qal::base::CStringUtf8& token);

} // namespace Vivor::cc
