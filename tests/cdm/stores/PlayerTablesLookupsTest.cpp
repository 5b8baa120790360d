#include "cdm/stores/PlayerTablesLookups.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

using Vivor::cdm::CPlayerTablesLookups;

namespace {

// (table id, entry index, paying club) of every entry, in store order.
using TFlat = std::vector<std::tuple<std::int32_t, std::uint64_t, std::int32_t>>;

TFlat flatten(const CPlayerTablesLookups::Lookup& lookup)
{
    TFlat flat;
    for (const auto& table : lookup.m_tables) {
        for (const auto& entry : table.m_tableEntries)
            flat.emplace_back(table.m_tableId, entry.m_entryIndex, entry.m_paymentClubId);
    }
    return flat;
}

} // namespace

TEST(PlayerTablesLookupsTest, AnswersAreCheckedBeforeTheyAreTaken)
{
    struct Row
    {
        const char* name;
        std::int32_t requestId;
        std::int32_t playerId;
        std::vector<std::int32_t> tableIds;
        std::vector<std::uint64_t> entryIndexes;
        std::vector<std::int32_t> clubs;
        std::int32_t expectedPlayer;
        TFlat expected;
    };
    const Row rows[] = {
        {"full answer", 10, 42, {100, 200}, {0, 1}, {7, 8}, 42, {{100, 0, 7}, {200, 1, 8}}},
        {"no paying clubs", 10, 42, {100, 200}, {0, 1}, {}, 42, {{100, 0, 0}, {200, 1, 0}}},
        {"fewer entry indexes than tables", 10, 42, {100, 200}, {0}, {}, 0, {}},
        {"fewer clubs than tables", 10, 42, {100, 200}, {0, 1}, {7}, 0, {}},
        {"unknown request", 11, 42, {100}, {0}, {}, 0, {}},
        {"same entry twice at one table", 10, 42, {100, 100, 200}, {3, 3, 3}, {1, 2, 3}, 42,
         {{100, 3, 1}, {200, 3, 3}}},
        {"two entries at one table", 10, 42, {100, 200, 100}, {0, 0, 1}, {}, 42,
         {{100, 0, 0}, {100, 1, 0}, {200, 0, 0}}},
        {"empty answer", 10, 42, {}, {}, {}, 42, {}},
        // Player id 0 leaves the lookup looking pending.
        {"player id 0", 10, 0, {100}, {0}, {}, 0, {{100, 0, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CPlayerTablesLookups store;
        store.addPending(10);
        store.setResult(row.requestId, row.playerId, row.tableIds, row.entryIndexes, row.clubs);
        const CPlayerTablesLookups::Lookup found = store.lookup(10);
        EXPECT_EQ(found.m_requestId, 10);
        EXPECT_EQ(found.m_playerId, row.expectedPlayer);
        EXPECT_EQ(flatten(found), row.expected);
    }
}

TEST(PlayerTablesLookupsTest, AnUnknownRequestLooksPendingAndEmpty)
{
    CPlayerTablesLookups store;
    store.addPending(1);
    store.setResult(1, 9, {5}, {0}, {});
    const auto unknown = store.lookup(2);
    EXPECT_EQ(unknown.m_requestId, 2);
    EXPECT_EQ(unknown.m_playerId, 0);
    EXPECT_TRUE(unknown.m_tables.empty());
    EXPECT_TRUE(store.collect(2).m_tables.empty());
}

TEST(PlayerTablesLookupsTest, OnlyTheFirstLookupOfARequestIdTakesTheAnswerAndCollectMergesThem)
{
    CPlayerTablesLookups store;
    store.addPending(5);
    store.addPending(5);
    store.setResult(5, 42, {100, 200}, {0, 0}, {1, 2});
    store.setResult(5, 43, {200, 300}, {0, 2}, {9, 9});
    store.setResult(5, 44, {400}, {0}, {});

    EXPECT_EQ(store.lookup(5).m_playerId, 44);
    EXPECT_EQ(flatten(store.lookup(5)), (TFlat{{100, 0, 1}, {200, 0, 2}, {300, 2, 9}, {400, 0, 0}}));

    // The second lookup never got an answer: it adds nothing to the merge.
    const auto merged = store.collect(5);
    EXPECT_EQ(merged.m_requestId, 5);
    EXPECT_EQ(merged.m_playerId, 0);
    EXPECT_EQ(flatten(merged), (TFlat{{100, 0, 1}, {200, 0, 2}, {300, 2, 9}, {400, 0, 0}}));
}

TEST(PlayerTablesLookupsTest, RemovingCompletedLookupsKeepsThePendingOnesInOrder)
{
    CPlayerTablesLookups store;
    for (std::int32_t id = 1; id <= 5; ++id)
        store.addPending(id);
    store.setResult(2, 42, {100}, {0}, {});
    store.setResult(4, 43, {200}, {0}, {});
    store.setResult(5, 0, {300}, {0}, {});
    store.removeCompleted();

    EXPECT_EQ(store.lookup(2).m_tables.size(), 0u);
    EXPECT_EQ(store.lookup(4).m_tables.size(), 0u);
    // Answered with player id 0: still looks pending and stays.
    EXPECT_EQ(flatten(store.lookup(5)), (TFlat{{300, 0, 0}}));
    // The pending ones can still be answered.
    store.setResult(3, 44, {400}, {1}, {});
    EXPECT_EQ(store.lookup(3).m_playerId, 44);

    store.clear();
    EXPECT_TRUE(store.lookup(5).m_tables.empty());
    store.setResult(1, 45, {500}, {0}, {});
    EXPECT_EQ(store.lookup(1).m_playerId, 0);
}

TEST(PlayerTablesLookupsTest, RemovingByRequestIdDropsEveryLookupOfThatIdOnly)
{
    CPlayerTablesLookups store;
    store.addPending(7);
    store.addPending(8);
    store.addPending(7);
    store.setResult(7, 42, {100}, {0}, {});
    store.setResult(8, 43, {200}, {0}, {});

    EXPECT_EQ(store.remove(7), 2u);
    EXPECT_EQ(store.remove(7), 0u);
    EXPECT_EQ(store.lookup(7).m_playerId, 0);
    EXPECT_TRUE(store.collect(7).m_tables.empty());
    // An answer that arrives after its lookup was dropped changes nothing.
    store.setResult(7, 42, {100}, {0}, {});
    EXPECT_TRUE(store.lookup(7).m_tables.empty());
    EXPECT_EQ(store.lookup(8).m_playerId, 43);
}

// A request registers its lookup before it is sent, so the answer may be
// handled on the worker thread while other requests register and drop theirs.
TEST(PlayerTablesLookupsTest, RegisteringAndAnsweringFromTwoThreadsLosesNoAnswer)
{
    CPlayerTablesLookups store;
    constexpr std::int32_t kRequests = 2000;
    std::atomic<std::int32_t> registered{0};
    std::thread requester([&] {
        for (std::int32_t id = 1; id <= kRequests; ++id) {
            store.addPending(id);
            // Every third request "fails to send" and withdraws its lookup.
            if (id % 3 == 0)
                store.remove(id);
            registered = id;
        }
    });
    std::int32_t answered = 0;
    while (answered < kRequests) {
        const std::int32_t upTo = registered.load();
        for (; answered < upTo; ++answered) {
            const std::int32_t id = answered + 1;
            store.setResult(id, 1000 + id, {id}, {0}, {});
        }
    }
    requester.join();
    for (std::int32_t id = 1; id <= kRequests; ++id) {
        const auto found = store.lookup(id);
        ASSERT_EQ(found.m_playerId, id % 3 == 0 ? 0 : 1000 + id) << id;
    }
    store.removeCompleted();
    for (std::int32_t id = 1; id <= kRequests; ++id)
        ASSERT_EQ(store.lookup(id).m_playerId, 0);
}
