#include "cdm/stores/MyPlayerStore.h"

#include "base/datetime/DateTimeText.h"
#include "support/ScopedTimeSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Vivor;
using namespace Vivor::cdm;

TEST(MyPlayerStoreTest, FreshStoreHoldsTheBuiltInPermissionsAndNoMoney)
{
    const CMyPlayerStore store;
    EXPECT_EQ(store.getBalanceByMoneyType('R'), 0);
    EXPECT_EQ(store.getTableStacksByMoneyType('R'), 0);
    EXPECT_EQ(store.getPlayerId(), 0u);
    EXPECT_EQ(store.getLevel(), 0);

    struct Row
    {
        std::uint32_t id;
        bool allowed;
    };
    const Row rows[] = {
        {1, true},    {5, true},    {6, false},   {30, false},  {31, true},   {37, true},  {38, false},
        {91, true},   {92, false},  {94, true},   {95, true},   {99, false},  {100, true}, {144, true},
        {145, false}, {233, false}, {234, true},  {235, true},  {254, true},  {265, true}, {272, true},
        {300, true},  {301, false}, {498, false}, {499, true},  {500, true},  {501, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(store.hasAccountPermission(row.id), row.allowed) << row.id;
}

TEST(MyPlayerStoreTest, TableStacksCreateAnEntryThatALaterBalanceKeeps)
{
    testsupport::CScopedTimeSource clock("2024-03-04 05:06:07");
    CMyPlayerStore store;
    store.setTableStacks('R', 500);

    CBalanceEntry entry;
    ASSERT_TRUE(store.getBalanceEntry('R', entry));
    EXPECT_EQ(entry.m_balance, 0);
    EXPECT_EQ(entry.m_tableStacks, 500);
    EXPECT_EQ(entry.m_tableStacksTime, "2024-03-04 05:06:07");

    clock.advance(60);
    store.setBalance('R', 1000);
    ASSERT_TRUE(store.getBalanceEntry('R', entry));
    EXPECT_EQ(entry.m_balance, 1000);
    EXPECT_EQ(entry.m_tableStacks, 500);
    EXPECT_EQ(entry.m_tableStacksTime, "2024-03-04 05:06:07");

    store.setTableStacks('R', 700);
    ASSERT_TRUE(store.getBalanceEntry('R', entry));
    EXPECT_EQ(entry.m_balance, 1000);
    EXPECT_EQ(entry.m_tableStacksTime, "2024-03-04 05:07:07");
}

TEST(MyPlayerStoreTest, BalancesAreKeptPerMoneyType)
{
    CMyPlayerStore store;
    store.setBalance('R', 100);
    store.setBalance('P', 200);
    store.setBalance('R', 300);

    EXPECT_EQ(store.getBalanceByMoneyType('R'), 300);
    EXPECT_EQ(store.getBalanceByMoneyType('P'), 200);
    EXPECT_EQ(store.getBalanceByMoneyType('A'), 0);
    CBalanceEntry entry;
    ASSERT_TRUE(store.getBalanceEntry('P', entry));
    EXPECT_EQ(entry.m_tableStacks, 0);
    EXPECT_EQ(entry.m_tableStacksTime, qal::base::zeroDateTimeString());
    EXPECT_FALSE(store.getBalanceEntry('A', entry));
}

TEST(MyPlayerStoreTest, PermissionsAreReplacedByTheServersList)
{
    CMyPlayerStore store;
    store.setPermissions({7, 9, 7});
    EXPECT_TRUE(store.hasAccountPermission(7));
    EXPECT_TRUE(store.hasAccountPermission(9));
    EXPECT_FALSE(store.hasAccountPermission(1));
    EXPECT_FALSE(store.hasAccountPermission(272));

    store.setPermissions({});
    for (std::uint32_t id : {1u, 7u, 9u, 272u, 500u})
        EXPECT_FALSE(store.hasAccountPermission(id)) << id;
}

TEST(MyPlayerStoreTest, PlayerInfoIsReplacedWholeAndHandedOutAsACopy)
{
    CMyPlayerStore store;
    const CMyPlayerInfo fresh = store.getPlayerInfo();
    EXPECT_TRUE(fresh.nickName.empty());
    EXPECT_TRUE(fresh.attributes().empty());
    EXPECT_EQ(fresh.countryId, 0);
    EXPECT_FALSE(fresh.verified);

    CMyPlayerInfo first;
    first.nickName = "ann";
    first.city = "Oslo";
    first.setAttribute("vip", "1");
    first.setAttribute("club", "north");
    store.setPlayerInfo(first);

    // The copy handed out is the reader's own: changing it leaves the store as it was.
    CMyPlayerInfo copy = store.getPlayerInfo();
    copy.nickName = "changed";
    copy.setAttribute("vip", "0");
    EXPECT_EQ(store.getPlayerInfo().nickName, "ann");
    EXPECT_EQ(store.getPlayerInfo().attributeValue("vip", ""), "1");

    // A later record replaces the whole one, attributes included: nothing of the first survives.
    CMyPlayerInfo second;
    second.nickName = "bob";
    second.setAttribute("lang", "no");
    store.setPlayerInfo(second);
    const CMyPlayerInfo stored = store.getPlayerInfo();
    EXPECT_EQ(stored.nickName, "bob");
    EXPECT_TRUE(stored.city.empty());
    EXPECT_FALSE(stored.hasAttribute("vip"));
    EXPECT_FALSE(stored.hasAttribute("club"));
    EXPECT_EQ(stored.attributeValue("lang", ""), "no");

    store.resetLoggedInState();
    EXPECT_TRUE(store.getPlayerInfo().attributes().empty());
}

CPlayerFeatureInfo feature(char type, std::uint32_t param, const char* icon)
{
    CPlayerFeatureInfo info;
    info.featureType = type;
    info.on = true;
    info.param = param;
    info.icon = icon;
    info.expiration = "2030-01-01 00:00:00";
    return info;
}

TEST(MyPlayerStoreTest, FeatureOfTheSameTypeIsReplaced)
{
    CMyPlayerStore store;
    store.setPlayerFeature(feature('A', 1, "first"));
    store.setPlayerFeature(feature('B', 2, "other"));
    store.setPlayerFeature(feature('A', 3, "second"));

    CPlayerFeatureInfo out;
    ASSERT_TRUE(store.getPlayerFeatureInfo('A', out));
    EXPECT_EQ(out.param, 3u);
    EXPECT_EQ(out.icon, "second");
    ASSERT_TRUE(store.getPlayerFeatureInfo('B', out));
    EXPECT_EQ(out.param, 2u);

    CPlayerFeatureInfo untouched = feature('Z', 99, "keep");
    EXPECT_FALSE(store.getPlayerFeatureInfo('C', untouched));
    EXPECT_EQ(untouched.param, 99u);
    EXPECT_EQ(untouched.icon, "keep");
}

CPlayerStatisticInfo statistic(std::int32_t gameType, char type, std::uint32_t hands, std::uint32_t vpip)
{
    CPlayerStatisticInfo info;
    info.GT = gameType;
    info.statisticType = type;
    info.numHands = hands;
    info.vpip = vpip;
    return info;
}

TEST(MyPlayerStoreTest, StatisticsAreKeyedByGameAndStatisticType)
{
    CMyPlayerStore store;
    store.setPlayerStatistic(statistic('H', 'A', 10, 200));
    store.setPlayerStatistic(statistic('O', 'A', 20, 300));
    store.setPlayerStatistic(statistic('H', 'A', 11, 210));

    CPlayerStatisticInfo out;
    ASSERT_TRUE(store.getPlayerStatistic('H', 'A', out));
    EXPECT_EQ(out.numHands, 11u);
    EXPECT_EQ(out.vpip, 210u);
    ASSERT_TRUE(store.getPlayerStatistic('O', 'A', out));
    EXPECT_EQ(out.numHands, 20u);

    CPlayerStatisticInfo untouched = statistic('Z', 'Q', 77, 1);
    EXPECT_FALSE(store.getPlayerStatistic('H', 'B', untouched));
    EXPECT_FALSE(store.getPlayerStatistic('S', 'A', untouched));
    EXPECT_EQ(untouched.numHands, 77u);
    EXPECT_EQ(untouched.GT, 'Z');
}

TEST(MyPlayerStoreTest, ResetForgetsTheAccountButKeepsThePermissions)
{
    CMyPlayerStore store;
    store.setPermissions({42});
    store.setPlayerId(1234);
    CMyPlayerInfo info;
    info.nickName = "ann";
    info.preferredCurrencyId = 3;
    store.setPlayerInfo(info);
    store.setPlayerRate(5);
    store.setLobbyShopActionBlocked(true);
    store.setGroupActivityAssigned(true);
    store.setOAuthCredentials("token", "provider");
    store.setBalance('R', 100);
    store.setTableStacks('R', 50);
    store.setPlayerStatistic(statistic('H', 'A', 10, 200));
    store.setPlayerFeature(feature('A', 1, "icon"));

    EXPECT_EQ(store.getOAuthCredentials().first, "token");
    EXPECT_EQ(store.getOAuthCredentials().second, "provider");
    EXPECT_EQ(store.getPlayerInfo().nickName, "ann");

    store.resetLoggedInState();

    EXPECT_EQ(store.getPlayerId(), 0u);
    EXPECT_TRUE(store.getPlayerInfo().nickName.empty());
    EXPECT_EQ(store.getPlayerInfo().preferredCurrencyId, 0u);
    EXPECT_EQ(store.getLevel(), 0);
    EXPECT_FALSE(store.isLobbyShopActionBlocked());
    EXPECT_FALSE(store.isGroupActivityAssigned());
    EXPECT_TRUE(store.getOAuthCredentials().first.empty());
    EXPECT_TRUE(store.getOAuthCredentials().second.empty());
    CBalanceEntry entry;
    EXPECT_FALSE(store.getBalanceEntry('R', entry));
    CPlayerStatisticInfo statisticOut;
    EXPECT_FALSE(store.getPlayerStatistic('H', 'A', statisticOut));
    CPlayerFeatureInfo featureOut;
    EXPECT_FALSE(store.getPlayerFeatureInfo('A', featureOut));

    EXPECT_TRUE(store.hasAccountPermission(42));
    EXPECT_FALSE(store.hasAccountPermission(1));
}

} // namespace
