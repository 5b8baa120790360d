#include "cdm/lobby/PlayerLevelsOrder.h"
#include "cdm/tables/ReplayTableNames.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace replayhelperstest {
namespace {

using qal::base::CStringUtf8;
using namespace Vivor::cdm;
using Vivor::CPlayerLevelInfo;

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

struct CTableNameCase
{
    const char* entry;
    bool parsed;
    std::uint32_t tableId;
    const char* name;
};

TEST(ReplayTableNames, SplitsAtTheFirstSpace)
{
    const CTableNameCase cases[] = {
        {"12 Main table", true, 12, "Main table"},
        {"12  two spaces", true, 12, " two spaces"},
        {"7 ", true, 7, ""},
        {"4294967295 Max", true, 4294967295u, "Max"},
        {"0 Zero", true, 0, "Zero"},
        {"12", false, 0, ""},              // no space
        {"", false, 0, ""},
        {"abc name", false, 0, ""},        // not a number
        {"12a name", false, 0, ""},
        {"-3 name", false, 0, ""},         // no sign for a table id
        {"4294967296 Over", false, 0, ""}, // beyond 32 bits
        {" leading", false, 0, ""},        // empty id part
    };
    for (const CTableNameCase& c : cases) {
        const auto parsed = parseReplayTableName(c.entry);
        ASSERT_EQ(parsed.has_value(), c.parsed) << c.entry;
        if (parsed) {
            EXPECT_EQ(parsed->first, c.tableId) << c.entry;
            EXPECT_EQ(str(parsed->second), c.name) << c.entry;
        }
    }
}

TEST(ReplayTableNames, IndexSkipsBadEntriesAndKeepsTheLaterName)
{
    const auto names = indexReplayTableNames({"12 First", "bad", "30 Other", "12 Second name", "x 1"});
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(str(names.at(12)), "Second name");
    EXPECT_EQ(str(names.at(30)), "Other");
}

CPlayerLevelInfo level(std::uint32_t id, std::uint32_t order)
{
    CPlayerLevelInfo info;
    info.id = id;
    info.order = order;
    info.name = CStringUtf8::fromUInt32(id);
    return info;
}

TEST(PlayerLevelsOrder, OrdersBecomeRanks)
{
    const std::vector<CPlayerLevelInfo> ranked = rankPlayerLevels({level(1, 30), level(2, 10), level(3, 20)});
    ASSERT_EQ(ranked.size(), 3u);
    EXPECT_EQ(ranked[0].id, 2u);
    EXPECT_EQ(ranked[0].order, 1u);
    EXPECT_EQ(ranked[1].id, 3u);
    EXPECT_EQ(ranked[1].order, 2u);
    EXPECT_EQ(ranked[2].id, 1u);
    EXPECT_EQ(ranked[2].order, 3u);
    EXPECT_EQ(str(ranked[2].name), "1"); // the rest of the record travels along
}

TEST(PlayerLevelsOrder, ComparesOrdersUnsigned)
{
    // 0xFFFFFFFF is the largest order, not -1.
    const std::vector<CPlayerLevelInfo> ranked = rankPlayerLevels({level(1, 0xFFFFFFFFu), level(2, 5)});
    ASSERT_EQ(ranked.size(), 2u);
    EXPECT_EQ(ranked[0].id, 2u);
    EXPECT_EQ(ranked[1].id, 1u);
    EXPECT_EQ(ranked[1].order, 2u);
    EXPECT_TRUE(rankPlayerLevels({}).empty());
}

} // namespace
} // namespace replayhelperstest
