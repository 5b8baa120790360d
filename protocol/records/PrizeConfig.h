#pragma once

// The named prize tables by which the server splits tournament prize pools.
// Each table gives, for a run of entrant counts (a size range) and a run of
// finishing places (a place range), the fraction of the pool paid to each
// single place of the run. The client keeps one configuration, built with the
// table "Default" until the server's arrives.

#include "base/strings/StringUtf8.h"
#include "protocol/serialization/Serializable.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

namespace Vivor {

// The state byte travels from this version on; older peers always carry tables.
constexpr std::uint32_t kRulesConfigStateSinceVersion = 256;

// The states of a rules configuration (prizes and levels).
namespace configstate {
// The tables are carried.
constexpr std::int32_t kCarriesTables = 1;
// The sender carries no tables: the receiver keeps what it has.
constexpr std::int32_t kKeepTables = 2;
} // namespace configstate

// An inclusive run of places or of entrant counts.
struct CPrizeRange
{
    std::uint32_t from = 0;
    std::uint32_t to = 0;

    bool contains(std::uint32_t value) const noexcept { return from <= value && value <= to; }
    bool operator==(const CPrizeRange& other) const noexcept { return from == other.from && to == other.to; }
    bool operator!=(const CPrizeRange& other) const noexcept { return !(*this == other); }
};

struct CPrizeTable
{
    // Tournament type codes the table is meant for; empty: every type.
    std::vector<std::int32_t> tournamentTypes;
    std::vector<CPrizeRange> placeRanges;
    std::vector<CPrizeRange> sizeRanges;
    // One list per size range, each with one fraction per place range.
    std::vector<std::vector<double>> prizePercents;

    // The fraction of place range `placeIndex` for size range `sizeIndex`; 0
    // where the table holds none.
    double fraction(std::size_t sizeIndex, std::size_t placeIndex) const noexcept;

    bool operator==(const CPrizeTable& other) const;
    bool operator!=(const CPrizeTable& other) const { return !(*this == other); }
};

class CPrizeConfig : public ISerializable
{
public:
    static constexpr const char* kDefaultTableName = "Default";

    explicit CPrizeConfig(std::int32_t initialState = configstate::kCarriesTables);

    // From version 256 the state byte; then, unless the state keeps the
    // receiver's tables, the table count and each table in arrival order.
    // Peers below version 256 know no state and always read tables: they get
    // the tables held here even in state 2. Throws ELogicError "CPrizeConfig::write
    // elements count mismatch" when the name list does not match the tables.
    void write(CBinaryOutStream& out) const override;
    // State 2 keeps the tables; otherwise they are replaced. A name that
    // arrives twice keeps its first table but is listed twice.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CPrizeConfig(" then, in state 1, "(<name> placeRanges=n, sizeRanges=n,
    // tournamentTypes=n)" per table in name order, then ")".
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CPrizeConfig& other) const;
    bool operator!=(const CPrizeConfig& other) const { return !(*this == other); }

    // The named table, else "Default", else an empty table.
    const CPrizeTable& prizeTable(const qal::base::CStringUtf8& name) const;
    // True for the empty name and for a name held.
    bool hasPrizeTable(const qal::base::CStringUtf8& name) const;
    // The names in arrival order.
    void copyPrizeTableNames(std::vector<qal::base::CStringUtf8>& names) const;
    // -1: replaces `names` with the names in arrival order. Another type code:
    // appends, in name order, the tables meant for every type or for that one.
    void prizeTableNamesForType(std::int32_t tournamentType, std::vector<qal::base::CStringUtf8>& names) const;
    // The index of the first range holding the value; 0 when none does.
    static std::size_t rangeIndex(std::uint32_t value, const std::vector<CPrizeRange>& ranges) noexcept;

    // The built-in table "Default".
    static const CPrizeTable& defaultPrizeTable();

    std::int32_t configState = configstate::kCarriesTables;
    std::map<qal::base::CStringUtf8, CPrizeTable> prizeTables;
    // Arrival order; drives the write order.
    std::vector<qal::base::CStringUtf8> prizeTableNames;

private:
    // The record's field list (see FieldTransfer.h).
    struct SFields;

    bool carriesTablesAt(std::uint32_t version) const noexcept;
    void writeTables(CBinaryOutStream& out) const;
    std::uint64_t tablesSize() const;
    // The tables written for an older peer in state 2: the ones held, or the
    // built-in content when none is held (an empty list would wipe the peer's).
    const CPrizeConfig& tablesForOlderPeer() const;
};

} // namespace Vivor
