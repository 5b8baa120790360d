#include "protocol/text/ValueKeys.h"

#include <gtest/gtest.h>

namespace {

using namespace Vivor;

TEST(ValueKeys, BuiltInKeysAndTheDefaultKey)
{
    struct SRow
    {
        const char* converter;
        int value;
        const char* key;
    };
    const SRow rows[] = {
        {converters::kAnimationType, 0, "at.none"},
        {converters::kAnimationType, 33, "at.extra-time-bank"},
        {converters::kAnimationType, 34, "default"}, // the one code without a key
        {converters::kAnimationType, 35, "at.insurance.offer"},
        {converters::kAnimationType, 46, "at.seats-shuffled"},
        {converters::kAnimationType, 47, "default"},
        {converters::kAnimationType, -1, "default"},
        {converters::kMoneyType, '_', "mt.unknown"},
        {converters::kMoneyType, 'R', "default"},
        {converters::kMoneyTransactionType, '_', "mtt.unknown"},
        {converters::kPotType, 0, "pt.none"},
        {converters::kPotType, 'F', "pt.fixed"},
        {converters::kGameType, 0, "default"},
        {converters::kGameType, '_', "gt.telesina-vela"}, // the same code means something else per converter
        {converters::kChineseHandType, -1, "cht.none"},
        {"NoSuchConverter", 0, "default"},
    };
    for (const SRow& row : rows)
        EXPECT_EQ(valueKey(row.converter, row.value), row.key) << row.converter << " " << row.value;
}

class CFixedKeys : public IValueKeySource
{
public:
    qal::base::CStringUtf8 valueKey(const char* /*converterName*/, std::int32_t /*value*/) const override
    {
        return "fixed";
    }
};

TEST(ValueKeys, AnInstalledSourceAnswersUntilItIsRemoved)
{
    const CFixedKeys fixed;
    setValueKeySource(&fixed);
    EXPECT_EQ(valueKey(converters::kAnimationType, 0), "fixed");
    setValueKeySource(nullptr);
    EXPECT_EQ(valueKey(converters::kAnimationType, 0), "at.none");
}

} // namespace
