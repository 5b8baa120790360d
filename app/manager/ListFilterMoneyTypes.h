#pragma once

// The money types of the shared tables and tournaments list filters: which
// money type the lists fall back on after the currencies changed, and how a
// filter takes a money type chosen for it. The currencies are read once,
// under the store's lock, into a snapshot; the rest works on the snapshot.

#include <cstdint>
#include <functional>
#include <map>

namespace Vivor::cdm {
class CClientDataModel;
class CCurrencies;
}

namespace Vivor::utils {
class ITTFilter;
}

namespace Vivor::cc {

// The money type code of "no money type".
constexpr std::int32_t kNoMoneyType = '_';

// Currency flags that decide which lists a money type serves.
constexpr std::uint32_t kCurrencyEnabled = 0x1;
constexpr std::uint32_t kCurrencyCashLists = 0x2;
constexpr std::uint32_t kCurrencyTournamentLists = 0x4;
constexpr std::uint32_t kCurrencyDefault = 0x20000;

// The filter names of the tables lists and of the tournaments lists.
extern const char* const kTablesListFilters[3];
extern const char* const kTournamentsListFilters[4];

// What the currencies store held at one moment.
struct CCurrencyChoiceSnapshot
{
    // Currency flags by money type, the money types ascending.
    std::map<std::int32_t, std::uint32_t> flagsByMoneyType;
    // The first currency in the store's order that is enabled, default and
    // serves the cash (tournament) lists; '_' when none.
    std::int32_t defaultCashMoneyType = kNoMoneyType;
    std::int32_t defaultTournamentMoneyType = kNoMoneyType;

    // True when the money type is known and its currency has every bit of the mask.
    bool hasFlags(std::int32_t moneyType, std::uint32_t mask) const;
};

CCurrencyChoiceSnapshot takeCurrencyChoiceSnapshot(const cdm::CCurrencies& currencies);

using MoneyTypeTest = std::function<bool(std::int32_t moneyType)>;

// The money type the cash (listBit kCurrencyCashLists) or tournament lists
// fall back on: the store's default when it serves those lists and is usable,
// else the lowest money type that does; '_' when none.
std::int32_t chooseListMoneyType(const CCurrencyChoiceSnapshot& snapshot, std::uint32_t listBit,
                                 const MoneyTypeTest& isUsable);

// Sets the filter's money type when it differs, the selected flag following
// whether it is a money type at all. True when the filter changed.
bool forceFilterMoneyType(utils::ITTFilter& filter, std::int32_t moneyType);

// Moves the filter to the choice when its money type no longer serves its
// lists (with force, first sets it to the choice outright). True when the
// change is one the lists must hear of: a money type the player had selected
// was replaced, or a forced change.
bool followListMoneyType(utils::ITTFilter& filter, std::int32_t choice, const CCurrencyChoiceSnapshot& snapshot,
                         std::uint32_t listBit, bool force);

// Tells the lists that their filters changed: the notifications 62, 63 and
// 64, without parameters, in this order.
void postListFiltersChanged(cdm::CClientDataModel& model);

// Gives the filter the account's money type unless it has it already, and
// saves it. True when the filter changed.
bool takeAccountMoneyType(utils::ITTFilter& filter, std::int32_t moneyType);

} // namespace Vivor::cc
