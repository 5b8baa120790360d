#include "cdm/stores/PlayerLevelsStore.h"

#include "cdm/stores/MyPlayerStore.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor;
using namespace Vivor::cdm;

CPlayerLevelInfo level(std::uint32_t id, std::uint32_t order, const char* name, long long minCash,
                       std::uint32_t permissions)
{
    CPlayerLevelInfo info;
    info.id = id;
    info.order = order;
    info.name = name;
    info.minCashAmount = minCash;
    info.permissions = permissions;
    return info;
}

CFastMessageInfo fastMessage(std::uint32_t id, const char* name)
{
    CFastMessageInfo info;
    info.id = id;
    info.message_name = name;
    info.translated_name = name;
    return info;
}

void expectEmptyLevel(const CPlayerLevelInfo& info)
{
    EXPECT_EQ(info.id, 0u);
    EXPECT_EQ(info.order, 0u);
    EXPECT_TRUE(info.name.empty());
    EXPECT_EQ(info.minCashAmount, 0);
    EXPECT_EQ(info.permissions, 0u);
}

TEST(PlayerLevelsStoreTest, AccountLevelIsEmptyBeforeTheListArrives)
{
    const CPlayerLevelsStore levels;
    CMyPlayerStore player;
    CMyPlayerInfo info;
    info.playerLevel = 3;
    player.setPlayerInfo(info);
    expectEmptyLevel(levels.getPlayerLevelInfo(player));
    EXPECT_TRUE(levels.getPlayerLevels().empty());
    EXPECT_TRUE(levels.getFastMessages().empty());
}

TEST(PlayerLevelsStoreTest, LevelIsFoundByExactIdOnly)
{
    CPlayerLevelsStore levels;
    levels.setPlayerLevels({level(1, 1, "Bronze", 0, CPlayerLevelInfo::kAllowUseChat),
                            level(3, 2, "Gold", 50000,
                                  CPlayerLevelInfo::kAllowUseChat | CPlayerLevelInfo::kAllowChangeAvatar)});

    expectEmptyLevel(levels.getPlayerLevelInfo(2));
    expectEmptyLevel(levels.getPlayerLevelInfo(4));
    const CPlayerLevelInfo gold = levels.getPlayerLevelInfo(3);
    EXPECT_EQ(gold.name, "Gold");
    EXPECT_EQ(gold.order, 2u);
    EXPECT_EQ(gold.minCashAmount, 50000);
    EXPECT_EQ(gold.permissions, CPlayerLevelInfo::kAllowUseChat | CPlayerLevelInfo::kAllowChangeAvatar);

    CMyPlayerStore player;
    CMyPlayerInfo info;
    info.playerLevel = 3;
    player.setPlayerInfo(info);
    EXPECT_EQ(levels.getPlayerLevelInfo(player).name, "Gold");
    info.playerLevel = 2;
    player.setPlayerInfo(info);
    expectEmptyLevel(levels.getPlayerLevelInfo(player));
}

TEST(PlayerLevelsStoreTest, NewListsReplaceTheOldOnesWhole)
{
    CPlayerLevelsStore levels;
    levels.setPlayerLevels({level(1, 1, "Bronze", 0, 0), level(2, 2, "Silver", 100, 0)});
    levels.setPlayerLevels({level(2, 1, "Silver2", 200, 0)});
    const CPlayerLevelsStore::TPlayerLevels all = levels.getPlayerLevels();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.begin()->first, 2u);
    EXPECT_EQ(all.begin()->second.name, "Silver2");
    expectEmptyLevel(levels.getPlayerLevelInfo(1));

    levels.setFastMessages({fastMessage(5, "gl"), fastMessage(2, "nh")});
    levels.setFastMessages({fastMessage(7, "ty"), fastMessage(3, "gg")});
    const CPlayerLevelsStore::TFastMessages messages = levels.getFastMessages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages.begin()->first, 3u);
    EXPECT_EQ(messages.begin()->second.message_name, "gg");
    EXPECT_EQ(messages.rbegin()->second.message_name, "ty");
}

} // namespace
