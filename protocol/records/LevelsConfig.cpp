#include "protocol/records/LevelsConfig.h"

#include "base/errors/Exception.h"
#include "protocol/records/RecordText.h"
#include "protocol/records/RecordWire.h"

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

void CLevelsConfig::write(CBinaryOutStream& out) const
{
    if (out.version() >= kRulesConfigStateSinceVersion)
        wire::i32AsI8().write(out, configState);
    if (!carriesTablesAt(out.version()))
        return;
    const std::vector<CLevelTable>& tables = tablesToWrite();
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

void CLevelsConfig::read(CBinaryInStream& in)
{
    if (in.version() >= kRulesConfigStateSinceVersion) {
        wire::i32AsI8().read(in, configState);
        if (configState == configstate::kKeepTables)
            return;
    } else {
        configState = configstate::kCarriesTables;
    }
    unsigned int count = 0;
    wire::u32().readCount(in, count, 0, 0);
    // Existing tables are reused and overwritten, surplus ones dropped.
    levelTables.resize(count);
    for (CLevelTable& table : levelTables) {
        if (in.failed())
            break;
        wire::text().read(in, table.name);
        unsigned int levels = 0;
        wire::u32().readCount(in, levels, 0, 0);
        table.stakes.resize(levels);
        for (CLevelStakes& stakes : table.stakes) {
            if (in.failed())
                break;
            wire::money().read(in, stakes.smallBlind);
            wire::money().read(in, stakes.ante);
        }
    }
}

std::uint64_t CLevelsConfig::serializedSize(std::uint32_t version) const
{
    std::uint64_t size = version >= kRulesConfigStateSinceVersion ? 1 : 0;
    if (!carriesTablesAt(version))
        return size;
    size += 4;
    for (const CLevelTable& table : tablesToWrite()) {
        size += wire::text().size(table.name) + 4;
        for (const CLevelStakes& stakes : table.stakes)
            size += wire::money().size(stakes.smallBlind) + wire::money().size(stakes.ante);
    }
    return size;
}

CStringUtf8 CLevelsConfig::dump(std::uint32_t /*version*/) const
{
    CRecordText text("CLevelsConfig( ");
    if (configState == configstate::kCarriesTables)
        text.number("numberOfLevelTables=", levelTables.size());
    return text.raw(")").take();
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
