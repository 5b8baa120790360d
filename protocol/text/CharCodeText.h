#pragma once

// Log text of a one-character code received from a peer (money type, group
// type, state letters): the character itself, "\0" for the code 0, and the
// byte's unsigned decimal value for a byte of 0x80 or more, which is no
// character on its own and cannot go into a UTF-8 text as it is.

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor {

// Only the low byte of the code counts: codes travel as one byte and are held
// sign-extended, so -56 and 200 both print as "200".
void appendCharCode(qal::base::CStringUtf8& text, std::int32_t code);

qal::base::CStringUtf8 charCodeText(std::int32_t code);

} // namespace Vivor
