// The countries (versioned), the player levels, the fast messages and the
// lobby chat history, through the data model's handlers.

#include "LobbyHandlersFixture.h"

#include "cdm/stores/Countries.h"
#include "protocol/records/ChatMessageInfo.h"
#include "protocol/records/CountryInfo.h"
#include "protocol/records/FastMessageInfo.h"
#include "protocol/records/PlayerLevelInfo.h"

#include <map>

namespace lobbyhandlerstest {
namespace {

using Vivor::CChatMessageInfo;
using Vivor::CCountryInfo;
using Vivor::CFastMessageInfo;
using Vivor::CPlayerLevelInfo;

// ---- Countries

CCountryInfo country(std::uint32_t id, const char* isoCode, const char* name)
{
    CCountryInfo info;
    info.id = id;
    info.isoCode = isoCode;
    info.name = name;
    return info;
}

std::shared_ptr<CMessage> countriesMessage(long long version, const std::vector<CCountryInfo>& countries)
{
    auto message = makeMessage(475);
    setField<long long>(*message, "version", version);
    addRecords(*message, "countries", countries);
    return message;
}

TEST_F(LobbyHandlersFixture, CountriesApplyOnlyWhenNewer)
{
    struct CStep
    {
        long long version;
        const char* name; // the name of country 1 in the message
        bool announced;
        const char* stored; // the name of country 1 afterwards
    };
    const CStep steps[] = {
        {0, "Zero", true, "Zero"},       // nothing stored yet: applied, version 0 kept as none
        {0, "Again", true, "Again"},     // still none stored
        {3, "Three", true, "Three"},     // newer
        {3, "Same", false, "Three"},     // not newer
        {2, "Older", false, "Three"},    // older
        {-2, "Highest", true, "Highest"} // unsigned: the top bit makes it the newest
    };
    for (const CStep& step : steps) {
        SCOPED_TRACE(step.name);
        deliver(countriesMessage(step.version, {country(1, "AA", step.name)}));
        EXPECT_EQ(types(take()), step.announced ? std::vector<int>{81} : std::vector<int>{});
        EXPECT_EQ(m_model->getCountryInfoById(1).name, step.stored);
    }
}

TEST_F(LobbyHandlersFixture, CountriesReplaceTheWholeList)
{
    deliver(countriesMessage(1, {country(1, "AA", "First"), country(2, "BB", "Second")}));
    deliver(countriesMessage(2, {country(3, "CC", "Third")}));
    const std::vector<CCountryInfo> stored = m_model->getCountries();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].id, 3u);
    EXPECT_EQ(m_model->getCountryInfoByCode("BB").id, 0u);
}

// ---- PlayerLevels

CPlayerLevelInfo level(std::uint32_t id, std::uint32_t order, const char* name)
{
    CPlayerLevelInfo info;
    info.id = id;
    info.order = order;
    info.name = name;
    info.permissions = CPlayerLevelInfo::kAllowUseChat;
    return info;
}

std::shared_ptr<CMessage> levelsMessage(const std::vector<CPlayerLevelInfo>& levels)
{
    auto message = makeMessage(557);
    addRecords(*message, "levels", levels);
    return message;
}

TEST_F(LobbyHandlersFixture, PlayerLevelsAreStoredWithTheirRank)
{
    deliver(levelsMessage({level(7, 30, "Gold"), level(8, 10, "Bronze"), level(9, 20, "Silver")}));
    EXPECT_TRUE(take().empty());

    const std::map<std::uint32_t, std::uint32_t> expectedOrders = {{7, 3}, {8, 1}, {9, 2}};
    const auto stored = m_model->getPlayerLevels();
    ASSERT_EQ(stored.size(), expectedOrders.size());
    for (const auto& [id, order] : expectedOrders) {
        SCOPED_TRACE(id);
        ASSERT_EQ(stored.count(id), 1u);
        EXPECT_EQ(stored.at(id).order, order);
    }
    EXPECT_EQ(m_model->getPlayerLevelInfo(7).name, "Gold");
    EXPECT_EQ(m_model->getPlayerLevelInfo(7).permissions, CPlayerLevelInfo::kAllowUseChat);

    // A later list replaces the whole map.
    deliver(levelsMessage({level(9, 5, "Silver")}));
    const auto replaced = m_model->getPlayerLevels();
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(replaced.at(9).order, 1u);
    EXPECT_EQ(m_model->getPlayerLevelInfo(7).id, 0u);
}

// ---- FastMessages

CFastMessageInfo phrase(std::uint32_t id, const char* name, const char* translated)
{
    CFastMessageInfo info;
    info.id = id;
    info.message_name = name;
    info.translated_name = translated;
    return info;
}

TEST_F(LobbyHandlersFixture, FastMessagesAreReplacedWhole)
{
    auto first = makeMessage(649);
    addRecords(*first, "messages", std::vector<CFastMessageInfo>{phrase(1, "gl", "Good luck"), phrase(2, "nh", "Nice hand")});
    deliver(first);
    EXPECT_TRUE(take().empty());
    EXPECT_EQ(m_model->getFastMessages().size(), 2u);

    auto second = makeMessage(649);
    addRecords(*second, "messages", std::vector<CFastMessageInfo>{phrase(3, "ty", "Thanks"), phrase(3, "ty", "Thank you")});
    deliver(second);
    const auto stored = m_model->getFastMessages();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.at(3).message_name, "ty");
    EXPECT_EQ(stored.at(3).translated_name, "Thank you");
}

// ---- LobbyChatHistory

CChatMessageInfo chat(const char* time, std::uint32_t authorId, const char* text)
{
    CChatMessageInfo info;
    info.creationTime = time;
    info.authorId = authorId;
    info.author = authorId == kMyPlayerId ? "me" : "other";
    info.message = text;
    return info;
}

TEST_F(LobbyHandlersFixture, LobbyChatHistoryMergesIntoTheLobbyChat)
{
    auto history = makeMessage(291);
    addRecords(*history, "chatMessages",
               std::vector<CChatMessageInfo>{chat("2024-03-01 10:00:00", 7, "one"),
                                             chat("2024-03-01 10:00:05", kMyPlayerId, "mine"),
                                             chat("2024-03-01 10:00:03", 7, "late"),
                                             chat("2024-03-01 10:00:09", 8, "two")});
    deliver(history);
    EXPECT_TRUE(take().empty());

    // The message older than the last stored one is dropped; the player's own
    // message is not unread.
    ASSERT_EQ(m_model->getChatMessageCount(), 3u);
    EXPECT_EQ(m_model->getChatMessage(0).message, "one");
    EXPECT_EQ(m_model->getChatMessage(1).message, "mine");
    EXPECT_EQ(m_model->getChatMessage(2).message, "two");
    EXPECT_EQ(m_model->getNewChatMessageCount(), 2u);

    // The same history again adds nothing.
    auto again = makeMessage(291);
    addRecords(*again, "chatMessages", std::vector<CChatMessageInfo>{chat("2024-03-01 10:00:09", 8, "two")});
    deliver(again);
    EXPECT_EQ(m_model->getChatMessageCount(), 3u);
}

} // namespace
} // namespace lobbyhandlerstest
