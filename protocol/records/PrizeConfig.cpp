#include "protocol/records/PrizeConfig.h"

#include "base/errors/Exception.h"
#include "protocol/records/FieldDumper.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Vivor {

using qal::base::CStringUtf8;

namespace {

constexpr CPrizeRange kDefaultPlaceRanges[] = {
    {0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9},
    {10, 14}, {15, 19}, {20, 29}, {30, 39}, {40, 49}, {50, 59}, {60, 69}, {70, 89}, {90, 109}, {110, 149},
};

constexpr CPrizeRange kDefaultSizeRanges[] = {
    {0, 3}, {4, 7}, {8, 20}, {21, 30}, {31, 50}, {51, 100}, {101, 200}, {201, 300},
    {301, 400}, {401, 500}, {501, 600}, {601, 800}, {801, 1000}, {1001, 1500}, {1501, 4294967295u},
};

constexpr std::size_t kDefaultPlaceRangeCount = std::size(kDefaultPlaceRanges);
constexpr std::size_t kDefaultSizeRangeCount = std::size(kDefaultSizeRanges);

// The fraction paid to each single place: one row per place range, one column
// per size range. Every column adds up to 1 when each value counts once per
// place of its row.
constexpr double kDefaultFractions[kDefaultPlaceRangeCount][kDefaultSizeRangeCount] = {
    {1, 0.65, 0.46, 0.43, 0.36, 0.3, 0.275, 0.27, 0.25, 0.25, 0.25, 0.25, 0.25, 0.25, 0.23}, // 0
    {0, 0.35, 0.29, 0.24, 0.21, 0.2, 0.17, 0.165, 0.16, 0.15, 0.15, 0.145, 0.14, 0.14, 0.13}, // 1
    {0, 0, 0.16, 0.15, 0.14, 0.12, 0.115, 0.11, 0.105, 0.1, 0.095, 0.0925, 0.09, 0.085, 0.08}, // 2
    {0, 0, 0.09, 0.1, 0.11, 0.0925, 0.085, 0.08, 0.08, 0.075, 0.07, 0.0675, 0.065, 0.065, 0.06}, // 3
    {0, 0, 0, 0.05, 0.08, 0.075, 0.0725, 0.07, 0.07, 0.065, 0.06, 0.0575, 0.055, 0.0525, 0.0525}, // 4
    {0, 0, 0, 0.03, 0.05, 0.0625, 0.0575, 0.055, 0.055, 0.055, 0.05, 0.0475, 0.045, 0.0425, 0.0425}, // 5
    {0, 0, 0, 0, 0.03, 0.0525, 0.045, 0.045, 0.045, 0.045, 0.04, 0.0375, 0.035, 0.0325, 0.0325}, // 6
    {0, 0, 0, 0, 0.02, 0.0425, 0.03, 0.03, 0.03, 0.03, 0.03, 0.0275, 0.025, 0.0225, 0.0225}, // 7
    {0, 0, 0, 0, 0, 0.0325, 0.02, 0.0175, 0.0175, 0.0175, 0.0175, 0.0175, 0.015, 0.015, 0.015}, // 8
    {0, 0, 0, 0, 0, 0.0225, 0.015, 0.0125, 0.0125, 0.0125, 0.0125, 0.0125, 0.01, 0.01, 0.01}, // 9
    {0, 0, 0, 0, 0, 0, 0.012, 0.0095, 0.0095, 0.0095, 0.0095, 0.0095, 0.009, 0.0085, 0.0085}, // 10-14
    {0, 0, 0, 0, 0, 0, 0.011, 0.0075, 0.0075, 0.0075, 0.0075, 0.0075, 0.007, 0.0065, 0.0065}, // 15-19
    {0, 0, 0, 0, 0, 0, 0, 0.006, 0.005, 0.005, 0.005, 0.005, 0.005, 0.0045, 0.0045}, // 20-29
    {0, 0, 0, 0, 0, 0, 0, 0, 0.004, 0.0035, 0.0035, 0.0035, 0.0035, 0.0035, 0.0035}, // 30-39
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0.003, 0.003, 0.003, 0.003, 0.003, 0.003}, // 40-49
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0025, 0.0025, 0.0025, 0.0025, 0.0025}, // 50-59
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.002, 0.002, 0.002, 0.002}, // 60-69
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.0015, 0.0015, 0.0015}, // 70-89
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.00125, 0.00125}, // 90-109
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0.001}, // 110-149
};

CPrizeTable makeDefaultPrizeTable()
{
    CPrizeTable table;
    table.placeRanges.assign(std::begin(kDefaultPlaceRanges), std::end(kDefaultPlaceRanges));
    table.sizeRanges.assign(std::begin(kDefaultSizeRanges), std::end(kDefaultSizeRanges));
    table.prizePercents.resize(kDefaultSizeRangeCount);
    for (std::size_t size = 0; size < kDefaultSizeRangeCount; ++size) {
        for (std::size_t place = 0; place < kDefaultPlaceRangeCount; ++place)
            table.prizePercents[size].push_back(kDefaultFractions[place][size]);
    }
    return table;
}

const CPrizeTable& emptyPrizeTable()
{
    static const CPrizeTable table;
    return table;
}

void writeRanges(CBinaryOutStream& out, const std::vector<CPrizeRange>& ranges)
{
    wire::u32().writeCount(out, static_cast<unsigned int>(ranges.size()), 0);
    for (const CPrizeRange& range : ranges) {
        wire::u32().write(out, range.from);
        wire::u32().write(out, range.to);
    }
}

void readRanges(CBinaryInStream& in, std::vector<CPrizeRange>& ranges)
{
    unsigned int count = 0;
    wire::u32().readCount(in, count, 0, 0);
    ranges.clear();
    for (unsigned int i = 0; i < count && !in.failed(); ++i) {
        CPrizeRange range;
        wire::u32().read(in, range.from);
        wire::u32().read(in, range.to);
        ranges.push_back(range);
    }
}

void writeTable(CBinaryOutStream& out, const CStringUtf8& name, const CPrizeTable& table)
{
    wire::text().write(out, name);
    wire::u32().writeCount(out, static_cast<unsigned int>(table.tournamentTypes.size()), 0);
    for (std::int32_t type : table.tournamentTypes)
        wire::i32().write(out, type);
    writeRanges(out, table.placeRanges);
    writeRanges(out, table.sizeRanges);
    wire::u32().writeCount(out, static_cast<unsigned int>(table.prizePercents.size()), 0);
    for (const std::vector<double>& fractions : table.prizePercents) {
        wire::u32().writeCount(out, static_cast<unsigned int>(fractions.size()), 0);
        for (double fraction : fractions)
            wire::f64().write(out, fraction);
    }
}

// Reads one table entry; stops early when the input runs out.
void readTable(CBinaryInStream& in, CStringUtf8& name, CPrizeTable& table)
{
    wire::text().read(in, name);
    unsigned int count = 0;
    wire::u32().readCount(in, count, 0, 0);
    table.tournamentTypes.clear();
    for (unsigned int i = 0; i < count && !in.failed(); ++i) {
        std::int32_t type = 0;
        wire::i32().read(in, type);
        table.tournamentTypes.push_back(type);
    }
    readRanges(in, table.placeRanges);
    readRanges(in, table.sizeRanges);
    count = 0;
    wire::u32().readCount(in, count, 0, 0);
    table.prizePercents.clear();
    for (unsigned int i = 0; i < count && !in.failed(); ++i) {
        unsigned int fractionCount = 0;
        wire::u32().readCount(in, fractionCount, 0, 0);
        std::vector<double> fractions;
        for (unsigned int k = 0; k < fractionCount && !in.failed(); ++k) {
            double fraction = 0.0;
            wire::f64().read(in, fraction);
            fractions.push_back(fraction);
        }
        table.prizePercents.push_back(std::move(fractions));
    }
}

std::uint64_t tableSize(const CStringUtf8& name, const CPrizeTable& table)
{
    std::uint64_t size = wire::text().size(name);
    size += 4 + 4 * static_cast<std::uint64_t>(table.tournamentTypes.size());
    size += 4 + 8 * static_cast<std::uint64_t>(table.placeRanges.size());
    size += 4 + 8 * static_cast<std::uint64_t>(table.sizeRanges.size());
    size += 4;
    for (const std::vector<double>& fractions : table.prizePercents)
        size += 4 + 8 * static_cast<std::uint64_t>(fractions.size());
    return size;
}

} // namespace

double CPrizeTable::fraction(std::size_t sizeIndex, std::size_t placeIndex) const noexcept
{
    if (sizeIndex >= prizePercents.size() || placeIndex >= prizePercents[sizeIndex].size())
        return 0.0;
    return prizePercents[sizeIndex][placeIndex];
}

bool CPrizeTable::operator==(const CPrizeTable& other) const
{
    return tournamentTypes == other.tournamentTypes && placeRanges == other.placeRanges &&
        sizeRanges == other.sizeRanges && prizePercents == other.prizePercents;
}

CPrizeConfig::CPrizeConfig(std::int32_t initialState) : configState(initialState)
{
    prizeTables.emplace(kDefaultTableName, defaultPrizeTable());
    prizeTableNames.emplace_back(kDefaultTableName);
}

const CPrizeTable& CPrizeConfig::defaultPrizeTable()
{
    static const CPrizeTable table = makeDefaultPrizeTable();
    return table;
}

bool CPrizeConfig::carriesTablesAt(std::uint32_t version) const noexcept
{
    return configState != configstate::kKeepTables || version < kRulesConfigStateSinceVersion;
}

const CPrizeConfig& CPrizeConfig::tablesForOlderPeer() const
{
    if (configState != configstate::kKeepTables || !prizeTables.empty())
        return *this;
    static const CPrizeConfig builtIn(configstate::kCarriesTables);
    return builtIn;
}

// The state (from its version; older peers always carry the tables), then
// the tables when the state says they travel.
struct CPrizeConfig::SFields
{
    // The tables: a u32 count, then per name in order its table. A table held
    // without its name refuses the write. A read replaces every table and stops
    // early when the input runs out.
    struct STables
    {
        using Value = void;
        using DefaultForm = fields::SNoDefaultForm;

        static void write(CBinaryOutStream& out, const CPrizeConfig& r) { r.tablesForOlderPeer().writeTables(out); }
        static void read(CBinaryInStream& in, CPrizeConfig& r)
        {
            r.prizeTables.clear();
            r.prizeTableNames.clear();
            unsigned int count = 0;
            wire::u32().readCount(in, count, 0, 0);
            for (unsigned int i = 0; i < count && !in.failed(); ++i) {
                CStringUtf8 name;
                CPrizeTable table;
                readTable(in, name, table);
                r.prizeTableNames.push_back(name);
                r.prizeTables.emplace(name, std::move(table));
            }
        }
        static std::uint64_t size(const CPrizeConfig& r, std::uint32_t) { return r.tablesForOlderPeer().tablesSize(); }
    };

    // A summary of each table the record carries, in name order.
    static void appendTables(CRecordText& text, const CPrizeConfig& r)
    {
        if (r.configState != configstate::kCarriesTables)
            return;
        for (const auto& [name, table] : r.prizeTables) {
            text.text("(", name)
                .number(" placeRanges=", table.placeRanges.size())
                .number(", sizeRanges=", table.sizeRanges.size())
                .number(", tournamentTypes=", table.tournamentTypes.size())
                .raw(")");
        }
    }

    template <typename TRecord, typename TTransfer>
    void operator()(TRecord& r, TTransfer& t) const
    {
        using namespace fields;
        t.charCode("configState", r.configState,
                   since(kRulesConfigStateSinceVersion, std::int32_t(configstate::kCarriesTables)), notDumped);
        t.field("prizeTables", r, STables{}, onlyIf(r.carriesTablesAt(t.version())).dumpedAlways(),
                dumpedRaw(appendTables));
    }
};

namespace {

constexpr wire::SDumpStyle kDump = wire::dumpStyle("CPrizeConfig(").closedBy(")");

} // namespace

void CPrizeConfig::write(CBinaryOutStream& out) const
{
    wire::writeFields(*this, out, SFields{});
}

void CPrizeConfig::writeTables(CBinaryOutStream& out) const
{
    wire::u32().writeCount(out, static_cast<unsigned int>(prizeTables.size()), 0);
    std::size_t written = 0;
    for (const CStringUtf8& name : prizeTableNames) {
        const auto found = prizeTables.find(name);
        if (found == prizeTables.end())
            continue;
        writeTable(out, name, found->second);
        ++written;
    }
    if (written != prizeTables.size())
        throw qal::base::ELogicError("CPrizeConfig::write elements count mismatch");
}

std::uint64_t CPrizeConfig::tablesSize() const
{
    std::uint64_t size = 4;
    for (const CStringUtf8& name : prizeTableNames) {
        const auto found = prizeTables.find(name);
        if (found != prizeTables.end())
            size += tableSize(name, found->second);
    }
    return size;
}

void CPrizeConfig::read(CBinaryInStream& in)
{
    wire::readFields(*this, in, SFields{});
}

std::uint64_t CPrizeConfig::serializedSize(std::uint32_t version) const
{
    return wire::fieldsSize(*this, version, SFields{});
}

CStringUtf8 CPrizeConfig::dump(std::uint32_t version) const
{
    return wire::dumpFields(*this, version, kDump, SFields{});
}

bool CPrizeConfig::operator==(const CPrizeConfig& other) const
{
    return configState == other.configState && prizeTables == other.prizeTables &&
        prizeTableNames == other.prizeTableNames;
}

const CPrizeTable& CPrizeConfig::prizeTable(const CStringUtf8& name) const
{
    auto found = prizeTables.find(name);
    if (found != prizeTables.end())
        return found->second;
    found = prizeTables.find(CStringUtf8(kDefaultTableName));
    if (found != prizeTables.end())
        return found->second;
    return emptyPrizeTable();
}

bool CPrizeConfig::hasPrizeTable(const CStringUtf8& name) const
{
    return name.empty() || prizeTables.count(name) != 0;
}

void CPrizeConfig::copyPrizeTableNames(std::vector<CStringUtf8>& names) const
{
    if (&names != &prizeTableNames)
        names = prizeTableNames;
}

void CPrizeConfig::prizeTableNamesForType(std::int32_t tournamentType, std::vector<CStringUtf8>& names) const
{
    if (tournamentType == -1) {
        copyPrizeTableNames(names);
        return;
    }
    for (const auto& [name, table] : prizeTables) {
        if (table.tournamentTypes.empty() ||
            std::find(table.tournamentTypes.begin(), table.tournamentTypes.end(), tournamentType) !=
                table.tournamentTypes.end())
            names.push_back(name);
    }
}

std::size_t CPrizeConfig::rangeIndex(std::uint32_t value, const std::vector<CPrizeRange>& ranges) noexcept
{
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        if (ranges[i].contains(value))
            return i;
    }
    return 0;
}

} // namespace Vivor
