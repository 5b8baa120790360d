#include "core/net/WebServicesDataItem.h"

#include "WebApiTestSupport.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using Vivor::cc::CWebServicesDataItem;
using webapitest::dump;
using webapitest::str;

namespace webservicesdataitemtest {
namespace {

std::vector<std::string> keysInOrder(std::initializer_list<const char*> keys)
{
    CWebServicesDataItem item;
    for (const char* key : keys)
        item.set(key, "x");
    std::vector<std::string> order;
    for (const auto& entry : item.children())
        order.push_back(str(entry.first));
    return order;
}

TEST(WebServicesDataItemTest, DigitKeysSortByNumberOtherKeysByBytes)
{
    EXPECT_EQ(keysInOrder({"10", "9", "0", "2", "1"}), (std::vector<std::string>{"0", "1", "2", "9", "10"}));
    // A digit key against any other key compares byte for byte: "10" < "9a" < "A" < "a".
    EXPECT_EQ(keysInOrder({"a", "A", "9a", "10", ""}), (std::vector<std::string>{"", "10", "9a", "A", "a"}));
    EXPECT_EQ(keysInOrder({"-1", "1", "+1"}), (std::vector<std::string>{"+1", "-1", "1"}));
    // Numbers beyond 32 bits still give every key its own entry when their values differ.
    EXPECT_EQ(keysInOrder({"4294967295", "4294967294"}), (std::vector<std::string>{"4294967294", "4294967295"}));
}

struct AccessorRow
{
    const char* text;
    std::int32_t asInt;
    std::uint32_t asUInt;
    double asDouble;
    bool asBool;
};

TEST(WebServicesDataItemTest, AccessorsConvertTextsAndGiveZeroForAnythingElse)
{
    const AccessorRow rows[] = {
        {"42", 42, 42u, 42.0, false},
        {"-7", -7, 0u, -7.0, false},
        {"0.25", 0, 0u, 0.25, false},
        {"abc", 0, 0u, 0.0, false},
        {"", 0, 0u, 0.0, false},
        {"true", 0, 0u, 0.0, true},
        {"TRUE", 0, 0u, 0.0, false},
        {"1", 1, 1u, 1.0, false},
        {"2147483647", 2147483647, 2147483647u, 2147483647.0, false},
        {"4294967295", 0, 4294967295u, 4294967295.0, false},
    };
    for (const AccessorRow& row : rows) {
        SCOPED_TRACE(row.text);
        CWebServicesDataItem item;
        item.set("k", row.text);
        EXPECT_EQ(item.getInt("k"), row.asInt);
        EXPECT_EQ(item.getUInt("k"), row.asUInt);
        EXPECT_DOUBLE_EQ(item.getDouble("k"), row.asDouble);
        EXPECT_EQ(item.getBool("k"), row.asBool);
        EXPECT_EQ(str(item.getString("k")), row.text);
        const CWebServicesDataItem own(row.text);
        EXPECT_EQ(own.toInt(), row.asInt);
        EXPECT_EQ(own.toUInt(), row.asUInt);
        EXPECT_DOUBLE_EQ(own.toDouble(), row.asDouble);
        EXPECT_EQ(own.toBool(), row.asBool);
    }
}

TEST(WebServicesDataItemTest, MissingEntriesReadAsEmptyAndZero)
{
    CWebServicesDataItem item;
    EXPECT_TRUE(item.isEmpty());
    EXPECT_EQ(item.child("none"), nullptr);
    EXPECT_EQ(str(item.getString("none")), "");
    EXPECT_EQ(item.getInt("none"), 0);
    EXPECT_EQ(item.getUInt("none"), 0u);
    EXPECT_EQ(item.getDouble("none"), 0.0);
    EXPECT_FALSE(item.getBool("none"));
    // Reading never adds an entry.
    EXPECT_TRUE(item.isEmpty());
}

TEST(WebServicesDataItemTest, ClearEmptiesTextAndEntries)
{
    CWebServicesDataItem item("own");
    item["data"].set("a", "1");
    EXPECT_FALSE(item.isEmpty());
    EXPECT_EQ(dump(item), "=own; data/a=1");
    item.clear();
    EXPECT_TRUE(item.isEmpty());
    EXPECT_EQ(dump(item), "");
    // An entry without text or entries still counts: the item is not empty.
    item["x"];
    EXPECT_FALSE(item.isEmpty());
}

} // namespace
} // namespace webservicesdataitemtest
