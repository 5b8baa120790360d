// The paged players loads: page by page decisions, and the request thread and
// the worker thread using the loads at the same time.

#include "cdm/stores/TournamentPlayersAccumulator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using namespace Vivor;
using namespace Vivor::cdm;
using EPageAction = CTournamentPlayersAccumulator::EPageAction;

std::vector<CPlayerInTournamentInfo> page(std::uint32_t firstPlayer, std::size_t count)
{
    std::vector<CPlayerInTournamentInfo> rows(count);
    for (std::size_t i = 0; i < count; ++i)
        rows[i].playerId = firstPlayer + static_cast<std::uint32_t>(i);
    return rows;
}

TEST(TournamentPlayersAccumulatorTest, PagesAreGatheredUntilTheTotalIsThere)
{
    CTournamentPlayersAccumulator loads;
    int window = 0;
    ASSERT_TRUE(loads.begin(1, 10, "place", &window));
    EXPECT_FALSE(loads.begin(1, 50, "nick", nullptr)) << "a load under way stays untouched";

    struct Row
    {
        std::size_t rows;
        std::int32_t offset;
        EPageAction action;
        std::int32_t nextOffset;
        std::int32_t nextAmount;
    };
    // 25 players in pages of 10.
    const Row rows[] = {
        {10, 0, EPageAction::RequestNextPage, 10, 10},
        {10, 10, EPageAction::RequestNextPage, 20, 5},
        {5, 20, EPageAction::ApplyGatheredRows, 0, 0},
    };
    std::uint32_t firstPlayer = 1;
    for (const Row& r : rows) {
        const auto outcome = loads.addPage(1, page(firstPlayer, r.rows), 25, r.offset);
        firstPlayer += static_cast<std::uint32_t>(r.rows);
        EXPECT_EQ(outcome.action, r.action) << r.offset;
        EXPECT_EQ(outcome.sortBy, "place");
        EXPECT_EQ(outcome.requester, &window);
        if (r.action == EPageAction::RequestNextPage) {
            EXPECT_EQ(outcome.nextOffset, r.nextOffset);
            EXPECT_EQ(outcome.nextAmount, r.nextAmount);
        } else {
            ASSERT_EQ(outcome.gatheredRows.size(), 25u);
            EXPECT_EQ(outcome.gatheredRows.front().playerId, 1u);
            EXPECT_EQ(outcome.gatheredRows.back().playerId, 25u);
        }
    }
    EXPECT_TRUE(loads.contains(1)) << "the load ends when its rows are applied";
    loads.erase(1);
    EXPECT_FALSE(loads.contains(1));
}

TEST(TournamentPlayersAccumulatorTest, MessagesOutsideALoadOrHoldingEveryRowApplyTheirOwnRows)
{
    CTournamentPlayersAccumulator loads;
    EXPECT_EQ(loads.addPage(1, page(1, 5), 20, 0).action, EPageAction::ApplyMessageRows);
    loads.begin(1, 10, "", nullptr);
    EXPECT_EQ(loads.addPage(1, page(1, 20), 20, 0).action, EPageAction::ApplyMessageRows);
    EXPECT_EQ(loads.gatheredCount(1), 0u);
    // A total the server gets wrong reserves no huge room.
    EXPECT_EQ(loads.addPage(1, page(1, 1), 2000000000, 0).action, EPageAction::RequestNextPage);
    EXPECT_EQ(loads.gatheredCount(1), 1u);
}

TEST(TournamentPlayersAccumulatorTest, RequestThreadAndWorkerThreadShareTheLoads)
{
    CTournamentPlayersAccumulator loads;
    constexpr std::uint32_t kTournaments = 200;
    std::atomic<bool> done{false};

    // The worker feeds pages of two rows to whichever loads exist, as the
    // request thread starts them.
    std::thread worker([&] {
        std::vector<int> pagesSeen(kTournaments + 1, 0);
        std::uint32_t finished = 0;
        while (finished < kTournaments) {
            for (std::uint32_t id = 1; id <= kTournaments; ++id) {
                if (pagesSeen[id] < 0 || !loads.contains(id))
                    continue;
                const auto outcome = loads.addPage(id, page(1, 2), 6, pagesSeen[id] * 2);
                ++pagesSeen[id];
                if (outcome.action == EPageAction::ApplyGatheredRows) {
                    EXPECT_EQ(outcome.gatheredRows.size(), 6u);
                    loads.erase(id);
                    pagesSeen[id] = -1;
                    ++finished;
                }
            }
        }
        done = true;
    });
    for (std::uint32_t id = 1; id <= kTournaments; ++id)
        EXPECT_TRUE(loads.begin(id, 2, "nick", nullptr));
    worker.join();
    EXPECT_TRUE(done);
    for (std::uint32_t id = 1; id <= kTournaments; ++id)
        EXPECT_FALSE(loads.contains(id));
}

} // namespace
