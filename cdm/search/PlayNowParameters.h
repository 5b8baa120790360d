#pragma once

// The parameter texts of the play-now requests: the search text that asks
// the server to find or open a table matching the player's wishes, and the
// shorter text that asks for a table made from a table template. Both are
// key=value items separated by ";".

#include "base/strings/StringUtf8.h"
#include "protocol/money/CurrencyInfo.h"

#include <cstdint>
#include <set>
#include <vector>

namespace Vivor::cdm {

// What the texts read of the configuration, the currency store and the
// account; the data model answers from its stores, each under its own lock.
class IPlayNowSources
{
public:
    virtual ~IPlayNowSources() = default;

    // The configuration switch useSeparateBalancesForPlayNow.
    virtual bool useSeparateBalancesForPlayNow() const = 0;
    // The currency store's record of the money type (id 0 when unknown).
    virtual CCurrencyInfo getCurrencyInfoByMoneyType(std::int32_t moneyType) const = 0;
    // The money type of a currency id; '_' when the store does not know it.
    virtual std::int32_t getMoneyTypeByCurrencyId(std::uint32_t currencyId) const = 0;
    // The money types of the active currencies, ascending.
    virtual std::set<std::int32_t> getActiveMoneyTypes() const = 0;
    // The currency id the logged-in account prefers; 0 when none.
    virtual std::uint32_t preferredCurrencyId() const = 0;
    // The account's balance in the money type; 0 when it has none.
    virtual std::int64_t getBalanceByMoneyType(std::int32_t moneyType) const = 0;
    // The amount converted between the money types by the exchange rates;
    // false when no rate is known.
    virtual bool convertFunds(std::int64_t amount, std::int32_t fromMoneyType, std::int32_t toMoneyType,
                              std::int64_t& converted) const = 0;
};

class CPlayNowParameters
{
public:
    // The sources are not owned and outlive this object.
    explicit CPlayNowParameters(const IPlayNowSources& sources);

    // The search text.
    qal::base::CStringUtf8 playNowParameters(std::int32_t moneyType, std::int64_t baseStakes, std::int64_t fixedBuyIn,
                                             const std::set<std::int32_t>& potTypes,
                                             const std::set<std::uint64_t>& allowedSeats, std::int32_t minPlayers,
                                             std::int32_t numberOfTables, std::uint32_t buyInMultiplier,
                                             const std::vector<std::int32_t>& gameTypes,
                                             const qal::base::CStringUtf8& sortBy) const;
    // The same with one pot type and one table size.
    qal::base::CStringUtf8 playNowParameters(std::int32_t moneyType, std::int64_t baseStakes, std::int64_t fixedBuyIn,
                                             std::int32_t potType, std::uint64_t tableSize, std::int32_t minPlayers,
                                             std::int32_t numberOfTables, std::uint32_t buyInMultiplier,
                                             const std::vector<std::int32_t>& gameTypes,
                                             const qal::base::CStringUtf8& sortBy) const;

    // The text for a table made from a table template; no ";" at its end.
    qal::base::CStringUtf8 templateTableParameters(std::uint32_t templateTableId, std::int32_t moneyType,
                                                   const qal::base::CStringUtf8& sortBy,
                                                   const qal::base::CStringUtf8& password,
                                                   std::int64_t fixedBuyIn) const;

private:
    const IPlayNowSources& m_sources;
};

} // namespace Vivor::cdm
