#pragma once

// The combination code: the compact text in which the server names the high
// and low combination of a seat or an animation step, and in which Big2 hand
// results store the played combinations. Four fields joined by ".": the kind
// character, the card codes joined by ";", the game type character and "H" or
// "L" for the half, as in "A.51;47;43;39;35.H.H".

#include "base/strings/StringUtf8.h"

#include <cstdint>
#include <vector>

namespace Vivor {

// The character of a kind; '0' for a kind without a character of its own
// (the badeucy low -112 among them).
char kindCodeChar(std::int32_t kind) noexcept;
// The kind of a character: 'J' and every character outside the table give 0,
// except '0', which reads back as the badeucy low -112 that it is written for.
std::int32_t kindFromCodeChar(char code) noexcept;

// At least 6 characters, "." second, and a first character that names a kind.
bool isCombinationCode(const qal::base::CStringUtf8& text);
// Reads the fields of a code and returns the kind. Without a game type field
// the game is hold'em and the half high; the half is low only for "L". The
// card list stops at the first entry that is no number.
std::int32_t parseCombinationCode(const qal::base::CStringUtf8& text, std::vector<int>& cards,
                                  std::int32_t& gameType, bool& low);
// The card list of a code; empty when the text is no code.
std::vector<int> cardsOfCombinationCode(const qal::base::CStringUtf8& text);

} // namespace Vivor
