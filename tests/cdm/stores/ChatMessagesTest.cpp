#include "cdm/stores/ChatMessages.h"

#include "support/ModelTestRuntime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

using Vivor::CChatMessageInfo;
using Vivor::cdm::CChatMessages;
using Vivor::cdm::IChatAccount;

namespace {

constexpr std::uint32_t kMe = 77;

class CFakeChatAccount : public IChatAccount
{
public:
    std::uint32_t loggedInPlayerId() const override { return playerId; }
    bool hasAccountPermission(int permissionId) const override { return permissions.count(permissionId) != 0; }

    std::uint32_t playerId = kMe;
    std::set<int> permissions{1, 91, 94};
};

CChatMessageInfo chatLine(const char* time, std::uint32_t author, const char* text)
{
    CChatMessageInfo message;
    message.creationTime = time;
    message.authorId = author;
    message.author = "someone";
    message.message = text;
    return message;
}

class ChatMessagesTest : public ::testing::Test
{
protected:
    // Posts n messages, `gap` seconds apart (the clock ends at the last one).
    void post(int n, double gap)
    {
        for (int i = 0; i < n; ++i) {
            if (i != 0)
                clock.advance(gap);
            store.registerSentMessage();
        }
    }

    CFakeChatAccount account;
    testsupport::CFakeModelClock clock;
    CChatMessages store{account, clock};
};


TEST_F(ChatMessagesTest, OwnMessagesAreKeptButNotCountedAsNew)
{
    store.addMessage(chatLine("2024-03-01 12:00:00", 5, "hello"));
    store.addMessage(chatLine("2024-03-01 12:00:01", kMe, "hi"));
    store.addMessage(chatLine("2024-03-01 12:00:02", 6, "hey"));

    EXPECT_EQ(store.getMessageCount(), 3u);
    EXPECT_EQ(store.getNewMessageCount(), 2u);
    store.resetChatMessagesState();
    EXPECT_EQ(store.getNewMessageCount(), 0u);
    EXPECT_EQ(store.getMessageCount(), 3u);
}

TEST_F(ChatMessagesTest, RepeatsAndOlderMessagesOfAnOverlappingHistoryAreDropped)
{
    struct Row
    {
        const char* name;
        CChatMessageInfo second;
        std::size_t expectedCount;
        bool secondKept;
    };
    const CChatMessageInfo first = chatLine("2024-03-01 12:00:05", 5, "hello");
    CChatMessageInfo otherColour = first;
    otherColour.mColor = "#ff0000";
    const Row rows[] = {
        {"exact repeat", first, 1, false},
        {"older than the last", chatLine("2024-03-01 12:00:04", 6, "late"), 1, false},
        {"same time, other text", chatLine("2024-03-01 12:00:05", 5, "again"), 2, true},
        {"same time, other colour", otherColour, 2, true},
        {"newer", chatLine("2024-03-01 12:00:06", 5, "hello"), 2, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::CFakeModelClock rowClock;
        CChatMessages rowStore(account, rowClock);
        rowStore.addMessage(first);
        rowStore.addMessage(row.second);
        EXPECT_EQ(rowStore.getMessageCount(), row.expectedCount);
        EXPECT_EQ(rowStore.getNewMessageCount(), row.expectedCount);
        EXPECT_EQ(rowStore.getMessage(row.expectedCount - 1), row.secondKept ? row.second : first);
    }
}

TEST_F(ChatMessagesTest, OutOfRangeReadsGiveDefaultsAndEmptyLists)
{
    EXPECT_TRUE(store.getMessagesFrom(0).empty());
    EXPECT_EQ(store.getMessage(0), CChatMessageInfo());

    store.addMessage(chatLine("2024-03-01 12:00:00", 5, "a"));
    store.addMessage(chatLine("2024-03-01 12:00:01", 5, "b"));
    store.addMessage(chatLine("2024-03-01 12:00:02", 5, "c"));
    EXPECT_EQ(store.getMessage(store.getMessageCount()), CChatMessageInfo());
    EXPECT_EQ(store.getMessagesFrom(0).size(), 3u);
    const auto tail = store.getMessagesFrom(1);
    ASSERT_EQ(tail.size(), 2u);
    EXPECT_EQ(tail[0].message, "b");
    EXPECT_EQ(tail[1].message, "c");
    EXPECT_TRUE(store.getMessagesFrom(3).empty());
    EXPECT_TRUE(store.getMessagesFrom(100).empty());
}

TEST_F(ChatMessagesTest, FourPostsWithinEightSecondsBlockForFifteenMinutes)
{
    post(4, 2.0);
    EXPECT_EQ(store.getChatBlockSeconds(), 900);
    EXPECT_FALSE(store.canPostChat());

    clock.advance(100.5);
    EXPECT_EQ(store.getChatBlockSeconds(), 799);
    EXPECT_FALSE(store.canPostChat());

    clock.advance(799.0);
    EXPECT_EQ(store.getChatBlockSeconds(), 0);
    EXPECT_TRUE(store.canPostChat());
}

TEST_F(ChatMessagesTest, FloodGuardCountsOnlyTheLastFourPostsAndTheirSpan)
{
    constexpr std::int64_t kSecond = 1000000;
    struct Row
    {
        const char* name;
        // Microseconds before each post after the first.
        std::vector<std::int64_t> gaps;
        bool blocked;
    };
    const Row rows[] = {
        {"three quick posts", {1, 1}, false},
        {"four posts 2 s apart (6 s)", {2 * kSecond, 2 * kSecond, 2 * kSecond}, true},
        {"four posts spanning exactly 8 s", {0, 0, 8 * kSecond}, true},
        {"four posts spanning 8 s and 1 us", {0, 0, 8 * kSecond + 1}, false},
        {"four posts 3 s apart (9 s)", {3 * kSecond, 3 * kSecond, 3 * kSecond}, false},
        {"ten posts 2 s apart", std::vector<std::int64_t>(9, 2 * kSecond), true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        testsupport::CFakeModelClock rowClock;
        CChatMessages rowStore(account, rowClock);
        rowStore.registerSentMessage();
        for (const std::int64_t gap : row.gaps) {
            rowClock.advanceMicros(gap);
            rowStore.registerSentMessage();
        }
        EXPECT_EQ(rowStore.getChatBlockSeconds(), row.blocked ? 900 : 0);
        EXPECT_EQ(rowStore.canPostChat(), !row.blocked);
    }
}

TEST_F(ChatMessagesTest, ASlowPostAfterAFloodStartsANewWindow)
{
    // Posts at 0, 10, 11, 12: the last four span 12 s, so no block; one more
    // at 13 makes the last four 10..13 (3 s) and blocks.
    store.registerSentMessage();
    clock.advance(10.0);
    post(3, 1.0);
    EXPECT_EQ(store.getChatBlockSeconds(), 0);
    clock.advance(1.0);
    store.registerSentMessage();
    EXPECT_EQ(store.getChatBlockSeconds(), 900);
}

// A clock whose wall time can be set back, as when the system clock is
// corrected, while its monotonic time only moves forward.
class CSteppingClock : public Vivor::cdm::IModelClock
{
public:
    qal::base::CStringUtf8 utcNow() const override { return "2024-03-01 12:00:00"; }
    std::int64_t wallMicros() const override { return wall; }
    std::int64_t monotonicMicros() const override { return monotonic; }

    std::int64_t wall = 1709294400LL * 1000000LL;
    std::int64_t monotonic = 5000000;
};

TEST_F(ChatMessagesTest, SettingTheSystemClockDoesNotStretchOrLiftTheBlock)
{
    CSteppingClock stepping;
    CChatMessages guarded(account, stepping);
    for (int i = 0; i < 4; ++i) {
        guarded.registerSentMessage();
        stepping.wall += 1000000;
        stepping.monotonic += 1000000;
    }
    // One second after the fourth post.
    EXPECT_EQ(guarded.getChatBlockSeconds(), 899);

    stepping.wall -= 3600LL * 1000000;
    stepping.monotonic += 10 * 1000000;
    EXPECT_EQ(guarded.getChatBlockSeconds(), 889);

    stepping.wall += 7200LL * 1000000;
    EXPECT_EQ(guarded.getChatBlockSeconds(), 889);
    EXPECT_FALSE(guarded.canPostChat());
}

TEST_F(ChatMessagesTest, WithoutTheChatPermissionNoPostIsAllowed)
{
    account.permissions = {1, 94};
    EXPECT_EQ(store.getChatBlockSeconds(), 0);
    EXPECT_FALSE(store.canPostChat());
    clock.advance(10000.0);
    EXPECT_FALSE(store.canPostChat());
}

TEST_F(ChatMessagesTest, ConcurrentAddsAndReadsSeeWholeMessages)
{
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; i < 2000; ++i) {
            char time[32];
            std::snprintf(time, sizeof time, "2024-03-01 12:%02d:%02d", i / 60 % 60, i % 60);
            store.addMessage(chatLine(time, static_cast<std::uint32_t>(i % 3 == 0 ? kMe : 5), "x"));
        }
        done = true;
    });
    std::size_t lastCount = 0;
    std::size_t faults = 0;
    while (!done) {
        const auto all = store.getMessagesFrom(0);
        faults += all.size() < lastCount ? 1 : 0;
        lastCount = all.size();
        for (const auto& message : all)
            faults += message.message == "x" ? 0 : 1;
    }
    writer.join();
    EXPECT_EQ(faults, 0u);
    // Every line is newer than the one before it, so all are kept.
    EXPECT_EQ(store.getMessageCount(), 2000u);
}

} // namespace
