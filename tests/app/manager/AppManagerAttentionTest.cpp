#include "app/support/AppFixture.h"
#include "app/support/FakeForms.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace appmanagerattentiontest {
namespace {

using fakeforms::CFakeDialog;
using fakeforms::CFakeTableWindow;
using fakeforms::Journal;

constexpr std::uint32_t kActive = 0xFF0000FF;
constexpr std::uint32_t kNext = 0xFF00FF00;
constexpr std::uint32_t kInsistent = 0xFFFF0000;

class AppManagerAttentionTest : public appfixture::CAppFixture
{
protected:
    void SetUp() override
    {
        appfixture::CAppFixture::SetUp();
        logIn(42);
        Vivor::gui::CTableHotKeysSettings keys;
        keys.useColoredFrames = true;
        keys.activeFrameColor = kActive;
        keys.nextFrameColor = kNext;
        keys.insistentFrameColor = kInsistent;
        m_manager->setTableHotKeysOption(keys);
        for (std::uint32_t table : {7u, 8u, 9u, 10u})
            openTable(table);
        // A dialog that is no table window gets no frame.
        m_other = std::make_unique<CFakeDialog>(model(), pump(), m_manager.get(), "/fake_dialog", "other",
                                                &m_journals[0]);
        m_other->open();
        appfixture::drainEvents();
    }

    void TearDown() override
    {
        m_other.reset();
        m_windows.clear();
        appfixture::CAppFixture::TearDown();
    }

    void openTable(std::uint32_t tableId)
    {
        Vivor::CTableInfoPermanent table;
        table.tableId = tableId;
        auto window = std::make_unique<CFakeTableWindow>(model(), pump(), m_manager.get(), "poker", table, 0,
                                                         &m_journals[tableId]);
        EXPECT_TRUE(window->open());
        m_windows.push_back(std::move(window));
    }

    // The colour each table's window was given last; -1 for none given.
    std::map<std::uint32_t, long long> lastFrames() const
    {
        std::map<std::uint32_t, long long> frames;
        for (const auto& entry : m_journals) {
            if (entry.first == 0)
                continue;
            long long last = -1;
            for (const std::string& line : entry.second)
                if (line.rfind("frame ", 0) == 0)
                    last = std::stoll(line.substr(6));
            frames[entry.first] = last;
        }
        return frames;
    }

    std::map<std::uint32_t, Journal> m_journals;
    std::vector<std::unique_ptr<CFakeTableWindow>> m_windows;
    std::unique_ptr<CFakeDialog> m_other;
};

TEST_F(AppManagerAttentionTest, ActiveNextAndInsistentFramesFollowTheQueue)
{
    m_manager->setTableAwaitingAction(8, 1500);
    EXPECT_EQ(lastFrames(), (std::map<std::uint32_t, long long>{{7, 0}, {8, kNext}, {9, 0}, {10, 0}}));

    m_manager->setTableAwaitingAction(9, 1500);
    m_manager->setTableAwaitingAction(7, 1500);
    EXPECT_EQ(lastFrames(), (std::map<std::uint32_t, long long>{{7, kInsistent}, {8, kNext}, {9, kInsistent}, {10, 0}}));

    m_manager->setActiveTable(8, true);
    EXPECT_EQ(lastFrames(), (std::map<std::uint32_t, long long>{{7, kInsistent}, {8, kActive}, {9, kNext}, {10, 0}}));

    // The active table leaves the queue; it keeps the active colour.
    m_manager->setTableAwaitingAction(8, 0);
    EXPECT_EQ(lastFrames(), (std::map<std::uint32_t, long long>{{7, kInsistent}, {8, kActive}, {9, kNext}, {10, 0}}));

    m_manager->setActiveTable(8, false);
    m_manager->setTableAwaitingAction(9, 0);
    EXPECT_EQ(lastFrames(), (std::map<std::uint32_t, long long>{{7, kNext}, {8, 0}, {9, 0}, {10, 0}}));
    for (const std::string& line : m_journals[0])
        EXPECT_EQ(line.rfind("frame", 0), std::string::npos) << line;
}

TEST_F(AppManagerAttentionTest, AQueueOfOnlyTheActiveTableGivesNoNextColour)
{
    m_manager->setActiveTable(7, true);
    m_manager->setTableAwaitingAction(7, 900);
    EXPECT_EQ(lastFrames(), (std::map<std::uint32_t, long long>{{7, kActive}, {8, 0}, {9, 0}, {10, 0}}));
}

TEST_F(AppManagerAttentionTest, WithFramesOffEveryTableWindowGetsNone)
{
    m_manager->setTableAwaitingAction(8, 1500);
    m_manager->setActiveTable(7, true);
    Vivor::gui::CTableHotKeysSettings keys = m_manager->getTableHotKeysOption();
    keys.useColoredFrames = false;
    m_manager->setTableHotKeysOption(keys);

    m_manager->setTableAwaitingAction(9, 1500);

    EXPECT_EQ(lastFrames(), (std::map<std::uint32_t, long long>{{7, 0}, {8, 0}, {9, 0}, {10, 0}}));
}

} // namespace
} // namespace appmanagerattentiontest
