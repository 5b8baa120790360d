#pragma once

// The keys under which the value-to-text converters name enumeration codes
// (game types, pot types, money types, animation types ...). Log texts of
// records print a code as its key. The program installs the converters'
// lookup as the key source; until one is installed the built-in keys below
// answer, and a code without a key gives "default".

#include "base/strings/StringUtf8.h"

#include <cstdint>

namespace Vivor {

// The names under which the converters are registered.
namespace converters {
inline constexpr const char* kGameType = "GameType";
inline constexpr const char* kPotType = "PotType";
inline constexpr const char* kMoneyType = "MoneyType";
inline constexpr const char* kMoneyTransactionType = "MoneyTransactionType";
inline constexpr const char* kTournamentType = "TournamentType";
inline constexpr const char* kGameSpeed = "GameSpeed";
inline constexpr const char* kAnimationType = "AnimationType";
inline constexpr const char* kJackpotType = "JackpotType";
inline constexpr const char* kPlayerAction = "PlayerAction";
inline constexpr const char* kChineseHandType = "ChineseHandTypeConverter";
// The two feature converter names are spelled as the system spells them.
inline constexpr const char* kPlayerFeatureType = "PlayerFeatureype";
inline constexpr const char* kClubFeatureType = "ClubFeatureype";
} // namespace converters

// The key a code gets when its converter holds nothing for it.
inline constexpr const char* kDefaultValueKey = "default";

class IValueKeySource
{
public:
    virtual ~IValueKeySource() = default;
    // The key the named converter holds for the code; kDefaultValueKey when it
    // holds none (also for an unknown converter name). Must not throw.
    virtual qal::base::CStringUtf8 valueKey(const char* converterName, std::int32_t value) const = 0;
};

// The keys that the protocol records and game rules name themselves.
class CBuiltInValueKeys : public IValueKeySource
{
public:
    qal::base::CStringUtf8 valueKey(const char* converterName, std::int32_t value) const override;
};

// Installs the source that answers valueKey from now on; nullptr restores the
// built-in keys. The source is not owned and must outlive its installation.
void setValueKeySource(const IValueKeySource* source) noexcept;

// The key of a code in the named converter, from the installed source.
qal::base::CStringUtf8 valueKey(const char* converterName, std::int32_t value);

} // namespace Vivor
