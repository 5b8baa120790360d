#pragma once

// The program-wide value-to-text converters, found by their registered names.
// Every converter exists from its first lookup to the end of the program. The
// converters that the configuration sections read keys through start with
// their built-in items (pot types, game types, money types, club money types,
// club transfer options and directions, prize distributions, insurance types,
// run-it-twice modes, ante types, combinations and card suits); the others
// start empty. The texts layer refills them with setItems, and the server's
// converter document may change them again.

#include "base/strings/StringUtf8.h"
#include "game/text/ValueTextConverter.h"

namespace Vivor {

// Registered names of the converters the configuration uses.
namespace converter_names {
inline constexpr const char* kGameType = "GameType";
inline constexpr const char* kPotType = "PotType";
inline constexpr const char* kMoneyType = "MoneyType";
inline constexpr const char* kClubMoneyType = "ClubMoneyType";
inline constexpr const char* kClubTransferOption = "ClubTransferOption";
inline constexpr const char* kClubTransferDirection = "ClubTransferDirection";
inline constexpr const char* kTournamentPrizeDistribution = "TournamentPrizeDistribution";
inline constexpr const char* kInsuranceType = "InsuranceTypeConverter";
inline constexpr const char* kRunItTwiceMode = "CRunItTwiceMode";
inline constexpr const char* kAnteType = "AnteTypeConverter";
inline constexpr const char* kCombination = "CombinationConverter";
inline constexpr const char* kCardSuit = "CardSuitConverter";
} // namespace converter_names

// The converter registered under the name (compared byte for byte). Throws
// qal::base::ELogicError "Unknown value-to-text converter: <name>" for a name
// that is not registered.
CValueTextConverter& valueTextConverter(const qal::base::CStringUtf8& name);

// Hands the named converter its built-in items again: whatever was set in
// between is dropped, and a converter without built-in items becomes empty.
// Throws as valueTextConverter for a name that is not registered.
void restoreBuiltInItems(const qal::base::CStringUtf8& name);

} // namespace Vivor
