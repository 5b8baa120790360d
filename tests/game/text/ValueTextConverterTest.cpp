#include "game/text/ValueTextConverter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using Vivor::CValueTextConverter;
using Vivor::CValueTextItem;

namespace {

void expectDefaultItem(const CValueTextItem& item)
{
    EXPECT_EQ(item.value, 0);
    EXPECT_EQ(item.key, "default");
    EXPECT_EQ(item.text, "unknown");
    EXPECT_EQ(item.format, "%1");
}

// A built-in table as the converter registry keeps them: a static array
// handed to the converter on every call.
void fillMoneyTransactionTypes(CValueTextConverter& converter)
{
    static const CValueTextItem items[] = {
        {'_', "mtt.unknown", "Unknown", "%1"},
        {'T', "mtt.to-table", "To Table", "%1"},
        {'F', "mtt.from-table", "From Table", "%1"},
    };
    converter.setItems(items, std::size(items));
}

TEST(ValueTextItem, DefaultItemIsEmpty)
{
    const CValueTextItem item;
    EXPECT_EQ(item.value, 0);
    EXPECT_TRUE(item.key.empty());
    EXPECT_TRUE(item.text.empty());
    EXPECT_TRUE(item.format.empty());
}

TEST(ValueTextConverter, NewConverterAnswersTheDefaultItem)
{
    const CValueTextConverter converter("unknown MTT", "MoneyTransactionType");
    EXPECT_EQ(converter.name(), "MoneyTransactionType");
    EXPECT_EQ(converter.unknownText(), "unknown MTT");
    expectDefaultItem(converter.getItemByValue('_'));
    expectDefaultItem(converter.getItemByValue(0));
    expectDefaultItem(converter.getItemByKey("mtt.unknown"));
    expectDefaultItem(converter.getItemByKey(""));
}

TEST(ValueTextConverter, FindsItemsByValueAndByKey)
{
    CValueTextConverter converter("unknown MTT", "MoneyTransactionType");
    fillMoneyTransactionTypes(converter);
    const CValueTextItem toTable = converter.getItemByValue('T');
    EXPECT_EQ(toTable.value, 'T');
    EXPECT_EQ(toTable.key, "mtt.to-table");
    EXPECT_EQ(toTable.text, "To Table");
    EXPECT_EQ(toTable.format, "%1");
    EXPECT_EQ(converter.getItemByKey("mtt.from-table").value, 'F');
    // Keys compare byte for byte.
    expectDefaultItem(converter.getItemByKey("MTT.FROM-TABLE"));
    expectDefaultItem(converter.getItemByValue('X'));
}

TEST(ValueTextConverter, SharedKeysAndValues)
{
    CValueTextConverter converter("unknown PT", "PotType");
    converter.setItems(std::vector<CValueTextItem>{
        {1, "pt.same-key", "first", "%1"},
        {2, "pt.same-key", "second", "%1"},
        {3, "pt.a", "third", "%1"},
        {3, "pt.b", "fourth", "%1"},
    });
    // The later item owns a shared key, the first one a shared value.
    EXPECT_EQ(converter.getItemByKey("pt.same-key").text, "second");
    EXPECT_EQ(converter.getItemByValue(3).text, "third");
    EXPECT_EQ(converter.getItemByKey("pt.b").text, "fourth");
    EXPECT_EQ(converter.getItemByValue(1).text, "first");
}

TEST(ValueTextConverter, CallingATableAgainRestoresItsItems)
{
    CValueTextConverter converter("unknown MTT", "MoneyTransactionType");
    fillMoneyTransactionTypes(converter);
    // What the configuration might set in between.
    converter.setItems(std::vector<CValueTextItem>{{'T', "mtt.configured", "Configured", "%1 x"},
                                                   {'Q', "mtt.extra", "Extra", "%1"}});
    EXPECT_EQ(converter.getItemByValue('T').key, "mtt.configured");

    fillMoneyTransactionTypes(converter);
    EXPECT_EQ(converter.getItemByValue('T').key, "mtt.to-table");
    expectDefaultItem(converter.getItemByValue('Q'));
    expectDefaultItem(converter.getItemByKey("mtt.configured"));
    EXPECT_EQ(converter.getItemByValue('_').key, "mtt.unknown");
}

TEST(ValueTextConverter, RefillingNeverShowsAnEmptyConverter)
{
    CValueTextConverter converter("unknown GT", "GameType");
    const std::vector<CValueTextItem> first{{'H', "gt.holdem", "Hold'em", "%1"}, {'O', "gt.omaha", "Omaha", "%1"}};
    const std::vector<CValueTextItem> second{{'H', "gt.holdem", "Holdem", "%1"}};
    converter.setItems(first);

    std::atomic<bool> stop{false};
    std::atomic<int> defaults{0};
    std::thread reader([&] {
        while (!stop.load()) {
            if (converter.getItemByValue('H').key != "gt.holdem")
                ++defaults;
        }
    });
    for (int i = 0; i < 2000; ++i)
        converter.setItems(i % 2 == 0 ? second : first);
    stop = true;
    reader.join();
    EXPECT_EQ(defaults.load(), 0);
}

} // namespace
