// Which windows follow which tournament; reached from the GUI thread and the
// worker thread at once.

#include "cdm/stores/TournamentSubscriptions.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Vivor::cdm::CTournamentSubscriptions;

TEST(TournamentSubscriptionsTest, TournamentIsForgottenWithItsLastWindow)
{
    CTournamentSubscriptions subscriptions;
    int first = 0;
    int second = 0;
    int stranger = 0;
    EXPECT_FALSE(subscriptions.hasSubscribers(7));
    EXPECT_FALSE(subscriptions.removeSubscriber(7, &first)) << "nothing to remove";

    subscriptions.addSubscriber(7, &first);
    subscriptions.addSubscriber(7, &first);
    subscriptions.addSubscriber(7, &second);
    EXPECT_FALSE(subscriptions.removeSubscriber(7, &stranger));
    EXPECT_TRUE(subscriptions.isSubscriber(7, &first));
    EXPECT_TRUE(subscriptions.isSubscriber(7, &second));

    EXPECT_FALSE(subscriptions.removeSubscriber(7, &first)) << "a window added twice is listed once";
    EXPECT_TRUE(subscriptions.hasSubscribers(7));
    EXPECT_TRUE(subscriptions.removeSubscriber(7, &second));
    EXPECT_FALSE(subscriptions.hasSubscribers(7));
    EXPECT_FALSE(subscriptions.removeSubscriber(7, &second)) << "the last window goes once";
}

TEST(TournamentSubscriptionsTest, TwoThreadsChangeItSafely)
{
    CTournamentSubscriptions subscriptions;
    constexpr int kRounds = 20000;
    std::vector<int> windows(4);
    int lastRemovals[4] = {};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRounds; ++i) {
                const std::uint32_t tournament = static_cast<std::uint32_t>(i % 8);
                subscriptions.addSubscriber(tournament, &windows[static_cast<std::size_t>(t)]);
                if (subscriptions.removeSubscriber(tournament, &windows[static_cast<std::size_t>(t)]))
                    ++lastRemovals[t];
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    for (std::uint32_t tournament = 0; tournament < 8; ++tournament)
        EXPECT_FALSE(subscriptions.hasSubscribers(tournament)) << tournament;
    int total = 0;
    for (int count : lastRemovals)
        total += count;
    // Every tournament ended empty, and some call saw it go.
    EXPECT_GE(total, 8);
}

} // namespace
