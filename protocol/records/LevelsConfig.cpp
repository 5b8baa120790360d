#include "protocol/records/LevelsConfig.h"

#include "base/errors/Exception.h"
#include "protocol/records/FieldDumper.h"
#include "protocol/serialization/CountedList.h"

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

// The built-in levels (small blind, ante): the small blinds repeat 1, 1.5,
// 2.5, 4, 6 for each power of ten; from level 5 on the ante is a tenth of the
// small blind.
const CLevelTable& builtInLevels()
{
    static const CLevelTable table{
        CLevelsConfig::kDefaultTableName,
        {
            {100, 0},
            {150, 0},
            {250, 0},
            {400, 0},
            {600, 0},
            {1000, 100},
            {1500, 100},
            {2500, 200},
            {4000, 400},
            {6000, 600},
            {10000, 1000},
            {15000, 1500},
            {25000, 2500},
            {40000, 4000},
            {60000, 6000},
            {100000, 10000},
            {150000, 15000},
            {250000, 25000},
            {400000, 40000},
            {600000, 60000},
            {1000000, 100000},
            {1500000, 150000},
            {2500000, 250000},
            {4000000, 400000},
            {6000000, 600000},
            {10000000, 1000000},
            {15000000, 1500000},
            {25000000, 2500000},
            {40000000, 4000000},
            {60000000, 6000000},
            {100000000, 10000000},
        },
    };
    return table;
}

const CLevelTable* findTable(const std::vector<CLevelTable>& tables, const CStringUtf8& name)
{
    for (const CLevelTable& table : tables) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

} // namespace

CLevelsConfig::CLevelsConfig(std::int32_t initialState) : configState(initialState)
{
    levelTables.push_back(builtInLevels());
}

const CLevelTable& CLevelsConfig::defaultLevelTable()
{
    return builtInLevels();
}

bool CLevelsConfig::carriesTablesAt(std::uint32_t version) const noexcept
{
    return configState != configstate::kKeepTables || version < kRulesConfigStateSinceVersion;
}

const std::vector<CLevelTable>& CLevelsConfig::tablesToWrite() const
{
    if (configState != configstate::kKeepTables || !levelTables.empty())
        return levelTables;
    static const std::vector<CLevelTable> builtIn{builtInLevels()};
    return builtIn;
}

// The state (from its version; older peers always carry the tables), then
// the tables when the state says they travel.
struct CLevelsConfig::SFields
{
    // The tables: a u32 count, then per table its name and its levels behind a
    // u32 count, each as small blind and ante. A read reuses and overwrites the
    // tables held, drops surplus ones, and stops early when the input runs out.
    struct STables
    {
        using Value = void;
        using DefaultForm = fields::SNotDumped;

        static void write(CBinaryOutStream& out, const CLevelsConfig& r)
        {
            const std::vector<CLevelTable>& tables = r.tablesToWrite();
            wire::u32().writeCount(out, static_cast<unsigned int>(tables.size()), 0);
            for (const CLevelTable& table : tables) {
                wire::text().write(out, table.name);
                wire::u32().writeCount(out, static_cast<unsigned int>(table.stakes.size()), 0);
                for (const CLevelStakes& stakes : table.stakes) {
                    wire::money().write(out, stakes.smallBlind);
                    wire::money().write(out, stakes.ante);
                }
            }
        }
        static void read(CBinaryInStream& in, CLevelsConfig& r)
        {
            unsigned int count = 0;
            wire::u32().readCount(in, count, 0, 0);
            readCountedInPlace(in, r.levelTables, count, [&in](CLevelTable& table) {
                wire::text().read(in, table.name);
                unsigned int levels = 0;
                wire::u32().readCount(in, levels, 0, 0);
                readCountedInPlace(in, table.stakes, levels, [&in](CLevelStakes& stakes) {
                    wire::money().read(in, stakes.smallBlind);
                    wire::money().read(in, stakes.ante);
                });
            });
        }
        static std::uint64_t size(const CLevelsConfig& r, std::uint32_t)
        {
            std::uint64_t size = 4;
            for (const CLevelTable& table : r.tablesToWrite()) {
                size += wire::text().size(table.name) + 4;
                for (const CLevelStakes& stakes : table.stakes)
                    size += wire::money().size(stakes.smallBlind) + wire::money().size(stakes.ante);
            }
            return size;
        }
    };

    template <typename TRecord, typename TTransfer>
    void operator()(TRecord& r, TTransfer& t) const
    {
        using namespace fields;
        t.charCode("configState", r.configState,
                   since(kRulesConfigStateSinceVersion, std::int32_t(configstate::kCarriesTables)), notDumped);
        t.field("levelTables", r, STables{}, onlyIf(r.carriesTablesAt(t.version())));
        t.shown("numberOfLevelTables", r.levelTables.size(), dumpedIf(r.configState == configstate::kCarriesTables));
    }
};

namespace {

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CLevelsConfig( ").closedBy(")");

} // namespace

void CLevelsConfig::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, SFields{});
}

void CLevelsConfig::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, SFields{});
}

std::uint64_t CLevelsConfig::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, SFields{});
}

CStringUtf8 CLevelsConfig::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, SFields{});
}

bool CLevelsConfig::operator==(const CLevelsConfig& other) const
{
    return configState == other.configState && levelTables == other.levelTables;
}

std::vector<CLevelStakes> CLevelsConfig::levelTableStakes(const CStringUtf8& name) const
{
    const CLevelTable* table = findTable(levelTables, name);
    if (table == nullptr)
        table = findTable(levelTables, CStringUtf8(kDefaultTableName));
    return table != nullptr ? table->stakes : std::vector<CLevelStakes>();
}

CLevelStakes CLevelsConfig::levelStakes(std::uint32_t level, const CStringUtf8& name) const
{
    const std::vector<CLevelStakes> stakes = levelTableStakes(name);
    if (stakes.empty()) {
        throw qal::base::ELogicError(CStringUtf8("CLevelsConfig::levelStakes: No level table with the name '")
                                         .append(kDefaultTableName)
                                         .append("' has been found."));
    }
    return level < stakes.size() ? stakes[level] : stakes.back();
}

void CLevelsConfig::levelTableNames(std::vector<CStringUtf8>& names) const
{
    names.clear();
    for (const CLevelTable& table : levelTables)
        names.push_back(table.name);
}

} // namespace Vivor
