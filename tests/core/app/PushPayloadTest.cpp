#include "core/app/PushPayload.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <map>
#include <string>

namespace pushpayloadtest {
namespace {

using qal::base::CStringUtf8;
using Vivor::cc::parsePushPayload;
using Vivor::cc::pushNotificationId;

using TItems = std::map<std::string, std::string>;

TItems itemsOf(const std::string& payload)
{
    TItems items;
    for (const auto& item : parsePushPayload(CStringUtf8(payload)))
        items.emplace(item.first.toStdString<char>(), item.second.toStdString<char>());
    return items;
}

TEST(PushPayloadTest, ItemsAreReadAsThePatternFindsThem)
{
    struct Row
    {
        const char* name;
        std::string payload;
        TItems items;
    };
    const Row rows[] = {
        {"empty", "", {}},
        {"quoted one-letter key", R"({"i":"abc"})", {{"i", "abc"}}},
        {"slashes and quotes leave the value", R"({"u":"https://x.example/a"})", {{"u", "https:x.examplea"}}},
        {"longer quoted keys are not items", R"({"title":"Hi","i":"7"})", {{"i", "7"}}},
        {"a space after the colon is not an item", R"({"i": "7"})", {}},
        {"the first of a key wins", R"({"i":"first","i":"second"})", {{"i", "first"}}},
        {"key=value items", "a=1,i=22,b=x", {{"a", "1"}, {"i", "22"}, {"b", "x"}}},
        {"a value may not start with a brace", "i={7},j=8", {{"j", "8"}}},
        // "|" counts as a quote of the pattern and stays in the key.
        {"bars as quotes", "|i|:|5|", {{"|i|", "|5|"}}},
        {"mixed", R"(x=1 {"i":"id-9"})", {{"x", "1"}, {"i", "id-9"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(itemsOf(row.payload), row.items);
    }
}

TEST(PushPayloadTest, TheIdIsTheValueOfTheKeyI)
{
    EXPECT_EQ(pushNotificationId(R"({"custom":{"i":"n-1"}})").toStdString<char>(), "n-1");
    EXPECT_EQ(pushNotificationId("i=5").toStdString<char>(), "5");
    EXPECT_TRUE(pushNotificationId(R"({"id":"n-1"})").empty());
    EXPECT_TRUE(pushNotificationId("|i|:|5|").empty());
}

// Payloads come from outside: long ones that make the pattern search hard
// end as "nothing found" in bounded time, and nothing but texts comes out.
TEST(PushPayloadTest, HostilePayloadsEndInBoundedTime)
{
    struct Row
    {
        const char* name;
        std::string payload;
    };
    const Row rows[] = {
        {"a long word without an item", std::string(200000, 'a')},
        {"an open quoted value", R"("i":")" + std::string(200000, 'x')},
        {"many bars", R"("i":)" + std::string(200000, '|')},
        // Many short items: each search must go on where the last ended (a
        // search from the start each time takes minutes here).
        {"many equals signs", std::string(600000, '=')},
        {"many key=value items", [] {
             std::string text;
             for (int i = 0; i < 200000; ++i)
                 text += "k" + std::to_string(i % 50) + "=v,";
             return text;
         }()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QElapsedTimer timer;
        timer.start();
        const CStringUtf8 id = pushNotificationId(CStringUtf8(row.payload));
        EXPECT_LT(timer.elapsed(), 30000);
        EXPECT_LE(id.size(), row.payload.size());
    }
}

} // namespace
} // namespace pushpayloadtest
