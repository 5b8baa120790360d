// Random draws, notification parameters and the notification queue.

#include "cdm/core/Notification.h"
#include "cdm/core/NotificationQueue.h"
#include "cdm/core/NotificationTypes.h"
#include "cdm/core/RandomSource.h"
#include "support/ModelTestRuntime.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor::cdm;
using testsupport::CScriptedRandom;

TEST(RandomSourceTest, PingIntervalIsDrawnFromTheValueToAQuarterMore)
{
    struct Row
    {
        int value;
        std::int32_t draw;
        int expected;
    };
    const Row rows[] = {
        {30, 0, 30},
        {30, kRandomMax, 38},              // 37.5 rounds away from zero
        {30, kRandomMax - 1, 37},          // just below 37.5
        {40, 0, 40},
        {40, kRandomMax, 50},
        {0, 0, 0},
        {-8, 0, -10},                      // 1.25 times the value, no draw
    };
    for (const Row& row : rows) {
        CScriptedRandom random;
        random.push(row.draw);
        EXPECT_EQ(randomisedInterval(row.value, random), row.expected) << row.value << " draw " << row.draw;
    }
}

TEST(RandomSourceTest, RandomBetweenGivesHighWhenTheRangeIsEmpty)
{
    CScriptedRandom random(kRandomMax / 4);
    EXPECT_DOUBLE_EQ(randomBetween(10, 10, random), 10);
    EXPECT_DOUBLE_EQ(randomBetween(12, 10, random), 10);
    EXPECT_NEAR(randomBetween(0, 8, random), 2.0, 1e-6);
}

TEST(NotificationTest, SettersWriteDecimalTextAndReplace)
{
    CNotification notification(ntEndRequest, 4000000000u);
    EXPECT_EQ(notification.param("objectId"), "4000000000");
    notification.setObjectId(7);
    notification.setTag("lobby");
    notification.setIntParamValue(-3);
    notification.setUIntParamValue(4294967295u);
    notification.setIntParam("firstDisconnect", 1);
    notification.setIntParam("firstDisconnect", 2);
    EXPECT_EQ(notification.param("objectId"), "7");
    EXPECT_EQ(notification.param("tag"), "lobby");
    EXPECT_EQ(notification.param("intParam"), "-3");
    EXPECT_EQ(notification.param("uintParam"), "4294967295");
    EXPECT_EQ(notification.param("firstDisconnect"), "2");
    EXPECT_FALSE(notification.hasParam("missing"));
    EXPECT_EQ(notification.param("missing"), "");
    EXPECT_EQ(notification.params().size(), 5u);
}

TEST(NotificationQueueTest, FirstInFirstOut)
{
    CNotificationQueue queue;
    queue.post(nullptr);
    for (int type : {ntConnecting, ntConnected, ntMessage})
        queue.post(std::make_unique<CNotification>(type));
    EXPECT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue.take()->type(), ntConnecting);
    auto rest = queue.takeAll();
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[0]->type(), ntConnected);
    EXPECT_EQ(rest[1]->type(), ntMessage);
    EXPECT_EQ(queue.take(), nullptr);
}

} // namespace
