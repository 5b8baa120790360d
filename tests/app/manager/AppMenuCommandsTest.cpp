// The application menu command table and its membership test.

#include "app/manager/AppMenuCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace appmenucommandstest {
namespace {

using Vivor::cc::isAppMenuCommand;
using Vivor::cc::kAppMenuCommands;

struct MembershipRow
{
    std::int32_t id;
    bool inTable;
    const char* what;
};

const MembershipRow kRows[] = {
    {40103, true, "option Animation"},
    {40177, true, "option UseFoldAsFastFold"},
    {40000, true, "separator"},
    {0, true, "the zero entry"},
    {40001, true, "first group marker, first entry"},
    {40006, true, "last group marker"},
    {40101, true, "log in"},
    {40149, true, "last entry"},
    {40152, true, "option RunItTwice"},
    {40176, true, "Chinese leaved cards"},
    {40215, false, "DisplayFlagOnAvatar is never offered"},
    {40224, false, "TableRebuyMsgBox is never offered"},
    {40175, false, "ConvertTableFundsToBB is never offered"},
    {40209, false, "AutoPostAnte is never offered"},
    {40198, false, "tested by forms, not in the table"},
    {40199, false, "tested by forms, not in the table"},
    {40210, false, "tested by forms, not in the table"},
    {40213, false, "tested by forms, not in the table"},
    {40217, false, "tested by forms, not in the table"},
    {40223, false, "tested by forms, not in the table"},
    {40007, false, "no seventh group"},
    {40100, false, "between the markers and the commands"},
    {-40000, false, "negative separator"},
    {1, false, "a plain control id"},
};

TEST(AppMenuCommands, MembershipByTable)
{
    for (const MembershipRow& row : kRows)
        EXPECT_EQ(isAppMenuCommand(row.id), row.inTable) << row.id << " (" << row.what << ")";
}

TEST(AppMenuCommands, EveryEntryIsACommandAndTheLayoutHolds)
{
    for (std::int32_t id : kAppMenuCommands)
        EXPECT_TRUE(isAppMenuCommand(id)) << id;

    EXPECT_EQ(std::count(kAppMenuCommands.begin(), kAppMenuCommands.end(), 40000), 16);
    EXPECT_EQ(std::count(kAppMenuCommands.begin(), kAppMenuCommands.end(), 0), 1);
    // The six group markers appear once each, in order, the first one first.
    std::vector<std::int32_t> markers;
    std::copy_if(kAppMenuCommands.begin(), kAppMenuCommands.end(), std::back_inserter(markers),
                 [](std::int32_t id) { return id > 40000 && id < 40100; });
    EXPECT_EQ(markers, (std::vector<std::int32_t>{40001, 40002, 40003, 40004, 40005, 40006}));
    EXPECT_EQ(kAppMenuCommands.front(), 40001);
    EXPECT_EQ(kAppMenuCommands.back(), 40149);
    // Apart from the separators, no id is listed twice.
    std::vector<std::int32_t> commands;
    std::copy_if(kAppMenuCommands.begin(), kAppMenuCommands.end(), std::back_inserter(commands),
                 [](std::int32_t id) { return id != 40000; });
    std::sort(commands.begin(), commands.end());
    EXPECT_EQ(std::adjacent_find(commands.begin(), commands.end()), commands.end());
    EXPECT_EQ(commands.size(), 58u);
}

} // namespace
} // namespace appmenucommandstest
