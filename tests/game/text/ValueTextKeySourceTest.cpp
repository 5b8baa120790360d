#include "game/text/ConverterFills.h"
#include "game/text/ValueTextConverters.h"
#include "game/text/ValueTextKeySource.h"
#include "protocol/money/CashInfo.h"
#include "protocol/text/ValueKeys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace valuetextkeysourcetest {
namespace {

using namespace Vivor;

// Installed as the key source, the converters name the codes in log texts,
// the server's currencies included.
TEST(ValueTextKeySource, LogTextsNameCodesByTheConvertersKeys)
{
    fillAllConverters();
    setValueKeySource(&valueTextKeySource());
    struct SCase
    {
        const char* converter;
        std::int32_t value;
        const char* key;
    };
    const SCase cases[] = {
        {converters::kMoneyType, 'R', "mt.money-01"},
        {converters::kMoneyType, '~', "mt.money-59"},
        {converters::kMoneyType, 'p', "default"},
        {converters::kMoneyTransactionType, 605, "mtt.deposit"},
        {converters::kGameSpeed, 5, "gs.normal"},
        {converters::kAnimationType, 34, "default"},
        {converters::kPlayerFeatureType, 'R', "pft.rabbit-hunting"},
        {"NoSuchConverter", 1, "default"},
        {nullptr, 1, "default"},
    };
    for (const SCase& c : cases)
        EXPECT_EQ(valueKey(c.converter, c.value), c.key) << (c.converter ? c.converter : "null") << " " << c.value;

    valueTextConverter(converter_names::kMoneyType)
        .setItems(std::vector<CValueTextItem>{{'R', "EUR", "Euro", "%1 EUR"}});
    EXPECT_EQ(valueKey(converters::kMoneyType, 'R'), "EUR");

    setValueKeySource(nullptr);
    fillAllConverters();
}

// A record's log text names its money type by the converter's key once the
// converters are the source, and by "default" before.
TEST(ValueTextKeySource, RecordDumpsPrintTheConvertersKeys)
{
    fillAllConverters();
    const CCashInfo cash('P', 0);
    setValueKeySource(nullptr);
    const std::string before = cash.dump(331).c_str();
    setValueKeySource(&valueTextKeySource());
    const std::string after = cash.dump(331).c_str();
    setValueKeySource(nullptr);
    EXPECT_NE(before.find("mt=default"), std::string::npos) << before;
    EXPECT_NE(after.find("mt=mt.money-17"), std::string::npos) << after;
}

} // namespace
} // namespace valuetextkeysourcetest
