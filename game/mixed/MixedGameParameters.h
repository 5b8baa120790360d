#pragma once

// The text form of a mixed-game rotation and its conversions to and from the
// configuration's games and the four parallel list fields of the
// table-creation requests.
//
// Text form: one entry per game, entries joined by ";"; an entry is the game
// type and the pot type (signed decimal) separated by spaces, then the low bet
// (signed decimal), "_" and the ante in big blinds ("%0.13g"):
//     72 70 200_0;79 70 400_0.5

#include "base/strings/StringUtf8.h"
#include "game/mixed/MixedGame.h"
#include "protocol/fields/VecHolder.h"
#include "protocol/serialization/ListElementSerializer.h"

#include <cstdint>
#include <vector>

namespace Vivor {

// The list fields "mixedGameGameTypes" and "mixedGamePotTypes",
// "mixedGameLowBets" and "mixedGameAntesInBB".
using TMixedGameCodesField = CVecHolder<unsigned int, CListSpecificSerializer<unsigned int>>;
using TMixedGameLowBetsField = CVecHolder<long long, CListSpecificSerializer<long long>>;
using TMixedGameAntesField = CVecHolder<double, CListSpecificSerializer<double>>;

// The text of the games' game type, pot type, low bet and ante; empty for no
// games.
qal::base::CStringUtf8 mixedGameParametersText(const std::vector<SMixedGame>& games);

// The text of entries (types[i], potTypes[i], lowBets[i], antes[i]) for every
// i below the shortest of the first three lists; an ante missing from a
// shorter ante list is written as 0.
qal::base::CStringUtf8 mixedGameParametersTextFromLists(const std::vector<std::uint32_t>& types,
                                                        const std::vector<std::uint32_t>& potTypes,
                                                        const std::vector<long long>& lowBets,
                                                        const std::vector<double>& antes);

// The same over the lists of a message's four fields.
qal::base::CStringUtf8 mixedGameParametersTextFromFields(const TMixedGameCodesField& types,
                                                         const TMixedGameCodesField& potTypes,
                                                         const TMixedGameLowBetsField& lowBets,
                                                         const TMixedGameAntesField& antes);

// Empties the games and fills them from the text (the other options at their
// defaults). False when a number does not parse; the entries read before it
// stay. Pieces after the last whole entry are ignored; an empty piece (two
// separators in a row) is no number.
bool parseMixedGameParameters(const qal::base::CStringUtf8& text, std::vector<SMixedGame>& games);

// The same into four lists, one element per entry in each (ante 0 when the
// entry has none).
bool parseMixedGameParameterLists(const qal::base::CStringUtf8& text, std::vector<std::uint32_t>& types,
                                  std::vector<std::uint32_t>& potTypes, std::vector<long long>& lowBets,
                                  std::vector<double>& antes);

// Appends one game per index below the shortest of the first three fields'
// lists: ante 0 when the ante list is shorter, the other options at their
// defaults.
void mixedGamesFromFields(const TMixedGameCodesField& types, const TMixedGameCodesField& potTypes,
                          const TMixedGameLowBetsField& lowBets, const TMixedGameAntesField& antes,
                          std::vector<SMixedGame>& games);

// True when some game of the rotation is fixed limit (pot type 'F').
bool hasFixedLimitGame(const std::vector<SMixedGame>& games);

} // namespace Vivor
