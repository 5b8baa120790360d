#include "base/buffers/BigBuffersPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using qal::base::net::CBigBuffersPool;

void expectStatistics(CBigBuffersPool& pool, std::uint64_t allocated, std::uint64_t inUse)
{
    const CBigBuffersPool::CStatistics statistics = pool.statistics();
    EXPECT_EQ(statistics.allocated, allocated);
    EXPECT_EQ(statistics.inUse, inUse);
}

TEST(BigBuffersPoolTest, ReturnedBlocksAreReusedLastReturnedFirst)
{
    CBigBuffersPool pool;
    char* first = pool.takeBuffer();
    char* second = pool.takeBuffer();
    ASSERT_NE(first, second);
    expectStatistics(pool, 2, 2);
    // The whole block is usable, the last byte too.
    first[CBigBuffersPool::kBlockSize - 1] = 'x';

    pool.returnBuffer(first);
    pool.returnBuffer(second);
    expectStatistics(pool, 2, 0);

    EXPECT_EQ(pool.takeBuffer(), second);
    EXPECT_EQ(pool.takeBuffer(), first);
    expectStatistics(pool, 2, 2);
    char* third = pool.takeBuffer();
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    expectStatistics(pool, 3, 3);
    // The pool's destructor frees only free blocks; these go back first.
    for (char* block : {first, second, third})
        pool.returnBuffer(block);
}

TEST(BigBuffersPoolTest, FreeAllDropsFreeBlocksOnlyAndKeepsBlocksInUse)
{
    CBigBuffersPool pool;
    char* kept = pool.takeBuffer();
    char* freed = pool.takeBuffer();
    pool.returnBuffer(freed);
    std::memset(kept, 0x5A, 64);

    pool.freeAll();
    expectStatistics(pool, 0, 1);
    // The block in use still belongs to its holder.
    EXPECT_EQ(kept[63], 0x5A);

    pool.returnBuffer(kept);
    expectStatistics(pool, 0, 0);
    // It is reused rather than a new block made.
    EXPECT_EQ(pool.takeBuffer(), kept);
    expectStatistics(pool, 0, 1);
    pool.returnBuffer(kept);
}

TEST(BigBuffersPoolTest, InitializeMakesThirtyTwoBlocksReadyAndShutdownFreesThem)
{
    CBigBuffersPool pool;
    EXPECT_EQ(pool.name(), "CBigBuffersPool");
    pool.initialize();
    expectStatistics(pool, 32, 0);

    std::vector<char*> taken;
    for (int i = 0; i < 32; ++i)
        taken.push_back(pool.takeBuffer());
    expectStatistics(pool, 32, 32);
    for (char* block : taken)
        pool.returnBuffer(block);

    pool.shutdown();
    expectStatistics(pool, 0, 0);
}

TEST(BigBuffersPoolTest, InstanceIsOneObjectForEveryThread)
{
    CBigBuffersPool* seen[4] = {};
    std::vector<std::thread> threads;
    for (auto& slot : seen)
        threads.emplace_back([&slot] { slot = &CBigBuffersPool::instance(); });
    for (std::thread& thread : threads)
        thread.join();
    for (CBigBuffersPool* pool : seen)
        EXPECT_EQ(pool, &CBigBuffersPool::instance());
}

// Several threads take and return blocks at once: a block is never handed to
// two holders, what a holder writes stays intact until it returns the block,
// and the counts add up at the end.
TEST(BigBuffersPoolTest, ConcurrentTakeAndReturnNeverSharesABlock)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    constexpr int kMaxHeld = 3;
    CBigBuffersPool pool;
    std::mutex heldMutex;
    std::set<char*> held;
    std::atomic<int> duplicates{0};
    std::atomic<int> corrupted{0};

    // All threads start together so that their calls overlap.
    std::atomic<int> ready{0};
    auto worker = [&](int id) {
        ++ready;
        while (ready.load() < kThreads)
            std::this_thread::yield();
        for (int round = 0; round < kRounds; ++round) {
            char* blocks[kMaxHeld];
            const int count = 1 + (round + id) % kMaxHeld;
            for (int i = 0; i < count; ++i) {
                blocks[i] = pool.takeBuffer();
                {
                    std::lock_guard<std::mutex> lock(heldMutex);
                    if (!held.insert(blocks[i]).second)
                        ++duplicates;
                }
                // The first bytes are where a free block keeps its link.
                std::memset(blocks[i], id + 1, 16);
                std::memset(blocks[i] + CBigBuffersPool::kBlockSize - 16, id + 1, 16);
            }
            pool.statistics();
            std::this_thread::yield();
            for (int i = 0; i < count; ++i) {
                for (std::size_t at : {std::size_t{0}, std::size_t{15}, CBigBuffersPool::kBlockSize - 1}) {
                    if (blocks[i][at] != static_cast<char>(id + 1))
                        ++corrupted;
                }
                {
                    std::lock_guard<std::mutex> lock(heldMutex);
                    held.erase(blocks[i]);
                }
                pool.returnBuffer(blocks[i]);
            }
        }
    };

    std::vector<std::thread> threads;
    for (int id = 0; id < kThreads; ++id)
        threads.emplace_back(worker, id);
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(duplicates.load(), 0);
    EXPECT_EQ(corrupted.load(), 0);
    const CBigBuffersPool::CStatistics statistics = pool.statistics();
    EXPECT_EQ(statistics.inUse, 0u);
    EXPECT_GE(statistics.allocated, static_cast<std::uint64_t>(kMaxHeld));
    EXPECT_LE(statistics.allocated, static_cast<std::uint64_t>(kThreads * kMaxHeld));
}

} // namespace
