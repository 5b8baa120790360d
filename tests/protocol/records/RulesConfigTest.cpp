// The prize and levels configurations: built-in tables, wire forms with and
// without tables, look-ups with their fall-backs, and log texts.

#include "support/RecordHarness.h"
#include "support/WireBytes.h"

#include "base/errors/Exception.h"
#include "protocol/records/LevelsConfig.h"
#include "protocol/records/PrizeConfig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace testsupport;
using namespace Vivor;

namespace {

CPrizeTable twoPlaceTable(std::int32_t type)
{
    CPrizeTable table;
    if (type != 0)
        table.tournamentTypes = {type};
    table.placeRanges = {{0, 0}, {1, 2}};
    table.sizeRanges = {{0, 10}, {11, 4294967295u}};
    table.prizePercents = {{0.5, 0.25}, {0.6, 0.2}};
    return table;
}

void addTable(CPrizeConfig& config, const char* name, const CPrizeTable& table)
{
    config.prizeTables[name] = table;
    config.prizeTableNames.emplace_back(name);
}

void fillPrizeConfig(CPrizeConfig& config)
{
    addTable(config, "Flat", twoPlaceTable('G'));
    addTable(config, "Alpha", twoPlaceTable(0));
}

void fillLevelsConfig(CLevelsConfig& config)
{
    config.levelTables.push_back({"Turbo", {{10, 0}, {20, 2}, {1LL << 40, 300}}});
}

TBytes prizeConfigBytes(const CPrizeConfig& config, std::uint32_t version)
{
    return recordBytes(config, version);
}

class RulesConfigSweep : public ::testing::TestWithParam<SRecordSweep>
{
};

TEST_P(RulesConfigSweep, GatesRoundTripsSizesAndTruncation)
{
    sweepVersionGates(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    RulesConfigs, RulesConfigSweep,
    ::testing::Values(makeRecordSweep<CPrizeConfig>("CPrizeConfig", fillPrizeConfig, {256}),
                      makeRecordSweep<CLevelsConfig>("CLevelsConfig", fillLevelsConfig, {256})),
    [](const ::testing::TestParamInfo<SRecordSweep>& info) { return info.param.name; });

TEST(DefaultPrizeTable, RangesAsPublished)
{
    const CPrizeTable& table = CPrizeConfig::defaultPrizeTable();
    EXPECT_TRUE(table.tournamentTypes.empty());
    const std::vector<CPrizeRange> places = {{0, 0},   {1, 1},   {2, 2},   {3, 3},   {4, 4},    {5, 5},   {6, 6},
                                             {7, 7},   {8, 8},   {9, 9},   {10, 14}, {15, 19},  {20, 29}, {30, 39},
                                             {40, 49}, {50, 59}, {60, 69}, {70, 89}, {90, 109}, {110, 149}};
    const std::vector<CPrizeRange> sizes = {{0, 3},      {4, 7},      {8, 20},     {21, 30},     {31, 50},
                                            {51, 100},   {101, 200},  {201, 300},  {301, 400},   {401, 500},
                                            {501, 600},  {601, 800},  {801, 1000}, {1001, 1500}, {1501, 4294967295u}};
    EXPECT_EQ(table.placeRanges, places);
    EXPECT_EQ(table.sizeRanges, sizes);
    ASSERT_EQ(table.prizePercents.size(), 15u);
    for (const std::vector<double>& column : table.prizePercents)
        EXPECT_EQ(column.size(), 20u);
}

// Each entrant column pays out the whole pool when every value counts once
// per place of its place range.
TEST(DefaultPrizeTable, EveryColumnPaysOutThePool)
{
    const CPrizeTable& table = CPrizeConfig::defaultPrizeTable();
    for (std::size_t size = 0; size < table.sizeRanges.size(); ++size) {
        double sum = 0.0;
        for (std::size_t place = 0; place < table.placeRanges.size(); ++place) {
            const CPrizeRange& range = table.placeRanges[place];
            sum += (range.to - range.from + 1) * table.fraction(size, place);
        }
        EXPECT_NEAR(sum, 1.0, 1e-9) << "size range " << size;
    }
}

TEST(DefaultPrizeTable, SampledFractions)
{
    const CPrizeTable& table = CPrizeConfig::defaultPrizeTable();
    struct SCase
    {
        std::size_t size;
        std::size_t place;
        double fraction;
    };
    const SCase cases[] = {{0, 0, 1.0},     {1, 1, 0.35},    {2, 3, 0.09},     {3, 4, 0.05},   {5, 9, 0.0225},
                           {6, 10, 0.012},  {6, 11, 0.011},  {7, 12, 0.006},   {11, 2, 0.0925}, {13, 18, 0.00125},
                           {14, 19, 0.001}, {14, 0, 0.23},   {12, 17, 0.0015}, {4, 7, 0.02},   {13, 19, 0.0}};
    for (const SCase& c : cases)
        EXPECT_DOUBLE_EQ(table.fraction(c.size, c.place), c.fraction) << c.size << "/" << c.place;
}

TEST(PrizeConfigWire, FreshConfigForAnOldPeer)
{
    const CPrizeConfig config;
    const TBytes bytes = prizeConfigBytes(config, 255);
    // No state byte; one table "Default" with no type codes and 20 place ranges.
    EXPECT_EQ(hexText(TBytes(bytes.begin(), bytes.begin() + 23)),
              "01 00 00 00 07 00 44 65 66 61 75 6C 74 00 00 00 00 14 00 00 00 00 00");
    EXPECT_EQ(bytes.size(), 4 + 9 + 4 + (4 + 20 * 8) + (4 + 15 * 8) + 4 + 15 * (4 + 20 * 8));
    EXPECT_EQ(config.serializedSize(255), bytes.size());
    EXPECT_EQ(hexText(prizeConfigBytes(config, 256)).substr(0, 14), "01 01 00 00 00");
}

TEST(PrizeConfigWire, KeepStateConsumesOneByteAndKeepsTables)
{
    CPrizeConfig held;
    fillPrizeConfig(held);
    const CPrizeConfig before = held;
    CWireInput input(fromHex("02 99"), 256);
    held.read(input.in());
    EXPECT_EQ(input.bytesRead(), 1u);
    EXPECT_EQ(held.configState, 2);
    EXPECT_EQ(held.prizeTables, before.prizeTables);
    EXPECT_EQ(held.prizeTableNames, before.prizeTableNames);
    EXPECT_EQ(held.dump(0), "CPrizeConfig()");
    EXPECT_EQ(hexText(recordBytes(held, 256)), "02");
    EXPECT_EQ(held.serializedSize(256), 1u);
}

// A peer below 256 knows no state and always reads tables: a configuration in
// state 2 gives it the tables it holds, never nothing and never an empty list.
TEST(PrizeConfigWire, KeepStateForAnOldPeerWritesTheHeldTables)
{
    CPrizeConfig keep(configstate::kKeepTables);
    fillPrizeConfig(keep);
    const TBytes bytes = recordBytes(keep, 255);
    EXPECT_EQ(keep.serializedSize(255), bytes.size());

    CPrizeConfig peer;
    peer.prizeTables.clear();
    peer.prizeTableNames.clear();
    ASSERT_TRUE(readsCompletely(peer, bytes, 255));
    EXPECT_EQ(peer.configState, configstate::kCarriesTables);
    EXPECT_EQ(peer.prizeTables, keep.prizeTables);
    EXPECT_EQ(peer.prizeTableNames, keep.prizeTableNames);

    // With nothing held, the built-in table goes out rather than an empty list.
    CPrizeConfig empty(configstate::kKeepTables);
    empty.prizeTables.clear();
    empty.prizeTableNames.clear();
    const TBytes emptyBytes = recordBytes(empty, 255);
    EXPECT_EQ(empty.serializedSize(255), emptyBytes.size());
    CPrizeConfig received;
    fillPrizeConfig(received);
    ASSERT_TRUE(readsCompletely(received, emptyBytes, 255));
    EXPECT_EQ(received, CPrizeConfig());
}

TEST(PrizeConfigWire, DuplicateNameKeepsTheFirstTable)
{
    CPrizeConfig source;
    source.prizeTables.clear();
    source.prizeTableNames.clear();
    addTable(source, "Same", twoPlaceTable(71));
    CPrizeConfig second;
    second.prizeTables.clear();
    second.prizeTableNames.clear();
    addTable(second, "Same", twoPlaceTable(83));
    // Two entries under one name: the count 2, then both entries.
    const TBytes first = recordBytes(source, 255);
    const TBytes other = recordBytes(second, 255);
    TBytes bytes = fromHex("02 00 00 00");
    bytes.insert(bytes.end(), first.begin() + 4, first.end());
    bytes.insert(bytes.end(), other.begin() + 4, other.end());

    CPrizeConfig config;
    ASSERT_TRUE(readsCompletely(config, bytes, 255));
    ASSERT_EQ(config.prizeTables.size(), 1u);
    EXPECT_EQ(config.prizeTables.at("Same").tournamentTypes, std::vector<std::int32_t>{71});
    EXPECT_EQ(config.prizeTableNames, (std::vector<qal::base::CStringUtf8>{"Same", "Same"}));
    try {
        recordBytes(config, 256);
        ADD_FAILURE() << "the write went through";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "CPrizeConfig::write elements count mismatch");
    }
}

TEST(PrizeConfigWire, CountsAboveTheLimitAreRefused)
{
    CPrizeConfig config;
    CWireInput input(fromHex("01 11 27 00 00"), 256);
    EXPECT_THROW(config.read(input.in()), qal::base::EVectorMaxSizeExceed);

    CPrizeConfig big;
    big.prizeTables.begin()->second.tournamentTypes.assign(10001, 71);
    EXPECT_THROW(recordBytes(big, 256), qal::base::EVectorMaxSizeExceed);
}

TEST(PrizeConfigLookups, TablesByNameAndType)
{
    CPrizeConfig config;
    fillPrizeConfig(config);
    EXPECT_EQ(config.prizeTable("Flat"), twoPlaceTable('G'));
    EXPECT_EQ(config.prizeTable("Unknown"), CPrizeConfig::defaultPrizeTable());
    config.prizeTables.erase("Default");
    EXPECT_EQ(config.prizeTable("Unknown"), CPrizeTable());
    config.prizeTables.clear();
    EXPECT_TRUE(config.hasPrizeTable(""));
    EXPECT_FALSE(config.hasPrizeTable("Flat"));

    CPrizeConfig typed;
    fillPrizeConfig(typed);
    std::vector<qal::base::CStringUtf8> names = {"kept"};
    typed.prizeTableNamesForType(83, names);
    EXPECT_EQ(names, (std::vector<qal::base::CStringUtf8>{"kept", "Alpha", "Default"}));
    typed.prizeTableNamesForType(71, names);
    EXPECT_EQ(names.size(), 6u);
    typed.prizeTableNamesForType(-1, names);
    EXPECT_EQ(names, (std::vector<qal::base::CStringUtf8>{"Default", "Flat", "Alpha"}));
    typed.copyPrizeTableNames(typed.prizeTableNames);
    EXPECT_EQ(typed.prizeTableNames.size(), 3u);
}

TEST(PrizeConfigLookups, RangeIndexFallsBackToTheFirstRange)
{
    const std::vector<CPrizeRange> ranges = {{0, 3}, {4, 7}, {4, 9}};
    EXPECT_EQ(CPrizeConfig::rangeIndex(5, ranges), 1u);
    EXPECT_EQ(CPrizeConfig::rangeIndex(9, ranges), 2u);
    EXPECT_EQ(CPrizeConfig::rangeIndex(10, ranges), 0u);
    EXPECT_EQ(CPrizeConfig::rangeIndex(10, {}), 0u);
}

TEST(PrizeConfigText, BuiltInAndStates)
{
    CPrizeConfig config;
    EXPECT_EQ(config.dump(0), "CPrizeConfig((Default placeRanges=20, sizeRanges=15, tournamentTypes=0))");
    fillPrizeConfig(config);
    EXPECT_EQ(config.dump(0), "CPrizeConfig((Alpha placeRanges=2, sizeRanges=2, tournamentTypes=0)"
                              "(Default placeRanges=20, sizeRanges=15, tournamentTypes=0)"
                              "(Flat placeRanges=2, sizeRanges=2, tournamentTypes=1))");
}

TEST(PrizeConfigEquality, NaNFractionsNeverCompareEqual)
{
    CPrizeConfig a;
    CPrizeConfig b;
    EXPECT_TRUE(a == b);
    b.prizeTableNames.push_back("Default");
    EXPECT_FALSE(a == b);
    a.prizeTables.begin()->second.prizePercents[0][0] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(a == a);
}

TEST(DefaultLevelTable, ThirtyOneLevelsAsPublished)
{
    const std::vector<CLevelStakes> expected = {
        {100, 0},           {150, 0},           {250, 0},           {400, 0},            {600, 0},
        {1000, 100},        {1500, 100},        {2500, 200},        {4000, 400},         {6000, 600},
        {10000, 1000},      {15000, 1500},      {25000, 2500},      {40000, 4000},       {60000, 6000},
        {100000, 10000},    {150000, 15000},    {250000, 25000},    {400000, 40000},     {600000, 60000},
        {1000000, 100000},  {1500000, 150000},  {2500000, 250000},  {4000000, 400000},   {6000000, 600000},
        {10000000, 1000000}, {15000000, 1500000}, {25000000, 2500000}, {40000000, 4000000}, {60000000, 6000000},
        {100000000, 10000000}};
    const CLevelsConfig config;
    ASSERT_EQ(config.levelTables.size(), 1u);
    EXPECT_EQ(config.levelTables[0].name, "Default");
    EXPECT_EQ(config.levelTables[0].stakes, expected);
    EXPECT_EQ(CLevelsConfig::defaultLevelTable().stakes, expected);
}

TEST(LevelsConfigLookups, StakesByLevelAndName)
{
    CLevelsConfig config;
    EXPECT_EQ(config.levelStakes(40, "Default"), (CLevelStakes{100000000, 10000000}));
    EXPECT_EQ(config.levelStakes(0, "Unknown"), (CLevelStakes{100, 0}));
    EXPECT_EQ(config.levelStakes(7, "Default"), (CLevelStakes{2500, 200}));

    config.levelTables.push_back({"Turbo", {{10, 0}}});
    config.levelTables.push_back({"Turbo", {{99, 9}}});
    EXPECT_EQ(config.levelStakes(3, "Turbo"), (CLevelStakes{10, 0}));
    std::vector<qal::base::CStringUtf8> names = {"old"};
    config.levelTableNames(names);
    EXPECT_EQ(names, (std::vector<qal::base::CStringUtf8>{"Default", "Turbo", "Turbo"}));

    // A read that carried only other tables leaves no "Default" to fall back to.
    CLevelsConfig other;
    other.levelTables = {{"Turbo", {{10, 0}}}};
    CLevelsConfig received;
    ASSERT_TRUE(readsCompletely(received, recordBytes(other, 256), 256));
    try {
        received.levelStakes(0, "Unknown");
        ADD_FAILURE() << "no error";
    } catch (const qal::base::ELogicError& e) {
        EXPECT_STREQ(e.what(), "CLevelsConfig::levelStakes: No level table with the name 'Default' has been found.");
    }
    EXPECT_TRUE(received.levelTableStakes("Unknown").empty());
}

TEST(LevelsConfigWire, StatesAndCounts)
{
    CLevelsConfig config;
    EXPECT_EQ(config.dump(0), "CLevelsConfig( numberOfLevelTables=1)");

    CLevelsConfig emptied;
    CWireInput none(fromHex("01 00 00 00 00"), 256);
    emptied.read(none.in());
    EXPECT_TRUE(emptied.levelTables.empty());
    EXPECT_EQ(emptied.dump(0), "CLevelsConfig( numberOfLevelTables=0)");

    CLevelsConfig kept;
    fillLevelsConfig(kept);
    CWireInput keep(fromHex("02"), 256);
    kept.read(keep.in());
    EXPECT_EQ(kept.levelTables.size(), 2u);
    EXPECT_EQ(kept.dump(0), "CLevelsConfig( )");
    EXPECT_EQ(hexText(recordBytes(kept, 256)), "02");

    // One table "T" with the level (1, 0), for a peer with and without the state byte.
    CLevelsConfig small;
    small.levelTables = {{"T", {{1, 0}}}};
    EXPECT_EQ(hexText(recordBytes(small, 255)), "01 00 00 00 01 00 54 01 00 00 00 01 00");
    EXPECT_EQ(hexText(recordBytes(small, 256)), "01 01 00 00 00 01 00 54 01 00 00 00 01 00");
}

TEST(LevelsConfigWire, KeepStateForAnOldPeerWritesTheHeldTables)
{
    CLevelsConfig keep(configstate::kKeepTables);
    fillLevelsConfig(keep);
    const TBytes bytes = recordBytes(keep, 255);
    EXPECT_EQ(keep.serializedSize(255), bytes.size());
    CLevelsConfig peer;
    peer.levelTables.clear();
    ASSERT_TRUE(readsCompletely(peer, bytes, 255));
    EXPECT_EQ(peer.levelTables, keep.levelTables);

    CLevelsConfig empty(configstate::kKeepTables);
    empty.levelTables.clear();
    const TBytes emptyBytes = recordBytes(empty, 255);
    EXPECT_EQ(empty.serializedSize(255), emptyBytes.size());
    CLevelsConfig received;
    fillLevelsConfig(received);
    ASSERT_TRUE(readsCompletely(received, emptyBytes, 255));
    EXPECT_EQ(received, CLevelsConfig());
}

TEST(LevelsConfigWire, ReadReusesAndDropsTables)
{
    CLevelsConfig source;
    source.levelTables = {{"A", {{5, 1}}}};
    CLevelsConfig target;
    fillLevelsConfig(target);
    ASSERT_TRUE(readsCompletely(target, recordBytes(source, 256), 256));
    EXPECT_EQ(target, source);
}

} // namespace
