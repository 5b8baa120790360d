#pragma once

// The named level tables that give a tournament's blinds level by level. The
// client keeps one configuration, built with the table "Default" until the
// server's arrives. A tournament either names a table or carries a geometric
// rule (see protocol/tournaments/GeometricLevels.h).

#include "base/strings/StringUtf8.h"
#include "protocol/records/PrizeConfig.h"
#include "protocol/serialization/Serializable.h"

#include <cstdint>
#include <vector>

namespace Vivor {

class CTournamentInfoEx;

// The stakes of one level; the big blind is twice the small blind.
struct CLevelStakes
{
    long long smallBlind = 0;
    long long ante = 0;

    bool operator==(const CLevelStakes& other) const noexcept
    {
        return smallBlind == other.smallBlind && ante == other.ante;
    }
    bool operator!=(const CLevelStakes& other) const noexcept { return !(*this == other); }
};

struct CLevelTable
{
    qal::base::CStringUtf8 name;
    // One per level, level 0 first.
    std::vector<CLevelStakes> stakes;

    bool operator==(const CLevelTable& other) const { return name == other.name && stakes == other.stakes; }
    bool operator!=(const CLevelTable& other) const { return !(*this == other); }
};

class CLevelsConfig : public ISerializable
{
public:
    static constexpr const char* kDefaultTableName = "Default";

    explicit CLevelsConfig(std::int32_t initialState = configstate::kCarriesTables);

    // From version 256 the state byte; then, unless the state keeps the
    // receiver's tables, the table count and each table's name, level count
    // and levels. Peers below version 256 always read tables: they get the
    // tables held here even in state 2.
    void write(CBinaryOutStream& out) const override;
    // State 2 keeps the tables; otherwise they are replaced.
    void read(CBinaryInStream& in) override;
    std::uint64_t serializedSize(std::uint32_t version) const override;
    // "CLevelsConfig( numberOfLevelTables=<n>)" in state 1, "CLevelsConfig( )" otherwise.
    qal::base::CStringUtf8 dump(std::uint32_t version) const override;

    bool operator==(const CLevelsConfig& other) const;
    bool operator!=(const CLevelsConfig& other) const { return !(*this == other); }

    // A copy of the stakes of the first table with the name, else of the first
    // "Default" table, else an empty list.
    std::vector<CLevelStakes> levelTableStakes(const qal::base::CStringUtf8& name) const;
    // The stakes of a level of that table; beyond the last level the last
    // level's. Throws ELogicError when no stakes are found.
    CLevelStakes levelStakes(std::uint32_t level, const qal::base::CStringUtf8& name) const;
    void levelTableNames(std::vector<qal::base::CStringUtf8>& names) const;

    // The levels of a tournament, by its geometric rule or by its level
    // table; defined with the tournament rules
    // (protocol/tournaments/TournamentLevels.cpp).
    std::uint32_t tournamentLevelCount(const CTournamentInfoEx& tournament) const;
    CLevelStakes tournamentLevelStakes(std::uint32_t level, const CTournamentInfoEx& tournament) const;
    std::vector<CLevelStakes> tournamentLevels(const CTournamentInfoEx& tournament) const;

    // The built-in table "Default": 31 levels.
    static const CLevelTable& defaultLevelTable();

    std::int32_t configState = configstate::kCarriesTables;
    // Arrival order.
    std::vector<CLevelTable> levelTables;

private:
    // The record's field list (see FieldTransfer.h).
    struct SFields;

    bool carriesTablesAt(std::uint32_t version) const noexcept;
    // The tables written for an older peer in state 2: the ones held, or the
    // built-in content when none is held (an empty list would wipe the peer's).
    const std::vector<CLevelTable>& tablesToWrite() const;
};

} // namespace Vivor
