// The player's hand-history folder: where it goes, and that the name it is
// made of stays one folder inside the configured one.

#include "ModelFixture.h"
#include "cdm/tables/HandHistoryFolder.h"
#include "cdm/games/Games.h"
#include "cdm/stores/LobbyStore.h"
#include "cdm/stores/MyPlayerStore.h"
#include "support/ModelTestAccess.h"

#include <string>
#include <utility>

namespace {

using Vivor::cdm::playerFolderName;
using modeltest::ModelFixture;

TEST(PlayerFolderNameTest, NamesBecomeOneSafePathComponent)
{
    struct Row
    {
        std::string name;
        std::string expected;
    };
    const Row rows[] = {
        {"bob", "bob"},
        {"Ödön Ü", "Ödön Ü"},
        {"a/b", "a_b"},
        {"a\\b", "a_b"},
        {"../x", ".._x"},
        {"/etc", "_etc"},
        {"..", "42"},
        {".", "42"},
        {"", "42"},
        {"...", "..."},
        {"tab\there", "tab_here"},
        {"line\nbreak\x7f", "line_break_"},
        {std::string("nul\0in", 6), "nul_in"},
    };
    for (const Row& row : rows) {
        const qal::base::CStringUtf8 name(row.name.data(), row.name.size());
        EXPECT_EQ(std::string(playerFolderName(name, 42).c_str()), row.expected) << row.name;
    }
}

class PlayerHandHistoryFolderTest : public ModelFixture
{
protected:
    void signIn(const char* login, const char* nick, std::uint32_t playerId)
    {
        testsupport::CModelTestAccess::stores(*m_model).lobby().setLogin(login);
        Vivor::cdm::CMyPlayerInfo info;
        info.nickName = nick;
        testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerInfo(info);
        testsupport::CModelTestAccess::stores(*m_model).myPlayer().setPlayerId(playerId);
    }

    std::string folder() { return m_model->playerHandHistoryFolder().c_str(); }
};

TEST_F(PlayerHandHistoryFolderTest, FolderIsTheConfiguredOneWithOneFolderPerPlayer)
{
    struct Row
    {
        const char* configured;
        const char* login;
        const char* nick;
        const char* expected;
    };
    const Row rows[] = {
        {"", "bob", "Bobby", ""},
        {"/hh", "bob", "Bobby", "/hh/bob/"},
        {"/hh/", "bob", "Bobby", "/hh/bob/"},
        {"/hh", "", "Bobby", "/hh/Bobby/"},
        {"/hh", "", "", "/hh/7/"},
        {"/hh", "../x", "", "/hh/.._x/"},
        {"/hh", "a/b", "", "/hh/a_b/"},
        {"/hh", "..", "Bobby", "/hh/7/"},
        {"/hh", "", "../../home", "/hh/.._.._home/"},
        {"/hh", "", "..", "/hh/7/"},
    };
    for (const Row& row : rows) {
        m_model->setHandHistoryOptions(true, row.configured, 30);
        signIn(row.login, row.nick, 7);
        EXPECT_EQ(folder(), row.expected) << row.configured << " " << row.login << " " << row.nick;
    }
}

TEST_F(PlayerHandHistoryFolderTest, FinishingAHandRunsTheCleanUpOfThePlayersFolder)
{
    std::vector<std::pair<std::string, int>> cleanUps;
    m_model->setHandHistoryCleanup(
        [&cleanUps](const qal::base::CStringUtf8& folder, int days) { cleanUps.emplace_back(folder.c_str(), days); });
    signIn("..", "", 9);

    m_model->finishGameHandHistory(1001);
    EXPECT_TRUE(cleanUps.empty()) << "no folder configured, nothing to clean";

    m_model->setHandHistoryOptions(true, "/hh", 14);
    m_model->finishGameHandHistory(1001);
    ASSERT_EQ(cleanUps.size(), 1u);
    EXPECT_EQ(cleanUps[0].first, "/hh/9/");
    EXPECT_EQ(cleanUps[0].second, 14);
}

TEST_F(PlayerHandHistoryFolderTest, OptionsStartDisabledWithoutFolderAndMinusOneDays)
{
    EXPECT_FALSE(m_model->saveHandHistory());
    EXPECT_EQ(std::string(m_model->handHistoryFolder().c_str()), "");
    EXPECT_EQ(m_model->handHistoryDays(), -1);
    m_model->setHandHistoryOptions(true, "/h", 3);
    EXPECT_TRUE(m_model->saveHandHistory());
    EXPECT_EQ(m_model->handHistoryDays(), 3);
}

} // namespace
