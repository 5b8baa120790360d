// Notification parameters: numbers written as decimal text and read back in
// the accessor's width, with anything unreadable giving 0.

#include "cdm/core/Notification.h"
#include "cdm/core/NotificationTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Vivor::cdm::CNotification;

TEST(NotificationParamsTest, NamedNumbersRoundTripAtTheirLimits)
{
    CNotification notification(Vivor::cdm::ntResponse);
    notification.setObjectId(std::numeric_limits<std::uint32_t>::max());
    notification.setIntParamValue(-1);
    notification.setUIntParamValue(0);
    notification.setFundsParam(-5000000000LL);

    EXPECT_EQ(notification.getObjectId(), std::numeric_limits<std::uint32_t>::max());
    EXPECT_EQ(notification.param("objectId"), "4294967295");
    EXPECT_EQ(notification.param("intParam"), "-1");
    EXPECT_EQ(notification.getIntParamValue(), -1);
    EXPECT_EQ(notification.getUIntParamValue(), 0u);
    EXPECT_EQ(notification.param("fundsParam"), "-5000000000");
    EXPECT_EQ(notification.getFundsParam(), -5000000000LL);

    notification.setIntParam("min", std::numeric_limits<std::int32_t>::min());
    notification.setInt64Param("max64", std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(notification.getIntParam("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(notification.getInt64Param("max64"), std::numeric_limits<std::int64_t>::max());
}

TEST(NotificationParamsTest, UnreadableNumbersReadAsZero)
{
    struct Row
    {
        const char* text; // nullptr: the parameter is absent
        std::int32_t asInt;
        std::uint32_t asUInt;
        std::int64_t asInt64;
    };
    const Row rows[] = {
        {nullptr, 0, 0, 0},
        {"", 0, 0, 0},
        {"12abc", 0, 0, 0},
        {"12 ", 0, 0, 0},
        {"abc", 0, 0, 0},
        {"-5", -5, 0, -5},
        {" 7", 7, 7, 7},
        {"2147483648", 0, 2147483648u, 2147483648LL},
        {"4294967296", 0, 0, 4294967296LL},
        {"-2147483649", 0, 0, -2147483649LL},
        {"9223372036854775808", 0, 0, 0},
        {"0x10", 0, 0, 0},
    };
    for (const Row& row : rows) {
        CNotification notification(Vivor::cdm::ntMessage);
        if (row.text != nullptr) {
            notification.setParam("intParam", row.text);
            notification.setParam("uintParam", row.text);
            notification.setParam("fundsParam", row.text);
            notification.setParam("objectId", row.text);
        }
        const std::string label = row.text ? std::string("\"") + row.text + "\"" : "absent";
        EXPECT_EQ(notification.getIntParamValue(), row.asInt) << label;
        EXPECT_EQ(notification.getUIntParamValue(), row.asUInt) << label;
        EXPECT_EQ(notification.getObjectId(), row.asUInt) << label;
        EXPECT_EQ(notification.getFundsParam(), row.asInt64) << label;
    }
}

TEST(NotificationParamsTest, TextParametersReplaceAndReadEmptyWhenAbsent)
{
    CNotification notification(16);
    EXPECT_EQ(notification.getTag(), "");
    EXPECT_EQ(notification.getParam("oauth_access_token"), "");
    EXPECT_FALSE(notification.hasParam("tag")) << "reading must not create the parameter";

    notification.setTag("tableStacks");
    const auto& tag = notification.getTag();
    notification.setParam("isRealSitdown", "1");
    EXPECT_EQ(tag, "tableStacks") << "the reference stays valid while other parameters change";
    notification.setTag("fake");
    EXPECT_EQ(notification.getTag(), "fake");
    EXPECT_EQ(notification.params().size(), 2u);
}

TEST(NotificationParamsTest, ConstructorsSetOnlyWhatTheyAreGiven)
{
    const CNotification plain(Vivor::cdm::ntConnected);
    EXPECT_TRUE(plain.params().empty());
    EXPECT_EQ(plain.requester(), nullptr);
    EXPECT_TRUE(plain.ids().empty());

    const CNotification forObject(18, 0);
    ASSERT_EQ(forObject.params().size(), 1u);
    EXPECT_EQ(forObject.param("objectId"), "0");

    int requester = 0;
    const CNotification begun(Vivor::cdm::ntBeginRequest, 12, &requester);
    EXPECT_EQ(begun.getObjectId(), 12u);
    EXPECT_EQ(begun.requester(), &requester);
}

TEST(NotificationParamsTest, NamesAreOrderedByTheirBytes)
{
    CNotification notification(Vivor::cdm::ntMessage);
    for (const char* name : {"objectIdX", "alpha", "Zeta", "objectId", "_x"})
        notification.setParam(name, "1");
    std::vector<std::string> names;
    for (const auto& [name, value] : notification.params())
        names.push_back(name.c_str());
    EXPECT_EQ(names, (std::vector<std::string>{"Zeta", "_x", "alpha", "objectId", "objectIdX"}));
}

TEST(NotificationParamsTest, GameTypesAreTheServersList)
{
    CNotification notification(Vivor::cdm::ntResponse);
    EXPECT_FALSE(notification.hasGameType('H'));
    notification.setIds({'H', 'O'});
    EXPECT_TRUE(notification.hasGameType('O'));
    EXPECT_FALSE(notification.hasGameType('A'));
}

} // namespace
