// Reading back the strategy text of a play-now request: the password, the
// template table and the game type keys, whatever else the text holds.

#include "app/manager/PlayNowStrategy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace playnowstrategytest {
namespace {

using qal::base::CStringUtf8;
using Vivor::cc::parsePlayNowStrategy;

struct CRow
{
    const char* name;
    const char* strategy;
    const char* password;
    std::uint32_t templateTableId;
    std::vector<std::string> gameTypeKeys;
};

std::vector<std::string> keysOf(const std::vector<CStringUtf8>& keys)
{
    std::vector<std::string> texts;
    for (const CStringUtf8& key : keys)
        texts.push_back(key.toStdString<char>());
    return texts;
}

TEST(PlayNowStrategyTest, EntriesAreReadByTheirPrefixes)
{
    const CRow rows[] = {
        {"empty", "", "", 0, {}},
        {"full", "TemplateTableId=500;PossibleMoneyTypes=E;Password=secret;GameTypes=gt.holdem,gt.omaha", "secret",
         500, {"gt.holdem", "gt.omaha"}},
        {"password keeps its spaces and equals signs", "Password= a=b ;TemplateTableId=7", " a=b ", 7, {}},
        {"template id that is no number", "TemplateTableId=12x;Password=p", "p", 0, {}},
        {"template id beyond 32 bits", "TemplateTableId=4294967296", "", 0, {}},
        {"game types trimmed, empty ones dropped", "GameTypes= gt.holdem ,,gt.badugi", "", 0,
         {"gt.holdem", "gt.badugi"}},
        {"prefixes are case-sensitive and must start the entry", "password=x;XTemplateTableId=3;gametypes=gt.holdem",
         "", 0, {}},
        {"trailing separator", "Password=p;", "p", 0, {}},
        {"a later entry wins", "Password=a;Password=b", "b", 0, {}},
    };
    for (const CRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Vivor::cc::CPlayNowStrategy parsed = parsePlayNowStrategy(row.strategy);
        EXPECT_EQ(parsed.password.toStdString<char>(), row.password);
        EXPECT_EQ(parsed.templateTableId, row.templateTableId);
        EXPECT_EQ(keysOf(parsed.gameTypeKeys), row.gameTypeKeys);
    }
}

} // namespace
} // namespace playnowstrategytest
