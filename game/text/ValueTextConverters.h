#pragma once

// The program-wide value-to-text converters, found by their registered names.
// Every converter exists from its first lookup to the end of the program. The
// converters that the configuration sections read keys through start with
// their built-in items (pot types, game types, money types, club money types,
// player and club features, club transfer options and directions, prize
// distributions, insurance types, run-it-twice modes, ante types, combinations
// and card suits); the others start empty until fillAllConverters
// (ConverterFills.h), and the server's converter document may change them.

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
inline constexpr const char* kMoneyTransactionType = "MoneyTransactionType";
inline constexpr const char* kPlayerAction = "PlayerAction";
inline constexpr const char* kGameSpeed = "GameSpeed";
inline constexpr const char* kTicketScheme = "TicketScheme";
inline constexpr const char* kTournamentState = "TournamentState";
inline constexpr const char* kTournamentType = "TournamentType";
inline constexpr const char* kConfigFileType = "ConfigFileType";
inline constexpr const char* kAnimationType = "AnimationType";
inline constexpr const char* kPlayerRate = "PlayerRate";
inline constexpr const char* kChineseHandType = "ChineseHandTypeConverter";
inline constexpr const char* kChineseNaturalType = "ChineseNaturalType";
inline constexpr const char* kSharedPrizeType = "SharedPrizeType";
// The two feature converters' names are spelled as the server spells them.
inline constexpr const char* kPlayerFeatureType = "PlayerFeatureype";
inline constexpr const char* kClubFeatureType = "ClubFeatureype";
inline constexpr const char* kBetDealJackpotType = "CBetDealJackpotType";
inline constexpr const char* kPermission = "CPermissionConverter";
inline constexpr const char* kBlockViolatorMethodType = "BlockViolatorMethodType";
inline constexpr const char* kServerRoleType = "ServerRoleType";
inline constexpr const char* kDealerButtonMode = "DealerButtonMode";
inline constexpr const char* kSpendingMoneyPriority = "SpendingMoneyPriority";
inline constexpr const char* kJackpotType = "JackpotType";
inline constexpr const char* kMessageRestrictionAction = "MessageRestrictionAction";
} // namespace converter_names

// The converter registered under the name (compared byte for byte). Throws
// qal::base::ELogicError "Unknown value-to-text converter: <name>" for a name
// that is not registered.
CValueTextConverter& valueTextConverter(const qal::base::CStringUtf8& name);
// The same lookup answering nullptr for a name that is not registered.
CValueTextConverter* findValueTextConverter(const qal::base::CStringUtf8& name);

// Hands the named converter its built-in items again, as its fill function
// does: whatever was set in between is dropped, and a converter without
// built-in items ("PlayerRate") becomes empty.
// Throws as valueTextConverter for a name that is not registered.
void restoreBuiltInItems(const qal::base::CStringUtf8& name);

} // namespace Vivor
